// The analysis and the interpretation table: what the blackboard, the title line and
// the message line show after the usual sequences of commands.

#include "casting/cast.h"
#include "core/stoneidentification.h"
#include "reading/analysis.h"
#include "reading/interpretations.h"
#include "support/castscript.h"
#include "support/childstop.h"

#include <QTest>

#include <cstdio>
#include <cstring>

namespace {

constexpr auto Guidance = QLatin1String("THE ANALYSIS WILL INDICATE WHAT APPEARS TO BE HAPPENING");
constexpr auto CastRequest =
    QLatin1String("YOU MUST CAST THE RUNES BEFORE ANY ANALYSIS CAN BE DONE.");
constexpr auto Shows = QLatin1String("THIS RUNE SPREAD APPEARS TO SHOW THAT");
constexpr auto Says = QLatin1String("THIS RUNE SPREAD APPEARS TO SAY THAT");
constexpr auto Indicates = QLatin1String("THIS RUNE SPREAD APPEARS TO INDICATE THAT");
constexpr auto Complete = QLatin1String("ANALYSIS COMPLETE");
QDate today()
{
    return {2026, 12, 17};
}

// FEHU left, URUZ centre, MANNAZ right, rated VERY GOOD SPREAD.
QList<float> veryGoodCast()
{
    return castLaying(0.9f, {"FEHU", "URUZ", "MANNAZ"});
}

struct Rows
{
    QLatin1String present;
    QLatin1String action;
    QLatin1String future;
};

constexpr Rows FaceRows{QLatin1String("YOU ARE THINKING TOO MUCH ABOUT YOURSELF."),
                        QLatin1String("THAT YOU DO NOT RESIST CHANGE."),
                        QLatin1String("YOU WILL ENJOY THE FRUITS OF LIFE.")};
constexpr Rows GuidanceRows{QLatin1String("WITH REGARD TO THE ISSUE IN HAND."),
                            QLatin1String("ACTION TO BE TAKEN AND WHAT MAY HAPPEN"),
                            QLatin1String(". CHOOSE AN ISSUE AND CLICK THE CAST BUTTON.")};

class Session
{
public:
    Session() : state(DisplayState::startUp(catalogue)) {}

    void run(const QString &step, const QDate &day = today())
    {
        if (step == QLatin1String("CAST")) {
            ScriptedRandom random(veryGoodCast());
            castRunes(state, catalogue, random);
        } else if (step == QLatin1String("CLEAR")) {
            clearDisplay(state, catalogue);
        } else if (step == QLatin1String("named")) {
            nameStone(state, catalogue, Position::Centre);
        } else if (step == QLatin1String("ANALYSIS")) {
            analyse(state, catalogue, day, QLocale::c());
        } else {
            qFatal("unknown step");
        }
    }

    Catalogue catalogue;
    DisplayState state;
};

} // namespace

