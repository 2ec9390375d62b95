// Every text of every window stays readable whatever colour scheme the desktop sets. Run by
// run.sh once under each scheme, on a real X display (Qt's desktop themes are not loaded on
// the offscreen platform): first Qt's own, whose measures are the reference, then each
// desktop's. Each text is measured from the window's pixels: its text pixels are those that
// change when the text alone is drawn in a transparent colour, and their ground is what that
// leaves behind. A text must keep a contrast of at least 4.5 (WCAG 2's figure for body text)
// against its ground, or, where the program's own colours give less, what they give under
// Qt's own scheme. Besides, every pixel the program sets itself (all but the buttons, the menu
// bar and the framed text box, which take the desktop's colours whole) stays as it is under
// Qt's own scheme: a text with its ground, an edge with what it edges.
//
//   SKELVANE_SCHEME            the scheme's name, "default" for Qt's own
//   SKELVANE_SCHEME_LOOK       "light" or "dark": what the desktop's palette must be, so that
//                              a scheme that was not taken up fails rather than passes
//   SKELVANE_REFERENCE         the folder the default run writes its measures and pictures
//                              to, and the other runs read

#include "controls/controltable.h"
#include "support/castscript.h"
#include "support/testapp.h"
#include "support/windowfixture.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>

#include <algorithm>
#include <cmath>
#include <map>

namespace {

constexpr double Required = 4.5;

double channel(int value)
{
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// WCAG 2's relative luminance and contrast ratio.
double luminance(QRgb colour)
{
    return 0.2126 * channel(qRed(colour)) + 0.7152 * channel(qGreen(colour)) +
           0.0722 * channel(qBlue(colour));
}

double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QString schemeName()
{
    return qEnvironmentVariable("SKELVANE_SCHEME");
}

bool isDefaultScheme()
{
    return schemeName() == QLatin1String("default");
}

// What a window shows, in its pixels.
QImage grabbed(QWidget *window)
{
    QTest::qWait(20);
    return window->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The widget's text colours, every role a text of a label, a box, a button or a menu bar is
// drawn in, made transparent: what it leaves is the text's ground.
QPalette withoutText(QPalette palette)
{
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            palette.setColor(group, role, Qt::transparent);
    }
    return palette;
}

// The contrast a text's core keeps against its ground: reached by at least a tenth of its
// pixels, so the anti-aliased rims of its strokes do not lower it. A text with no pixel
// of its own cannot be seen at all.
double textContrast(const QImage &shown, const QImage &ground, const QRect &area)
{
    std::vector<double> pixels;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb text = shown.pixel(x, y);
            const QRgb behind = ground.pixel(x, y);
            if (text != behind)
                pixels.push_back(contrast(text, behind));
        }
    }
    if (pixels.empty())
        return 1.0;
    std::sort(pixels.begin(), pixels.end(), std::greater<>());
    return pixels[pixels.size() / 10];
}

// The controls of `window` that show a text a user reads: labels, text boxes, buttons and
// the menu bar, shown, with a text, and not only drawn to be seen (the title's shadow).
QList<QWidget *> textControls(QWidget *window)
{
    QList<QWidget *> found;
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (!widget->isVisibleTo(window) || widget->property(Control::UnexposedProperty).toBool())
            continue;
        QString text;
        if (auto *label = qobject_cast<QLabel *>(widget))
            text = label->text();
        else if (auto *box = qobject_cast<QLineEdit *>(widget))
            text = box->text();
        else if (auto *button = qobject_cast<QAbstractButton *>(widget))
            text = button->text();
        else if (qobject_cast<QMenuBar *>(widget))
            text = QStringLiteral("menus");
        if (!text.trimmed().isEmpty())
            found << widget;
    }
    return found;
}

QString controlName(const QWidget *widget)
{
    return widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                          : widget->objectName();
}

// Each text of `window` with its contrast; texts that lie wholly outside it are left out.
std::map<QString, double> measure(QWidget *window)
{
    std::map<QString, double> measures;
    const QImage shown = grabbed(window);
    for (QWidget *widget : textControls(window)) {
        const QRect area =
            QRect(widget->mapTo(window, QPoint(0, 0)), widget->size()).intersected(window->rect());
        if (area.isEmpty())
            continue;
        const QPalette own = widget->palette();
        const bool ownPalette = widget->testAttribute(Qt::WA_SetPalette);
        widget->setPalette(withoutText(own));
        const QImage ground = grabbed(window);
        widget->setPalette(ownPalette ? own : QPalette());
        measures[controlName(widget)] = textContrast(shown, ground, area);
    }
    return measures;
}

