/*
 * Drives the program with random actions drawn from a seed and checks the invariants after each
 * one. run starts a program when there is none or the last has ended, lets act choose and perform
 * one action, and stops at the first failure. note keeps the latest actions for the report, while
 * act gathers the counts and times that figures prints. The seed and the action number together
 * tell how to replay a failure.
 */
#include "monkey.h"

#include "monkeyinput.h"
#include "programrun.h"

#include <QThread>
#include <QWidget>

#include <array>
#include <cstdio>

Monkey::Monkey(quint32 seed, const Catalogue &catalogue, const Clock &clock, Start start)
    : m_seed(seed), m_random(seed), m_start(std::move(start)), m_invariants(catalogue, clock)
{
    // With an interval of zero the timer fires as soon as an event loop runs. A command that waits
    // in a loop of its own does not return to act, so the answer has to come from inside that
    // loop.
    m_answerer.setSingleShot(true);
    m_answerer.setInterval(0);
    connect(&m_answerer, &QTimer::timeout, this, &Monkey::answerWaitingWindow);

    // Another application's window, to switch to and back from.
    m_otherApplication = std::make_unique<QWidget>();
    m_otherApplication->setObjectName(QStringLiteral("OtherApplication"));
    m_otherApplication->resize(160, 90);
}

Monkey::~Monkey()
{
    // The program goes first, and the deletions it has posted are then delivered by hand, without
    // waiting for an event loop to do it.
    m_program.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QString Monkey::run(qint64 count)
{
    m_time.start();
    // Numbers start at 1 in each call, while the counts and times add up over calls. A failure is
    // kept, so a later call performs no action and returns the report again.
    for (qint64 number = 1; number <= count && m_failure.isEmpty(); ++number) {
        m_number = number;
        if (!m_program || m_program->ended()) {
            if (!startAgain())
                break;
        }
        act(number);
        ++m_actions;
        if (m_failure.isEmpty()) {
            if (const QString problem = m_invariants.broken(m_program.get(), false);
                !problem.isEmpty())
                fail(problem);
        }
    }
    m_milliseconds += m_time.elapsed();
    return m_failure.isEmpty() ? QString() : report(m_failure);
}

bool Monkey::startAgain()
{
    if (m_program) {
        m_program.reset();
        // Lets pending deletions run before windows are counted as left over. The new program
        // starts after that count, or its own windows would be taken for leftovers.
        settle();
        if (const QString left = Invariants::leftOverWindows(); !left.isEmpty()) {
            fail(left);
            return false;
        }
    }
    m_program = m_start();
    m_invariants.programStarts();
    ++m_runs;
    note(QStringLiteral("the program starts"));
    settle();
    return true;
}

void Monkey::act(qint64)
{
    const Action chosen = chooseAction();
    ++m_kinds[QString::fromLatin1(chosen.name)];
    QElapsedTimer took;
    took.start();

    m_acting = true;
    // The depth of event loops before the action, against which a loop opened by the action can be
    // told apart.
    m_actionLoopLevel = QThread::currentThread()->loopLevel();
    m_answerer.start();
    perform(chosen.kind);
    // What the action set going (queued calls, deletions) runs before the checks.
    settle();
    // The answerer stays on during settle, because a queued call may also open a window that waits
    // for an answer.
    m_acting = false;
    m_answerer.stop();
    const qint64 milliseconds = took.elapsed();
    m_kindMilliseconds[QString::fromLatin1(chosen.name)] += milliseconds;
    if (milliseconds > m_slowest) {
        m_slowest = milliseconds;
        // The latest noted line stands for the action. value gives an empty text for the index -1,
        // so an empty list does no harm.
        m_slowestAction = m_lastActions.value(m_lastActions.size() - 1);
    }
}

// A kind of action, drawn by its weight; the splash's timer ticks only while it is there.
Monkey::Action Monkey::chooseAction()
{
    struct Weighted
    {
        Action action;
        int weight;
    };
    const bool splash = m_program->splash() != nullptr;
    const std::array<Weighted, 9> kinds{{
        {{Kind::Click, "click"}, 34},
        {{Kind::DoubleClick, "double-click"}, 14},
        {{Kind::RightClick, "right-click"}, 2},
        {{Kind::Key, "key"}, 28},
        {{Kind::Type, "typing"}, 8},
        {{Kind::Paste, "paste"}, 4},
        {{Kind::Tick, "splash tick"}, splash ? 30 : 0},
        {{Kind::Close, "close a window"}, 2},
        {{Kind::Switch, "switch windows"}, 4},
    }};
    // The weights add up to 96, or to 126 while the splash is there.
    int total = 0;
    for (const Weighted &kind : kinds)
        total += kind.weight;
    // The draw runs from 0 to total - 1. A pick of 50 passes click (16 left), double-click (2
    // left) and right-click (0 left) and lands on key. A weight of 0 can never be chosen. Changing
    // a weight or the order changes what a seed replays.
    int pick = m_random.bounded(total);
    for (const Weighted &kind : kinds) {
        if (pick < kind.weight)
            return kind.action;
        pick -= kind.weight;
    }
    // No draw gets here, as the pick is below the sum of the weights.
    return kinds.front().action;
}

void Monkey::perform(Kind kind)
{
    switch (kind) {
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
}

void Monkey::note(const QString &what)
{
    m_lastActions << QStringLiteral("#%1 %2").arg(m_number).arg(what);
    if (m_trace)
        std::fprintf(stderr, "%s\n", qPrintable(m_lastActions.constLast()));
    // Keeps the last 30 lines, so a long run does not pile up text.
    while (m_lastActions.size() > 30)
        m_lastActions.removeFirst();
}

void Monkey::fail(const QString &problem)
{
    // The first problem wins; later ones may merely follow from it.
    if (m_failure.isEmpty())
        m_failure = problem;
}

QString Monkey::report(const QString &problem) const
{
    // The seed and the number each fill two places. The problem and the actions go in together at
    // the end, so a percent sign in them is not taken for a place to fill.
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
    // The time is added when run returns, so the figures are complete only after that. A time of
    // zero gives a rate of 0 instead of a division by zero.
    const double seconds = m_milliseconds / 1000.0;
    lines << QStringLiteral("seed %1: %2 actions in %3 s (%4 a second), %5 runs of the program")
                 .arg(m_seed)
                 .arg(m_actions)
                 .arg(seconds, 0, 'f', 1)
                 .arg(seconds > 0 ? m_actions / seconds : 0.0, 0, 'f', 0)
                 .arg(m_runs);
    QStringList kinds;
    // act fills both maps under the same names, so each kind counted here has its time.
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
