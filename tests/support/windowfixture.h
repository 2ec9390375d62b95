#pragma once

// The casting mat as the program starts it, with its seams, for every test of the windows:
//
//   WindowFixture m_fixture;
//   void init() { m_fixture.start(); }          // or start({.printer = &m_cups, ...})
//   void cleanup() { m_fixture.stop(); }        // fails the test if a window is left behind
//   ...
//   m_fixture.type(QStringLiteral(" LOVE "));
//   m_fixture.click("Command1");
//   QWidget *about = m_fixture.open(QStringLiteral("Abtrnfrm"));
//   QWidget *help = m_fixture.openByKey(QStringLiteral("Runhlpfrm"), Qt::Key_F1);
//
// Each seam is the test's own if it hands one to start(), otherwise the fixture's fake of it
// (fakes(): messages, random, clock, urlOpener, printer, pdfFiles), made afresh for every
// test. Controls are found by their names, as a user finds
// them by sight, and driven with the mouse and keys.

#include "shell/runcstfrm.h"
#include "shell/starform6.h"
#include "support/fakeseams.h"

#include <QPointer>
#include <QTest>

#include <memory>
#include <optional>

class QLineEdit;

class WindowFixture
{
public:
    // The seams a test hands in; each one left null is the fixture's fake.
    struct Own
    {
        MessageBoxes *messages = nullptr;
        RandomSource *random = nullptr;
        Clock *clock = nullptr;
        UrlOpener *urlOpener = nullptr;
        Printer *printer = nullptr;
        PdfFileDialog *pdfFiles = nullptr;
    };

    WindowFixture();
    ~WindowFixture();
    WindowFixture(const WindowFixture &) = delete;
    WindowFixture &operator=(const WindowFixture &) = delete;

    // From a test's init(): makes the window with its seams and loads it as the program does;
    // it is shown, centred, and active with the focus in the subject box.
    void start(const Own &own);
    void start() { start(Own()); }
    // From a test's cleanup(): deletes the window (and with it every information window it
    // opened), and fails the test if a window of the program is left behind or the scripted
    // random numbers ran out. The fakes are made afresh for the next test.
    void stop();

    // The fixture's fakes of the seams, new for each test.
    FakeSeams &fakes() { return *m_fakes; }
    Runcstfrm &mat() { return *m_mat; }
    const Seams &seams() const { return *m_seams; }
    const Catalogue &catalogue() const { return *m_catalogue; }

    // The main window's control called `name`, as the kind asked for; a missing control or
    // one of another kind stops the test program.
    template <typename T = QWidget> T *control(const char *name) const
    {
        return control<T>(m_mat.get(), QString::fromLatin1(name));
    }
    QLineEdit *subjectBox() const;
    // The text a caption or a text field shows.
    QString text(const char *name) const;

    // The mouse and the keys on the main window's controls.
    void click(const char *name) const;
    void doubleClick(const char *name) const;
    void type(const QString &text) const; // into the subject box

    // Opens a window of the program's list (tools/windowlist.h) and returns it once it is
    // on the screen; null if it did not open. An information window opens by its item of the
    // mat's menus; the mat is there from start(); the splash is made and shown as the program
    // shows it at start-up, and goes at stop().
    QWidget *open(const QString &window);
    // Opens an information window by its key, pressed in the subject box of the mat made
    // active again; returns the window as open() does.
    QWidget *openByKey(const QString &window, QKeyCombination key);

    // The open windows of that name.
    static QList<QWidget *> windows(const QString &name);
    // The one open window of that name, or null.
    static QWidget *window(const QString &name);
    // The control called `name` of any window, as the kind asked for; a missing control or
    // one of another kind stops the test program.
    template <typename T = QWidget> static T *control(QWidget *window, const QString &name)
    {
        T *found = window->findChild<T *>(name);
        if (!found)
            qFatal("%s has no control %s of kind %s", qPrintable(window->objectName()),
                   qPrintable(name), T::staticMetaObject.className());
        return found;
    }
    // Closes `window` as the window manager does (Alt+F4, the task bar, a title-bar button):
    // Qt hears it from the window system, not from the program.
    static void closeByWindowManager(QWidget *window);
    // Clicks where a user would: the click goes to whatever lies in front at that point of
    // the window, given in twips.
    static void clickAt(QWidget *window, QPoint twips, bool twice = false);

private:
    // The windows still there after a test, named; each is named once and closed.
    QStringList closeLeftBehind();

    std::unique_ptr<Catalogue> m_catalogue;
    std::optional<FakeSeams> m_fakes;
    std::optional<Seams> m_seams;
    std::unique_ptr<Runcstfrm> m_mat;
    QPointer<StarForm6> m_splash;          // it deletes itself when it ends
    QList<QPointer<QWidget>> m_leftBehind; // those a test has been failed for already
};
