#pragma once

#include "seams/urlopener.h"

#include <QList>
#include <QUrl>

// Stands in for the system's open action, which a test machine cannot carry out:
// records every address it is asked to open and answers as the test says.
class FakeUrlOpener : public UrlOpener
{
public:
    bool open(const QUrl &url) override
    {
        opened.append(url);
        return succeeds;
    }

    QList<QUrl> opened;
    bool succeeds = true;
};
