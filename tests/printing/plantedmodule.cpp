// A print module put where the program must never look for one: in the current folder or on
// the search path. It works, so that a test that finds its answer has caught a real load.

#include "printing/printer.h"

namespace {

class PlantedPrinter final : public Printer
{
public:
    Result print(const PrintedPage &) override { return {false, QStringLiteral("planted")}; }
};

} // namespace

extern "C" Q_DECL_EXPORT Printer *skelvane_print_module_printer()
{
    static PlantedPrinter printer;
    return &printer;
}
