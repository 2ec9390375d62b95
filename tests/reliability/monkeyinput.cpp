/*
 * Turns draws from the Monkey's seeded generator into events for the shown windows, and into
 * answers for windows that wait for one. An action draws its target and content, notes what it is
 * about to do and then sends it, so the record is there even if the sending crashes. Sending runs
 * the program's own handlers, which may close the target or open a box that waits in a nested
 * event loop; answerWaitingWindow() then answers from inside the action. The order of the draws is
 * part of a replay: a draw added, removed or moved changes what a seed does from there on.
 */
#include "monkeyinput.h"

#include "hostiletexts.h"
#include "monkey.h"
#include "programrun.h"
#include "shell/starform6.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QThread>
#include <QWindow>

#include <array>

namespace {

// The order matters: pressKey() takes the first ProgramShortcuts entries, F1 to Alt+X, as the
// program's shortcuts, so a new shortcut goes among them and raises that constant. The array size
// must match the rows too, since a row too few leaves an entry whose name is null.
const std::array<KeyPress, 51> Keys{{
    {Qt::Key_F1, Qt::NoModifier, "F1"},
    {Qt::Key_F2, Qt::NoModifier, "F2"},
    {Qt::Key_F3, Qt::NoModifier, "F3"},
    {Qt::Key_F4, Qt::NoModifier, "F4"},
    {Qt::Key_F5, Qt::NoModifier, "F5"},
    {Qt::Key_F6, Qt::NoModifier, "F6"},
    {Qt::Key_F7, Qt::NoModifier, "F7"},
    {Qt::Key_F8, Qt::NoModifier, "F8"},
    {Qt::Key_F9, Qt::NoModifier, "F9"},
    {Qt::Key_F10, Qt::NoModifier, "F10"},
    {Qt::Key_F12, Qt::NoModifier, "F12"},
    {Qt::Key_I, Qt::ControlModifier, "Ctrl+I"},
    {Qt::Key_X, Qt::ControlModifier, "Ctrl+X"},
    {Qt::Key_C, Qt::AltModifier, "Alt+C"},
    {Qt::Key_A, Qt::AltModifier, "Alt+A"},
    {Qt::Key_P, Qt::AltModifier, "Alt+P"},
    {Qt::Key_L, Qt::AltModifier, "Alt+L"},
    {Qt::Key_O, Qt::AltModifier, "Alt+O"},
    {Qt::Key_H, Qt::AltModifier, "Alt+H"},
    {Qt::Key_I, Qt::AltModifier, "Alt+I"},
    {Qt::Key_X, Qt::AltModifier, "Alt+X"},
    {Qt::Key_D, Qt::AltModifier, "Alt+D"},
    {Qt::Key_Alt, Qt::NoModifier, "Alt"},
    {Qt::Key_Space, Qt::NoModifier, "Space"},
    {Qt::Key_Return, Qt::NoModifier, "Return"},
    {Qt::Key_Enter, Qt::KeypadModifier, "Enter"},
    {Qt::Key_Escape, Qt::NoModifier, "Escape"},
    {Qt::Key_Tab, Qt::NoModifier, "Tab"},
    {Qt::Key_Backtab, Qt::ShiftModifier, "Shift+Tab"},
    {Qt::Key_Left, Qt::NoModifier, "Left"},
    {Qt::Key_Right, Qt::NoModifier, "Right"},
    {Qt::Key_Up, Qt::NoModifier, "Up"},
    {Qt::Key_Down, Qt::NoModifier, "Down"},
    {Qt::Key_Home, Qt::NoModifier, "Home"},
    {Qt::Key_End, Qt::ShiftModifier, "Shift+End"},
    {Qt::Key_Backspace, Qt::NoModifier, "Backspace"},
    {Qt::Key_Delete, Qt::NoModifier, "Delete"},
    {Qt::Key_PageUp, Qt::NoModifier, "PageUp"},
    {Qt::Key_Insert, Qt::NoModifier, "Insert"},
    {Qt::Key_A, Qt::ControlModifier, "Ctrl+A"},
    {Qt::Key_C, Qt::ControlModifier, "Ctrl+C"},
    {Qt::Key_V, Qt::ControlModifier, "Ctrl+V"},
    {Qt::Key_Z, Qt::ControlModifier, "Ctrl+Z"},
    {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, "Ctrl+Shift+Z"},
    {Qt::Key_Y, Qt::ControlModifier, "Ctrl+Y"},
    {Qt::Key_K, Qt::ControlModifier, "Ctrl+K"},
    {Qt::Key_Q, Qt::ControlModifier, "Ctrl+Q"},
    {Qt::Key_W, Qt::ControlModifier, "Ctrl+W"},
    {Qt::Key_Menu, Qt::NoModifier, "Menu"},
    {Qt::Key_F10, Qt::ShiftModifier, "Shift+F10"},
    {Qt::Key_Space, Qt::AltModifier, "Alt+Space"},
}};

} // namespace

