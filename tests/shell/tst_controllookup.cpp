// A window finds its controls by name and kind (Controls::get). A misspelt name, or a name
// asked for as the wrong kind, is a programming error that must stop the program at once in
// every build, naming the window and the control, rather than hand back null to crash later
// somewhere else. qFatal ends the process, so each lookup runs in a child: this very program,
// started again with --lookup, builds a window's real table and looks one control up.

#include "controls/caption.h"
#include "controls/commandbutton.h"
#include "controls/controltable.h"
#include "controls/picturecontrol.h"
#include "info/abtrnfrm.h"
#include "info/futhrkfrm.h"
#include "shell/runcstfrm.h"
#include "support/testapp.h"

#include <QProcess>

#include <cstdio>
#include <cstring>

namespace {

struct Window
{
    const Control::WindowRow &(*row)();
    Control::Table (*table)();
};

Window windowCalled(const QString &name)
{
    if (name == QLatin1String("Abtrnfrm"))
        return {&Abtrnfrm::windowRow, &Abtrnfrm::table};
    if (name == QLatin1String("Futhrkfrm"))
        return {&Futhrkfrm::windowRow, &Futhrkfrm::table};
    return {&Runcstfrm::windowRow, &Runcstfrm::table};
}

// The child: builds `window`'s table on a stand-in carrying the window's own facts, and looks
// `control` up as `kind`. Prints "found" and ends normally if the lookup succeeds.
int lookUp(const QString &window, const QString &control, const QString &kind)
{
    const Window made = windowCalled(window);
    QWidget standIn;
    Control::apply(made.row(), &standIn);
    const Control::Controls controls = Control::build(made.table(), &standIn, &standIn);
    QWidget *found = nullptr;
    if (kind == QLatin1String("PictureControl"))
        found = controls.get<PictureControl>(control);
    else if (kind == QLatin1String("Caption"))
        found = controls.get<Caption>(control);
    else if (kind == QLatin1String("CommandButton"))
        found = controls.get<CommandButton>(control);
    std::printf("found %s\n", qPrintable(found ? found->objectName() : QString()));
    return found ? 0 : 2;
}

} // namespace

class TestControlLookup : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void lookup_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("fatal"); // empty: the lookup succeeds
        struct Case
        {
            const char *row, *window, *control, *kind, *fatal;
        };
        const Case cases[] = {
            {"a control of the table", "Runcstfrm", "Image27", "PictureControl", ""},
            {"a computed name", "Futhrkfrm", "Image2(21)", "PictureControl", ""},
            {"a misspelt name", "Runcstfrm", "Image99", "PictureControl",
             "Controls::get: Runcstfrm has no control \"Image99\""},
            {"a name in the wrong case", "Runcstfrm", "label1", "Caption",
             "Controls::get: Runcstfrm has no control \"label1\""},
            {"a computed name past the table", "Futhrkfrm", "Image2(24)", "PictureControl",
             "Controls::get: Futhrkfrm has no control \"Image2(24)\""},
            {"a caption asked for as a picture", "Runcstfrm", "Label1", "PictureControl",
             "Controls::get: Runcstfrm: \"Label1\" is a Caption, not a PictureControl"},
            {"a picture asked for as a caption", "Abtrnfrm", "Image2", "Caption",
             "Controls::get: Abtrnfrm: \"Image2\" is a PictureControl, not a Caption"},
            {"a field asked for as a button", "Runcstfrm", "Text2", "CommandButton",
             "Controls::get: Runcstfrm: \"Text2\" is a DisplayField, not a CommandButton"},
        };
        for (const Case &c : cases)
            QTest::newRow(c.row) << QString::fromUtf8(c.window) << QString::fromUtf8(c.control)
                                 << QString::fromUtf8(c.kind) << QString::fromUtf8(c.fatal);
    }
    void lookup()
    {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(QString, kind);
        QFETCH(QString, fatal);
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--lookup"), window, control, kind});
        QVERIFY2(child.waitForFinished(60000), "the lookup never ended");
        const QString out = QString::fromLocal8Bit(child.readAllStandardOutput());
        const QString err = QString::fromLocal8Bit(child.readAllStandardError());
        if (fatal.isEmpty()) {
            QCOMPARE(child.exitStatus(), QProcess::NormalExit);
            QCOMPARE(child.exitCode(), 0);
            QCOMPARE(out.trimmed(), QStringLiteral("found ") + control);
            return;
        }
        // Stopped at once: aborted, never reaching the line after the lookup.
        QVERIFY2(child.exitStatus() == QProcess::CrashExit || child.exitCode() != 0,
                 qPrintable(out + err));
        QVERIFY2(!out.contains(QLatin1String("found")), qPrintable(out));
        QVERIFY2(err.contains(fatal), qPrintable(err));
    }
};

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    prepareTestApplication();
    if (argc == 5 && std::strcmp(argv[1], "--lookup") == 0)
        return lookUp(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]),
                      QString::fromLocal8Bit(argv[4]));
    TestControlLookup test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_controllookup.moc"
