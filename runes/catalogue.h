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
class Catalogue
{
public:
    Catalogue();
    Catalogue(const Catalogue &) = delete;
    Catalogue &operator=(const Catalogue &) = delete;

    const QImage *facePicture(int face) const;
    const QImage *faceDownPicture() const { return &m_faceDown; }
    const QImage *startPicture(Position position) const;

    // The face whose own picture this is, or none.
    std::optional<int> faceOf(const QImage *picture) const;

    // Where the painted picture files live among the program's resources.
    static QString faceResource(int face);
    static QString faceDownResource();
    static QString centreStartResource();

private:
    std::array<QImage, FaceCount> m_faces;
    QImage m_faceDown;
    std::array<QImage, 3> m_start;
};