// The span points into the constant array above, so it stays valid as long as the program runs.
std::span<const KeyPress> monkeyKeys()
{
    return Keys;
}

// QTest's own key click sends the modifiers' releases to the window even when the key
// closed it; this one stops sending once the window is gone.
void sendKeyClick(QWindow *window, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    // Becomes null when a handler deletes the window, which is what stops the remaining events.
    QPointer<QWindow> target = window;
    const std::array<std::pair<Qt::KeyboardModifier, Qt::Key>, 4> modifierKeys{{
        {Qt::ShiftModifier, Qt::Key_Shift},
        {Qt::ControlModifier, Qt::Key_Control},
        {Qt::AltModifier, Qt::Key_Alt},
        {Qt::MetaModifier, Qt::Key_Meta},
    }};
    // Sends one event and lets its consequences run before the next. Without the processing here,
    // a close that the press has queued would not show in target before the release is sent.
    const auto send = [&target](QEvent::Type type, int code, Qt::KeyboardModifiers held,
                                const QString &text) {
        if (!target)
            return;
        qt_handleKeyEvent(target, type, code, held, text);
        QCoreApplication::processEvents();
    };
    // The modifiers that are down when an event is sent. A modifier's own press does not yet carry
    // it, while its release still does. For Ctrl+Shift+Z: Shift with nothing held, Ctrl with Shift
    // held, Z down and up with both, Ctrl up with both, Shift up with Shift.
    Qt::KeyboardModifiers held;
    for (const auto &[modifier, modifierKey] : modifierKeys) {
        if (modifiers & modifier) {
            send(QEvent::KeyPress, modifierKey, held, QString());
            held |= modifier;
        }
    }
    // Keys without a character, such as F5, give 0 and send an empty text.
    const char ascii = QTest::keyToAscii(key);
    const QString text = ascii ? QString(QChar::fromLatin1(ascii)) : QString();
    // The keypad modifier has no key of its own to press; it only marks the event, as for Enter.
    held |= modifiers & Qt::KeypadModifier;
    send(QEvent::KeyPress, key, held, text);
    send(QEvent::KeyRelease, key, held, text);
    // Released in the reverse of the order they were pressed.
    for (auto it = modifierKeys.rbegin(); it != modifierKeys.rend(); ++it) {
        if (modifiers & it->first) {
            send(QEvent::KeyRelease, it->second, held, QString());
            held &= ~it->first;
        }
    }
}

void typeInto(QWindow *window, const QString &text)
{
    // A typed character can close the window, for example through a button or menu that has the
    // focus; the loop then drops the rest of the text.
    QPointer<QWindow> target = window;
    for (qsizetype i = 0; i < text.size() && target; ++i) {
        QString unit(text[i]);
        // Both indexes are checked, so a high surrogate at the end of the text or without its
        // partner goes alone, as a lone unit.
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            unit += text[++i];
        // Characters other than plain letters, digits and space keep this key and reach the window
        // only through the event's text.
        Qt::Key key = Qt::Key_unknown;
        // A surrogate pair has two units and gives 0 here, so it matches none of the ranges below.
        const char16_t c = unit.size() == 1 ? unit[0].unicode() : 0;
        // Qt's key codes for letters are those of the capitals, so 'a' and 'A' both become Key_A;
        // the text alone carries the case, as no Shift is sent. Digits and space have key codes
        // equal to their characters.
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))
            key = Qt::Key(QChar(c).toUpper().unicode());
        else if ((c >= '0' && c <= '9') || c == ' ')
            key = Qt::Key(c);
        QTest::sendKeyEvent(QTest::Click, target, key, unit, Qt::NoModifier);
    }
}

void settle()
{
    // Processing events does not by itself carry out deleteLater() outside a running event loop,
    // so the deferred deletions are sent explicitly, after the queued calls that may have asked
    // for them.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QList<QWidget *> shownWindows()
{
    QList<QWidget *> windows;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        // The callers rely on these tests: events are sent to the window handle, and click() needs
        // a width and height above zero to draw a point from.
        if (window->isVisible() && window->windowHandle() && !window->size().isEmpty() &&
            window->objectName() != QLatin1String("qtooltip_label"))
            windows << window;
    }
    return windows;
}

