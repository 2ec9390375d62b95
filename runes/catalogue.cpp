#include "runes/catalogue.h"

#include "runes/resourcepicture.h"

#include <cassert>

namespace {

QImage loadPicture(const QString &resource)
{
    QImage picture = resourcePicture(resource);
    assert(!picture.isNull());
    return picture;
}

} // namespace

Catalogue::Catalogue()
{
    for (int face = 1; face <= FaceCount; ++face)
        m_faces[static_cast<std::size_t>(face - 1)] = loadPicture(faceResource(face));
    m_faceDown = loadPicture(faceDownResource());
    // Copies with equal pixels, yet objects of their own.
    m_start[static_cast<std::size_t>(Position::Left)] = m_faceDown.copy();
    m_start[static_cast<std::size_t>(Position::Centre)] = loadPicture(centreStartResource());
    m_start[static_cast<std::size_t>(Position::Right)] = m_faceDown.copy();
}

const QImage *Catalogue::facePicture(int face) const
{
    assert(face >= 1 && face <= FaceCount);
    return &m_faces[static_cast<std::size_t>(face - 1)];
}

const QImage *Catalogue::startPicture(Position position) const
{
    return &m_start[static_cast<std::size_t>(position)];
}

std::optional<int> Catalogue::faceOf(const QImage *picture) const
{
    std::optional<int> found;
    for (int face = 1; face <= FaceCount; ++face) {
        if (facePicture(face) == picture)
            found = face;
    }
    return found;
}

QString Catalogue::faceResource(int face)
{
    return QStringLiteral(":/assets/face%1.bmp").arg(face, 2, 10, QLatin1Char('0'));
}

QString Catalogue::faceDownResource()
{
    return QStringLiteral(":/assets/facedown.bmp");
}

QString Catalogue::centreStartResource()
{
    return QStringLiteral(":/assets/startcentre.bmp");
}
