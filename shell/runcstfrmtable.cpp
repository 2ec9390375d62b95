// The casting mat's tables: the window's own facts, the mat's, its controls (one row each,
// from back to front: each control made lies in front of the ones before it) and its menus.
// Places are in twips; the stones start at their rows' places and then follow the state.

#include "controls/fonts.h"
#include "controls/palette.h"
#include "core/positions.h"
#include "runes/facetable.h"
#include "shell/runcstfrm.h"
#include "shell/subjecticons.h"

#include <QKeySequence>

#include <array>
#include <vector>

namespace {

using namespace Control;

// For what must stand out: the title and message lines, the blackboard's fields, the subject box
// and the CAST button. A point is 1/72 inch, so 8.25 points come to 11 pixels on a screen of 96
// pixels an inch.
Font bold()
{
    return {.family = Fonts::SansSerif, .points = 8.25, .bold = true};
}

// For the SUBJECT and PROBABILITY captions and the odds beside them: the size of bold(), with the
// weight left at Font's default.
Font regular()
{
    return {.family = Fonts::SansSerif, .points = 8.25};
}

Font small()
{
    return {.family = Fonts::Small, .points = 6};
}

// The green bands and strips, some edged in their own green.
Look greenBand()
{
    // No border is given, so it stays at Look's default. The icon bar, the band at the right and
    // the green strip at the bottom are drawn so.
    return {.ground = Palette::Green, .fill = Shape::Fill::Solid};
}

// The border takes the ground's colour, so the edge does not show as a separate line. The cover of
// the icon bar (Shape10) uses this look too, but its fill holds only until the constructor calls
// render(), which from then on sets it to Solid or Transparent by iconBarShown.
Look edgedGreenBand()
{
    return {.ground = Palette::Green,
            .fill = Shape::Fill::Solid,
            .border = Border::Single,
            .borderColour = Palette::Green};
}

// The blackboard's chalk on black.
Look chalk()
{
    // The ground is the black of the blackboard shape (Shape2) behind the fields, so their
    // rectangles do not stand out from it. Change the one and the other must follow.
    return {.text = Palette::PaleGrey, .ground = Palette::Black};
}

// A double-click on a stone names its rune.
Action nameTheRune()
{
    // This only names the gesture and describes it. What runs is the row's doubleClick handler,
    // which stone() sets beside it, so the gesture named here and the handler filled there must
    // stay a pair.
    return {.gesture = Gesture::DoubleClick,
            .description = QStringLiteral("Name the rune on the title line")};
}

// A subject icon of the bar, its picture and name taken from the list of subject icons.
Row subjectIcon(const char *control, Twips place, PictureSize size = PictureSize::Own)
{
    // The control's name is the key to the list. SubjectIcon_Click looks the entry up again by the
    // same name, so the icon drawn here and the subject put in the box come from one entry and
    // cannot drift apart.
    const SubjectIcon &icon = SubjectIcons::shownBy(control);
    // Trimmed for the spoken name and the description only. SubjectIcon_Click puts the list's text
    // into the subject box as it stands, with whatever blanks it has around it.
    const QString subject = QString::fromLatin1(icon.subject).trimmed();
    // The click is bound to the entry's own control name rather than to the parameter, since the
    // row is kept long after this call has returned. The handler gets that name as its argument,
    // so one slot serves all the icons.
    return {.name = QString::fromLatin1(icon.control),
            .kind = Kind::Picture,
            .place = place,
            .look = {.pictureSize = size},
            .picture = SubjectIcons::resource(QString::fromLatin1(icon.picture)),
            .accessibleName = QStringLiteral("Subject icon ") + subject,
            .action = {.gesture = Gesture::Click,
                       .description = QStringLiteral("Choose the subject ") + subject},
            .click = run(&Runcstfrm::SubjectIcon_Click, icon.control)};
}

// A stone, at its start place.
Row stone(Position position, Handler nameIt, Qt::Key key)
{
    // In twips, like the other places of the table. It matters until the first render(), which
    // moves the stone to the place held in the state.
    const QPoint start = stoneStartPlace(position);
    // The digit is read back from the key, so the description always names the shortcut really
    // set: Qt::Key_2 gives "2", the text says Ctrl+2, and the row's key is Ctrl+2.
    const QString digit = QKeySequence(key).toString();
    // No picture is given: render() sets the one the state holds. The accessible name is only the
    // second half of what is spoken. Runcstfrm::stoneName() reads it back from this row and puts
    // the shown face before it, so a change here changes both the stone's name and the
    // announcement after a cast.
    return {.name = Runcstfrm::stoneControl(position),
            .kind = Kind::Picture,
            .place = {start.x(), start.y(), StoneSize.width(), StoneSize.height()},
            .pointer = Pointer::Cross,
            .accessibleName = stoneDescription(position),
            .description = QStringLiteral("Double-click it, or press Ctrl+") + digit +
                           QStringLiteral(", to name its rune on the title line"),
            .action = nameTheRune(),
            .doubleClick = std::move(nameIt),
            .key = QKeySequence(Qt::CTRL | key)};
}

// The holder of a face's picture, never shown, by its number (Image1 to Image25 and Image41 to
// Image56 hold the faces). The window gives each its face's picture (Runcstfrm::buildControls);
// the stones show the very same picture objects.
Row holder(int number)
{
    // The number is the one in the control's name, not the face's, and pictureHolderNumber() only
    // leads from face to number. So the faces are tried in turn until one has this number. The 25
    // holders from Image1 and the 16 from Image41 make 41 in all.
    for (int face = 1; face <= FaceCount; ++face) {
        // Named through holderName(), which buildControls() also uses to find the holder again by
        // its face. The holders share one place in the corner, which does no harm as they are
        // hidden.
        if (pictureHolderNumber(face) == number)
            return {.name = Runcstfrm::holderName(face),
                    .kind = Kind::Picture,
                    .place = {0, 0, StoneSize.width(), StoneSize.height()},
                    .accessibleName = QStringLiteral("Picture of ") + faceName(face),
                    .hidden = true};
    }
    // Reached by a number that belongs to no face, such as 30, the face-down picture's. qFatal()
    // does not return, so no row is needed after it, and a mistyped number stops the program when
    // the table is first built.
    qFatal("holder: Image%d holds no face's picture", number);
}

} // namespace

