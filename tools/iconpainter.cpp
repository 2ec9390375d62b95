// Paints the eleven subject icons of the icon bar into a folder: icon-target.png,
// icon-heart.png and so on.
// Usage: iconpainter OUTPUT_FOLDER
//
// Each icon is 32 x 32 pixels with a palette of 16 entries, one of them transparent
// so the green bar shows around the picture. The pictures are drawn from Debian's
// colour emoji face (fonts-noto-color-emoji, whose artwork is under the Apache
// licence 2.0), one or two emoji per icon, and reduced to 15 colours of their own.
// The output is the same on every run with the same face, so a test can compare it
// with the committed files.

#include "colourreduction.h"
#include "emojifont.h"
#include "paintedfolder.h"
#include "shell/subjecticons.h"

#include <QGuiApplication>
#include <QPainter>

#include <map>
#include <string>
#include <vector>

namespace {

struct Layer
{
    const char *emoji; // UTF-8
    int pixelSize;
    QPointF centre;
};

struct Icon
{
    const char *name;
    std::vector<Layer> layers; // back to front
};

// What each picture is drawn from, by its name in the list of subject icons.
const std::map<std::string, std::vector<Layer>> &drawings()
{
    static const std::map<std::string, std::vector<Layer>> all{
        {"target", {{"\U0001F3AF", 31, {16, 16}}}},
        {"heart", {{"\u2764\uFE0F", 31, {16, 16}}}},
        {"chart", {{"\U0001F4C8", 31, {16, 16}}}},
        {"handshake", {{"\U0001F91D", 31, {16, 16}}}},
        {"airliner", {{"\u2708\uFE0F", 31, {16, 16}}}},
        // The island under a sun of its own.
        {"island", {{"\u2600\uFE0F", 14, {7, 7}}, {"\U0001F3DD\uFE0F", 28, {17, 18}}}},
        // A row of cars, the far ones smaller.
        {"cars",
         {{"\U0001F699", 15, {24, 11}},
          {"\U0001F695", 17, {15, 15}},
          {"\U0001F697", 20, {11, 21}}}},
        {"books", {{"\U0001F4DA", 31, {16, 16}}}},
        {"animal", {{"\U0001F407", 31, {16, 16}}}},
        {"nosmoking", {{"\U0001F6AD", 31, {16, 16}}}},
        {"lightning", {{"\u26A1", 31, {16, 16}}}},
    };
    return all;
}

// One icon for each of the bar's subject icons (shell/subjecticons.h).
const std::vector<Icon> &icons()
{
    static const std::vector<Icon> all = [] {
        std::vector<Icon> made;
        for (const SubjectIcon &icon : SubjectIcons::All)
            made.push_back({icon.picture, drawings().at(icon.picture)});
        return made;
    }();
    return all;
}

QImage paintIcon(const Icon &icon)
{
    QImage image(32, 32, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const Layer &layer : icon.layers)
        drawEmoji(painter, QString::fromUtf8(layer.emoji), layer.pixelSize, layer.centre);
    painter.end();
    return reduceColours(image, 16, true);
}

} // namespace

int main(int argc, char *argv[])
{
    useOffscreenPlatformUnlessSet();
    QGuiApplication app(argc, argv);
    PaintedFolder folder("iconpainter", argc, argv);
    if (!folder.ready())
        return folder.status();
    if (!emojiFontInstalled()) {
        folder.fail(QStringLiteral("the face \"Noto Color Emoji\" is missing; "
                                   "install the Debian package fonts-noto-color-emoji"));
        return folder.status();
    }
    for (const Icon &icon : icons())
        folder.save(QStringLiteral("icon-%1.png").arg(QLatin1String(icon.name)), paintIcon(icon),
                    "PNG");
    return folder.status();
}
