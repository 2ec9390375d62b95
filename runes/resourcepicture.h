#pragma once

#include <QImage>
#include <QString>

// A picture of the program's resources (":/assets/face01.bmp"), read by the decoder that
// its suffix names. Read so, rather than by QImage(path), which first asks every image
// plugin installed whether it reads the picture, loading each one: milliseconds that the
// splash window would wait for at start-up. One stored as the screen's pixels (".rgb32",
// footprint/rawpicture.h) is not decoded: the picture shows its stored bytes where they lie.
QImage resourcePicture(const QString &path);

// Gives back to the system the memory pages that hold a picture's stored bytes, when the
// resource is stored unpacked: they lie in the program's own file, mapped into memory, and
// once read they stay resident for as long as the program runs. Nothing is lost: read
// again, they come back from the file.
void releaseStoredPicture(const QString &path);
