// CAST, naming a stone and ANALYSIS on the real window, driven by mouse and keys.

#include "controls/picturecontrol.h"
#include "controls/twips.h"
#include "shell/runcstfrm.h"
#include "support/castscript.h"
#include "support/testapp.h"
#include "support/windowfixture.h"

#include <QLabel>
#include <QLineEdit>

#include <memory>

// Drives the real window through a fixture that is started before each test and stopped after it.
// A test first puts the numbers of a chosen spread into the scripted random source, then triggers
// the cast, which draws from them. After that it acts on controls found by name and compares their
// texts, pictures and places, along with the window's own state. The script has to be in place
// before the cast.
class TestCastAndName : public QObject
{
    Q_OBJECT

    WindowFixture m_fixture;
    // Bound once, when the test object is built, so m_fixture must stay declared above it. Scripts
    // written here reach the window only while the fixture keeps using this same object.
    ScriptedRandom &m_random = m_fixture.fakes().random;

    // Plain QWidget is enough for sending mouse events; name the type to read a text or picture.
    // The Latin-1 bytes are a temporary, so the pointer handed on is valid only during this call.
    template <typename T = QWidget> T *control(const QString &name)
    {
        return m_fixture.control<T>(name.toLatin1().constData());
    }
    QLineEdit *subjectBox() { return m_fixture.subjectBox(); }
    // The text of a label on the window, not its title bar. Naming a stone, casting and analysing
    // all write to it.
    QString title() { return m_fixture.text("Label1"); }
    Runcstfrm *window() { return &m_fixture.mat(); }

private Q_SLOTS:
    // Qt Test calls this before every data row too, so no row sees the spread or title left by
    // another.
    void init() { m_fixture.start(); }

    // Fails the test too if the scripted numbers ran out.
    void cleanup() { m_fixture.stop(); }

