#include "support/testapp.h"

#include "shell/fonts.h"

void prepareTestApplication()
{
    installFontSubstitutions();
}
