/*
 * Reads a help file and shows it in one window of topics. HelpDocument::parse decodes the file's
 * bytes as code page 1252, skips lines starting with "#", and opens a topic at each "===" heading:
 * number 0 is the contents page, every other number a topic kept in file order with an index by
 * number. Under a heading, blank lines end paragraphs and lines starting with "- " start list
 * items. HelpWindow lists the contents and then the topics, and the list, the contents page's
 * links and open all come to showTopic. WindowHelp keeps one such window, loads the file into it
 * at each show and ties it to any modal dialog open.
 */
#include "platform/services/help_window.h"

#include "platform/files/codepage.h"
#include "platform/files/program_folder.h"
#include "platform/files/read_whole.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QSplitter>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <QWindow>

#include <limits>

namespace svc {

namespace {

// Control characters (and the C1 characters that the code page's undefined bytes become) are
// shown as blanks.
QString cleaned(QStringView line)
{
    QString out;
    out.reserve(line.size());
    for (QChar c : line) {
        const char16_t u = c.unicode();
        // DEL and the C1 range are replaced one for one, so the text keeps its length.
        out.append((u < 0x20 || (u >= 0x7F && u <= 0x9F)) ? QChar(u' ') : c);
    }
    return out;
}

// "=== 1000 Program Overview": the context number and the title; false for a heading whose
// number is missing or too large.
bool parseHeading(QStringView line, int *context, QString *title)
{
    // The caller has checked that the line starts with "===".
    qsizetype i = 3; // past "==="
    while (i < line.size() && (line[i] == u' ' || line[i] == u'\t'))
        ++i;
    const qsizetype digitsStart = i;
    qint64 value = 0;
    while (i < line.size() && line[i] >= u'0' && line[i] <= u'9') {
        value = value * 10 + (line[i].unicode() - u'0');
        // Checked after each digit, so the value never goes past ten times the largest int plus
        // nine: "=== 2147483648 Intro" returns false, and that heading and its lines are skipped.
        if (value > std::numeric_limits<qint32>::max())
            return false;
        ++i;
    }
    // A heading with no digits, such as "=== Intro", is not a topic.
    if (i == digitsStart)
        return false;
    *context = int(value);
    *title = cleaned(line.mid(i)).trimmed().left(HelpDocument::MaxTitleLength);
    // A number with no title, "=== 1000", is listed as "Topic 1000".
    if (title->isEmpty())
        *title = QStringLiteral("Topic %1").arg(value);
    return true;
}

QString blocksHtml(const QList<HelpBlock> &blocks)
{
    QString html;
    bool inList = false;
    for (const HelpBlock &b : blocks) {
        // The list tags follow the changes between kinds: paragraph, item, item, paragraph gives
        // <p>, then <ul> holding two <li>, </ul>, then <p>.
        if (b.item && !inList)
            html += QStringLiteral("<ul>");
        else if (!b.item && inList)
            html += QStringLiteral("</ul>");
        inList = b.item;
        html += (b.item ? QStringLiteral("<li>%1</li>") : QStringLiteral("<p>%1</p>")).arg(b.text.toHtmlEscaped());
    }
    if (inList)
        html += QStringLiteral("</ul>");
    return html;
}

const QString ContentsFallbackTitle = QStringLiteral("Contents");

} // namespace

// ---- the help file ------------------------------------------------------------------------

HelpDocument HelpDocument::parse(const QByteArray &bytes)
{
    HelpDocument doc;
    // Only the first MaxFileBytes bytes are read, whatever the caller passes.
    const QString text = files::fromCp1252(bytes.left(MaxFileBytes));
    const QStringView all(text);

    HelpTopic *current = nullptr;
    QString paragraph;
    bool paragraphIsItem = false;
    // Text ends up only under a heading that was taken; lines before the first heading, or under a
    // heading turned away, are dropped.
    auto flush = [&] {
        if (current && !paragraph.isEmpty())
            current->blocks.append({paragraphIsItem, paragraph});
        paragraph.clear();
        paragraphIsItem = false;
    };

    qsizetype start = 0;
    while (start < all.size()) {
        qsizetype end = all.indexOf(u'\n', start);
        if (end < 0)
            end = all.size();
        QStringView line = all.mid(start, end - start);
        // The last line may end with no newline; start then passes the end and the loop stops.
        start = end + 1;
        // Files with CR LF line ends give the same lines.
        if (line.endsWith(u'\r'))
            line.chop(1);

        if (line.startsWith(u'#'))
            continue;
        if (line.startsWith(u"===")) {
            flush();
            // Reset before the heading is checked, so the body of a heading turned away goes
            // nowhere.
            current = nullptr;
            int context = 0;
            QString title;
            if (!parseHeading(line, &context, &title))
                continue;
            if (context == 0) {
                // Only the first contents heading counts; a second one and its lines are ignored.
                if (doc.hasContents_)
                    continue;
                doc.hasContents_ = true;
                doc.contents_ = {0, title, {}};
                current = &doc.contents_;
                continue;
            }
            // A repeated number keeps its first topic; topics past MaxTopics are dropped with
            // their lines.
            if (doc.index_.contains(context) || doc.topics_.size() >= MaxTopics)
                continue;
            doc.index_.insert(context, int(doc.topics_.size()));
            doc.topics_.append({context, title, {}});
            // current points into topics_ only until the next heading, which resets it before
            // topics_ grows again.
            current = &doc.topics_.last();
            continue;
        }
        if (!current)
            continue;
        const QString words = cleaned(line).trimmed();
        // "- Save" followed by "keeps the file" makes one item, "Save keeps the file"; a blank
        // line or the next "- " ends it.
        if (words.isEmpty()) {
            flush();
        } else if (words.startsWith(QLatin1String("- "))) {
            flush();
            paragraph = words.mid(2).trimmed();
            paragraphIsItem = true;
        } else {
            if (!paragraph.isEmpty())
                paragraph += u' ';
            paragraph += words;
        }
    }
    flush();
    return doc;
}

HelpDocument HelpDocument::load(const QString &bareName, Status *status)
{
    // An empty result from resolve means the name matched no file.
    const QString path = files::ProgramFolder::resolve(bareName);
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        *status = Status::NotFound;
        return {};
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *status = Status::Unreadable;
        return {};
    }
    *status = Status::Ok;
    // Ok means only that the file opened; an empty file gives a document with no topics, which
    // open reports.
    return parse(files::readUpTo(file, MaxFileBytes));
}