    // CAST by button, access key or F5: the stones show their faces at their new
    // places, odds and rating appear, the blackboard empties, the subject box keeps
    // its text and the focus.
    void castShowsSpread_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("CAST button") << "click";
        QTest::newRow("Alt+C") << "alt";
        QTest::newRow("F5") << "f5";
    }
    void castShowsSpread()
    {
        QFETCH(QString, how);
        QTest::keyClicks(subjectBox(), QStringLiteral(" MY JOB "));
        m_random.numbers = castLaying(
            0.875f,
            {.left = "EOLGIZ INVERTED", .centre = "URUZ", .right = "MANNAZ", .turnedFrom = "FEHU"},
            0.0f);
        // Both key rows send their key to the subject box, not to the button, so they also check
        // that the cast can be reached while typing there.
        if (how == QLatin1String("click"))
            QTest::mouseClick(control(QStringLiteral("Command1")), Qt::LeftButton);
        else if (how == QLatin1String("alt"))
            QTest::keyClick(subjectBox(), Qt::Key_C, Qt::AltModifier);
        else
            QTest::keyClick(subjectBox(), Qt::Key_F5);
        // Waits rather than checking at once, since a button pressed by its access key may act a
        // moment later. It also proves that the cast used up the whole script.
        QTRY_VERIFY(m_random.numbers.isEmpty());

        // Each control is paired with the catalogue index of the face scripted for it: EOLGIZ
        // INVERTED on the left is 29, URUZ 5, MANNAZ 1.
        const std::array<std::pair<const char *, int>, 3> stones{
            {{"Image27", 29}, {"Image28", 5}, {"Image29", 1}}};
        const std::array<QPoint, 3> places{QPoint(1200, 1100), QPoint(2920, 1100),
                                           QPoint(4780, 1100)};
        for (std::size_t i = 0; i < 3; ++i) {
            auto *stone = control<PictureControl>(QString::fromLatin1(stones[i].first));
            QCOMPARE(stone->picture(), m_fixture.catalogue().facePicture(stones[i].second));
            QCOMPARE(stone->pos(), twipsPoint(places[i]));
        }
        QCOMPARE(control<QLabel>(QStringLiteral("Label3"))->text(),
                 QStringLiteral("8750000011 : 1"));
        QCOMPARE(title(), QStringLiteral("VERY GOOD SPREAD"));
        for (const char *name : {"Text2", "Text3", "Text5", "Text6", "Text7", "Text8", "Text9"})
            QVERIFY2(control<QLineEdit>(QString::fromLatin1(name))->text().isEmpty(), name);
        QCOMPARE(control<QLabel>(QStringLiteral("Label4"))->text(), QString());
        QCOMPARE(subjectBox()->text(), QStringLiteral(" MY JOB "));
        QCOMPARE(QApplication::focusWidget(), subjectBox());
        QCOMPARE(window()->state().stateMarker, QStringLiteral("1"));
    }

    // A double-click names the stone by its face, or by its position when it shows
    // none; the state marker becomes "2". A single click does nothing.
    void doubleClickNamesStone_data()
    {
        // Only "clear" has an effect here; an empty string goes straight to the clicks. An empty
        // cast list likewise means that no cast is made.
        QTest::addColumn<QString>("before");
        QTest::addColumn<QList<float>>("cast");
        QTest::addColumn<QString>("stone");
        QTest::addColumn<QString>("name");
        const QList<float> none;
        QTest::newRow("left before any cast") << "" << none << "Image27"
                                              << "THE FUTURE";
        QTest::newRow("centre before any cast") << "" << none << "Image28"
                                                << "ACTION REQUIRED";
        QTest::newRow("right before any cast") << "" << none << "Image29"
                                               << "PRESENT SITUATION";
        // The centre stone did show EHWAS INVERTED, yet after CLEAR it must go back to the name of
        // its position.
        QTest::newRow("centre after CLEAR")
            << "clear" << castLaying(0.5f, {"GEBO", "EHWAS INVERTED", "JAERA"}) << "Image28"
            << "ACTION REQUIRED";
        // This row and the next differ only in the centre stone. The spellings EHWAS INVERTED and
        // EHWAZ are both matched exactly, so don't make them uniform.
        QTest::newRow("EHWAS INVERTED")
            << "" << castLaying(0.5f, {"GEBO", "EHWAS INVERTED", "JAERA"}) << "Image28"
            << "EHWAS INVERTED";
        QTest::newRow("EHWAZ") << "" << castLaying(0.5f, {"GEBO", "EHWAZ", "JAERA"}) << "Image28"
                               << "EHWAZ";
        QTest::newRow("blank rune")
            << "" << castLaying(0.5f, {"THE BLANK RUNE", "GEBO", "IHWAS"}) << "Image27"
            << "THE BLANK RUNE";
        QTest::newRow("inverted on the right")
            << "" << castLaying(0.5f, {"GEBO", "IHWAS", "WYNJO INVERTED"}) << "Image29"
            << "WYNJO INVERTED";
    }
    void doubleClickNamesStone()
    {
        QFETCH(QString, before);
        QFETCH(QList<float>, cast);
        QFETCH(QString, stone);
        QFETCH(QString, name);
        if (!cast.isEmpty()) {
            m_random.numbers = cast;
            window()->mnuCast_Click();
        }
        if (before == QLatin1String("clear"))
            window()->mnuClear_Click();
        // Read after the cast and CLEAR, as either may change the title; the single click is then
        // the only thing that could alter it.
        const QString titleBefore = title();
        QTest::mouseClick(control(stone), Qt::LeftButton);
        QCOMPARE(title(), titleBefore);
        QTest::mouseDClick(control(stone), Qt::LeftButton);
        QCOMPARE(title(), name);
        QCOMPARE(window()->state().stateMarker, QStringLiteral("2"));
        // A second double-click must give the same name again: naming doesn't toggle.
        QTest::mouseDClick(control(stone), Qt::LeftButton);
        QCOMPARE(title(), name);
    }

    // Naming the three stones in turn leaves the last one's name; the analysis that
    // follows opens with the sentence for a named stone and reads every face.
    void nameThenAnalyse()
    {
        m_random.numbers = castLaying(0.9f, {"FEHU", "URUZ", "MANNAZ"});
        QTest::keyClick(subjectBox(), Qt::Key_F5);
        // The order matters: Image29 comes last and shows MANNAZ, the name expected in the title.
        for (const char *stone : {"Image27", "Image28", "Image29"})
            QTest::mouseDClick(control(QString::fromLatin1(stone)), Qt::LeftButton);
        QCOMPARE(title(), QStringLiteral("MANNAZ"));
        QTest::keyClicks(subjectBox(), QStringLiteral(" LOVE "));
        QTest::keyClick(subjectBox(), Qt::Key_F6);
        QCOMPARE(control<QLineEdit>(QStringLiteral("Text2"))->text(),
                 QStringLiteral("THIS RUNE SPREAD APPEARS TO SHOW THAT"));
        QCOMPARE(control<QLineEdit>(QStringLiteral("Text5"))->text(),
                 QStringLiteral("YOU ARE THINKING TOO MUCH ABOUT YOURSELF."));
        QCOMPARE(control<QLineEdit>(QStringLiteral("Text7"))->text(),
                 QStringLiteral("THAT YOU DO NOT RESIST CHANGE."));
        QCOMPARE(control<QLineEdit>(QStringLiteral("Text9"))->text(),
                 QStringLiteral("YOU WILL ENJOY THE FRUITS OF LIFE."));
        QCOMPARE(control<QLabel>(QStringLiteral("Label4"))->text(),
                 QStringLiteral("ANALYSIS COMPLETE"));
        // Only the fixed start is compared, because the rest varies with the day of the run. It
        // also shows that the analysis replaced the stone's name.
        QVERIFY(title().startsWith(QStringLiteral(" DATE ")));
        // The subject is kept as typed, spaces included, although the box itself is emptied.
        QCOMPARE(window()->state().assessedSubject, QStringLiteral(" LOVE "));
        QCOMPARE(subjectBox()->text(), QString());
        QCOMPARE(QApplication::focusWidget(), subjectBox());
    }

    // The message line lies in front of the stones: where a low stone reaches it, a
    // click there reaches the message line.
    void messageLineInFrontOfStone()
    {
        QList<float> cast = castLaying(0.5f, {"GEBO", "IHWAS", "JAERA"});
        // The largest float below 1, the top of a range that excludes 1 itself. Index 7 depends on
        // the order in which castLaying lists its numbers, so a change there must be followed
        // here.
        cast[7] = std::nextafter(1.0f, 0.0f); // the left stone's top edge: as low as it goes
        m_random.numbers = cast;
        window()->mnuCast_Click();
        QWidget *stone = control(QStringLiteral("Image27"));
        QWidget *message = control(QStringLiteral("Label4"));
        // Without an overlap the point below would lie on neither control and the test would prove
        // nothing.
        QVERIFY(stone->geometry().intersects(message->geometry()));
        const QPoint both = stone->geometry().intersected(message->geometry()).center();
        // childAt returns the frontmost visible child, so this checks stacking order without a
        // click. The point fits because both geometries are in the central widget's coordinates,
        // which holds while both controls are its direct children.
        QCOMPARE(window()->centralWidget()->childAt(both), message);
    }
};

SKELVANE_TEST_MAIN(TestCastAndName)
#include "tst_castandname.moc"
