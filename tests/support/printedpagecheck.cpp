/*
 * Turns the page into a list of expected non-empty lines and holds the words poppler found against
 * it. The checks run in a fixed order and the first difference ends them: read error, page count,
 * texts, heights, gaps between words, distances between lines. The order matters, because the
 * later checks pair the PDF's lines and words with the expected ones by index. Heights, gaps and
 * distances are compared only as ratios within the page, so no font metrics are needed. A sample
 * display state to print is filled here too.
 */
#include "support/printedpagecheck.h"

#include "core/displaystate.h"

#include <QHash>
#include <QRegularExpression>

#include <optional>

namespace {

// One non-empty line of the page. It keeps its index among all the page's lines, so the empty
// lines left out of the list still count when distances are measured.
struct Expected
{
    int pageLine;      // index of the line on the page
    QString text;      // blanks squeezed
    QList<int> blanks; // the number of blanks between each word and the next
    int pointSize;
};

QList<Expected> expectedLines(const PrintedPage &page)
{
    static const QRegularExpression blankRun(QStringLiteral(" +"));
    QList<Expected> lines;
    for (int i = 0; i < page.size(); ++i) {
        const QString trimmed = page[i].text.trimmed();
        if (trimmed.isEmpty())
            continue;
        // The text is squeezed as poppler's words are joined by single blanks, but the runs are
        // counted on the unsqueezed text: "ASSESSMENT -  LOVE" gives 1 and 2, one number for each
        // gap between its three words.
        Expected line{i, trimmed.simplified(), {}, page[i].pointSize};
        auto runs = blankRun.globalMatch(trimmed);
        while (runs.hasNext())
            line.blanks << int(runs.next().capturedLength());
        lines << line;
    }
    return lines;
}

// The tolerance is a share of the expected value: at 0.03, 10.2 is near 10 and 10.4 is not.
bool near(qreal value, qreal expected, qreal tolerance)
{
    return qAbs(value - expected) <= tolerance * qAbs(expected);
}

// Each check gives how the page read back differs from the expected lines, or an empty text;
// those after the first take the lines to be the same.

QString linesDiffer(const PdfText &pdf, const QList<Expected> &expected)
{
    QStringList shown;
    for (const PdfText::Line &line : pdf.lines)
        shown << line.text();
    QStringList wanted;
    for (const Expected &line : expected)
        wanted << line.text;
    // Comparing whole lists also catches a missing or an extra line, so past this point both lists
    // have the same length and the same words at each index.
    if (shown != wanted)
        return QStringLiteral("the lines read\n  %1\ninstead of\n  %2")
            .arg(shown.join(QStringLiteral("\n  ")), wanted.join(QStringLiteral("\n  ")));
    return {};
}

// Font sizes: height per point, the same on every line.
QString sizesDiffer(const PdfText &pdf, const QList<Expected> &expected)
{
    // The first line sets the scale. If its 12 points measure 15, the scale is 1.25, and a line of
    // 24 points must measure 30, give or take 3%.
    const qreal heightPerPoint = pdf.lines[0].height() / expected[0].pointSize;
    for (int i = 0; i < expected.size(); ++i) {
        const qreal perPoint = pdf.lines[i].height() / expected[i].pointSize;
        if (!near(perPoint, heightPerPoint, 0.03))
            return QStringLiteral("\"%1\" is %2 high, which is not %3 points beside \"%4\" at %5")
                .arg(expected[i].text)
                .arg(pdf.lines[i].height())
                .arg(expected[i].pointSize)
                .arg(expected[0].text)
                .arg(expected[0].pointSize);
    }
    return {};
}

// Blanks: a line's gaps measured against its single blanks.
QString blanksDiffer(const PdfText::Line &line, const Expected &expected)
{
    const QList<PdfText::Word> &words = line.words;
    // The first gap that stands for one blank becomes the line's unit of width.
    std::optional<qreal> single;
    for (int w = 0; w + 1 < words.size(); ++w) {
        if (expected.blanks[w] == 1) {
            single = words[w + 1].box.left() - words[w].box.right();
            break;
        }
    }
    // A line of one word, or one with only wider gaps, has no unit to measure by and passes.
    if (!single)
        return {};
    for (int w = 0; w + 1 < words.size(); ++w) {
        const qreal gap = words[w + 1].box.left() - words[w].box.right();
        // The tolerance is in blanks and below one half, so a gap cannot pass for two different
        // counts. With a unit of 4, a gap of 8.8 is 2.2 blanks and passes for 2, while 9.6 is 2.4
        // and fails.
        if (qAbs(gap / *single - expected.blanks[w]) > 0.35)
            return QStringLiteral("in \"%1\" the gap after \"%2\" is %3 blanks wide, not %4")
                .arg(expected.text, words[w].text)
                .arg(gap / *single, 0, 'f', 2)
                .arg(expected.blanks[w]);
    }
    return {};
}

// Empty lines: between lines of one size, the distance per page line is the same.
QString spacingDiffers(const PdfText &pdf, const QList<Expected> &expected, const PrintedPage &page)
{
    // The first pair of lines of a size sets its distance per page line; later pairs of that size
    // are held to it.
    QHash<int, qreal> unitOf; // by point size
    for (int i = 0; i + 1 < expected.size(); ++i) {
        const int from = expected[i].pageLine;
        const int to = expected[i + 1].pageLine;
        bool oneSize = true;
        // The lines in between count too, since an empty line of another size would change the
        // distance.
        for (int l = from; l <= to; ++l)
            oneSize = oneSize && page[l].pointSize == expected[i].pointSize;
        if (!oneSize)
            continue;
        const qreal unit = (pdf.lines[i + 1].baseline() - pdf.lines[i].baseline()) / (to - from);
        const auto known = unitOf.constFind(expected[i].pointSize);
        if (known == unitOf.cend())
            unitOf.insert(expected[i].pointSize, unit);
        else if (!near(unit, *known, 0.03))
            return QStringLiteral("\"%1\" and \"%2\" do not stand %3 lines apart")
                .arg(expected[i].text, expected[i + 1].text)
                .arg(to - from);
    }
    return {};
}

} // namespace

