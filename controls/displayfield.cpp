#include "controls/displayfield.h"

#include "controls/palette.h"

#include <QMouseEvent>

DisplayField::DisplayField(const QString &name, const QRect &place, const QFont &font,
                           QWidget *parent)
    : QLineEdit(parent)
{
    setObjectName(name);
    setGeometry(place);
    setFont(font);
    setReadOnly(true);
    setFrame(false);
    setFocusPolicy(Qt::NoFocus);
    setContextMenuPolicy(Qt::NoContextMenu);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QPalette colours = palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        colours.setColor(group, QPalette::Base, Palette::Black);
        colours.setColor(group, QPalette::Text, Palette::PaleGrey);
    }
    setPalette(colours);
}

void DisplayField::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        Q_EMIT clicked();
    event->accept();
}
