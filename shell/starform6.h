#pragma once

//   Label1       version, on the picture
//   Command1     hidden button, out of sight, that holds the focus
//   DialogFrame  the window's raised edge
//
// The splash window shown at start-up. It counts the ticks of a one-second timer
// from its latest activation and on the sixth, or at a click or the space bar,
// ends: it opens the main window through the callback it was given and destroys
// itself.
//
//   activation -> Form_Activate (StarCount := 0)
//   tick        -> Timer1_Timer  (StarCount + 1; past 5: end)
//   click       -> Form_Click    (end)
//   space       -> Command1_Click, the hidden focused button (end)
//
// Not in the table, being no controls: the picture, painted as the window's ground
// (paintEvent); the timer, Timer1, and the window's focus handed to Command1 (the
// constructor).

#include "controls/controltable.h"

#include <QImage>
#include <QWidget>

#include <functional>

class QTimer;

class StarForm6 : public QWidget
{
    Q_OBJECT
public:
    // `openMainWindow` creates, loads and shows the main window; it is called once,
    // when the splash ends. The window deletes itself when it closes.
    explicit StarForm6(std::function<void()> openMainWindow);
    ~StarForm6() override;

    // The window's own facts, and its controls, back to front; the splash picture is the
    // window's own ground (paintEvent). The window row's size (the client area, in twips) and
    // frame are these, here for programs without the windows' code.
    static constexpr QSize Size{6780, 6750};
    static constexpr Qt::WindowFlags Frame = Qt::Tool | Qt::FramelessWindowHint;
    static const Control::WindowRow &windowRow();
    static Control::Table table();

    qint16 starCount() const { return StarCount; }

    // The splash picture among the program's resources.
    static inline const QString PictureResource = QStringLiteral(":/assets/splash.rgb32");

public Q_SLOTS:
    void Form_Activate();
    void Timer1_Timer();
    void Form_Click();
    void Command1_Click();

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void endSplash();

    std::function<void()> m_openMainWindow;
    const QImage m_picture;
    QTimer *m_timer = nullptr;
    qint16 StarCount = 0;
    bool m_ended = false;
};
