#include "monkey.h"

#include "casting/cast.h"
#include "casting/odds.h"
#include "controls/picturecontrol.h"
#include "controls/twips.h"
#include "programrun.h"
#include "reading/analysis.h"
#include "reading/clock.h"
#include "runes/catalogue.h"
#include "shell/runcstfrm.h"
#include "shell/starform6.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QRegularExpression>
#include <QThread>
#include <QWindow>
#include <QtTest>

#include <array>
#include <cstdio>
#include <set>

namespace {

const QStringList InformationWindows{QStringLiteral("Abtrnfrm"), QStringLiteral("Futhrkfrm"),
                                     QStringLiteral("Runmalfrm"), QStringLiteral("Runhlpfrm")};
const QStringList ProgramWindows =
    InformationWindows + QStringList{QStringLiteral("StarForm6"), QStringLiteral("Runcstfrm")};
const QString OtherApplication = QStringLiteral("OtherApplication");

struct KeyPress
{
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char *name;
};

// Every shortcut of the program, the keys that work its buttons and menus, the line
// editing keys, and some that nothing should answer.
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

// Texts of every kind: plain words, the icons' subjects, combining marks, right-to-left
// scripts and the controls that turn text around, emoji with their joiners and modifiers,
// scripts without blanks, line breaks, control characters and characters that are no text.
QStringList textPieces()
{
    QStringList pieces{
        QStringLiteral("LOVE"),
        QStringLiteral(" TRAVEL "),
        QStringLiteral("my daughter's  wedding, 2 June"),
        QStringLiteral("A\u0308O\u0308 n\u0303"),
        QStringLiteral("Z\u0351\u0352\u0353\u0354\u0355\u0356\u0357\u0358\u0359\u035A"),
        QStringLiteral("\u05E9\u05DC\u05D5\u05DD \u05E2\u05D5\u05DC\u05DD"),
        QStringLiteral("\u0645\u0631\u062D\u0628\u0627 \u0628\u0627\u0644\u0639\u0627\u0644\u0645"),
        QStringLiteral("\u202Etxet desrever\u202C"),
        QStringLiteral("\u2067\u05D0\u2069 \u200F\u200E"),
        QStringLiteral("\U0001F600\U0001F52E"),
        QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466"),
        QStringLiteral("\U0001F44D\U0001F3FD \U0001F1F3\U0001F1F4"),
        QStringLiteral("\u904B\u52E2\u3092\u5360\u3046"),
        QStringLiteral("\u16A0\u16A2\u16A6\u16A8\u16B1\u16B2"),
        QStringLiteral("line one\nline two"),
        QStringLiteral("first\r\nsecond\rthird"),
        QStringLiteral("\u2028\u2029"),
        QStringLiteral("\t\u0001\u0007\u001B\u007F"),
        QStringLiteral("\uFEFF\u200B\u00AD\uFFFC\uFFFD"),
        QStringLiteral("&amp; <b>bold</b> %1 %s %n \\"),
    };
    pieces << QString(QChar(0xD800)) << QString(QChar(0xDFFF))
           << (QString(QChar(0xDC00)) + QChar(0xD800)) << QString(QChar(0xFFFF))
           << QString(QChar(0)) << QStringLiteral("end") + QChar(0xD83D);
    return pieces;
}

QString shown(const QString &text, int limit = 48)
{
    QString out;
    for (const QChar c : text.left(limit)) {
        if (c.unicode() >= 0x20 && c.unicode() < 0x7F && c != QLatin1Char('\\'))
            out += c;
        else
            out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
    }
    if (text.size() > limit)
        out += QStringLiteral("... (%1 characters)").arg(text.size());
    return QLatin1Char('"') + out + QLatin1Char('"');
}

QString nameOf(const QObject *object)
{
    if (!object)
        return QStringLiteral("nothing");
    return object->objectName().isEmpty() ? QString::fromLatin1(object->metaObject()->className())
                                          : object->objectName();
}

// A key pressed and released with its modifiers, as a keyboard sends them to a window.
// (QTest's own sends the modifiers' releases to the window even when the key closed it.)
void keyClick(QWindow *window, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QPointer<QWindow> target = window;
    const std::array<std::pair<Qt::KeyboardModifier, Qt::Key>, 4> modifierKeys{{
        {Qt::ShiftModifier, Qt::Key_Shift},
        {Qt::ControlModifier, Qt::Key_Control},
        {Qt::AltModifier, Qt::Key_Alt},
        {Qt::MetaModifier, Qt::Key_Meta},
    }};
    const auto send = [&target](QEvent::Type type, int code, Qt::KeyboardModifiers held,
                                const QString &text) {
        if (!target)
            return;
        qt_handleKeyEvent(target, type, code, held, text);
        QCoreApplication::processEvents();
    };
    Qt::KeyboardModifiers held;
    for (const auto &[modifier, modifierKey] : modifierKeys) {
        if (modifiers & modifier) {
            send(QEvent::KeyPress, modifierKey, held, QString());
            held |= modifier;
        }
    }
    const char ascii = QTest::keyToAscii(key);
    const QString text = ascii ? QString(QChar::fromLatin1(ascii)) : QString();
    held |= modifiers & Qt::KeypadModifier;
    send(QEvent::KeyPress, key, held, text);
    send(QEvent::KeyRelease, key, held, text);
    for (auto it = modifierKeys.rbegin(); it != modifierKeys.rend(); ++it) {
        if (modifiers & it->first) {
            send(QEvent::KeyRelease, it->second, held, QString());
            held &= ~it->first;
        }
    }
}

void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QString positionTitle(Position position)
{
    switch (position) {
    case Position::Left:
        return QStringLiteral("THE FUTURE");
    case Position::Centre:
        return QStringLiteral("ACTION REQUIRED");
    case Position::Right:
        break;
    }
    return QStringLiteral("PRESENT SITUATION");
}

} // namespace

