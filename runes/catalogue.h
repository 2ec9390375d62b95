#pragma once

#include "runes/facetable.h"

#include <QImage>

#include <array>
#include <optional>

enum class Position { Left = 0, Centre = 1, Right = 2 };
constexpr std::array<Position, 3> AllPositions{Position::Left, Position::Centre, Position::Right};

// The rune catalogue's pictures. Each picture is an object of its own, owned here
// once; a stone refers to one of them, and the face lookup compares those
// references, never pixels. The start pictures of the left and right stones have
// the face-down picture's pixels but are other objects, so they name no face.
//
// A face's pixels are decoded only while something shows it: the mat shows three
// stones at most, and the pixels of the faces not shown would be memory held for
// nothing. Whoever shows a picture holds it, and lets go of it when it shows another;
// the face-down and start pictures, always at hand, are decoded from the start.
class Catalogue
{
public:
    Catalogue();
    Catalogue(const Catalogue &) = delete;
    Catalogue &operator=(const Catalogue &) = delete;

    // The face's picture object; its pixels are there only while it is held. A number that
    // names no face stops the program, as does letting go of a face more often than it was
    // held.
    const QImage *facePicture(int face) const;
    // Decodes a face's pixels on its first hold; frees them when its last holder lets go.
    // Other pictures, decoded from the start, and null are passed over.
    void hold(const QImage *picture) const;
    void release(const QImage *picture) const;
    const QImage *faceDownPicture() const { return &m_faceDown; }
    const QImage *startPicture(Position position) const;

    // The face whose own picture this is, or none.
    std::optional<int> faceOf(const QImage *picture) const;

    // Where the painted picture files live among the program's resources.
    static QString faceResource(int face);
    static QString faceDownResource();
    static QString centreStartResource();

private:
    std::optional<std::size_t> faceIndex(const QImage *picture) const;

    // Decoded and freed as they are held and let go of (see hold): a cache of pixels
    // behind objects whose identity never changes, so the pictures are mutable.
    mutable std::array<QImage, FaceCount> m_faces;
    mutable std::array<int, FaceCount> m_holders{};
    QImage m_faceDown;
    std::array<QImage, 3> m_start;
};
