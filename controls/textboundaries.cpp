#include "controls/textboundaries.h"

#include <QTextBoundaryFinder>

#include <vector>

namespace {

// The offsets at which a piece of the kind `boundary` starts, 0 always among them, in order.
std::vector<int> pieceStarts(const QString &text, QAccessible::TextBoundaryType boundary)
{
    std::vector<int> starts{0};
    const int length = int(text.size());
    switch (boundary) {
    case QAccessible::CharBoundary:
    case QAccessible::WordBoundary:
    case QAccessible::SentenceBoundary: {
        const auto type = boundary == QAccessible::CharBoundary   ? QTextBoundaryFinder::Grapheme
                          : boundary == QAccessible::WordBoundary ? QTextBoundaryFinder::Word
                                                                  : QTextBoundaryFinder::Sentence;
        QTextBoundaryFinder finder(type, text);
        // toNextBoundary() gives -1 once past the end: the loop stops there, whatever the text.
        for (qsizetype at = finder.toNextBoundary(); at > 0 && at < length;
             at = finder.toNextBoundary()) {
            // A word piece starts only where a word does; its blanks go with it.
            if (type == QTextBoundaryFinder::Word &&
                !(finder.boundaryReasons() & QTextBoundaryFinder::StartOfItem))
                continue;
            starts.push_back(int(at));
        }
        break;
    }
    case QAccessible::LineBoundary:
    case QAccessible::ParagraphBoundary:
        for (int at = 0; at < length - 1; ++at) {
            if (text.at(at) == QLatin1Char('\n'))
                starts.push_back(at + 1);
        }
        break;
    case QAccessible::NoBoundary:
        break;
    }
    return starts;
}

TextSpan spanAt(const std::vector<int> &starts, int length, int offset, bool isCharacter)
{
    // No character lies at the end; every other piece there is the last one.
    if (length == 0 || (isCharacter && offset == length))
        return {offset, offset};
    const int probe = offset == length ? length - 1 : offset;
    TextSpan span{0, length};
    for (int start : starts) {
        if (start <= probe)
            span.start = start;
        else {
            span.end = start;
            break;
        }
    }
    return span;
}

} // namespace

TextSpan textSpan(const QString &text, int offset, QAccessible::TextBoundaryType boundary,
                  TextSide side)
{
    const int length = int(text.size());
    if (offset < 0 || offset > length)
        return {-1, -1};
    const std::vector<int> starts = pieceStarts(text, boundary);
    const bool isCharacter = boundary == QAccessible::CharBoundary;
    const TextSpan at = spanAt(starts, length, offset, isCharacter);
    switch (side) {
    case TextSide::At:
        return at;
    case TextSide::Before:
        // The piece that ends where this one starts; at the end, the last character.
        return at.start == 0 ? TextSpan{0, 0} : spanAt(starts, length, at.start - 1, isCharacter);
    case TextSide::After:
        return at.end >= length ? TextSpan{length, length}
                                : spanAt(starts, length, at.end, isCharacter);
    }
    return at;
}
