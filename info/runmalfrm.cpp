#include "info/runmalfrm.h"

#include "controls/accessiblenames.h"
#include "controls/caption.h"
#include "controls/fonts.h"
#include "controls/picturecontrol.h"
#include "controls/programicon.h"
#include "controls/twips.h"
#include "controls/windowplace.h"
#include "info/credits.h"
#include "runes/resourcepicture.h"
#include "seams/messageboxes.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>

#include <array>

namespace {

const QColor Paper(255, 255, 224);

struct ParagraphRow
{
    int index;
    QRect place;
};

} // namespace

const std::array<QString, 4> &Runmalfrm::paragraphs()
{
    static const std::array<QString, 4> texts{
        QStringLiteral(
            "For centuries, rune stones have been used to guide man through the uncertainties "
            "of time. They can provide us with a link between ourselves and the divine."),
        QStringLiteral(
            "The symbols are the letters or glyphs which became Futhark -  the early Norse and "
            "Anglo Saxon alphabet. When casting runes a blank stone is also used.  It is "
            "believed that runes have been around since c.200 B.C. the word 'rune' "
            "originating from 'run' or 'runa' meaning a secret or mystery."),
        QStringLiteral(
            "These runes can help unlock secrets and mysteries but they can't tell you what to "
            "do or what will happen. Interpretation is a personal matter. The runes can help "
            "you get in touch with yourself and situations around you."),
        QStringLiteral(
            "Traditionally, rune stones are drawn from a small leather bag, then spread in a "
            "pre-determined formation. Each rune is assigned its own symbolism and the "
            "position of each one is also symbolic. In the three rune spread used here the "
            "stones are read right to left, the rightmost stone indicating the present, the "
            "centre - suggested action and the leftmost - the future.  Use the runes wisely "
            "and you will be well rewarded. Welcome to runemal - the art of rune-casting."),
    };
    return texts;
}

Runmalfrm::Runmalfrm(MessageBoxes *messages, QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_messages(messages), m_icon(resourcePicture(QStringLiteral(":/assets/programicon.png")))
{
    setObjectName(QStringLiteral("Runmalfrm"));
    setWindowTitle(QStringLiteral("Information"));
    setWindowIcon(programIcon());
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(pixels(8640), pixels(6870));
    setAutoFillBackground(true);
    QPalette ground = palette();
    ground.setColor(QPalette::Window, Paper);
    setPalette(ground);

    const QFont text = designFont(Fonts::Technical, 9.75);
    const QColor ink = QApplication::palette().color(QPalette::WindowText);

    // From back to front: each control lies in front of the ones made before it. The
    // last paragraph runs past the bottom edge; its text ends well above it.
    const std::array<ParagraphRow, 4> paragraphRows{{
        {0, twipsRect(1155, 585, 6270, 870)},
        {1, twipsRect(1155, 1530, 6240, 1710)},
        {2, twipsRect(1155, 3255, 6390, 1170)},
        {3, twipsRect(1155, 4485, 6390, 3510)},
    }};
    auto addParagraph = [&](const ParagraphRow &row) {
        auto *label = new Caption(QStringLiteral("Label1(%1)").arg(row.index), row.place, text,
                                  {ink, Paper, false, Qt::AlignLeft | Qt::AlignTop, true}, this);
        label->setText(paragraphs()[std::size_t(row.index)]);
        const int index = row.index;
        connect(label, &Caption::doubleClicked, this, [this, index] { Label1_DblClick(index); });
    };
    addParagraph(paragraphRows[0]);
    auto *heading =
        new Caption(QStringLiteral("Label2"), twipsRect(1980, 15, 4515, 405),
                    designFont(Fonts::Technical, 20.25, true, true),
                    {QColor(64, 0, 64), {}, false, Qt::AlignHCenter | Qt::AlignTop}, this);
    heading->setText(QStringLiteral("Runes and Runemal"));
    // The lettering face's capitals rise above its ascent; the label makes room for
    // them, so their tops are not cut off.
    const QFontMetrics headingMetrics(heading->font());
    const int rise =
        -(headingMetrics.ascent() + headingMetrics.tightBoundingRect(heading->text()).top());
    if (rise > 0)
        heading->setContentsMargins(0, rise, 0, 0);
    addParagraph(paragraphRows[1]);
    addParagraph(paragraphRows[2]);
    addParagraph(paragraphRows[3]);

    auto *copyright = new Caption(
        QStringLiteral("Label3"), twipsRect(225, 6660, 3195, 225), designFont(Fonts::Small, 6.75),
        {QColor(128, 128, 128), {}, false, Qt::AlignLeft | Qt::AlignTop}, this);
    copyright->setText(Credits::CopyrightLine);

    auto *icon =
        new PictureControl(QStringLiteral("Picture1"), twipsRect(7935, 6270, 444, 480), this);
    icon->setPicture(&m_icon);
    icon->setToolTip(QStringLiteral("click to close this window"));
    connect(icon, &PictureControl::clicked, this, &Runmalfrm::Picture1_Click);

    // A button out of sight holds the focus, so Space or Enter closes the page.
    auto *closer = new QPushButton(this);
    closer->setObjectName(QStringLiteral("Command1"));
    closer->setGeometry(twipsRect(-200, 6825, 96, 195));
    closer->setAutoDefault(true);
    closer->setFocus();
    connect(closer, &QPushButton::clicked, this, &Runmalfrm::Command1_Click);

    nameControls(this);
    centreOnScreen(this);
}

void Runmalfrm::Picture1_Click()
{
    close();
}

void Runmalfrm::Form_DblClick()
{
    close();
}

void Runmalfrm::Command1_Click()
{
    close();
}

void Runmalfrm::Label1_DblClick(int)
{
    if (m_messages)
        m_messages->inform(this, QStringLiteral("Click The Rune Icon To Close This Page."),
                           QStringLiteral("Information"), MessageBoxes::Icon::Information);
}

void Runmalfrm::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Only the bare background closes the page; a double-click on a control that does
    // not answer it (the heading, the copyright line) comes up here and is dropped.
    if (event->button() == Qt::LeftButton && !childAt(event->position().toPoint()))
        Form_DblClick();
}
