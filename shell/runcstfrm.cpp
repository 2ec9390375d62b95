#include "shell/runcstfrm.h"

#include "casting/cast.h"
#include "controls/accessiblenames.h"
#include "controls/caption.h"
#include "controls/commandbutton.h"
#include "controls/cursors.h"
#include "controls/displayfield.h"
#include "controls/fonts.h"
#include "controls/line.h"
#include "controls/picturecontrol.h"
#include "controls/programicon.h"
#include "controls/shape.h"
#include "controls/twips.h"
#include "core/stoneidentification.h"
#include "info/abtrnfrm.h"
#include "info/futhrkfrm.h"
#include "info/runhlpfrm.h"
#include "info/runmalfrm.h"
#include "printing/printer.h"
#include "printing/printrefusal.h"
#include "reading/analysis.h"
#include "reading/clock.h"
#include "seams/messageboxes.h"
#include "seams/pdffiledialog.h"
#include "controls/subjectbox.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QLocale>
#include <QMenuBar>
#include <QScreen>

namespace {

const QColor Green(0, 128, 0);
const QColor Mat(128, 0, 0);
const QColor Olive(128, 128, 0);
const QColor Silver(192, 192, 192);
const QColor Grey(128, 128, 128);

struct IconRow
{
    const char *name;
    int left;
    int top;
    const char *subject;
    const char *picture;
    void (Runcstfrm::*handler)();
};

// The icon bar, top to bottom, with the subject each icon puts in the subject box.
constexpr std::array<IconRow, 11> iconRows{{
    {"Image34", 0, 90, " TARGET ", "target", &Runcstfrm::Image34_Click},
    {"Image31", 0, 690, " LOVE ", "heart", &Runcstfrm::Image31_Click},
    {"Image39", 0, 1230, " WORK ", "chart", &Runcstfrm::Image39_Click},
    {"Image32", 0, 1770, " MEETING ", "handshake", &Runcstfrm::Image32_Click},
    {"Image37", 0, 2310, " TRAVEL ", "airliner", &Runcstfrm::Image37_Click},
    {"Image26", 30, 2955, " HOLIDAYS ", "island", &Runcstfrm::Image26_Click},
    {"Image38", 0, 3495, " TRANSPORT ", "cars", &Runcstfrm::Image38_Click},
    {"Image35", 0, 4110, " STUDY ", "books", &Runcstfrm::Image35_Click},
    {"Image40", 0, 4605, " PETS ", "animal", &Runcstfrm::Image40_Click},
    {"Image33", 0, 5190, " HABITS ", "nosmoking", &Runcstfrm::Image33_Click},
    {"Image36", 0, 5790, " THE UNEXPECTED ", "lightning", &Runcstfrm::Image36_Click},
}};

// Icons are stacked by their number: Image26 at the back, then Image31 to Image40.
std::vector<IconRow> iconsBackToFront()
{
    std::vector<IconRow> rows(iconRows.begin(), iconRows.end());
    std::sort(rows.begin(), rows.end(), [](const IconRow &a, const IconRow &b) {
        return QByteArray(a.name).mid(5).toInt() < QByteArray(b.name).mid(5).toInt();
    });
    return rows;
}

Shape::Look solid(const QColor &fill, Shape::Border border, const QColor &borderColour,
                  int borderWidth = 1)
{
    return {Shape::Fill::Solid, fill, border, borderColour, borderWidth};
}

// Shows an information window, making it first if it is not open; one that is open
// is only brought to the front. A window closed but not yet deleted counts as gone.
template <typename Window, typename Make> void showOnce(QPointer<Window> &window, Make make)
{
    if (!window || window->isHidden()) {
        window = make();
        window->show();
    } else {
        window->raise();
    }
    window->activateWindow();
}

Shape::Look frame(const QColor &colour, int width, Shape::Border border = Shape::Border::Solid)
{
    return {Shape::Fill::Transparent, {}, border, colour, width};
}

} // namespace