QString Runcstfrm::stoneControl(Position position)
{
    // In the order of Position's values: left, centre, right. Kept static because render() asks
    // for these names every time it shows the state.
    static const std::array<QString, 3> names{QStringLiteral("Image27"), QStringLiteral("Image28"),
                                              QStringLiteral("Image29")};
    // The position itself is the index, from 0 to 2, and std::array's operator[] does not check
    // it. A further position would need its name in the list above before it is used here.
    return names[std::size_t(position)];
}

// Takes a face from 1 to FaceCount, not a holder's number. Both the row and the search for it get
// their name here, so they agree. The face-down picture is no face: its holder, Image30, is named
// outright where it is used.
QString Runcstfrm::holderName(int face)
{
    return QStringLiteral("Image") + QString::number(pictureHolderNumber(face));
}

// Static, as the constructor needs the frame for its base class, before the window has any
// members. The row is used again to set the Tab order and, at the very end, to centre the window.
// It gives no size: that is worked out from the mat and the menu bar.
const Control::WindowRow &Runcstfrm::windowRow()
{
    // The Tab order follows a reading from start to end: type the subject, cast, analyse, print,
    // clear. The names must be those of rows in table(), as the controls are found by name.
    static const WindowRow window{.name = QStringLiteral("Runcstfrm"),
                                  .title = QStringLiteral("Skelvane"),
                                  .frame = Frame,
                                  .placement = Placement::Centred,
                                  .programIcon = true,
                                  .tabOrder = {QStringLiteral("Text10"),     // the subject box
                                               QStringLiteral("Command1"),   // CAST
                                               QStringLiteral("Command4"),   // ANALYSIS
                                               QStringLiteral("Command3"),   // PRINT
                                               QStringLiteral("Command2")}}; // CLEAR
    return window;
}

// This size decides the window's: the constructor applies the row to the mat first, then fixes the
// window at the mat's width and at its height plus the menu bar's. At 96 pixels an inch a pixel is
// 15 twips, so 7830 by 6480 twips are 522 by 432 pixels.
const Control::WindowRow &Runcstfrm::matRow()
{
    // The ground is also that of the message line (Label4), which would otherwise show as a box on
    // the mat.
    static const WindowRow mat{.name = QStringLiteral("mat"),
                               .accessibleName = QStringLiteral("Casting mat"),
                               .size = MatSize,
                               .ground = Palette::Maroon,
                               .pointer = Pointer::Icon};
    return mat;
}

