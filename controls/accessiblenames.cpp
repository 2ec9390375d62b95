#include "controls/accessiblenames.h"

#include "controls/controltable.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

#include <array>

namespace {

struct NameRow
{
    const char *window;
    const char *control;
    const char *name;
};

// The fixed names. Controls that show their own text (buttons, captions, paragraphs) are
// named by it and are not listed; the decoration is named for what it looks like.
constexpr NameRow Names[] = {
    // The splash window: its picture is the window's own ground.
    {"StarForm6", "Command1", "Go on to the casting mat"},

    // The casting mat.
    {"Runcstfrm", "mat", "Casting mat"},
    {"Runcstfrm", "Shape1", "Green band at the top"},
    {"Runcstfrm", "Shape7", "Green band of the subject"},
    {"Runcstfrm", "Shape9", "Icon bar"},
    {"Runcstfrm", "Shape10", "Cover of the icon bar"},
    {"Runcstfrm", "Shape3", "Grey frame of the CAST button"},
    {"Runcstfrm", "Shape6", "Dotted edge of the casting mat"},
    {"Runcstfrm", "Line2", "Green line above the subject band"},
    {"Runcstfrm", "Shape8", "Border of the casting mat"},
    {"Runcstfrm", "Shape12", "Black strip at the bottom"},
    {"Runcstfrm", "Shape11", "Green band at the right"},
    {"Runcstfrm", "Shape2", "Blackboard"},
    {"Runcstfrm", "Shape13", "Green strip at the bottom"},
    {"Runcstfrm", "Image57", "Frame of the ANALYSIS, PRINT and CLEAR buttons"},
    {"Runcstfrm", "Image34", "Subject icon TARGET"},
    {"Runcstfrm", "Image31", "Subject icon LOVE"},
    {"Runcstfrm", "Image39", "Subject icon WORK"},
    {"Runcstfrm", "Image32", "Subject icon MEETING"},
    {"Runcstfrm", "Image37", "Subject icon TRAVEL"},
    {"Runcstfrm", "Image26", "Subject icon HOLIDAYS"},
    {"Runcstfrm", "Image38", "Subject icon TRANSPORT"},
    {"Runcstfrm", "Image35", "Subject icon STUDY"},
    {"Runcstfrm", "Image40", "Subject icon PETS"},
    {"Runcstfrm", "Image33", "Subject icon HABITS"},
    {"Runcstfrm", "Image36", "Subject icon THE UNEXPECTED"},
    {"Runcstfrm", "Text10", "Subject"},
    {"Runcstfrm", "Text2", "Blackboard, opening line"},
    {"Runcstfrm", "Text3", "Currently, heading"},
    {"Runcstfrm", "Text5", "Currently, reading"},
    {"Runcstfrm", "Text6", "The runes suggest, heading"},
    {"Runcstfrm", "Text7", "The runes suggest, reading"},
    {"Runcstfrm", "Text8", "In the future, heading"},
    {"Runcstfrm", "Text9", "In the future, reading"},
    {"Runcstfrm", "Image30", "Picture of a stone lying face down"},

    // The About window.
    {"Abtrnfrm", "Abtrnfrm", "About Skelvane"},
    {"Abtrnfrm", "Shape1", "Grey ruling"},
    {"Abtrnfrm", "Label2(1)", "Shadow of the title"},
    {"Abtrnfrm", "Image1", "Program icon"},
    {"Abtrnfrm", "Image2", "About Skelvane: a click closes it"},

    // The Futhark chart.
    {"Futhrkfrm", "Futhrkfrm", "Futhark chart"},
    {"Futhrkfrm", "Image1", "Chart of the 24 Futhark letters as rune stones on a rug"},
    {"Futhrkfrm", "Shape1", "Grey ruling"},
    {"Futhrkfrm", "Command1", "Close the chart"},

    // The Runes and Runemal page.
    {"Runmalfrm", "Picture1", "Rune icon: a click closes this page"},
    {"Runmalfrm", "Command1", "Close this page"},

    // The Help window.
    {"Runhlpfrm", "Image1", "Picture of the casting mat"},
    {"Runhlpfrm", "Line1", "Pointer from instruction 3 to ANALYSIS"},
    {"Runhlpfrm", "Line2", "Pointer from instruction 6 to the Options menu"},
    {"Runhlpfrm", "Line3", "Pointer from instruction 2 to CAST"},
    {"Runhlpfrm", "Line4", "Pointer from instruction 1 to the subject box"},
    {"Runhlpfrm", "Line5", "Pointer from instruction 4 to CLEAR"},
    {"Runhlpfrm", "Line6", "Pointer from instruction 5 to PRINT"},
};

QAccessibleInterface *programControl(const QString &className, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    if (!widget)
        return nullptr;
    // A control made from a window's table carries the role its row gives.
    const QVariant role = widget->property(Control::RoleProperty);
    if (role.isValid())
        return new QAccessibleWidget(widget, QAccessible::Role(role.toInt()));
    if (className == QLatin1String("PictureControl") || className == QLatin1String("Shape"))
        return new QAccessibleWidget(widget, QAccessible::Graphic);
    if (className == QLatin1String("Line"))
        return new QAccessibleWidget(widget, QAccessible::Separator);
    return nullptr;
}

QString positionTitle(Position position)
{
    switch (position) {
    case Position::Left:
        return QStringLiteral("Left stone, the future");
    case Position::Centre:
        return QStringLiteral("Centre stone, action required");
    case Position::Right:
        return QStringLiteral("Right stone, the present situation");
    }
    return {};
}

QString stoneName(Position position, const QImage *picture, const Catalogue &catalogue)
{
    QString face;
    if (const auto found = catalogue.faceOf(picture))
        face = faceName(*found);
    else if (picture == catalogue.startPicture(Position::Centre))
        face = QStringLiteral("face down, marked with a red cross");
    else
        face = QStringLiteral("face down");
    return positionTitle(position) + QStringLiteral(": ") + face;
}

QString lineName(const QString &what, const QString &text)
{
    const QString shown = text.simplified();
    return shown.isEmpty() ? what + QStringLiteral(", empty") : what + QStringLiteral(": ") + shown;
}

} // namespace