Runcstfrm::Runcstfrm(const Catalogue &catalogue, const Seams &seams, QWidget *parent)
    : QMainWindow(parent), m_catalogue(catalogue), m_seams(seams),
      m_state(DisplayState::startUp(catalogue))
{
    setObjectName(QStringLiteral("Runcstfrm"));
    setWindowTitle(QStringLiteral("Skelvane"));
    setWindowIcon(programIcon());
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    buildControls();
    buildMenus();
    nameControls(this);
    setFixedSize(centralWidget()->width(),
                 centralWidget()->height() + menuBar()->sizeHint().height());
    render();
}

Runcstfrm::~Runcstfrm()
{
    // Help has no owner (it has a task bar button of its own), so it goes with the mat here.
    delete m_help;
}

void Runcstfrm::buildControls()
{
    auto *mat = new QWidget(this);
    mat->setObjectName(QStringLiteral("mat"));
    mat->setFixedSize(pixels(7830), pixels(6480));
    mat->setAutoFillBackground(true);
    QPalette ground = mat->palette();
    ground.setColor(QPalette::Window, Mat);
    mat->setPalette(ground);
    mat->setCursor(iconPointer());
    setCentralWidget(mat);

    const QFont bold = designFont(Fonts::SansSerif, 8.25, true);
    const QFont regular = designFont(Fonts::SansSerif, 8.25);
    const QFont small = designFont(Fonts::Small, 6);
    using B = Shape::Border;

    // Drawn from back to front: each control created lies in front of the ones before.
    new Shape(QStringLiteral("Shape1"), twipsRect(405, 0, 7245, 495), solid(Green, B::Solid, Green),
              mat);
    new Shape(QStringLiteral("Shape7"), twipsRect(345, 3885, 6975, 510),
              solid(Green, B::Solid, Green), mat);
    new Shape(QStringLiteral("Shape9"), twipsRect(0, 0, 500, 6435), solid(Green, B::None, Green),
              mat);

    for (const IconRow &row : iconsBackToFront()) {
        const bool scaled = QByteArray(row.name) == "Image26";
        auto *icon = new PictureControl(
            QString::fromLatin1(row.name),
            twipsRect(row.left, row.top, scaled ? 405 : 480, scaled ? 435 : 480), mat,
            scaled ? PictureControl::Size::Stretch : PictureControl::Size::Own);
        icon->setPicture(m_icons.picture(QString::fromLatin1(row.picture)));
        connect(icon, &PictureControl::clicked, this, row.handler);
    }

    m_title = new Caption(QStringLiteral("Label1"), twipsRect(1155, 120, 3255, 255), bold,
                          {Qt::white, Green, true, Qt::AlignCenter}, mat);
    connect(m_title, &Caption::clicked, this, &Runcstfrm::focusSubject);
    connect(m_title, &Caption::doubleClicked, this, &Runcstfrm::Label1_DblClick);

    const std::array<const char *, 3> stoneNames{"Image27", "Image28", "Image29"};
    for (Position position : AllPositions) {
        auto *stone = new PictureControl(
            QString::fromLatin1(stoneNames[std::size_t(position)]),
            QRect(twipsPoint(m_state.stone(position).place), QSize(64, 90)), mat);
        stone->setCursor(Qt::CrossCursor);
        m_stones[std::size_t(position)] = stone;
    }
    connect(m_stones[0], &PictureControl::doubleClicked, this, &Runcstfrm::Image27_DblClick);
    connect(m_stones[1], &PictureControl::doubleClicked, this, &Runcstfrm::Image28_DblClick);
    connect(m_stones[2], &PictureControl::doubleClicked, this, &Runcstfrm::Image29_DblClick);

    m_message = new Caption(QStringLiteral("Label4"), twipsRect(756, 3096, 6276, 228), bold,
                            {QColor(192, 192, 0), Mat, false, Qt::AlignCenter}, mat);
    auto *subjectCaption =
        new Caption(QStringLiteral("Label2"), twipsRect(1584, 4068, 840, 228), regular,
                    {Silver, {}, false, Qt::AlignRight | Qt::AlignTop}, mat);
    subjectCaption->setText(QStringLiteral("SUBJECT :"));
    connect(subjectCaption, &Caption::clicked, this, &Runcstfrm::focusSubject);

    new Shape(QStringLiteral("Shape3"), twipsRect(5976, 3924, 1200, 444),
              solid(Grey, B::Solid, Silver, 2), mat);
    new Shape(QStringLiteral("Shape6"), twipsRect(720, 756, 6384, 2820), frame(Olive, 3, B::Dotted),
              mat);
    new Line(QStringLiteral("Line2"), twipsPoint({540, 3888}), twipsPoint({7236, 3888}), Green,
             mat);
    new Shape(QStringLiteral("Shape8"), twipsRect(576, 576, 6672, 3180), frame(Olive, 3), mat);
    new Shape(QStringLiteral("Shape12"), twipsRect(0, 6408, 9588, 156),
              solid(Qt::black, B::Solid, palette().color(QPalette::WindowText)), mat);
    new Shape(QStringLiteral("Shape11"), twipsRect(7305, -15, 2280, 6525),
              solid(Green, B::None, Green), mat);
    new Shape(QStringLiteral("Shape2"), twipsRect(570, 4485, 6675, 1815),
              solid(Qt::black, B::Solid, Qt::black, 12), mat);

    auto *probability =
        new Caption(QStringLiteral("Label5"), twipsRect(4320, 5976, 1200, 228), regular,
                    {Green, Qt::black, false, Qt::AlignRight | Qt::AlignTop}, mat);
    probability->setText(QStringLiteral("PROBABILITY"));
    connect(probability, &Caption::clicked, this, &Runcstfrm::focusSubject);
    m_odds = new Caption(QStringLiteral("Label3"), twipsRect(5610, 5940, 1530, 255), regular,
                         {Green, {}, true, Qt::AlignCenter}, mat);
    connect(m_odds, &Caption::clicked, this, &Runcstfrm::focusSubject);

    m_iconCover = new Shape(QStringLiteral("Shape10"), twipsRect(0, -72, 490, 6528),
                            solid(Green, B::Solid, Green), mat);
    new Shape(QStringLiteral("Shape13"), twipsRect(-36, 6372, 9624, 156),
              solid(Green, B::None, Green), mat);
    new Shape(QStringLiteral("Image57"), twipsRect(4980, 30, 2280, 405), frame(Qt::black, 1), mat);

    // Never shown: the assessed subject, the state marker, and the holders of the
    // catalogue's pictures, which give the stones the very picture objects they show.
    m_assessed = new QLabel(mat);
    m_assessed->setObjectName(QStringLiteral("Label6"));
    m_assessed->hide();
    m_marker = new QLabel(mat);
    m_marker->setObjectName(QStringLiteral("Label7"));
    m_marker->hide();
    for (int face = 1; face <= FaceCount; ++face) {
        auto *holder = new PictureControl(QStringLiteral("Image%1").arg(pictureHolderNumber(face)),
                                          QRect(0, 0, 64, 90), mat);
        holder->setPicture(m_catalogue.facePicture(face));
        holder->hide();
    }
    auto *faceDown = new PictureControl(QStringLiteral("Image30"), QRect(0, 0, 64, 90), mat);
    faceDown->setPicture(m_catalogue.faceDownPicture());
    faceDown->hide();

    // Text fields and buttons lie in front of every drawn control.
    struct FieldRow
    {
        const char *name;
        QRect place;
    };
    const std::array<FieldRow, 7> fields{{
        {"Text2", twipsRect(612, 4572, 6528, 252)},
        {"Text3", twipsRect(648, 4880, 1164, 288)},
        {"Text5", twipsRect(1836, 4880, 5316, 288)},
        {"Text6", twipsRect(648, 5184, 2064, 288)},
        {"Text7", twipsRect(2700, 5184, 4440, 288)},
        {"Text8", twipsRect(648, 5508, 1524, 288)},
        {"Text9", twipsRect(2160, 5508, 4992, 288)},
    }};
    for (const FieldRow &row : fields) {
        auto *field = new DisplayField(QString::fromLatin1(row.name), row.place, bold, mat);
        connect(field, &DisplayField::clicked, this, &Runcstfrm::focusSubject);
        m_fields[field->objectName()] = field;
    }

    m_subject =
        new SubjectBox(QStringLiteral("Text10"), twipsRect(2520, 4032, 2964, 270), bold, mat);
    connect(m_subject, &QLineEdit::textChanged, this,
            [this](const QString &text) { m_state.subject = text; });

    auto *cast = new CommandButton(QStringLiteral("Command1"), QStringLiteral("&CAST"),
                                   twipsRect(6012, 3960, 1128, 372), bold, mat);
    auto *analysis = new CommandButton(QStringLiteral("Command4"), QStringLiteral("&ANALYSIS"),
                                       twipsRect(5020, 72, 768, 336), small, mat);
    auto *print = new CommandButton(QStringLiteral("Command3"), QStringLiteral("&PRINT"),
                                    twipsRect(5796, 72, 732, 336), small, mat);
    auto *clear = new CommandButton(QStringLiteral("Command2"), QStringLiteral("C&LEAR"),
                                    twipsRect(6520, 72, 708, 336), small, mat);
    connect(cast, &QPushButton::clicked, this, &Runcstfrm::Command1_Click);
    connect(analysis, &QPushButton::clicked, this, &Runcstfrm::Command4_Click);
    connect(print, &QPushButton::clicked, this, &Runcstfrm::Command3_Click);
    connect(clear, &QPushButton::clicked, this, &Runcstfrm::Command2_Click);
    setTabOrder(m_subject, cast);
    setTabOrder(cast, analysis);
    setTabOrder(analysis, print);
    setTabOrder(print, clear);
}

