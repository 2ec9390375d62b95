#pragma once

// A window is described by two tables and a window row. The control table holds one row per
// control, from back to front, each row holding every fact of its control: name, kind,
// place, colours, font, fixed text, tooltip, pointer, accessible name and role, the display
// state's member it shows, and what its click, double-click, typing and key run. The menu
// table holds the menu bar's commands (caption, name, shortcut, handler). The window row
// holds the window's own facts (name, title, size, frame, ground, placement), which one
// function, apply(), sets. The window is built from these, shows its state through them and
// names its controls for assistive technology from them; a control class knows only how its
// kind of control draws and behaves, never a particular control's colour or handler.
//
// The control table's order is the order the controls lie, from back to front, and build()
// makes them in it; where Tab goes is stated in the window row (tabOrder), never left to the
// order the controls are made in.
//
//   {.name = "Label1", .kind = Kind::Caption, .place = {1155, 120, 3255, 255},
//    .look = {.text = Palette::White, .ground = Palette::Green, .border = Border::Single,
//             .alignment = Qt::AlignCenter},
//    .font = {.family = Fonts::SansSerif, .points = 8.25, .bold = true},
//    .accessibleName = "Title line", .shows = &DisplayState::title,
//    .doubleClick = run(&Runcstfrm::Label1_DblClick)}

#include "controls/picturecontrol.h"
#include "controls/shape.h"
#include "core/displaystate.h"

#include <QAccessible>
#include <QAnyStringView>
#include <QColor>
#include <QFont>
#include <QKeySequence>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <span>
#include <type_traits>
#include <vector>

class QMenuBar;
class QWidget;

namespace Control {

enum class Kind {
    Shape,           // a drawn rectangle (Shape)
    Line,            // a drawn line (Line), from `place`'s corner to `to`
    Caption,         // a text (Caption)
    MnemonicCaption, // a text whose '&' marks underline the next letter (MnemonicCaption)
    Picture,         // a picture (PictureControl)
    DisplayField,    // a read-only text field of the blackboard (DisplayField)
    SubjectBox,      // the text box the subject is typed into (SubjectBox)
    CommandButton,   // a button of the window's commands (CommandButton)
    PushButton,      // a plain button, such as OK or a closer out of sight (QPushButton)
    DialogFrame,     // the window's own raised edge over its outermost pixels (DialogFrame)
};

// A caption's or a shape's border, as the shape names it. A caption knows only Single, a
// black line one pixel wide; a shape draws it in its own colour and width.
using Border = Shape::Border;

// What the mouse pointer looks like over the control (or a window's ground). Icon: the
// small square within a square of controls/cursors.h.
enum class Pointer { Inherited, Cross, WhatsThis, IBeam, Icon };

// A picture at its own size, or stretched over its control, as the control names it.
using PictureSize = PictureControl::Size;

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
    // A caption's or a text field's text; a line's colour; invalid: black. Never the desktop's
    // text colour: every window sets its own ground, which a dark colour scheme's text would
    // not be read on.
    QColor text = {};
    // A caption's ground, a shape's fill or a text field's ground; invalid: transparent.
    QColor ground = {};
    Shape::Fill fill = Shape::Fill::Transparent; // a shape's fill
    Border border = Border::None;
    QColor borderColour = {}; // a shape's border; invalid: black, as a text
    int borderWidth = 1;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
    bool wrap = false; // a caption's text wraps at its width
    PictureSize pictureSize = PictureSize::Own;
    // A caption whose face's capitals rise above its ascent is set lower by the rise, so
    // their tops are not cut off.
    bool roomAboveCapitals = false;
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

// What a control's click, double-click or key runs: a member function of the window the
// control lies on, made by run(), with the class of window it is a member of. build() and
// buildMenus() hold that class to the window they are given, and stop the program at start-up
// if the window is not one, so a handler never runs on a window of another class.
template <typename... Arguments> struct HandlerOf
{
    const QMetaObject *windowClass = nullptr;
    std::function<void(QWidget *window, Arguments...)> call = {};

    explicit operator bool() const { return bool(call); }
    void operator()(QWidget *window, Arguments... arguments) const { call(window, arguments...); }
};
using Handler = HandlerOf<>;
// What typing into a text box runs, given the box's new text.
using TextHandler = HandlerOf<const QString &>;

//   .click = run(&Runcstfrm::Command1_Click)
template <typename Window> Handler run(void (Window::*handler)())
{
    return {&Window::staticMetaObject,
            [handler](QWidget *window) { (static_cast<Window *>(window)->*handler)(); }};
}

//   .click = run(&Futhrkfrm::Image2_Click, 21)
template <typename Window, typename Argument>
Handler run(void (Window::*handler)(Argument), std::type_identity_t<Argument> argument)
{
    return {&Window::staticMetaObject, [handler, argument](QWidget *window) {
                (static_cast<Window *>(window)->*handler)(argument);
            }};
}

//   .typed = run(&Runcstfrm::Text10_Change)
template <typename Window> TextHandler run(void (Window::*handler)(const QString &))
{
    return {&Window::staticMetaObject, [handler](QWidget *window, const QString &text) {
                (static_cast<Window *>(window)->*handler)(text);
            }};
}

struct Row
{
    QString name;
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
    // a field's text is its value, read after its name. Empty: the control's own text; a
    // caption that shows the state is named by what it shows alone ("empty" when nothing),
    // and a text box has no name of its own: the caption tied to either (`labelFor`) names
    // it, and a screen reader reads that caption before it, once.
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
    QString labelFor = {};
    QString DisplayState::*shows = nullptr; // the member of the display state it shows
    bool hidden = false;                    // made, but never shown nor told of
    // Drawn only to be seen (a band, a line, a ruling, a frame, a cover): assistive
    // technology is never told of it, as it is never told of a control never shown.
    bool decoration = false;
    // Clicks pass through it to what lies behind, as if it were a part of that.
    bool clickThrough = false;
    // It has the keyboard focus when the window opens.
    bool focused = false;

