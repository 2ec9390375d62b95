#include "info/runhlpfrm.h"

#include "controls/accessiblenames.h"
#include "controls/fonts.h"
#include "controls/line.h"
#include "controls/mnemoniccaption.h"
#include "controls/picturecontrol.h"
#include "controls/programicon.h"
#include "controls/twips.h"
#include "controls/windowplace.h"
#include "runes/resourcepicture.h"

#include <QPushButton>

#include <array>

namespace {

const QColor Grey(192, 192, 192);
const QColor DarkRed(128, 0, 0);

struct TextRow
{
    const char *name;
    QRect place;
    const char *text;
};

struct LineRow
{
    const char *name;
    QColor colour;
    QPoint from; // at the instruction, in twips
    QPoint to;   // on the picture
};

} // namespace

Runhlpfrm::Runhlpfrm(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_picture(resourcePicture(QStringLiteral(":/assets/helppicture.bmp")))
{
    setObjectName(QStringLiteral("Runhlpfrm"));
    setWindowTitle(QStringLiteral("Runes Help"));
    setWindowIcon(programIcon());
    setAttribute(Qt::WA_DeleteOnClose);
    // The frame is sizable, but nothing follows it: a larger window shows more grey.
    resize(pixels(6660), pixels(6345));
    setAutoFillBackground(true);
    QPalette ground = palette();
    ground.setColor(QPalette::Window, Grey);
    setPalette(ground);
    const QFont bold = designFont(Fonts::SansSerif, 8.25, true);
    setFont(bold);

    auto *welcome = new MnemonicCaption(
        QStringLiteral("Label1(0)"), twipsRect(360, 72, 5952, 1308), bold,
        {QColor(0, 0, 64), {}, false, Qt::AlignLeft | Qt::AlignTop, true}, this);
    welcome->setText(QStringLiteral(
        "Welcome to Skelvane. Below is a picture of the main screen showing features which are "
        "operated by clicking with a mouse. Most of the controls can also be accessed  directly "
        "from "
        "the keyboard by using these 'hot keys':-  F1-Help, F2-About, F3-Runes+Runemal, F4-Rune "
        "Chart, "
        "F5-Cast, F6-Analyse, F7-Clear Display, F8- Print, Tab- Move Focus, Ctrl.I - Icon Bar  and "
        " "
        "Ctrl.X-Exit. "));

    const std::array<TextRow, 6> instructions{{
        {"Label2", twipsRect(720, 1404, 2280, 624),
         "5. Clicking &PRINT sends the report to the printer for hard copy. "},
        {"Label1(5)", twipsRect(3492, 1404, 2676, 552),
         "4. You can clear the display  using the C&LEAR  button."},
        {"Label1(4)", twipsRect(5184, 2196, 1380, 1488),
         "3. Clicking the &ANALYSIS button will generate a report in the blackboard area."},
        {"Label1(6)", twipsRect(144, 2592, 1452, 2460),
         "6. Pulling down the &OPTIONS MENU gives you access to the main controls.  You can switch "
         "the &ICON BAR on or off and you can close the program by selecting &EXIT."},
        {"Label1(3)", twipsRect(5400, 3924, 1128, 1200),
         "2. Click the &CAST button and the runes are spread automatically.    "},
        {"Label1(2)", twipsRect(324, 5184, 6060, 408),
         "1. Type in the green box the subject you would like to consult the runes about. OR click "
         "an icon from the icon bar on the left."},
    }};
    for (const TextRow &row : instructions) {
        auto *label =
            new MnemonicCaption(QString::fromLatin1(row.name), row.place, bold,
                                {DarkRed, {}, false, Qt::AlignLeft | Qt::AlignTop, true}, this);
        label->setText(QString::fromLatin1(row.text));
    }

    auto *picture =
        new PictureControl(QStringLiteral("Image1"), twipsRect(1770, 2085, 3000, 3060), this);
    picture->setPicture(&m_picture);

    // The pointer lines lie in front of the picture.
    const std::array<LineRow, 6> lines{{
        {"Line4", QColor(255, 0, 0), {2880, 5184}, {2952, 4140}},
        {"Line3", QColor(255, 0, 0), {5328, 4032}, {4572, 4032}},
        {"Line1", QColor(192, 0, 0), {5040, 3168}, {3852, 2628}},
        {"Line5", QColor(255, 0, 0), {5112, 1800}, {4572, 2412}},
        {"Line6", QColor(255, 0, 0), {2556, 1836}, {3816, 2268}},
        {"Line2", QColor(192, 0, 0), {1368, 2988}, {1908, 2376}},
    }};
    for (const LineRow &row : lines)
        new Line(QString::fromLatin1(row.name), twipsPoint(row.from), twipsPoint(row.to),
                 row.colour, this);

    auto *note = new Caption(
        QStringLiteral("Label4"), twipsRect(144, 5724, 5088, 444), bold,
        {QColor(224, 224, 224), DarkRed, true, Qt::AlignLeft | Qt::AlignTop, true}, this);
    note->setText(QStringLiteral("Note : If you double click on a rune stone, the rune's name is "
                                 "displayed in the window above the casting mat. "));

    auto *ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setObjectName(QStringLiteral("Command1"));
    ok->setGeometry(twipsRect(5610, 5724, 975, 444));
    ok->setFont(designFont(Fonts::SansSerif, 8.25));
    ok->setToolTip(QStringLiteral("close this window"));
    ok->setAutoDefault(true);
    ok->setFocus();
    connect(ok, &QPushButton::clicked, this, &Runhlpfrm::Command1_Click);

    nameControls(this);
    placeOnScreen(this, {1455, 705});
}

void Runhlpfrm::Command1_Click()
{
    close();
    Q_EMIT iconBarOff();
}
