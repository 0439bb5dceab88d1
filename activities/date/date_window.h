// The date function: one date shown as month, day and year fields, a month calendar and the
// weekday, with a one-page printout.
#pragma once

#include "frame/activity_window.h"
#include "platform/controls/drop_down_list.h"
#include "platform/controls/panels.h"

#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QPointer>

class QCalendarWidget;
class QFrame;
class QLineEdit;
class QPushButton;

// The weekday in large type, drawn smaller when the face is too wide for the label.
class WeekdayLabel : public QLabel {
    Q_OBJECT
public:
    explicit WeekdayLabel(QWidget *parent = nullptr) : QLabel(parent) { setProperty("zelmScalesText", true); }

protected:
    void paintEvent(QPaintEvent *event) override;
};

class DateF : public frame::ActivityWindow {
    Q_OBJECT
    ZELM_FORM_INSTANCE(DateF)

public:
    // The window's row of the frame: its menus, side buttons, colour records, help and the
    // controls its Options pop-up leaves out.
    static const frame::WindowRow &windowRow();

    // The frame's main panel and wallpaper picture, by their names in this window.
    QPointer<QFrame> Panel3D1; // the main panel
    QPointer<QLabel> Image1;   // the wallpaper picture

    QPointer<QLabel> Label2; // fills Panel3D1 behind the inner panels; shows the panel colour
    QPointer<QLabel> Label4; // hidden; its colour (the button face) is the inner panels' colour
    QPointer<controls::Panel3D> SSPanel1; // holds the calendar
    QPointer<QCalendarWidget> MonthView1; // the month shown, the chosen day selected
    QPointer<controls::Panel3D> SSPanel2; // holds the month, day and year lists and fields
    QPointer<controls::DropDownList> Combo1; // month list
    QPointer<controls::TextBox> Text1; // month field, over the month list
    QPointer<controls::DropDownList> Combo2; // day list
    QPointer<controls::TextBox> Text2; // day field
    QPointer<controls::DropDownList> Combo3; // year list
    QPointer<controls::TextBox> Text3; // year box, the one field the user types in
    QPointer<controls::Panel3D> SSPanel3; // holds the weekday
    QPointer<WeekdayLabel> Label3; // the weekday
    QPointer<controls::CommandButton> Command2; // "&Print"
    QPointer<controls::CommandButton> Command1; // "E&xit"

    // The month named in the month field, 1 to 12 (0 until a month has been applied).
    int MonthNumber = 0;

    // The date shown: the calendar's value.
    QDate shownDate() const;

    // Handlers, run by the controls' events as the user works them.
    void Combo1_Click();
    void Combo2_Click();
    void Combo3_Click();
    void Text3_Change();
    void MonthView1_SelChange();
    void mOPrint_Click();

    void ApplyMonthAndClampDay();
    void ShowMinimumYear();
    void ShowMaximumYear();

    QList<QWidget *> colorPanels(int slot) const override;
    void makeControlsAhead() override;

protected:
    void createContent(QFrame *panel) override;
    void loadContent() override;
    void activateContent() override;
    void unloadContent() override;
    void resetWindowVariables() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    DateF();
    void listChosen(QComboBox *list, QLineEdit *field);
    void keepYearBox();
    void setCalendar(const QDate &date);
    void showWeekday();
    void syncList(QComboBox *list, QLineEdit *field);
    void syncLists();
    void centreCalendar();

    bool settingCalendar_ = false;
};
