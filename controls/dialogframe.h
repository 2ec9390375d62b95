#pragma once

#include <QWidget>

// The raised edge of a dialog window without a title bar. Window managers draw no frame
// around such a window, so a white window on a light desktop would have no edge at all:
// the window draws its own, over its outermost pixels, so that its size and the place of
// every control stay as they are. It lies in front of every control and lets every click
// through to what lies behind.
class DialogFrame : public QWidget
{
    Q_OBJECT
public:
    // The edge's width in pixels: a light and a dark ring, as a raised edge is drawn.
    static constexpr int Width = 2;

    DialogFrame(const QString &name, QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};
