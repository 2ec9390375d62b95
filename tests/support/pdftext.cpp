#include "support/pdftext.h"

#include <QFile>
#include <QFileInfo>
#include <QDeadlineTimer>
#include <QProcess>
#include <QThread>
#include <QXmlStreamReader>

#include <algorithm>

QString PdfText::Line::text() const
{
    QStringList texts;
    for (const Word &word : words)
        texts << word.text;
    return texts.join(QLatin1Char(' '));
}

qreal PdfText::Line::height() const
{
    qreal tallest = 0;
    for (const Word &word : words)
        tallest = std::max(tallest, word.box.height());
    return tallest;
}

qreal PdfText::Line::baseline() const
{
    return words.isEmpty() ? 0 : words.constFirst().box.bottom();
}

namespace {

// What pdftotext writes of the words and their boxes, as XML; empty with `error` set if it
// failed.
QByteArray wordBoxes(const QString &fileName, QString &error)
{
    // Under Wine (the Windows tests), which has no Windows build of poppler, the host's own
    // pdftotext is named by SKELVANE_PDFTOTEXT (Wine starts Linux programs too). It is handed
    // the files' paths on the host (they lie on drive Z:, Wine's view of the root) and writes
    // to a file, as Wine passes a Linux program neither a pipe's end nor its exit status.
    const QString hostReader = qEnvironmentVariable("SKELVANE_PDFTOTEXT");
    QProcess pdftotext;
    QByteArray output;
    bool failed = false;
    if (hostReader.isEmpty()) {
        pdftotext.start(QStringLiteral("pdftotext"),
                        {QStringLiteral("-bbox"), fileName, QStringLiteral("-")});
        failed = !pdftotext.waitForFinished(60000) ||
                 pdftotext.exitStatus() != QProcess::NormalExit || pdftotext.exitCode() != 0;
        output = pdftotext.readAllStandardOutput();
    } else {
        const QString path = QFileInfo(fileName).absoluteFilePath();
        if (!path.startsWith(QLatin1String("Z:/"), Qt::CaseInsensitive)) {
            error = QStringLiteral("%1 is not on drive Z:, where the host's pdftotext reads it")
                        .arg(path);
            return {};
        }
        QFile words(path + QStringLiteral(".words.html"));
        words.remove();
        pdftotext.start(hostReader, {QStringLiteral("-bbox"), path.mid(2), words.fileName().mid(2)});
        // Nor does Wine wait for its end: the file is read once its closing tag is written.
        QDeadlineTimer deadline(60000);
        while (!deadline.hasExpired()) {
            if (words.open(QIODevice::ReadOnly)) {
                output = words.readAll();
                words.close();
                if (output.trimmed().endsWith("</html>"))
                    break;
            }
            QThread::msleep(20);
        }
        failed = !output.trimmed().endsWith("</html>");
        words.remove();
    }
    if (failed || output.isEmpty()) {
        error = QStringLiteral("pdftotext failed on %1: %2 %3")
                    .arg(fileName, pdftotext.errorString(),
                         QString::fromLocal8Bit(pdftotext.readAllStandardError()));
        return {};
    }
    // pdftotext passes control characters of the text through, which XML does not allow.
    for (char &c : output) {
        if (uchar(c) < 0x20 && c != '\t' && c != '\n' && c != '\r')
            c = '?';
    }
    return output;
}

PdfText::Word readWord(QXmlStreamReader &xml)
{
    const auto attributes = xml.attributes();
    const QPointF topLeft(attributes.value(QLatin1String("xMin")).toDouble(),
                          attributes.value(QLatin1String("yMin")).toDouble());
    const QPointF bottomRight(attributes.value(QLatin1String("xMax")).toDouble(),
                              attributes.value(QLatin1String("yMax")).toDouble());
    return {xml.readElementText(), QRectF(topLeft, bottomRight)};
}

} // namespace

PdfText PdfText::read(const QString &fileName)
{
    PdfText result;
    const QByteArray output = wordBoxes(fileName, result.error);
    if (!result.error.isEmpty())
        return result;
    QXmlStreamReader xml(output);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("page")) {
            if (++result.pages == 1)
                result.pageSize =
                    QSizeF(xml.attributes().value(QLatin1String("width")).toDouble(),
                           xml.attributes().value(QLatin1String("height")).toDouble());
            continue;
        }
        if (xml.name() != QLatin1String("word"))
            continue;
        const Word word = readWord(xml);
        // Words of one line share their baseline; a new baseline starts a new line.
        if (result.lines.isEmpty() ||
            qAbs(result.lines.constLast().baseline() - word.box.bottom()) > 0.5)
            result.lines.append(Line());
        result.lines.last().words.append(word);
    }
    if (xml.hasError())
        result.error = QStringLiteral("unreadable pdftotext output: %1").arg(xml.errorString());
    for (Line &line : result.lines)
        std::sort(line.words.begin(), line.words.end(),
                  [](const Word &a, const Word &b) { return a.box.left() < b.box.left(); });
    return result;
}
