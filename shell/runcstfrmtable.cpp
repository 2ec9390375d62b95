// The casting mat's controls, one row each, from back to front: each control made lies in
// front of the ones before it. Places are in twips; the stones' places follow the state.

#include "controls/fonts.h"
#include "controls/palette.h"
#include "core/positions.h"
#include "runes/facetable.h"
#include "shell/runcstfrm.h"
#include "shell/subjecticons.h"

#include <vector>

namespace {

using namespace Control;

const Font Bold{.family = Fonts::SansSerif, .points = 8.25, .bold = true};
const Font Regular{.family = Fonts::SansSerif, .points = 8.25};
const Font Small{.family = Fonts::Small, .points = 6};

// The green bands and strips, some edged in their own green.
const Look GreenBand{.ground = Palette::Green, .fill = Shape::Fill::Solid};
const Look EdgedGreenBand{.ground = Palette::Green,
                          .fill = Shape::Fill::Solid,
                          .border = Border::Single,
                          .borderColour = Palette::Green};

// A double-click on a stone names its rune.
const Action NameTheRune{.gesture = Gesture::DoubleClick,
                         .description = QStringLiteral("Name the rune on the title line")};

// A subject icon of the bar, its picture and name taken from the list of subject icons.
Row subjectIcon(const char *control, Twips place, PictureSize size = PictureSize::Own)
{
    const SubjectIcon *icon = SubjectIcons::shownBy(control);
    Q_ASSERT_X(icon, "subjectIcon", control);
    const QString subject = QString::fromLatin1(icon->subject).trimmed();
    return {.name = icon->control,
            .kind = Kind::Picture,
            .place = place,
            .look = {.pictureSize = size},
            .picture = SubjectIcons::resource(QString::fromLatin1(icon->picture)),
            .accessibleName = QStringLiteral("Subject icon ") + subject,
            .action = {.gesture = Gesture::Click,
                       .description = QStringLiteral("Choose the subject ") + subject}};
}

// The holders of the catalogue's pictures, never shown: Image1 to Image25 and Image41 to
// Image56 hold the faces. The window gives each its face's picture; the stones show the
// very same picture objects.
void appendHolders(std::vector<Row> &rows)
{
    static const std::vector<QByteArray> names = [] {
        std::vector<QByteArray> made;
        for (int face = 1; face <= FaceCount; ++face)
            made.push_back("Image" + QByteArray::number(pictureHolderNumber(face)));
        return made;
    }();
    for (int face = 1; face <= FaceCount; ++face) {
        rows.push_back({.name = names[std::size_t(face - 1)].constData(),
                        .kind = Kind::Picture,
                        .place = {0, 0, 960, 1350},
                        .accessibleName = QStringLiteral("Picture of ") + faceName(face),
                        .hidden = true});
    }
}

std::vector<Row> rows()
{
    std::vector<Row> rows{
        {.name = "Shape1",
         .kind = Kind::Shape,
         .place = {405, 0, 7245, 495},
         .look = EdgedGreenBand,
         .accessibleName = QStringLiteral("Green band at the top"),
         .decoration = true},
        {.name = "Shape7",
         .kind = Kind::Shape,
         .place = {345, 3885, 6975, 510},
         .look = EdgedGreenBand,
         .accessibleName = QStringLiteral("Green band of the subject"),
         .decoration = true},
        {.name = "Shape9",
         .kind = Kind::Shape,
         .place = {0, 0, 500, 6435},
         .look = GreenBand,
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

        {.name = "Label1",
         .kind = Kind::Caption,
         .place = {1155, 120, 3255, 255},
         .look = {.text = Palette::White,
                  .ground = Palette::Green,
                  .border = Border::Single,
                  .alignment = Qt::AlignCenter},
         .font = Bold,
         .accessibleName = QStringLiteral("Title line"),
         .action = {.gesture = Gesture::DoubleClick,
                    .description = QStringLiteral("Open About Skelvane")},
         .shows = &DisplayState::title},

        // The stones: laid and turned as the state says, and named by their place and the
        // face they show ("Left stone, the future: FEHU").
        {.name = "Image27",
         .kind = Kind::Picture,
         .place = {0, 0, 960, 1350},
         .pointer = Pointer::Cross,
         .accessibleName = stoneDescription(Position::Left),
         .description = QStringLiteral("Double-click it, or press Ctrl+1, to name its rune "
                                       "on the title line"),
         .action = NameTheRune},
        {.name = "Image28",
         .kind = Kind::Picture,
         .place = {0, 0, 960, 1350},
         .pointer = Pointer::Cross,
         .accessibleName = stoneDescription(Position::Centre),
         .description = QStringLiteral("Double-click it, or press Ctrl+2, to name its rune "
                                       "on the title line"),
         .action = NameTheRune},
        {.name = "Image29",
         .kind = Kind::Picture,
         .place = {0, 0, 960, 1350},
         .pointer = Pointer::Cross,
         .accessibleName = stoneDescription(Position::Right),
         .description = QStringLiteral("Double-click it, or press Ctrl+3, to name its rune "
                                       "on the title line"),
         .action = NameTheRune},

        {.name = "Label4",
         .kind = Kind::Caption,
         .place = {756, 3096, 6276, 228},
         .look = {.text = Palette::DarkYellow,
                  .ground = Palette::Maroon,
                  .alignment = Qt::AlignCenter},
         .font = Bold,
         .accessibleName = QStringLiteral("Message line"),
         .shows = &DisplayState::message},
        {.name = "Label2",
         .kind = Kind::Caption,
         .place = {1584, 4068, 840, 228},
         .look = {.text = Palette::Silver, .alignment = Qt::AlignRight | Qt::AlignTop},
         .font = Regular,
         .text = QStringLiteral("SUBJECT :"),
         .labelFor = "Text10"},
        {.name = "Shape3",
         .kind = Kind::Shape,
         .place = {5976, 3924, 1200, 444},
         .look = {.ground = Palette::Grey,
                  .fill = Shape::Fill::Solid,
                  .border = Border::Single,
                  .borderColour = Palette::Silver,
                  .borderWidth = 2},
         .accessibleName = QStringLiteral("Grey frame of the CAST button"),
         .decoration = true},
        {.name = "Shape6",
         .kind = Kind::Shape,
         .place = {720, 756, 6384, 2820},
         .look = {.border = Border::Dotted, .borderColour = Palette::Olive, .borderWidth = 3},
         .accessibleName = QStringLiteral("Dotted edge of the casting mat"),
         .decoration = true},
        {.name = "Line2",
         .kind = Kind::Line,
         .place = {540, 3888},
         .to = {7236, 3888},
         .look = {.text = Palette::Green},
         .accessibleName = QStringLiteral("Green line above the subject band"),
         .decoration = true},
        {.name = "Shape8",
         .kind = Kind::Shape,
         .place = {576, 576, 6672, 3180},
         .look = {.border = Border::Single, .borderColour = Palette::Olive, .borderWidth = 3},
         .accessibleName = QStringLiteral("Border of the casting mat"),
         .decoration = true},
        // Edged in the window's text colour.
        {.name = "Shape12",
         .kind = Kind::Shape,
         .place = {0, 6408, 9588, 156},
         .look = {.ground = Palette::Black, .fill = Shape::Fill::Solid, .border = Border::Single},
         .accessibleName = QStringLiteral("Black strip at the bottom"),
         .decoration = true},
        {.name = "Shape11",
         .kind = Kind::Shape,
         .place = {7305, -15, 2280, 6525},
         .look = GreenBand,
         .accessibleName = QStringLiteral("Green band at the right"),
         .decoration = true},
        {.name = "Shape2",
         .kind = Kind::Shape,
         .place = {570, 4485, 6675, 1815},
         .look = {.ground = Palette::Black,
                  .fill = Shape::Fill::Solid,
                  .border = Border::Single,
                  .borderColour = Palette::Black,
                  .borderWidth = 12},
         .accessibleName = QStringLiteral("Blackboard"),
         .decoration = true},

        {.name = "Label5",
         .kind = Kind::Caption,
         .place = {4320, 5976, 1200, 228},
         .look = {.text = Palette::Green,
                  .ground = Palette::Black,
                  .alignment = Qt::AlignRight | Qt::AlignTop},
         .font = Regular,
         .text = QStringLiteral("PROBABILITY"),
         .labelFor = "Label3"},
        {.name = "Label3",
         .kind = Kind::Caption,
         .place = {5610, 5940, 1530, 255},
         .look = {.text = Palette::Green, .border = Border::Single, .alignment = Qt::AlignCenter},
         .font = Regular,
         .accessibleName = QStringLiteral("Probability"),
         .shows = &DisplayState::odds},

        // Covers the icons while the icon bar is off (iconBarShown).
        {.name = "Shape10",
         .kind = Kind::Shape,
         .place = {0, -72, 490, 6528},
         .look = EdgedGreenBand,
         .accessibleName = QStringLiteral("Cover of the icon bar"),
         .decoration = true},
        {.name = "Shape13",
         .kind = Kind::Shape,
         .place = {-36, 6372, 9624, 156},
         .look = GreenBand,
         .accessibleName = QStringLiteral("Green strip at the bottom"),
         .decoration = true},
        {.name = "Image57",
         .kind = Kind::Shape,
         .place = {4980, 30, 2280, 405},
         .look = {.border = Border::Single, .borderColour = Palette::Black},
         .accessibleName = QStringLiteral("Frame of the ANALYSIS, PRINT and CLEAR buttons"),
         .decoration = true},

        // Never shown: the assessed subject and the state marker.
        {.name = "Label6",
         .kind = Kind::Hidden,
         .place = {},
         .accessibleName = QStringLiteral("Assessed subject"),
         .shows = &DisplayState::assessedSubject},
        {.name = "Label7",
         .kind = Kind::Hidden,
         .place = {},
         .accessibleName = QStringLiteral("State marker"),
         .shows = &DisplayState::stateMarker},
    };
    appendHolders(rows);
    rows.push_back({.name = "Image30",
                    .kind = Kind::Picture,
                    .place = {0, 0, 960, 1350},
                    .accessibleName = QStringLiteral("Picture of a stone lying face down"),
                    .hidden = true});

    // The text fields and the buttons lie in front of every drawn control; Tab follows them
    // from the subject box.
    const std::vector<Row> front{
        {.name = "Text2",
         .kind = Kind::Field,
         .place = {612, 4572, 6528, 252},
         .font = Bold,
         .accessibleName = QStringLiteral("Blackboard, opening line"),
         .shows = &DisplayState::opening},
        {.name = "Text3",
         .kind = Kind::Field,
         .place = {648, 4880, 1164, 288},
         .font = Bold,
         .accessibleName = QStringLiteral("Currently, heading"),
         .labelFor = "Text5",
         .shows = &DisplayState::presentHeading},
        {.name = "Text5",
         .kind = Kind::Field,
         .place = {1836, 4880, 5316, 288},
         .font = Bold,
         .accessibleName = QStringLiteral("Currently, reading"),
         .shows = &DisplayState::presentReading},
        {.name = "Text6",
         .kind = Kind::Field,
         .place = {648, 5184, 2064, 288},
         .font = Bold,
         .accessibleName = QStringLiteral("The runes suggest, heading"),
         .labelFor = "Text7",
         .shows = &DisplayState::actionHeading},
        {.name = "Text7",
         .kind = Kind::Field,
         .place = {2700, 5184, 4440, 288},
         .font = Bold,
         .accessibleName = QStringLiteral("The runes suggest, reading"),
         .shows = &DisplayState::actionReading},
        {.name = "Text8",
         .kind = Kind::Field,
         .place = {648, 5508, 1524, 288},
         .font = Bold,
         .accessibleName = QStringLiteral("In the future, heading"),
         .labelFor = "Text9",
         .shows = &DisplayState::futureHeading},
        {.name = "Text9",
         .kind = Kind::Field,
         .place = {2160, 5508, 4992, 288},
         .font = Bold,
         .accessibleName = QStringLiteral("In the future, reading"),
         .shows = &DisplayState::futureReading},
        {.name = "Text10",
         .kind = Kind::SubjectBox,
         .place = {2520, 4032, 2964, 270},
         .font = Bold,
         .accessibleName = QStringLiteral("Subject"),
         .shows = &DisplayState::subject},
        {.name = "Command1",
         .kind = Kind::CommandButton,
         .place = {6012, 3960, 1128, 372},
         .font = Bold,
         .text = QStringLiteral("&CAST")},
        {.name = "Command4",
         .kind = Kind::CommandButton,
         .place = {5020, 72, 768, 336},
         .font = Small,
         .text = QStringLiteral("&ANALYSIS")},
        {.name = "Command3",
         .kind = Kind::CommandButton,
         .place = {5796, 72, 732, 336},
         .font = Small,
         .text = QStringLiteral("&PRINT")},
        {.name = "Command2",
         .kind = Kind::CommandButton,
         .place = {6520, 72, 708, 336},
         .font = Small,
         .text = QStringLiteral("C&LEAR")},
    };
    rows.insert(rows.end(), front.begin(), front.end());
    return rows;
}

} // namespace

Control::Table Runcstfrm::table()
{
    static const std::vector<Control::Row> all = rows();
    return all;
}
