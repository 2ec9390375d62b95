/*
 * Loads the rune pictures from the program's resources and recognises a face by the address of its
 * image. The face images start out empty; hold() and release() count the users of each and fill or
 * empty the same object, so pointers handed out earlier keep naming their face.
 */
#include "runes/catalogue.h"

#include "runes/resourcepicture.h"

Catalogue::Catalogue()
{
    m_faceDown = resourcePicture(faceDownResource());
    // Copies with equal pixels, yet objects of their own.
    m_start[static_cast<std::size_t>(Position::Left)] = m_faceDown.copy();
    m_start[static_cast<std::size_t>(Position::Centre)] = resourcePicture(centreStartResource());
    m_start[static_cast<std::size_t>(Position::Right)] = m_faceDown.copy();
}

const QImage *Catalogue::facePicture(int face) const
{
    if (face < 1 || face > FaceCount)
        qFatal("Catalogue::facePicture: no face %d", face);
    // Faces count from 1 and the array from 0: face 41 is element 40.
    return &m_faces[static_cast<std::size_t>(face - 1)];
}

const QImage *Catalogue::startPicture(Position position) const
{
    return &m_start[static_cast<std::size_t>(position)];
}

std::optional<int> Catalogue::faceOf(const QImage *picture) const
{
    if (const auto index = faceIndex(picture))
        return int(*index) + 1;
    return std::nullopt;
}

std::optional<std::size_t> Catalogue::faceIndex(const QImage *picture) const
{
    // By address: only the catalogue's own objects are faces, never a copy of one.
    for (std::size_t index = 0; index < m_faces.size(); ++index) {
        if (&m_faces[index] == picture)
            return index;
    }
    return std::nullopt;
}

void Catalogue::hold(const QImage *picture) const
{
    const auto index = faceIndex(picture);
    if (!index)
        return;
    // Only the step from 0 to 1 decodes. Two stones showing the same face bring the count to 2
    // with one decoding, and the pixels stay until both let go.
    if (m_holders[*index]++ == 0)
        m_faces[*index] = resourcePicture(faceResource(int(*index) + 1));
}

void Catalogue::release(const QImage *picture) const
{
    const auto index = faceIndex(picture);
    if (!index)
        return;
    if (m_holders[*index] == 0)
        qFatal("Catalogue::release: face %d let go of more often than it was held",
               int(*index) + 1);
    // Assigning an empty image drops the pixels but leaves the object, and so its address, in
    // place.
    if (--m_holders[*index] == 0)
        m_faces[*index] = QImage();
}

QString Catalogue::faceResource(int face)
{
    // The number is padded to two digits: face 7 gives face07.bmp.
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
