#include "info/abtrnfrm.h"
#include "core/product.h"

#include "controls/accessiblenames.h"
#include "controls/caption.h"
#include "controls/fonts.h"
#include "controls/picturecontrol.h"
#include "controls/shape.h"
#include "controls/twips.h"
#include "controls/windowplace.h"
#include "info/credits.h"
#include "runes/resourcepicture.h"
#include "seams/urlopener.h"

#include <QUrl>

namespace {

const QColor LightGrey(192, 192, 192);

// "SKELVANE" is wider than "36 point Arial Black" allows in the title's 207 pixels
// with the substitute face, so the title is set a size smaller.
constexpr double TitlePoints = 28.5;

} // namespace

Abtrnfrm::Abtrnfrm(UrlOpener *opener, QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint), m_opener(opener),
      m_icon(resourcePicture(QStringLiteral(":/assets/programicon.png")))
{
    setObjectName(QStringLiteral("Abtrnfrm"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(pixels(4620), pixels(3405));
    setAutoFillBackground(true);
    QPalette paper = palette();
    paper.setColor(QPalette::Window, Qt::white);
    setPalette(paper);

    const QFont title = designFont(Fonts::Black, TitlePoints, true);
    const Qt::Alignment centred = Qt::AlignHCenter | Qt::AlignTop;

    // From back to front: each control lies in front of the ones made before it.
    new Shape(QStringLiteral("Shape1"), twipsRect(-510, -45, 5190, 3810),
              {Shape::Fill::HorizontalHatch, LightGrey, Shape::Border::None, LightGrey, 0}, this);
    auto *shadow = new Caption(QStringLiteral("Label2(1)"), twipsRect(840, 870, 3105, 1005), title,
                               {LightGrey, {}, false, centred}, this);
    shadow->setText(QStringLiteral("SKELVANE"));
    auto *icon = new PictureControl(QStringLiteral("Image1"), twipsRect(2115, 150, 480, 480), this);
    icon->setPicture(&m_icon);
    auto *copyright = new Caption(QStringLiteral("Label3"), twipsRect(645, 3015, 3495, 360),
                                  designFont(Fonts::Small, 6.75),
                                  {QColor(128, 128, 128), {}, false, centred}, this);
    copyright->setText(Credits::CopyrightLine);
    auto *version = new Caption(QStringLiteral("Label4"), twipsRect(1860, 1830, 930, 225),
                                designFont(Fonts::SansSerif, 8.25),
                                {Qt::black, {}, false, Qt::AlignRight | Qt::AlignTop}, this);
    version->setText(QStringLiteral("Version ") + Product::Version);
    auto *name = new Caption(QStringLiteral("Label2(0)"), twipsRect(795, 840, 3105, 1005), title,
                             {QColor(0, 192, 0), {}, false, centred}, this);
    name->setText(QStringLiteral("SKELVANE"));

    // An empty image over the whole window takes every click the link line does not.
    auto *catcher =
        new PictureControl(QStringLiteral("Image2"), twipsRect(-30, -75, 4665, 3540), this);
    connect(catcher, &PictureControl::clicked, this, &Abtrnfrm::Image2_Click);

    auto *link = new Caption(QStringLiteral("Label5"), twipsRect(105, 2655, 4410, 240),
                             designFont(Fonts::SansSerif, 8.25, false, false, true),
                             {QColor(0, 0, 192), {}, false, centred}, this);
    link->setText(linkLine());
    link->setToolTip(QStringLiteral("if you're online, click to visit the web site"));
    connect(link, &Caption::clicked, this, &Abtrnfrm::Label5_Click);

    nameControls(this);
    centreOnScreen(this);
}

QString Abtrnfrm::linkLine()
{
    return Credits::Maker + QString(8, QLatin1Char(' ')) + Product::WebPage;
}

void Abtrnfrm::Image2_Click()
{
    close();
}

void Abtrnfrm::Label5_Click()
{
    // Whether a browser opened the page or not, the window closes without a word.
    if (m_opener)
        m_opener->open(QUrl(Product::WebPage));
    close();
}
