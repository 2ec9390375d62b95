/*
 * Makes the program's icon from a PNG among its resources.
 */
#include "shell/programicon.h"

QIcon programIcon()
{
    return QIcon(QStringLiteral(":/assets/programicon.png"));
}