void Runcstfrm::buildMenus()
{
    struct Command
    {
        const char *name;
        const char *caption; // empty: a separator
        QKeySequence shortcut;
        void (Runcstfrm::*handler)();
    };
    struct Menu
    {
        const char *name;
        const char *caption;
        std::vector<Command> commands;
    };
    const std::vector<Menu> menus{
        {"mnuOptions",
         "&Options",
         {{"mnuCast", "&Cast Runes", Qt::Key_F5, &Runcstfrm::mnuCast_Click},
          {"mnuAnalyse", "&Analyse Spread", Qt::Key_F6, &Runcstfrm::mnuAnalyse_Click},
          {"IconMnu", "&Icon Bar On/Off", Qt::CTRL | Qt::Key_I, &Runcstfrm::IconMnu_Click},
          {"mnuClear", "Clear &Display", Qt::Key_F7, &Runcstfrm::mnuClear_Click},
          {"Sep2", "", {}, nullptr},
          {"mnuprint", "&Print Analysis", Qt::Key_F8, &Runcstfrm::mnuprint_Click},
          {"menudash1", "", {}, nullptr},
          {"mnuQuit", "E&xit Skelvane", Qt::CTRL | Qt::Key_X, &Runcstfrm::mnuQuit_Click}}},
        {"mnuHelp",
         "&Help",
         {{"MnuUsing", "&Using the Skelvane", Qt::Key_F1, &Runcstfrm::MnuUsing_Click},
          {"mnuAbout", "&About Skelvane", Qt::Key_F2, &Runcstfrm::mnuAbout_Click}}},
        {"MnuInfo",
         "&Info",
         {{"MnuRunmal", "&Runes and Runemal", Qt::Key_F3, &Runcstfrm::MnuRunmal_Click},
          {"mnurnchart", "&Futhark", Qt::Key_F4, &Runcstfrm::mnurnchart_Click}}},
    };
    for (const Menu &menu : menus) {
        QMenu *entry = menuBar()->addMenu(QString::fromLatin1(menu.caption));
        entry->setObjectName(QString::fromLatin1(menu.name));
        entry->menuAction()->setObjectName(QString::fromLatin1(menu.name));
        for (const Command &command : menu.commands) {
            QAction *action = command.handler
                                  ? entry->addAction(QString::fromLatin1(command.caption))
                                  : entry->addSeparator();
            action->setObjectName(QString::fromLatin1(command.name));
            if (!command.handler)
                continue;
            action->setShortcut(command.shortcut);
            // The window's own shortcuts work while any of its controls has the focus.
            action->setShortcutContext(Qt::WindowShortcut);
            addAction(action);
            connect(action, &QAction::triggered, this, command.handler);
        }
    }
}