Monkey::Monkey(quint32 seed, const Catalogue &catalogue, const Clock &clock, Start start)
    : m_seed(seed), m_random(seed), m_catalogue(catalogue), m_clock(clock),
      m_start(std::move(start))
{
    m_answerer.setSingleShot(true);
    m_answerer.setInterval(0);
    connect(&m_answerer, &QTimer::timeout, this, &Monkey::answerWaitingWindow);

    // Another application's window, to switch to and back from.
    m_otherApplication = std::make_unique<QWidget>();
    m_otherApplication->setObjectName(OtherApplication);
    m_otherApplication->resize(160, 90);
}

Monkey::~Monkey()
{
    m_program.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QString Monkey::run(qint64 count)
{
    m_time.start();
    for (qint64 number = 1; number <= count && m_failure.isEmpty(); ++number) {
        m_number = number;
        if (!m_program || m_program->ended()) {
            if (m_program) {
                m_program.reset();
                settle();
                if (const QString left = leftOverWindows(); !left.isEmpty()) {
                    fail(left);
                    break;
                }
            }
            m_program = m_start();
            m_castSeen = false;
            ++m_runs;
            note(QStringLiteral("the program starts"));
            settle();
        }
        act(number);
        ++m_actions;
        if (m_failure.isEmpty()) {
            if (const QString problem = brokenInvariant(false); !problem.isEmpty())
                fail(problem);
        }
    }
    m_milliseconds += m_time.elapsed();
    return m_failure.isEmpty() ? QString() : report(m_failure);
}

void Monkey::act(qint64)
{
    struct Weighted
    {
        Kind kind;
        int weight;
        const char *name;
    };
    const bool splash = m_program->splash() != nullptr;
    const std::array<Weighted, 9> kinds{{
        {Kind::Click, 34, "click"},
        {Kind::DoubleClick, 14, "double-click"},
        {Kind::RightClick, 2, "right-click"},
        {Kind::Key, 28, "key"},
        {Kind::Type, 8, "typing"},
        {Kind::Paste, 4, "paste"},
        {Kind::Tick, splash ? 30 : 0, "splash tick"},
        {Kind::Close, 2, "close a window"},
        {Kind::Switch, 4, "switch windows"},
    }};
    int total = 0;
    for (const Weighted &kind : kinds)
        total += kind.weight;
    int pick = m_random.bounded(total);
    const Weighted *chosen = &kinds.front();
    for (const Weighted &kind : kinds) {
        if (pick < kind.weight) {
            chosen = &kind;
            break;
        }
        pick -= kind.weight;
    }
    ++m_kinds[QString::fromLatin1(chosen->name)];
    QElapsedTimer took;
    took.start();

    m_acting = true;
    m_actionLoopLevel = QThread::currentThread()->loopLevel();
    m_answerer.start();
    switch (chosen->kind) {
    case Kind::Click:
        click(Qt::LeftButton, false);
        break;
    case Kind::DoubleClick:
        click(Qt::LeftButton, true);
        break;
    case Kind::RightClick:
        click(Qt::RightButton, false);
        break;
    case Kind::Key:
        pressKey();
        break;
    case Kind::Type:
        typeText();
        break;
    case Kind::Paste:
        paste();
        break;
    case Kind::Tick:
        tick();
        break;
    case Kind::Close:
        closeWindow();
        break;
    case Kind::Switch:
        switchWindow();
        break;
    }
    // What the action set going (queued calls, deletions) runs before the checks.
    settle();
    m_acting = false;
    m_answerer.stop();
    const qint64 milliseconds = took.elapsed();
    m_kindMilliseconds[QString::fromLatin1(chosen->name)] += milliseconds;
    if (milliseconds > m_slowest) {
        m_slowest = milliseconds;
        m_slowestAction = m_lastActions.value(m_lastActions.size() - 1);
    }
}

QList<QWidget *> Monkey::shownWindows() const
{
    QList<QWidget *> windows;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->windowHandle() && !window->size().isEmpty() &&
            window->objectName() != QLatin1String("qtooltip_label"))
            windows << window;
    }
    return windows;
}

