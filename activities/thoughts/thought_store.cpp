/*
 * Reads a file of thoughts into parallel lists of texts, rests and shown flags. It draws unshown
 * thoughts at random until every one has been shown once in the cycle, and it searches the texts
 * for a piece of text. load hands the file's bytes to loadBytes and readItems through a static
 * KeptReading, then copies the parsed store into this one. Both draw and a search hit mark their
 * pick through show, which sets current_ and keeps shownCount_ in step with the shown flags.
 * ThoughtSearch keeps its own 1-based start between calls.
 */
#include "activities/thoughts/thought_store.h"

#include "platform/files/kept_reading.h"

namespace thoughts {

namespace {
QString withBreaks(QString text)
{
    // Each "*" becomes a carriage return (13), so "a*b" is stored as "a", CR, "b".
    text.replace(QLatin1Char('*'), QChar(13));
    return text;
}

// Text from a file of thoughts holds no control characters but tabs and line breaks; any other
// means the bytes are not such a file.
bool readable(const QString &text)
{
    // Tab, carriage return and line feed pass; any other character of the Other_Control category
    // rejects the whole text.
    for (const QChar c : text)
        if (c.category() == QChar::Other_Control && c != QLatin1Char('\t') && c != QChar(13) && c != QChar(10))
            return false;
    return true;
}
} // namespace

QString ThoughtStore::fileName(Kind kind)
{
    return kind == Kind::General ? QStringLiteral("Thought1.Fil") : QStringLiteral("Thought2.Fil");
}

void ThoughtStore::clear()
{
    texts_.clear();
    rests_.clear();
    shown_.clear();
    current_ = 0;
    shownCount_ = 0;
}

bool ThoughtStore::load(Kind kind)
{
    // The reader is static, so it lives across calls; the lambda parses whatever bytes it hands
    // over into a fresh store.
    static files::KeptReading<ThoughtStore> kept;
    const std::optional<ThoughtStore> read = kept.read(fileName(kind), files::ListReader::MaxFileSize, [kind](const QByteArray &bytes) {
        ThoughtStore store;
        store.loadBytes(kind, bytes);
        return store;
    });
    // The store is emptied and kind_ set before the result is checked, so a failed read leaves an
    // empty store of the requested kind.
    clear();
    kind_ = kind;
    if (!read)
        return false;
    *this = *read;
    return count() > 0;
}

bool ThoughtStore::loadBytes(Kind kind, const QByteArray &bytes)
{
    clear();
    kind_ = kind;
    files::ListReader reader;
    reader.openBytes(bytes);
    return readItems(kind, reader);
}

bool ThoughtStore::readItems(Kind kind, files::ListReader &reader)
{
    // Items past the limit stay unread: a general file of 300 items yields 215.
    const int limit = kind == Kind::General ? MaxGeneral : MaxHumorous;
    bool anyText = false;
    while (!reader.atEnd() && texts_.size() < limit) {
        bool ok = false;
        const QString text = reader.readField(&ok);
        if (!ok)
            break;
        bool cut = reader.lastFieldCut();
        QString rest;
        if (kind == Kind::Humorous) {
            bool restOk = false;
            rest = reader.readField(&restOk);
            // A humorous item counts as cut when either field was cut or its rest could not be
            // read at all.
            cut = cut || !restOk || reader.lastFieldCut();
        }
        // The end of the file cut this item short: the whole items before it are the store.
        if (cut)
            break;
        // An unreadable field empties the whole store, unlike a cut item, which keeps the items
        // before it.
        if (!readable(text) || !readable(rest)) {
            clear();
            return false;
        }
        // Only text that is not whitespace counts; blank items are still appended.
        anyText = anyText || !text.trimmed().isEmpty();
        texts_.append(withBreaks(text));
        rests_.append(withBreaks(rest));
        shown_.append(false);
    }
    // A file of blank lines holds nothing to show.
    if (!anyText)
        clear();
    return anyText;
}

// text(1) is texts_[0]; 0, negatives and count()+1 give an empty string.
QString ThoughtStore::text(int index) const { return index >= 1 && index <= count() ? texts_.at(index - 1) : QString(); }

QString ThoughtStore::rest(int index) const { return index >= 1 && index <= count() ? rests_.at(index - 1) : QString(); }

bool ThoughtStore::shown(int index) const { return index >= 1 && index <= count() && shown_.at(index - 1); }

void ThoughtStore::clearCycle()
{
    // current_ is left alone, so the last thought shown stays current.
    shown_.fill(false);
    shownCount_ = 0;
}

void ThoughtStore::show(int index)
{
    if (index < 1 || index > count())
        return;
    current_ = index;
    // Showing a thought twice moves current_ but counts it once, so shownCount_ never exceeds
    // count().
    if (!shown_.at(index - 1)) {
        shown_[index - 1] = true;
        ++shownCount_;
    }
}

int ThoughtStore::draw(svc::Random &random)
{
    if (count() == 0 || cycleComplete())
        return 0;
    int pick = 0;
    // Random draws almost always find an unshown thought within a few tries; the scan after
    // them only keeps a broken generator from holding the window.
    for (int tries = 0; tries < 10000; ++tries) {
        const float r = random.next();
        // Maps r onto 1..count(): with 10 thoughts and r 0.37, int(3.7)+1 gives 4; qBound keeps an
        // r of 1.0 at 10.
        pick = qBound(1, int(double(count()) * double(r)) + 1, count());
        if (!shown_.at(pick - 1))
            break;
    }
    // The walk wraps (with 5 thoughts, pick 5 becomes 1). The cycle is not complete, so an unshown
    // thought lies within count() steps.
    for (int step = 0; step < count() && shown_.at(pick - 1); ++step)
        pick = pick % count() + 1;
    show(pick);
    return pick;
}

// ---- search ---------------------------------------------------------------------------------

void ThoughtSearch::openPanel()
{
    open_ = true;
    start_ = 1;
}

void ThoughtSearch::closePanel() { open_ = false; }

void ThoughtSearch::reset()
{
    open_ = false;
    start_ = 0;
    lastText_.clear();
    noMatch_.clear();
}

ThoughtSearch::Outcome ThoughtSearch::search(const QString &text, ThoughtStore &store)
{
    // QString comparison keeps letter case, so "Cat" after "cat" restarts the search at the first
    // thought.
    if (text != lastText_)
        start_ = 1;
    lastText_ = text;
    // The message is chosen before searching: NoMoreMatches once an earlier hit has moved start_
    // past 1.
    noMatch_ = start_ > 1 ? NoMoreMatches : NoMatches;
    // When the panel is closed, lastText_ and start_ are still updated before returning.
    if (!open_)
        return Outcome::Closed;
    const QString wanted = text.toUpper();
    for (int i = qMax(1, start_); i <= store.count(); ++i) {
        if (store.text(i).toUpper().contains(wanted)) {
            store.show(i);
            start_ = i + 1;
            return Outcome::Hit;
        }
    }
    // Running off the end sends the next press back to the first thought.
    start_ = 1;
    return Outcome::EndOfList;
}

} // namespace thoughts
