/*
 * Answers assistive technology's questions about a single-line text box from the live QLineEdit,
 * keeping no copy of its text. Reading goes through readable(), so a hidden text reads as empty.
 * The queries by character, word or line take their span from textSpan() and cut it out with
 * piece(). Places on the screen are measured from textOrigin(), which searches for where the text
 * begins. The editing calls end in replaceText(), which leaves a read-only box as it is.
 */
#include "controls/lineeditaccessible.h"

#include "controls/controltable.h"
#include "controls/textboundaries.h"

#include <QFontMetrics>
#include <QLineEdit>

namespace {

// A negative start means there is no such span: the offsets go out as they came and the text is
// empty. Otherwise the end is exclusive, so a span from 2 to 5 gives three units.
QString piece(const QString &text, TextSpan span, int *startOffset, int *endOffset)
{
    *startOffset = span.start;
    *endOffset = span.end;
    return span.start < 0 ? QString() : text.mid(span.start, span.end - span.start);
}

// The property holds the other field as an object pointer; unset, it gives null, and relations()
// then adds nothing.
QAccessibleInterface *related(const QWidget *widget, const char *property)
{
    auto *other = widget->property(property).value<QObject *>();
    return other ? QAccessible::queryAccessibleInterface(other) : nullptr;
}

} // namespace

LineEditAccessible::LineEditAccessible(QLineEdit *lineEdit)
    : QAccessibleWidget(lineEdit, QAccessible::EditableText)
{
    // What the text box controls, as Qt reports it of a line edit.
    addControllingSignal(QStringLiteral("textChanged(QString)"));
    addControllingSignal(QStringLiteral("returnPressed()"));
}

QLineEdit *LineEditAccessible::lineEdit() const
{
    // The constructor accepts nothing but a QLineEdit, so the cast holds.
    return static_cast<QLineEdit *>(widget());
}

QString LineEditAccessible::readable() const
{
    return lineEdit()->echoMode() == QLineEdit::Normal ? lineEdit()->text() : QString();
}

void *LineEditAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // The cast goes through the exact base class: each base has its own address within the object,
    // and the caller gets a bare void pointer.
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State LineEditAccessible::state() const
{
    // As Qt tells of a line edit: editable by kind, read-only where it is.
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = true;
    state.readOnly = lineEdit()->isReadOnly();
    state.passwordEdit = lineEdit()->echoMode() != QLineEdit::Normal;
    return state;
}

QString LineEditAccessible::text(QAccessible::Text which) const
{
    // The box's own name, if it has one: Qt names a box without one after its caption, which
    // a screen reader reads before the box as its label, and would then read again.
    if (which == QAccessible::Name)
        return widget()->accessibleName();
    QString text;
    if (which == QAccessible::Value)
        text = readable();
    // Still empty for an empty box, a hidden text or a question other than the value: the base
    // class answers then.
    if (text.isEmpty())
        text = QAccessibleWidget::text(which);
    if (text.isEmpty() && which == QAccessible::Description)
        text = lineEdit()->placeholderText();
    return text;
}

void LineEditAccessible::setText(QAccessible::Text which, const QString &text)
{
    if (which != QAccessible::Value) {
        QAccessibleWidget::setText(which, text);
        return;
    }
    // QLineEdit::setText() changes a read-only box too, so the check has to be made here.
    if (!lineEdit()->isReadOnly())
        lineEdit()->setText(text);
}

QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
LineEditAccessible::relations(QAccessible::Relation match) const
{
    // Besides the captions Qt finds by their buddy, a field that names another (a
    // blackboard row's heading) and the field it names.
    auto found = QAccessibleWidget::relations(match);
    if (match & QAccessible::Label) {
        if (QAccessibleInterface *label = related(widget(), Control::LabelledByProperty))
            found.append({label, QAccessible::Label});
    }
    if (match & QAccessible::Labelled) {
        if (QAccessibleInterface *named = related(widget(), Control::LabelForProperty))
            found.append({named, QAccessible::Labelled});
    }
    return found;
}

void LineEditAccessible::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = 0;
    // A line edit has one selection at most, number 0; for another number, or with nothing
    // selected, both offsets stay 0.
    if (selectionIndex != 0 || !lineEdit()->hasSelectedText())
        return;
    *startOffset = lineEdit()->selectionStart();
    *endOffset = lineEdit()->selectionEnd();
}

int LineEditAccessible::selectionCount() const
{
    return lineEdit()->hasSelectedText() ? 1 : 0;
}

void LineEditAccessible::addSelection(int startOffset, int endOffset)
{
    // With room for only one selection, adding one replaces the present one.
    setSelection(0, startOffset, endOffset);
}

void LineEditAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        lineEdit()->deselect();
}

void LineEditAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    // The line edit takes a length, not an end: offsets 2 and 5 select three units from 2.
    if (selectionIndex == 0)
        lineEdit()->setSelection(startOffset, endOffset - startOffset);
}

int LineEditAccessible::cursorPosition() const
{
    return lineEdit()->cursorPosition();
}

void LineEditAccessible::setCursorPosition(int position)
{
    lineEdit()->setCursorPosition(position);
}

QString LineEditAccessible::text(int startOffset, int endOffset) const
{
    const QString text = readable();
    // A negative end, or one past the text, means the text's end. It is settled first because it
    // bounds the start: in ten units, 4 and -1 give the last six.
    if (endOffset < 0 || endOffset > text.size())
        endOffset = int(text.size());
    startOffset = qBound(0, startOffset, endOffset);
    return text.mid(startOffset, endOffset - startOffset);
}

