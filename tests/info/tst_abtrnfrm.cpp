// The About window: opened once by F2 or the title line, closed by any click, the
// link line asking the system to open the web page first.

#include "controls/caption.h"
#include "core/product.h"
#include "info/abtrnfrm.h"
#include "support/testapp.h"
#include "support/windowfixture.h"

#include <QLabel>
#include <QPushButton>
#include <QScreen>

class TestAbtrnfrm : public QObject
{
    Q_OBJECT

    WindowFixture m_fixture;

private Q_SLOTS:
    void init() { m_fixture.start(); }
    void cleanup() { m_fixture.stop(); }

    // However often it is asked for, there is one About window, and the command
    // brings back the very window that is open.
    void opensOnce_data()
    {
        QTest::addColumn<QString>("second");
        QTest::newRow("F2 twice") << "F2";
        QTest::newRow("F2, then a double-click on the title line") << "title";
    }
    void opensOnce()
    {
        QFETCH(QString, second);
        QPointer<QWidget> first = m_fixture.openByKey(QStringLiteral("Abtrnfrm"), Qt::Key_F2);
        QVERIFY(first);
        if (second == QLatin1String("F2"))
            m_fixture.openByKey(QStringLiteral("Abtrnfrm"), Qt::Key_F2);
        else
            m_fixture.doubleClick("Label1");
        QCOMPARE(WindowFixture::windows(QStringLiteral("Abtrnfrm")).size(), 1);
        QCOMPARE(WindowFixture::window(QStringLiteral("Abtrnfrm")), first.data());
    }

    // A double-click on the title line first sends the focus to the subject box, as
    // its click does, then opens the About window.
    void titleLineDoubleClick()
    {
        auto *cast = m_fixture.mat().findChild<QPushButton *>(QStringLiteral("Command1"));
        cast->setFocus();
        QTest::mouseDClick(m_fixture.mat().findChild<QWidget *>(QStringLiteral("Label1")),
                           Qt::LeftButton);
        QCOMPARE(m_fixture.mat().focusWidget()->objectName(), QStringLiteral("Text10"));
        QVERIFY(WindowFixture::window(QStringLiteral("Abtrnfrm")));
    }

