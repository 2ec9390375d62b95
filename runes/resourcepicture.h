#pragma once

#include <QImage>
#include <QString>

// A picture of the program's resources (":/assets/face01.bmp"), read by the decoder that
// its suffix names. Read so, rather than by QImage(path), which first asks every image
// plugin installed whether it reads the picture, loading each one: milliseconds that the
// splash window would wait for at start-up.
QImage resourcePicture(const QString &path);
