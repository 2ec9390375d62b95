// Pictures are held only while a window shows them: the mat decodes only the faces on its
// stones, an information window's pictures are decoded when it opens and go with it when
// it closes, and the splash picture, decoded pixels and stored bytes alike, goes when the
// splash ends (footprint/footprint.h, 2).

#include "controls/picturecontrol.h"
#include "footprint/footprint.h"
#include "runes/catalogue.h"
#include "shell/starform6.h"
#include "support/castscript.h"
#include "support/testapp.h"
#include "support/windowfixture.h"

#include <QFile>
#include <QPointer>
#include <QResource>
#include <QSet>

#if defined(__GLIBC__)
#include <unistd.h>
#endif

namespace {

// How many of the memory pages wholly inside a resource's stored bytes are mapped into this
// process now, and how many there are (from /proc/self/pagemap: bit 63 of a page's entry
// is set while the page is present).
struct Pages
{
    int present = 0;
    int all = 0;
};

#if defined(__GLIBC__)
Pages storedPages(const QString &resource)
{
    const QResource stored(resource);
    const auto pageSize = quintptr(::sysconf(_SC_PAGESIZE));
    const auto begin = reinterpret_cast<quintptr>(stored.data());
    const quintptr first = (begin + pageSize - 1) / pageSize;
    const quintptr end = (begin + quintptr(stored.size())) / pageSize;
    QFile pagemap(QStringLiteral("/proc/self/pagemap"));
    if (!pagemap.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return {};
    Pages pages;
    for (quintptr page = first; page < end; ++page) {
        quint64 entry = 0;
        if (!pagemap.seek(qint64(page * sizeof entry)) ||
            pagemap.read(reinterpret_cast<char *>(&entry), sizeof entry) != sizeof entry)
            return {};
        ++pages.all;
        pages.present += (entry >> 63) & 1;
    }
    return pages;
}
#else
// No page map to read: the pages' part of splashPicture is skipped (Footprint::GlibcMeasures).
Pages storedPages(const QString &)
{
    return {};
}
#endif

} // namespace

class TestPicturesLifetime : public QObject
{
    Q_OBJECT

    WindowFixture m_fixture;

private Q_SLOTS:
    void init() { m_fixture.start(); }
    void cleanup() { m_fixture.stop(); }

    // The mat decodes the faces its stones show and no others: after each cast exactly the
    // faces on the stones have pixels, and after CLEAR none has.
    void matDecodesTheFacesShown()
    {
        const Catalogue &catalogue = m_fixture.catalogue();
        const auto decoded = [&] {
            QSet<int> faces;
            for (int face = 1; face <= FaceCount; ++face) {
                if (!catalogue.facePicture(face)->isNull())
                    faces.insert(face);
            }
            return faces;
        };
        const auto shown = [&] {
            QSet<int> faces;
            for (const char *stone : {"Image27", "Image28", "Image29"}) {
                const auto *control = m_fixture.control<PictureControl>(stone);
                if (const auto face = catalogue.faceOf(control->picture()))
                    faces.insert(*face);
            }
            return faces;
        };
        QCOMPARE(decoded(), QSet<int>());
        const QList<QList<float>> casts{castLaying(0.5f, {"GEBO", "EHWAS INVERTED", "JAERA"}),
                                        castLaying(0.5f, {"GEBO", "EHWAZ", "JAERA"}),
                                        castLaying(0.875f,
                                                   {.left = "EOLGIZ INVERTED",
                                                    .centre = "URUZ",
                                                    .right = "MANNAZ",
                                                    .turnedFrom = "FEHU"},
                                                   0.0f)};
        for (const QList<float> &cast : casts) {
            m_fixture.fakes().random.numbers = cast;
            m_fixture.mat().Command1_Click();
            const QSet<int> onStones = shown();
            QCOMPARE(onStones.size(), 3);
            QCOMPARE(decoded(), onStones);
        }
        m_fixture.mat().Command2_Click();
        QCOMPARE(shown(), QSet<int>());
        QCOMPARE(decoded(), QSet<int>());
    }

    // Each information window's picture: decoded when the window opens, held by its control
    // alone (no cache keeps a copy of the pixels), and released with the control when the
    // window closes; opened again, the window decodes it afresh.
    void informationWindowPicture_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::newRow("Futhark chart") << "Futhrkfrm"
                                       << "Image1";
        QTest::newRow("help picture") << "Runhlpfrm"
                                      << "Image1";
        QTest::newRow("About's icon") << "Abtrnfrm"
                                      << "Image1";
        QTest::newRow("Runes page's icon") << "Runmalfrm"
                                           << "Picture1";
    }
    void informationWindowPicture()
    {
        QFETCH(QString, window);
        QFETCH(QString, control);
        for (int opening = 0; opening < 2; ++opening) {
            QPointer<QWidget> open = m_fixture.open(window);
            QVERIFY(open);
            QPointer<PictureControl> picture =
                WindowFixture::control<PictureControl>(open, control);
            QVERIFY(picture->picture() && !picture->picture()->isNull());
            QVERIFY(picture->picture()->isDetached());
            open->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY(open.isNull());
            QVERIFY(picture.isNull());
        }
    }

    // The splash picture is decoded for the splash, and when the splash ends its pixels go
    // with the window, and the pages of the program's file that hold its stored bytes, read
    // to decode it, are given back.
    void splashPicture()
    {
        QPointer<StarForm6> splash = new StarForm6([] {});
        splash->show();
        QVERIFY(QTest::qWaitForWindowExposed(splash));
        const Pages read = storedPages(StarForm6::PictureResource);

        splash->Form_Click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(splash.isNull());
        if (!Footprint::GlibcMeasures)
            QSKIP("The pages are given back on Linux alone; the window and its pixels went");
        QVERIFY(read.all > 0);
        QCOMPARE(read.present, read.all);
        const Pages released = storedPages(StarForm6::PictureResource);
        QCOMPARE(released.all, read.all);
        QVERIFY2(released.present == 0,
                 qPrintable(QStringLiteral("%1 of the picture's %2 pages are still resident: "
                                           "Linux no longer drops clean pages of the program's "
                                           "file on madvise(MADV_DONTNEED), or Qt's resource "
                                           "compiler no longer keeps an unpacked resource in the "
                                           "program's read-only data (footprint/footprint.h, 2)")
                                .arg(released.present)
                                .arg(released.all)));
    }
};

SKELVANE_TEST_MAIN(TestPicturesLifetime)
#include "tst_pictureslifetime.moc"
