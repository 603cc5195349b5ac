/*
 * Holds one process-wide pointer to the environment in force; while it is null, portEnvironment()
 * falls back to the system's.
 */
#include "panel_link/serial/portenvironment.h"

#include "platform/serial/termiosport.h"

#include <atomic>

namespace wirelink {
namespace {

// Built on the first call that finds nothing installed.
const PortEnvironment& systemEnvironment()
{
    static const PortEnvironment environment{lumiscroll::serial::termiosBackend(), lumiscroll::systemClock()};
    return environment;
}

std::atomic<const PortEnvironment*> g_installed{nullptr};

} // namespace

const PortEnvironment& portEnvironment()
{
    const PortEnvironment* installed = g_installed.load();
    return installed ? *installed : systemEnvironment();
}

// m_environment is declared before m_previous, so it is complete when the exchange publishes its
// address. Nested scopes must end in reverse order.
ScopedPortEnvironment::ScopedPortEnvironment(lumiscroll::serial::SerialBackend& backend, lumiscroll::Clock& clock)
    : m_environment{backend, clock}, m_previous(g_installed.exchange(&m_environment))
{
}

ScopedPortEnvironment::~ScopedPortEnvironment() { g_installed.store(m_previous); }

} // namespace wirelink
