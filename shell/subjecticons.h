#pragma once

#include <QImage>
#include <QString>

#include <map>

// The pictures of the icon bar's subject icons, loaded once from the resources.
// The icon controls show them by reference, so the window that shows them holds
// this for as long as its controls live.
class SubjectIcons
{
public:
    SubjectIcons();
    SubjectIcons(const SubjectIcons &) = delete;
    SubjectIcons &operator=(const SubjectIcons &) = delete;

    // The picture called `name` ("target" for icon-target.png), or null if there is none.
    const QImage *picture(const QString &name) const;

    static QString resource(const QString &name);

private:
    std::map<QString, QImage> m_pictures;
};
