// The subject box and the icon bar of the casting-mat window: the box's look and
// how it keeps what is typed, runes drawn as runes, the eleven icons with their pictures and
// subjects, Ctrl+I and F1, and the icon pictures themselves.

#include "controls/controltable.h"
#include "controls/picturecontrol.h"
#include "controls/shape.h"
#include "runes/facetable.h"
#include "shell/runcstfrm.h"
#include "shell/subjecticons.h"
#include "support/testapp.h"
#include "support/windowfixture.h"

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QGlyphRun>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextLayout>

#include <memory>
#include <vector>

namespace {

const QRgb BarGreen = qRgb(0, 128, 0);

// The green strip along the left edge: the bar without its cover's outline.
const QRect Strip(1, 0, 32, 429);

// The letters of the stones' faces, in the Runic block of Unicode.
QString stoneRunes()
{
    QString runes;
    for (int face = 1; face <= UprightCount; ++face)
        if (const char32_t glyph = faceRow(face).glyph)
            runes += QString::fromUcs4(&glyph, 1);
    return runes;
}

// A window with a subject box and one menu command, Exit, whose key a test chooses: the box
// lets through the keys its window's menus give it, whatever they are.
class ExitWindow : public QWidget
{
    Q_OBJECT
public:
    explicit ExitWindow(const QKeySequence &exitKey)
    {
        static const Control::Row box[] = {{.name = QStringLiteral("Text10"),
                                            .kind = Control::Kind::SubjectBox,
                                            .place = {0, 0, 2964, 270},
                                            .focused = true}};
        m_menus = {{QStringLiteral("mnuOptions"),
                    QStringLiteral("&Options"),
                    {{QStringLiteral("mnuQuit"), QStringLiteral("E&xit"), exitKey,
                      Control::run(&ExitWindow::mnuQuit_Click)}}}};
        m_controls = Control::build(box, this, this);
        Control::buildMenus(m_menus, new QMenuBar(this), this);
    }
    QLineEdit *box() const { return m_controls.get<QLineEdit>("Text10"); }
    int exits = 0;

public Q_SLOTS:
    void mnuQuit_Click() { ++exits; }

private:
    std::vector<Control::Menu> m_menus;
    Control::Controls m_controls;
};

} // namespace

class TestSubjectEntry : public QObject
{
    Q_OBJECT

    WindowFixture m_fixture;

    template <typename T = QWidget> T *control(const QString &name)
    {
        return m_fixture.control<T>(name.toLatin1().constData());
    }
    QLineEdit *subjectBox() { return m_fixture.subjectBox(); }
    Runcstfrm *window() { return &m_fixture.mat(); }
    QWidget *mat() { return window()->centralWidget(); }
    QImage strip() { return mat()->grab(Strip).toImage().convertToFormat(QImage::Format_RGB32); }
    void pressCtrlI()
    {
        QTest::keySequence(QApplication::focusWidget(), QKeySequence(Qt::CTRL | Qt::Key_I));
    }

    // Clicks the middle of an icon's place on the mat, wherever the click lands.
    void clickIconPlace(const QString &name)
    {
        const QPoint middle = control(name)->geometry().center();
        QWidget *hit = mat()->childAt(middle);
        QVERIFY(hit);
        QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(mat(), middle));
    }

    static void iconTable()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("placeTwips");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("subject");
        QTest::newRow("target") << "Image34" << QRect(0, 90, 480, 480) << "target"
                                << " TARGET ";
        QTest::newRow("heart") << "Image31" << QRect(0, 690, 480, 480) << "heart"
                               << " LOVE ";
        QTest::newRow("line chart") << "Image39" << QRect(0, 1230, 480, 480) << "chart"
                                    << " WORK ";
        QTest::newRow("handshake") << "Image32" << QRect(0, 1770, 480, 480) << "handshake"
                                   << " MEETING ";
        QTest::newRow("airliner") << "Image37" << QRect(0, 2310, 480, 480) << "airliner"
                                  << " TRAVEL ";
        QTest::newRow("palm island") << "Image26" << QRect(30, 2955, 405, 435) << "island"
                                     << " HOLIDAYS ";
        QTest::newRow("cars") << "Image38" << QRect(0, 3495, 480, 480) << "cars"
                              << " TRANSPORT ";
        QTest::newRow("books") << "Image35" << QRect(0, 4110, 480, 480) << "books"
                               << " STUDY ";
        QTest::newRow("small white animal") << "Image40" << QRect(0, 4605, 480, 480) << "animal"
                                            << " PETS ";
        QTest::newRow("no smoking") << "Image33" << QRect(0, 5190, 480, 480) << "nosmoking"
                                    << " HABITS ";
        QTest::newRow("lightning") << "Image36" << QRect(0, 5790, 480, 480) << "lightning"
                                   << " THE UNEXPECTED ";
    }

