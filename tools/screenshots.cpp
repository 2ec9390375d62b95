// Renders each window of the program offscreen into PNG files, for review.
// Usage: screenshots OUTPUT_FOLDER   (run with QT_QPA_PLATFORM=offscreen)

#include "casting/pcgrandom.h"
#include "controls/fonts.h"
#include "reading/clock.h"
#include "runes/catalogue.h"
#include "seams/messageboxes.h"
#include "shell/runcstfrm.h"
#include "shell/starform6.h"

#include <QApplication>
#include <QDir>
#include <QTest>

#include <array>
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

    // The splash as it stands at start-up; it is taken down before it would end.
    auto *splash = new StarForm6([] {});
    splash->show();
    bool ok = save(splash, folder, QStringLiteral("starform6"));
    delete splash;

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

    // The information windows, each opened by its command on the mat.
    const std::array<std::pair<void (Runcstfrm::*)(), const char *>, 4> infoWindows{{
        {&Runcstfrm::mnuAbout_Click, "Abtrnfrm"},
        {&Runcstfrm::mnurnchart_Click, "Futhrkfrm"},
        {&Runcstfrm::MnuRunmal_Click, "Runmalfrm"},
        {&Runcstfrm::MnuUsing_Click, "Runhlpfrm"},
    }};
    for (const auto &[command, name] : infoWindows) {
        (mat.*command)();
        QWidget *window = nullptr;
        for (QWidget *candidate : QApplication::topLevelWidgets()) {
            if (candidate->isVisible() && candidate->objectName() == QLatin1String(name))
                window = candidate;
        }
        if (!window) {
            std::fprintf(stderr, "screenshots: %s did not open\n", name);
            ok = false;
            continue;
        }
        ok = save(window, folder, QString::fromLatin1(name).toLower()) && ok;
        window->close();
    }
    return ok ? 0 : 1;
}
