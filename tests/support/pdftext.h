#pragma once

#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>

// The text of a PDF file as poppler reads it back (pdftotext -bbox): every word with its
// box in points, gathered into lines from the top of the first page down.
class PdfText
{
public:
    struct Word
    {
        QString text;
        QRectF box;
    };
    struct Line
    {
        QList<Word> words;
        QString text() const;   // the words joined by single blanks
        qreal height() const;   // the tallest word's height, which grows with the font size
        qreal baseline() const; // the bottom of the words' boxes
    };

    static PdfText read(const QString &fileName);

    QList<Line> lines;
    int pages = 0;
    QSizeF pageSize; // of the first page, in points
    QString error;   // why the file could not be read, if it could not
};
