// Stores a picture as the screen's own pixels (runes/rawpicture.h), for the build:
//
//   rawpicture PICTURE OUTPUT

#include "runes/rawpicture.h"

#include <QImage>
#include <QSaveFile>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: rawpicture PICTURE OUTPUT\n");
        return 2;
    }
    const QImage picture(QString::fromLocal8Bit(argv[1]));
    if (picture.isNull()) {
        std::fprintf(stderr, "rawpicture: %s is not a picture that can be read\n", argv[1]);
        return 1;
    }
    QSaveFile output(QString::fromLocal8Bit(argv[2]));
    if (!output.open(QIODevice::WriteOnly) || output.write(RawPicture::encode(picture)) < 0 ||
        !output.commit()) {
        std::fprintf(stderr, "rawpicture: cannot write %s: %s\n", argv[2],
                     qPrintable(output.errorString()));
        return 1;
    }
    return 0;
}