// The control in front at `point` of `pane`, drawn only or not; the pane itself where none is.
const QWidget *frontAt(const QWidget *pane, QPoint point)
{
    const QObjectList &children = pane->children();
    for (auto it = children.crbegin(); it != children.crend(); ++it) {
        const auto *widget = qobject_cast<const QWidget *>(*it);
        if (widget && widget->isVisibleTo(pane) && widget->geometry().contains(point))
            return widget;
    }
    return pane;
}

QString referencePath(const QString &name)
{
    return QDir(qEnvironmentVariable("SKELVANE_REFERENCE")).filePath(name);
}

// The default run's measures, by window state and control.
using Reference = std::map<QString, double>;

QString referenceKey(const QString &state, const QString &control)
{
    return state + QLatin1Char('\t') + control;
}

Reference readReference()
{
    Reference reference;
    QFile file(referencePath(QStringLiteral("contrast.txt")));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return reference;
    while (!file.atEnd()) {
        const QStringList fields = QString::fromUtf8(file.readLine()).trimmed().split(u'\t');
        if (fields.size() == 3)
            reference[referenceKey(fields[0], fields[1])] = fields[2].toDouble();
    }
    return reference;
}

void appendReference(const QString &state, const std::map<QString, double> &measures)
{
    QFile file(referencePath(QStringLiteral("contrast.txt")));
    QVERIFY2(file.open(QIODevice::Append | QIODevice::Text), qPrintable(file.fileName()));
    for (const auto &[control, value] : measures)
        file.write(
            QStringLiteral("%1\t%2\t%3\n").arg(state, control).arg(value, 0, 'f', 4).toUtf8());
}

} // namespace

class TestColourSchemes : public QObject
{
    Q_OBJECT

    WindowFixture m_fixture;
    Reference m_reference;

    // The window that `state` shows, as a user brings it about.
    QWidget *bringAbout(const QString &state)
    {
        if (state == QLatin1String("splash"))
            return m_fixture.open(QStringLiteral("StarForm6"));
        if (state.startsWith(QLatin1String("main window"))) {
            if (state != QLatin1String("main window, at the start")) {
                m_fixture.fakes().random.numbers = castLaying(0.9f, {"FEHU", "URUZ", "MANNAZ"});
                m_fixture.type(QStringLiteral(" LOVE "));
                QTest::keyClick(m_fixture.subjectBox(), Qt::Key_F5);
            }
            if (state == QLatin1String("main window, after the analysis"))
                QTest::keyClick(m_fixture.subjectBox(), Qt::Key_F6);
            return &m_fixture.mat();
        }
        return m_fixture.open(state);
    }

    // The windows and the states of the main window that show texts.
    static void states()
    {
        QTest::addColumn<QString>("state");
        for (const char *state :
             {"splash", "main window, at the start", "main window, after a cast",
              "main window, after the analysis", "Abtrnfrm", "Futhrkfrm", "Runmalfrm", "Runhlpfrm"})
            QTest::newRow(state) << QString::fromLatin1(state);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(!schemeName().isEmpty() && !qEnvironmentVariableIsEmpty("SKELVANE_REFERENCE"),
                 "run by tests/colours/run.sh, which sets the scheme");
        if (isDefaultScheme())
            QFile::remove(referencePath(QStringLiteral("contrast.txt")));
        else
            m_reference = readReference();
        QVERIFY2(isDefaultScheme() || !m_reference.empty(),
                 "the default scheme's run left no measures");
    }

    void init() { m_fixture.start(); }
    void cleanup() { m_fixture.stop(); }

