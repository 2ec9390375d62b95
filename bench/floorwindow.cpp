// The floor that the benchmarks hold skelvane against: a bare Qt program whose windows
// each hold one line of text. It starts the platform, loads a font and paints, as every
// Qt program with windows must.
//
//   floorwindow           one plain window of the splash window's size, its line in Qt's
//                         default face: what any Qt program pays for a window at all
//   floorwindow --five    skelvane's five reading windows, bare: the main window (a menu
//                         bar, a line edit and four buttons on it) and, each opened by a
//                         slot of the name skelvane's main window opens it by, About, the
//                         Futhark chart, the Runes page and Help
//   floorwindow --five --default-face
//                         the same, every text in Qt's default face
//
// The sizes and frames are skelvane's own, from its windows' classes. With --five, so are
// the faces, as no program can show a window's text in a face without loading that face:
// the main window's line is set in the face of its captions and its line edit in the bold
// of the subject box; each information window's line in the face of its body text. The
// menu bar and the buttons keep Qt's default face, as skelvane's menu bar and its
// information windows' buttons do.

#include "controls/fonts.h"
#include "controls/twips.h"
#include "controls/windowplace.h" // showOnce: the windows open as skelvane opens them
#include "core/product.h"
#include "info/abtrnfrm.h"
#include "info/futhrkfrm.h"
#include "info/runhlpfrm.h"
#include "info/runmalfrm.h"
#include "shell/runcstfrm.h"
#include "shell/starform6.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>

#include <cstring>
#include <optional>

namespace {

bool windowFaces = false;

// A face as skelvane's tables name it, or none (Qt's default) with --default-face.
std::optional<QFont> face(const QString &family, double points, bool bold = false)
{
    if (!windowFaces)
        return std::nullopt;
    return designFont(family, points, bold);
}

void setFace(QWidget *widget, const std::optional<QFont> &font)
{
    if (font)
        widget->setFont(*font);
}

QWidget *bareWindow(const char *name, QWidget *owner, Qt::WindowFlags frame, QSize twips,
                    const QString &text, const std::optional<QFont> &font)
{
    auto *window = new QWidget(owner, frame);
    window->setObjectName(QString::fromLatin1(name));
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setFixedSize(twipsSize(twips));
    auto *line = new QLabel(text, window);
    setFace(line, font);
    line->move(10, 10);
    return window;
}

class FloorMainWindow : public QMainWindow
{
    Q_OBJECT
public:
    FloorMainWindow()
    {
        setObjectName(QStringLiteral("floor"));
        setWindowFlags(Runcstfrm::Frame);
        auto *mat = new QWidget(this);
        mat->setFixedSize(twipsSize(Runcstfrm::MatSize));
        auto *line = new QLabel(QStringLiteral("Skelvane"), mat);
        setFace(line, face(Fonts::SansSerif, 8.25));
        line->move(10, 10);
        auto *edit = new QLineEdit(mat);
        setFace(edit, face(Fonts::SansSerif, 8.25, true));
        edit->setGeometry(10, 40, 200, 24);
        const char *buttons[] = {"CAST", "ANALYSIS", "PRINT", "CLEAR"};
        for (int i = 0; i < 4; ++i) {
            auto *button = new QPushButton(QString::fromLatin1(buttons[i]), mat);
            button->setGeometry(10 + 90 * i, 80, 80, 30);
        }
        setCentralWidget(mat);
        for (const char *menu : {"&Options", "&Help", "&Info"})
            menuBar()->addMenu(QString::fromLatin1(menu));
        setFixedSize(mat->width(), mat->height() + menuBar()->sizeHint().height());
    }
    ~FloorMainWindow() override { delete m_help; }

public Q_SLOTS:
    void mnuAbout_Click()
    {
        showOnce(m_about, [this] {
            return bareWindow("Abtrnfrm", this, Abtrnfrm::Frame, Abtrnfrm::Size,
                              QStringLiteral("About"),
                              face(Fonts::SansSerif, 8.25));
        });
    }
    void mnurnchart_Click()
    {
        showOnce(m_chart, [this] {
            return bareWindow("Futhrkfrm", this, Futhrkfrm::Frame, Futhrkfrm::Size,
                              QStringLiteral("Futhark"),
                              face(Fonts::Small, 6.75));
        });
    }
    void MnuRunmal_Click()
    {
        showOnce(m_runemal, [this] {
            return bareWindow("Runmalfrm", this, Runmalfrm::Frame, Runmalfrm::Size,
                              QStringLiteral("Runes and Runemal"),
                              face(Fonts::Technical, 9.75));
        });
    }
    void MnuUsing_Click()
    {
        showOnce(m_help, [] {
            return bareWindow("Runhlpfrm", nullptr, Runhlpfrm::Frame, Runhlpfrm::Size,
                              QStringLiteral("Help"),
                              face(Fonts::SansSerif, 8.25, true));
        });
    }

private:
    QPointer<QWidget> m_about, m_chart, m_runemal, m_help;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc > 1 && std::strcmp(argv[1], "--five") == 0) {
        windowFaces = !(argc > 2 && std::strcmp(argv[2], "--default-face") == 0);
        if (windowFaces)
            installFontSubstitutions();
        FloorMainWindow mainWindow;
        mainWindow.show();
        return app.exec();
    }
    QWidget *window = bareWindow("floor", nullptr, Qt::Window, StarForm6::Size,
                                 Product::Name + QLatin1Char(' ') + Product::Version, std::nullopt);
    window->show();
    return app.exec();
}

#include "floorwindow.moc"
