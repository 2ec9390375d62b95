// A window finds its controls by name and kind (Controls::get), its rows by name
// (Control::row) and its subject icons by control (SubjectIcons::shownBy), and wires each
// control's handler to the window it is built for (Control::build, Control::buildMenus). A
// misspelt name, a name asked for as the wrong kind, or a handler of another window's class
// is a programming error that must stop the program at once in every build, naming what was
// asked, rather than hand back null or run a handler on the wrong object to fail later
// somewhere else. qFatal ends the process, so each case runs in a child: this very program,
// started again with the case's arguments, builds a window's real table and looks one thing
// up, or wires one table to one window.

#include "controls/caption.h"
#include "controls/commandbutton.h"
#include "controls/controltable.h"
#include "controls/picturecontrol.h"
#include "info/abtrnfrm.h"
#include "info/futhrkfrm.h"
#include "runes/catalogue.h"
#include "shell/runcstfrm.h"
#include "shell/subjecticons.h"
#include "support/childstop.h"
#include "support/fakeseams.h"
#include "support/testapp.h"

#include <QMainWindow>
#include <QMenuBar>

#include <cstdio>
#include <memory>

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

// The real windows the tables' handlers are wired to, with fakes for their seams; a plain
// main window for "QMainWindow".
struct RealWindows
{
    FakeSeams fakes;
    Catalogue catalogue;

    std::unique_ptr<QWidget> make(const QString &name)
    {
        if (name == QLatin1String("Abtrnfrm"))
            return std::make_unique<Abtrnfrm>(fakes.urlOpener);
        if (name == QLatin1String("Futhrkfrm"))
            return std::make_unique<Futhrkfrm>(nullptr);
        if (name == QLatin1String("Runcstfrm"))
            return std::make_unique<Runcstfrm>(catalogue, fakes.seams());
        return std::make_unique<QMainWindow>();
    }
};

// Builds `table`'s window's table on a stand-in carrying the window's own facts, its
// handlers wired to a real window of class `window`.
Control::Controls buildOnStandIn(QWidget &standIn, const QString &table, QWidget *window)
{
    const Window made = windowCalled(table);
    Control::apply(made.row(), &standIn);
    return Control::build(made.table(), &standIn, window);
}

// The child: runs one case, prints "found <what>" and ends normally if it succeeds.
int runCase(const QStringList &arguments)
{
    const QString &what = arguments[0];
    RealWindows real;
    QWidget standIn;
    if (what == QLatin1String("--lookup")) {
        // --lookup <window> <control> <kind>
        const std::unique_ptr<QWidget> window = real.make(arguments[1]);
        const Control::Controls controls = buildOnStandIn(standIn, arguments[1], window.get());
        const QString &control = arguments[2];
        const QString &kind = arguments[3];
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
    if (what == QLatin1String("--row")) {
        // --row <window> <row>
        std::printf(
            "found %s\n",
            qPrintable(Control::row(windowCalled(arguments[1]).table(), arguments[2]).name));
        return 0;
    }
    if (what == QLatin1String("--icon")) {
        // --icon <control>
        std::printf("found %s\n", SubjectIcons::shownBy(qPrintable(arguments[1])).control);
        return 0;
    }
    if (what == QLatin1String("--wire")) {
        // --wire <table> <window>: the control table's handlers
        const std::unique_ptr<QWidget> window = real.make(arguments[2]);
        buildOnStandIn(standIn, arguments[1], window.get());
        std::printf("found %s\n", qPrintable(arguments[2]));
        return 0;
    }
    if (what == QLatin1String("--menus")) {
        // --menus <window>: the mat's menus
        const std::unique_ptr<QWidget> window = real.make(arguments[1]);
        QMenuBar bar;
        Control::buildMenus(Runcstfrm::menus(), &bar, window.get());
        std::printf("found %s\n", qPrintable(arguments[1]));
        return 0;
    }
    return 2;
}

} // namespace

