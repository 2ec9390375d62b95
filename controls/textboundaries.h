#pragma once

// Where a character, a word, a sentence or a line of a text begins and ends, as a screen
// reader asks of a text it moves through: the piece at an offset, the one before it and the
// one after it. Every offset from 0 to the text's length has an answer, and each answer is
// found in one pass over the text.

#include <QAccessible>
#include <QString>

struct TextSpan
{
    int start = 0;
    int end = 0;

    friend bool operator==(const TextSpan &, const TextSpan &) = default;
};

enum class TextSide { At, Before, After };

// The piece of `text` of the kind `boundary` at `offset`, or the one before or after it.
// - A character is a grapheme; at the text's end there is none: an empty span there.
// - A word runs from the start of a word to the start of the next, its trailing blanks with
//   it (as AT-SPI's word-start boundary reads); blanks before the first word are a piece
//   of their own.
// - A sentence runs to the start of the next; a line and a paragraph end after a line break;
//   no boundary is the whole text.
// - At the text's end a word, a sentence or a line is the last one, as the caret there is
//   at the end of it.
// Nothing before the first piece or after the last: an empty span at 0 or at the end.
// An offset outside 0 to the length gives {-1, -1}.
TextSpan textSpan(const QString &text, int offset, QAccessible::TextBoundaryType boundary,
                  TextSide side = TextSide::At);
