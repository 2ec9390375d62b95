#pragma once

#include <QColor>
#include <QWidget>

// A straight line one pixel wide between two points of its parent; no input.
class Line : public QWidget
{
    Q_OBJECT
public:
    Line(const QString &name, QPoint from, QPoint to, const QColor &colour, QWidget *parent);

    QPoint from() const { return m_from; }
    QPoint to() const { return m_to; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPoint m_from;
    QPoint m_to;
    QColor m_colour;
};
