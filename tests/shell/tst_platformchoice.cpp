// The window system the program asks Qt for, from what the session offers: X11 wherever
// there is one, Wayland where it is alone, and the user's own choice where they made one.

#include "shell/platformchoice.h"

#include <QTest>

class TestPlatformChoice : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void choice_data()
    {
        QTest::addColumn<QStringList>("variables"); // NAME=value
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("platform"); // empty: Qt's own choice
        QTest::newRow("X11 only") << QStringList{"DISPLAY=:0", "XDG_SESSION_TYPE=x11"}
                                  << QStringList() << "xcb";
        QTest::newRow("Wayland with XWayland")
            << QStringList{"DISPLAY=:0", "WAYLAND_DISPLAY=wayland-0", "XDG_SESSION_TYPE=wayland"}
            << QStringList() << "xcb";
        QTest::newRow("Wayland alone") << QStringList{"WAYLAND_DISPLAY=wayland-0",
                                                      "XDG_SESSION_TYPE=wayland"}
                                       << QStringList() << "wayland";
        QTest::newRow("Wayland alone, no session type")
            << QStringList{"WAYLAND_DISPLAY=/run/user/1000/wayland-1"} << QStringList()
            << "wayland";
        QTest::newRow("the user's QT_QPA_PLATFORM")
            << QStringList{"DISPLAY=:0", "WAYLAND_DISPLAY=wayland-0", "QT_QPA_PLATFORM=wayland"}
            << QStringList() << QString();
        QTest::newRow("the user's QT_QPA_PLATFORM on X11")
            << QStringList{"DISPLAY=:0", "QT_QPA_PLATFORM=offscreen"} << QStringList()
            << QString();
        QTest::newRow("the user's -platform")
            << QStringList{"DISPLAY=:0", "WAYLAND_DISPLAY=wayland-0"}
            << QStringList{"-platform", "wayland"} << QString();
        QTest::newRow("an empty QT_QPA_PLATFORM is no choice")
            << QStringList{"DISPLAY=:0", "WAYLAND_DISPLAY=wayland-0", "QT_QPA_PLATFORM="}
            << QStringList() << "xcb";
        QTest::newRow("no display at all") << QStringList() << QStringList() << QString();
    }
    void choice()
    {
        QFETCH(QStringList, variables);
        QFETCH(QStringList, arguments);
        QFETCH(QString, platform);
        QProcessEnvironment environment;
        for (const QString &variable : variables)
            environment.insert(variable.section(QLatin1Char('='), 0, 0),
                               variable.section(QLatin1Char('='), 1));
        QCOMPARE(chosenPlatform(environment, arguments), platform);
    }
};

QTEST_GUILESS_MAIN(TestPlatformChoice)
#include "tst_platformchoice.moc"
