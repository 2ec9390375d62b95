/*
 * Turns tables of rows into live Qt widgets. build() makes, describes and wires each row's control
 * in turn, then goes back for what needs the finished set: the label ties and the first focus. The
 * Controls it returns is the index by name through which applyTabOrder() and show() find those
 * widgets again, given the same table. apply() belongs before build(), whose rows can take over
 * the parent's font, and buildMenus() after it, since it looks for subject boxes already made.
 * Mistakes these functions find in a table end in qFatal().
 */
#include "controls/controltable.h"

#include "controls/caption.h"
#include "controls/commandbutton.h"
#include "controls/cursors.h"
#include "controls/dialogframe.h"
#include "controls/displayfield.h"
#include "controls/fonts.h"
#include "controls/line.h"
#include "controls/mnemoniccaption.h"
#include "controls/palette.h"
#include "controls/picturecontrol.h"
#include "controls/programicon.h"
#include "controls/subjectbox.h"
#include "controls/twips.h"
#include "controls/windowkey.h"
#include "controls/windowplace.h"

#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

namespace Control {

namespace {

// At 96 dpi a place of {1155, 120, 3255, 255} twips is 77, 8, 217, 17 in pixels.
QRect pixelPlace(const Twips &place)
{
    return twipsRect(place.left, place.top, place.width, place.height);
}

// A colour the row leaves open: black, the text colour of Qt's own scheme, whatever the
// desktop's scheme is.
QColor orBlack(const QColor &colour)
{
    return colour.isValid() ? colour : Palette::Black;
}

// The ground goes through as it is, because an invalid one means transparent; only the text colour
// falls back to black. The border shrinks to a yes or no, so any style but Single leaves a caption
// without one.
Caption::Look captionLook(const Look &look)
{
    return {orBlack(look.text), look.ground, look.border == Border::Single, look.alignment,
            look.wrap};
}

Shape::Look shapeLook(const Look &look)
{
    return {look.fill, look.ground, look.border, orBlack(look.borderColour), look.borderWidth};
}

// The widget is made as a child of `parent`, which deletes it in the end. Each kind takes only the
// facts it can use: a DialogFrame, for one, ignores its row's place and font.
QWidget *make(const Row &row, QWidget *parent)
{
    const QString &name = row.name;
    const QRect place = pixelPlace(row.place);
    // A row without a family is handed the font the parent has at this moment, so the window's own
    // font has to be set by then.
    const QFont face = font(row.font, parent->font());
    switch (row.kind) {
    case Kind::Shape:
        return new Shape(name, place, shapeLook(row.look), parent);
    case Kind::Line:
        // Only the corner of `place` counts for a line; its width and height are not read.
        return new Line(name, twipsPoint({row.place.left, row.place.top}), twipsPoint(row.to),
                        orBlack(row.look.text), parent);
    case Kind::Caption:
        return new Caption(name, place, face, captionLook(row.look), parent);
    case Kind::MnemonicCaption:
        return new MnemonicCaption(name, place, face, captionLook(row.look), parent);
    case Kind::Picture: {
        auto *picture = new PictureControl(name, place, parent, row.look.pictureSize);
        if (!row.picture.isEmpty())
            picture->setOwnPicture(row.picture);
        return picture;
    }
    case Kind::DisplayField:
        return new DisplayField(name, place, face, orBlack(row.look.text), row.look.ground, parent);
    case Kind::SubjectBox:
        return new SubjectBox(name, place, face, orBlack(row.look.text), row.look.ground, parent);
    case Kind::CommandButton:
        return new CommandButton(name, row.text, place, face, parent);
    case Kind::PushButton: {
        auto *button = new QPushButton(row.text, parent);
        button->setObjectName(name);
        button->setGeometry(place);
        // Without a family of its own the button gets no explicit font, so it goes on inheriting
        // its parent's.
        if (!row.font.family.isEmpty())
            button->setFont(face);
        // Every plain button is the default of its window while it has the focus: Enter
        // presses it.
        button->setAutoDefault(true);
        return button;
    }
    case Kind::DialogFrame:
        return new DialogFrame(name, parent);
    }
    // Every kind has returned by now; only a value outside the enumeration gets here. As the
    // switch has no default label, a compiler can warn when a new kind lacks its case.
    return nullptr;
}

void setPointer(QWidget *widget, Pointer pointer)
{
    switch (pointer) {
    // No cursor is set at all, so the widget goes on showing its parent's. Setting an arrow here
    // would hide the pointer the window row chose.
    case Pointer::Inherited:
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

// With "Title line" and a text of "A", a line break and "B", the name is "Title line: A B", as
// simplified() turns runs of white space into single spaces. With an empty or blank text it is
// "Title line, empty".
QString lineName(const QString &what, const QString &text)
{
    const QString shown = text.simplified();
    // A line its caption names is what it shows alone.
    if (what.isEmpty())
        return shown.isEmpty() ? QStringLiteral("empty") : shown;
    return shown.isEmpty() ? what + QStringLiteral(", empty") : what + QStringLiteral(": ") + shown;
}

// The window a table's handlers run on, as the window row names it.
QString windowName(const QWidget *window)
{
    // A Controls that was never given a window still has to word its message when get() stops the
    // program.
    if (!window)
        return QStringLiteral("(no window)");
    return window->objectName().isEmpty() ? QString::fromLatin1(window->metaObject()->className())
                                          : window->objectName();
}

// A handler is a member function of a window class: wired to a window of another class it
// would run on the wrong object, so that stops the program before any window shows.
template <typename... Arguments>
void checkWindow(const HandlerOf<Arguments...> &handler, const QWidget *window, const char *builder,
                 const QString &control)
{
    // An empty handler is let by first, since its windowClass is null. inherits() also accepts a
    // class derived from the handler's, on which the member function can run just as well.
    if (handler && !window->metaObject()->inherits(handler.windowClass))
        qFatal("%s: %s: %s runs a handler of %s, not of %s", builder,
               qPrintable(windowName(window)), qPrintable(control),
               handler.windowClass->className(), window->metaObject()->className());
}

// Runs `handler` on `window` whenever `widget` sends `signal`.
template <typename Widget, typename Signal>
void wire(QWidget *widget, Signal signal, QWidget *window, const Handler &handler)
{
    // The static_cast relies on the caller having tested the type with qobject_cast. The lambda
    // holds its own copy of the handler, so the table need not outlive the window, and `window` as
    // the context ends the connection when the window is destroyed.
    QObject::connect(static_cast<Widget *>(widget), signal, window,
                     [window, handler] { handler(window); });
}

// The branch is chosen by the widget's actual class, not by row.kind, so a CommandButton is wired
// as the QPushButton it derives from. A new kind of control that can be clicked needs a branch
// here, or its row stops the program.
void wireClick(const Row &row, QWidget *widget, QWidget *window)
{
    if (qobject_cast<QPushButton *>(widget))
        wire<QPushButton>(widget, &QPushButton::clicked, window, row.click);
    else if (qobject_cast<Caption *>(widget))
        wire<Caption>(widget, &Caption::clicked, window, row.click);
    else if (qobject_cast<PictureControl *>(widget))
        wire<PictureControl>(widget, &PictureControl::clicked, window, row.click);
    else if (qobject_cast<DisplayField *>(widget))
        wire<DisplayField>(widget, &DisplayField::clicked, window, row.click);
    else
        qFatal("Control::build: %s: %s does not tell its clicks", qPrintable(windowName(window)),
               qPrintable(row.name));
}

// Fewer classes are taken than for a click: a button whose row has a doubleClick stops the program
// here.
void wireDoubleClick(const Row &row, QWidget *widget, QWidget *window)
{
    if (qobject_cast<Caption *>(widget))
        wire<Caption>(widget, &Caption::doubleClicked, window, row.doubleClick);
    else if (qobject_cast<PictureControl *>(widget))
        wire<PictureControl>(widget, &PictureControl::doubleClicked, window, row.doubleClick);
    else
        qFatal("Control::build: %s: %s does not tell its double-clicks",
               qPrintable(windowName(window)), qPrintable(row.name));
}

void wireTyping(const Row &row, QWidget *widget, QWidget *window)
{
    auto *box = qobject_cast<QLineEdit *>(widget);
    if (!box)
        qFatal("Control::build: %s: %s cannot be typed into", qPrintable(windowName(window)),
               qPrintable(row.name));
    // textChanged is sent for setText() too, not just for keystrokes, so a new text that show()
    // puts in the box also runs the handler. If that handler calls show() again, the text is
    // already equal and the round ends there.
    QObject::connect(box, &QLineEdit::textChanged, window,
                     [window, typed = row.typed](const QString &text) { typed(window, text); });
}

// Its click, double-click and typing run their handlers on `window`.
void wireHandlers(const Row &row, QWidget *widget, QWidget *window)
{
    // All three handlers are checked before the first is connected.
    for (const Handler *handler : {&row.click, &row.doubleClick})
        checkWindow(*handler, window, "Control::build", row.name);
    checkWindow(row.typed, window, "Control::build", row.name);
    if (row.click)
        wireClick(row, widget, window);
    if (row.doubleClick)
        wireDoubleClick(row, widget, window);
    if (row.typed)
        wireTyping(row, widget, window);
}

// Its key does what its action does, from anywhere in the window.
void addKey(const Row &row, QWidget *window)
{
    // A row without a key is the usual case and gets no action.
    if (row.key.isEmpty())
        return;
    // An action of None counts as a click here, so a row can have a key without offering a Press
    // action.
    const Handler &press = row.action.gesture == Gesture::DoubleClick ? row.doubleClick : row.click;
    if (!press)
        qFatal("Control::build: %s: %s has a key but nothing for it to do",
               qPrintable(windowName(window)), qPrintable(row.name));
    auto *key = new WindowKey(row.name + QStringLiteral("Key"), {}, row.key, window, window);
    // The key calls the handler directly instead of sending the control's signal, so the control
    // takes no part in it, hidden or not.
    QObject::connect(key, &QAction::triggered, window, [window, press] { press(window); });
}

// What assistive technology is told of the control. Set before its text or name: setting
// those announces it, and its accessible interface is made then.
void expose(const Row &row, QWidget *widget)
{
    if (row.decoration || row.hidden)
        widget->setProperty(UnexposedProperty, true);
    // With NoRole the property stays unset, which leaves the role to the control's kind.
    if (row.role != QAccessible::NoRole)
        widget->setProperty(RoleProperty, int(row.role));
    if (row.action.gesture != Gesture::None) {
        widget->setProperty(ActionProperty, int(row.action.gesture));
        widget->setProperty(ActionDescriptionProperty, row.action.description);
    }
}

// The caption's capitals, which rise above its face's ascent, are given room above.
void makeRoomAboveCapitals(QLabel *caption)
{
    const QFontMetrics metrics(caption->font());
    // tightBoundingRect() measures from the baseline, so its top is negative for capitals. With an
    // ascent of 12 and a top of -15 the rise is -(12 - 15) = 3 pixels; with a top of -9 it is -3,
    // and no margin is set. The caption needs its font and text before this.
    const int rise = -(metrics.ascent() + metrics.tightBoundingRect(caption->text()).top());
    if (rise > 0)
        caption->setContentsMargins(0, rise, 0, 0);
}

// Its text, tooltip, pointer, names, and whether it is shown and takes clicks.
void setTextAndLook(const Row &row, QWidget *widget)
{
    // Buttons are left out because make() has already given them their text.
    if (row.kind == Kind::Caption || row.kind == Kind::MnemonicCaption) {
        auto *caption = static_cast<QLabel *>(widget);
        caption->setText(row.text);
        if (row.look.roomAboveCapitals)
            makeRoomAboveCapitals(caption);
    }
    if (!row.toolTip.isEmpty())
        widget->setToolTip(row.toolTip);
    setPointer(widget, row.pointer);
    // A caption that shows the state is named by show(), after what it shows; a text
    // field's text is its value, so its name stays as the row gives it.
    if (!row.accessibleName.isEmpty() && !(row.shows && qobject_cast<QLabel *>(widget)))
        widget->setAccessibleName(row.accessibleName);
    if (!row.description.isEmpty())
        widget->setAccessibleDescription(row.description);
    // An explicit hide() lasts: showing the window later does not bring this child up with it.
    if (row.hidden)
        widget->hide();
    if (row.clickThrough)
        widget->setAttribute(Qt::WA_TransparentForMouseEvents);
}

// A caption is tied to what it names as its buddy; any other control both ways, through
// properties that the accessibility code reads.
void tieLabels(Table table, const Controls &controls, const QWidget *window)
{
    // This runs once all controls exist, because a label's row may come before or after the row it
    // names.
    for (const Row &row : table) {
        if (row.labelFor.isEmpty())
            continue;
        QWidget *label = controls.find(row.name);
        QWidget *named = controls.find(row.labelFor);
        if (!named)
            qFatal("Control::build: %s: %s names %s, which has no row",
                   qPrintable(windowName(window)), qPrintable(row.name), qPrintable(row.labelFor));
        if (auto *caption = qobject_cast<QLabel *>(label)) {
            caption->setBuddy(named);
        } else {
            // The pointers are stored as QObject *, not QWidget *, so whoever reads the property
            // has to ask for that type.
            label->setProperty(LabelForProperty, QVariant::fromValue<QObject *>(named));
            named->setProperty(LabelledByProperty, QVariant::fromValue<QObject *>(label));
        }
    }
}

void focusFirst(Table table, const Controls &controls)
{
    // The window need not be on the screen yet: Qt keeps the choice and gives the focus when the
    // window becomes active. If several rows are marked, the last one wins.
    for (const Row &row : table) {
        if (row.focused)
            controls.find(row.name)->setFocus(Qt::OtherFocusReason);
    }
}

} // namespace

QWidget *Controls::find(QAnyStringView name) const
{
    const auto found = m_widgets.find(name);
    return found == m_widgets.end() ? nullptr : found->second;
}

void Controls::missing(QAnyStringView name) const
{
    qFatal("Controls::get: %s has no control \"%s\"", qPrintable(windowName(m_window)),
           qPrintable(name.toString()));
}

void Controls::wrongKind(QAnyStringView name, const QWidget *found, const char *wanted) const
{
    qFatal("Controls::get: %s: \"%s\" is a %s, not a %s", qPrintable(windowName(m_window)),
           qPrintable(name.toString()), found->metaObject()->className(), wanted);
}

void apply(const WindowRow &window, QWidget *widget)
{
    // Set first of all, so that a later qFatal() calls the window by its row's name instead of its
    // class.
    widget->setObjectName(window.name);
    if (!window.title.isEmpty())
        widget->setWindowTitle(window.title);
    if (!window.accessibleName.isEmpty())
        widget->setAccessibleName(window.accessibleName);
    if (window.programIcon)
        widget->setWindowIcon(programIcon());
    // setWindowFlags() hides a window when it changes it, so flags that are already right are left
    // alone. A pane's empty frame never gets that far, and the pane stays a child of its parent.
    if (window.frame && widget->windowFlags() != window.frame)
        widget->setWindowFlags(window.frame);
    if (window.deleteOnClose)
        widget->setAttribute(Qt::WA_DeleteOnClose);
    // QSize counts as empty when either side is zero or less, so a size needs both sides to have
    // an effect.
    if (!window.size.isEmpty()) {
        if (window.sizable)
            widget->resize(twipsSize(window.size));
        else
            widget->setFixedSize(twipsSize(window.size));
    }
    if (window.ground.isValid())
        fillGround(widget, window.ground);
    if (!window.font.family.isEmpty())
        widget->setFont(font(window.font, widget->font()));
    setPointer(widget, window.pointer);
    switch (window.placement) {
    case Placement::None:
        break;
    case Placement::Centred:
        centreOnScreen(widget);
        break;
    case Placement::At:
        placeOnScreen(widget, window.at);
        break;
    }
}

QFont font(const Font &font, const QFont &fallback)
{
    // The family alone decides: a row that gives only bold or points gets the fallback unchanged.
    if (font.family.isEmpty())
        return fallback;
    return designFont(font.family, font.points, font.bold, font.italic, font.underline);
}

// The widgets belong to `parent`; the returned Controls only points at them and must not be used
// once they are deleted.
Controls build(Table table, QWidget *parent, QWidget *window)
{
    Controls controls;
    controls.setWindow(window);
    for (const Row &row : table) {
        QWidget *widget = make(row, parent);
        expose(row, widget);
        setTextAndLook(row, widget);
        wireHandlers(row, widget, window);
        addKey(row, window);
        // Names have to be unique within a table. A repeated one replaces the earlier entry, and
        // that control would stay on the window but no longer be found by name.
        controls.add(row.name, widget);
    }
    tieLabels(table, controls, window);
    focusFirst(table, controls);
    return controls;
}

void applyTabOrder(const WindowRow &window, Table table, const Controls &controls)
{
    for (const Row &row : table) {
        // The TabFocus bit is part of StrongFocus and WheelFocus as well, but not of ClickFocus,
        // so a control focused by mouse alone does not count as reached.
        const bool reached =
            !row.hidden && (controls.get<QWidget>(row.name)->focusPolicy() & Qt::TabFocus);
        // One comparison finds both mistakes, a control left out of the order and one listed in
        // vain. Both messages take the same two arguments.
        if (reached != window.tabOrder.contains(row.name))
            qFatal(reached ? "Control::applyTabOrder: %s: %s takes the focus by Tab, but the "
                             "window's Tab order leaves it out"
                           : "Control::applyTabOrder: %s: %s is in the window's Tab order, but "
                             "Tab cannot reach it",
                   qPrintable(window.name), qPrintable(row.name));
    }
    // The order is chained in pairs: for A, B, C the calls are (A, B), then (B, C). They have to
    // run from first to last, as each builds on the place the one before gave.
    QWidget *previous = nullptr;
    for (const QString &name : window.tabOrder) {
        QWidget *next = controls.find(name);
        // The loop above goes by rows, so a name that matches no row comes to light only here.
        if (!next)
            qFatal("Control::applyTabOrder: %s: %s is in the window's Tab order, but has no row",
                   qPrintable(window.name), qPrintable(name));
        if (previous)
            QWidget::setTabOrder(previous, next);
        previous = next;
    }
}

void show(Table table, const Controls &controls, const DisplayState &state)
{
    for (const Row &row : table) {
        if (!row.shows)
            continue;
        // `shows` is a pointer to a member: a row with &DisplayState::title reads state.title.
        const QString &text = state.*row.shows;
        QWidget *widget = controls.find(row.name);
        if (auto *field = qobject_cast<QLineEdit *>(widget)) {
            // setText() would move the cursor to the end and drop the selection and undo history,
            // so a subject box that already holds the text is left as the user has it.
            if (field->text() != text) {
                field->setText(text);
                // The blackboard shows each reading from its start.
                if (row.kind == Kind::DisplayField)
                    field->setCursorPosition(0);
            }
            continue;
        }
        // `shows` is meant for text fields and captions only: whatever is not a QLineEdit is taken
        // to be a QLabel here.
        auto *label = qobject_cast<QLabel *>(widget);
        if (label->text() != text)
            label->setText(text);
        // The name is compared apart from the text. A caption "Title line" that starts out empty
        // already has the right text, but still needs the name "Title line, empty".
        const QString name = lineName(row.accessibleName, text);
        if (label->accessibleName() != name)
            label->setAccessibleName(name);
    }
}

// The reference points into the table's own storage, so it is good only as long as that storage
// is. The first match wins.
const Row &row(Table table, QAnyStringView name)
{
    for (const Row &candidate : table) {
        if (candidate.name == name)
            return candidate;
    }
    qFatal("Control::row: no row \"%s\"", qPrintable(name.toString()));
}

void buildMenus(MenuTable menus, QMenuBar *bar, QWidget *window)
{
    bar->setAccessibleName(QStringLiteral("Menu bar"));
    // Gathers the menus' shortcuts for the subject boxes; keys that come from control rows are not
    // among them.
    QList<QKeySequence> shortcuts;
    for (const Menu &menu : menus) {
        QMenu *entry = bar->addMenu(menu.caption);
        entry->setObjectName(menu.name);
        entry->menuAction()->setObjectName(menu.name);
        // Each menu is named by its caption, as its entry in the bar reads.
        entry->setAccessibleName(QString(menu.caption).remove(QLatin1Char('&')));
        for (const MenuCommand &command : menu.commands) {
            // A separator is skipped before its shortcut is read, so a key given to a command
            // without a handler has no effect.
            if (!command.handler) {
                entry->addSeparator()->setObjectName(command.name);
                continue;
            }
            checkWindow(command.handler, window, "Control::buildMenus", command.name);
            auto *action =
                new WindowKey(command.name, command.caption, command.shortcut, window, entry);
            entry->addAction(action);
            // The handler is copied into the lambda, so the menu table may go once the menus are
            // built.
            QObject::connect(action, &QAction::triggered, window,
                             [window, handler = command.handler] { handler(window); });
            if (!command.shortcut.isEmpty())
                shortcuts << command.shortcut;
        }
    }
    // Left until all menus are read, so that each box gets the full list. Only boxes that already
    // lie somewhere under `window` are found, so build() has to have made them.
    for (SubjectBox *box : window->findChildren<SubjectBox *>())
        box->letThrough(shortcuts);
}

} // namespace Control
