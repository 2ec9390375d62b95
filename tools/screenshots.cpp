// Renders each window of the program offscreen into PNG files, for review.
// Usage: screenshots OUTPUT_FOLDER   (run with QT_QPA_PLATFORM=offscreen)

#include "casting/pcgrandom.h"
#include "reading/clock.h"
#include "runes/catalogue.h"
#include "shell/fonts.h"
#include "shell/messageboxes.h"
#include "shell/runcstfrm.h"

#include <QApplication>
#include <QDir>
#include <QTest>

#include <cstdio>

namespace {

// Nobody answers message boxes here: every question is answered No.
class SilentMessageBoxes : public MessageBoxes
{
public:
    void inform(QWidget *, const QString &, const QString &, Icon) override {}
    bool ask(QWidget *, const QString &, const QString &, Icon) override { return false; }
};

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

    const Catalogue catalogue;
    SilentMessageBoxes messages;
    Seams seams;
    seams.messages = &messages;
    SteadyTicks ticks;
    PcgRandom random(ticks, 2026);
    seams.random = &random;
    SystemClock clock;
    seams.clock = &clock;
    Runcstfrm mat(catalogue, seams);
    mat.Form_Load();
    bool ok = save(&mat, folder, QStringLiteral("runcstfrm-start"));
    mat.IconMnu_Click();
    ok = save(&mat, folder, QStringLiteral("runcstfrm-iconbar")) && ok;
    mat.IconMnu_Click();
    mat.Command2_Click();
    ok = save(&mat, folder, QStringLiteral("runcstfrm-cleared")) && ok;
    mat.Command1_Click();
    ok = save(&mat, folder, QStringLiteral("runcstfrm-cast")) && ok;
    mat.Command4_Click();
    ok = save(&mat, folder, QStringLiteral("runcstfrm-analysis")) && ok;
    return ok ? 0 : 1;
}
