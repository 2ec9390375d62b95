// The splash window: its look, the count of timer ticks from the latest
// activation, the ways it ends, the main window opening exactly once, and the
// splash picture itself.

#include "controls/caption.h"
#include "controls/dialogframe.h"
#include "controls/programicon.h"
#include "core/product.h"
#include "runes/resourcepicture.h"
#include "shell/runcstfrm.h"
#include "shell/starform6.h"
#include "support/fakeseams.h"
#include "support/testapp.h"
#include "support/windowfixture.h"

#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QResource>
#include <QScreen>
#include <QTimer>
#include <QtEndian>

#include <memory>
#include <optional>

class TestStarForm6 : public QObject
{
    Q_OBJECT

    std::unique_ptr<Catalogue> m_catalogue;
    std::optional<FakeSeams> m_seams; // new for each test
    std::unique_ptr<Runcstfrm> m_main;
    int m_opened = 0;
    QPointer<StarForm6> m_splash;
    std::unique_ptr<QWidget> m_otherApplication;

    QTimer *timer() { return m_splash->findChild<QTimer *>(QStringLiteral("Timer1")); }

    // One tick of the running timer, delivered as the event loop would deliver it.
    void tick()
    {
        QTimer *running = timer();
        QVERIFY(running->isActive());
        QTimerEvent elapsed(running->timerId());
        QCoreApplication::sendEvent(running, &elapsed);
    }

    // The user switches to another application and back to the splash window.
    void switchAwayAndBack()
    {
        m_otherApplication->show();
        m_otherApplication->activateWindow();
        QTRY_VERIFY(m_otherApplication->isActiveWindow());
        m_otherApplication->hide();
        m_splash->activateWindow();
        QTRY_VERIFY(m_splash->isActiveWindow());
    }

    static QImage iconImage(const QIcon &icon)
    {
        return icon.pixmap(32).toImage().convertToFormat(QImage::Format_ARGB32);
    }

    // The splash has ended: the main window opened once, with the program icon and
    // the focus in its subject box, and the splash window is gone.
    void verifyEnded()
    {
        QCOMPARE(m_opened, 1);
        QVERIFY(m_main && m_main->isVisible());
        QCOMPARE(iconImage(m_main->windowIcon()), iconImage(programIcon()));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(m_splash.isNull());
        QTRY_COMPARE(QApplication::focusWidget(),
                     m_main->findChild<QLineEdit *>(QStringLiteral("Text10")));
        QCOMPARE(m_main->findChild<QLineEdit *>(QStringLiteral("Text10"))->text(), QString());
    }

private Q_SLOTS:
    void initTestCase() { m_catalogue = std::make_unique<Catalogue>(); }

    void init()
    {
        m_opened = 0;
        m_seams.emplace();
        m_otherApplication = std::make_unique<QWidget>();
        m_otherApplication->setObjectName(QStringLiteral("other application"));
        m_splash = new StarForm6([this] {
            ++m_opened;
            m_main = std::make_unique<Runcstfrm>(*m_catalogue, m_seams->seams());
            m_main->Form_Load();
        });
        m_splash->show();
        m_splash->activateWindow();
        QVERIFY(QTest::qWaitForWindowExposed(m_splash));
        QTRY_VERIFY(m_splash->isActiveWindow());
    }

    void cleanup()
    {
        delete m_splash;
        m_main.reset();
        m_otherApplication.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(QApplication::topLevelWidgets().size(), 0);
    }

    // A frameless, fixed, centred window outside the task bar, with the splash
    // picture from its corner, the yellow version label and the hidden button
    // holding the focus; the timer runs from the start.
    void startsFramelessCentredWithFocusOnHiddenButton()
    {
        QCOMPARE(m_splash->objectName(), QStringLiteral("StarForm6"));
        const Qt::WindowFlags flags = m_splash->windowFlags();
        QVERIFY(flags.testFlag(Qt::FramelessWindowHint));
        QCOMPARE(flags & Qt::WindowType_Mask, Qt::Tool);
        QCOMPARE(m_splash->size(), QSize(452, 450));
        QCOMPARE(m_splash->minimumSize(), m_splash->maximumSize());
        const QPoint offCentre =
            m_splash->frameGeometry().center() - m_splash->screen()->availableGeometry().center();
        QVERIFY(qAbs(offCentre.x()) <= 1 && qAbs(offCentre.y()) <= 1);
        QVERIFY(!iconImage(programIcon()).isNull());
        QCOMPARE(iconImage(m_splash->windowIcon()), iconImage(programIcon()));
        // Decoded once: every window shares the one icon.
        QCOMPARE(m_splash->windowIcon().cacheKey(), programIcon().cacheKey());

        auto *version = m_splash->findChild<Caption *>(QStringLiteral("Label1"));
        QVERIFY(version);
        QCOMPARE(version->text(), Product::Version);
        QCOMPARE(version->geometry(), QRect(393, 112, 24, 20));
        QCOMPARE(version->palette().color(QPalette::WindowText), QColor(255, 255, 0));
        QVERIFY(!version->autoFillBackground());
        QCOMPARE(version->font().pixelSize(), 13);
        QCOMPARE(QFontInfo(version->font()).family(), QStringLiteral("Liberation Sans"));

        auto *hidden = m_splash->findChild<QPushButton *>(QStringLiteral("Command1"));
        QVERIFY(hidden);
        QVERIFY(hidden->text().isEmpty());
        QVERIFY(hidden->geometry().right() < 0);
        QCOMPARE(QApplication::focusWidget(), hidden);

        QCOMPARE(timer()->interval(), 1000);
        QVERIFY(timer()->isActive());
        QCOMPARE(m_splash->starCount(), qint16(0));
        QCOMPARE(m_opened, 0);
    }