const HelpTopic *HelpDocument::topic(int context) const
{
    // Context 0 always asks for the contents, which may be null.
    if (context == 0)
        return contents();
    // index_ holds each topic's position in topics_.
    const int at = index_.value(context, -1);
    return at < 0 ? nullptr : &topics_.at(at);
}

// ---- the help window ----------------------------------------------------------------------

HelpWindow::HelpWindow() : QWidget(nullptr, Qt::Window)
{
    setObjectName(QStringLiteral("HelpWindow"));
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(QStringLiteral("Help"));
    resize(820, 580);

    list_ = new QListWidget;
    list_->setObjectName(QStringLiteral("topicList"));
    list_->setMinimumWidth(180);
    list_->setWordWrap(true);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    title_ = new QLabel;
    title_->setObjectName(QStringLiteral("topicTitle"));
    title_->setTextFormat(Qt::PlainText);
    title_->setWordWrap(true);
    QFont titleFont = title_->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.5);
    titleFont.setBold(true);
    title_->setFont(titleFont);

    text_ = new QTextBrowser;
    text_->setObjectName(QStringLiteral("topicText"));
    // Links go only to linkClicked, which follows "topic:" links and ignores the rest.
    text_->setOpenLinks(false);
    text_->setOpenExternalLinks(false);
    QFont textFont = text_->font();
    textFont.setPointSizeF(qMax(11.0, textFont.pointSizeF()));
    text_->setFont(textFont);

    auto *page = new QWidget;
    auto *pageLayout = new QVBoxLayout(page);
    pageLayout->setContentsMargins(8, 4, 0, 0);
    pageLayout->addWidget(title_);
    pageLayout->addWidget(text_, 1);

    auto *splitter = new QSplitter;
    splitter->addWidget(list_);
    splitter->addWidget(page);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({250, 570});
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(splitter);

    connect(list_, &QListWidget::currentRowChanged, this, &HelpWindow::listRowChanged);
    connect(text_, &QTextBrowser::anchorClicked, this, &HelpWindow::linkClicked);
}

void HelpWindow::open(const QString &helpFile, int context)
{
    file_ = helpFile;
    HelpDocument::Status status = HelpDocument::Status::Ok;
    doc_ = HelpDocument::load(helpFile, &status);
    // The list is refilled before the status is checked, so a failed open clears the topics of the
    // file shown before.
    fillList();
    if (status == HelpDocument::Status::NotFound) {
        showMessage(QStringLiteral("The help file %1 could not be found.").arg(helpFile));
        return;
    }
    if (status == HelpDocument::Status::Unreadable) {
        showMessage(QStringLiteral("The help file %1 could not be read.").arg(helpFile));
        return;
    }
    if (doc_.topics().isEmpty() && !doc_.contents()) {
        showMessage(QStringLiteral("The help file %1 holds no help topics.").arg(helpFile));
        return;
    }
    // An unknown number shows the contents with a note, not an empty page.
    if (context != 0 && !doc_.topic(context)) {
        showContents(QStringLiteral("There is no help topic number %1. Please choose a topic from the list.").arg(context));
        return;
    }
    showTopic(context);
}

