/*
 * Passes pages on until the real printer's share is used up, then draws them in memory.
 */
#include "monkeyprinter.h"

#include <QImage>
#include <QRandomGenerator>

MonkeyPrinter::MonkeyPrinter(QRandomGenerator &random, Printer *real, int realPages)
    : m_random(random), m_real(real), m_realPages(realPages)
{
}

Printer::Result MonkeyPrinter::print(const PrintedPage &page)
{
    // Counted before the result is known, so a failed real print uses up a page too.
    if (m_real && sentToReal < m_realPages) {
        ++sentToReal;
        return m_real->print(page);
    }
    // An A4 page at 72 dots per inch.
    QImage paper(595, 842, QImage::Format_RGB32);
    paper.fill(Qt::white);
    if (!drawPrintedPage(page, paper))
        return {false, QStringLiteral("The page could not be drawn.")};
    ++painted;
    // Draws 0 and 1 refuse, two pages in five.
    if (m_random.bounded(5) < 2) {
        ++refused;
        return {false, QStringLiteral("The test printer refused the page.")};
    }
    return {true, QString()};
}
