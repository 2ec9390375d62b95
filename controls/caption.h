#pragma once

#include <QLabel>

// A text on an opaque or transparent ground, with an optional single black border,
// telling its clicks and double-clicks.
class Caption : public QLabel
{
    Q_OBJECT
public:
    struct Look
    {
        QColor text = Qt::black;
        QColor ground; // invalid: transparent
        bool border = false;
        Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
        bool wrap = false;
    };

    Caption(const QString &name, const QRect &place, const QFont &font, const Look &look,
            QWidget *parent);

Q_SIGNALS:
    void clicked();
    void doubleClicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_border;
};
