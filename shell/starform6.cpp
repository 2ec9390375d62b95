#include "shell/starform6.h"
#include "core/product.h"

#include "controls/fonts.h"
#include "controls/palette.h"
#include "controls/picturecontrol.h"
#include "runes/resourcepicture.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

using namespace Control;

const Control::WindowRow &StarForm6::windowRow()
{
    // A frameless tool window: no title bar, no frame to resize and, on the common desktops,
    // no entry in the task bar; unlike a splash-screen window it can take the keyboard focus,
    // which the space bar needs. Its picture is its own ground, painted over the white.
    static const WindowRow window{.name = QStringLiteral("StarForm6"),
                                  .title = QStringLiteral("Skelvane"),
                                  .accessibleName =
                                      Product::Name + QLatin1Char(' ') + Product::Version,
                                  .size = Size,
                                  .frame = Frame,
                                  .ground = Palette::White,
                                  .placement = Placement::Centred,
                                  .programIcon = true,
                                  .deleteOnClose = true,
                                  .tabOrder = {QStringLiteral("Command1")}};
    return window;
}

Control::Table StarForm6::table()
{
    static const Row rows[] = {
        // Just right of the picture's title lettering. A click on it is a click on the window:
        // it lies on the picture and looks a part of it.
        {.name = QStringLiteral("Label1"),
         .kind = Kind::Caption,
         .place = {5895, 1680, 360, 300},
         .look = {.text = Palette::Yellow},
         .font = {.family = Fonts::SansSerif, .points = 9.75},
         .text = Product::Version,
         .accessibleName = QStringLiteral("Version ") + Product::Version,
         .clickThrough = true},
        // Outside the visible area; first in the tab order, so it holds the focus and
        // the space bar presses it.
        {.name = QStringLiteral("Command1"),
         .kind = Kind::CommandButton,
         .place = {-400, 5328, 90, 195},
         .accessibleName = QStringLiteral("Go on to the casting mat"),
         .focused = true,
         .click = run(&StarForm6::Command1_Click)},
        dialogFrameRow(),
    };
    return rows;
}

StarForm6::StarForm6(std::function<void()> openMainWindow)
    : QWidget(nullptr, windowRow().frame), m_openMainWindow(std::move(openMainWindow)),
      m_picture(resourcePicture(PictureResource))
{
    apply(windowRow(), this);
    const Controls controls = build(table(), this, this);
    applyTabOrder(windowRow(), table(), controls);
    // The window's focus is the hidden button's, so the space bar presses it.
    setFocusProxy(controls.get<QPushButton>(QStringLiteral("Command1")));

    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("Timer1"));
    m_timer->setInterval(1000);
    connect(m_timer, &QTimer::timeout, this, &StarForm6::Timer1_Timer);
    m_timer->start();
}

StarForm6::~StarForm6()
{
    // The decoded picture goes with the window; its stored bytes, read once to decode it and
    // stored unpacked for a quick start, would otherwise stay resident as long as the program.
    releaseStoredPicture(PictureResource);
}

void StarForm6::Form_Activate()
{
    StarCount = 0;
    // Started afresh, so the sixth tick comes six seconds after the activation.
    m_timer->start();
}

void StarForm6::Timer1_Timer()
{
    StarCount = qint16(StarCount + 1);
    if (StarCount > 5)
        endSplash();
}

void StarForm6::Form_Click()
{
    endSplash();
}

void StarForm6::Command1_Click()
{
    endSplash();
}

void StarForm6::endSplash()
{
    // A tick or a click may already be queued behind the first end.
    if (m_ended)
        return;
    m_ended = true;
    m_timer->stop();
    m_openMainWindow();
    close();
}

bool StarForm6::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate)
        Form_Activate();
    return QWidget::event(event);
}

void StarForm6::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    drawPicture(painter, QPoint(0, 0), m_picture);
}

void StarForm6::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        Form_Click();
    QWidget::mousePressEvent(event);
}

void StarForm6::closeEvent(QCloseEvent *event)
{
    // Closed by the window system (Alt+F4): the user wants the splash gone, so it
    // ends as a click would end it, and the program goes on.
    event->accept();
    endSplash();
}