void Monkey::click(Qt::MouseButton button, bool twice)
{
    const QList<QWidget *> windows = shownWindows();
    if (windows.isEmpty()) {
        note(QStringLiteral("click: no window is shown"));
        return;
    }
    QWidget *window = windows[m_random.bounded(windows.size())];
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
    return QGuiApplication::focusWindow() ? QGuiApplication::focusWindow() : window->windowHandle();
}

void Monkey::pressKey()
{
    // Half the presses are the program's own shortcuts (the first 21 keys of the table), so
    // that casts, readings and prints come often enough to reach what follows them.
    const int choices = m_random.bounded(2) == 0 ? 21 : int(Keys.size());
    const KeyPress &key = Keys[m_random.bounded(choices)];
    QPointer<QWindow> window = keyboardWindow();
    if (!window) {
        note(QStringLiteral("key %1: no window is shown").arg(QLatin1String(key.name)));
        return;
    }
    note(QStringLiteral("key %1 (focus: %2)")
             .arg(QLatin1String(key.name), nameOf(QApplication::focusWidget())));
    keyClick(window, key.key, key.modifiers);
}

QString Monkey::randomText(int maxUnits, bool plain)
{
    static const QStringList pieces = textPieces();
    static const QStringList plainPieces = pieces.mid(0, 9);
    const int wanted = 1 + m_random.bounded(maxUnits);
    QString text;
    while (text.size() < wanted) {
        const int kind = m_random.bounded(10);
        if (plain) {
            text += plainPieces[m_random.bounded(plainPieces.size())] + QLatin1Char(' ');
        } else if (kind < 6) {
            text += pieces[m_random.bounded(pieces.size())];
        } else if (kind < 8) {
            // Any unit of the basic plane, surrogates and controls included.
            text += QChar(char16_t(m_random.bounded(0x10000)));
        } else if (kind < 9) {
            const char32_t astral = 0x10000 + m_random.bounded(0x100000);
            text += QString::fromUcs4(&astral, 1);
        } else {
            text += QChar(char16_t('A' + m_random.bounded(26)));
        }
    }
    return text;
}

void Monkey::typeInto(QWindow *window, const QString &text)
{
    QPointer<QWindow> target = window;
    for (qsizetype i = 0; i < text.size() && target; ++i) {
        QString unit(text[i]);
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            unit += text[++i];
        Qt::Key key = Qt::Key_unknown;
        const char16_t c = unit.size() == 1 ? unit[0].unicode() : 0;
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))
            key = Qt::Key(QChar(c).toUpper().unicode());
        else if ((c >= '0' && c <= '9') || c == ' ')
            key = Qt::Key(c);
        QTest::sendKeyEvent(QTest::Click, target, key, unit, Qt::NoModifier);
    }
}

