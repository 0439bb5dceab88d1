// The thoughts of one mode: read from their file, drawn at random without repeats in cycles, and
// searched for a piece of text. No widgets: the thoughts window shows what this store chooses.
#pragma once

#include "platform/files/list_file.h"
#include "platform/services/services.h"

#include <QList>
#include <QString>

namespace thoughts {

// General thoughts come one to an item; humorous ones carry the rest of their story.
enum class Kind { General, Humorous };

class ThoughtStore {
public:
    // The most items a store holds; items past these are left unread.
    static constexpr int MaxGeneral = 215;
    static constexpr int MaxHumorous = 100;

    // Reads the file of the kind ("Thought1.Fil" or "Thought2.Fil") from the program folder. A
    // "*" in a text is a line break (a carriage return). An item the end of the file cuts short
    // (a quote never closed, a humorous thought without its rest) is left out. False, with the
    // store empty, when the file cannot be opened, holds no item with any text, or holds control
    // characters no text of thoughts has (it is not such a file).
    bool load(Kind kind);
    // The same from bytes, for files read elsewhere.
    bool loadBytes(Kind kind, const QByteArray &bytes);
    static QString fileName(Kind kind);

    // Empties the store and its cycle.
    void clear();

    int count() const { return int(texts_.size()); }
    Kind kind() const { return kind_; }
    // 1-based; empty outside 1..count().
    QString text(int index) const;
    QString rest(int index) const;

    // The cycle: which thoughts have been shown since it began.
    int current() const { return current_; }
    int shownCount() const { return shownCount_; }
    bool shown(int index) const;
    bool cycleComplete() const { return count() > 0 && shownCount_ >= count(); }
    void clearCycle();
    // Marks a thought shown (once per cycle) and makes it the current one.
    void show(int index);
    // Draws a thought not yet shown in this cycle with the random numbers in force and shows
    // it; 0 when the store is empty or the cycle is complete. A draw that keeps landing on
    // shown thoughts takes the next unshown one after a bounded number of tries.
    int draw(svc::Random &random);

private:
    bool readItems(Kind kind, files::ListReader &reader);

    Kind kind_ = Kind::General;
    QList<QString> texts_;
    QList<QString> rests_;
    QList<bool> shown_;
    int current_ = 0;
    int shownCount_ = 0;
};

// The search in the thoughts: from `start` (1-based) to the last thought, case-insensitively,
// never round to the first. Carries the state the search panel keeps between presses.
class ThoughtSearch {
public:
    enum class Outcome { Hit, EndOfList, Closed };

    bool open() const { return open_; }
    int start() const { return start_; }
    QString lastText() const { return lastText_; }
    QString noMatchMessage() const { return noMatch_; }

    // The panel opens with the search at the first thought; closing keeps the last text.
    void openPanel();
    void closePanel();
    void reset();

    // Searches for `text` from where the last search left off (from the first thought when the
    // text differs from the last one, letter case included). A hit is shown in the store and the
    // next search goes on after it; at the end of the list the next search begins at the first.
    Outcome search(const QString &text, ThoughtStore &store);

private:
    bool open_ = false;
    int start_ = 0;
    QString lastText_;
    QString noMatch_;
};

inline const QString NoMatches = QStringLiteral("No Matches were Found!");
inline const QString NoMoreMatches = QStringLiteral("No Additional Matches were Found!");

} // namespace thoughts
