#pragma once

#include <QAction>

// A key of a window, a menu's command or a row's key: a window shortcut, which Qt's shortcut
// map matches whichever of the window's controls has the focus, and with none. Qt also lets
// a window's shortcuts through from the tool windows the window owns; there a window key
// does nothing, so that it acts only while its own window is active.
class WindowKey : public QAction
{
    Q_OBJECT
public:
    WindowKey(const QString &name, const QString &caption, const QKeySequence &key, QWidget *window,
              QObject *parent);

protected:
    bool event(QEvent *event) override;

private:
    QWidget *m_window;
};
