#pragma once

// A window built from a control table holds exactly the controls of its table: every row
// names a control that exists, as the kind of control the row says, and every control has
// a row, in the table's order (back to front).

#include "controls/controltable.h"

#include <QStringList>
#include <QTest>
#include <QWidget>

namespace ControlTableCheck {

// The class a row's kind is made as.
inline const char *className(Control::Kind kind)
{
    using Control::Kind;
    switch (kind) {
    case Kind::Shape:
        return "Shape";
    case Kind::Line:
        return "Line";
    case Kind::Caption:
        return "Caption";
    case Kind::MnemonicCaption:
        return "MnemonicCaption";
    case Kind::Picture:
        return "PictureControl";
    case Kind::DisplayField:
        return "DisplayField";
    case Kind::SubjectBox:
        return "SubjectBox";
    case Kind::CommandButton:
        return "CommandButton";
    case Kind::PushButton:
        return "QPushButton";
    case Kind::DialogFrame:
        return "DialogFrame";
    }
    return "";
}

// Checks that the child widgets of `parent` (the widget the table was built on; its child
// windows are left out) are the table's controls, "name (class)", in the table's order.
inline void verifyBuiltFromTable(const QWidget *parent, Control::Table table)
{
    QStringList made;
    for (QObject *child : parent->children()) {
        auto *widget = qobject_cast<QWidget *>(child);
        if (widget && !widget->isWindow())
            made << QStringLiteral("%1 (%2)").arg(widget->objectName(),
                                                  QLatin1String(widget->metaObject()->className()));
    }
    QStringList rows;
    for (const Control::Row &row : table)
        rows << QStringLiteral("%1 (%2)").arg(row.name, QLatin1String(className(row.kind)));
    QStringList problems;
    for (const QString &row : rows) {
        if (!made.contains(row))
            problems << row + QStringLiteral(": a row without its control");
    }
    for (const QString &control : made) {
        if (!rows.contains(control))
            problems << control + QStringLiteral(": a control without a row");
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    // The same controls; now in the same order, each in front of the rows before it.
    QCOMPARE(made, rows);
}

} // namespace ControlTableCheck
