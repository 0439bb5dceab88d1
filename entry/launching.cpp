#include "entry/launching.h"

#include <algorithm>

#include "activities/arrange/articles_window.h"
#include "activities/arrange/new_president_dialog.h"
#include "activities/arrange/ordering_window.h"
#include "activities/crossword/crossword_window.h"
#include "activities/date/date_window.h"
#include "activities/history/church_history_window.h"
#include "activities/history/map_window.h"
#include "activities/matching/family_names_dialog.h"
#include "activities/matching/matching_window.h"
#include "activities/questions/gospel_tictac_window.h"
#include "activities/questions/knowledge_tictac_window.h"
#include "activities/questions/scripture_window.h"
#include "activities/thoughts/thoughts_window.h"
#include "activities/words/hangman_window.h"
#include "activities/words/scrambler_window.h"
#include "app/about_box.h"
#include "app/main_window.h"
#include "app/picture_popup.h"
#include "app/sound_settings.h"
#include "app/zelmact.h"
#include "platform/services/services.h"

namespace app {

namespace {

struct LaunchRow {
    const char *menuItem;
    void (*sets)();             // the mode variables, in the order the window expects them
    const char *caption;        // given before showing, which loads the window; nullptr: its own
    forms::Form &(*window)();
    const frame::WindowRow &(*row)(); // an activity window's row of the frame; nullptr for a dialog
    bool modal;
};

template <typename W> forms::Form &form() { return W::instance(); }

// A quiz on a book of scripture, or on them all.
void scriptureBook(qint16 book)
{
    Z.DiscussionFlag = zelm::BooksOfScripture;
    Z.ReviewMode = zelm::NoReview;
    Z.ScriptureBook = book;
}

// The discussion scriptures, their activity or their review: the book stays as it was.
void discussionScriptures(qint16 review)
{
    Z.DiscussionFlag = zelm::DiscussionScriptures;
    Z.ReviewMode = review;
}

const LaunchRow rows[] = {
    {"mAA", nullptr, nullptr, form<Form64>, &Form64::windowRow, false},
    {"mABM", [] { Z.ActivityMode = zelm::BookOfMormonList; }, "Books of the Book of Mormon", form<Form5>, &Form5::windowRow, false},
    {"mANT", [] { Z.ActivityMode = zelm::NewTestamentList; }, "Books of the New Testament", form<Form5>, &Form5::windowRow, false},
    {"mAC", nullptr, nullptr, form<Form25>, &Form25::windowRow, false},
    {"mAG1", [] { Z.VintrelLevel = zelm::VintrelLevelOne; }, nullptr, form<Form3>, &Form3::windowRow, false},
    {"mAG2", [] { Z.VintrelLevel = zelm::VintrelLevelTwo; }, nullptr, form<Form3>, &Form3::windowRow, false},
    {"mAG", nullptr, nullptr, form<TicTacFrm>, &TicTacFrm::windowRow, false},
    {"mAH", nullptr, nullptr, form<Hangman>, &Hangman::windowRow, false},
    {"mAGTTT", nullptr, nullptr, form<Form9>, &Form9::windowRow, false},
    {"mAP", [] { Z.ActivityMode = zelm::PresidentsList; }, "Presidents of the Church", form<Form5>, &Form5::windowRow, false},
    {"mAW", nullptr, nullptr, form<Form6>, &Form6::windowRow, false},
    {"mCHA", [] { Z.ReviewMode = zelm::NoReview; }, nullptr, form<Form8a>, &Form8a::windowRow, false},
    {"mCHR", [] { Z.DiscussionFlag = zelm::BooksOfScripture; Z.ReviewMode = zelm::Reviewing; }, "Church History Review", form<Form8a>, &Form8a::windowRow, false},
    {"mCHM", nullptr, nullptr, form<Form7>, &Form7::windowRow, false},
    {"mTG", [] { Z.ShowMode = zelm::ShowGeneralThoughts; }, nullptr, form<Form10>, &Form10::windowRow, false},
    // The humorous thoughts open after a short pause in which the program does not respond.
    {"mTH", [] { countHumorousPause(); Z.ShowMode = zelm::ShowHumorousThoughts; }, nullptr, form<Form10>, &Form10::windowRow, false},
    {"mSS", [] { scriptureBook(zelm::StandardWorks); }, "The Standard Works", form<Form9a>, &Form9a::windowRow, false},
    {"mSBM", [] { scriptureBook(zelm::BookOfMormon); }, "Book of Mormon", form<Form9a>, &Form9a::windowRow, false},
    {"mSNT", [] { scriptureBook(zelm::NewTestament); }, "New Testament", form<Form9a>, &Form9a::windowRow, false},
    {"mSOT", [] { scriptureBook(zelm::OldTestament); }, "Old Testament", form<Form9a>, &Form9a::windowRow, false},
    {"mSDC", [] { scriptureBook(zelm::DoctrineAndCovenants); }, "Doctrine and Covenants  Pearl of Great Price", form<Form9a>, &Form9a::windowRow, false},
    {"mSDA", [] { discussionScriptures(zelm::NoReview); }, "Discussion Scriptures Activity", form<Form9a>, &Form9a::windowRow, false},
    {"mSDR", [] { discussionScriptures(zelm::ReviewRequested); }, "Discussion Scriptures Review", form<Form9a>, &Form9a::windowRow, false},
    {"mTDate", nullptr, nullptr, form<DateF>, &DateF::windowRow, false},
    {"mUF", nullptr, nullptr, form<Form12>, nullptr, true},
    {"mUP", nullptr, nullptr, form<Form27>, nullptr, true},
};

// The presidents list shows each president's picture with his years in office and birth year in
// the band under it: while it is open, the picture pop-up has its caption panel.
bool presidentsListOpen() { return Z.ActivityMode == zelm::PresidentsList; }

} // namespace

int countHumorousPause()
{
    // Each step is stored, so the count is run through and not worked out at once.
    volatile int counter = 0;
    while (counter < 320000)
        counter = counter + 1;
    return counter;
}

namespace {

template <std::size_t I> void launch()
{
    const LaunchRow &row = rows[I];
    if (row.sets)
        row.sets();
    forms::Form &window = row.window();
    if (row.caption)
        window.setCaption(QString::fromLatin1(row.caption));
    if (row.modal)
        window.showModal();
    else
        window.showForm();
}

template <std::size_t... I> void registerAll(std::index_sequence<I...>)
{
    (Startfrm::setLauncher(QString::fromLatin1(rows[I].menuItem), &launch<I>), ...);
}

} // namespace

QList<frame::OpenedWindow> openedWindows()
{
    QList<frame::OpenedWindow> windows;
    for (const LaunchRow &row : rows)
        if (!row.modal && std::none_of(windows.cbegin(), windows.cend(), [&](const frame::OpenedWindow &w) { return w.window == row.window; }))
            windows.append({row.window, row.row});
    return windows;
}

void registerLaunchers()
{
    registerAll(std::make_index_sequence<std::size(rows)>{});
    Form29::setCaptionPanelRule(presidentsListOpen);
    registerAboutBox();
    registerSoundSettings();
}

} // namespace app