void Runcstfrm::render()
{
    m_title->setText(m_state.title);
    m_message->setText(m_state.message);
    m_odds->setText(m_state.odds);
    m_assessed->setText(m_state.assessedSubject);
    m_marker->setText(m_state.stateMarker);
    const std::array<std::pair<const char *, const QString *>, 7> fields{{
        {"Text2", &m_state.opening},
        {"Text3", &m_state.presentHeading},
        {"Text5", &m_state.presentReading},
        {"Text6", &m_state.actionHeading},
        {"Text7", &m_state.actionReading},
        {"Text8", &m_state.futureHeading},
        {"Text9", &m_state.futureReading},
    }};
    for (const auto &[name, text] : fields) {
        DisplayField *field = m_fields.at(QString::fromLatin1(name));
        if (field->text() != *text) {
            field->setText(*text);
            field->setCursorPosition(0);
        }
    }
    if (m_subject->text() != m_state.subject)
        m_subject->setText(m_state.subject);
    for (Position position : AllPositions) {
        PictureControl *stone = m_stones[std::size_t(position)];
        stone->setPicture(m_state.stone(position).picture);
        stone->move(twipsPoint(m_state.stone(position).place));
    }
    nameStateControls(centralWidget(), m_state, m_catalogue);
}

void Runcstfrm::focusSubject()
{
    m_subject->setFocus(Qt::OtherFocusReason);
}

