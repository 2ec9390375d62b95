#pragma once

// The casting mat, the program's only working window. Its controls, back to front:
//
//   Shape1     green band at the top
//   Shape7     green band of the subject
//   Shape9     icon bar
//   Image26    subject icon HOLIDAYS
//   Image31    subject icon LOVE
//   Image32    subject icon MEETING
//   Image33    subject icon HABITS
//   Image34    subject icon TARGET
//   Image35    subject icon STUDY
//   Image36    subject icon THE UNEXPECTED
//   Image37    subject icon TRAVEL
//   Image38    subject icon TRANSPORT
//   Image39    subject icon WORK
//   Image40    subject icon PETS
//   Label1     title line
//   Image27    left stone
//   Image28    centre stone
//   Image29    right stone
//   Label4     message line
//   Label2     SUBJECT caption
//   Shape3     grey frame of the CAST button
//   Shape6     dotted edge of the mat
//   Line2      green line above the subject band
//   Shape8     border of the mat
//   Shape12    black strip at the bottom
//   Shape11    green band at the right
//   Shape2     blackboard
//   Label5     PROBABILITY caption
//   Label3     probability (the odds)
//   Shape10    cover of the icon bar
//   Shape13    green strip at the bottom
//   Image57    frame of the ANALYSIS, PRINT and CLEAR buttons
//   Label6     assessed subject, never shown
//   Label7     state marker, never shown
//   Image1..Image25, Image41..Image56   the faces' pictures, never shown
//   Image30    face-down picture, never shown
//   Text2      blackboard, opening line
//   Text3      blackboard, "Currently" heading
//   Text5      blackboard, "Currently" reading
//   Text6      blackboard, "The runes suggest" heading
//   Text7      blackboard, "The runes suggest" reading
//   Text8      blackboard, "In the future" heading
//   Text9      blackboard, "In the future" reading
//   Text10     subject box
//   Command1   CAST button
//   Command4   ANALYSIS button
//   Command3   PRINT button
//   Command2   CLEAR button
//
// Its handlers carry the names of the events they answer (Command1_Click, mnuCast_Click,
// ...). Each one runs a command on the display state and shows the state again:
//
//   event -> handler -> command(DisplayState&) -> render()
//
// Every control is a row of the window's table, every menu command a row of its menu table,
// and the window's and the mat's own facts are their window rows (all in runcstfrmtable.cpp).
// What a table cannot hold, as it is known only while the program runs:
//   - the holders' pictures, the catalogue's own objects (buildControls);
//   - where the stones lie and what they show after the start, the icon bar's cover and the
//     icons hidden under it: the state, shown by render(). The stones start at the places of
//     core/positions.cpp and are cast within the areas of casting/cast.cpp;
//   - the Announcer, the window's child that tells a screen reader what a command has
//     shown (controls/announcer.h): never drawn, out of the Tab order.
// Every key is declared once, a menu command's shortcut in the menu table or a stone's key
// in its row, and is a window shortcut (Control::buildMenus).

#include "controls/controltable.h"
#include "core/displaystate.h"
#include "seams/seams.h"

#include <QMainWindow>
#include <QPointer>

class Abtrnfrm;
class Announcer;
class Futhrkfrm;
class Runhlpfrm;
class Runmalfrm;

class Runcstfrm : public QMainWindow
{
    Q_OBJECT
public:
    Runcstfrm(const Catalogue &catalogue, const Seams &seams, QWidget *parent = nullptr);
    ~Runcstfrm() override;

    // The window's own facts (its size is the mat's and the menu bar's), and the mat's: the
    // window's central widget, which the controls lie on. The window's frame and the mat's
    // size (in twips) are these, here for programs without the windows' code.
    static constexpr QSize MatSize{7830, 6480};
    static constexpr Qt::WindowFlags Frame =
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
        Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
    static const Control::WindowRow &windowRow();
    static const Control::WindowRow &matRow();
    // The window's controls, back to front, on the mat; and its menus.
    static Control::Table table();
    static Control::MenuTable menus();
    // The hidden holder of face `face`'s picture (Image1 to Image25, Image41 to Image56).
    static QString holderName(int face);
    // The stone at `position` (Image27 left, Image28 centre, Image29 right).
    static QString stoneControl(Position position);

    const DisplayState &state() const { return m_state; }
    bool iconBarShown() const { return m_state.iconBarShown; }
    void setIconBarShown(bool shown);

public Q_SLOTS:
    void Form_Load();

    void Command1_Click();
    void mnuCast_Click();
    void Command4_Click();
    void mnuAnalyse_Click();
    void mnuprint_Click();
    void Command3_Click();
    void Command2_Click();
    void mnuClear_Click();
    void IconMnu_Click();
    void mnuQuit_Click();
    void MnuUsing_Click();
    void mnuAbout_Click();
    void MnuRunmal_Click();
    void mnurnchart_Click();

    void Image27_DblClick();
    void Image28_DblClick();
    void Image29_DblClick();
    void Label1_DblClick();

    // A click on the subject icon shown by the control called `control` (Image26, Image31
    // to Image40).
    void SubjectIcon_Click(const char *control);
    // Typing into the subject box: `text` is its new text.
    void Text10_Change(const QString &text);

Q_SIGNALS:
    // The program ends: every window has been closed.
    void programEnded();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildControls();
    void render();
    void focusSubject();
    void endProgram();
    // What a screen reader says unasked after a command: what it has shown.
    void announceCast();
    void announceReading();
    void announceTitle();
    QString stoneName(Position position) const;

    const Catalogue &m_catalogue;
    const Seams m_seams;
    DisplayState m_state;
    Control::Controls m_controls;
    Announcer *m_announcer = nullptr;
    bool m_ending = false;

    // The information windows, each open at most once; they delete themselves on closing.
    QPointer<Abtrnfrm> m_about;
    QPointer<Futhrkfrm> m_chart;
    QPointer<Runmalfrm> m_runemal;
    QPointer<Runhlpfrm> m_help;
};
