/*
 * Paints the caption's text through the style with its mnemonics underlined, keeping the label's
 * alignment, word wrap and colours.
 */
#include "controls/mnemoniccaption.h"

#include <QPainter>
#include <QStyle>

void MnemonicCaption::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    int flags = int(alignment()) | Qt::TextShowMnemonic;
    if (wordWrap())
        flags |= Qt::TextWordWrap;
    style()->drawItemText(&painter, contentsRect(), flags, palette(), isEnabled(), text(),
                          foregroundRole());
}
