#pragma once

// A window is described by a table: one row per control, from back to front, each row
// holding every fact of its control (name, kind, place, look, font, fixed text, tooltip,
// pointer, accessible name and role, and the display state's member it shows). The
// window is built from its table, shows its state through it, and names its controls for
// assistive technology from it; nothing of a control is written anywhere else.
//
//   {.name = "Label1", .kind = Kind::Caption, .place = {1155, 120, 3255, 255},
//    .look = {.text = Palette::White, .ground = Palette::Green, .border = Border::Single,
//             .alignment = Qt::AlignCenter},
//    .font = {.family = Fonts::SansSerif, .points = 8.25, .bold = true},
//    .accessibleName = "Title line", .shows = &DisplayState::title}

#include "controls/shape.h"
#include "core/displaystate.h"

#include <QAccessible>
#include <QColor>
#include <QFont>
#include <QPoint>
#include <QString>

#include <map>
#include <span>

class QWidget;

namespace Control {

enum class Kind {
    Shape,           // a drawn rectangle (Shape)
    Line,            // a drawn line (Line), from `place`'s corner to `to`
    Caption,         // a text (Caption)
    MnemonicCaption, // a text whose '&' marks underline the next letter (MnemonicCaption)
    Picture,         // a picture (PictureControl)
    Field,           // a read-only text field of the blackboard (DisplayField)
    SubjectBox,      // the text box the subject is typed into (SubjectBox)
    CommandButton,   // a button of the window's commands (CommandButton)
    PushButton,      // a plain button, such as OK or a closer out of sight (QPushButton)
    Hidden,          // a value the window holds but never shows (a hidden QLabel)
    Frame,           // the window's own raised edge over its outermost pixels (DialogFrame)
};

// A caption's or a shape's border. A caption knows only Single, a black line one pixel
// wide; a shape draws it in its own colour and width.
enum class Border { None, Single, Dotted };

// What the mouse pointer looks like over the control.
enum class Pointer { Inherited, Arrow, Cross, WhatsThis, IBeam, Icon };

enum class PictureSize { Own, Stretch };

// A click or a double-click on a control that does something, offered to assistive
// technology as the control's Press action for whoever cannot use the mouse. The action
// emits the control's clicked() or doubleClicked() signal, so it runs the very handler
// the mouse runs.
enum class Gesture { None, Click, DoubleClick };

struct Action
{
    Gesture gesture = Gesture::None;
    QString description = {}; // what pressing does, as a screen reader reads it
};

// Places in twips, as the windows are laid out; 15 twips make a pixel at 96 dpi.
struct Twips
{
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

struct Look
{
    QColor text = {};   // a caption's text; a line's colour; invalid: the window's text colour
    QColor ground = {}; // a caption's ground or a shape's fill; invalid: transparent
    Shape::Fill fill = Shape::Fill::Transparent; // a shape's fill
    Border border = Border::None;
    QColor borderColour = {}; // a shape's border; invalid: the window's text colour
    int borderWidth = 1;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
    bool wrap = false; // a caption's text wraps at its width
    PictureSize pictureSize = PictureSize::Own;
};

// A face as the windows name it ("MS Sans Serif", 8.25 points, bold); the face and the
// points are mapped as controls/fonts.h says. An empty family: the window's own font.
struct Font
{
    QString family = {};
    double points = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

struct Row
{
    const char *name;
    Kind kind;
    Twips place;
    QPoint to = {}; // a line's far end, in twips
    Look look = {};
    Font font = {};
    QString text = {}; // the fixed text of a caption or a button
    QString toolTip = {};
    Pointer pointer = Pointer::Inherited;
    QString picture = {}; // a picture of the resources, shown by a Picture and released with it
    // What a screen reader calls the control. When the control shows a member of the display
    // state (`shows`), a caption's name is followed by the text it shows ("Title line: ...");
    // a field's text is its value, read after its name. Empty: the control's own text.
    QString accessibleName = {};
    // What a screen reader reads after the name: how the control is used, where that is
    // more than a look tells.
    QString description = {};
    // The role assistive technology is told; NoRole: the role of the control's kind
    // (a picture or a shape is a graphic, a line a separator, the rest as Qt has them).
    QAccessible::Role role = QAccessible::NoRole;
    Action action = {};
    // The control this one names, as a caption names a field: a screen reader reads the two
    // as one line, and this one only as the other's label.
    const char *labelFor = nullptr;
    QString DisplayState::*shows = nullptr; // the member of the display state it shows
    bool hidden = false;                    // made, but never shown
    // Drawn only to be seen (a band, a line, a ruling, a frame, a cover): assistive
    // technology is never told of it, as it is never told of a control never shown.
    bool decoration = false;
};

using Table = std::span<const Row>;

// The window's own raised edge (controls/dialogframe.h), over the whole window whatever its
// size: the last row of a window without a title bar, so that it lies in front of everything.
inline Row dialogFrameRow()
{
    return {.name = "DialogFrame", .kind = Kind::Frame, .place = {}, .decoration = true};
}

// The dynamic property that carries a row's role to the accessibility factory
// (controls/accessiblenames.h).
inline constexpr char RoleProperty[] = "skelvaneAccessibleRole";
// The dynamic properties that carry a row's action (its Gesture, as an int, and its
// description) and its being kept from assistive technology (a decoration, or never shown).
inline constexpr char ActionProperty[] = "skelvaneAccessibleAction";
inline constexpr char ActionDescriptionProperty[] = "skelvaneAccessibleActionDescription";
inline constexpr char UnexposedProperty[] = "skelvaneUnexposed";
// The dynamic properties that tie a field that names another (a blackboard row's heading) to
// the field it names, both ways; a caption is tied as the buddy of what it names.
inline constexpr char LabelForProperty[] = "skelvaneLabelFor";
inline constexpr char LabelledByProperty[] = "skelvaneLabelledBy";

// The controls made from a table, by name.
class Controls
{
public:
    // The control called `name`, as the kind its row gives; a name without a row, or the
    // wrong kind, is a programming error and stops the program.
    template <typename Widget> Widget *get(const char *name) const
    {
        auto *widget = qobject_cast<Widget *>(find(name));
        Q_ASSERT_X(widget, "Controls::get", name);
        return widget;
    }
    QWidget *find(const char *name) const;

    void add(const char *name, QWidget *widget) { m_widgets[QByteArray(name)] = widget; }

private:
    std::map<QByteArray, QWidget *> m_widgets;
};

// The face a row names, as a QFont, or `fallback` when the row names none.
QFont font(const Font &font, const QFont &fallback);

// Makes every control of `table` on `parent`, in the table's order (so each lies in front of
// the ones before it), with its place, look, font, text, tooltip, pointer, picture, accessible
// name, role and action; a decoration, or a control never shown, is kept from assistive
// technology.
Controls build(Table table, QWidget *parent);

// Shows `state` on the controls that show a member of it, and names them after what they
// show. A text and a name are set only when they change, so each change is announced once.
void show(Table table, const Controls &controls, const DisplayState &state);

// The row called `name`, or null.
const Row *row(Table table, const char *name);

} // namespace Control