// Handlers are given as member functions, not bound to a window, so one table serves every window
// made; the constructor passes itself to Control::buildMenus.
Control::MenuTable Runcstfrm::menus()
{
    static const std::vector<Menu> menus{
        {QStringLiteral("mnuOptions"),
         QStringLiteral("&Options"),
         {{QStringLiteral("mnuCast"), QStringLiteral("&Cast Runes"), Qt::Key_F5,
           run(&Runcstfrm::mnuCast_Click)},
          {QStringLiteral("mnuAnalyse"), QStringLiteral("&Analyse Spread"), Qt::Key_F6,
           run(&Runcstfrm::mnuAnalyse_Click)},
          {QStringLiteral("IconMnu"), QStringLiteral("&Icon Bar On/Off"), Qt::CTRL | Qt::Key_I,
           run(&Runcstfrm::IconMnu_Click)},
          {QStringLiteral("mnuClear"), QStringLiteral("Clear &Display"), Qt::Key_F7,
           run(&Runcstfrm::mnuClear_Click)},
          {QStringLiteral("Sep2")},
          {QStringLiteral("mnuprint"), QStringLiteral("&Print Analysis"), Qt::Key_F8,
           run(&Runcstfrm::mnuprint_Click)},
          {QStringLiteral("menudash1")},
          {QStringLiteral("mnuQuit"), QStringLiteral("E&xit Skelvane"), Qt::CTRL | Qt::Key_X,
           run(&Runcstfrm::mnuQuit_Click)}}},
        {QStringLiteral("mnuHelp"),
         QStringLiteral("&Help"),
         {{QStringLiteral("MnuUsing"), QStringLiteral("&Using the Skelvane"), Qt::Key_F1,
           run(&Runcstfrm::MnuUsing_Click)},
          {QStringLiteral("mnuAbout"), QStringLiteral("&About Skelvane"), Qt::Key_F2,
           run(&Runcstfrm::mnuAbout_Click)}}},
        {QStringLiteral("MnuInfo"),
         QStringLiteral("&Info"),
         {{QStringLiteral("MnuRunmal"), QStringLiteral("&Runes and Runemal"), Qt::Key_F3,
           run(&Runcstfrm::MnuRunmal_Click)},
          {QStringLiteral("mnurnchart"), QStringLiteral("&Futhark"), Qt::Key_F4,
           run(&Runcstfrm::mnurnchart_Click)}}},
    };
    return menus;
}