QString nameOf(const QObject *object)
{
    // Reached when a click lands where the window has no child, or when no widget has the focus.
    if (!object)
        return QStringLiteral("nothing");
    return object->objectName().isEmpty() ? QString::fromLatin1(object->metaObject()->className())
                                          : object->objectName();
}

void Monkey::click(Qt::MouseButton button, bool twice)
{
    const QList<QWidget *> windows = shownWindows();
    if (windows.isEmpty()) {
        note(QStringLiteral("click: no window is shown"));
        return;
    }
    QWidget *window = windows[m_random.bounded(windows.size())];
    // bounded() leaves out its upper limit, so the point lies within the window: a width of 300
    // gives 0 to 299.
    const QPoint at(m_random.bounded(window->width()), m_random.bounded(window->height()));
    note(QStringLiteral("%1%2 %3 at %4,%5 (%6)")
             .arg(button == Qt::RightButton ? QStringLiteral("right-") : QString(),
                  twice ? QStringLiteral("double-click") : QStringLiteral("click"), nameOf(window))
             .arg(at.x())
             .arg(at.y())
             .arg(nameOf(window->childAt(at))));
    // A click on a window brings it to the front first, as window managers do; while a
    // menu is open the click only closes the menu.
    const bool popup = window->windowType() == Qt::Popup;
    if (!popup && !QApplication::activePopupWidget() && !window->isActiveWindow()) {
        window->activateWindow();
        QCoreApplication::processEvents();
    }
    QPointer<QWindow> handle = window->windowHandle();
    if (!handle)
        return;
    if (twice)
        QTest::mouseDClick(handle, button, {}, at);
    else
        QTest::mouseClick(handle, button, {}, at);
}

// The window that gets the next keys, or null when none is shown. It draws from the generator only
// when nothing has the focus, and it can change the active window, so callers ask for it before
// they note the focus widget.
QWindow *Monkey::keyboardWindow()
{
    if (QWindow *focus = QGuiApplication::focusWindow())
        return focus;
    // Nothing has the keyboard: the user first brings some window to the front.
    const QList<QWidget *> windows = shownWindows();
    if (windows.isEmpty())
        return nullptr;
    QWidget *window = windows[m_random.bounded(windows.size())];
    window->activateWindow();
    QCoreApplication::processEvents();
    // Activation may not have taken effect yet; the keys then go straight to the chosen window's
    // handle.
    return QGuiApplication::focusWindow() ? QGuiApplication::focusWindow() : window->windowHandle();
}

void Monkey::pressKey()
{
    // Half the presses are the program's own shortcuts, so that casts, readings and prints
    // come often enough to reach what follows them.
    const std::span<const KeyPress> keys = monkeyKeys();
    // The other half draws from all 51 keys, the 21 shortcuts among them, so a shortcut comes up
    // in about 71 of 100 presses.
    const int choices = m_random.bounded(2) == 0 ? ProgramShortcuts : int(keys.size());
    const KeyPress &key = keys[m_random.bounded(choices)];
    QPointer<QWindow> window = keyboardWindow();
    if (!window) {
        note(QStringLiteral("key %1: no window is shown").arg(QLatin1String(key.name)));
        return;
    }
    note(QStringLiteral("key %1 (focus: %2)")
             .arg(QLatin1String(key.name), nameOf(QApplication::focusWidget())));
    sendKeyClick(window, key.key, key.modifiers);
}

// Joins random pieces until the text has at least the drawn number of UTF-16 units. The last piece
// is not cut, so the result can be longer than maxUnits, but it is never empty.
QString Monkey::randomText(int maxUnits, bool plain)
{
    static const QStringList pieces = hostilePieces();
    static const QStringList plainPieces = longPastePieces();
    const int wanted = 1 + m_random.bounded(maxUnits);
    QString text;
    while (text.size() < wanted) {
        // Drawn for plain text as well, where it is not used. Otherwise 0 to 5 take a hostile
        // piece, 6 and 7 any single unit, 8 a character beyond the basic plane and 9 a capital
        // letter.
        const int kind = m_random.bounded(10);
        if (plain) {
            text += plainPieces[m_random.bounded(plainPieces.size())] + QLatin1Char(' ');
        } else if (kind < 6) {
            text += pieces[m_random.bounded(pieces.size())];
        } else if (kind < 8) {
            // Any unit of the basic plane, surrogates and controls included.
            text += QChar(char16_t(m_random.bounded(0x10000)));
        } else if (kind < 9) {
            // Reaches from U+10000 to U+10FFFF, the last code point; each adds two units to the
            // text.
            const char32_t astral = 0x10000 + m_random.bounded(0x100000);
            text += QString::fromUcs4(&astral, 1);
        } else {
            text += QChar(char16_t('A' + m_random.bounded(26)));
        }
    }
    return text;
}

