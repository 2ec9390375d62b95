#include "shell/runcstfrm.h"

#include "casting/cast.h"
#include "controls/accessiblenames.h"
#include "controls/announcer.h"
#include "controls/caption.h"
#include "controls/commandbutton.h"
#include "controls/displayfield.h"
#include "controls/picturecontrol.h"
#include "controls/shape.h"
#include "controls/subjectbox.h"
#include "controls/twips.h"
#include "controls/windowplace.h"
#include "core/stoneidentification.h"
#include "info/abtrnfrm.h"
#include "info/futhrkfrm.h"
#include "info/runhlpfrm.h"
#include "info/runmalfrm.h"
#include "reading/analysis.h"
#include "shell/printcommand.h"
#include "shell/subjecticons.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>

#include <array>

namespace {

// Lines said one after another, each ended as a sentence so that a screen reader pauses
// between them; blank ones are left out. A line that already ends in a mark of punctuation
// (a reading may end in a comma or an exclamation mark) is left as it is.
QString sentences(const QStringList &lines)
{
    static const QString ends = QStringLiteral(".!?,;:");
    QStringList said;
    for (const QString &line : lines) {
        if (line.isEmpty())
            continue;
        said << (ends.contains(line.back()) ? line : line + QLatin1Char('.'));
    }
    return said.join(QLatin1Char(' '));
}

// What a screen reader hears of a stone first: the face it shows, if any.
QString shownFace(const QImage *picture, const Catalogue &catalogue)
{
    if (const auto found = catalogue.faceOf(picture))
        return faceName(*found);
    if (picture == catalogue.startPicture(Position::Centre))
        return QStringLiteral("Face down with a red cross");
    return QStringLiteral("Face down");
}

} // namespace

Runcstfrm::Runcstfrm(const Catalogue &catalogue, const Seams &seams, QWidget *parent)
    : QMainWindow(parent, windowRow().frame), m_catalogue(catalogue), m_seams(seams),
      m_state(DisplayState::startUp(catalogue))
{
    m_announcer = new Announcer(this);
    buildControls();
    Control::buildMenus(menus(), menuBar(), this);
    // The menu bar's height as the window's layout gives it, for the window's width: with
    // Windows' styles a pixel more than its size hint, which would cut off the mat's foot.
    const int width = centralWidget()->width();
    int menuHeight = menuBar()->heightForWidth(width);
    if (menuHeight < 0)
        menuHeight = menuBar()->sizeHint().height();
    setFixedSize(width, centralWidget()->height() + menuHeight);
    // Last: the window is centred, which needs its size.
    Control::apply(windowRow(), this);
    render();
}

Runcstfrm::~Runcstfrm()
{
    for (Position position : AllPositions)
        m_catalogue.release(m_controls.get<PictureControl>(stoneControl(position))->picture());
    // Help has no owner (it has a task bar button of its own), so it goes with the mat here.
    delete m_help;
}

void Runcstfrm::buildControls()
{
    auto *mat = new QWidget(this);
    Control::apply(matRow(), mat);
    setCentralWidget(mat);

    m_controls = Control::build(table(), mat, this);
    Control::applyTabOrder(windowRow(), table(), m_controls);

    // The hidden holders refer to the catalogue's own picture objects, so that the stones show
    // the very objects the catalogue names faces by. Never shown, they hold no face's pixels
    // (see Catalogue::hold).
    for (int face = 1; face <= FaceCount; ++face)
        m_controls.get<PictureControl>(holderName(face))->setPicture(m_catalogue.facePicture(face));
    m_controls.get<PictureControl>("Image30")->setPicture(m_catalogue.faceDownPicture());
}

void Runcstfrm::render()
{
    const Control::Table rows = table();
    Control::show(rows, m_controls, m_state);
    for (Position position : AllPositions) {
        const QString name = stoneControl(position);
        const Stone &stone = m_state.stone(position);
        auto *control = m_controls.get<PictureControl>(name);
        if (control->picture() != stone.picture) {
            // Held before the old one is let go of: the same face may lie on two stones
            // in turn, and is then decoded once.
            m_catalogue.hold(stone.picture);
            m_catalogue.release(control->picture());
            control->setPicture(stone.picture);
        }
        control->move(twipsPoint(stone.place));
        // Set only when it changes: each new name is announced to the screen reader.
        const QString accessibleName = stoneName(position);
        if (control->accessibleName() != accessibleName)
            control->setAccessibleName(accessibleName);
    }
    m_controls.get<Shape>("Shape10")->setFill(m_state.iconBarShown ? Shape::Fill::Transparent
                                                                   : Shape::Fill::Solid);
    // What the cover hides from the eye, it hides from a screen reader too.
    for (const SubjectIcon &icon : SubjectIcons::All)
        setCovered(m_controls.get<PictureControl>(QLatin1StringView(icon.control)),
                   !m_state.iconBarShown);
}

QString Runcstfrm::stoneName(Position position) const
{
    return shownFace(m_state.stone(position).picture, m_catalogue) + QStringLiteral(", ") +
           Control::row(table(), stoneControl(position)).accessibleName;
}

