// The thoughts viewer: general thoughts to read, search, copy and print, and humorous thoughts
// whose rest of the story is revealed after reading them. The thoughts come from their store,
// the display settings from GColor2.Fil; the print preview shows the thought on a page.
#pragma once

#include "activities/thoughts/display_settings.h"
#include "activities/thoughts/thought_page.h"
#include "activities/thoughts/thought_store.h"
#include "frame/activity_window.h"
#include "platform/controls/panels.h"
#include "platform/controls/print_preview.h"

#include <QLineEdit>
#include <array>

class Form10 : public frame::ActivityWindow {
    Q_OBJECT
    ZELM_FORM_INSTANCE(Form10)

public:
    // The window's row of the frame: its menus, side buttons, colour records, help and the
    // controls its Options pop-up leaves out.
    static const frame::WindowRow &windowRow();

    // ---- controls ----
    QPointer<QFrame> SSPanel1;                 // the main panel
    QPointer<controls::Panel3D> Panel3D1;      // frame of the display area
    QPointer<controls::Panel3D> Panel3D2;      // display area; its caption carries notices
    QPointer<QLabel> Label1;                   // the thought on display, sized to its text
    QPointer<controls::Panel3D> Panel3D5;      // frame of the lower panel (humorous)
    QPointer<controls::Panel3D> Panel3D4;      // the rest of the story
    QPointer<controls::CommandButton> Command1; // Start, then Next
    QPointer<controls::CommandButton> Command4; // Search; The Rest of the Story
    QPointer<controls::CommandButton> Command2; // Print
    QPointer<controls::CommandButton> Command3; // Exit
    QPointer<controls::Panel3D> Panel3D3;      // the search panel
    QPointer<QLineEdit> Text1;                 // the search text
    QPointer<controls::CommandButton> Command5; // New, Begin, Next
    QPointer<controls::CommandButton> Command6; // Close
    QPointer<QLabel> Label2;                   // hidden: carries the system default colour

    // The print preview panel and what lies on it.
    QPointer<controls::Panel3D> SSPanel80;
    QPointer<controls::PrintPreview> VSPrinter1;
    QPointer<controls::CommandButton> SSCommand1; // Enlarge / Normal
    QPointer<controls::CommandButton> SSCommand2; // Auto Size
    std::array<QPointer<controls::Frame3D>, 2> SSFrame80; // Print Range, Display Options
    QPointer<controls::OptionButton> SSOption81;          // Entire Thought
    std::array<QPointer<controls::OptionButton>, 2> SSOption82; // guide lines off, on
    std::array<QPointer<QLabel>, 3> Label80;              // Font Size:, Printer Font:, Orientation:
    std::array<QPointer<controls::Panel3D>, 3> Panel3D80; // printer font, font size, orientation
    QPointer<controls::Frame3D> sampleFrame;
    QPointer<controls::Panel3D> Panel3d82;                // the sample text
    std::array<QPointer<controls::CommandButton>, 5> SSCommand80; // font, set-up, cancel, copy, print

    // ---- window-level state ----
    const thoughts::ThoughtStore &store() const { return store_; }
    const thoughts::ThoughtSearch &search() const { return search_; }
    thoughts::DisplaySettings displaySettings() const;
    double displayFontSize() const { return labelSize_; }
    double LastFitSize = 0;
    static constexpr qint16 SelectingAtLoad = -899; // Load selects the stored guide-lines option
    qint16 loadSelecting = 0;                       // SelectingAtLoad while it does, else 0

    // ---- handlers ----
    void Command1_Click(); // Start / Next
    void Command4_Click(); // Search, or The Rest of the Story
    void Command5_Click(); // New / Begin / Next
    void Command6_Click(); // Close the search panel
    void Command2_Click(); // open the print preview
    void SSCommand1_Click();
    void SSCommand2_Click();
    void SSCommand80_Click(int index);
    void SSOption82_Click(int index);
    void mOCop_Click();
    void mODD_Click();

    // ---- procedures ----
    void ShowCurrentThought();
    void CenterDisplayLabel();
    void ShowRestOfStory();
    void ShowAllDisplayedMessage();
    void SearchThoughts();
    void RenderPrintPreview();
    void LoadDisplaySettings();
    void SaveDisplaySettings();
    void AskSaveDisplaySettings();
    // Clears the window's own state; the frame's menus and markers are left as they are.
    void ResetFormState();

    void ShowLoadingErrorQuiet();
    bool previewShowing() const;
    QList<QWidget *> colorPanels(int slot) const override;

protected:
    void createContent(QFrame *panel) override;
    void prepareModes() override;
    void readAhead() override;
    void loadContent() override;
    void activateContent() override;
    void unloadContent() override;
    void resetWindowVariables() override;
    QAbstractButton *startButton() const override;
    bool refusesColor(rt::ColorNum color, int slot) const override;
    void afterElasticResize() override;
    void beforeExitUnload() override;
    void formKeyPress(int &ascii) override;
    bool sideToolbarLocked() const override;
    int helpContext() const override;
    void beforeOptionsPopup(bool rightButton) override;
    void afterOptionsPopup() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Form10();
    void createCommands();
    void createPreview(QWidget *panel);
    thoughts::Kind kind() const;
    void setPrintAndCopy(bool on);
    void setStartEnabled(bool on);
    void openSearchPanel();
    void closeSearchPanel();
    void setNotice(const QString &text);
    void layoutForMode();
    void applyLabelFont();
    double fontScale() const;
    thoughts::FitProbe probe(double size);
    QSizeF displayAreaTwips() const;
    void fitAtActivation();
    void updateSample();

    thoughts::ThoughtStore store_;
    thoughts::ThoughtSearch search_;
    // The display font in design points, and its colour; the label shows it scaled with the window.
    QString labelFamily_;
    double labelSize_ = thoughts::DesignFontSize;
    bool labelBold_ = true;
    bool labelItalic_ = false;
    bool labelUnderline_ = false;
    bool labelStrikeOut_ = false;
    rt::ColorNum labelColor_ = 0;
    bool exitFromPopup_ = false;
};
