/*
 * Prints a page in three steps through the spooler: the default printer's name, its state, then
 * the handover. The first step that fails ends the print with its own message. The name is asked
 * once, so the state and the page concern the same printer.
 */
#include "system/spoolerprinter.h"

#include "system/spoolerapi.h"

namespace {

QString quoted(const QString &name)
{
    return QLatin1Char('"') + name + QLatin1Char('"');
}

} // namespace

SpoolerPrinter::SpoolerPrinter(SpoolerApi &spooler) : m_spooler(spooler) {}

Printer::Result SpoolerPrinter::print(const PrintedPage &page)
{
    const QString name = m_spooler.defaultPrinter();
    if (name.isEmpty())
        return {false, QStringLiteral("No printer is installed.")};
    const std::optional<SpoolerApi::State> state = m_spooler.state(name);
    // No state at all and Offline mean the same to the user, and share one message.
    if (!state || *state == SpoolerApi::State::Offline)
        return {false, QStringLiteral("The printer %1 cannot be reached.").arg(quoted(name))};
    if (*state == SpoolerApi::State::Paused)
        return {false, QStringLiteral("The printer %1 is stopped.").arg(quoted(name))};
    switch (m_spooler.printPage(name, page)) {
    case SpoolerApi::Handover::NotOpened:
        return {false, QStringLiteral("The printer %1 could not be opened.").arg(quoted(name))};
    case SpoolerApi::Handover::NotTaken:
        return {false, QStringLiteral("The printer %1 did not take the page.").arg(quoted(name))};
    case SpoolerApi::Handover::Taken:
        break;
    }
    // Reached by Taken: the spooler has the page, which may not be on paper yet.
    return {true, QString()};
}
