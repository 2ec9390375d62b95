/*
 * Installs the font substitutions and accessibility support, once the QApplication exists and
 * before the test object is made.
 */
#include "support/testapp.h"

#include "controls/accessiblenames.h"
#include "controls/fonts.h"

void prepareTestApplication()
{
    installFontSubstitutions();
    installAccessibility();
}