void Runcstfrm::announceCast()
{
    // As the window is read: the rating (blank when the spread has none), the odds as the
    // odds line shows them, then the stones.
    QStringList said;
    if (!m_state.title.trimmed().isEmpty())
        said << m_state.title.trimmed();
    said << QStringLiteral("PROBABILITY ") + m_state.odds.simplified();
    for (Position position : AllPositions)
        said << stoneName(position);
    m_announcer->announce(sentences(said));
}

void Runcstfrm::announceReading()
{
    // The message line ("ANALYSIS COMPLETE"), the opening line, then each row of the
    // blackboard, its heading before its reading; blank lines are passed by.
    QStringList said{m_state.message.simplified(), m_state.opening.simplified()};
    const std::array<std::pair<const QString *, const QString *>, 3> rows{{
        {&m_state.presentHeading, &m_state.presentReading},
        {&m_state.actionHeading, &m_state.actionReading},
        {&m_state.futureHeading, &m_state.futureReading},
    }};
    for (const auto &[heading, reading] : rows) {
        const QString shownHeading = heading->simplified();
        const QString shownReading = reading->simplified();
        said << (shownHeading.isEmpty() || shownReading.isEmpty()
                     ? shownHeading + shownReading
                     : shownHeading + QStringLiteral(": ") + shownReading);
    }
    m_announcer->announce(sentences(said));
}

void Runcstfrm::announceTitle()
{
    m_announcer->announce(m_state.title.simplified());
}

void Runcstfrm::focusSubject()
{
    m_controls.get<SubjectBox>("Text10")->setFocus(Qt::OtherFocusReason);
}

void Runcstfrm::setIconBarShown(bool shown)
{
    m_state.iconBarShown = shown;
    render();
}

void Runcstfrm::SubjectIcon_Click(const char *control)
{
    // A hidden icon cannot be seen, so a click on its place puts nothing in the box.
    if (!m_state.iconBarShown)
        return;
    m_state.subject = QString::fromLatin1(SubjectIcons::shownBy(control).subject);
    render();
}

void Runcstfrm::Text10_Change(const QString &text)
{
    // What is typed is the subject; the box already shows it.
    m_state.subject = text;
}

void Runcstfrm::Form_Load()
{
    show();
    activateWindow();
    focusSubject();
}

void Runcstfrm::Command1_Click()
{
    castRunes(m_state, m_catalogue, m_seams.random);
    render();
    announceCast();
}

void Runcstfrm::mnuCast_Click()
{
    Command1_Click();
}

void Runcstfrm::Command4_Click()
{
    analyse(m_state, m_catalogue, m_seams.clock.now().date(), m_seams.clock.locale());
    render();
    focusSubject();
    // Said after the focus has come back to the subject box, which a screen reader
    // announces first.
    announceReading();
}

void Runcstfrm::mnuAnalyse_Click()
{
    Command4_Click();
}

void Runcstfrm::mnuprint_Click()
{
    // Whatever becomes of the page, the window stays as it was.
    printReading(m_state, m_seams, this);
}

void Runcstfrm::Command3_Click()
{
    mnuprint_Click();
}

void Runcstfrm::Command2_Click()
{
    clearDisplay(m_state, m_catalogue);
    render();
    focusSubject();
    announceTitle();
}

void Runcstfrm::mnuClear_Click()
{
    Command2_Click();
}

void Runcstfrm::IconMnu_Click()
{
    setIconBarShown(!m_state.iconBarShown);
}

void Runcstfrm::mnuQuit_Click()
{
    if (m_seams.messages.ask(this, QStringLiteral("Are You Sure ?"),
                             QStringLiteral("Exit Skelvane"), MessageBoxes::Icon::Question))
        endProgram();
}

void Runcstfrm::MnuUsing_Click()
{
    setIconBarShown(true);
    showOnce(m_help, [this] {
        auto *help = new Runhlpfrm;
        connect(help, &Runhlpfrm::iconBarOff, this, [this] { setIconBarShown(false); });
        return help;
    });
}

void Runcstfrm::mnuAbout_Click()
{
    showOnce(m_about, [this] { return new Abtrnfrm(m_seams.urlOpener, this); });
}

void Runcstfrm::MnuRunmal_Click()
{
    showOnce(m_runemal, [this] { return new Runmalfrm(m_seams.messages, this); });
}

void Runcstfrm::mnurnchart_Click()
{
    showOnce(m_chart, [this] { return new Futhrkfrm(this); });
}

void Runcstfrm::Image27_DblClick()
{
    nameStone(m_state, m_catalogue, Position::Left);
    render();
    announceTitle();
}

void Runcstfrm::Image28_DblClick()
{
    nameStone(m_state, m_catalogue, Position::Centre);
    render();
    announceTitle();
}

void Runcstfrm::Image29_DblClick()
{
    nameStone(m_state, m_catalogue, Position::Right);
    render();
    announceTitle();
}

void Runcstfrm::Label1_DblClick()
{
    mnuAbout_Click();
}

void Runcstfrm::endProgram()
{
    if (m_ending)
        return;
    m_ending = true;
    // Every other window of the program closes with the mat.
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window != this && window->isVisible())
            window->close();
    }
    close();
    Q_EMIT programEnded();
}

void Runcstfrm::closeEvent(QCloseEvent *event)
{
    event->accept();
    endProgram();
}
