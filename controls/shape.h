#pragma once

#include <QColor>
#include <QWidget>

// A rectangle drawn on a window's surface: a fill and a border, no input. Clicks
// pass through it to whatever lies behind.
class Shape : public QWidget
{
    Q_OBJECT
public:
    enum class Fill { Transparent, Solid, HorizontalHatch };
    // Single: a line of the border's colour and width all round.
    enum class Border { None, Single, Dotted };

    struct Look
    {
        Fill fill = Fill::Transparent;
        QColor fillColour;
        Border border = Border::Single;
        QColor borderColour = Qt::black;
        int borderWidth = 1;
    };

    Shape(const QString &name, const QRect &place, const Look &look, QWidget *parent);

    Fill fill() const { return m_look.fill; }
    void setFill(Fill fill);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Look m_look;
};
