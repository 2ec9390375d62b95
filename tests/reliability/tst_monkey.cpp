// The monkey on the whole program (splash, main window, information windows, message boxes,
// printing with the PDF offer): a seeded stream of random user actions, after each of which
// no two stones show the same face, the title line holds a text that a command writes, the
// state marker is "Label7", "1" or "2", the odds line is empty or "N : 1", every information
// window exists at most once, every stone lies in its area, and after the program ends no
// window of it is left.
//
//   tst_monkey [-seed N] [-actions N] [-trace] [QtTest options]
//
// Without -seed the test runs its three fixed seeds; -actions sets how many actions each
// seed runs; -trace prints every action as it is taken.

#include "casting/pcgrandom.h"
#include "fakes/fakes.h"
#include "monkey.h"
#include "monkeypdffiledialog.h"
#include "monkeyprinter.h"
#include "programrun.h"
#include "runes/catalogue.h"
#include "seams/urlopener.h"
#include "support/cupstestqueue.h"
#include "support/testapp.h"
#include "system/cupsprinter.h"
#include "system/qtmessageboxes.h"

#include <QTemporaryDir>

#include <cstdio>
#include <memory>
#include <optional>

namespace {

constexpr qint64 DefaultActions = 1000;

// Fake: the system's open action, which a test machine cannot carry out; counts the calls.
class CountingUrlOpener : public UrlOpener
{
public:
    bool open(const QUrl &) override
    {
        ++opened;
        return true;
    }
    int opened = 0;
};

} // namespace

class TestMonkey : public QObject
{
    Q_OBJECT
public:
    TestMonkey(std::optional<quint32> seed, qint64 actions, bool trace)
        : m_seed(seed), m_actions(actions), m_trace(trace)
    {
    }

private:
    std::optional<quint32> m_seed;
    qint64 m_actions;
    bool m_trace;
    std::unique_ptr<Catalogue> m_catalogue;
    CupsTestQueue m_queue;

    void restoreQueue()
    {
        if (!m_queue.available())
            return;
        QVERIFY(m_queue.reset(PrintTimeout));
    }

private Q_SLOTS:
    void initTestCase() { m_catalogue = std::make_unique<Catalogue>(); }
    void init() { restoreQueue(); }
    void cleanup() { restoreQueue(); }

    void monkey_data()
    {
        QTest::addColumn<quint32>("seed");
        const QList<quint32> seeds = m_seed ? QList<quint32>{*m_seed} : QList<quint32>{1, 2, 3};
        for (const quint32 seed : seeds)
            QTest::addRow("seed %u", seed) << seed;
    }
    void monkey()
    {
        QFETCH(quint32, seed);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());

        // The program's own generator, on a clock that ticks the same in every run.
        SteppingTicks ticks(seed, 7919);
        PcgRandom random(ticks, seed);
        FixedClock clock;
        QtMessageBoxes messages;
        CountingUrlOpener urls;
        CupsPrinter cups;
        // Complete once the printer and the file dialog, which draw on the monkey's own
        // numbers, are made; the program starts only when the monkey runs.
        std::optional<Seams> seams;

        Monkey monkey(seed, *m_catalogue, clock,
                      [&] { return std::make_unique<ProgramRun>(*m_catalogue, *seams); });
        monkey.setTrace(m_trace);
        MonkeyPrinter printer(monkey.random(), m_queue.available() ? &cups : nullptr, 2);
        MonkeyPdfFileDialog files(monkey.random(), folder.path());
        seams.emplace(Seams{messages, random, clock, urls, printer, files});

        const QString problem = monkey.run(m_actions);
        // Printed plainly: QtTest drops its own messages after too many warnings.
        std::printf("%s\nprinting: %d pages to the CUPS test queue, %d painted in memory, %d "
                    "refused; %d file names asked, %d cancelled; %d web page openings\n",
                    qPrintable(monkey.figures()), printer.sentToReal, printer.painted,
                    printer.refused, files.asked, files.cancelled, urls.opened);
        std::fflush(stdout);
        if (!problem.isEmpty()) {
            // In full: the test's own message is cut short.
            std::fprintf(stderr, "%s\n", qPrintable(problem));
            QFAIL(qPrintable(problem.section(QLatin1Char('\n'), 0, 1)));
        }
    }
};

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    prepareTestApplication();

    std::optional<quint32> seed;
    qint64 actions = DefaultActions;
    bool trace = false;
    std::vector<char *> passOn{argv[0]};
    for (int i = 1; i < argc; ++i) {
        const QByteArray option(argv[i]);
        if ((option == "-seed" || option == "-actions") && i + 1 < argc) {
            bool ok = false;
            const QByteArray value(argv[++i]);
            if (option == "-seed")
                seed = value.toUInt(&ok);
            else
                actions = value.toLongLong(&ok);
            if (!ok || actions < 1) {
                qCritical("%s needs a number, not %s", option.constData(), value.constData());
                return 2;
            }
        } else if (option == "-trace") {
            trace = true;
        } else {
            passOn.push_back(argv[i]);
        }
    }
    // QtTest stops a test function after five minutes; a long run gets its time.
    if (!qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT"))
        qputenv("QTEST_FUNCTION_TIMEOUT", QByteArray::number(300000 + actions * 200));
    TestMonkey test(seed, actions, trace);
    return QTest::qExec(&test, int(passOn.size()), passOn.data());
}

#include "tst_monkey.moc"
