#include "shell/starform6.h"
#include "core/product.h"

#include "controls/accessiblenames.h"
#include "controls/caption.h"
#include "controls/commandbutton.h"
#include "controls/fonts.h"
#include "controls/programicon.h"
#include "controls/twips.h"
#include "runes/resourcepicture.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>

StarForm6::StarForm6(std::function<void()> openMainWindow)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint),
      m_openMainWindow(std::move(openMainWindow)),
      m_picture(resourcePicture(QStringLiteral(":/assets/splash.bmp")))
{
    // A frameless tool window: no title bar, no frame to resize and, on the common
    // desktops, no entry in the task bar; unlike a splash-screen window it can take
    // the keyboard focus, which the space bar needs.
    setObjectName(QStringLiteral("StarForm6"));
    setWindowTitle(QStringLiteral("Skelvane"));
    setWindowIcon(programIcon());
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(pixels(6780), pixels(6750));
    setAutoFillBackground(true);
    QPalette ground = palette();
    ground.setColor(QPalette::Window, Qt::white);
    setPalette(ground);

    // Just right of the picture's title lettering. A click on it is a click on the
    // window: it lies on the picture and looks a part of it.
    Caption::Look yellow;
    yellow.text = QColor(255, 255, 0);
    auto *version = new Caption(QStringLiteral("Label1"), twipsRect(5895, 1680, 360, 300),
                                designFont(Fonts::SansSerif, 9.75), yellow, this);
    version->setText(Product::Version);
    version->setAttribute(Qt::WA_TransparentForMouseEvents);

    // Outside the visible area; first in the tab order, so it holds the focus and
    // the space bar presses it.
    auto *hidden = new CommandButton(QStringLiteral("Command1"), QString(),
                                     twipsRect(-400, 5328, 90, 195), font(), this);
    connect(hidden, &QPushButton::clicked, this, &StarForm6::Command1_Click);
    setFocusProxy(hidden);
    hidden->setFocus(Qt::OtherFocusReason);

    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("Timer1"));
    m_timer->setInterval(1000);
    connect(m_timer, &QTimer::timeout, this, &StarForm6::Timer1_Timer);
    m_timer->start();
    nameControls(this);
    setAccessibleName(Product::Name + QLatin1Char(' ') + Product::Version);
    version->setAccessibleName(QStringLiteral("Version ") + Product::Version);

    if (QScreen *screen = this->screen())
        move(screen->availableGeometry().center() - QPoint(width() / 2, height() / 2));
}

StarForm6::~StarForm6() = default;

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
    painter.drawImage(QPoint(0, 0), m_picture);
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