bool Runcstfrm::iconBarShown() const
{
    return m_iconCover->fill() == Shape::Fill::Transparent;
}

void Runcstfrm::setIconBarShown(bool shown)
{
    m_iconCover->setFill(shown ? Shape::Fill::Transparent : Shape::Fill::Solid);
}

void Runcstfrm::iconClicked(const char *name)
{
    // A hidden icon cannot be seen, so a click on its place puts nothing in the box.
    if (!iconBarShown())
        return;
    const auto row = std::find_if(iconRows.begin(), iconRows.end(), [name](const IconRow &icon) {
        return qstrcmp(icon.name, name) == 0;
    });
    m_state.subject = QString::fromLatin1(row->subject);
    render();
}

void Runcstfrm::Image26_Click()
{
    iconClicked("Image26");
}

void Runcstfrm::Image31_Click()
{
    iconClicked("Image31");
}

void Runcstfrm::Image32_Click()
{
    iconClicked("Image32");
}

void Runcstfrm::Image33_Click()
{
    iconClicked("Image33");
}

void Runcstfrm::Image34_Click()
{
    iconClicked("Image34");
}

void Runcstfrm::Image35_Click()
{
    iconClicked("Image35");
}

void Runcstfrm::Image36_Click()
{
    iconClicked("Image36");
}

void Runcstfrm::Image37_Click()
{
    iconClicked("Image37");
}

void Runcstfrm::Image38_Click()
{
    iconClicked("Image38");
}

void Runcstfrm::Image39_Click()
{
    iconClicked("Image39");
}

void Runcstfrm::Image40_Click()
{
    iconClicked("Image40");
}

void Runcstfrm::Form_Load()
{
    if (QScreen *screen = this->screen())
        move(screen->availableGeometry().center() - QPoint(width() / 2, height() / 2));
    show();
    activateWindow();
    focusSubject();
}

void Runcstfrm::Command1_Click()
{
    castRunes(m_state, m_catalogue, *m_seams.random);
    render();
}

void Runcstfrm::mnuCast_Click()
{
    Command1_Click();
}

void Runcstfrm::Command4_Click()
{
    analyse(m_state, m_catalogue, m_seams.clock->now().date(), QLocale::system());
    render();
    focusSubject();
}