void HelpWindow::showTopic(int context)
{
    if (context == 0) {
        showContents(QString());
        return;
    }
    const HelpTopic *topic = doc_.topic(context);
    if (!topic)
        return;
    setPage(topic->title, blocksHtml(topic->blocks), context);
}

void HelpWindow::showContents(const QString &note)
{
    const HelpTopic *contents = doc_.contents();
    QString html;
    if (!note.isEmpty())
        html += QStringLiteral("<p><i>%1</i></p>").arg(note.toHtmlEscaped());
    if (contents)
        html += blocksHtml(contents->blocks);
    if (!doc_.topics().isEmpty()) {
        html += QStringLiteral("<ul>");
        for (const HelpTopic &t : doc_.topics())
            html += QStringLiteral("<li><a href=\"topic:%1\">%2</a></li>").arg(t.context).arg(t.title.toHtmlEscaped());
        html += QStringLiteral("</ul>");
    }
    setPage(contents ? contents->title : ContentsFallbackTitle, html, 0);
}

void HelpWindow::showMessage(const QString &message)
{
    // Context -1 matches no list row, since rows hold 0 and numbers without sign, so nothing stays
    // selected.
    setPage(QStringLiteral("Help"), QStringLiteral("<p>%1</p>").arg(message.toHtmlEscaped()), -1);
}

void HelpWindow::setPage(const QString &title, const QString &html, int context)
{
    // shownContext_ is 0 for contents, -1 for a message, otherwise the topic's number.
    shownContext_ = context;
    title_->setText(title);
    setWindowTitle(QStringLiteral("Help - %1").arg(title));
    text_->setHtml(html);
    selectInList(context);
}

QString HelpWindow::shownTitle() const { return title_->text(); }
QString HelpWindow::shownText() const { return text_->toPlainText(); }

void HelpWindow::fillList()
{
    // Clearing the list changes its current row; filling_ keeps listRowChanged from showing a
    // topic meanwhile.
    filling_ = true;
    list_->clear();
    if (!doc_.topics().isEmpty() || doc_.contents()) {
        auto *first = new QListWidgetItem(doc_.contents() ? doc_.contents()->title : ContentsFallbackTitle);
        first->setData(Qt::UserRole, 0);
        list_->addItem(first);
        for (const HelpTopic &t : doc_.topics()) {
            auto *item = new QListWidgetItem(t.title);
            item->setData(Qt::UserRole, t.context);
            list_->addItem(item);
        }
    }
    filling_ = false;
}

void HelpWindow::selectInList(int context)
{
    filling_ = true;
    // Cleared first, so when no row holds the context, none stays selected.
    list_->setCurrentRow(-1);
    for (int row = 0; row < list_->count(); ++row) {
        if (list_->item(row)->data(Qt::UserRole).toInt() == context) {
            list_->setCurrentRow(row);
            list_->scrollToItem(list_->item(row));
            break;
        }
    }
    filling_ = false;
}

void HelpWindow::listRowChanged(int row)
{
    if (filling_ || row < 0 || row >= list_->count())
        return;
    showTopic(list_->item(row)->data(Qt::UserRole).toInt());
}

void HelpWindow::linkClicked(const QUrl &url)
{
    if (url.scheme() != QLatin1String("topic"))
        return;
    bool ok = false;
    // For "topic:1000" the path is "1000"; a path that is not a number does nothing.
    const int context = url.path().toInt(&ok);
    if (ok)
        showTopic(context);
}

// Escape closes the window; other keys go to QWidget.
void HelpWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

// ---- the service --------------------------------------------------------------------------

WindowHelp::~WindowHelp()
{
    // The window is deleted here only while the application still exists.
    if (window_ && QCoreApplication::instance())
        delete window_.data();
}

void WindowHelp::show(const QString &helpFile, int context)
{
    // The window is made at the first show and reused after it.
    if (!window_) {
        window_ = new HelpWindow;
        // The window goes before the application does.
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, window_.data(), &QObject::deleteLater);
    }
    // open reloads the file at every show, so changes to the file are seen.
    HelpWindow *w = window_;
    w->open(helpFile, context);

    // A modal dialog of the program would keep the help window from taking input; a window
    // that belongs to the dialog is not blocked by it, so the help stays usable meanwhile.
    w->winId();
    if (QWindow *handle = w->windowHandle()) {
        QWidget *modal = QApplication::activeModalWidget();
        // With no modal dialog the owner is null, which also undoes the tie made at an earlier
        // show.
        QWindow *owner = modal && modal != w ? modal->window()->windowHandle() : nullptr;
        if (handle->transientParent() != owner)
            handle->setTransientParent(owner);
    }

    // A minimised window would stay minimised through show and raise.
    if (w->isMinimized())
        w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
    w->show();
    w->raise();
    w->activateWindow();
}

} // namespace svc
