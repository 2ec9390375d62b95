#pragma once

#include <QtGlobal>

class QUrl;

// The system's open action for a web address. The About window's link line asks it
// to open the product's web page; main.cpp hands in the real one.
class UrlOpener
{
public:
    virtual ~UrlOpener() = default;
    // Asks the system to open the address; false when it refused or could not.
    virtual bool open(const QUrl &url) = 0;

protected:
    UrlOpener() = default;

private:
    Q_DISABLE_COPY_MOVE(UrlOpener)
};
