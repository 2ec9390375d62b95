#include "printing/printedpage.h"
#include "core/product.h"

#include "core/displaystate.h"

#include <QDateTime>
#include <QFontMetricsF>
#include <QLocale>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextLayout>

#include <algorithm>
#include <memory>
#include <vector>

const char *const PrintedPageTitle = "Skelvane reading";

namespace {

bool isJoiningBlank(QChar c)
{
    return c.isSpace() || c == u',' || c == u'\uff0c' || c == u'\u3001';
}

// The locale's long time format without its time zone: the zone says nothing to the reader
// of a page printed where they stand. The run of 't' goes with the brackets around it and
// the blanks or comma that join it to the rest; quoted text is literal and stays.
QString timeFormatWithoutZone(const QLocale &locale)
{
    QString format = locale.timeFormat(QLocale::LongFormat);
    bool quoted = false;
    bool hasSeconds = false;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format.at(i);
        if (c == u'\'') {
            quoted = !quoted;
            continue;
        }
        if (quoted)
            continue;
        if (c == u's') {
            hasSeconds = true;
            continue;
        }
        if (c != u't')
            continue;
        qsizetype begin = i;
        qsizetype end = i;
        while (end < format.size() && format.at(end) == u't')
            ++end;
        if (begin > 0 && end < format.size()) {
            const QChar open = format.at(begin - 1);
            const QChar close = format.at(end);
            if ((open == u'(' && close == u')') || (open == u'[' && close == u']') ||
                (open == u'\uff08' && close == u'\uff09')) {
                --begin;
                ++end;
            }
        }
        const qsizetype zoneBegin = begin;
        while (begin > 0 && isJoiningBlank(format.at(begin - 1)))
            --begin;
        // A zone that comes first is joined to what follows it instead.
        if (begin == 0) {
            begin = zoneBegin;
            while (end < format.size() && isJoiningBlank(format.at(end)))
                ++end;
        }
        format.remove(begin, end - begin);
        i = begin - 1;
    }
    // Every locale Qt knows gives seconds in its long format; should one not, the time
    // still carries them.
    if (!hasSeconds)
        return QStringLiteral("HH:mm:ss");
    return format;
}

} // namespace

PrintedPage printedPage(const DisplayState &state, const QDateTime &now, const QLocale &locale)
{
    return {
        {QString(), 16},
        {QStringLiteral("SKELVANE - ") + locale.toString(now.date(), QLocale::LongFormat), 16},
        {QString(), 12},
        {QStringLiteral("RUNES CAST AT - ") +
             locale.toString(now.time(), timeFormatWithoutZone(locale)),
         12},
        {QString(), 12},
        {QStringLiteral("ASSESSMENT - ") + state.assessedSubject, 12},
        {QString(), 12},
        {QStringLiteral("THE ANALYSIS OF THIS RUNE SPREAD APPEARS TO INDICATE THAT "), 12},
        {state.presentHeading + QLatin1Char(' ') + state.presentReading, 12},
        {state.actionHeading + QLatin1Char(' ') + state.actionReading, 12},
        {state.futureHeading + QLatin1Char(' ') + state.futureReading, 12},
        {QString(), 12},
        {Product::Name + QStringLiteral(" v.") + Product::Version + QString(10, QLatin1Char(' ')) +
             Product::WebPage,
         8},
        {QString(), 8},
    };
}

namespace {

// One line of the page laid out in rows as wide as the page.
struct LaidLine
{
    std::unique_ptr<QTextLayout> layout;
    qreal rowHeight = 0;
    int rows = 1;
};

} // namespace

bool drawPrintedPage(const PrintedPage &page, QPaintDevice &device)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    // Words wrap at blanks; a word wider than the page breaks where the page ends.
    QTextOption wrapping(Qt::AlignLeft | Qt::AlignTop);
    wrapping.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    wrapping.setTextDirection(Qt::LeftToRight);
    std::vector<LaidLine> lines;
    QFont font = painter.font();
    for (const PrintedLine &line : page) {
        font.setPointSize(line.pointSize);
        LaidLine laid{std::make_unique<QTextLayout>(line.text, font, &device),
                      QFontMetricsF(font, &device).lineSpacing(), 0};
        laid.layout->setTextOption(wrapping);
        laid.layout->beginLayout();
        for (QTextLine row = laid.layout->createLine(); row.isValid();
             row = laid.layout->createLine()) {
            row.setLineWidth(device.width());
            row.setPosition(QPointF(0, laid.rows * laid.rowHeight));
            ++laid.rows;
        }
        laid.layout->endLayout();
        // An empty line still takes the height of a line at its size.
        laid.rows = std::max(laid.rows, 1);
        lines.push_back(std::move(laid));
    }

    // Every line keeps room for the lines under it: a line too long for what is left of the
    // page (a very long subject) shows the rows that fit, and the reading stays on the page.
    std::vector<qreal> under(lines.size(), 0);
    for (std::size_t i = lines.size(); i-- > 1;)
        under[i - 1] = under[i] + lines[i].rows * lines[i].rowHeight;
    qreal top = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const LaidLine &line = lines[i];
        const int fitting = int((device.height() - top - under[i]) / line.rowHeight);
        const int rows = std::clamp(fitting, 1, line.rows);
        for (int row = 0; row < rows && row < line.layout->lineCount(); ++row)
            line.layout->lineAt(row).draw(&painter, QPointF(0, top));
        top += rows * line.rowHeight;
    }
    return painter.end();
}

bool writePrintedPagePdf(const PrintedPage &page, const QString &fileName)
{
    // Written aside and moved into place at the end, so a failure leaves any earlier file whole.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    bool drawn = false;
    {
        QPdfWriter writer(&file);
        writer.setTitle(QString::fromLatin1(PrintedPageTitle));
        writer.setCreator(Product::Name + QLatin1Char(' ') + Product::Version);
        const QPageSize paper(QLocale::system().measurementSystem() == QLocale::ImperialUSSystem
                                  ? QPageSize::Letter
                                  : QPageSize::A4);
        writer.setPageLayout(QPageLayout(paper, QPageLayout::Portrait, QMarginsF(20, 20, 20, 20),
                                         QPageLayout::Millimeter));
        drawn = drawPrintedPage(page, writer);
    }
    // The end of the file is written out here, so that a full disk shows: commit() flushes
    // it too, but does not report a failure there, and puts the cut file in place.
    if (!drawn || !file.flush()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}
