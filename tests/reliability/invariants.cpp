/*
 * Compares the windows that exist with the state the program holds and describes the first
 * difference as a text; an empty text means that nothing is broken. broken runs the checks in a
 * fixed order, first those that need no running program, then those on the main window. Whether a
 * cast has been seen is remembered from one check to the next, so programStarts has to be called
 * for each new run. leftOverWindows stands apart and is meant for the time after a program has
 * been destroyed.
 */
#include "invariants.h"

#include "casting/cast.h"
#include "casting/odds.h"
#include "controls/picturecontrol.h"
#include "controls/twips.h"
#include "core/positions.h"
#include "hostiletexts.h"
#include "monkeyinput.h"
#include "programrun.h"
#include "reading/analysis.h"
#include "reading/clock.h"
#include "runes/catalogue.h"
#include "shell/runcstfrm.h"
#include "tools/windowlist.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRegularExpression>

#include <array>
#include <set>

namespace {

bool isProgramWindow(const QString &name)
{
    for (const WindowList::Window &window : WindowList::All) {
        if (name == QLatin1String(window.name))
            return true;
    }
    return false;
}

} // namespace

Invariants::Invariants(const Catalogue &catalogue, const Clock &clock)
    : m_catalogue(catalogue), m_clock(clock)
{
}

QString Invariants::broken(const ProgramRun *program, bool nested)
{
    // The checks on information windows and message boxes look at the application's top-level
    // windows, so they also run when there is no program or it has ended.
    if (QString fault = informationWindowTwice(nested); !fault.isEmpty())
        return fault;
    if (QString fault = nested ? QString() : messageBoxLeftOpen(); !fault.isEmpty())
        return fault;

    // Without a running program there is no state to compare with, which counts as nothing broken.
    Runcstfrm *mat = program ? program->mainWindow() : nullptr;
    if (!mat || program->ended())
        return {};
    if (!mat->isVisible())
        return QStringLiteral("the main window is not shown while the program runs");
    // The list is filled before the loop starts, so all six checks run each time and their order
    // only decides which fault is reported.
    for (QString fault : {stonesBroken(*mat), titleUnwritten(*mat), markerBroken(*mat),
                          oddsBroken(*mat), subjectUnshown(*mat), mainWindowsBroken()}) {
        if (!fault.isEmpty())
            return fault;
    }
    return {};
}

// Every information window exists at most once; while a command waits for an answer, one
// closed just before may still wait for deletion.
QString Invariants::informationWindowTwice(bool nested)
{
    for (const WindowList::Window &information : WindowList::Information) {
        const QString name = QString::fromLatin1(information.name);
        int existing = 0;
        int visible = 0;
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (window->objectName() == name) {
                ++existing;
                visible += window->isVisible() ? 1 : 0;
            }
        }
        // Two windows shown at once are a fault in either case. With two existing and one shown,
        // the check passes while nested and fails otherwise.
        if (visible > 1 || (!nested && existing > 1))
            return QStringLiteral("the window %1 exists %2 times (%3 shown)")
                .arg(name)
                .arg(existing)
                .arg(visible);
    }
    return {};
}

QString Invariants::messageBoxLeftOpen()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (auto *box = qobject_cast<QMessageBox *>(window); box && box->isVisible())
            return QStringLiteral("a message box is left open: %1").arg(shown(box->text()));
    }
    return {};
}

// No two stones show the same face, and every stone lies in its area, or where it lay at
// start-up until the first cast.
QString Invariants::stonesBroken(const Runcstfrm &mat)
{
    const DisplayState &state = mat.state();
    // Once set, m_castSeen stays set until programStarts, even if the stones are later turned face
    // down. It has to be settled before the loop below, because stoneBroken reads it to decide
    // whether a start-up place is still allowed.
    for (Position position : AllPositions)
        m_castSeen = m_castSeen || m_catalogue.faceOf(state.stone(position).picture);
    m_castSeen = m_castSeen || state.stateMarker == QLatin1String("1");
    // One set serves all three stones, which is how a face shown twice is noticed.
    std::set<int> faces;
    for (Position position : AllPositions) {
        if (QString fault = stoneBroken(mat, position, faces); !fault.isEmpty())
            return fault;
    }
    return {};
}