class TestAnalysis : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Every usual sequence of commands gives its opening line, reading rows and
    // message line; every analysis writes the headings, the date line and moves the
    // subject.
    void sequences_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("opening");
        QTest::addColumn<bool>("faceTexts");
        QTest::addColumn<QString>("message");
        constexpr auto row = [](const char *name, const QString &opening, bool faces,
                                const QString &message) {
            QTest::newRow(name) << QString::fromLatin1(name).split(QStringLiteral(", ")) << opening
                                << faces << message;
        };
        row("ANALYSIS", Guidance, false, CastRequest);
        row("CAST, CLEAR, ANALYSIS", Guidance, false, CastRequest);
        row("CAST, ANALYSIS", Says, true, Complete);
        row("CAST, named, ANALYSIS", Shows, true, Complete);
        row("CAST, ANALYSIS, ANALYSIS", Indicates, true, Complete);
        row("CAST, ANALYSIS, named, ANALYSIS", Shows, true, Complete);
        row("named, ANALYSIS", Shows, false, Complete);
        row("CLEAR, named, ANALYSIS", Shows, false, Complete);
        row("CAST, named, CLEAR, ANALYSIS", Shows, false, Complete);
        row("ANALYSIS, ANALYSIS", Indicates, false, Complete);
        row("CLEAR, ANALYSIS, ANALYSIS", Indicates, false, Complete);
    }
    void sequences()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, opening);
        QFETCH(bool, faceTexts);
        QFETCH(QString, message);
        Session session;
        DisplayState &state = session.state;
        state.subject = QStringLiteral(" TRAVEL ");
        for (const QString &step : steps)
            session.run(step);

        QCOMPARE(state.opening, opening);
        QCOMPARE(state.presentHeading, QStringLiteral("CURRENTLY"));
        QCOMPARE(state.actionHeading, QStringLiteral("THE RUNES SUGGEST"));
        QCOMPARE(state.futureHeading, QStringLiteral("IN THE FUTURE"));
        const Rows &rows = faceTexts ? FaceRows : GuidanceRows;
        QCOMPARE(state.presentReading, rows.present);
        QCOMPARE(state.actionReading, rows.action);
        QCOMPARE(state.futureReading, rows.future);
        QCOMPARE(state.message, message);
        QCOMPARE(state.title,
                 QStringLiteral(" DATE ") + QLocale::c().toString(today(), QLocale::ShortFormat));
        QCOMPARE(state.odds.isEmpty(), !faceTexts);
        // The subject moves on the first analysis; a second one, or one after CLEAR,
        // finds the box empty.
        const bool subjectLeft = steps.count(QStringLiteral("ANALYSIS")) == 1 &&
                                 !steps.contains(QStringLiteral("CLEAR"));
        QCOMPARE(state.assessedSubject, subjectLeft ? QStringLiteral(" TRAVEL ") : QString());
        QCOMPARE(state.subject, QString());
    }

    // Each rating left by the cast chooses its own opening sentence.
    void openingPerRating_data()
    {
        QTest::addColumn<float>("oddsR");
        QTest::addColumn<QString>("opening");
        QTest::newRow("BRILLIANT") << 0.0f << QStringLiteral("THIS RUNE CAST APPEARS TO SHOW THAT");
        QTest::newRow("GOOD SPREAD") << 0.125f << QString(Shows);
        QTest::newRow("two blanks") << 0.5f << QString(Shows);
        QTest::newRow("VERY GOOD SPREAD") << 0.9f << QString(Says);
    }
    void openingPerRating()
    {
        QFETCH(float, oddsR);
        QFETCH(QString, opening);
        Session session;
        ScriptedRandom random(castLaying(oddsR, {"FEHU", "URUZ", "MANNAZ"}));
        castRunes(session.state, session.catalogue, random);
        session.run(QStringLiteral("ANALYSIS"));
        QCOMPARE(session.state.opening, opening);
        QCOMPARE(session.state.message, Complete);
    }

    // Across midnight the title line holds yesterday's date line, which matches no
    // row: the opening stays as the earlier analysis left it.
    void dateLineOfAnEarlierDay()
    {
        Session session;
        session.run(QStringLiteral("CAST"));
        session.run(QStringLiteral("ANALYSIS"), today());
        session.run(QStringLiteral("ANALYSIS"), today().addDays(1));
        QCOMPARE(session.state.opening, Says);
        QCOMPARE(session.state.title, dateLine(today().addDays(1), QLocale::c()));
        session.run(QStringLiteral("ANALYSIS"), today().addDays(1));
        QCOMPARE(session.state.opening, Indicates);
    }

    // The blank rune and inverted faces are read from the table like any other face.
    void blankRuneAndInvertedFaces()
    {
        Session session;
        ScriptedRandom random(castLaying(0.9f, {"THE BLANK RUNE", "GEBO", "NAUTHIZ INVERTED"}));
        castRunes(session.state, session.catalogue, random);
        session.run(QStringLiteral("ANALYSIS"));
        QCOMPARE(session.state.futureReading, QStringLiteral("AN ENDING OR EVEN DEATH MAY OCCUR."));
        QCOMPARE(session.state.actionReading,
                 QStringLiteral("WORK ON A PARTNERSHIP, MAYBE GIVE A GIFT."));
        QCOMPARE(session.state.presentReading,
                 QStringLiteral("YOU A EXPERIENCING UNPLEASANT FORCES,"));
    }

    // The table: 123 texts, none empty, none alike, upper-case ASCII, 24 to 47
    // characters; texts pass on with their slips and spacing.
    void tableInvariants()
    {
        QSet<QString> texts;
        for (int face = 1; face <= FaceCount; ++face) {
            for (Position position : AllPositions) {
                const QString text = readingText(face, position);
                QVERIFY2(text.size() >= 24 && text.size() <= 47, qPrintable(text));
                for (QChar c : text)
                    QVERIFY2(c.unicode() < 128 && !c.isLower() && c != QLatin1Char('\n'),
                             qPrintable(text));
                texts.insert(text);
            }
        }
        QCOMPARE(texts.size(), 3 * FaceCount);
        QCOMPARE(readingText(15, Position::Left),
                 QStringLiteral(", PERSEVERE, YOU WILL REACH YOU GOAL."));
        QCOMPARE(readingText(28, Position::Right),
                 QStringLiteral("PROGRESS IS SOMEWHAT RESTRICTED ,"));
        QCOMPARE(readingText(19, Position::Centre),
                 QStringLiteral("YOU MUST TAKE VERY GREAT CARE !."));
    }

    // A reading asked for a number that names no face stops the program at once in every
    // build, naming the number, rather than read past the table. qFatal ends the process,
    // so each lookup runs in a child, this very program started again with --lookup.
    void lookupStops_data()
    {
        QTest::addColumn<int>("face");
        QTest::addColumn<QString>("fatal"); // empty: the lookup comes back
        QTest::newRow("the last face") << FaceCount << QString();
        QTest::newRow("face 0") << 0 << QStringLiteral("readingText: no face 0");
        QTest::newRow("past the last face")
            << FaceCount + 1 << QStringLiteral("readingText: no face %1").arg(FaceCount + 1);
    }
    void lookupStops()
    {
        QFETCH(int, face);
        QFETCH(QString, fatal);
        expectChild({QStringLiteral("--lookup"), QString::number(face)}, QStringLiteral("found"),
                    fatal);
    }
};

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // The child of lookupStops: reads the centre stone's reading of one face.
    if (argc == 3 && std::strcmp(argv[1], "--lookup") == 0) {
        readingText(QString::fromLocal8Bit(argv[2]).toInt(), Position::Centre);
        std::printf("found\n");
        return 0;
    }
    TestAnalysis test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_analysis.moc"