    // The desktop's scheme was taken up: its palette is as light or as dark as it is meant to
    // be. A theme Qt did not load would leave Qt's own light palette, and pass unseen.
    void schemeTaken()
    {
        const QPalette desktop = QApplication::palette();
        const double window = luminance(desktop.color(QPalette::Window).rgb());
        const double text = luminance(desktop.color(QPalette::WindowText).rgb());
        const QString look = qEnvironmentVariable("SKELVANE_SCHEME_LOOK");
        QVERIFY2(look == QLatin1String("light") || look == QLatin1String("dark"),
                 "SKELVANE_SCHEME_LOOK is light or dark");
        QVERIFY2((look == QLatin1String("dark")) == (text > window),
                 qPrintable(QStringLiteral("%1: the desktop's palette is not %2: window %3, text "
                                           "%4 (platform %5)")
                                .arg(schemeName(), look, desktop.color(QPalette::Window).name(),
                                     desktop.color(QPalette::WindowText).name(),
                                     QApplication::platformName())));
    }

    void textsReadable_data() { states(); }
    void textsReadable()
    {
        QFETCH(QString, state);
        QWidget *window = bringAbout(state);
        QVERIFY2(window, "the window did not open");
        const std::map<QString, double> measures = measure(window);
        QVERIFY2(!measures.empty(), "no text was found to measure");

        for (const auto &[control, value] : measures) {
            qInfo("%s: %s, %s: %.2f", qPrintable(schemeName()), qPrintable(state),
                  qPrintable(control), value);
        }
        // Qt's own scheme gives the measures the others are held to where the program's own
        // colours give less than WCAG asks.
        if (isDefaultScheme()) {
            appendReference(state, measures);
            return;
        }
        QStringList unreadable;
        for (const auto &[control, value] : measures) {
            const auto reference = m_reference.find(referenceKey(state, control));
            const double required =
                reference == m_reference.end() ? Required : std::min(Required, reference->second);
            // The reference is written to four decimal places.
            if (value < required - 0.0001)
                unreadable << QStringLiteral("%1 %2 (needs %3)")
                                  .arg(control)
                                  .arg(value, 0, 'f', 2)
                                  .arg(required, 0, 'f', 2);
        }
        QVERIFY2(unreadable.isEmpty(), qPrintable(schemeName() + QStringLiteral(", ") + state +
                                                  QStringLiteral(": too little contrast: ") +
                                                  unreadable.join(QStringLiteral(", "))));
    }

    void ownColoursKept_data() { states(); }
    void ownColoursKept()
    {
        QFETCH(QString, state);
        QWidget *window = bringAbout(state);
        QVERIFY2(window, "the window did not open");
        // The main window's menu bar takes the desktop's font, and its height with it: the
        // mat below it is compared.
        auto *mainWindow = qobject_cast<QMainWindow *>(window);
        QWidget *pane = mainWindow ? mainWindow->centralWidget() : window;
        const QImage shown = grabbed(pane);
        const QString picture =
            referencePath(QString(state).replace(u' ', u'-') + QStringLiteral(".png"));
        if (isDefaultScheme()) {
            QVERIFY2(shown.save(picture), qPrintable(picture));
            return;
        }
        const QImage reference(picture);
        QVERIFY2(!reference.isNull(), qPrintable(picture + QStringLiteral(" is missing")));
        QCOMPARE(shown.size(), reference.size());

        // What takes the desktop's colours whole.
        QRegion desktops;
        for (QWidget *widget : pane->findChildren<QWidget *>()) {
            auto *box = qobject_cast<QLineEdit *>(widget);
            if (qobject_cast<QAbstractButton *>(widget) || qobject_cast<QMenuBar *>(widget) ||
                (box && box->hasFrame()))
                desktops += QRect(widget->mapTo(pane, QPoint(0, 0)), widget->size());
        }
        QMap<QString, int> changed; // by the control in front, the pixels that changed
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                if (shown.pixel(x, y) == reference.pixel(x, y) || desktops.contains(QPoint(x, y)))
                    continue;
                ++changed[controlName(frontAt(pane, QPoint(x, y)))];
            }
        }
        QStringList where;
        for (auto it = changed.cbegin(); it != changed.cend(); ++it)
            where << QStringLiteral("%1 (%2 pixels)").arg(it.key()).arg(it.value());
        QVERIFY2(where.isEmpty(),
                 qPrintable(schemeName() + QStringLiteral(", ") + state +
                            QStringLiteral(": the program's own colours changed: ") +
                            where.join(QStringLiteral(", "))));
    }
};

SKELVANE_TEST_MAIN(TestColourSchemes)
#include "tst_colourschemes.moc"
