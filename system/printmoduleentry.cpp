// The print module's entry: the system's printer, on CUPS on Linux and through the print
// spooler on Windows.

#include "system/printmodule.h"

#if defined(Q_OS_WIN)
#include "system/spoolerprinter.h"
#include "system/windowsspooler.h"

extern "C" Q_DECL_EXPORT Printer *skelvane_print_module_printer()
{
    static WindowsSpooler spooler;
    static SpoolerPrinter printer(spooler);
    return &printer;
}
#else
#include "system/cupsprinter.h"

extern "C" Q_DECL_EXPORT Printer *skelvane_print_module_printer()
{
    static CupsPrinter printer;
    return &printer;
}
#endif
