// The form runtime: every window of the program is a Form with the life the program expects.
// One instance per class for the whole run; Load builds its controls, Unload destroys them but
// keeps the object; Activate is raised by the runtime itself when a form becomes the program's
// active window, deterministically, without relying on a window manager.
#pragma once

#include "platform/basic/basic.h"
#include "platform/forms/repaint_hold.h" // doEvents and the repaint hold, which windows reach through here
#include "platform/forms/window_manager.h"

#include <QMainWindow>
#include <QPointer>
#include <QWindow>
#include <functional>

#include <QAbstractButton>
class QEventLoop;
class QToolBar;

namespace forms {

enum class WindowState { Normal = 0, Minimized = 1, Maximized = 2 };

// How an unload was started, as the window's QueryUnload sees it.
enum class UnloadMode { FromCode = 1, FromControlMenu = 0 };

class Form : public QMainWindow {
    Q_OBJECT
public:
    explicit Form(QWidget *parent = nullptr);
    ~Form() override;

    bool isLoaded() const { return loaded_; }
    // Builds the controls afresh and raises Load (once until the next Unload).
    void load();
    // Raises QueryUnload and Unload (either may cancel), destroys the controls and hides the window.
    // Returns false when cancelled.
    bool unload(UnloadMode mode = UnloadMode::FromCode);
    // Modeless show: loads first, shows, and makes the form the active one.
    void showForm();
    // Modal show: loads first, shows, and runs a nested loop until the form hides or unloads.
    void showModal();
    void hideForm();
    bool isModalShown() const { return modalLoop_ != nullptr; }

    void setCaption(const QString &caption); // loads first
    QString caption() const { return windowTitle(); }

    // Geometry in twips. Left/Top are the window's outer position; Width/Height its size.
    double twipsLeft() const;
    double twipsTop() const;
    double twipsWidth() const;
    double twipsHeight() const;
    void moveTwips(double left, double top);
    void moveTwips(double left, double top, double width, double height);
    void resizeTwips(double width, double height);
    // A window with a fixed border (every window unless told otherwise) keeps the size the
    // program gives it: the window manager is told that it cannot be resized or maximised by
    // the user. Its size changes only through these calls and the window state.
    void setFixedBorder(bool on);
    bool hasFixedBorder() const { return fixedBorder_; }
    // The title bar's maximise box (none unless told). A window with a fixed border and this box
    // can be maximised: the window manager is told only that it cannot be made smaller than the
    // program's size.
    void setMaxButton(bool on);
    bool hasMaxButton() const { return maxButton_; }
    // A window that is not moveable stays where the program puts it: the window manager is told
    // that the user may not move it.
    void setMoveable(bool on);
    bool isMoveable() const { return moveable_; }
    void resize(const QSize &size);
    void resize(int width, int height) { resize(QSize(width, height)); }
    // The size the window was designed at, which the elastic resize scales from.
    void setDesignSizeTwips(double width, double height);
    QSizeF designSizeTwips() const { return designSize_; }

    // The window's state as the program's windows have it: normal, minimised or maximised (a
    // window shown full screen counts as maximised).
    WindowState formWindowState() const;
    void setFormWindowState(WindowState state);

    void setBackColor(rt::ColorNum color);
    rt::ColorNum backColor() const { return backColor_; }

    // Key preview: the window's KeyDown / KeyPress see keys before its controls.
    void setKeyPreview(bool on) { keyPreview_ = on; }
    void setDefaultButton(QAbstractButton *button) { defaultButton_ = button; }
    void setCancelButton(QAbstractButton *button) { cancelButton_ = button; }

