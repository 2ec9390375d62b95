#include "controls/controltable.h"

#include "controls/caption.h"
#include "controls/commandbutton.h"
#include "controls/cursors.h"
#include "controls/dialogframe.h"
#include "controls/displayfield.h"
#include "controls/fonts.h"
#include "controls/line.h"
#include "controls/mnemoniccaption.h"
#include "controls/picturecontrol.h"
#include "controls/subjectbox.h"
#include "controls/twips.h"

#include <QLabel>
#include <QPushButton>

namespace Control {

namespace {

QRect pixelPlace(const Twips &place)
{
    return twipsRect(place.left, place.top, place.width, place.height);
}

Caption::Look captionLook(const Look &look, const QWidget *parent)
{
    return {look.text.isValid() ? look.text : parent->palette().color(QPalette::WindowText),
            look.ground, look.border == Border::Single, look.alignment, look.wrap};
}

Shape::Look shapeLook(const Look &look, const QWidget *parent)
{
    const Shape::Border border = look.border == Border::None     ? Shape::Border::None
                                 : look.border == Border::Dotted ? Shape::Border::Dotted
                                                                 : Shape::Border::Solid;
    const QColor borderColour = look.borderColour.isValid()
                                    ? look.borderColour
                                    : parent->palette().color(QPalette::WindowText);
    return {look.fill, look.ground, border, borderColour, look.borderWidth};
}

QWidget *make(const Row &row, QWidget *parent)
{
    const QString name = QString::fromLatin1(row.name);
    const QRect place = pixelPlace(row.place);
    const QFont face = font(row.font, parent->font());
    switch (row.kind) {
    case Kind::Shape:
        return new Shape(name, place, shapeLook(row.look, parent), parent);
    case Kind::Line:
        return new Line(name, twipsPoint({row.place.left, row.place.top}), twipsPoint(row.to),
                        row.look.text, parent);
    case Kind::Caption:
        return new Caption(name, place, face, captionLook(row.look, parent), parent);
    case Kind::MnemonicCaption:
        return new MnemonicCaption(name, place, face, captionLook(row.look, parent), parent);
    case Kind::Picture: {
        auto *picture = new PictureControl(name, place, parent,
                                           row.look.pictureSize == PictureSize::Stretch
                                               ? PictureControl::Size::Stretch
                                               : PictureControl::Size::Own);
        if (!row.picture.isEmpty())
            picture->setOwnPicture(row.picture);
        return picture;
    }
    case Kind::Field:
        return new DisplayField(name, place, face, parent);
    case Kind::SubjectBox:
        return new SubjectBox(name, place, face, parent);
    case Kind::CommandButton:
        return new CommandButton(name, row.text, place, face, parent);
    case Kind::PushButton: {
        auto *button = new QPushButton(row.text, parent);
        button->setObjectName(name);
        button->setGeometry(place);
        if (!row.font.family.isEmpty())
            button->setFont(face);
        return button;
    }
    case Kind::Hidden: {
        auto *label = new QLabel(parent);
        label->setObjectName(name);
        return label;
    }
    case Kind::Frame:
        return new DialogFrame(name, parent);
    }
    return nullptr;
}

void setPointer(QWidget *widget, Pointer pointer)
{
    switch (pointer) {
    case Pointer::Inherited:
        return;
    case Pointer::Arrow:
        widget->setCursor(Qt::ArrowCursor);
        return;
    case Pointer::Cross:
        widget->setCursor(Qt::CrossCursor);
        return;
    case Pointer::WhatsThis:
        widget->setCursor(Qt::WhatsThisCursor);
        return;
    case Pointer::IBeam:
        widget->setCursor(Qt::IBeamCursor);
        return;
    case Pointer::Icon:
        widget->setCursor(iconPointer());
        return;
    }
}

QString lineName(const QString &what, const QString &text)
{
    const QString shown = text.simplified();
    return shown.isEmpty() ? what + QStringLiteral(", empty") : what + QStringLiteral(": ") + shown;
}

} // namespace

QWidget *Controls::find(const char *name) const
{
    const auto found = m_widgets.find(QByteArray(name));
    return found == m_widgets.end() ? nullptr : found->second;
}

QFont font(const Font &font, const QFont &fallback)
{
    if (font.family.isEmpty())
        return fallback;
    return designFont(font.family, font.points, font.bold, font.italic, font.underline);
}

Controls build(Table table, QWidget *parent)
{
    Controls controls;
    for (const Row &row : table) {
        QWidget *widget = make(row, parent);
        // What assistive technology is told of the control is set before its text or name:
        // setting those announces it, and its accessible interface is made then.
        if (row.decoration || row.hidden || row.kind == Kind::Hidden)
            widget->setProperty(UnexposedProperty, true);
        if (row.role != QAccessible::NoRole)
            widget->setProperty(RoleProperty, int(row.role));
        if (row.action.gesture != Gesture::None) {
            widget->setProperty(ActionProperty, int(row.action.gesture));
            widget->setProperty(ActionDescriptionProperty, row.action.description);
        }
        if (row.kind == Kind::Caption || row.kind == Kind::MnemonicCaption)
            static_cast<QLabel *>(widget)->setText(row.text);
        if (!row.toolTip.isEmpty())
            widget->setToolTip(row.toolTip);
        setPointer(widget, row.pointer);
        // A caption that shows the state is named by show(), after what it shows; a text
        // field's text is its value, so its name stays as the row gives it.
        if (!row.accessibleName.isEmpty() && !(row.shows && qobject_cast<QLabel *>(widget)))
            widget->setAccessibleName(row.accessibleName);
        if (!row.description.isEmpty())
            widget->setAccessibleDescription(row.description);
        if (row.hidden || row.kind == Kind::Hidden)
            widget->hide();
        controls.add(row.name, widget);
    }
    for (const Row &row : table) {
        if (!row.labelFor)
            continue;
        QWidget *label = controls.find(row.name);
        QWidget *named = controls.find(row.labelFor);
        if (!named)
            qFatal("Control::build: %s names %s, which has no row", row.name, row.labelFor);
        if (auto *caption = qobject_cast<QLabel *>(label)) {
            caption->setBuddy(named);
        } else {
            label->setProperty(LabelForProperty, QVariant::fromValue<QObject *>(named));
            named->setProperty(LabelledByProperty, QVariant::fromValue<QObject *>(label));
        }
    }
    return controls;
}

void show(Table table, const Controls &controls, const DisplayState &state)
{
    for (const Row &row : table) {
        if (!row.shows)
            continue;
        const QString &text = state.*row.shows;
        QWidget *widget = controls.find(row.name);
        if (auto *field = qobject_cast<QLineEdit *>(widget)) {
            if (field->text() != text) {
                field->setText(text);
                // The blackboard shows each reading from its start.
                if (row.kind == Kind::Field)
                    field->setCursorPosition(0);
            }
            continue;
        }
        auto *label = qobject_cast<QLabel *>(widget);
        if (label->text() != text)
            label->setText(text);
        const QString name = lineName(row.accessibleName, text);
        if (label->accessibleName() != name)
            label->setAccessibleName(name);
    }
}

const Row *row(Table table, const char *name)
{
    for (const Row &candidate : table) {
        if (qstrcmp(candidate.name, name) == 0)
            return &candidate;
    }
    return nullptr;
}

} // namespace Control