    // What a click on it runs (a button's press, a caption's, a picture's or a field's
    // click), and what a double-click on it runs.
    Handler click = {};
    Handler doubleClick = {};
    // What typing into it runs (a subject box).
    TextHandler typed = {};
    // A key that does, anywhere in the window, what the control's action does (its
    // double-click if that is its action, else its click): an action of the window called
    // after the control ("Image27Key"), a window shortcut (see buildMenus()).
    QKeySequence key = {};
};

using Table = std::span<const Row>;

// A command of a menu; one without a handler is a separator.
struct MenuCommand
{
    QString name;
    QString caption = {};
    QKeySequence shortcut = {};
    Handler handler = {};
};

// A menu of the window's menu bar, named by its caption.
struct Menu
{
    QString name;
    QString caption;
    std::vector<MenuCommand> commands;
};

using MenuTable = std::span<const Menu>;

// Where a window opens (controls/windowplace.h).
enum class Placement {
    None,    // where the window system puts it; a pane within a window
    Centred, // centred on its owner's screen
    At,      // at `at`, in twips from the screen's top-left corner
};

// A window's own facts, or a pane's (the main window's casting mat) that carries the
// window's controls.
struct WindowRow
{
    QString name;
    QString title = {};          // empty: none
    QString accessibleName = {}; // empty: the window system's, from the title
    QSize size = {};             // the client area in twips; empty: made by its contents
    Qt::WindowFlags frame = {};  // none: a pane, not a window
    QColor ground = {};          // invalid: the style's
    Font font = {};              // empty family: the style's
    Pointer pointer = Pointer::Inherited;
    Placement placement = Placement::None;
    QPoint at = {};
    bool programIcon = false;   // carries the program's icon
    bool deleteOnClose = false; // deleted when it closes
    bool sizable = false;       // its size is its first, and the user may change it
    // Where Tab goes: the controls that take the focus by Tab, by name, from the first to the
    // last (and from there back to the first); Shift+Tab goes the other way. Every such
    // control of the window's table is named here (applyTabOrder).
    QStringList tabOrder = {};
};

// Sets the window's (or the pane's) own facts on `widget`: name, title, accessible name,
// icon, frame, size, ground, font, pointer, and last its place on the screen, which needs
// its size.
void apply(const WindowRow &window, QWidget *widget);

// The window's own raised edge (controls/dialogframe.h), over the whole window whatever its
// size: the last row of a window without a title bar, so that it lies in front of everything.
inline Row dialogFrameRow()
{
    return {.name = QStringLiteral("DialogFrame"),
            .kind = Kind::DialogFrame,
            .place = {},
            .decoration = true};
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
    // The control called `name`, as the kind its row gives. A name without a row, or the
    // wrong kind, is a programming error: it stops the program at once, in every build,
    // naming the window and the control. The name is looked up as it is given (a literal,
    // a QString), never copied.
    template <typename Widget> Widget *get(QAnyStringView name) const
    {
        QWidget *found = find(name);
        if (!found)
            missing(name);
        auto *widget = qobject_cast<Widget *>(found);
        if (!widget)
            wrongKind(name, found, Widget::staticMetaObject.className());
        return widget;
    }
    // The control called `name`, or null.
    QWidget *find(QAnyStringView name) const;

    void add(const QString &name, QWidget *widget) { m_widgets[name] = widget; }
    // The window the controls lie on, named in what get() says when it stops the program.
    void setWindow(const QWidget *window) { m_window = window; }

private:
    [[noreturn]] void missing(QAnyStringView name) const;
    [[noreturn]] void wrongKind(QAnyStringView name, const QWidget *found,
                                const char *wanted) const;

    // Ordered by the names' text, whatever string class holds them, so that a name is looked
    // up without making a QString of it.
    struct ByName
    {
        using is_transparent = void;
        bool operator()(QAnyStringView a, QAnyStringView b) const
        {
            return QAnyStringView::compare(a, b) < 0;
        }
    };
    std::map<QString, QWidget *, ByName> m_widgets;
    const QWidget *m_window = nullptr;
};

// The face a row names, as a QFont, or `fallback` when the row names none.
QFont font(const Font &font, const QFont &fallback);

// Makes every control of `table` on `parent`, in the table's order (so each lies in front of
// the ones before it), with its place, look, font, text, tooltip, pointer, picture, accessible
// name, role and action; a decoration, or a control never shown, is kept from assistive
// technology. Its click, double-click, typing and key run their handlers on `window` (the
// window `parent` is, or lies on); a handler that is not a member of `window`'s class stops
// the program, naming the window and the control.
Controls build(Table table, QWidget *parent, QWidget *window);

// Sets the Tab order of `window` on the controls made from `table`. A control of the table
// that takes the focus by Tab but is not in the order, or a name in the order that Tab cannot
// reach or that has no row, stops the program, naming the window and the control: Tab goes
// where the window row says, and only there.
void applyTabOrder(const WindowRow &window, Table table, const Controls &controls);

// Makes the menus of `menus` on `bar`, each command an action of `window` that runs its
// handler on `window`. The menus' shortcuts pass through the window's subject box, whose
// own editing keys yield to them.
//
// Every key of a window, a menu's shortcut or a row's key, is a window shortcut (Qt's
// shortcut map matches it whichever control has the focus, and with none), which runs
// only while its own window is active: Qt lets a window's shortcuts through from the tool
// windows it owns (About, the chart, the Runes and Runemal page), where they do nothing.
// A handler that is not a member of `window`'s class stops the program, naming the window
// and the command.
void buildMenus(MenuTable menus, QMenuBar *bar, QWidget *window);

// Shows `state` on the controls that show a member of it, and names them after what they
// show. A text and a name are set only when they change, so each change is announced once.
void show(Table table, const Controls &controls, const DisplayState &state);

// The row called `name`. A name without a row is a programming error: it stops the program
// at once, in every build, naming the row.
const Row &row(Table table, QAnyStringView name);

} // namespace Control