QString LineEditAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                             int *startOffset, int *endOffset) const
{
    const QString text = readable();
    return piece(text, textSpan(text, offset, boundaryType, TextSide::Before), startOffset,
                 endOffset);
}

QString LineEditAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                            int *startOffset, int *endOffset) const
{
    const QString text = readable();
    return piece(text, textSpan(text, offset, boundaryType, TextSide::After), startOffset,
                 endOffset);
}

QString LineEditAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                         int *startOffset, int *endOffset) const
{
    const QString text = readable();
    return piece(text, textSpan(text, offset, boundaryType, TextSide::At), startOffset, endOffset);
}

int LineEditAccessible::characterCount() const
{
    // Counts UTF-16 units, as the offsets do, so a character beyond the first plane counts as two.
    return int(readable().size());
}

int LineEditAccessible::textOrigin() const
{
    // The box places the caret nearest a point; the first place where it lands after the
    // first character lies half that character's width past the text's start, wherever
    // the alignment or the scrolling have put it.
    const QString text = readable();
    const QFontMetrics metrics(lineEdit()->font());
    const int widthOfText = metrics.horizontalAdvance(text);
    const int y = lineEdit()->height() / 2;
    // The range reaches a text's width and more to either side of the box, to take in a scrolled
    // text as well as an aligned one.
    int low = -widthOfText - lineEdit()->width();
    int high = widthOfText + 2 * lineEdit()->width();
    // Halves the range down to the smallest x with a caret position of 1 or more, relying on the
    // position not falling as x grows. An empty text has no such x; both callers return before
    // asking for one.
    while (low < high) {
        // Reckoned from low so that it rounds down below zero too: for -1 and 0, (low + high) / 2
        // gives 0, and the loop could go round for ever.
        const int middle = low + (high - low) / 2;
        if (lineEdit()->cursorPositionAt(QPoint(middle, y)) >= 1)
            high = middle;
        else
            low = middle + 1;
    }
    const int first = textSpan(text, 0, QAccessible::CharBoundary).end;
    // If the caret first lands after an 8 pixel wide character at x 14, the text starts at 14 - 4
    // = 10.
    return low - metrics.horizontalAdvance(text.left(first)) / 2;
}

QRect LineEditAccessible::characterRect(int offset) const
{
    const QString text = readable();
    if (offset < 0 || offset >= text.size())
        return {};
    // The whole character the offset lies in: a rune beyond the first plane takes two units.
    const TextSpan character = textSpan(text, offset, QAccessible::CharBoundary);
    const QFontMetrics metrics(lineEdit()->font());
    // Only the caret's vertical middle is used, to centre the line of text on it; its x tells
    // where the caret is, not this character.
    const QRect caret = lineEdit()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const QRect local(
        textOrigin() + metrics.horizontalAdvance(text.left(character.start)),
        caret.center().y() - metrics.height() / 2,
        metrics.horizontalAdvance(text.mid(character.start, character.end - character.start)),
        metrics.height());
    return QRect(lineEdit()->mapToGlobal(local.topLeft()), local.size());
}

int LineEditAccessible::offsetAtPoint(const QPoint &point) const
{
    const QString text = readable();
    const QPoint local = lineEdit()->mapFromGlobal(point);
    if (text.isEmpty() || !lineEdit()->rect().contains(local))
        return -1;
    const QFontMetrics metrics(lineEdit()->font());
    const int x = local.x() - textOrigin();
    if (x < 0)
        return -1;
    // Measures the text from its start up to each character's end: with ends at 8 and 15, an x of
    // 10 gives the second character. Past the last one the answer is -1. The loop needs textSpan()
    // to give an end beyond the offset, or it would not move on.
    for (int offset = 0; offset < text.size();) {
        const TextSpan character = textSpan(text, offset, QAccessible::CharBoundary);
        if (x < metrics.horizontalAdvance(text.left(character.end)))
            return character.start;
        offset = character.end;
    }
    return -1;
}

void LineEditAccessible::scrollToSubstring(int startIndex, int endIndex)
{
    lineEdit()->setCursorPosition(endIndex);
    // The second call decides where the caret stays: at the start of the piece.
    lineEdit()->setCursorPosition(startIndex);
}

QString LineEditAccessible::attributes(int offset, int *startOffset, int *endOffset) const
{
    // One look over the whole text: one run, without attributes of its own.
    const int length = characterCount();
    // The place after the last character counts as inside, so a caret at the end still gets the
    // whole run.
    if (offset < 0 || offset > length) {
        *startOffset = *endOffset = -1;
        return {};
    }
    *startOffset = 0;
    *endOffset = length;
    return {};
}

void LineEditAccessible::deleteText(int startOffset, int endOffset)
{
    replaceText(startOffset, endOffset, QString());
}

void LineEditAccessible::insertText(int offset, const QString &text)
{
    replaceText(offset, offset, text);
}

void LineEditAccessible::replaceText(int startOffset, int endOffset, const QString &text)
{
    if (lineEdit()->isReadOnly())
        return;
    // The real text, not readable(): in a password box the offsets count the hidden characters.
    const QString old = lineEdit()->text();
    // Offsets out of range or in the wrong order change nothing; they are not clamped as in
    // text().
    if (startOffset < 0 || endOffset < startOffset || endOffset > old.size())
        return;
    // Replacing 1 to 3 of "abcd" by "X" gives "aXd"; equal offsets only insert. Setting the whole
    // text moves the caret to its end and clears the undo history.
    lineEdit()->setText(QString(old).replace(startOffset, endOffset - startOffset, text));
}
