#pragma once

#include <QImage>
#include <QString>

// A picture of the program's resources (":/assets/face01.bmp"), read by the decoder that
// its suffix names. Read so, rather than by QImage(path), which first asks every image
// plugin installed whether it reads the picture, loading each one, and the splash window
// would wait for them at start-up. One stored as the screen's pixels (".rgb32",
// footprint/rawpicture.h) is not decoded: the picture shows its stored bytes where they lie.
// A picture that is missing or cannot be read stops the program, naming it, in every build:
// a misnamed resource is a fault of the program, never a blank picture.
QImage resourcePicture(const QString &path);

// Gives back to the system the memory pages that hold a picture's stored bytes, when the
// resource is stored unpacked: they lie in the program's own file, mapped into memory, and
// once read they stay resident for as long as the program runs. Nothing is lost: read
// again, they come back from the file. A path that names no resource stops the program.
void releaseStoredPicture(const QString &path);
