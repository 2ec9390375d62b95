#pragma once

#include <QByteArray>
#include <QDir>
#include <QImage>
#include <QString>

// What every painter does around its painting: it takes one argument, the folder to
// paint into (made if missing), writes its files there, and says on the error stream
// what went wrong, each message headed by the painter's name. main() ends with status():
// 0 when every file was written, 1 when one was not (or the folder could not be made),
// 2 for a wrong command line.
//
//   PaintedFolder folder("runepainter", argc, argv);
//   if (!folder.ready())
//       return folder.status();
//   folder.write(QStringLiteral("face01.bmp"), encodeBmp16(picture));
//   return folder.status();
class PaintedFolder
{
public:
    PaintedFolder(const char *painter, int argc, char *argv[]);

    // The command line was right and the folder is there.
    bool ready() const { return m_status == 0; }
    int status() const { return m_status; }

    // Writes the file's bytes; an empty array stands for a picture that could not be
    // encoded, and counts as a file not written.
    bool write(const QString &name, const QByteArray &bytes);
    // Writes the picture with Qt's writer for the format ("PNG", "BMP").
    bool save(const QString &name, const QImage &picture, const char *format);

    // Says what went wrong and makes the run fail.
    void fail(const QString &problem);

private:
    bool written(bool ok, const QString &path);

    const char *m_painter;
    QDir m_folder;
    int m_status = 0;
};
