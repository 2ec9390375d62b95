/*
 * Finds the print module on disk, loads it once and passes pages to the printer it returns.
 * print() goes through load(), which searches the given folders or else those of the running
 * program, and keeps the printer for later pages.
 */
#include "system/printmodule.h"

#include "system/platform.h"

#include <QDir>
#include <QFileInfo>

const char *const PrintModule::FileName = Platform::PrintModuleFile;
const char *const PrintModule::EntryName = "skelvane_print_module_printer";

PrintModule::PrintModule() = default;

PrintModule::PrintModule(const QStringList &folders) : m_folders(folders) {}

QStringList PrintModule::folders(const QString &programFolder)
{
    // QDir takes an empty path for the current folder, which must not be searched.
    if (programFolder.isEmpty())
        return {};
    const QDir program(programFolder);
    // The installed module's folder, relative to the installed program's.
    QStringList found{program.absolutePath(), QDir::cleanPath(program.absoluteFilePath(
                                                  QStringLiteral(SKELVANE_PRINT_MODULE_FROM_PROGRAM)))};
    found.removeDuplicates(); // installed beside the program, as on Windows
    return found;
}

bool PrintModule::load()
{
    if (m_tried)
        return m_printer != nullptr;
    m_tried = true;
    for (const QString &folder : m_folders ? *m_folders : folders(Platform::programFolder())) {
        // Made absolute, since Platform::moduleEntry() refuses a relative path.
        const QString file = QDir(QDir(folder).absolutePath()).filePath(QLatin1String(FileName));
        if (!QFileInfo(file).isFile())
            continue;
        if (const auto entry = reinterpret_cast<decltype(&skelvane_print_module_printer)>(
                Platform::moduleEntry(file, EntryName)))
            m_printer = entry();
        // The first file found decides: if it fails to load, later folders are not tried.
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