void Monkey::typeText()
{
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
    // Now and then a long text: a whole page, or more than a line of text can hold. Long
    // texts are words of the scripts the fonts carry: a subject box full of thousands of
    // colour emoji takes seconds to repaint (the font engine draws each one anew).
    const bool longText = m_random.bounded(10) == 0;
    QString text = randomText(60, longText);
    if (longText) {
        const int length = 1000 + m_random.bounded(70000);
        while (text.size() < length)
            text += text;
        text.truncate(length);
    }
    QGuiApplication::clipboard()->setText(text);
    QPointer<QWindow> window = keyboardWindow();
    if (!window) {
        note(QStringLiteral("paste %1: no window is shown").arg(shown(text)));
        return;
    }
    note(QStringLiteral("paste %1 (focus: %2)")
             .arg(shown(text), nameOf(QApplication::focusWidget())));
    keyClick(window, Qt::Key_V, Qt::ControlModifier);
}

void Monkey::tick()
{
    StarForm6 *splash = m_program->splash();
    QTimer *timer = splash ? splash->findChild<QTimer *>(QStringLiteral("Timer1")) : nullptr;
    if (!timer || !timer->isActive()) {
        note(QStringLiteral("tick: the splash timer does not run"));
        return;
    }
    note(QStringLiteral("tick of the splash timer (StarCount %1)").arg(splash->starCount()));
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
    if (QWindow *handle = window->windowHandle())
        handle->close();
}

void Monkey::switchWindow()
{
    QList<QWidget *> windows;
    for (QWidget *window : shownWindows()) {
        if (window->windowType() != Qt::Popup && window != m_otherApplication.get())
            windows << window;
    }
    windows << m_otherApplication.get();
    QWidget *window = windows[m_random.bounded(windows.size())];
    note(QStringLiteral("switch to %1").arg(nameOf(window)));
    window->show();
    window->activateWindow();
}

void Monkey::answerWaitingWindow()
{
    if (!m_acting)
        return;
    // Armed again before answering: the answer may open another box (or a button's delayed
    // click may), which waits inside this one and needs its own answer.
    m_answerer.start();
    if (QThread::currentThread()->loopLevel() > m_actionLoopLevel) {
        QWidget *waiting = QApplication::activeModalWidget();
        if (!waiting)
            waiting = QApplication::activePopupWidget();
        if (waiting && waiting->isVisible() && waiting->windowHandle() &&
            !m_answering.contains(waiting)) {
            m_answering.append(waiting);
            if (waiting != m_lastAnswered) {
                m_lastAnswered = waiting;
                m_answersToOneWindow = 0;
            }
            if (++m_answersToOneWindow > 100) {
                fail(QStringLiteral("%1 waits for an answer and takes none").arg(nameOf(waiting)));
                waiting->close();
            } else {
                if (m_failure.isEmpty()) {
                    if (const QString problem = brokenInvariant(true); !problem.isEmpty())
                        fail(problem);
                }
                QPointer<QWindow> window = waiting->windowHandle();
                QString answer;
                if (auto *box = qobject_cast<QMessageBox *>(waiting)) {
                    const QList<QAbstractButton *> buttons = box->buttons();
                    const int choice = m_random.bounded(int(buttons.size()) + 3);
                    if (choice < buttons.size()) {
                        QAbstractButton *button = buttons[choice];
                        answer = button->text().remove(QLatin1Char('&'));
                        QTest::mouseClick(window, Qt::LeftButton, {},
                                          button->mapTo(box, button->rect().center()));
                    } else {
                        const std::array<std::pair<Qt::Key, const char *>, 3> keys{
                            {{Qt::Key_Return, "Return"},
                             {Qt::Key_Escape, "Escape"},
                             {Qt::Key_Space, "Space"}}};
                        const auto &[key, name] = keys[choice - buttons.size()];
                        answer = QLatin1String(name);
                        QTest::keyClick(window, key);
                    }
                    note(QStringLiteral("answer %1 with %2").arg(shown(box->text(), 40), answer));
                    ++m_answers[box->text().section(QLatin1Char('\n'), 0, 0) +
                                QStringLiteral(": ") + answer];
                } else if (qobject_cast<QMenu *>(waiting)) {
                    const int downs = m_random.bounded(9);
                    answer = downs == 0 ? QStringLiteral("Escape")
                                        : QStringLiteral("Down x%1, Return").arg(downs);
                    note(QStringLiteral("answer the menu with %1").arg(answer));
                    ++m_answers[QStringLiteral("menu: ") +
                                (downs ? QStringLiteral("an entry") : answer)];
                    if (downs == 0)
                        QTest::keyClick(window, Qt::Key_Escape);
                    for (int i = 0; i < downs && window; ++i)
                        QTest::keyClick(window, Qt::Key_Down);
                    if (downs && window)
                        QTest::keyClick(window, Qt::Key_Return);
                } else {
                    note(QStringLiteral("answer %1 with Escape").arg(nameOf(waiting)));
                    ++m_answers[nameOf(waiting) + QStringLiteral(": Escape")];
                    QTest::keyClick(window, Qt::Key_Escape);
                }
            }
            m_answering.removeOne(waiting);
        }
    }
}