    // Raised by the runtime; public so that the runtime and tests can reach them.
    void raiseActivate();
    void raiseGotFocus();

protected:
    // Builds the window's controls; called by load() before the Load event.
    virtual void createControls() {}
    virtual void formLoad() {}
    virtual void formActivate() {}
    virtual void formGotFocus() {}
    virtual void formResize() {}
    virtual void formQueryUnload(bool &cancel, UnloadMode mode) {}
    virtual void formUnload(bool &cancel) {}
    // Window-level variables go back to their start values here; called at the end of unload().
    virtual void resetWindowVariables() {}
    // A part of the window's furniture (a toolbar, the menu bar, the status bar) the window keeps
    // from one load to the next: its next createControls puts it back as designed. Every other
    // control is destroyed by the unload.
    virtual bool keepsFurniture(const QWidget *part) const { return false; }
    // Gives back the native windows of what the window keeps (a kept menu that dropped down);
    // called with the window's own release, once the unload's event is over.
    virtual void releaseKeptWindows() {}
    // Key preview handlers: set key to 0 to swallow it.
    virtual void formKeyDown(int &key, Qt::KeyboardModifiers mods) {}
    virtual void formKeyPress(int &ascii) {}
    // A right-button release on the window's own surface.
    virtual void formMouseUp(Qt::MouseButton button, const QPoint &pos) {}

    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override; // window_manager.cpp
    void closeEvent(QCloseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void destroyControls();
    void releaseNativeWindowLater();
    void takePicturePages();
    void applyBackColor();
    // Raises Resize once for each window state and size the window takes.
    void raiseResize();
    void raiseResizeIfChanged();
    void releaseSize();
    void holdSize(const QSize &size);
    // Where the window stands and how large it is, as the program knows it.
    QRect knownPlace() const;
    // A show: the window is on its way to the screen with the state the program gave it, at the
    // place it was given; the place is let go once the window is there.
    void expectArrival();
    // What the window manager is told beyond what Qt says for the window's flags
    // (window_manager.cpp).
    void tellWindowManager();
    // Key routing (key_routing.cpp): a key heard by the window's filter goes where it belongs.
    bool routeKey(QObject *watched, QEvent *event);
    // The keyboard never stays in the menu bar with no title lit: the bar gives it back to the
    // control that had it, or to the next one in Tab order the user can see and use.
    void watchKeyboard(QWidget *watched, QEvent::Type type);
    bool isMenuBarUnlit() const; // the menu bar holds the keyboard with no title lit
    void keyboardToNextControl(QWidget *from);
    void menuBarLetsGo();

    bool loaded_ = false;
    bool loading_ = false;
    bool unloading_ = false;
    bool changingState_ = false;
    QSize heardSize_;                                  // the size the last Resize was raised at
    WindowState heardState_ = WindowState::Normal;     // and the window state
    StatePutBack putBack_; // a state the window manager changed behind the program's back goes back
    // The place and size the window had when the program hid it or showed it, with what the
    // program has moved and sized it to since; kept until the window is on the screen again. A
    // window manager that lets go of a hidden window may move and size it (back to its size before
    // the window manager maximised it); one taking a window in may tell of places on the way (its
    // corner at the screen's, before its frame is placed), and a window closed again at once,
    // before it got there, stood where the program showed it.
    QRect keptPlace_;
    bool keyPreview_ = false;
    bool fixedBorder_ = true;
    bool moveable_ = true;
    bool maxButton_ = false;
    rt::ColorNum backColor_ = rt::SysButtonFace;
    QSizeF designSize_;
    QEventLoop *modalLoop_ = nullptr;
    const QEvent *lastKey_ = nullptr;
    QPointer<QWidget> lastKeyReceiver_;
    QPointer<QWidget> keyboardControl_; // the control of the window that last had the keyboard
    bool barCheckQueued_ = false;
    QPointer<QAbstractButton> defaultButton_;
    QPointer<QAbstractButton> cancelButton_;
};

// The runtime's view of the program's windows.
class Runtime {
public:
    static Form *activeForm();
    // Makes `form` the active window, raising its Activate and then GotFocus.
    static void activate(Form *form);
    // Called by a test to act on a modal form once it is up; the hook must close the form
    // (or leave it for the nested loop, which then waits for the user).
    static void setModalHook(std::function<void(Form *)> hook);
    // The screen size in twips; tests may pretend another screen.
    static QSizeF screenSizeTwips();
    static void setScreenSizeOverride(const QSize &pixels);
    // Forgets every form instance (deleting them), so that the next reference creates it anew.
    static void destroyAllForms();
    static void registerInstance(Form *form, void (*forget)());
    // Called with every form just before its Load event; tests watch the program through it.
    static void setLoadObserver(std::function<void(Form *)> observer);

    // Used by Form.
    static void formShown(Form *form, bool modal = false);
    static void formHidden(Form *form);
    static void beginUnload();
    static void endUnload(Form *form, bool unloaded);
    static void runModalHook(Form *form);
};

// Whether the widget is a control as the program names it: a widget with a name of the program's
// own. Qt names the inner parts of its widgets "qt_..." or not at all.
bool isNamedControl(const QWidget *w);

} // namespace forms

// One instance per window class, created on first reference.
#define ZELM_FORM_INSTANCE(Cls)                                                                   \
public:                                                                                           \
    static Cls &instance()                                                                        \
    {                                                                                             \
        if (!instanceSlot())                                                                      \
            { instanceSlot() = new Cls; forms::Runtime::registerInstance(instanceSlot(), [] { instanceSlot() = nullptr; }); } \
        return *instanceSlot();                                                                   \
    }                                                                                             \
    static bool exists() { return instanceSlot() != nullptr; }                                    \
                                                                                                  \
private:                                                                                          \
    static Cls *&instanceSlot()                                                                   \
    {                                                                                             \
        static Cls *slot = nullptr;                                                               \
        return slot;                                                                              \
    }