void Runcstfrm::mnuAnalyse_Click()
{
    Command4_Click();
}

void Runcstfrm::mnuprint_Click()
{
    switch (printRefusal(m_state)) {
    case PrintRefusal::NothingToPrint:
        m_seams.messages->inform(this, QStringLiteral("Nothing to Print."),
                                 QStringLiteral("Information"), MessageBoxes::Icon::Information);
        return;
    case PrintRefusal::GuidanceStands:
        m_seams.messages->inform(this, QStringLiteral("Nothing to Print"),
                                 QStringLiteral("Skelvane"), MessageBoxes::Icon::None);
        return;
    case PrintRefusal::None:
        break;
    }
    const PrintedPage page = printedPage(m_state, m_seams.clock->now(), QLocale::system());
    const Printer::Result printed = m_seams.printer->print(page);
    if (!printed.taken)
        offerPdfInstead(page, printed.problem);
}

// The printer failed. The window stays as it was, and the same page, with the same date
// and time, can still be kept as a file.
void Runcstfrm::offerPdfInstead(const PrintedPage &page, const QString &problem)
{
    const QString question = QStringLiteral("The reading could not be printed.\n\n%1\n\n"
                                            "Do you want to save it as a PDF file instead?")
                                 .arg(problem);
    if (!m_seams.messages->ask(this, question, QStringLiteral("Skelvane"),
                               MessageBoxes::Icon::Warning))
        return;
    const QString fileName = m_seams.pdfFiles->askFileName(this);
    if (fileName.isEmpty())
        return;
    if (!writePrintedPagePdf(page, fileName))
        m_seams.messages->inform(this,
                                 QStringLiteral("The file %1 could not be written.")
                                     .arg(QDir::toNativeSeparators(fileName)),
                                 QStringLiteral("Skelvane"), MessageBoxes::Icon::Warning);
}

void Runcstfrm::Command3_Click()
{
    mnuprint_Click();
}

void Runcstfrm::Command2_Click()
{
    clearDisplay(m_state, m_catalogue);
    render();
    focusSubject();
}

void Runcstfrm::mnuClear_Click()
{
    Command2_Click();
}

void Runcstfrm::IconMnu_Click()
{
    setIconBarShown(!iconBarShown());
}

void Runcstfrm::mnuQuit_Click()
{
    if (m_seams.messages->ask(this, QStringLiteral("Are You Sure ?"),
                              QStringLiteral("Exit Skelvane"), MessageBoxes::Icon::Question))
        endProgram();
}

void Runcstfrm::MnuUsing_Click()
{
    setIconBarShown(true);
    showOnce(m_help, [this] {
        auto *help = new Runhlpfrm;
        connect(help, &Runhlpfrm::iconBarOff, this, [this] { setIconBarShown(false); });
        return help;
    });
}

void Runcstfrm::mnuAbout_Click()
{
    showOnce(m_about, [this] { return new Abtrnfrm(m_seams.urlOpener, this); });
}

void Runcstfrm::MnuRunmal_Click()
{
    showOnce(m_runemal, [this] { return new Runmalfrm(m_seams.messages, this); });
}

void Runcstfrm::mnurnchart_Click()
{
    showOnce(m_chart, [this] { return new Futhrkfrm(this); });
}

void Runcstfrm::Image27_DblClick()
{
    nameStone(m_state, m_catalogue, Position::Left);
    render();
}

void Runcstfrm::Image28_DblClick()
{
    nameStone(m_state, m_catalogue, Position::Centre);
    render();
}

void Runcstfrm::Image29_DblClick()
{
    nameStone(m_state, m_catalogue, Position::Right);
    render();
}

void Runcstfrm::Label1_DblClick()
{
    mnuAbout_Click();
}

void Runcstfrm::endProgram()
{
    if (m_ending)
        return;
    m_ending = true;
    // Every other window of the program closes with the mat.
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window != this && window->isVisible())
            window->close();
    }
    close();
    Q_EMIT programEnded();
}

void Runcstfrm::closeEvent(QCloseEvent *event)
{
    event->accept();
    endProgram();
}
