#pragma once

// A monkey: a seeded stream of random user actions on the program's real windows, with the
// program's invariants checked after every action.
//
// The actions, sent as the window system sends them (to a window, at a point of it):
// clicks, double-clicks and right-clicks anywhere on any window that is shown, menus
// included; every shortcut key of the program and many other keys; typing and pasting texts
// of every kind; ticks of the splash window's timer; closing a window as its close button
// does; switching to another application and back. A message box or a menu that waits for
// an answer is answered at once, by a click on one of its buttons or by a key, either way.
// When the program ends (Exit, or the main window closed), every window must be gone, and a
// new run of the program starts.
//
// The same seed gives the same actions: a failure names the seed, the action's number and
// the actions before it, so that it can be replayed.
//
// monkey.cpp runs the actions and keeps the record; monkeyinput.* send them; invariants.*
// check the program after each; hostiletexts.* hold the texts it types and pastes.

#include "invariants.h"

#include <QElapsedTimer>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QRandomGenerator>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <memory>

class Catalogue;
class Clock;
class ProgramRun;
class QMessageBox;
class QWidget;
class QWindow;

class Monkey : public QObject
{
    Q_OBJECT
public:
    using Start = std::function<std::unique_ptr<ProgramRun>()>;

    Monkey(quint32 seed, const Catalogue &catalogue, const Clock &clock, Start start);
    ~Monkey() override;

    quint32 seed() const { return m_seed; }
    QRandomGenerator &random() { return m_random; }

    // Runs that many actions. Returns the first broken invariant, with what is needed to
    // replay it, or an empty text.
    QString run(qint64 count);

    // What the run did: actions by kind, answers, program runs, time taken.
    QString figures() const;

    // Every action is printed as it is taken: for a replay that ends in a crash.
    void setTrace(bool trace) { m_trace = trace; }

private:
    enum class Kind { Click, DoubleClick, RightClick, Key, Type, Paste, Tick, Close, Switch };
    struct Action
    {
        Kind kind;
        const char *name;
    };

    // Ends the run that ended (failing if a window of it is left) and starts the program
    // again; false if it failed.
    bool startAgain();
    void act(qint64 number);
    Action chooseAction();
    void perform(Kind kind);
    void click(Qt::MouseButton button, bool twice);
    void pressKey();
    void typeText();
    void paste();
    void tick();
    void closeWindow();
    void switchWindow();

    void answerWaitingWindow();
    void checkAndAnswer(QWidget *waiting);
    void answerMessageBox(QMessageBox *box, QWindow *window);
    void answerMenu(QWindow *window);
    QString randomText(int maxUnits, bool plain = false);
    QWindow *keyboardWindow();
    void note(const QString &what);
    void fail(const QString &problem);
    QString report(const QString &problem) const;

    const quint32 m_seed;
    QRandomGenerator m_random;
    Start m_start;
    Invariants m_invariants;
    std::unique_ptr<ProgramRun> m_program;
    std::unique_ptr<QWidget> m_otherApplication;

    QTimer m_answerer;
    bool m_acting = false;
    int m_actionLoopLevel = 0;
    int m_answersToOneWindow = 0;
    QPointer<QWidget> m_lastAnswered;
    QList<QWidget *> m_answering; // whose answers are under way, innermost last

    bool m_trace = false;
    qint64 m_number = 0;
    QStringList m_lastActions;
    QString m_failure;

    QMap<QString, qint64> m_kinds;
    QMap<QString, qint64> m_kindMilliseconds;
    qint64 m_slowest = 0;
    QString m_slowestAction;
    QMap<QString, qint64> m_answers;
    qint64 m_actions = 0;
    int m_runs = 0;
    QElapsedTimer m_time;
    qint64 m_milliseconds = 0;
};