// The stone at `position` shows the picture it holds, at the place it holds; a face it
// shows is added to `faces`, and must not be there already.
QString Invariants::stoneBroken(const Runcstfrm &mat, Position position, std::set<int> &faces) const
{
    // Indexed by the numeric value of Position, so the names must stand in the order of that
    // enumeration.
    static constexpr std::array<const char *, 3> StoneNames{"Image27", "Image28", "Image29"};
    const QString name = QString::fromLatin1(StoneNames[std::size_t(position)]);
    const auto *stone = mat.findChild<PictureControl *>(name);
    if (!stone)
        return QStringLiteral("the stone %1 is gone").arg(name);
    const Stone &held = mat.state().stone(position);
    const QImage *picture = stone->picture();
    // Compares pointers, not pixels: the control must show the very image object that the state
    // holds.
    if (picture != held.picture)
        return QStringLiteral("the stone %1 shows another picture than it holds").arg(name);
    // insert reports false in `second` when the face is already in the set. The face-down picture
    // and the start picture do not enter it, so several stones may lie face down together. A start
    // picture is accepted only at its own position.
    if (const auto face = m_catalogue.faceOf(picture)) {
        if (!faces.insert(*face).second)
            return QStringLiteral("two stones show the face %1 (%2)")
                .arg(*face)
                .arg(faceName(*face));
    } else if (picture != m_catalogue.faceDownPicture() &&
               picture != m_catalogue.startPicture(position)) {
        return QStringLiteral("the stone %1 shows a picture of no face").arg(name);
    }
    const QPoint place = held.place;
    const StoneArea &area = stoneArea(position);
    // The left and top edges belong to the area, the right and bottom ones do not: with left 100
    // and width 50, x may run from 100 to 149.
    const bool inArea = place.x() >= area.left && place.x() < area.left + area.width &&
                        place.y() >= area.top && place.y() < area.top + area.height;
    // A place outside the area passes only if no cast has been seen and it is exactly the start-up
    // place of this position.
    if (!inArea &&
        (m_castSeen || place != DisplayState::startUp(m_catalogue).stone(position).place))
        return QStringLiteral("the stone %1 lies at %2,%3 twips, outside its area")
            .arg(name)
            .arg(place.x())
            .arg(place.y());
    // The state holds twips and the widget pixels, so the place is converted before the
    // comparison. The size is part of it: a stone that is not 64 by 90 pixels is reported with the
    // same words.
    if (stone->geometry() != QRect(twipsPoint(place), QSize(64, 90)))
        return QStringLiteral("the stone %1 is shown at another place than it holds").arg(name);
    return {};
}

// The title line holds a text that one of the commands writes.
QString Invariants::titleUnwritten(const Runcstfrm &mat) const
{
    // The accepted titles are gathered anew for each check, since the date line follows the clock.
    // A command that writes a new title needs its text added here, or the check reports it.
    QStringList titles{QStringLiteral(" SKELVANE "),
                       Ratings::Brilliant,
                       Ratings::Good,
                       Ratings::Blank,
                       Ratings::VeryGood,
                       Texts::Ready,
                       dateLine(m_clock.now().date(), m_clock.locale())};
    for (Position position : AllPositions)
        titles << positionTitle(position);
    for (int face = 1; face <= FaceCount; ++face)
        titles << faceName(face);
    const QString title = mat.findChild<QLabel *>(QStringLiteral("Label1"))->text();
    if (!titles.contains(title))
        return QStringLiteral("the title line reads %1").arg(shown(title));
    return {};
}

QString Invariants::markerBroken(const Runcstfrm &mat)
{
    // Reads the label on the window rather than the state, so a wrong display is noticed too.
    const QString marker = mat.findChild<QLabel *>(QStringLiteral("Label7"))->text();
    if (marker != QLatin1String("Label7") && marker != QLatin1String("1") &&
        marker != QLatin1String("2"))
        return QStringLiteral("the state marker reads %1").arg(shown(marker));
    return {};
}

QString Invariants::oddsBroken(const Runcstfrm &mat)
{
    // Whole numbers without a leading zero pass, such as "12 : 1"; "0 : 1" and "1.5 : 1" do not.
    static const QRegularExpression oddsForm(QStringLiteral("^[1-9][0-9]* : 1$"));
    const QString odds = mat.findChild<QLabel *>(QStringLiteral("Label3"))->text();
    if (!odds.isEmpty() && !oddsForm.match(odds).hasMatch())
        return QStringLiteral("the odds line reads %1").arg(shown(odds));
    return {};
}

QString Invariants::subjectUnshown(const Runcstfrm &mat)
{
    const QString subject = mat.findChild<QLineEdit *>(QStringLiteral("Text10"))->text();
    // Both texts go into one arg call, which fills the places in a single pass. With chained
    // calls, a subject containing "%2" would have its own characters replaced.
    if (subject != mat.state().subject)
        return QStringLiteral("the subject box shows %1 but the state holds %2")
            .arg(shown(subject), shown(mat.state().subject));
    return {};
}

QString Invariants::mainWindowsBroken()
{
    // Hidden windows count as well, so a second main window is noticed before it is shown, and
    // none at all is also a fault.
    int mats = 0;
    for (QWidget *window : QApplication::topLevelWidgets())
        mats += window->objectName() == QLatin1String("Runcstfrm") ? 1 : 0;
    if (mats != 1)
        return QStringLiteral("%1 main windows exist").arg(mats);
    return {};
}

QString Invariants::leftOverWindows()
{
    QStringList left;
    // Hidden windows are reported too. Deletions still pending would be listed as left over, so
    // they have to be carried out before this call.
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (isProgramWindow(window->objectName()) || qobject_cast<QMessageBox *>(window))
            left << nameOf(window) + (window->isVisible() ? QStringLiteral(" (shown)") : QString());
    }
    if (left.isEmpty())
        return {};
    return QStringLiteral("after the program ended, windows are left: ") + left.join(u", ");
}
