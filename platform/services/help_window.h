// The help engine: reads the program's help file (plain cp1252 text, one topic per context
// number) and shows its topics in one modeless help window of its own, beside the program's
// windows, with the list of topics at the side.
#pragma once

#include "platform/services/services.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

class QLabel;
class QListWidget;
class QTextBrowser;
class QUrl;

namespace svc {

// A piece of a topic's text: a paragraph, or one item of a list.
struct HelpBlock {
    bool item = false;
    QString text;
};

struct HelpTopic {
    int context = 0;
    QString title;
    QList<HelpBlock> blocks;
};

// A help file read into topics. The format, as the file's own comment lines also tell:
//   - a line starting with '#' is a comment;
//   - a line "=== <number> <title>" starts a topic; <number> is its context number
//     (0 to 2147483647) and topic 0 is the introduction of the contents page;
//   - other lines are the topic's text: blank lines separate paragraphs, the lines of one
//     paragraph are joined by single blanks, and a line starting with "- " is a list item;
//   - text before the first heading is ignored, and so is a heading (with its text) whose
//     number is not a number or is already taken.
// The contents lists the topics other than 0 in the order of their headings.
class HelpDocument {
public:
    static constexpr qint64 MaxFileBytes = 4 * 1024 * 1024; // the rest of a longer file is ignored
    static constexpr int MaxTopics = 2000;                   // further headings are ignored
    static constexpr int MaxTitleLength = 200;               // longer titles are cut

    enum class Status { Ok, NotFound, Unreadable };

    // Reads a help file's bytes. Any bytes give a document (perhaps without topics).
    static HelpDocument parse(const QByteArray &bytes);
    // Finds a bare name in the program folder and reads it.
    static HelpDocument load(const QString &bareName, Status *status);

    // The topics in heading order, without topic 0.
    const QList<HelpTopic> &topics() const { return topics_; }
    // Topic 0, the contents page's introduction; nullptr when the file has none.
    const HelpTopic *contents() const { return hasContents_ ? &contents_ : nullptr; }
    // The topic of a context number (0 gives the contents topic); nullptr when there is none.
    const HelpTopic *topic(int context) const;

private:
    QList<HelpTopic> topics_;
    QHash<int, int> index_; // context -> position in topics_
    HelpTopic contents_;
    bool hasContents_ = false;
};

// The help window: a title and the topic's text on the right, the list of topics on the left.
class HelpWindow : public QWidget {
    Q_OBJECT
public:
    HelpWindow();

    // Reads the help file afresh and shows the topic of `context`, or the contents for 0 (and,
    // with a short note, for a number the file has no topic for). A missing or unreadable file
    // is said in the window.
    void open(const QString &helpFile, int context);
    // Moves to another topic of the file already read; 0 is the contents.
    void showTopic(int context);

    // What the window shows: the context number of the topic (0 for the contents, -1 when the
    // window shows a message instead of the file), its title and its text.
    int shownContext() const { return shownContext_; }
    QString shownTitle() const;
    QString shownText() const;
    QListWidget *topicList() const { return list_; }
    QTextBrowser *textView() const { return text_; }

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void fillList();
    void showContents(const QString &note);
    void showMessage(const QString &message);
    void setPage(const QString &title, const QString &html, int context);
    void selectInList(int context);
    void listRowChanged(int row);
    void linkClicked(const QUrl &url);

    HelpDocument doc_;
    QString file_;
    int shownContext_ = -1;
    bool filling_ = false;
    QLabel *title_ = nullptr;
    QListWidget *list_ = nullptr;
    QTextBrowser *text_ = nullptr;
};

// The production help service: one help window for the whole run, brought to the front at the
// requested topic by every call.
class WindowHelp : public Help {
public:
    ~WindowHelp() override;
    void show(const QString &helpFile, int context) override;
    // The window, once a first call has made it; nullptr before.
    HelpWindow *window() const { return window_; }

private:
    QPointer<HelpWindow> window_;
};

} // namespace svc
