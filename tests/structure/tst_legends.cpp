// The names a reader meets before the code: the legend of controls that opens each window's
// header, and the glossary of docs/HACKING.md ("Names"). Each is held to the window's table, so
// that a control added, renamed or removed cannot leave them behind:
// - a legend lists every row of its table, in the table's order (back to front), and nothing
//   else: the first column of its lines, "Image31..Image40" standing for the names between;
// - the glossary's section of a window names every row of its table and every menu and menu
//   command of its menu bar, by their object names in backticks ("`Image1` to `Image25`"
//   standing for the names between); what else it names is an object of the window (the
//   Announcer, a timer, a key's action), never a name that nothing bears.

#include "structure/nameranges.h"
#include "support/testapp.h"
#include "support/windowfixture.h"
#include "support/windowtables.h"

#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>

namespace {

QString readSource(const QString &path)
{
    QFile file(QStringLiteral(SKELVANE_SOURCE_DIR "/") + path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(file.fileName()));
    return QString::fromUtf8(file.readAll());
}

// The names of the legend at the top of a header: its first run of comment lines indented by
// three blanks, each opening with the names it explains, set off from what it says by two
// blanks or more. A line indented further goes on from the line before.
QStringList legend(const QString &header)
{
    static const QRegularExpression entry(QStringLiteral(R"(^//   (\S.*?)(?:\s{2,}|$))"));
    QStringList names;
    bool inLegend = false;
    for (const QString &line : header.split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("//    ")) && inLegend)
            continue;
        const QRegularExpressionMatch match = entry.match(line);
        if (!match.hasMatch()) {
            if (inLegend)
                break;
            continue;
        }
        inLegend = true;
        names << NameRanges::expandAll(match.captured(1));
    }
    return names;
}

// The glossary's section of the window called `window`: from its heading ("### `Runcstfrm`,
// ...") to the next heading.
QString glossarySection(const QString &guide, const QString &window)
{
    const QString heading = QStringLiteral("\n### `") + window + QLatin1Char('`');
    const qsizetype start = guide.indexOf(heading);
    if (start < 0)
        return {};
    const qsizetype end = guide.indexOf(QStringLiteral("\n#"), start + heading.size());
    return guide.mid(start, end < 0 ? -1 : end - start);
}

// The names in backticks in `text`, "`Image1` to `Image25`" standing for the names between.
QStringList backticked(const QString &text)
{
    static const QRegularExpression name(QStringLiteral(R"(`([^`]+)`(?:\s+to\s+`([^`]+)`)?)"));
    QStringList names;
    for (const QRegularExpressionMatch &match : name.globalMatch(text)) {
        names << (match.captured(2).isEmpty()
                      ? QStringList{match.captured(1)}
                      : NameRanges::expand(match.captured(1) + QLatin1String("..") +
                                           match.captured(2)));
    }
    return names;
}

QStringList rowNames(const QString &window)
{
    QStringList names;
    for (const Control::Row &row : windowTable(window))
        names << row.name;
    return names;
}

// The object names of the window's menus and of their commands (the separators too).
QStringList menuNames(const QWidget *window)
{
    QStringList names;
    if (const auto *bar = window->findChild<QMenuBar *>()) {
        for (const QAction *entry : bar->actions()) {
            names << entry->menu()->objectName();
            for (const QAction *command : entry->menu()->actions())
                names << command->objectName();
        }
    }
    return names;
}

// The names of `names` not in `known`, once each.
QStringList missingFrom(const QStringList &names, const QStringList &known)
{
    QStringList missing;
    for (const QString &name : names) {
        if (!known.contains(name) && !missing.contains(name))
            missing << name;
    }
    return missing;
}

} // namespace

class TestLegends : public QObject
{
    Q_OBJECT

    WindowFixture m_fixture;

private Q_SLOTS:
    void init() { m_fixture.start(); }
    void cleanup() { m_fixture.stop(); }

    void legendFollowsTable_data() { windows(); }
    void legendFollowsTable()
    {
        QFETCH(QString, window);
        QFETCH(QString, header);
        const QStringList listed = legend(readSource(header));
        const QStringList rows = rowNames(window);
        QStringList problems;
        for (const QString &name : missingFrom(rows, listed))
            problems << name + QStringLiteral(": a row the legend does not list");
        for (const QString &name : missingFrom(listed, rows))
            problems << name + QStringLiteral(": listed, but the table has no such row");
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
        // The same names; now in the table's order.
        QCOMPARE(listed, rows);
    }

    void glossaryNamesEveryControl_data() { windows(); }
    void glossaryNamesEveryControl()
    {
        QFETCH(QString, window);
        const QString section =
            glossarySection(readSource(QStringLiteral("docs/HACKING.md")), window);
        QVERIFY2(!section.isEmpty(), "the glossary has no section for the window");
        const QStringList named = backticked(section);
        QWidget *shown = m_fixture.open(window);
        QVERIFY(shown);
        const QStringList required = rowNames(window) + menuNames(shown);
        QStringList borne = required;
        borne << shown->objectName();
        for (const QObject *object : shown->findChildren<QObject *>())
            borne << object->objectName();
        QStringList problems;
        for (const QString &name : missingFrom(required, named))
            problems << name + QStringLiteral(": not in the glossary");
        for (const QString &name : missingFrom(named, borne))
            problems << name + QStringLiteral(": in the glossary, but nothing bears the name");
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

private:
    static void windows()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("header");
        const std::pair<const char *, const char *> headers[] = {
            {"Runcstfrm", "shell/runcstfrm.h"}, {"StarForm6", "shell/starform6.h"},
            {"Abtrnfrm", "info/abtrnfrm.h"},    {"Futhrkfrm", "info/futhrkfrm.h"},
            {"Runmalfrm", "info/runmalfrm.h"},  {"Runhlpfrm", "info/runhlpfrm.h"},
        };
        for (const auto &[window, header] : headers)
            QTest::newRow(window) << QString::fromLatin1(window) << QString::fromLatin1(header);
    }
};

SKELVANE_TEST_MAIN(TestLegends)
#include "tst_legends.moc"
