// Program-wide facts: the web address, the help file, the toolbar pictures, and ending the run.
#pragma once

#include "platform/controls/statusbar.h"
#include "platform/controls/toolbar.h"

#include <QList>
#include <QString>
#include <functional>

namespace app {

inline const QString WebAddress = QStringLiteral("https://zelm-activities.example.org/");
inline const QString HelpFile = QStringLiteral("ZelmAct.hlp");
inline const QString ToolbarStoreKey = QStringLiteral("ZelmAct72");
inline const QString ToolbarStoreSection = QStringLiteral("User1");
inline const QString ToolbarStoreValue = QStringLiteral("Toolbar1");

inline const QString RestoreTopText = QStringLiteral("Click to Restore Top Toolbar");
inline const QString RestoreSideText = QStringLiteral("Click to Restore Side Toolbars");

// The 31 buttons of the top toolbar every window shares, in ActivityIndex order.
QList<controls::ToolButtonRow> topToolbarButtons();

// The furniture the main window and every activity window share: the top toolbar with its 31
// buttons, the right-hand toolbar with its one button, and the status bar with the status text
// and the two restore panels (hidden until a toolbar is removed).
controls::Toolbar *createTopToolbar(QMainWindow *window);
controls::Toolbar *createRightToolbar(QMainWindow *window);
controls::StatusBar *createStatusBar(QMainWindow *window);

// Puts the user's saved layout back on a top toolbar.
void restoreTopToolbarLayout(controls::Toolbar *bar);
// Shows a removed top toolbar again, in the user's saved layout, and lets it paint.
void showTopToolbar(controls::Toolbar *bar);

// Ends the program at once; no further handler of any window runs.
void endProgram();
// The main window has been closed from its title bar: the run ends once the event loop is back.
void programWindowClosed();

// Tests put a recorder in place of the real end.
void setEndProgramHook(std::function<void()> hook);

} // namespace app