QString Monkey::brokenInvariant(bool nested)
{
    // Every information window exists at most once; while a command waits for an answer,
    // one closed just before may still wait for deletion.
    for (const QString &name : InformationWindows) {
        int existing = 0;
        int visible = 0;
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (window->objectName() == name) {
                ++existing;
                visible += window->isVisible() ? 1 : 0;
            }
        }
        if (visible > 1 || (!nested && existing > 1))
            return QStringLiteral("the window %1 exists %2 times (%3 shown)")
                .arg(name)
                .arg(existing)
                .arg(visible);
    }
    if (!nested) {
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (qobject_cast<QMessageBox *>(window) && window->isVisible())
                return QStringLiteral("a message box is left open: %1")
                    .arg(shown(static_cast<QMessageBox *>(window)->text()));
        }
    }

    Runcstfrm *mat = m_program ? m_program->mainWindow() : nullptr;
    if (!mat || m_program->ended())
        return {};
    if (!mat->isVisible())
        return QStringLiteral("the main window is not shown while the program runs");
    const DisplayState &state = mat->state();

    // No two stones show the same face, and every stone lies in its area, or where it lay at
    // start-up until the first cast.
    const DisplayState start = DisplayState::startUp(m_catalogue);
    for (Position position : AllPositions)
        m_castSeen = m_castSeen || m_catalogue.faceOf(state.stone(position).picture);
    m_castSeen = m_castSeen || state.stateMarker == QLatin1String("1");
    const std::array<const char *, 3> stoneNames{"Image27", "Image28", "Image29"};
    std::set<int> faces;
    for (Position position : AllPositions) {
        const auto index = std::size_t(position);
        const QString name = QString::fromLatin1(stoneNames[index]);
        const auto *stone = mat->findChild<PictureControl *>(name);
        if (!stone)
            return QStringLiteral("the stone %1 is gone").arg(name);
        const QImage *picture = stone->picture();
        if (picture != state.stone(position).picture)
            return QStringLiteral("the stone %1 shows another picture than it holds").arg(name);
        if (const auto face = m_catalogue.faceOf(picture)) {
            if (!faces.insert(*face).second)
                return QStringLiteral("two stones show the face %1 (%2)")
                    .arg(*face)
                    .arg(faceName(*face));
        } else if (picture != m_catalogue.faceDownPicture() &&
                   picture != m_catalogue.startPicture(position)) {
            return QStringLiteral("the stone %1 shows a picture of no face").arg(name);
        }
        const QPoint place = state.stone(position).place;
        const StoneArea &area = stoneArea(position);
        const bool inArea = place.x() >= area.left && place.x() < area.left + area.width &&
                            place.y() >= area.top && place.y() < area.top + area.height;
        if (!inArea && (m_castSeen || place != start.stone(position).place))
            return QStringLiteral("the stone %1 lies at %2,%3 twips, outside its area")
                .arg(name)
                .arg(place.x())
                .arg(place.y());
        if (stone->geometry() != QRect(twipsPoint(place), QSize(64, 90)))
            return QStringLiteral("the stone %1 is shown at another place than it holds").arg(name);
    }

    // The title line holds a text that one of the commands writes.
    QStringList titles{QStringLiteral(" SKELVANE "),
                       Ratings::Brilliant,
                       Ratings::Good,
                       Ratings::Blank,
                       Ratings::VeryGood,
                       Texts::Ready,
                       dateLine(m_clock.now().date(), QLocale::system())};
    for (Position position : AllPositions)
        titles << positionTitle(position);
    for (int face = 1; face <= FaceCount; ++face)
        titles << faceName(face);
    const QString title = mat->findChild<QLabel *>(QStringLiteral("Label1"))->text();
    if (!titles.contains(title))
        return QStringLiteral("the title line reads %1").arg(shown(title));

    const QString marker = mat->findChild<QLabel *>(QStringLiteral("Label7"))->text();
    if (marker != QLatin1String("Label7") && marker != QLatin1String("1") &&
        marker != QLatin1String("2"))
        return QStringLiteral("the state marker reads %1").arg(shown(marker));

    static const QRegularExpression oddsForm(QStringLiteral("^[1-9][0-9]* : 1$"));
    const QString odds = mat->findChild<QLabel *>(QStringLiteral("Label3"))->text();
    if (!odds.isEmpty() && !oddsForm.match(odds).hasMatch())
        return QStringLiteral("the odds line reads %1").arg(shown(odds));

    const QString subject = mat->findChild<QLineEdit *>(QStringLiteral("Text10"))->text();
    if (subject != state.subject)
        return QStringLiteral("the subject box shows %1 but the state holds %2")
            .arg(shown(subject), shown(state.subject));

    int mats = 0;
    for (QWidget *window : QApplication::topLevelWidgets())
        mats += window->objectName() == QLatin1String("Runcstfrm") ? 1 : 0;
    if (mats != 1)
        return QStringLiteral("%1 main windows exist").arg(mats);
    return {};
}