void Monkey::typeText()
{
    // The text is drawn before a window is looked for, so it is used up even when none is shown.
    const QString text = randomText(24);
    QPointer<QWindow> window = keyboardWindow();
    if (!window) {
        note(QStringLiteral("type %1: no window is shown").arg(shown(text)));
        return;
    }
    note(QStringLiteral("type %1 (focus: %2)")
             .arg(shown(text), nameOf(QApplication::focusWidget())));
    typeInto(window, text);
}

void Monkey::paste()
{
    // Now and then a long text: a whole page, or more than a line of text can hold, made
    // only of the kinds of text that stay quick to draw at that length.
    const bool longText = m_random.bounded(10) == 0;
    QString text = randomText(60, longText);
    if (longText) {
        // From 1000 to 70999 units. Doubling gets there in a few steps and needs a text that is
        // not empty, which randomText() gives: 64 units asked to become 5000 grow to 8192 and are
        // cut back.
        const int length = 1000 + m_random.bounded(70000);
        while (text.size() < length)
            text += text;
        text.truncate(length);
    }
    // The text stays on the clipboard after this action, even when no window takes it, so a later
    // Ctrl+V from pressKey() can paste it again.
    QGuiApplication::clipboard()->setText(text);
    QPointer<QWindow> window = keyboardWindow();
    if (!window) {
        note(QStringLiteral("paste %1: no window is shown").arg(shown(text)));
        return;
    }
    note(QStringLiteral("paste %1 (focus: %2)")
             .arg(shown(text), nameOf(QApplication::focusWidget())));
    sendKeyClick(window, Qt::Key_V, Qt::ControlModifier);
}

void Monkey::tick()
{
    StarForm6 *splash = m_program->splash();
    QTimer *timer = splash ? splash->findChild<QTimer *>(QStringLiteral("Timer1")) : nullptr;
    // The splash pointer is null once the splash has ended, and a stopped timer has no valid id to
    // send.
    if (!timer || !timer->isActive()) {
        note(QStringLiteral("tick: the splash timer does not run"));
        return;
    }
    note(QStringLiteral("tick of the splash timer (StarCount %1)").arg(splash->starCount()));
    // QTimer emits its timeout for an event that carries its own id, so the splash advances
    // without waiting for real time to pass.
    QTimerEvent elapsed(timer->timerId());
    QCoreApplication::sendEvent(timer, &elapsed);
}

void Monkey::closeWindow()
{
    const QList<QWidget *> windows = shownWindows();
    if (windows.isEmpty()) {
        note(QStringLiteral("close: no window is shown"));
        return;
    }
    QWidget *window = windows[m_random.bounded(windows.size())];
    note(QStringLiteral("close %1 as its close button does").arg(nameOf(window)));
    // Closing the handle sends the window a close event, which the program can handle or refuse.
    if (QWindow *handle = window->windowHandle())
        handle->close();
}

void Monkey::switchWindow()
{
    QList<QWidget *> windows;
    for (QWidget *window : shownWindows()) {
        // The other application's window is left out here because it is added once below, shown or
        // not. The list is thus never empty, and with two program windows shown each choice has
        // one chance in three.
        if (window->windowType() != Qt::Popup && window != m_otherApplication.get())
            windows << window;
    }
    windows << m_otherApplication.get();
    QWidget *window = windows[m_random.bounded(windows.size())];
    note(QStringLiteral("switch to %1").arg(nameOf(window)));
    // The other application's window may still be hidden, and a hidden window cannot be activated.
    window->show();
    window->activateWindow();
}

