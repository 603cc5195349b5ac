// The port exports: thin frames over the port layer.

#include "panel_link/frame.h"
#include "panel_link/include/wirelink/wirelink.h"
#include "panel_link/serial/portlist.h"
#include "panel_link/serial/serialport.h"

#include "common/cp1250.h"

namespace wirelink {
namespace {

namespace serial = lumiscroll::serial;

serial::Access accessOfDesiredAccess(std::int32_t desiredAccess)
{
    const auto bits = static_cast<std::uint32_t>(desiredAccess);
    const std::uint32_t all = static_cast<std::uint32_t>(kPortAccessAll);
    const bool read = bits & (static_cast<std::uint32_t>(kPortAccessRead) | all);
    const bool write = bits & (static_cast<std::uint32_t>(kPortAccessWrite) | all);
    if (read && write)
        return serial::Access::ReadWrite;
    return write ? serial::Access::Write : serial::Access::Read;
}

// The names of the list whose check passes, in the list's form.
QString availablePorts(const QString& list, QChar separator)
{
    QStringList available;
    for (const QString& name : splitPortList(list, separator))
        if (checkSerialPort(name, serial::Sharing::Exclusive, false) == 0)
            available.append(name);
    return joinPortList(available, separator);
}

} // namespace

// CommParam, PanelCode, ErrorCode and ErrorText are not used; the security
// attributes and the flags have no counterpart here.
int32_t CheckPort(const QString& Port, const QString& /*CommParam*/, int32_t /*PanelCode*/, int32_t ShareMode,
                  const void* /*SecurityAttributes*/, int32_t /*FlagsAndAttributes*/, bool ReportErrors,
                  int32_t& /*ErrorCode*/, QString& /*ErrorText*/, const ErrorProc& OnError)
{
    return detail::framedInt("CheckPort", OnError,
                             [&] { return checkSerialPort(Port, sharingOfShareMode(ShareMode), ReportErrors); });
}

int32_t GetCommDeviceList(const QString& PortList1, const QString& PortList2, const QString& PortList3,
                          int32_t /*PanelCode*/, char Separator, QString& Available1, QString& Available2,
                          QString& Available3, int32_t /*Spare*/, int32_t& /*ErrorCode*/, QString& /*ErrorText*/,
                          const ErrorProc& OnError)
{
    return detail::framedInt("GetCommDeviceList", OnError, [&] {
        const QChar separator = lumiscroll::cp1250Char(static_cast<unsigned char>(Separator));
        Available1 = availablePorts(PortList1, separator);
        Available2 = availablePorts(PortList2, separator);
        Available3 = availablePorts(PortList3, separator);
        return int32_t{0};
    });
}

int32_t OpenPort(int32_t& PortHandle, const QString& Port, const QString& /*CommParam*/, int32_t /*PanelCode*/,
                 int32_t DesiredAccess, int32_t ShareMode, const void* /*SecurityAttributes*/,
                 int32_t /*FlagsAndAttributes*/, int32_t& /*ErrorCode*/, QString& /*ErrorText*/,
                 const ErrorProc& OnError)
{
    return detail::framedInt("OpenPort", OnError, [&] {
        PortHandle = kNoPortHandle;
        OpenedPort opened = openPanelPort(
            Port, serial::OpenOptions{accessOfDesiredAccess(DesiredAccess), sharingOfShareMode(ShareMode)});
        // The caller closes the port, also after a failed configure step.
        if (opened.port.isOpen())
            PortHandle = opened.port.releaseDescriptor();
        return opened.code;
    });
}

} // namespace wirelink
