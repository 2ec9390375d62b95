// What the footprint measures rely on in the C library and in Qt (footprint/footprint.h),
// checked where no window is needed: each failure names the outside behaviour that changed,
// so that an upgrade that changes it is seen as that.

#include "footprint/footprint.h"
#include "footprint/rawpicture.h"

#include <QCoreApplication>
#include <QProcess>
#include <QResource>
#include <QTest>

#include <cstdlib>
#include <cstring>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

#if defined(__GLIBC__)

constexpr std::size_t MiB = 1024 * 1024;

// Whether glibc's malloc maps a block of `size` on its own rather than carving it from its
// heap (a block mapped on its own goes back to the system when it is freed). Freed again.
bool mappedOnItsOwn(std::size_t size)
{
    const std::size_t before = mallinfo2().hblkhd;
    void *block = std::malloc(size);
    const bool mapped = block && mallinfo2().hblkhd >= before + size;
    std::free(block);
    return mapped;
}

// Run in a fresh process of this program, whose heap nothing has used yet: a large block
// (the splash picture) is freed, then one of a window's size allocated. Tells by the exit
// code whether that one was mapped on its own (0), came from the heap (1), or the large one
// was not mapped (2).
int mallocProbe(bool held)
{
    if (held)
        Footprint::atStart();
    if (!mappedOnItsOwn(16 * MiB))
        return 2;
    return mappedOnItsOwn(1 * MiB) ? 0 : 1;
}
#else
int mallocProbe(bool)
{
    return 2;
}
#endif

int probeInFreshProcess(const char *how)
{
    return QProcess::execute(QCoreApplication::applicationFilePath(),
                             {QStringLiteral("--malloc-probe"), QString::fromLatin1(how)});
}

} // namespace

class TestFootprint : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Left alone, freeing a large block raises the threshold, and a window's pictures and
    // buffer, smaller, then come from the heap and stay resident when freed; held, they are
    // mapped on their own however large a block was freed before.
    void largeBlocksGoBackToTheSystem()
    {
#if defined(__SANITIZE_ADDRESS__)
        QSKIP("AddressSanitizer's allocator stands in for glibc's malloc here");
#endif
        if (!Footprint::GlibcMeasures)
            QSKIP("No glibc here: Footprint::atStart() holds nothing");
        const int alone = probeInFreshProcess("alone");
        const int held = probeInFreshProcess("held");
        QVERIFY2(alone != 2 && held != 2,
                 "glibc's malloc no longer maps a block of 16 MiB on its own");
        QVERIFY2(alone == 1,
                 "glibc's malloc no longer raises its threshold for mapping a block on its own "
                 "to the size of such a block freed: Footprint::atStart() may have nothing left "
                 "to do (footprint/footprint.h, 1)");
        QVERIFY2(held == 0,
                 "glibc's malloc no longer holds the threshold that M_MMAP_THRESHOLD sets (or "
                 "Footprint::atStart() no longer sets it): a block of 1 MiB allocated after a "
                 "larger one was freed comes from its heap");
    }

    // The splash picture's stored bytes are shown where they lie: the resource compiler keeps
    // them unpacked, in place and at the alignment of 32-bit pixels.
    void unpackedPicturesShowInPlace()
    {
        const QResource stored(QStringLiteral(":/assets/splash.rgb32"));
        QVERIFY(stored.isValid());
        QVERIFY2(stored.compressionAlgorithm() == QResource::NoCompression,
                 "Qt's resource compiler packed a resource stored with --no-compress");
        const QImage shown = RawPicture::view(stored.data(), stored.size());
        QVERIFY(!shown.isNull());
        QVERIFY2(shown.constBits() == stored.data() + RawPicture::HeaderSize,
                 "Qt's resource compiler no longer keeps an unpacked resource in place at the "
                 "alignment of 32-bit pixels: the splash picture is copied to be shown "
                 "(footprint/footprint.h, 3)");
    }
};

int main(int argc, char *argv[])
{
    if (argc == 3 && std::strcmp(argv[1], "--malloc-probe") == 0)
        return mallocProbe(std::strcmp(argv[2], "held") == 0);
    QCoreApplication app(argc, argv);
    TestFootprint test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_footprint.moc"