void Monkey::answerWaitingWindow()
{
    // Between actions the timer is not armed again, so the answering stops.
    if (!m_acting)
        return;
    // Armed again before answering: the answer may open another box (or a button's delayed
    // click may), which waits inside this one and needs its own answer.
    m_answerer.start();
    // A window that waits runs an event loop inside the action's own. At the action's level or
    // below nothing is waiting, and an open window is left for the next actions.
    if (QThread::currentThread()->loopLevel() <= m_actionLoopLevel)
        return;
    QWidget *waiting = QApplication::activeModalWidget();
    if (!waiting)
        waiting = QApplication::activePopupWidget();
    // A window already being answered is skipped: the timer can fire again while its answer is
    // still being processed, and a second answer would nest inside the first.
    if (!waiting || !waiting->isVisible() || !waiting->windowHandle() ||
        m_answering.contains(waiting))
        return;
    m_answering.append(waiting);
    // The count belongs to one window; an answer to a different window starts it again from zero.
    if (waiting != m_lastAnswered) {
        m_lastAnswered = waiting;
        m_answersToOneWindow = 0;
    }
    // The first 100 answers are tried; the next round records the failure and closes the window,
    // so that the action can return instead of waiting forever.
    if (++m_answersToOneWindow > 100) {
        fail(QStringLiteral("%1 waits for an answer and takes none").arg(nameOf(waiting)));
        waiting->close();
    } else {
        checkAndAnswer(waiting);
    }
    // Only the address is compared, so this holds even if the answer deleted the window.
    m_answering.removeOne(waiting);
}

// Checks the invariants while `waiting` waits, then answers it: a message box by one of its
// buttons or a key, a menu by an entry or Escape, any other window by Escape.
void Monkey::checkAndAnswer(QWidget *waiting)
{
    // After a first failure the check is skipped, but the window is still answered, or the action
    // would never return.
    if (m_failure.isEmpty()) {
        if (const QString problem = m_invariants.broken(m_program.get(), true); !problem.isEmpty())
            fail(problem);
    }
    QPointer<QWindow> window = waiting->windowHandle();
    if (auto *box = qobject_cast<QMessageBox *>(waiting)) {
        answerMessageBox(box, window);
    } else if (qobject_cast<QMenu *>(waiting)) {
        answerMenu(window);
    } else {
        note(QStringLiteral("answer %1 with Escape").arg(nameOf(waiting)));
        ++m_answers[nameOf(waiting) + QStringLiteral(": Escape")];
        QTest::keyClick(window, Qt::Key_Escape);
    }
}

void Monkey::answerMessageBox(QMessageBox *box, QWindow *window)
{
    const QList<QAbstractButton *> buttons = box->buttons();
    // Three choices beyond the buttons stand for keys. With two buttons, 0 and 1 click a button,
    // and 2, 3 and 4 become Return, Escape and Space.
    const int choice = m_random.bounded(int(buttons.size()) + 3);
    QString answer;
    if (choice < buttons.size()) {
        QAbstractButton *button = buttons[choice];
        // The ampersand only marks the button's access key; without it the record shows the label
        // as the user reads it.
        answer = button->text().remove(QLatin1Char('&'));
        QTest::mouseClick(window, Qt::LeftButton, {}, button->mapTo(box, button->rect().center()));
    } else {
        const std::array<std::pair<Qt::Key, const char *>, 3> keys{
            {{Qt::Key_Return, "Return"}, {Qt::Key_Escape, "Escape"}, {Qt::Key_Space, "Space"}}};
        const auto &[key, name] = keys[choice - buttons.size()];
        answer = QLatin1String(name);
        QTest::keyClick(window, key);
    }
    note(QStringLiteral("answer %1 with %2").arg(shown(box->text(), 40), answer));
    // Counted under the first line of the message, so that boxes differing only in later lines
    // share an entry.
    ++m_answers[box->text().section(QLatin1Char('\n'), 0, 0) + QStringLiteral(": ") + answer];
}

// A menu is answered by going down to an entry and taking it, or by Escape. The menu may
// close (and its window go) on the way.
void Monkey::answerMenu(QWindow *window)
{
    const QPointer<QWindow> menu = window;
    // 0 means Escape, one time in nine; 1 to 8 is the number of steps down before Return.
    const int downs = m_random.bounded(9);
    const QString answer =
        downs == 0 ? QStringLiteral("Escape") : QStringLiteral("Down x%1, Return").arg(downs);
    note(QStringLiteral("answer the menu with %1").arg(answer));
    ++m_answers[QStringLiteral("menu: ") + (downs ? QStringLiteral("an entry") : answer)];
    if (downs == 0)
        QTest::keyClick(menu, Qt::Key_Escape);
    // The pointer is tested before each key, since one of them may have closed the menu and
    // destroyed its window.
    for (int i = 0; i < downs && menu; ++i)
        QTest::keyClick(menu, Qt::Key_Down);
    if (downs && menu)
        QTest::keyClick(menu, Qt::Key_Return);
}
