#include "casting/pcgrandom.h"
#include "printing/cupsprinter.h"
#include "reading/clock.h"
#include "runes/catalogue.h"
#include "shell/fonts.h"
#include "shell/messageboxes.h"
#include "shell/qtpdffiledialog.h"
#include "shell/runcstfrm.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Skelvane"));
    QApplication::setApplicationVersion(QStringLiteral("4.0"));
    installFontSubstitutions();
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/assets/programicon.png")));

    const Catalogue catalogue;
    QtMessageBoxes messages;
    CupsPrinter printer;
    QtPdfFileDialog pdfFiles;
    Seams seams;
    seams.messages = &messages;
    SteadyTicks ticks;
    PcgRandom random(ticks, quint64(QDateTime::currentMSecsSinceEpoch()));
    seams.random = &random;
    SystemClock clock;
    seams.clock = &clock;
    seams.printer = &printer;
    seams.pdfFiles = &pdfFiles;

    Runcstfrm mainWindow(catalogue, seams);
    QObject::connect(&mainWindow, &Runcstfrm::programEnded, &app, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    mainWindow.Form_Load();
    return app.exec();
}
