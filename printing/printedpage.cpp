#include "printing/printedpage.h"

#include "shell/displaystate.h"

#include <QDateTime>
#include <QFontMetricsF>
#include <QLocale>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include <algorithm>

const char *const PrintedPageTitle = "Skelvane reading";

PrintedPage printedPage(const DisplayState &state, const QDateTime &now, const QLocale &locale)
{
    const QString webPage = QStringLiteral(SKELVANE_WEB_PAGE);
    return {
        {QString(), 16},
        {QStringLiteral("SKELVANE - ") + locale.toString(now.date(), QLocale::LongFormat), 16},
        {QString(), 12},
        {QStringLiteral("RUNES CAST AT - ") + locale.toString(now.time(), QLocale::ShortFormat),
         12},
        {QString(), 12},
        {QStringLiteral("ASSESSMENT - ") + state.assessedSubject, 12},
        {QString(), 12},
        {QStringLiteral("THE ANALYSIS OF THIS RUNE SPREAD APPEARS TO INDICATE THAT "), 12},
        {state.presentHeading + QLatin1Char(' ') + state.presentReading, 12},
        {state.actionHeading + QLatin1Char(' ') + state.actionReading, 12},
        {state.futureHeading + QLatin1Char(' ') + state.futureReading, 12},
        {QString(), 12},
        {QStringLiteral("Skelvane v.4.0") + QString(10, QLatin1Char(' ')) + webPage, 8},
        {QString(), 8},
    };
}

bool drawPrintedPage(const PrintedPage &page, QPaintDevice &device)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const qreal width = device.width();
    QFont font = painter.font();
    qreal top = 0;
    for (const PrintedLine &line : page) {
        font.setPointSize(line.pointSize);
        painter.setFont(font);
        // An empty line still takes the height of a line at the current size.
        const qreal lineHeight = QFontMetricsF(font, &device).lineSpacing();
        QRectF used;
        painter.drawText(QRectF(0, top, width, device.height() - top),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, line.text, &used);
        top += std::max(lineHeight, used.height());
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
        writer.setCreator(QStringLiteral("Skelvane 4.0"));
        const QPageSize paper(QLocale::system().measurementSystem() == QLocale::ImperialUSSystem
                                  ? QPageSize::Letter
                                  : QPageSize::A4);
        writer.setPageLayout(QPageLayout(paper, QPageLayout::Portrait, QMarginsF(20, 20, 20, 20),
                                         QPageLayout::Millimeter));
        drawn = drawPrintedPage(page, writer);
    }
    if (!drawn) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}