// The order of the rows is the stacking order, so moving a row can hide a control or uncover one.
// The cover Shape10 must come after the icon bar and its icons: it spans 0 to 490 twips across and
// -72 to 6456 down, and the icons end at 480 and 6270. The grey frame Shape3 must come before the
// CAST button it surrounds.
Control::Table Runcstfrm::table()
{
    // Built by a lambda on the first call and kept, since every render() and every stone's name
    // asks for the table again. The lambda stands inside a member function, which lets it name the
    // private focusSubject().
    static const std::vector<Row> rows = [] {
        // A click on a caption or on the blackboard gives the subject box the focus back.
        const Handler focusSubject = run(&Runcstfrm::focusSubject);
        // A row's name is how the rest of the code finds its control: "Text10", "Shape10" and
        // "Image30" are looked up by these very texts, and labelFor names another row. C++ wants
        // the named fields in the order Row declares them. A field given in shows is a member of
        // DisplayState, shown again at each render(). Some places depend on each other: the CAST
        // button lies 36 twips inside its frame on all four sides (6012 against 5976 at the left,
        // 7140 against 7176 at the right), so the two move together. Shapes that reach past the
        // mat's 7830 twips, such as Shape12, are cut off at its edge.
        return std::vector<Row>{
            {.name = QStringLiteral("Shape1"),
             .kind = Kind::Shape,
             .place = {405, 0, 7245, 495},
             .look = edgedGreenBand(),
             .accessibleName = QStringLiteral("Green band at the top"),
             .decoration = true},
            {.name = QStringLiteral("Shape7"),
             .kind = Kind::Shape,
             .place = {345, 3885, 6975, 510},
             .look = edgedGreenBand(),
             .accessibleName = QStringLiteral("Green band of the subject"),
             .decoration = true},
            {.name = QStringLiteral("Shape9"),
             .kind = Kind::Shape,
             .place = {0, 0, 500, 6435},
             .look = greenBand(),
             .accessibleName = QStringLiteral("Icon bar"),
             .decoration = true},

            // The icons, stacked by their number.
            subjectIcon("Image26", {30, 2955, 405, 435}, PictureSize::Stretch),
            subjectIcon("Image31", {0, 690, 480, 480}),
            subjectIcon("Image32", {0, 1770, 480, 480}),
            subjectIcon("Image33", {0, 5190, 480, 480}),
            subjectIcon("Image34", {0, 90, 480, 480}),
            subjectIcon("Image35", {0, 4110, 480, 480}),
            subjectIcon("Image36", {0, 5790, 480, 480}),
            subjectIcon("Image37", {0, 2310, 480, 480}),
            subjectIcon("Image38", {0, 3495, 480, 480}),
            subjectIcon("Image39", {0, 1230, 480, 480}),
            subjectIcon("Image40", {0, 4605, 480, 480}),

            {.name = QStringLiteral("Label1"),
             .kind = Kind::Caption,
             .place = {1155, 120, 3255, 255},
             .look = {.text = Palette::White,
                      .ground = Palette::Green,
                      .border = Border::Single,
                      .alignment = Qt::AlignCenter},
             .font = bold(),
             .accessibleName = QStringLiteral("Title line"),
             .action = {.gesture = Gesture::DoubleClick,
                        .description = QStringLiteral("Open About Skelvane")},
             .shows = &DisplayState::title,
             .click = focusSubject,
             .doubleClick = run(&Runcstfrm::Label1_DblClick)},

            // The stones: laid and turned as the state says, and named by the face they show
            // and their place ("FEHU, left stone, the future").
            stone(Position::Left, run(&Runcstfrm::Image27_DblClick), Qt::Key_1),
            stone(Position::Centre, run(&Runcstfrm::Image28_DblClick), Qt::Key_2),
            stone(Position::Right, run(&Runcstfrm::Image29_DblClick), Qt::Key_3),

            {.name = QStringLiteral("Label4"),
             .kind = Kind::Caption,
             .place = {756, 3096, 6276, 228},
             .look = {.text = Palette::DarkYellow,
                      .ground = Palette::Maroon,
                      .alignment = Qt::AlignCenter},
             .font = bold(),
             .accessibleName = QStringLiteral("Message line"),
             .shows = &DisplayState::message},
            {.name = QStringLiteral("Label2"),
             .kind = Kind::Caption,
             .place = {1584, 4068, 840, 228},
             .look = {.text = Palette::Silver, .alignment = Qt::AlignRight | Qt::AlignTop},
             .font = regular(),
             .text = QStringLiteral("SUBJECT :"),
             .labelFor = QStringLiteral("Text10"),
             .click = focusSubject},
            {.name = QStringLiteral("Shape3"),
             .kind = Kind::Shape,
             .place = {5976, 3924, 1200, 444},
             .look = {.ground = Palette::Grey,
                      .fill = Shape::Fill::Solid,
                      .border = Border::Single,
                      .borderColour = Palette::Silver,
                      .borderWidth = 2},
             .accessibleName = QStringLiteral("Grey frame of the CAST button"),
             .decoration = true},
            {.name = QStringLiteral("Shape6"),
             .kind = Kind::Shape,
             .place = {720, 756, 6384, 2820},
             .look = {.border = Border::Dotted, .borderColour = Palette::Olive, .borderWidth = 3},
             .accessibleName = QStringLiteral("Dotted edge of the casting mat"),
             .decoration = true},
            {.name = QStringLiteral("Line2"),
             .kind = Kind::Line,
             .place = {540, 3888},
             .to = {7236, 3888},
             .look = {.text = Palette::Green},
             .accessibleName = QStringLiteral("Green line above the subject band"),
             .decoration = true},
            {.name = QStringLiteral("Shape8"),
             .kind = Kind::Shape,
             .place = {576, 576, 6672, 3180},
             .look = {.border = Border::Single, .borderColour = Palette::Olive, .borderWidth = 3},
             .accessibleName = QStringLiteral("Border of the casting mat"),
             .decoration = true},
            {.name = QStringLiteral("Shape12"),
             .kind = Kind::Shape,
             .place = {0, 6408, 9588, 156},
             .look = {.ground = Palette::Black,
                      .fill = Shape::Fill::Solid,
                      .border = Border::Single,
                      .borderColour = Palette::Black},
             .accessibleName = QStringLiteral("Black strip at the bottom"),
             .decoration = true},
            {.name = QStringLiteral("Shape11"),
             .kind = Kind::Shape,
             .place = {7305, -15, 2280, 6525},
             .look = greenBand(),
             .accessibleName = QStringLiteral("Green band at the right"),
             .decoration = true},
            {.name = QStringLiteral("Shape2"),
             .kind = Kind::Shape,
             .place = {570, 4485, 6675, 1815},
             .look = {.ground = Palette::Black,
                      .fill = Shape::Fill::Solid,
                      .border = Border::Single,
                      .borderColour = Palette::Black,
                      .borderWidth = 12},
             .accessibleName = QStringLiteral("Blackboard"),
             .decoration = true},

            {.name = QStringLiteral("Label5"),
             .kind = Kind::Caption,
             .place = {4320, 5976, 1200, 228},
             .look = {.text = Palette::Green,
                      .ground = Palette::Black,
                      .alignment = Qt::AlignRight | Qt::AlignTop},
             .font = regular(),
             .text = QStringLiteral("PROBABILITY"),
             .labelFor = QStringLiteral("Label3"),
             .click = focusSubject},
            {.name = QStringLiteral("Label3"),
             .kind = Kind::Caption,
             .place = {5610, 5940, 1530, 255},
             .look = {.text = Palette::Green,
                      .border = Border::Single,
                      .alignment = Qt::AlignCenter},
             .font = regular(),
             // Named by its caption, PROBABILITY, which a screen reader reads before it.
             .shows = &DisplayState::odds,
             .click = focusSubject},

            // Covers the icons while the icon bar is off (iconBarShown).
            {.name = QStringLiteral("Shape10"),
             .kind = Kind::Shape,
             .place = {0, -72, 490, 6528},
             .look = edgedGreenBand(),
             .accessibleName = QStringLiteral("Cover of the icon bar"),
             .decoration = true},
            {.name = QStringLiteral("Shape13"),
             .kind = Kind::Shape,
             .place = {-36, 6372, 9624, 156},
             .look = greenBand(),
             .accessibleName = QStringLiteral("Green strip at the bottom"),
             .decoration = true},
            {.name = QStringLiteral("Image57"),
             .kind = Kind::Shape,
             .place = {4980, 30, 2280, 405},
             .look = {.border = Border::Single, .borderColour = Palette::Black},
             .accessibleName = QStringLiteral("Frame of the ANALYSIS, PRINT and CLEAR buttons"),
             .decoration = true},

            // Never shown: the assessed subject and the state marker.
            {.name = QStringLiteral("Label6"),
             .kind = Kind::Caption,
             .place = {},
             .accessibleName = QStringLiteral("Assessed subject"),
             .shows = &DisplayState::assessedSubject,
             .hidden = true},
            {.name = QStringLiteral("Label7"),
             .kind = Kind::Caption,
             .place = {},
             .accessibleName = QStringLiteral("State marker"),
             .shows = &DisplayState::stateMarker,
             .hidden = true},

            // The holders of the faces' pictures, never shown, and of the face-down picture.
            holder(1),
            holder(2),
            holder(3),
            holder(4),
            holder(5),
            holder(6),
            holder(7),
            holder(8),
            holder(9),
            holder(10),
            holder(11),
            holder(12),
            holder(13),
            holder(14),
            holder(15),
            holder(16),
            holder(17),
            holder(18),
            holder(19),
            holder(20),
            holder(21),
            holder(22),
            holder(23),
            holder(24),
            holder(25),
            holder(41),
            holder(42),
            holder(43),
            holder(44),
            holder(45),
            holder(46),
            holder(47),
            holder(48),
            holder(49),
            holder(50),
            holder(51),
            holder(52),
            holder(53),
            holder(54),
            holder(55),
            holder(56),
            {.name = QStringLiteral("Image30"),
             .kind = Kind::Picture,
             .place = {0, 0, StoneSize.width(), StoneSize.height()},
             .accessibleName = QStringLiteral("Picture of a stone lying face down"),
             .hidden = true},

            // The text fields and the buttons lie in front of every drawn control.
            {.name = QStringLiteral("Text2"),
             .kind = Kind::DisplayField,
             .place = {612, 4572, 6528, 252},
             .look = chalk(),
             .font = bold(),
             .accessibleName = QStringLiteral("Blackboard, opening line"),
             .shows = &DisplayState::opening,
             .click = focusSubject},
            {.name = QStringLiteral("Text3"),
             .kind = Kind::DisplayField,
             .place = {648, 4880, 1164, 288},
             .look = chalk(),
             .font = bold(),
             .accessibleName = QStringLiteral("Currently, heading"),
             .labelFor = QStringLiteral("Text5"),
             .shows = &DisplayState::presentHeading,
             .click = focusSubject},
            {.name = QStringLiteral("Text5"),
             .kind = Kind::DisplayField,
             .place = {1836, 4880, 5316, 288},
             .look = chalk(),
             .font = bold(),
             .accessibleName = QStringLiteral("Currently, reading"),
             .shows = &DisplayState::presentReading,
             .click = focusSubject},
            {.name = QStringLiteral("Text6"),
             .kind = Kind::DisplayField,
             .place = {648, 5184, 2064, 288},
             .look = chalk(),
             .font = bold(),
             .accessibleName = QStringLiteral("The runes suggest, heading"),
             .labelFor = QStringLiteral("Text7"),
             .shows = &DisplayState::actionHeading,
             .click = focusSubject},
            {.name = QStringLiteral("Text7"),
             .kind = Kind::DisplayField,
             .place = {2700, 5184, 4440, 288},
             .look = chalk(),
             .font = bold(),
             .accessibleName = QStringLiteral("The runes suggest, reading"),
             .shows = &DisplayState::actionReading,
             .click = focusSubject},
            {.name = QStringLiteral("Text8"),
             .kind = Kind::DisplayField,
             .place = {648, 5508, 1524, 288},
             .look = chalk(),
             .font = bold(),
             .accessibleName = QStringLiteral("In the future, heading"),
             .labelFor = QStringLiteral("Text9"),
             .shows = &DisplayState::futureHeading,
             .click = focusSubject},
            {.name = QStringLiteral("Text9"),
             .kind = Kind::DisplayField,
             .place = {2160, 5508, 4992, 288},
             .look = chalk(),
             .font = bold(),
             .accessibleName = QStringLiteral("In the future, reading"),
             .shows = &DisplayState::futureReading,
             .click = focusSubject},
            {.name = QStringLiteral("Text10"),
             .kind = Kind::SubjectBox,
             .place = {2520, 4032, 2964, 270},
             .look = {.text = Palette::Charcoal, .ground = Palette::PaleGrey},
             .font = bold(),
             .pointer = Pointer::IBeam,
             .shows = &DisplayState::subject,
             .typed = run(&Runcstfrm::Text10_Change)},
            {.name = QStringLiteral("Command1"),
             .kind = Kind::CommandButton,
             .place = {6012, 3960, 1128, 372},
             .font = bold(),
             .text = QStringLiteral("&CAST"),
             .click = run(&Runcstfrm::Command1_Click)},
            {.name = QStringLiteral("Command4"),
             .kind = Kind::CommandButton,
             .place = {5020, 72, 768, 336},
             .font = small(),
             .text = QStringLiteral("&ANALYSIS"),
             .click = run(&Runcstfrm::Command4_Click)},
            {.name = QStringLiteral("Command3"),
             .kind = Kind::CommandButton,
             .place = {5796, 72, 732, 336},
             .font = small(),
             .text = QStringLiteral("&PRINT"),
             .click = run(&Runcstfrm::Command3_Click)},
            {.name = QStringLiteral("Command2"),
             .kind = Kind::CommandButton,
             .place = {6520, 72, 708, 336},
             .font = small(),
             .text = QStringLiteral("C&LEAR"),
             .click = run(&Runcstfrm::Command2_Click)},
        };
    }();
    // The rows do not change once built. What changes while the program runs is in the
    // DisplayState, which render() passes along with them.
    return rows;
}