class TestControlLookup : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void lookup_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("found"); // what it prints when it succeeds
        QTest::addColumn<QString>("fatal"); // empty: it succeeds
        struct Case
        {
            const char *row;
            QStringList arguments;
            const char *found, *fatal;
        };
        const Case cases[] = {
            {"a control of the table",
             {"--lookup", "Runcstfrm", "Image27", "PictureControl"},
             "Image27",
             ""},
            {"a computed name",
             {"--lookup", "Futhrkfrm", "Image2(21)", "PictureControl"},
             "Image2(21)",
             ""},
            {"a misspelt name",
             {"--lookup", "Runcstfrm", "Image99", "PictureControl"},
             "",
             "Controls::get: Runcstfrm has no control \"Image99\""},
            {"a name in the wrong case",
             {"--lookup", "Runcstfrm", "label1", "Caption"},
             "",
             "Controls::get: Runcstfrm has no control \"label1\""},
            {"a computed name past the table",
             {"--lookup", "Futhrkfrm", "Image2(24)", "PictureControl"},
             "",
             "Controls::get: Futhrkfrm has no control \"Image2(24)\""},
            {"a caption asked for as a picture",
             {"--lookup", "Runcstfrm", "Label1", "PictureControl"},
             "",
             "Controls::get: Runcstfrm: \"Label1\" is a Caption, not a PictureControl"},
            {"a picture asked for as a caption",
             {"--lookup", "Abtrnfrm", "Image2", "Caption"},
             "",
             "Controls::get: Abtrnfrm: \"Image2\" is a PictureControl, not a Caption"},
            {"a field asked for as a button",
             {"--lookup", "Runcstfrm", "Text2", "CommandButton"},
             "",
             "Controls::get: Runcstfrm: \"Text2\" is a DisplayField, not a CommandButton"},
            {"a row of the table", {"--row", "Runcstfrm", "Image28"}, "Image28", ""},
            {"a row not in the table",
             {"--row", "Abtrnfrm", "Image27"},
             "",
             "Control::row: no row \"Image27\""},
            {"a subject icon", {"--icon", "Image40"}, "Image40", ""},
            {"a stone asked for as a subject icon",
             {"--icon", "Image27"},
             "",
             "SubjectIcons::shownBy: Image27 shows no subject icon"},
            {"each window's handlers on their own window",
             {"--wire", "Abtrnfrm", "Abtrnfrm"},
             "Abtrnfrm",
             ""},
            {"the mat's handlers on the mat",
             {"--wire", "Runcstfrm", "Runcstfrm"},
             "Runcstfrm",
             ""},
            {"the mat's menus on the mat", {"--menus", "Runcstfrm"}, "Runcstfrm", ""},
            {"the mat's menus on About",
             {"--menus", "Abtrnfrm"},
             "",
             "Control::buildMenus: Abtrnfrm: mnuCast runs a handler of Runcstfrm, not of "
             "Abtrnfrm"},
            {"About's handlers on the chart",
             {"--wire", "Abtrnfrm", "Futhrkfrm"},
             "",
             "Control::build: Futhrkfrm: Image2 runs a handler of Abtrnfrm, not of Futhrkfrm"},
            {"the chart's handlers on About",
             {"--wire", "Futhrkfrm", "Abtrnfrm"},
             "",
             "Control::build: Abtrnfrm: Image1 runs a handler of Futhrkfrm, not of Abtrnfrm"},
            {"the mat's handlers on a plain main window",
             {"--wire", "Runcstfrm", "QMainWindow"},
             "",
             "runs a handler of Runcstfrm, not of QMainWindow"},
        };
        for (const Case &c : cases)
            QTest::newRow(c.row) << c.arguments << QString::fromUtf8(c.found)
                                 << QString::fromUtf8(c.fatal);
    }
    void lookup()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, found);
        QFETCH(QString, fatal);
        expectChild(arguments, QStringLiteral("found ") + found, fatal);
    }
};

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    prepareTestApplication();
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.value(0).startsWith(QLatin1String("--")))
        return runCase(arguments);
    TestControlLookup test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_controllookup.moc"
