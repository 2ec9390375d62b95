/*
 * Copies the indices of an indexed picture, a byte each, behind the header and colour table from
 * bmpHeader.
 */
#include "bmp8.h"

#include "bmpheader.h"

QByteArray encodeBmp8(const QImage &image)
{
    if (image.format() != QImage::Format_Indexed8 || image.colorCount() > 256)
        return {};
    const int width = image.width();
    const int height = image.height();
    const int rowBytes = bmpRowBytes(width, 8);
    QList<QRgb> table = image.colorTable();
    // The header gives its colour count as 0, which means all 256 entries at 8 bits, so a shorter
    // table would shift the rows.
    table.resize(256, qRgb(0, 0, 0)); // the table padded to 256 entries
    QByteArray out = bmpHeader(width, height, 8, table);
    for (int y = height - 1; y >= 0; --y) {
        QByteArray row(rowBytes, '\0');
        const uchar *pixels = image.constScanLine(y);
        for (int x = 0; x < width; ++x)
            row[x] = char(pixels[x]);
        out.append(row);
    }
    return out;
}
