// The floor of any window with text: a bare Qt program that shows one window of the
// splash window's size holding one line of text. It starts the platform, loads a font
// and paints, as every Qt program with a window must; the benchmarks hold skelvane
// against it.

#include <QApplication>
#include <QLabel>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setObjectName(QStringLiteral("floor"));
    window.setFixedSize(452, 450);
    auto *line = new QLabel(QStringLiteral("Skelvane 4.0"), &window);
    line->move(10, 10);
    window.show();
    return app.exec();
}
