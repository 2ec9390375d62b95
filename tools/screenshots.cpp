// Renders each window of the program offscreen into PNG files, for review.
// Usage: screenshots OUTPUT_FOLDER   (run with QT_QPA_PLATFORM=offscreen)

#include "casting/pcgrandom.h"
#include "controls/fonts.h"
#include "fakes/fakes.h"
#include "fakes/silentmessageboxes.h"
#include "reading/clock.h"
#include "runes/catalogue.h"
#include "shell/runcstfrm.h"
#include "shell/starform6.h"
#include "system/cupsprinter.h"
#include "system/desktopurlopener.h"
#include "system/qtpdffiledialog.h"
#include "tools/windowlist.h"

#include <QApplication>
#include <QDir>
#include <QTest>

#include <cstdio>

namespace {

bool save(QWidget *window, const QDir &folder, const QString &name)
{
    QTest::qWait(50);
    const QString path = folder.filePath(name + QStringLiteral(".png"));
    if (!window->grab().save(path)) {
        std::fprintf(stderr, "screenshots: cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: screenshots OUTPUT_FOLDER\n");
        return 2;
    }
    installFontSubstitutions();
    QDir folder(QString::fromLocal8Bit(argv[1]));
    folder.mkpath(QStringLiteral("."));

    // The splash as it stands at start-up; it is taken down before it would end.
    auto *splash = new StarForm6([] {});
    splash->show();
    bool ok = save(splash, folder, QStringLiteral("starform6"));
    delete splash;

    const Catalogue catalogue;
    // Nobody answers message boxes here; nothing is printed nor opened, but the seams are
    // the program's own.
    SilentMessageBoxes messages;
    // A clock reading that steps 1, 2, 3, ... at each look: the same spreads on every run,
    // so two runs' pictures can be compared pixel for pixel.
    SteppingTicks ticks(1, 1);
    PcgRandom random(ticks, 2026);
    SystemClock clock;
    DesktopUrlOpener urlOpener;
    CupsPrinter printer;
    QtPdfFileDialog pdfFiles;
    const Seams seams{messages, random, clock, urlOpener, printer, pdfFiles};
    Runcstfrm mat(catalogue, seams);
    mat.Form_Load();
    ok = save(&mat, folder, QStringLiteral("runcstfrm-start")) && ok;
    mat.IconMnu_Click();
    ok = save(&mat, folder, QStringLiteral("runcstfrm-iconbar")) && ok;
    mat.IconMnu_Click();
    mat.Command2_Click();
    ok = save(&mat, folder, QStringLiteral("runcstfrm-cleared")) && ok;
    mat.Command1_Click();
    ok = save(&mat, folder, QStringLiteral("runcstfrm-cast")) && ok;
    mat.Command4_Click();
    ok = save(&mat, folder, QStringLiteral("runcstfrm-analysis")) && ok;

    // The information windows, each opened by its menu item's handler on the mat.
    for (const WindowList::Window &information : WindowList::Information) {
        const QByteArray handler = QByteArray(information.menuItem) + "_Click";
        const QString name = QString::fromLatin1(information.name);
        QWidget *window = nullptr;
        if (QMetaObject::invokeMethod(&mat, handler.constData(), Qt::DirectConnection)) {
            for (QWidget *candidate : QApplication::topLevelWidgets()) {
                if (candidate->isVisible() && candidate->objectName() == name)
                    window = candidate;
            }
        }
        if (!window) {
            std::fprintf(stderr, "screenshots: %s did not open\n", information.name);
            ok = false;
            continue;
        }
        ok = save(window, folder, name.toLower()) && ok;
        window->close();
    }
    return ok ? 0 : 1;
}
