// Paints the help page's picture of the main window, helppicture.bmp, into a folder.
// Usage: helppainter OUTPUT_FOLDER
//
// The picture is the program's own main window, so it always shows the real thing:
// the window is made offscreen, a subject is typed, the runes are cast and analysed
// (with the program's generator on a fixed seed and a fixed clock), and the window is rendered
// with a title bar drawn on, reduced to 200 x 204 pixels and written as a 256-colour
// bitmap. The same program gives the same bytes, so a test can tell when the main
// window has changed and the picture must be painted again.

#include "bmp8.h"
#include "casting/pcgrandom.h"
#include "colourreduction.h"
#include "controls/fonts.h"
#include "fakes/fakes.h"
#include "fakes/silentmessageboxes.h"
#include "paintedfolder.h"
#include "reading/clock.h"
#include "runes/catalogue.h"
#include "shell/runcstfrm.h"
#include "system/cupsprinter.h"
#include "system/desktopurlopener.h"
#include "system/qtpdffiledialog.h"

#include <QApplication>
#include <QLineEdit>
#include <QPainter>

namespace {

constexpr int PictureWidth = 200;
constexpr int PictureHeight = 204;
constexpr int TitleBarHeight = 18;
constexpr int FrameWidth = 2;
// Chosen for a spread that reads well in the picture.
constexpr quint64 Seed = 7;

// The clock reading the random source mixes in at each cast: always the same here,
// so the program's own generator draws the same spread on every run.
class FixedTicks : public TickSource
{
public:
    quint64 ticks() override { return 1; }
};

// The offscreen window has no frame, so the picture gets one drawn on: a grey border
// and a dark blue title bar with the icon, the title and the minimize and close boxes.
QImage framed(const QImage &client, const QImage &icon)
{
    QImage image(client.width() + 2 * FrameWidth, client.height() + TitleBarHeight + 2 * FrameWidth,
                 QImage::Format_RGB32);
    image.fill(QColor(192, 192, 192));
    QPainter painter(&image);
    const QRect bar(FrameWidth, FrameWidth, client.width(), TitleBarHeight);
    painter.fillRect(bar, QColor(0, 0, 128));
    painter.drawImage(QRect(bar.left() + 2, bar.top() + 1, 16, 16), icon);
    painter.setPen(Qt::white);
    painter.setFont(designFont(Fonts::SansSerif, 8.25, true));
    painter.drawText(bar.adjusted(22, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("Skelvane"));
    for (int box = 0; box < 2; ++box) {
        const QRect button(bar.right() - 2 - 16 * (box + 1), bar.top() + 2, 16, 14);
        painter.fillRect(button, QColor(192, 192, 192));
        painter.setPen(Qt::white);
        painter.drawLine(button.topLeft(), button.topRight());
        painter.drawLine(button.topLeft(), button.bottomLeft());
        painter.setPen(Qt::black);
        painter.drawLine(button.bottomLeft(), button.bottomRight());
        painter.drawLine(button.topRight(), button.bottomRight());
        painter.setPen(QPen(Qt::black, 2));
        if (box == 0) { // close
            painter.drawLine(button.center() + QPoint(-3, -3), button.center() + QPoint(3, 3));
            painter.drawLine(button.center() + QPoint(3, -3), button.center() + QPoint(-3, 3));
        } else { // minimize
            painter.drawLine(button.center() + QPoint(-3, 4), button.center() + QPoint(2, 4));
        }
    }
    painter.drawImage(QPoint(FrameWidth, FrameWidth + TitleBarHeight), client);
    painter.end();
    return image;
}

} // namespace

int main(int argc, char *argv[])
{
    // Always offscreen, whatever display there is, so the picture never varies.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    PaintedFolder folder("helppainter", argc, argv);
    if (!folder.ready())
        return folder.status();
    installFontSubstitutions();

    const Catalogue catalogue;
    // Nobody answers message boxes here; nothing is printed nor opened, but those seams are
    // the program's own.
    SilentMessageBoxes messages;
    FixedTicks ticks;
    PcgRandom random(ticks, Seed);
    FixedClock clock(QDateTime(QDate(2024, 3, 21), QTime(10, 30)));
    DesktopUrlOpener urlOpener;
    CupsPrinter printer;
    QtPdfFileDialog pdfFiles;
    const Seams seams{messages, random, clock, urlOpener, printer, pdfFiles};
    Runcstfrm mat(catalogue, seams);
    mat.Form_Load();
    mat.findChild<QLineEdit *>(QStringLiteral("Text10"))->setText(QStringLiteral(" LOVE "));
    mat.Command1_Click();
    mat.Command4_Click();
    QApplication::processEvents();

    const QImage client = mat.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage icon(QStringLiteral(":/assets/programicon.png"));
    const QImage reduced =
        framed(client, icon)
            .scaled(PictureWidth, PictureHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    folder.write(QStringLiteral("helppicture.bmp"), encodeBmp8(reduceColours(reduced, 256, false)));
    return folder.status();
}
