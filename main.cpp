#include "casting/pcgrandom.h"
#include "controls/accessiblenames.h"
#include "controls/fonts.h"
#include "controls/programicon.h"
#include "core/product.h"
#include "footprint/footprint.h"
#include "reading/clock.h"
#include "runes/catalogue.h"
#include "shell/platformchoice.h"
#include "shell/runcstfrm.h"
#include "shell/starform6.h"
#include "system/bundledfonts.h"
#include "system/desktopurlopener.h"
#include "system/platform.h"
#include "system/printmodule.h"
#include "system/qtmessageboxes.h"
#include "system/qtpdffiledialog.h"

#include <QApplication>

#include <memory>
#include <vector>

int main(int argc, char *argv[])
{
    // The measures that keep the program small and quick to start by leaning on the C
    // library's and Qt's behaviour, all listed in footprint/footprint.h.
    Footprint::atStart();

    // The window system, handed to Qt as its own argument so that no program the desktop
    // starts from here (the browser) inherits the choice.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    QByteArray platformFlag("-platform");
    QByteArray platform;
    if (Platform::ChoosesWindowSystem)
        platform = chosenPlatform(QProcessEnvironment::systemEnvironment(), arguments).toLatin1();
    std::vector<char *> qtArguments(argv, argv + argc);
    if (!platform.isEmpty()) {
        qtArguments.push_back(platformFlag.data());
        qtArguments.push_back(platform.data());
    }
    int qtArgumentCount = int(qtArguments.size());
    qtArguments.push_back(nullptr);
    QApplication app(qtArgumentCount, qtArguments.data());
    QApplication::setApplicationName(Product::Name);
    QApplication::setApplicationVersion(Product::Version);
    // The desktop links the windows to the installed launcher and icon by this name.
    QApplication::setDesktopFileName(Product::ApplicationId);
    // The faces the program brought along (the Windows build), before any font is taken.
    installFontSubstitutions(loadBundledFonts(Platform::programFolder()));
    installAccessibility();
    QApplication::setWindowIcon(programIcon());

    // The real seams, built once for the program's whole run.
    QtMessageBoxes messages;
    SteadyTicks ticks;
    PcgRandom random(ticks, quint64(QDateTime::currentMSecsSinceEpoch()));
    SystemClock clock;
    DesktopUrlOpener urlOpener;
    PrintModule printer; // Qt's print support is loaded at the first print
    QtPdfFileDialog pdfFiles;
    const Seams seams{messages, random, clock, urlOpener, printer, pdfFiles};

    // The splash window opens the main window when it ends, and then deletes itself. The
    // catalogue's pictures are decoded only then, so the splash shows without waiting.
    std::unique_ptr<const Catalogue> catalogue;
    std::unique_ptr<Runcstfrm> mainWindow;
    StarForm6 *splash = new StarForm6([&] {
        catalogue = std::make_unique<const Catalogue>();
        mainWindow = std::make_unique<Runcstfrm>(*catalogue, seams);
        QObject::connect(mainWindow.get(), &Runcstfrm::programEnded, &app, &QCoreApplication::quit,
                         Qt::QueuedConnection);
        // Shown once the splash is deleted, a moment later: its window buffer, as large as
        // the main window's, is gone by then rather than held beside it. (The splash is a
        // tool window, so its closing does not end the program while no window shows.)
        QObject::connect(splash, &QObject::destroyed, mainWindow.get(),
                         [&] { mainWindow->Form_Load(); });
    });
    splash->show();
    splash->activateWindow();
    return app.exec();
}