QString Monkey::leftOverWindows() const
{
    QStringList left;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (ProgramWindows.contains(window->objectName()) || qobject_cast<QMessageBox *>(window))
            left << nameOf(window) + (window->isVisible() ? QStringLiteral(" (shown)") : QString());
    }
    if (left.isEmpty())
        return {};
    return QStringLiteral("after the program ended, windows are left: ") + left.join(u", ");
}

void Monkey::note(const QString &what)
{
    m_lastActions << QStringLiteral("#%1 %2").arg(m_number).arg(what);
    if (m_trace)
        std::fprintf(stderr, "%s\n", qPrintable(m_lastActions.constLast()));
    while (m_lastActions.size() > 30)
        m_lastActions.removeFirst();
}

void Monkey::fail(const QString &problem)
{
    if (m_failure.isEmpty())
        m_failure = problem;
}

QString Monkey::report(const QString &problem) const
{
    return QStringLiteral("The monkey with seed %1 broke an invariant at action %2: %3\n"
                          "Replay: tst_monkey -seed %1 -actions %2\n"
                          "The last actions:\n  %4")
        .arg(m_seed)
        .arg(m_number)
        .arg(problem, m_lastActions.join(QStringLiteral("\n  ")));
}

QString Monkey::figures() const
{
    QStringList lines;
    const double seconds = m_milliseconds / 1000.0;
    lines << QStringLiteral("seed %1: %2 actions in %3 s (%4 a second), %5 runs of the program")
                 .arg(m_seed)
                 .arg(m_actions)
                 .arg(seconds, 0, 'f', 1)
                 .arg(seconds > 0 ? m_actions / seconds : 0.0, 0, 'f', 0)
                 .arg(m_runs);
    QStringList kinds;
    for (auto it = m_kinds.begin(); it != m_kinds.end(); ++it)
        kinds << QStringLiteral("%1 %2 (%3 ms)")
                     .arg(it.key())
                     .arg(it.value())
                     .arg(m_kindMilliseconds.value(it.key()));
    lines << QStringLiteral("actions: ") + kinds.join(u", ");
    lines << QStringLiteral("slowest: %1 ms, %2").arg(m_slowest).arg(m_slowestAction);
    QStringList answers;
    for (auto it = m_answers.begin(); it != m_answers.end(); ++it)
        answers << QStringLiteral("%1 (%2)").arg(it.key()).arg(it.value());
    lines << QStringLiteral("answers: ") + answers.join(u"; ");
    return lines.join(u'\n');
}
