#include "system/printmodule.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>

const char *const PrintModule::FileName = "skelvane_print.so";
const char *const PrintModule::EntryName = "skelvane_print_module_printer";

namespace {

// The running program's folder as the kernel knows it; never taken from the environment, the
// command line or the current folder, through which someone else's module could be slipped in.
QString programFolder()
{
    const QString program = QFile::symLinkTarget(QStringLiteral("/proc/self/exe"));
    return program.isEmpty() ? QString() : QFileInfo(program).absolutePath();
}

} // namespace

PrintModule::PrintModule() = default;

PrintModule::PrintModule(const QStringList &folders) : m_folders(folders) {}

QStringList PrintModule::folders(const QString &programFolder)
{
    if (programFolder.isEmpty())
        return {};
    const QDir program(programFolder);
    // The installed module's folder, relative to the installed program's.
    return {program.absolutePath(), QDir::cleanPath(program.absoluteFilePath(
                                        QStringLiteral(SKELVANE_PRINT_MODULE_FROM_PROGRAM)))};
}

bool PrintModule::load()
{
    if (m_tried)
        return m_printer != nullptr;
    m_tried = true;
    for (const QString &folder : m_folders ? *m_folders : folders(programFolder())) {
        const QString file = QDir(folder).filePath(QLatin1String(FileName));
        if (!QFileInfo(file).isFile())
            continue;
        // Every symbol resolved now, so that a broken module fails here rather than in the
        // middle of a print; never unloaded, as its printer is kept.
        QLibrary library(file);
        library.setLoadHints(QLibrary::ResolveAllSymbolsHint | QLibrary::PreventUnloadHint);
        if (const auto entry = reinterpret_cast<decltype(&skelvane_print_module_printer)>(
                library.resolve(EntryName)))
            m_printer = entry();
        break;
    }
    return m_printer != nullptr;
}

Printer::Result PrintModule::print(const PrintedPage &page)
{
    if (!load())
        return {false,
                QStringLiteral("Printing is not available: the print module could not be loaded.")};
    return m_printer->print(page);
}
