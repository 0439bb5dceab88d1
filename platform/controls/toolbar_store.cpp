// Reading and writing the toolbar layouts of the per-user store.
#include "platform/controls/toolbar_store.h"

#include "platform/files/reporting.h"
#include "platform/files/save_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStandardPaths>

#include <cerrno>
#include <sys/stat.h>


namespace controls {

namespace {

// A line's byte ranges in the store. next - end is the length of its line break: 0, 1 or 2.
struct Line {
    qsizetype start = 0; // first byte
    qsizetype end = 0;   // one past the last byte before the line end
    qsizetype next = 0;  // first byte of the next line
};

QList<Line> splitLines(const QByteArray &bytes)
{
    QList<Line> lines;
    qsizetype at = 0;
    const qsizetype n = bytes.size();
    // A break is \r, \n or \r\n. For example, "a\r\nb" gives the line [0,1) with next 3, then
    // [3,4) with next 4. A final break adds no empty line after it, and empty input gives no
    // lines.
    while (at < n) {
        Line line;
        line.start = at;
        while (at < n && bytes.at(at) != '\n' && bytes.at(at) != '\r')
            ++at;
        line.end = at;
        if (at < n && bytes.at(at) == '\r')
            ++at;
        if (at < n && bytes.at(at) == '\n' && (at == line.end || bytes.at(at - 1) == '\r'))
            ++at;
        line.next = at;
        lines.append(line);
    }
    return lines;
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

// Only spaces and tabs are trimmed, unlike QByteArray::trimmed, which also drops line breaks and
// other whitespace.
QByteArray trimmed(const QByteArray &b)
{
    qsizetype from = 0, to = b.size();
    while (from < to && isBlank(b.at(from)))
        ++from;
    while (to > from && isBlank(b.at(to - 1)))
        --to;
    return b.mid(from, to - from);
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// A section or value name: "%XX" stands for the byte XX.
QString unpercent(const QByteArray &name)
{
    QByteArray out;
    // A % not followed by two hex digits stays literal, so "a%3Db" gives "a=b" while "50%" stays
    // as it is. The bytes are decoded as UTF-8 afterwards, which lets multibyte names that
    // escapedName wrote come back whole.
    for (qsizetype i = 0; i < name.size(); ++i) {
        if (name.at(i) == '%' && i + 2 < name.size() && hexDigit(name.at(i + 1)) >= 0
            && hexDigit(name.at(i + 2)) >= 0) {
            out += char(hexDigit(name.at(i + 1)) * 16 + hexDigit(name.at(i + 2)));
            i += 2;
        } else {
            out += name.at(i);
        }
    }
    return QString::fromUtf8(out);
}

bool isSection(const QByteArray &text)
{
    return text.startsWith('[');
}

QString sectionName(const QByteArray &text)
{
    // Without a closing bracket the rest of the line is the name, and text after the bracket is
    // ignored. For example, "[ A%20B ] x" gives "A B".
    const qsizetype close = text.indexOf(']');
    return unpercent(trimmed(text.mid(1, close < 0 ? -1 : close - 1)));
}

// The name and the value text of a "name=value" line; false for any other line.
bool splitEntry(const QByteArray &text, QString *name, QByteArray *value)
{
    // The name ends at the first equals sign, which is why escapedName writes = as %3D. The value
    // comes back untrimmed, and parseList trims it.
    const qsizetype eq = text.indexOf('=');
    if (eq < 0)
        return false;
    *name = unpercent(trimmed(text.left(eq)));
    *value = text.mid(eq + 1);
    return true;
}

// Where the store's line for section and value is: the index of the line, or -1; *lastSection
// the index of the last header line of the section, or -1.
qsizetype findEntry(const QByteArray &store, const QList<Line> &lines, const QString &section,
                    const QString &value, QByteArray *valueText, qsizetype *lastSection)
{
    // Every line is scanned, so the last matching entry wins. A section may have several headers,
    // and each one switches inSection on again; lastSection ends on the last of them. Lines before
    // any header belong to no section, and blank lines and ';' comments are skipped.
    qsizetype found = -1;
    *lastSection = -1;
    bool inSection = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QByteArray text = trimmed(store.mid(lines.at(i).start, lines.at(i).end - lines.at(i).start));
        if (text.isEmpty() || text.startsWith(';'))
            continue;
        if (isSection(text)) {
            inSection = sectionName(text) == section;
            if (inSection)
                *lastSection = i;
            continue;
        }
        QString name;
        QByteArray v;
        if (inSection && splitEntry(text, &name, &v) && name == value) {
            found = i;
            if (valueText)
                *valueText = v;
        }
    }
    return found;
}

// Blanks before an entry are skipped, and trailing blanks outside quotes are dropped. Double
// quotes toggle a stretch in which commas and semicolons are literal. An unquoted ';' ends the
// list, and backslash escapes follow C. For example, ` a , "b, c" ;x` gives "a" and "b, c".
QStringList parseList(const QByteArray &text)
{
    const QByteArray v = trimmed(text);
    // An empty value still reaches finish() and gives one empty key, which is the stored form of
    // an emptied toolbar.
    if (v.startsWith('@') && !v.startsWith("@@"))
        return {}; // "@Invalid()" is the empty list; other values are no list of keys
    QStringList entries;
    QByteArray current;
    // keep covers bytes that came from quotes or escapes, so only unquoted trailing blanks are
    // trimmed. For example, `"a "` keeps "a ".
    qsizetype keep = 0; // bytes of `current` that trailing blanks may not be trimmed from
    bool quoted = false;
    bool started = false;
    auto finish = [&] {
        qsizetype end = current.size();
        while (end > keep && isBlank(current.at(end - 1)))
            --end;
        QByteArray entry = current.left(end);
        // The doubled @ that escapedKey adds is taken off again, inside quotes too, so "@@x" gives
        // "@x".
        if (entry.startsWith("@@"))
            entry.remove(0, 1);
        entries << QString::fromUtf8(entry);
        current.clear();
        keep = 0;
        started = false;
    };
    const qsizetype n = v.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char c = v.at(i);
        if (!quoted && !started && isBlank(c))
            continue;
        started = true;
        if (c == '"') {
            quoted = !quoted;
            keep = current.size();
            continue;
        }
        if (!quoted && c == ',') {
            finish();
            continue;
        }
        if (!quoted && c == ';')
            break;
        // A backslash as the last byte is kept literally.
        if (c != '\\' || i + 1 >= n) {
            current += c;
            if (quoted)
                keep = current.size();
            continue;
        }
        const char e = v.at(++i);
        uint code = 0;
        switch (e) {
        case 'a': code = 7; break;
        case 'b': code = 8; break;
        case 'f': code = 12; break;
        case 'n': code = 10; break;
        case 'r': code = 13; break;
        case 't': code = 9; break;
        case 'v': code = 11; break;
        case 'x': {
            int digits = 0;
            // At most four hex digits are read, matching escapedKey's four-digit form, so a
            // hex-looking character that follows is not absorbed. For example, \x0041 gives 'A'.
            while (digits < 4 && i + 1 < n && hexDigit(v.at(i + 1)) >= 0) {
                code = code * 16 + uint(hexDigit(v.at(++i)));
                ++digits;
            }
            break;
        }
        default:
            // Up to three octal digits are read, so \101 gives 65, which is 'A'.
            if (e >= '0' && e <= '7') {
                code = uint(e - '0');
                for (int digits = 1; digits < 3 && i + 1 < n && v.at(i + 1) >= '0' && v.at(i + 1) <= '7'; ++digits)
                    code = code * 8 + uint(v.at(++i) - '0');
            } else {
                code = uchar(e); // \" \' \\ \? and any other byte stand for themselves
            }
            break;
        }
        // Code 0, from \0 or a \x with no digits, adds nothing. Codes of 0x80 and above are taken
        // as one UTF-16 unit and written as UTF-8.
        if (code != 0)
            current += (code < 0x80 ? QByteArray(1, char(code)) : QString(QChar(char16_t(code))).toUtf8());
        keep = current.size();
    }
    finish();
    return entries;
}

// Reverses parseList for one key. Quotes are added only for blanks at either end or a comma,
// semicolon or equals sign, and a leading @ is doubled. For example, `a,b` is written as `"a,b"`
// and `@x` as `@@x`. Control bytes become four-digit \x escapes.
QByteArray escapedKey(const QString &key)
{
    QByteArray out;
    const QByteArray utf8 = key.toUtf8();
    const bool quote = !utf8.isEmpty()
                       && (isBlank(utf8.front()) || isBlank(utf8.back()) || utf8.contains(',') || utf8.contains(';')
                           || utf8.contains('='));
    if (quote)
        out += '"';
    if (utf8.startsWith('@'))
        out += '@';
    for (const char c : utf8) {
        switch (c) {
        case '\\': out += "\\\\"; break;
        case '"': out += "\\\""; break;
        case '\a': out += "\\a"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        case '\v': out += "\\v"; break;
        default:
            if (uchar(c) < 0x20 || c == 0x7F)
                out += "\\x" + QByteArray::number(uchar(c), 16).rightJustified(4, '0');
            else
                out += c;
            break;
        }
    }
    if (quote)
        out += '"';
    return out;
}

// Every byte that splitEntry, sectionName or findEntry would read as structure becomes % and two
// upper-case hex digits. For example, "My Bar" becomes "My%20Bar". unpercent reverses it.
QByteArray escapedName(const QString &name)
{
    QByteArray out;
    for (const char c : name.toUtf8()) {
        if (c == '%' || c == '=' || c == '[' || c == ']' || c == ';' || uchar(c) <= 0x20 || c == 0x7F)
            out += '%' + QByteArray::number(uchar(c), 16).rightJustified(2, '0').toUpper();
        else
            out += c;
    }
    return out;
}

// Nothing the program writes comes near this; a larger store is not read.
constexpr qint64 MaxStoreSize = 1024 * 1024;

// Makes the folder and the folders above it that are missing; false, with errno, when one
// cannot be made.
bool makeFolders(const QByteArray &folder)
{
    // The recursion climbs to the first existing ancestor, and each mkdir runs on the way back
    // down. errno is set to ENOTDIR beforehand, so an existing non-folder fails with it. EEXIST
    // counts as success.
    struct stat st;
    if (::stat(folder.constData(), &st) == 0) {
        errno = ENOTDIR;
        return S_ISDIR(st.st_mode);
    }
    if (errno != ENOENT)
        return false;
    const qsizetype slash = folder.lastIndexOf('/');
    if (slash > 0 && !makeFolders(folder.left(slash)))
        return false;
    return ::mkdir(folder.constData(), 0777) == 0 || errno == EEXIST;
}

// The layouts the store file could not take, by application key, section and value: what the
// user chose holds in every window until the program ends.
QHash<QStringList, QStringList> &runLayouts()
{
    // A function-local static exists from first use until forgetRunLayouts() or the end of the
    // program. Its key is {appKey, section, value}.
    static QHash<QStringList, QStringList> kept;
    return kept;
}

} // namespace

QString userStorePath(const QString &appKey)
{
    // Falls back to ~/.config when Qt reports no writable configuration location. The file is
    // <appKey>.ini in a fixed subfolder.
    QString dir = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (dir.isEmpty())
        dir = QDir::homePath() + QStringLiteral("/.config");
    return dir + QStringLiteral("/zelm-activities/") + appKey + QStringLiteral(".ini");
}

QStringList layoutFromStore(const QByteArray &store, const QString &section, const QString &value, bool *found)
{
    const QList<Line> lines = splitLines(store);
    QByteArray text;
    qsizetype lastSection = -1;
    // found is true for any matching line, even one like "<value>=@Invalid()" that parses to no
    // keys.
    const bool there = findEntry(store, lines, section, value, &text, &lastSection) >= 0;
    if (found)
        *found = there;
    return there ? parseList(text) : QStringList();
}

QByteArray storeWithLayout(const QByteArray &store, const QString &section, const QString &value,
                           const QStringList &keys)
{
    QByteArray listText;
    // An empty list becomes "@Invalid()" and reads back as none. A list of one empty key has an
    // empty escapedKey, so it becomes "<value>=" and reads back as that one empty key.
    if (keys.isEmpty()) {
        listText = "@Invalid()";
    } else {
        for (qsizetype i = 0; i < keys.size(); ++i) {
            if (i)
                listText += ", ";
            listText += escapedKey(keys.at(i));
        }
    }
    const QByteArray line = escapedName(value) + '=' + listText;
    const QList<Line> lines = splitLines(store);
    qsizetype lastSection = -1;
    const qsizetype at = findEntry(store, lines, section, value, nullptr, &lastSection);
    QByteArray out = store;
    if (at >= 0) {
        // Only the bytes between start and end are replaced, so the line keeps its own break,
        // whatever its style.
        out.replace(lines.at(at).start, lines.at(at).end - lines.at(at).start, line);
        return out;
    }
    if (lastSection >= 0) {
        // After the section's last line that is not blank.
        qsizetype last = lastSection;
        // The search stops at the next header, so the new line lands before it. Comment lines
        // count as lines that are not blank.
        for (qsizetype i = lastSection + 1; i < lines.size(); ++i) {
            const QByteArray text = trimmed(store.mid(lines.at(i).start, lines.at(i).end - lines.at(i).start));
            if (isSection(text))
                break;
            if (!text.isEmpty())
                last = i;
        }
        const Line &after = lines.at(last);
        if (after.next == after.end) // the last line of the file has no line end
            out.insert(after.end, '\n' + line + '\n');
        else
            out.insert(after.next, line + '\n');
        return out;
    }
    // A new section goes at the end, after one blank line, and a missing final break is added
    // first. For example, "x=1" becomes "x=1\n\n[sec]\n...". An empty store gets the section with
    // no blank line.
    if (!out.isEmpty()) {
        if (!out.endsWith('\n') && !out.endsWith('\r'))
            out += '\n';
        out += '\n';
    }
    out += '[' + escapedName(section) + "]\n" + line + '\n';
    return out;
}

bool storeLayout(const QString &appKey, const QString &section, const QString &value, const QStringList &keys,
                 QString *reason)
{
    // The steps run in order: make the folders, read the file within MaxStoreSize, then save. A
    // failure at any step keeps the keys in the run table and returns false with its reason. Only
    // a Refused read stops the save.
    const QStringList name{appKey, section, value};
    const QString path = userStorePath(appKey);
    auto keepForRun = [&](const QString &why) {
        runLayouts().insert(name, keys);
        if (reason)
            *reason = why;
        return false;
    };
    if (!makeFolders(QFile::encodeName(QFileInfo(path).path())))
        return keepForRun(files::systemReason(errno));
    QByteArray store;
    QString why;
    if (files::readFileForSave(path, MaxStoreSize, &store, &why) == files::ReadOutcome::Refused)
        return keepForRun(why);
    if (!files::saveFile(path, storeWithLayout(store, section, value, keys), &why))
        return keepForRun(why);
    // After a successful save, any earlier run entry is dropped, so later restores read the file
    // again.
    runLayouts().remove(name);
    return true;
}

QStringList storedLayout(const QString &appKey, const QString &section, const QString &value, bool *found)
{
    // The run table is checked first, so a layout that could not be saved wins over the file's.
    // The file is parsed only on a Read outcome; any other outcome returns empty with found false.
    const auto kept = runLayouts().constFind(QStringList{appKey, section, value});
    if (kept != runLayouts().constEnd()) {
        files::setOk(found, true);
        return *kept;
    }
    files::setOk(found, false);
    QByteArray store;
    if (files::readFileForSave(userStorePath(appKey), MaxStoreSize, &store) != files::ReadOutcome::Read)
        return {};
    return layoutFromStore(store, section, value, found);
}

void forgetRunLayouts()
{
    runLayouts().clear();
}

// Empty keys, repeated keys and keys the bar lacks are dropped. For example, stored [b, x, a, b]
// with buttons [a, b, c] gives [2, 1]. An empty stored list, or keys that name nothing, leave
// usable false.
QList<int> orderFromKeys(const QStringList &stored, const QStringList &buttonKeys, bool *usable)
{
    // A bar has a few dozen buttons: a look along them costs less than a table.
    QList<bool> taken(buttonKeys.size(), false);
    QList<int> order;
    for (const QString &key : stored) {
        if (key.isEmpty())
            continue;
        const qsizetype i = buttonKeys.indexOf(key);
        if (i >= 0 && !taken.at(i)) {
            taken[i] = true;
            order.append(int(i) + 1);
        }
    }
    *usable = !order.isEmpty() || (stored.size() == 1 && stored.first().isEmpty());
    return order;
}

int removeStoreLeftovers(const QString &appKey)
{
    // Works in the folder that holds this application key's store file. It returns the count that
    // removeSaveLeftovers gives.
    return files::removeSaveLeftovers(QFileInfo(userStorePath(appKey)).path());
}

} // namespace controls
