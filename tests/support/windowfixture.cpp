/*
 * Builds the casting mat for a test and drives it with Qt's simulated mouse and keys. start()
 * chooses the seams and makes the mat on them; stop() takes the mat down before the seams and the
 * fakes, and only then reports failures. Windows are looked up by object name among the
 * application's top-level widgets, so the helpers reach whatever the program itself has opened.
 */
#include "support/windowfixture.h"

#include "controls/twips.h"
#include "tools/windowlist.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QWindow>

WindowFixture::WindowFixture()
{
    m_fakes.emplace();
}

WindowFixture::~WindowFixture() = default;

void WindowFixture::start(const Own &own)
{
    // The catalogue is made at the first start and kept for later tests, unlike the seams and the
    // mat.
    if (!m_catalogue)
        m_catalogue = std::make_unique<Catalogue>();
    FakeSeams &fake = *m_fakes;
    m_seams.emplace(Seams{own.messages ? *own.messages : fake.messages,
                          own.random ? *own.random : fake.random,
                          own.clock ? *own.clock : fake.clock,
                          own.urlOpener ? *own.urlOpener : fake.urlOpener,
                          own.printer ? *own.printer : fake.printer,
                          own.pdfFiles ? *own.pdfFiles : fake.pdfFiles});
    m_mat = std::make_unique<Runcstfrm>(*m_catalogue, *m_seams);
    m_mat->Form_Load();
    QVERIFY(QTest::qWaitForWindowActive(m_mat.get()));
}

void WindowFixture::stop()
{
    // The pointer is null if the splash has already deleted itself, and deleting null does
    // nothing.
    delete m_splash.data();
    m_mat.reset();
    m_seams.reset();
    // Windows closed during the test are deleted now, as the event loop would.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Read now, because the new fakes below replace the old flag as well.
    const bool ranDry = m_fakes->random.ranDry;
    // New fakes for the next test, made once nothing refers to the old ones.
    m_fakes.emplace();

    const QStringList left = closeLeftBehind();
    // A failed QVERIFY2 returns at once, so the teardown has to be complete before the first one.
    QVERIFY2(left.isEmpty(),
             qPrintable(QStringLiteral("windows left behind: ") + left.join(QStringLiteral(", "))));
    QVERIFY2(!ranDry, "the scripted random numbers ran out");
}

QStringList WindowFixture::closeLeftBehind()
{
    QStringList left;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (m_leftBehind.contains(window))
            continue; // told already, by the test that left it
        // Held as a QPointer, so a window deleted later becomes null and is not mistaken for a new
        // one at the same address.
        m_leftBehind << window;
        left << QStringLiteral("%1 (%2, %3)")
                    .arg(window->objectName(),
                         QString::fromLatin1(window->metaObject()->className()),
                         window->isVisible() ? QStringLiteral("shown") : QStringLiteral("hidden"));
        // It must not reach into the next test.
        window->close();
    }
    return left;
}

QLineEdit *WindowFixture::subjectBox() const
{
    return control<QLineEdit>("Text10");
}

QString WindowFixture::text(const char *name) const
{
    // Text fields are tried first; a name that is neither a field nor a label stops the test
    // program in control().
    if (auto *field = m_mat->findChild<QLineEdit *>(QString::fromLatin1(name)))
        return field->text();
    return control<QLabel>(name)->text();
}

void WindowFixture::click(const char *name) const
{
    QTest::mouseClick(control(name), Qt::LeftButton);
}

void WindowFixture::doubleClick(const char *name) const
{
    QTest::mouseDClick(control(name), Qt::LeftButton);
}

void WindowFixture::type(const QString &text) const
{
    QTest::keyClicks(subjectBox(), text);
}

namespace {

// The window once it is on the screen; null if it is not open.
QWidget *exposed(const QString &name)
{
    QWidget *opened = WindowFixture::window(name);
    // A window that is open but not exposed before the wait times out also gives null.
    if (opened && !QTest::qWaitForWindowExposed(opened))
        return nullptr;
    return opened;
}

const WindowList::Window &listed(const QString &name)
{
    for (const WindowList::Window &window : WindowList::All) {
        if (name == QLatin1String(window.name))
            return window;
    }
    qFatal("the program has no window %s", qPrintable(name));
}

} // namespace

QWidget *WindowFixture::open(const QString &window)
{
    // Looked up before the special cases, so that a name missing from the list stops the test
    // program.
    const WindowList::Window &listedWindow = listed(window);
    if (window == QLatin1String("Runcstfrm"))
        return m_mat.get();
    if (window == QLatin1String("StarForm6")) {
        // A splash from an earlier call goes first, since window() gives null when two of one name
        // are visible.
        delete m_splash.data();
        m_splash = new StarForm6([] {});
        m_splash->show();
        return exposed(window);
    }
    // The item's name is not null here: the two rows without one, the mat and the splash, have
    // been dealt with above.
    control<QAction>(listedWindow.menuItem)->trigger();
    return exposed(window);
}

QWidget *WindowFixture::openByKey(const QString &window, QKeyCombination key)
{
    if (!listed(window).menuItem)
        qFatal("no key of the mat opens %s", qPrintable(window));
    m_mat->activateWindow();
    if (!QTest::qWaitForWindowActive(m_mat.get()))
        return nullptr;
    QTest::keyClick(subjectBox(), key.key(), key.keyboardModifiers());
    return exposed(window);
}

QList<QWidget *> WindowFixture::windows(const QString &name)
{
    QList<QWidget *> found;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        // Hidden windows are passed over, so one that is closed but not yet deleted does not count
        // as open.
        if (window->objectName() == name && window->isVisible())
            found << window;
    }
    return found;
}

void WindowFixture::closeByWindowManager(QWidget *window)
{
    // A widget has a window handle only once its native window has been created.
    QVERIFY2(window->windowHandle(), qPrintable(window->objectName()));
    window->windowHandle()->close();
}

QWidget *WindowFixture::window(const QString &name)
{
    const QList<QWidget *> found = windows(name);
    // Two open windows of one name give null as well, so a duplicate does not pass for the one
    // expected.
    return found.size() == 1 ? found.first() : nullptr;
}

void WindowFixture::clickAt(QWidget *window, QPoint twips, bool twice)
{
    const QPoint at = twipsPoint(twips);
    QWidget *target = window->childAt(at);
    // childAt() finds nothing where the window itself is bare, and the click then goes to the
    // window.
    if (!target)
        target = window;
    // The click needs the target's own coordinates: the window's point 50,40 is 20,30 in a child
    // placed at 30,10.
    const QPoint local = target->mapFrom(window, at);
    if (twice)
        QTest::mouseDClick(target, Qt::LeftButton, {}, local);
    else
        QTest::mouseClick(target, Qt::LeftButton, {}, local);
}
