#pragma once

#include <QString>

#include <array>
#include <optional>

// The fixed table of the 41 stone faces: 1 to 25 upright (25 is the blank rune),
// 26 to 41 inverted. Everything here is constant and needs no pictures, so the
// picture painter under tools/ shares it with the program.

constexpr int FaceCount = 41;
constexpr int UprightCount = 25;
constexpr int BlankRune = 25;

enum class FaceKind { Upright, Inverted };

// How a face's glyph is drawn from its rune letter.
enum class GlyphTurn { AsWritten, HalfTurn, MirroredTopToBottom };

struct FaceRow
{
    const char *name;
    int partner;    // 0 where the rune has no inverted face
    char32_t glyph; // the runic letter; 0 for the blank rune
    GlyphTurn turn;
};

// The lookups by face number stop the program, naming the lookup and the number, when it
// numbers no face (1 to FaceCount), in every build.
const FaceRow &faceRow(int face);
QString faceName(int face);
FaceKind faceKind(int face);
std::optional<int> facePartner(int face);
// The number N of the main window's hidden picture control ImageN that holds the face's
// picture: faces 1 to 25 keep their own number; the inverted faces 26 to 41 take Image41
// to Image56, past the subject icons, the stones and the face-down picture (Image26 to
// Image40).
int pictureHolderNumber(int face);

struct ChartEntry
{
    int row;
    int column;
    const char *name;
    int face;
};

// The 24 letters of the Futhark chart in chart order: row by row, left to right.
const std::array<ChartEntry, 24> &chartEntries();
