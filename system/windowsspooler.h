#pragma once

#include "system/spoolerapi.h"

// Windows' own print spooler, through Qt's print support and the spooler's state.
class WindowsSpooler final : public SpoolerApi
{
public:
    WindowsSpooler() = default;

    QString defaultPrinter() override;
    std::optional<State> state(const QString &printer) override;
    Handover printPage(const QString &printer, const PrintedPage &page) override;
};
