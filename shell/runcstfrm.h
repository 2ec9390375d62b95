#pragma once

// The casting mat, the program's only working window. Its handlers carry the names
// of the events they answer (Command1_Click, mnuCast_Click, ...). Each one takes the
// subject box's text into the display state, runs a command on that state and shows
// the state again on the controls:
//
//   event -> handler -> command(DisplayState&) -> render()

#include "core/displaystate.h"
#include "printing/printedpage.h"
#include "seams/seams.h"
#include "shell/subjecticons.h"

#include <QMainWindow>
#include <QPointer>

#include <array>
#include <map>

class Abtrnfrm;
class Caption;
class CommandButton;
class DisplayField;
class Futhrkfrm;
class PictureControl;
class Runhlpfrm;
class Runmalfrm;
class Shape;
class SubjectBox;
class QAction;
class QLabel;

class Runcstfrm : public QMainWindow
{
    Q_OBJECT
public:
    Runcstfrm(const Catalogue &catalogue, const Seams &seams, QWidget *parent = nullptr);
    ~Runcstfrm() override;

    const DisplayState &state() const { return m_state; }
    bool iconBarShown() const;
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

    void Image26_Click();
    void Image31_Click();
    void Image32_Click();
    void Image33_Click();
    void Image34_Click();
    void Image35_Click();
    void Image36_Click();
    void Image37_Click();
    void Image38_Click();
    void Image39_Click();
    void Image40_Click();

Q_SIGNALS:
    // The program ends: every window has been closed.
    void programEnded();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildControls();
    void buildMenus();
    void render();
    void focusSubject();
    void iconClicked(const char *name);
    void endProgram();
    void offerPdfInstead(const PrintedPage &page, const QString &problem);

    const Catalogue &m_catalogue;
    const SubjectIcons m_icons;
    Seams m_seams;
    DisplayState m_state;
    bool m_ending = false;

    SubjectBox *m_subject = nullptr;
    Caption *m_title = nullptr;
    Caption *m_message = nullptr;
    Caption *m_odds = nullptr;
    QLabel *m_assessed = nullptr;
    QLabel *m_marker = nullptr;
    std::map<QString, DisplayField *> m_fields;
    std::array<PictureControl *, 3> m_stones{};
    Shape *m_iconCover = nullptr;

    // The information windows, each open at most once; they delete themselves on closing.
    QPointer<Abtrnfrm> m_about;
    QPointer<Futhrkfrm> m_chart;
    QPointer<Runmalfrm> m_runemal;
    QPointer<Runhlpfrm> m_help;
};