QString checkPrintedPdf(const PdfText &pdf, const PrintedPage &page)
{
    if (!pdf.error.isEmpty())
        return pdf.error;
    if (pdf.pages != 1)
        return QStringLiteral("%1 pages instead of one").arg(pdf.pages);
    const QList<Expected> expected = expectedLines(page);
    // Must come before the checks below, which index the PDF's lines without looking at their
    // number.
    if (QString fault = linesDiffer(pdf, expected); !fault.isEmpty())
        return fault;
    if (QString fault = sizesDiffer(pdf, expected); !fault.isEmpty())
        return fault;
    for (int i = 0; i < expected.size(); ++i) {
        if (QString fault = blanksDiffer(pdf.lines[i], expected[i]); !fault.isEmpty())
            return fault;
    }
    return spacingDiffers(pdf, expected, page);
}

DisplayState sampleReading(const QString &assessedSubject)
{
    DisplayState state;
    // The date is written day first, so this is 3 June 2026 and has to change together with
    // SampleMoment.
    state.title = QStringLiteral(" DATE 03/06/2026");
    state.message = QStringLiteral("ANALYSIS COMPLETE");
    state.opening = QStringLiteral("THIS RUNE SPREAD APPEARS TO SAY THAT");
    state.presentHeading = QStringLiteral("CURRENTLY");
    state.presentReading = QStringLiteral("YOU ARE THINKING TOO MUCH ABOUT YOURSELF.");
    state.actionHeading = QStringLiteral("THE RUNES SUGGEST");
    state.actionReading = QStringLiteral("THAT YOU DO NOT RESIST CHANGE.");
    state.futureHeading = QStringLiteral("IN THE FUTURE");
    state.futureReading = QStringLiteral("YOU WILL ENJOY THE FRUITS OF LIFE.");
    state.odds = QStringLiteral("1722 : 1");
    state.assessedSubject = assessedSubject;
    state.stateMarker = QStringLiteral("1");
    return state;
}
