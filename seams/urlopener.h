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

    // The tests make their fake of each seam afresh by assignment; nothing else can
    // assign one, and nothing can copy one.
    UrlOpener &operator=(UrlOpener &&) = default;

private:
    Q_DISABLE_COPY(UrlOpener)
};
