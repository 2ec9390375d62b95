// A probe that the benchmark drivers load into a program with LD_PRELOAD, so that the
// program measured is the one users run, unchanged: the built `skelvane` or the floor
// program (floorwindow.cpp). It watches the program's windows from inside and writes what it
// measured, one figure a line, to the file descriptor named by SKELVANE_BENCH_FD.
//
//   SKELVANE_BENCH_MODE=startup  the moment the first window has painted and flushed its
//                                picture (CLOCK_MONOTONIC, ns), then the program ends.
//   SKELVANE_BENCH_MODE=reading  as far as the program goes: the splash is clicked away,
//                                casts and analyses are timed on the main window with their
//                                repaints, every information window is opened; the peak
//                                resident memory after each stage, and the program ends.
//                                The floor's five windows are opened in the same order by
//                                the same handlers; it has nothing to cast.
//
// Time spent in this probe is the same for every program it is loaded into. It calls the
// program's handlers by their names (Form_Click, Command1_Click, ...); when one is missing
// it writes "error" and what is missing, and ends the program with status 3.

#include "figures.h"
#include "tools/windowlist.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QExposeEvent>
#include <QFile>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <set>
#include <span>
#include <unistd.h>

namespace {

void report(const QByteArray &line)
{
    static const int fd = qEnvironmentVariableIntValue("SKELVANE_BENCH_FD");
    const QByteArray text = line + '\n';
    if (fd > 2) [[maybe_unused]]
        auto written = ::write(fd, text.constData(), size_t(text.size()));
}

// The most resident memory the process has held, in kB.
qint64 peakResidentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

QWidget *widgetOf(const QWindow *window)
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->windowHandle() == window)
            return widget;
    }
    return nullptr;
}

QWidget *topLevel(const char *name)
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QLatin1String(name) && widget->isVisible())
            return widget;
    }
    return nullptr;
}

void finish()
{
    report("peak_kb " + QByteArray::number(peakResidentKb()));
    ::_exit(0);
}

// Calls a handler of a window by its name. A handler that is not there (one renamed in
// the program, say) stops the run at once with a message that names it, where the figures
// would otherwise time nothing. A window already gone (the splash ends by itself) is
// passed over.
void call(QWidget *window, const char *handler, Qt::ConnectionType type = Qt::AutoConnection)
{
    if (!window || QMetaObject::invokeMethod(window, handler, type))
        return;
    const QByteArray problem = window->objectName().toLatin1() + " has no handler " + handler;
    report("error " + problem);
    std::fprintf(stderr, "benchprobe: %s\n", problem.constData());
    ::_exit(3);
}

class Probe : public QObject
{
    Q_OBJECT
public:
    explicit Probe(QByteArray mode) : m_mode(std::move(mode)) {}

    bool eventFilter(QObject *receiver, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++m_paints;
        auto *window = qobject_cast<QWindow *>(receiver);
        if (event->type() != QEvent::Expose || !window)
            return false;
        const qint64 exposed = monotonicNs();
        // Let the window paint and flush first: what counts is the picture on the screen.
        receiver->event(event);
        if (!window->isExposed())
            return true;
        QWidget *widget = widgetOf(window);
        const QString name = widget ? widget->objectName() : QString();
        if (!m_firstPaint) {
            m_firstPaint = true;
            report("exposed_ns " + QByteArray::number(exposed));
            report("painted_ns " + QByteArray::number(monotonicNs()));
            if (m_mode == "startup")
                ::_exit(0);
        }
        if (m_mode == "reading" && name != m_lastExposed) {
            m_lastExposed = name;
            // Each step runs from the event loop, outside this delivery.
            QTimer::singleShot(0, this, [this, name] { step(name); });
        }
        return true;
    }

private:
    // The reading, one step for each window that shows: the splash is clicked away; on
    // the main window the casts and analyses are timed; then the information windows are
    // opened one after the other, each closed before the next opens, as a user reads
    // them; and last all four at once.
    void step(const QString &exposed)
    {
        QWidget *mat = topLevel("Runcstfrm");
        const bool floor = !mat;
        if (floor) {
            // The floor's five windows open from a main window with skelvane's handlers.
            mat = topLevel("floor");
            if (mat && mat->metaObject()->indexOfSlot("mnuAbout_Click()") < 0)
                mat = nullptr;
        }
        if (exposed == QLatin1String("StarForm6")) {
            call(topLevel("StarForm6"), "Form_Click");
            return;
        }
        if (!mat) {
            // The floor of one window: nothing more to open.
            report("peak_one_at_a_time_kb " + QByteArray::number(peakResidentKb()));
            finish();
        }
        if (exposed == mat->objectName()) {
            if (m_read)
                return; // shown again behind an information window
            m_read = true;
            if (!floor)
                readOnMainWindow(mat);
            QCoreApplication::processEvents();
            report("peak_main_kb " + QByteArray::number(peakResidentKb()));
        } else if (m_next < InfoWindows.size()) {
            if (exposed != QLatin1String(InfoWindows[m_next].name))
                return;
            topLevel(InfoWindows[m_next].name)->close();
            QCoreApplication::processEvents();
            ++m_next;
        } else {
            m_allShown.insert(exposed);
            if (m_allShown.size() < InfoWindows.size())
                return;
            QCoreApplication::processEvents();
            finish();
        }
        if (m_next < InfoWindows.size()) {
            // Queued, as a user's next click comes: by then the event loop has deleted the
            // window just closed.
            call(mat, opener(InfoWindows[m_next]).constData(), Qt::QueuedConnection);
        } else {
            report("peak_one_at_a_time_kb " + QByteArray::number(peakResidentKb()));
            m_lastExposed.clear();
            for (const WindowList::Window &info : InfoWindows)
                call(mat, opener(info).constData());
        }
    }

