#include "support/testapp.h"

#include "shell/accessiblenames.h"
#include "shell/fonts.h"

void prepareTestApplication()
{
    installFontSubstitutions();
    installAccessibility();
}
