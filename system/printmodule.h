#pragma once

#include "printing/printer.h"

#include <QStringList>

#include <optional>

// The system's default printer, whose code is a module of its own, loaded at the first print:
// the CUPS printer (system/cupsprinter.h) draws on Qt's print support, which with what it
// brings would otherwise be loaded at every start, for a command that many runs never use.
class PrintModule final : public Printer
{
public:
    // The module the program was built or installed with (see folders()).
    PrintModule();
    // The module in the first of these folders that holds one.
    explicit PrintModule(const QStringList &folders);

    // The module's printer's answer; when the module cannot be loaded, the page is not taken.
    Result print(const PrintedPage &page) override;

    // Loads the module at the first call; whether its printer is there. A module that cannot
    // be loaded is not tried again.
    bool load();

    // Where a program in `programFolder` looks for the module, in this order: beside it, as
    // in the build folder, then in the private folder it is installed into.
    static QStringList folders(const QString &programFolder);
    static const char *const FileName;
    static const char *const EntryName;

private:
    const std::optional<QStringList> m_folders; // none: those of the running program
    bool m_tried = false;
    Printer *m_printer = nullptr; // the module's own, kept for the rest of the run
};

// The module's one entry (EntryName): its printer, which lives as long as the program.
extern "C" Printer *skelvane_print_module_printer();