    // The picture fills the window from its top-left corner; around the version
    // label the window shows the picture's own pixels, beyond it the white ground
    // (its edge is tst_dialogframes' to check).
    void showsThePicture()
    {
        const QImage picture(QStringLiteral(SOURCE_ASSETS "/splash.bmp"));
        QVERIFY(!picture.isNull());
        const QImage shown = m_splash->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRect label = m_splash->findChild<QWidget *>(QStringLiteral("Label1"))->geometry();
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                // The window's own edge lies over its outermost pixels.
                const int depth = std::min({x, y, shown.width() - 1 - x, shown.height() - 1 - y});
                if (label.contains(x, y) || depth < DialogFrame::Width)
                    continue;
                const QRgb expected =
                    x < picture.width() ? picture.pixel(x, y) : qRgb(255, 255, 255);
                if (shown.pixel(x, y) != expected)
                    QFAIL(qPrintable(QStringLiteral("pixel %1,%2").arg(x).arg(y)));
            }
        }
    }

    // The splash ends on the sixth tick after the latest activation, and not before.
    // A script: t a tick of the timer, a switch to another application and back.
    void ticksFromLatestActivation_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<int>("endsAfter"); // events played when it ends; -1: still open
        QTest::newRow("five ticks") << "ttttt" << -1;
        QTest::newRow("six ticks") << "tttttt" << 6;
        QTest::newRow("three ticks, back, five ticks") << "ttt"
                                                          "a"
                                                          "ttttt"
                                                       << -1;
        QTest::newRow("three ticks, back, six ticks") << "ttt"
                                                         "a"
                                                         "tttttt"
                                                      << 10;
        QTest::newRow("five ticks, back twice, six ticks") << "ttttt"
                                                              "a"
                                                              "t"
                                                              "a"
                                                              "tttttt"
                                                           << 14;
    }
    void ticksFromLatestActivation()
    {
        QFETCH(QString, script);
        QFETCH(int, endsAfter);
        int played = 0;
        for (const QChar event : script) {
            if (event == QLatin1Char('t'))
                tick();
            else
                switchAwayAndBack();
            ++played;
            if (event == QLatin1Char('a'))
                QCOMPARE(m_splash->starCount(), qint16(0));
            QCOMPARE(m_opened, played == endsAfter ? 1 : 0);
            if (m_opened)
                break;
        }
        if (endsAfter < 0) {
            QVERIFY(m_splash->isVisible());
            QVERIFY(!m_main);
            return;
        }
        QCOMPARE(played, endsAfter);
        verifyEnded();
    }

    // A click anywhere on the window, on the version label too, the space bar or a
    // close from the window system ends the splash at once; ticks or presses that
    // were already on their way open nothing more.
    void endsEarly_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QPoint>("at");
        QTest::newRow("click on the picture") << "click" << QPoint(225, 300);
        QTest::newRow("click on the version label") << "click" << QPoint(400, 120);
        QTest::newRow("space bar") << "space" << QPoint();
        QTest::newRow("closed by the window system") << "close" << QPoint();
    }
    void endsEarly()
    {
        QFETCH(QString, how);
        QFETCH(QPoint, at);
        tick();
        tick();
        QPointer<QTimer> running = timer();
        if (how == QLatin1String("click"))
            QTest::mouseClick(m_splash->childAt(at) ? m_splash->childAt(at) : m_splash.data(),
                              Qt::LeftButton, {}, at);
        else if (how == QLatin1String("space"))
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        else
            WindowFixture::closeByWindowManager(m_splash);
        QCOMPARE(m_opened, 1);
        QVERIFY(running.isNull() || !running->isActive());

        if (m_splash) {
            for (int i = 0; i < 6; ++i)
                m_splash->Timer1_Timer();
            m_splash->Form_Click();
            m_splash->Command1_Click();
        }
        QCOMPARE(m_opened, 1);
        verifyEnded();
        QVERIFY(running.isNull());
    }

    // The splash picture is a 451 x 451 Windows bitmap of 8 bits a pixel, with a
    // palette of at most 256 colours, read here from its header.
    void pictureFormat()
    {
        QFile file(QStringLiteral(SOURCE_ASSETS "/splash.bmp"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        const auto u16 = [&](int at) { return qFromLittleEndian<quint16>(bytes.constData() + at); };
        const auto s32 = [&](int at) { return qFromLittleEndian<qint32>(bytes.constData() + at); };
        QVERIFY(bytes.startsWith("BM"));
        QCOMPARE(s32(18), 451);
        QCOMPARE(qAbs(s32(22)), 451);
        QCOMPARE(u16(28), quint16(8));
        QCOMPARE(s32(30), 0); // not compressed
        QVERIFY(s32(46) == 0 || s32(46) <= 256);
        const QImage image = QImage::fromData(bytes, "BMP");
        QCOMPARE(image.format(), QImage::Format_Indexed8);
        QVERIFY(image.colorCount() <= 256);
        QVERIFY(image.colorCount() > 16);
    }

    // The program stores the picture as the screen's pixels and shows those stored bytes
    // where they lie: no decoded copy of them is made.
    void showsTheStoredPixelsInPlace()
    {
        const QResource stored(StarForm6::PictureResource);
        QVERIFY(stored.isValid());
        const QImage shown = resourcePicture(StarForm6::PictureResource);
        QCOMPARE(shown.size(), QSize(451, 451));
        QVERIFY(shown.constBits() >= stored.data());
        QVERIFY(shown.constBits() + shown.sizeInBytes() <= stored.data() + stored.size());
    }
};

SKELVANE_TEST_MAIN(TestStarForm6)
#include "tst_starform6.moc"