    // Casts and analyses as a user would make them, each timed with the repaint it
    // causes, beside a repaint of the whole window alone.
    void readOnMainWindow(QWidget *mat)
    {
        const int rounds = qEnvironmentVariableIsSet("SKELVANE_BENCH_ROUNDS")
                               ? qEnvironmentVariableIntValue("SKELVANE_BENCH_ROUNDS")
                               : 200;
        QCoreApplication::processEvents();
        qint64 castNs = 0, analysisNs = 0, repaintNs = 0;
        int castPaints = 0, analysisPaints = 0, repaintPaints = 0;
        QElapsedTimer clock;
        for (int i = 0; i < rounds; ++i) {
            int paints = m_paints;
            clock.start();
            call(mat, "Command1_Click");
            QCoreApplication::processEvents();
            castNs += clock.nsecsElapsed();
            castPaints += m_paints - paints;

            paints = m_paints;
            clock.start();
            call(mat, "Command4_Click");
            QCoreApplication::processEvents();
            analysisNs += clock.nsecsElapsed();
            analysisPaints += m_paints - paints;

            paints = m_paints;
            clock.start();
            for (QWidget *widget : mat->findChildren<QWidget *>())
                widget->update();
            QCoreApplication::processEvents();
            repaintNs += clock.nsecsElapsed();
            repaintPaints += m_paints - paints;
        }
        report("rounds " + QByteArray::number(rounds));
        report("cast_ns " + QByteArray::number(castNs / rounds) + ' ' +
               QByteArray::number(double(castPaints) / rounds));
        report("analysis_ns " + QByteArray::number(analysisNs / rounds) + ' ' +
               QByteArray::number(double(analysisPaints) / rounds));
        report("repaint_ns " + QByteArray::number(repaintNs / rounds) + ' ' +
               QByteArray::number(double(repaintPaints) / rounds));
    }

    // The handler of the main window that opens an information window: its menu item's
    // name and "_Click", as the program and the floor name it.
    static QByteArray opener(const WindowList::Window &window)
    {
        return QByteArray(window.menuItem) + "_Click";
    }
    static constexpr std::span<const WindowList::Window> InfoWindows = WindowList::Information;

    QByteArray m_mode;
    bool m_firstPaint = false;
    int m_paints = 0;
    QString m_lastExposed;
    bool m_read = false;
    std::size_t m_next = 0;       // the information window opened alone
    std::set<QString> m_allShown; // information windows shown in the last step
};

void installProbe()
{
    const QByteArray mode = qgetenv("SKELVANE_BENCH_MODE");
    report("application_ns " + QByteArray::number(monotonicNs()));
    if (mode.isEmpty() || !qobject_cast<QApplication *>(QCoreApplication::instance()))
        return;
    QCoreApplication::instance()->installEventFilter(new Probe(mode));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installProbe)

#include "benchprobe.moc"
