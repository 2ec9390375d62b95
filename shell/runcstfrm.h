#pragma once

// The casting mat, the program's only working window. Its handlers carry the names
// of the events they answer (Command1_Click, mnuCast_Click, ...). Each one takes the
// subject box's text into the display state, runs a command on that state and shows
// the state again on the controls:
//
//   event -> handler -> command(DisplayState&) -> render()
//
// Every control is a row of the window's table (runcstfrmtable.cpp), which builds it,
// shows the state on it and names it for assistive technology.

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

    // The mat's size in twips (the window adds its menu bar above) and the window's frame;
    // the benchmarks' floor program (bench/floorwindow.cpp) shows a bare window of the same.
    static constexpr QSize MatSize{7830, 6480};
    static constexpr Qt::WindowFlags Frame =
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
        Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;

    // The window's controls, back to front, on the mat (the window's central widget).
    static Control::Table table();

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

Q_SIGNALS:
    // The program ends: every window has been closed.
    void programEnded();

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void buildControls();
    void buildMenus();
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