void installAccessibility()
{
    QAccessible::installFactory(programControl);
}

void nameControls(QWidget *window)
{
    const QString windowName = window->objectName();
    for (const NameRow &row : Names) {
        if (windowName != QLatin1String(row.window))
            continue;
        const QString control = QString::fromLatin1(row.control);
        QWidget *widget = control == windowName ? window : window->findChild<QWidget *>(control);
        if (widget)
            widget->setAccessibleName(QString::fromLatin1(row.name));
    }
    // The menu bar, and each menu by its caption, as its entry in the bar reads.
    if (auto *bar = window->findChild<QMenuBar *>())
        bar->setAccessibleName(QStringLiteral("Menu bar"));
    for (QMenu *menu : window->findChildren<QMenu *>())
        menu->setAccessibleName(menu->title().remove(QLatin1Char('&')));
    // The hidden holders of the face pictures, and the chart's stones, by their letters.
    if (windowName == QLatin1String("Runcstfrm")) {
        for (int face = 1; face <= FaceCount; ++face) {
            const QString holder = QStringLiteral("Image%1").arg(pictureHolderNumber(face));
            if (QWidget *widget = window->findChild<QWidget *>(holder))
                widget->setAccessibleName(QStringLiteral("Picture of ") + faceName(face));
        }
    }
    if (windowName == QLatin1String("Futhrkfrm")) {
        for (QWidget *spot : window->findChildren<QWidget *>()) {
            if (spot->objectName().startsWith(QLatin1String("Image2(")))
                spot->setAccessibleName(QStringLiteral("Rune stone ") + spot->toolTip());
        }
    }
}

void nameStateControls(QWidget *mat, const DisplayState &state, const Catalogue &catalogue)
{
    // Set only when they change: each new name is announced to the screen reader.
    auto name = [mat](const char *control, const QString &accessibleName) {
        QWidget *widget =
            mat->findChild<QWidget *>(QString::fromLatin1(control), Qt::FindDirectChildrenOnly);
        if (widget && widget->accessibleName() != accessibleName)
            widget->setAccessibleName(accessibleName);
    };
    const std::array<const char *, 3> stones{"Image27", "Image28", "Image29"};
    for (Position position : AllPositions)
        name(stones[std::size_t(position)],
             stoneName(position, state.stone(position).picture, catalogue));
    name("Label1", lineName(QStringLiteral("Title line"), state.title));
    name("Label4", lineName(QStringLiteral("Message line"), state.message));
    name("Label3", lineName(QStringLiteral("Probability"), state.odds));
    name("Label6", lineName(QStringLiteral("Assessed subject"), state.assessedSubject));
    name("Label7", lineName(QStringLiteral("State marker"), state.stateMarker));
}
