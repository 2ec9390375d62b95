/*
 * Answers questions about a stone face from constant tables, with the face number as the key. Each
 * lookup by number passes through requireFace(), directly or by way of faceRow(), before the
 * number is used. The chart refers to the same numbers, so the order of the face rows carries
 * meaning.
 */
#include "runes/facetable.h"

#include <QtGlobal>

namespace {

using enum GlyphTurn;

// A row's position is its face number, so inserting or moving one would upset the partners here,
// the faces in the chart and the match with the numbered picture files. Partners name each other:
// MANNAZ, row 1, names 32, and row 32 names 1. A row too few would still compile and leave a null
// name at the end.
constexpr std::array<FaceRow, FaceCount> faces{{
    {"MANNAZ", 32, U'\u16D7', AsWritten},
    {"GEBO", 0, U'\u16B7', AsWritten},
    {"ONSUZ", 35, U'\u16A8', AsWritten},
    {"OETHILA", 34, U'\u16DF', AsWritten},
    {"URUZ", 40, U'\u16A2', AsWritten},
    {"PERTH", 36, U'\u16C8', AsWritten},
    {"NAUTHIZ", 33, U'\u16BE', AsWritten},
    {"INGUZ", 0, U'\u16DD', AsWritten},
    {"IHWAS", 0, U'\u16C7', AsWritten},
    {"EOLGIZ", 29, U'\u16C9', AsWritten},
    {"FEHU", 30, U'\u16A0', AsWritten},
    {"WYNJO", 41, U'\u16B9', AsWritten},
    {"JAERA", 0, U'\u16C3', AsWritten},
    {"KAUNAZ", 27, U'\u16B2', AsWritten},
    {"TAEWAZ", 39, U'\u16CF', AsWritten},
    {"BEORKANA", 26, U'\u16D2', AsWritten},
    {"EHWAZ", 28, U'\u16D6', AsWritten},
    {"LAGUZ", 31, U'\u16DA', AsWritten},
    {"HAGALAZ", 0, U'\u16BA', AsWritten},
    {"RAIJO", 38, U'\u16B1', AsWritten},
    {"THURISAZ", 37, U'\u16A6', AsWritten},
    {"DAEGAZ", 0, U'\u16DE', AsWritten},
    {"ISA", 0, U'\u16C1', AsWritten},
    {"SIWELU", 0, U'\u16CA', AsWritten},
    {"THE BLANK RUNE", 0, 0, AsWritten},
    {"BEORKANA INVERTED", 16, U'\u16D2', HalfTurn},
    {"KAUNAZ INVERTED", 14, U'\u16B2', HalfTurn},
    // Spelt with an S, unlike its upright partner; shown exactly so.
    {"EHWAS INVERTED", 17, U'\u16D6', HalfTurn},
    {"EOLGIZ INVERTED", 10, U'\u16C9', HalfTurn},
    {"FEHU INVERTED", 11, U'\u16A0', HalfTurn},
    {"LAGUZ INVERTED", 18, U'\u16DA', HalfTurn},
    {"MANNAZ INVERTED", 1, U'\u16D7', HalfTurn},
    // A half turn would leave the cross stroke as it was, so this one is mirrored.
    {"NAUTHIZ INVERTED", 7, U'\u16BE', MirroredTopToBottom},
    {"OETHILA INVERTED", 4, U'\u16DF', HalfTurn},
    {"ONSUZ INVERTED", 3, U'\u16A8', HalfTurn},
    {"PERTH INVERTED", 6, U'\u16C8', HalfTurn},
    {"THURISAZ INVERTED", 21, U'\u16A6', HalfTurn},
    {"RAIJO INVERTED", 20, U'\u16B1', HalfTurn},
    {"TAEWAZ INVERTED", 15, U'\u16CF', HalfTurn},
    {"URUZ INVERTED", 5, U'\u16A2', HalfTurn},
    {"WYNJO INVERTED", 12, U'\u16B9', HalfTurn},
}};

// The last number is the face, not the place in the chart: Fehu stands first but is face 11. Faces
// 1 to 24 appear once each; the blank rune has no entry.
constexpr std::array<ChartEntry, 24> chart{{
    {1, 1, "Fehu", 11},    {1, 2, "Uruz", 5},      {1, 3, "Thurisaz", 21}, {1, 4, "Onsuz", 3},
    {1, 5, "Raijo", 20},   {1, 6, "Kaunaz", 14},   {1, 7, "Gebo", 2},      {1, 8, "Wynjo", 12},
    {2, 1, "Hagalaz", 19}, {2, 2, "Nauthiz", 7},   {2, 3, "Isa", 23},      {2, 4, "Jaera", 13},
    {2, 5, "Ihwas", 9},    {2, 6, "Perth", 6},     {2, 7, "Eolgiz", 10},   {2, 8, "Siwelu", 24},
    {3, 1, "Taewaz", 15},  {3, 2, "Beorkana", 16}, {3, 3, "Ehwaz", 17},    {3, 4, "Mannaz", 1},
    {3, 5, "Laguz", 18},   {3, 6, "Inguz", 8},     {3, 7, "Oethila", 4},   {3, 8, "Daegaz", 22},
}};

// Stops the program when `face` numbers no face, naming the lookup that asked.
void requireFace(const char *lookup, int face)
{
    // Without this stop, face 0 would become a huge index once 1 is subtracted and the result cast
    // to an unsigned type.
    if (face < 1 || face > FaceCount)
        qFatal("%s: no face %d", lookup, face);
}

} // namespace

const FaceRow &faceRow(int face)
{
    requireFace("faceRow", face);
    return faces[static_cast<std::size_t>(face - 1)];
}

QString faceName(int face)
{
    return QString::fromLatin1(faceRow(face).name);
}

FaceKind faceKind(int face)
{
    requireFace("faceKind", face);
    // Relies on the upright rows coming first: 25 is still upright, 26 is the first inverted face.
    return face <= UprightCount ? FaceKind::Upright : FaceKind::Inverted;
}

std::optional<int> facePartner(int face)
{
    const int partner = faceRow(face).partner;
    // 0 can mark a missing partner because faces count from 1.
    return partner == 0 ? std::nullopt : std::optional<int>(partner);
}

int pictureHolderNumber(int face)
{
    requireFace("pictureHolderNumber", face);
    // A holder number is not a face number: 41 belongs to face 26, while face 41 has 56.
    return face <= UprightCount ? face : face + 15;
}

const std::array<ChartEntry, 24> &chartEntries()
{
    return chart;
}
