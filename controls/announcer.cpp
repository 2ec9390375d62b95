#include "controls/announcer.h"

#include <QAccessibleWidget>
#include <QPointer>

namespace {

// The notification's line: a label holding the last message, with no widget of its own.
class MessageLine : public QAccessibleInterface
{
public:
    explicit MessageLine(Announcer *announcer) : m_announcer(announcer) {}
    // Qt's registry owns the one line of each announcer.
    Q_DISABLE_COPY_MOVE(MessageLine)

    bool isValid() const override { return !m_announcer.isNull(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override
    {
        return m_announcer ? m_announcer->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override
    {
        return m_announcer ? QAccessible::queryAccessibleInterface(m_announcer.data()) : nullptr;
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text which) const override
    {
        return which == QAccessible::Name && m_announcer ? m_announcer->message() : QString();
    }
    void setText(QAccessible::Text, const QString &) override {}
    // No place on the screen: it is never drawn.
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override
    {
        // Showing, as a screen reader brailles only the showing labels of a notification.
        QAccessible::State state;
        state.readOnly = true;
        return state;
    }

private:
    QPointer<Announcer> m_announcer;
};

// The notification: no name of its own (a screen reader leaves out a label whose text its
// notification's name holds), never showing, its one child the line.
class Notification : public QAccessibleWidget
{
public:
    Notification(Announcer *announcer, QAccessibleInterface *line)
        : QAccessibleWidget(announcer, QAccessible::Notification), m_line(line)
    {
    }

    int childCount() const override { return 1; }
    QAccessibleInterface *child(int index) const override { return index == 0 ? m_line : nullptr; }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child == m_line ? 0 : -1;
    }

private:
    QAccessibleInterface *m_line;
};

} // namespace

Announcer::Announcer(QWidget *window) : QWidget(window)
{
    setObjectName(QStringLiteral("Announcer"));
    // Never drawn and never in the way: it exists for assistive technology alone.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
    // Qt's registry of accessible objects owns the line from here; it is let go of with the
    // announcer.
    m_line = QAccessible::registerAccessibleInterface(new MessageLine(this));
}

Announcer::~Announcer()
{
    QAccessible::deleteAccessibleInterface(m_line);
}

QAccessibleInterface *Announcer::accessible(Announcer *announcer)
{
    return new Notification(announcer, QAccessible::accessibleInterface(announcer->m_line));
}

void Announcer::announce(const QString &message)
{
    if (message.trimmed().isEmpty())
        return;
    m_message = message;
    QAccessibleInterface *line = QAccessible::accessibleInterface(m_line);
    QAccessibleEvent renamed(line, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
    // A screen reader presents a notification as it starts showing: Qt hands this on as
    // the notification's "showing" state turning on.
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}
