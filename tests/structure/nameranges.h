#pragma once

// Lists of control names as the tests and the documents write them: names separated by
// commas or blanks, and ranges of numbered names, "Image1..Image25" or
// "Image2(1)..Image2(20)", which stand for every name between, both ends included.

#include <QRegularExpression>
#include <QStringList>

namespace NameRanges {

// The names of `range` ("Image31..Image40"), or `range` itself when it is one name. A range
// whose ends differ in more than their number, or run backwards, stops the test program: the
// list is the test's own and must be mended.
inline QStringList expand(const QString &range)
{
    static const QRegularExpression numbered(QStringLiteral(R"(^(.*?)(\d+)(\)?)$)"));
    const qsizetype dots = range.indexOf(QLatin1String(".."));
    if (dots < 0)
        return {range};
    const QRegularExpressionMatch first = numbered.match(range.left(dots));
    const QRegularExpressionMatch last = numbered.match(range.mid(dots + 2));
    if (!first.hasMatch() || !last.hasMatch() || first.captured(1) != last.captured(1) ||
        first.captured(3) != last.captured(3) ||
        first.captured(2).toInt() > last.captured(2).toInt())
        qFatal("not a range of numbered names: %s", qPrintable(range));
    QStringList names;
    for (int number = first.captured(2).toInt(); number <= last.captured(2).toInt(); ++number)
        names << first.captured(1) + QString::number(number) + first.captured(3);
    return names;
}

// Every name of `list` ("Shape1, Image26, Image31..Image40"), ranges expanded, in its order.
inline QStringList expandAll(const QString &list)
{
    static const QRegularExpression separators(QStringLiteral("[,\\s]+"));
    QStringList names;
    for (const QString &item : list.split(separators, Qt::SkipEmptyParts))
        names << expand(item);
    return names;
}

} // namespace NameRanges
