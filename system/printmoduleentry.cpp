// The print module's entry: the CUPS printer on the program's own CUPS library.

#include "system/cupsprinter.h"
#include "system/printmodule.h"

extern "C" Q_DECL_EXPORT Printer *skelvane_print_module_printer()
{
    static CupsPrinter printer;
    return &printer;
}
