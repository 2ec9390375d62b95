#pragma once

#include "controls/twips.h"
#include "fakeurlopener.h"
#include "runes/catalogue.h"
#include "shell/runcstfrm.h"
#include "support/recordingmessageboxes.h"

#include <QtTest>

#include <memory>

// The casting mat as the program starts it, with a person answering message boxes
// and a stand-in for the system's open action. The information windows are opened
// through the mat's own commands and found as a user sees them: open top-level
// windows of the program.
class MatFixture
{
public:
    void start()
    {
        if (!m_catalogue)
            m_catalogue = std::make_unique<Catalogue>();
        messages = RecordingMessageBoxes();
        urlOpener = FakeUrlOpener();
        Seams seams;
        seams.messages = &messages;
        seams.urlOpener = &urlOpener;
        m_mat = std::make_unique<Runcstfrm>(*m_catalogue, seams);
        m_mat->Form_Load();
        QVERIFY(QTest::qWaitForWindowActive(m_mat.get()));
    }

    void stop()
    {
        m_mat.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    Runcstfrm &mat() { return *m_mat; }

    // The open windows of that name.
    static QList<QWidget *> windows(const QString &name)
    {
        QList<QWidget *> found;
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (window->objectName() == name && window->isVisible())
                found << window;
        }
        return found;
    }

    // The one open window of that name, or null.
    static QWidget *window(const QString &name)
    {
        const QList<QWidget *> found = windows(name);
        return found.size() == 1 ? found.first() : nullptr;
    }

    template <typename T = QWidget> static T *control(QWidget *window, const QString &name)
    {
        T *found = window->findChild<T *>(name);
        if (!found)
            qFatal("no control %s", qPrintable(name));
        return found;
    }

    // Clicks where a user would: the click goes to whatever lies in front at that
    // point of the window, given in twips.
    static void clickAt(QWidget *window, QPoint twips, bool twice = false)
    {
        const QPoint at = twipsPoint(twips);
        QWidget *target = window->childAt(at);
        if (!target)
            target = window;
        const QPoint local = target->mapFrom(window, at);
        if (twice)
            QTest::mouseDClick(target, Qt::LeftButton, {}, local);
        else
            QTest::mouseClick(target, Qt::LeftButton, {}, local);
    }

    RecordingMessageBoxes messages;
    FakeUrlOpener urlOpener;

private:
    std::unique_ptr<Catalogue> m_catalogue;
    std::unique_ptr<Runcstfrm> m_mat;
};
