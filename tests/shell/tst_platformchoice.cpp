// The window system the program asks Qt for, from what the session offers: X11 wherever
// there is one, but Wayland first on KDE Plasma, Wayland where it is alone, and the user's
// own choice where they made one.

#include "shell/platformchoice.h"

#include <QTest>

// Table-driven check of chosenPlatform(): each row of choice_data() gives a made-up session as
// NAME=value strings, a list of command-line arguments and the platform string expected back.
// QTest runs choice() once per row, which builds an environment from the strings and compares the
// function's answer. The rows share no state, so their order doesn't matter and a new case needs
// only a new row.
class TestPlatformChoice : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void choice_data()
    {
        // The column names and types here must match the QFETCH lines in choice(), which look the
        // values up by name at run time.
        QTest::addColumn<QStringList>("variables"); // NAME=value
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("platform"); // empty: Qt's own choice
        QTest::newRow("X11 only") << QStringList{"DISPLAY=:0", "XDG_SESSION_TYPE=x11"}
                                  << QStringList() << "xcb";
        QTest::newRow("Wayland with XWayland")
            << QStringList{"DISPLAY=:0", "WAYLAND_DISPLAY=wayland-0", "XDG_SESSION_TYPE=wayland"}
            << QStringList() << "xcb";
        QTest::newRow("Wayland alone")
            << QStringList{"WAYLAND_DISPLAY=wayland-0", "XDG_SESSION_TYPE=wayland"} << QStringList()
            << "wayland";
        // The display is given as a socket path and XDG_SESSION_TYPE is absent, so the answer has
        // to come from WAYLAND_DISPLAY being set.
        QTest::newRow("Wayland alone, no session type")
            << QStringList{"WAYLAND_DISPLAY=/run/user/1000/wayland-1"} << QStringList()
            << "wayland";
        // Plasma's X11 windows blur at a high-DPI scale, its Wayland windows stay sharp; X11
        // where Qt's Wayland platform is missing.
        QTest::newRow("KDE Plasma on Wayland with XWayland")
            << QStringList{"DISPLAY=:1", "WAYLAND_DISPLAY=wayland-0", "XDG_SESSION_TYPE=wayland",
                           "XDG_CURRENT_DESKTOP=KDE"}
            << QStringList() << "wayland;xcb";
        // XDG_CURRENT_DESKTOP is a colon-separated list, so KDE must be found as one entry of
        // Neon:KDE; comparing the whole value with KDE would fail this row.
        QTest::newRow("Plasma named among other desktops")
            << QStringList{"DISPLAY=:1", "WAYLAND_DISPLAY=wayland-0",
                           "XDG_CURRENT_DESKTOP=Neon:KDE"}
            << QStringList() << "wayland;xcb";
        QTest::newRow("KDE Plasma on X11")
            << QStringList{"DISPLAY=:0", "XDG_SESSION_TYPE=x11", "XDG_CURRENT_DESKTOP=KDE"}
            << QStringList() << "xcb";
        // Without DISPLAY there is no X11 to fall back on, so the expected list loses its xcb
        // entry even on Plasma.
        QTest::newRow("KDE Plasma on Wayland alone")
            << QStringList{"WAYLAND_DISPLAY=wayland-0", "XDG_CURRENT_DESKTOP=KDE"} << QStringList()
            << "wayland";
        // GNOME's X11 windows are sharp at its scales, and keep their places.
        QTest::newRow("GNOME on Wayland with XWayland")
            << QStringList{"DISPLAY=:0", "WAYLAND_DISPLAY=wayland-0", "XDG_SESSION_TYPE=wayland",
                           "XDG_CURRENT_DESKTOP=GNOME"}
            << QStringList() << "xcb";
        QTest::newRow("Ubuntu's GNOME") << QStringList{"DISPLAY=:0", "WAYLAND_DISPLAY=wayland-0",
                                                       "XDG_CURRENT_DESKTOP=ubuntu:GNOME"}
                                        << QStringList() << "xcb";
        QTest::newRow("the user's QT_QPA_PLATFORM")
            << QStringList{"DISPLAY=:0", "WAYLAND_DISPLAY=wayland-0", "QT_QPA_PLATFORM=wayland"}
            << QStringList() << QString();
        QTest::newRow("the user's QT_QPA_PLATFORM on X11")
            << QStringList{"DISPLAY=:0", "QT_QPA_PLATFORM=offscreen"} << QStringList() << QString();
        QTest::newRow("the user's -platform")
            << QStringList{"DISPLAY=:0", "WAYLAND_DISPLAY=wayland-0"}
            << QStringList{"-platform", "wayland"} << QString();
        QTest::newRow("the user's QT_QPA_PLATFORM on KDE Plasma")
            << QStringList{"DISPLAY=:1", "WAYLAND_DISPLAY=wayland-0", "XDG_CURRENT_DESKTOP=KDE",
                           "QT_QPA_PLATFORM=xcb"}
            << QStringList() << QString();
        QTest::newRow("the user's -platform on KDE Plasma")
            << QStringList{"DISPLAY=:1", "WAYLAND_DISPLAY=wayland-0", "XDG_CURRENT_DESKTOP=KDE"}
            << QStringList{"-platform", "xcb"} << QString();
        // The variable is present but its value is empty, so a test for presence alone would
        // wrongly return the empty string here instead of xcb.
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
        // Starts out empty rather than as a copy of the system environment, so the DISPLAY or
        // desktop of the machine running the test can't sway a row.
        QProcessEnvironment environment;
        // Splits at the first equals sign only: section 0 to 0 is the name, and section 1 onwards
        // is all the rest. QT_QPA_PLATFORM= is therefore inserted with an empty value.
        for (const QString &variable : variables)
            environment.insert(variable.section(QLatin1Char('='), 0, 0),
                               variable.section(QLatin1Char('='), 1));
        QCOMPARE(chosenPlatform(environment, arguments), platform);
    }
};

// Runs on a QCoreApplication, so the test needs no display of its own.
QTEST_GUILESS_MAIN(TestPlatformChoice)
#include "tst_platformchoice.moc"