    // The window: no title bar (its title is for window lists), no task bar button, fixed
    // 308 x 227 white client area, centred on the screen, and nothing that takes the focus.
    void frameAndPlace()
    {
        QWidget *about = m_fixture.open(QStringLiteral("Abtrnfrm"));
        QVERIFY(about);
        QVERIFY(about->windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(about->windowTitle(), QStringLiteral("About Skelvane"));
        QCOMPARE(about->windowFlags() & Qt::WindowType_Mask, Qt::Tool);
        QCOMPARE(about->size(), QSize(308, 227));
        QCOMPARE(about->minimumSize(), about->maximumSize());
        const QPoint centre = about->screen()->availableGeometry().center();
        QVERIFY(qAbs(about->geometry().center().x() - centre.x()) <= 1);
        QVERIFY(qAbs(about->geometry().center().y() - centre.y()) <= 1);
        QCOMPARE(about->palette().color(QPalette::Window), QColor(Qt::white));
        for (QWidget *child : about->findChildren<QWidget *>())
            QVERIFY2(child->focusPolicy() == Qt::NoFocus, qPrintable(child->objectName()));
    }

    // A click on the icon, the title, the version, the copyright line or an empty
    // spot closes the window at once, without asking for the web page; the next
    // opening makes a new window.
    void clickCloses_data()
    {
        QTest::addColumn<QPoint>("twips");
        QTest::newRow("icon") << QPoint(2355, 390);
        QTest::newRow("title") << QPoint(2300, 1100);
        QTest::newRow("version") << QPoint(2600, 1900);
        QTest::newRow("copyright line") << QPoint(2400, 3100);
        QTest::newRow("empty spot at the top left") << QPoint(300, 300);
        QTest::newRow("empty spot at the bottom right") << QPoint(4500, 3300);
    }
    void clickCloses()
    {
        QFETCH(QPoint, twips);
        QPointer<QWidget> about = m_fixture.open(QStringLiteral("Abtrnfrm"));
        QVERIFY(about);
        WindowFixture::clickAt(about, twips);
        QTRY_VERIFY(about.isNull());
        QVERIFY(m_fixture.fakes().urlOpener.opened.isEmpty());
        QWidget *again = m_fixture.open(QStringLiteral("Abtrnfrm"));
        QVERIFY(again);
    }

    // Closed by the window manager (Alt+F4, the task bar), the window goes as a click takes
    // it, without asking for the web page.
    void closedByWindowManager()
    {
        QPointer<QWidget> about = m_fixture.open(QStringLiteral("Abtrnfrm"));
        QVERIFY(about);
        WindowFixture::closeByWindowManager(about);
        QTRY_VERIFY(about.isNull());
        QVERIFY(m_fixture.fakes().urlOpener.opened.isEmpty());
        QVERIFY(m_fixture.open(QStringLiteral("Abtrnfrm")));
    }

    // The link line asks the system to open the product's web page, then closes the
    // window; a refusal changes nothing and shows no message.
    void linkLine_data()
    {
        QTest::addColumn<bool>("opens");
        QTest::newRow("the system opens the page") << true;
        QTest::newRow("the system cannot open it") << false;
    }
    void linkLine()
    {
        QFETCH(bool, opens);
        m_fixture.fakes().urlOpener.succeeds = opens;
        QPointer<QWidget> about = m_fixture.open(QStringLiteral("Abtrnfrm"));
        QVERIFY(about);
        WindowFixture::clickAt(about, QPoint(2300, 2775));
        QCOMPARE(m_fixture.fakes().urlOpener.opened, QList<QUrl>{QUrl(QStringLiteral(SKELVANE_WEB_PAGE))});
        QTRY_VERIFY(about.isNull());
        QVERIFY(m_fixture.fakes().messages.shown.isEmpty());
        QVERIFY(m_fixture.mat().isVisible());
    }

    // Texts, colours, fonts and tooltips, front to back.
    void controls_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<bool>("underlined");
        QTest::addColumn<QString>("toolTip");
        QTest::newRow("Label5") << "Label5"
                                << QStringLiteral("Skelvane Works        ") +
                                       QStringLiteral(SKELVANE_WEB_PAGE)
                                << QColor(0, 0, 192) << 11 << true
                                << "if you're online, click to visit the web site";
        QTest::newRow("Label2(0)") << "Label2(0)"
                                   << "SKELVANE" << QColor(0, 192, 0) << 38 << false << "";
        QTest::newRow("Label4") << "Label4" << QStringLiteral("Version ") + Product::Version
                                << QColor(Qt::black) << 11 << false << "";
        QTest::newRow("Label3") << "Label3"
                                << "Copyright \u00A9 Skelvane Works. All rights reserved."
                                << QColor(128, 128, 128) << 9 << false << "";
        QTest::newRow("Label2(1)") << "Label2(1)"
                                   << "SKELVANE" << QColor(192, 192, 192) << 38 << false << "";
    }
    void controls()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QColor, colour);
        QFETCH(int, pixelSize);
        QFETCH(bool, underlined);
        QFETCH(QString, toolTip);
        QWidget *about = m_fixture.open(QStringLiteral("Abtrnfrm"));
        QVERIFY(about);
        auto *label = WindowFixture::control<QLabel>(about, name);
        QCOMPARE(label->text(), text);
        QCOMPARE(label->palette().color(QPalette::WindowText), colour);
        QVERIFY(!label->autoFillBackground());
        QCOMPARE(label->font().pixelSize(), pixelSize);
        QCOMPARE(label->font().underline(), underlined);
        QCOMPARE(label->toolTip(), toolTip);
        QCOMPARE(QFontInfo(label->font()).family(), QStringLiteral("Liberation Sans"));
        // Every text fits its label on one line.
        QVERIFY(QFontMetrics(label->font()).horizontalAdvance(text) <= label->width());
        QVERIFY(QFontMetrics(label->font()).height() <= label->height());
    }

    // The controls lie at their places, from front to back; the shadow lies 3 pixels
    // right of and 2 below the title.
    void stacking()
    {
        QWidget *about = m_fixture.open(QStringLiteral("Abtrnfrm"));
        QVERIFY(about);
        QStringList frontToBack;
        const QObjectList children = about->children();
        for (auto child = children.crbegin(); child != children.crend(); ++child) {
            if ((*child)->isWidgetType())
                frontToBack << (*child)->objectName();
        }
        QCOMPARE(frontToBack, (QStringList{"DialogFrame", "Label5", "Image2", "Label2(0)", "Label4",
                                           "Label3", "Image1", "Label2(1)", "Shape1"}));
        QCOMPARE(WindowFixture::control(about, QStringLiteral("Image2"))->geometry(),
                 QRect(-2, -5, 311, 236));
        QCOMPARE(WindowFixture::control(about, QStringLiteral("Label2(1)"))->pos() -
                     WindowFixture::control(about, QStringLiteral("Label2(0)"))->pos(),
                 QPoint(3, 2));
        QCOMPARE(WindowFixture::control(about, QStringLiteral("Image1"))->geometry(),
                 QRect(141, 10, 32, 32));
    }
};

SKELVANE_TEST_MAIN(TestAbtrnfrm)
#include "tst_abtrnfrm.moc"
