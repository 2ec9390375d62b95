// The printer on Windows' print spooler: what it tells the user for each state of the default
// printer and each answer of the spooler, and that a page is handed over only to a printer
// that will print it now. The spooler is a fake: no printer can be paused, taken offline or
// made to refuse a page at will here (the real spooler is Windows' own, under Wine in the
// Windows tests).

#include "system/spoolerapi.h"
#include "system/spoolerprinter.h"

#include <QTest>

namespace {

// Fake: a spooler whose default printer, state and answer the test sets, and which counts the
// pages handed to it.
class FakeSpooler final : public SpoolerApi
{
public:
    QString printer;
    std::optional<State> printerState;
    Handover answer = Handover::Taken;
    QStringList handedTo;

    QString defaultPrinter() override { return printer; }
    std::optional<State> state(const QString &name) override
    {
        return name == printer ? printerState : std::nullopt;
    }
    Handover printPage(const QString &name, const PrintedPage &) override
    {
        handedTo << name;
        return answer;
    }
};

} // namespace

Q_DECLARE_METATYPE(std::optional<SpoolerApi::State>)
Q_DECLARE_METATYPE(SpoolerApi::Handover)

class TestSpoolerPrinter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void answers_data()
    {
        QTest::addColumn<QString>("printer");
        QTest::addColumn<std::optional<SpoolerApi::State>>("state");
        QTest::addColumn<SpoolerApi::Handover>("answer");
        QTest::addColumn<bool>("handedOver");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<QString>("problem");

        using State = SpoolerApi::State;
        using Handover = SpoolerApi::Handover;
        const QString office = QStringLiteral("Office Laser");
        QTest::newRow("printed") << office << std::optional(State::Ready) << Handover::Taken
                                 << true << true << QString();
        QTest::newRow("no printer at all")
            << QString() << std::optional<State>() << Handover::Taken << false << false
            << QStringLiteral("No printer is installed.");
        QTest::newRow("cannot be reached")
            << office << std::optional<State>() << Handover::Taken << false << false
            << QStringLiteral("The printer \"Office Laser\" cannot be reached.");
        QTest::newRow("offline") << office << std::optional(State::Offline) << Handover::Taken
                                 << false << false
                                 << QStringLiteral("The printer \"Office Laser\" cannot be reached.");
        // A paused printer would hold the page long after the user was told it printed.
        QTest::newRow("paused") << office << std::optional(State::Paused) << Handover::Taken
                                << false << false
                                << QStringLiteral("The printer \"Office Laser\" is stopped.");
        QTest::newRow("not opened")
            << office << std::optional(State::Ready) << Handover::NotOpened << true << false
            << QStringLiteral("The printer \"Office Laser\" could not be opened.");
        QTest::newRow("refused") << office << std::optional(State::Ready) << Handover::NotTaken
                                 << true << false
                                 << QStringLiteral("The printer \"Office Laser\" did not take the page.");
    }
    void answers()
    {
        QFETCH(QString, printer);
        QFETCH(std::optional<SpoolerApi::State>, state);
        QFETCH(SpoolerApi::Handover, answer);
        QFETCH(bool, handedOver);
        QFETCH(bool, taken);
        QFETCH(QString, problem);

        FakeSpooler spooler;
        spooler.printer = printer;
        spooler.printerState = state;
        spooler.answer = answer;
        SpoolerPrinter device(spooler);
        const Printer::Result result = device.print(PrintedPage());
        QCOMPARE(result.taken, taken);
        QCOMPARE(result.problem, problem);
        QCOMPARE(spooler.handedTo, handedOver ? QStringList{printer} : QStringList());
    }
};

QTEST_APPLESS_MAIN(TestSpoolerPrinter)
#include "tst_spoolerprinter.moc"
