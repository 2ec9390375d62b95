/*
 * Answers the printer's questions from two sources: Qt finds the default printer and draws the
 * page, while the Windows spooler gives the state.
 */
#include "system/windowsspooler.h"

#include <QPrinter>
#include <QPrinterInfo>

#include <algorithm>
#include <vector>

#include <windows.h>
#include <winspool.h>

QString WindowsSpooler::defaultPrinter()
{
    return QPrinterInfo::defaultPrinterName();
}

std::optional<SpoolerApi::State> WindowsSpooler::state(const QString &printer)
{
    // Qt's own state of a printer tells a paused printer from one in error by nothing: the
    // spooler is asked itself.
    std::wstring name = printer.toStdWString();
    HANDLE handle = nullptr;
    if (!OpenPrinterW(name.data(), &handle, nullptr))
        return std::nullopt;
    DWORD needed = 0;
    // This call has no buffer and is expected to fail; it only reports the size needed.
    GetPrinterW(handle, 6, nullptr, 0, &needed);
    // At least one whole structure, even if the size stayed 0, so the cast below stays within the
    // buffer.
    std::vector<BYTE> buffer(std::max<DWORD>(needed, sizeof(PRINTER_INFO_6)));
    const bool read = GetPrinterW(handle, 6, buffer.data(), DWORD(buffer.size()), &needed);
    // Closed before the result is looked at, so that a failed read leaves no handle open.
    ClosePrinter(handle);
    if (!read)
        return std::nullopt;
    const DWORD status = reinterpret_cast<const PRINTER_INFO_6 *>(buffer.data())->dwStatus;
    // Tested first: a printer both paused and offline counts as Paused.
    if (status & PRINTER_STATUS_PAUSED)
        return State::Paused;
    if (status & (PRINTER_STATUS_OFFLINE | PRINTER_STATUS_NOT_AVAILABLE |
                  PRINTER_STATUS_SERVER_UNKNOWN | PRINTER_STATUS_PENDING_DELETION))
        return State::Offline;
    // Other status bits, such as paper out, still count as Ready.
    return State::Ready;
}

SpoolerApi::Handover WindowsSpooler::printPage(const QString &printer, const PrintedPage &page)
{
    const QPrinterInfo info = QPrinterInfo::printerInfo(printer);
    if (info.isNull())
        return Handover::NotOpened;
    QPrinter device(info, QPrinter::HighResolution);
    if (!device.isValid())
        return Handover::NotOpened;
    // Set before drawing, as the job takes its name when painting begins.
    device.setDocName(QString::fromLatin1(PrintedPageTitle));
    return drawPrintedPage(page, device) ? Handover::Taken : Handover::NotTaken;
}