private Q_SLOTS:
    // Exit's key, whatever its menu row makes it, reaches Exit from the subject box, even a
    // key the box would take for its own editing; the key it had before is the box's again.
    void exitKeyPassesTheBox_data()
    {
        QTest::addColumn<QKeySequence>("exitKey");
        QTest::addColumn<QKeySequence>("pressed");
        QTest::addColumn<int>("exits");
        QTest::addColumn<QString>("left"); // the box's text after "HOME", selected, and the key
        QTest::newRow("Exit on Ctrl+X, Ctrl+X")
            << QKeySequence(Qt::CTRL | Qt::Key_X) << QKeySequence(Qt::CTRL | Qt::Key_X) << 1
            << "HOME";
        QTest::newRow("Exit on Ctrl+Q, Ctrl+X cuts")
            << QKeySequence(Qt::CTRL | Qt::Key_Q) << QKeySequence(Qt::CTRL | Qt::Key_X) << 0 << "";
        QTest::newRow("Exit on Ctrl+Q, Ctrl+Q")
            << QKeySequence(Qt::CTRL | Qt::Key_Q) << QKeySequence(Qt::CTRL | Qt::Key_Q) << 1
            << "HOME";
        QTest::newRow("Exit on Backspace, Backspace")
            << QKeySequence(Qt::Key_Backspace) << QKeySequence(Qt::Key_Backspace) << 1 << "HOME";
    }
    void exitKeyPassesTheBox()
    {
        QFETCH(QKeySequence, exitKey);
        QFETCH(QKeySequence, pressed);
        QFETCH(int, exits);
        QFETCH(QString, left);
        ExitWindow window(exitKey);
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QCOMPARE(QApplication::focusWidget(), window.box());
        QTest::keyClicks(window.box(), QStringLiteral("HOME"));
        window.box()->selectAll();
        QTest::keySequence(window.box(), pressed);
        QCOMPARE(window.exits, exits);
        QCOMPARE(window.box()->text(), left);
    }

    void init() { m_fixture.start(); }

    void cleanup() { m_fixture.stop(); }

    // The subject box: dark grey centred bold text on light grey, the I-beam
    // pointer, and whatever is typed kept as it stands.
    void subjectBoxLookAndText()
    {
        QLineEdit *box = subjectBox();
        QCOMPARE(box->geometry(), QRect(168, 269, 198, 18));
        QCOMPARE(box->palette().color(QPalette::Active, QPalette::Base), QColor(224, 224, 224));
        QCOMPARE(box->palette().color(QPalette::Active, QPalette::Text), QColor(64, 64, 64));
        QCOMPARE(box->palette().color(QPalette::Inactive, QPalette::Text), QColor(64, 64, 64));
        QCOMPARE(box->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        QCOMPARE(box->cursor().shape(), Qt::IBeamCursor);
        QVERIFY(box->hasFrame());
        QCOMPARE(QFontInfo(box->font()).family(), QStringLiteral("Liberation Sans"));
        QVERIFY(box->font().bold());
        QCOMPARE(box->font().pixelSize(), 11);

        const QString typed = QStringLiteral("  my Daughter's  wedding, 2 June ");
        QTest::keyClicks(box, typed);
        QCOMPARE(box->text(), typed);
        QCOMPARE(window()->state().subject, typed);
    }

    // Runes typed or pasted into the box are drawn as runes: every letter of the stones has a
    // glyph in the face the box falls back to, and the box differs from the same box showing
    // as many unassigned characters, which every face draws as its missing-glyph box.
    void runesDrawnAsRunes_data()
    {
        QTest::addColumn<bool>("pasted");
        QTest::newRow("typed") << false;
        QTest::newRow("pasted") << true;
    }
    void runesDrawnAsRunes()
    {
        QFETCH(bool, pasted);
        const QString runes = stoneRunes();
        QLineEdit *box = subjectBox();
        if (pasted) {
            QGuiApplication::clipboard()->setText(runes);
            QTest::keySequence(box, QKeySequence::Paste);
        } else {
            // Key by key, as a runic keyboard layout sends them.
            for (const QChar rune : runes)
                QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(rune), {});
        }
        QCOMPARE(box->text(), runes);
        QCOMPARE(window()->state().subject, runes);

        QTextLayout layout(runes, box->font());
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        qsizetype glyphs = 0;
        for (const QGlyphRun &run : layout.glyphRuns()) {
            for (const quint32 glyph : run.glyphIndexes())
                QVERIFY2(glyph != 0, qPrintable(run.rawFont().familyName()));
            glyphs += run.glyphIndexes().size();
        }
        QCOMPARE(glyphs, runes.size());

        // Without the focus the box draws no cursor, which blinks.
        box->clearFocus();
        const QImage drawn = box->grab().toImage();
        box->setText(QString(runes.size(), QChar(0x0378))); // unassigned in Unicode
        QVERIFY(box->grab().toImage() != drawn);
    }

    // With the bar shown, a click on an icon puts exactly its subject in the box,
    // replacing what was typed; each icon shows its own picture at its place.
    void iconPutsItsSubject_data() { iconTable(); }
    void iconPutsItsSubject()
    {
        QFETCH(QString, name);
        QFETCH(QRect, placeTwips);
        QFETCH(QString, picture);
        QFETCH(QString, subject);
        auto *icon = control<PictureControl>(name);
        QCOMPARE(icon->geometry(),
                 QRect(qRound(placeTwips.x() / 15.0), qRound(placeTwips.y() / 15.0),
                       qRound(placeTwips.width() / 15.0), qRound(placeTwips.height() / 15.0)));
        QVERIFY(icon->picture());
        QCOMPARE(*icon->picture(), QImage(SubjectIcons::resource(picture)));

        QTest::keyClicks(subjectBox(), QStringLiteral("MY JOB"));
        pressCtrlI();
        QVERIFY(window()->iconBarShown());
        clickIconPlace(name);
        QCOMPARE(subjectBox()->text(), subject);
        QCOMPARE(window()->state().subject, subject);
    }

    // With the bar hidden nothing of an icon is seen, and a click on its place
    // leaves the box as it was.
    void hiddenIconDoesNothing_data() { iconTable(); }
    void hiddenIconDoesNothing()
    {
        QFETCH(QString, name);
        QTest::keyClicks(subjectBox(), QStringLiteral("MY JOB"));
        QVERIFY(!window()->iconBarShown());
        clickIconPlace(name);
        QCOMPARE(subjectBox()->text(), QStringLiteral("MY JOB"));
        QCOMPARE(window()->state().subject, QStringLiteral("MY JOB"));
    }

    // One icon's subject is replaced by the next icon's.
    void secondIconReplacesFirst()
    {
        window()->IconMnu_Click();
        clickIconPlace(QStringLiteral("Image37"));
        QCOMPARE(subjectBox()->text(), QStringLiteral(" TRAVEL "));
        clickIconPlace(QStringLiteral("Image31"));
        QCOMPARE(subjectBox()->text(), QStringLiteral(" LOVE "));
    }

    // Ctrl+I switches the bar once per press: a plain green strip at start-up, the
    // icons after one press, the plain strip again after the second.
    void ctrlISwitchesOncePerPress()
    {
        const QImage plain = strip();
        for (int y = 0; y < plain.height(); ++y)
            for (int x = 0; x < plain.width(); ++x)
                QCOMPARE(plain.pixel(x, y), BarGreen);

        QSignalSpy triggered(control<QAction>(QStringLiteral("IconMnu")), &QAction::triggered);
        pressCtrlI();
        QCOMPARE(triggered.count(), 1);
        QVERIFY(window()->iconBarShown());
        QVERIFY(strip() != plain);

        pressCtrlI();
        QCOMPARE(triggered.count(), 2);
        QVERIFY(!window()->iconBarShown());
        QCOMPARE(strip(), plain);
    }

    // F1 shows the bar whether it was hidden or shown: it sets, it does not switch.
    void f1ShowsTheBar_data()
    {
        QTest::addColumn<bool>("shownBefore");
        QTest::newRow("hidden before") << false;
        QTest::newRow("shown before") << true;
    }
    void f1ShowsTheBar()
    {
        QFETCH(bool, shownBefore);
        if (shownBefore)
            pressCtrlI();
        QCOMPARE(window()->iconBarShown(), shownBefore);
        QTest::keyClick(subjectBox(), Qt::Key_F1);
        QVERIFY(window()->iconBarShown());
        QCOMPARE(control<Shape>(QStringLiteral("Shape10"))->fill(), Shape::Fill::Transparent);
        for (QWidget *other : QApplication::topLevelWidgets())
            if (other != window())
                other->close();
    }

    // An icon click leaves the keyboard focus where it was, on a button too.
    void iconClickKeepsFocus()
    {
        auto *cast = control<QPushButton>(QStringLiteral("Command1"));
        cast->setFocus();
        QCOMPARE(QApplication::focusWidget(), cast);
        pressCtrlI();
        clickIconPlace(QStringLiteral("Image37"));
        QCOMPARE(subjectBox()->text(), QStringLiteral(" TRAVEL "));
        QCOMPARE(QApplication::focusWidget(), cast);
    }

    // Where an icon's picture is transparent the green bar shows through.
    void barShowsThroughIcons_data() { iconTable(); }
    void barShowsThroughIcons()
    {
        QFETCH(QString, name);
        QFETCH(QString, picture);
        pressCtrlI();
        auto *icon = control<PictureControl>(name);
        const QImage shown =
            mat()->grab(icon->geometry()).toImage().convertToFormat(QImage::Format_RGB32);
        QImage drawn(SubjectIcons::resource(picture));
        drawn = drawn.scaled(icon->size()).convertToFormat(QImage::Format_ARGB32);
        int clear = 0;
        int opaque = 0;
        for (int y = 0; y < drawn.height(); ++y) {
            // The cover's outline runs down the mat's first column, in front of the icons.
            for (int x = icon->x() == 0 ? 1 : 0; x < drawn.width(); ++x) {
                if (qAlpha(drawn.pixel(x, y)) == 0) {
                    QCOMPARE(shown.pixel(x, y), BarGreen);
                    ++clear;
                } else {
                    QCOMPARE(shown.pixel(x, y), drawn.pixel(x, y));
                    ++opaque;
                }
            }
        }
        QVERIFY(clear > 0);
        QVERIFY(opaque > drawn.width() * drawn.height() / 8);
    }

    // Each icon picture is a 32 x 32 PNG with a 16-entry palette, one entry clear.
    void iconPictureFormat_data()
    {
        QTest::addColumn<QString>("picture");
        for (const SubjectIcon &icon : SubjectIcons::All)
            QTest::newRow(icon.picture) << QString::fromLatin1(icon.picture);
    }
    void iconPictureFormat()
    {
        QFETCH(QString, picture);
        QFile file(SubjectIcons::resource(picture));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY(bytes.startsWith("\x89PNG\r\n\x1a\n"));
        QCOMPARE(quint8(bytes[24]), quint8(8)); // bits per index
        QCOMPARE(quint8(bytes[25]), quint8(3)); // colour type: palette
        const QImage image = QImage::fromData(bytes, "PNG");
        QCOMPARE(image.size(), QSize(32, 32));
        QCOMPARE(image.format(), QImage::Format_Indexed8);
        QCOMPARE(image.colorCount(), 16);
        int clearEntries = 0;
        for (QRgb entry : image.colorTable())
            clearEntries += qAlpha(entry) == 0 ? 1 : qAlpha(entry) == 255 ? 0 : 100;
        QCOMPARE(clearEntries, 1);
    }
};

SKELVANE_TEST_MAIN(TestSubjectEntry)
#include "tst_subjectentry.moc"
