#pragma once

#include "seams/urlopener.h"

// Opens addresses with whatever the desktop has set up for them (a browser).
class DesktopUrlOpener : public UrlOpener
{
public:
    bool open(const QUrl &url) override;
};
