/*
 * Puts an open device on the panel line and proves that it took the settings. configurePanelLine
 * writes line state, time-outs, queue sizes and event mask, then reads them back through
 * table-driven comparisons; checkLineSettings writes speed and framing alone and reports the first
 * difference by code and detail. Both start from the port's own line state, so fields they do not
 * set keep the port's values. The first failing step or test decides the result, and settings
 * written before it stay on the device.
 */
#include "panel_link/serial/lineconfig.h"

#include "panel_link/serial/portresult.h"

#include <iterator>

namespace wirelink {
namespace {

namespace serial = lumiscroll::serial;
namespace lineflag = lumiscroll::serial::lineflag;
using serial::LineState;

// The handshake value of the two-bit DTR and RTS controls: flow control.
constexpr std::uint32_t kDtrHandshake = 0x0020;
constexpr std::uint32_t kRtsHandshake = 0x2000;

// One read-back test: when differs() is true for the written and the read state, code becomes the
// result of the configure routine.
struct ReadBackTest {
    std::int32_t code;
    bool (*differs)(const LineState& written, const LineState& read);
};

// Being a template, each flag gives a plain function whose address fits the differs pointer of the
// table. Both sides are masked first, so a driver that changes some other flag bit does not fail
// this test.
template <std::uint32_t Flag>
bool flagDiffers(const LineState& a, const LineState& b)
{
    return (a.flags & Flag) != (b.flags & Flag);
}

// In the order the tests run; a flag test looks only at its own bit.
constexpr ReadBackTest kLineReadBack[] = {
    {PortResult::kBaudRateDiffers, [](const LineState& a, const LineState& b) { return a.baudRate != b.baudRate; }},
    {PortResult::kDataBitsDiffer, [](const LineState& a, const LineState& b) { return a.dataBits != b.dataBits; }},
    {PortResult::kStopBitsDiffer, [](const LineState& a, const LineState& b) { return a.stopBits != b.stopBits; }},
    {PortResult::kParityDiffers, [](const LineState& a, const LineState& b) { return a.parity != b.parity; }},
    {PortResult::kBinaryFlagDiffers, flagDiffers<lineflag::kBinary>},
    {PortResult::kParityCheckFlagDiffers, flagDiffers<lineflag::kParityCheck>},
    {PortResult::kErrorReplacementFlagDiffers, flagDiffers<lineflag::kErrorReplacement>},
    {PortResult::kErrorCharDiffers, [](const LineState& a, const LineState& b) { return a.errorChar != b.errorChar; }},
    {PortResult::kContinueAfterXoffFlagDiffers, flagDiffers<lineflag::kContinueAfterXoff>},
    {PortResult::kOutXonXoffFlagDiffers, flagDiffers<lineflag::kOutXonXoff>},
    {PortResult::kInXonXoffFlagDiffers, flagDiffers<lineflag::kInXonXoff>},
    {PortResult::kXonLimitDiffers, [](const LineState& a, const LineState& b) { return a.xonLimit != b.xonLimit; }},
    {PortResult::kXoffLimitDiffers, [](const LineState& a, const LineState& b) { return a.xoffLimit != b.xoffLimit; }},
    {PortResult::kXonCharDiffers, [](const LineState& a, const LineState& b) { return a.xonChar != b.xonChar; }},
    {PortResult::kXoffCharDiffers, [](const LineState& a, const LineState& b) { return a.xoffChar != b.xoffChar; }},
};

// These tests share one result code, so each carries a name instead, which becomes the detail of
// the outcome.
struct CheckField {
    const char* name;
    bool (*differs)(const LineState& a, const LineState& b);
};

// The fields of code 20, in the order they are compared.
constexpr CheckField kCheckFields[] = {
    {"Flags", [](const LineState& a, const LineState& b) { return a.flags != b.flags; }},
    {"XonLim", [](const LineState& a, const LineState& b) { return a.xonLimit != b.xonLimit; }},
    {"XoffLim", [](const LineState& a, const LineState& b) { return a.xoffLimit != b.xoffLimit; }},
    {"XonChar", [](const LineState& a, const LineState& b) { return a.xonChar != b.xonChar; }},
    {"XoffChar", [](const LineState& a, const LineState& b) { return a.xoffChar != b.xoffChar; }},
    {"EvtChar", [](const LineState& a, const LineState& b) { return a.evtChar != b.evtChar; }},
    {"ErrorChar", [](const LineState& a, const LineState& b) { return a.errorChar != b.errorChar; }},
    {"EofChar", [](const LineState& a, const LineState& b) { return a.eofChar != b.eofChar; }},
};

// Touches these four fields and nothing else; limits, characters and flags stay as the port
// reported them, which is what lets later comparisons expect them back unchanged.
void setFraming(LineState& state, const SerialLineSettings& line)
{
    state.baudRate = line.baudRate;
    state.dataBits = line.dataBits;
    state.stopBits = line.stopBits;
    state.parity = line.parity;
}

// Stops at the first difference in table order, not in code order: if both the error character
// (453) and the binary flag (460) differ, the result is 460, as that test stands earlier in the
// table.
std::int32_t readBackLineState(serial::SerialDevice& device, const LineState& written)
{
    LineState read;
    if (!device.readLineState(read).ok())
        return PortResult::kReadConfigurationFailed;
    for (const ReadBackTest& test : kLineReadBack)
        if (test.differs(written, read))
            return test.code;
    return PortResult::kOk;
}

// Both arrays must list the values in the order of the codes that start at 468, because the index
// is added to that base. If only the read constant differs, i is 2 and the result is 470.
std::int32_t readBackTimeouts(serial::SerialDevice& device, const serial::Timeouts& written)
{
    serial::Timeouts read;
    if (!device.readTimeouts(read).ok())
        return PortResult::kReadTimeoutsFailed;
    const std::uint32_t expected[] = {written.readInterval, written.readMultiplier, written.readConstant,
                                      written.writeMultiplier, written.writeConstant};
    const std::uint32_t got[] = {read.readInterval, read.readMultiplier, read.readConstant, read.writeMultiplier,
                                 read.writeConstant};
    for (std::size_t i = 0; i < std::size(expected); ++i)
        if (expected[i] != got[i])
            return PortResult::kReadIntervalTimeoutDiffers + static_cast<std::int32_t>(i);
    return PortResult::kOk;
}

// The exclusive or leaves just the bits that differ, and the lowest of them names the code.
// Written 0b101 and read 0b001 give 0b100, so bit 2 is reported as 475. Bits from 9 upwards are
// not compared, since the codes end at 481.
std::int32_t readBackEventMask(serial::SerialDevice& device, std::uint32_t written)
{
    std::uint32_t read = 0;
    if (!device.readEventMask(read).ok())
        return PortResult::kReadEventMaskFailed;
    constexpr int kEventBits = 9;
    for (int bit = 0; bit < kEventBits; ++bit)
        if ((read ^ written) & (1u << bit))
            return PortResult::kEventMaskBit0Differs + bit;
    return PortResult::kOk;
}

} // namespace

// Works on its own copy, so the caller's state stays as read. It touches no device, which lets the
// result serve both as the value to write and as the one to expect on read-back.
LineState panelLineState(LineState state, const SerialLineSettings& line)
{
    setFraming(state, line);
    state.flags |= lineflag::kBinary;
    state.flags &= ~(lineflag::kParityCheck | lineflag::kCtsFlow | lineflag::kDsrFlow | lineflag::kOutXonXoff |
                     lineflag::kInXonXoff);
    // DTR and RTS stay as the port has them unless they were handshaking.
    if ((state.flags & lineflag::kDtrControl) == kDtrHandshake)
        state.flags = (state.flags & ~lineflag::kDtrControl) | lineflag::kDtrControlOn;
    // The whole two-bit field is cleared before the new value goes in; setting bits alone would
    // leave the handshake bit standing beside it.
    if ((state.flags & lineflag::kRtsControl) == kRtsHandshake)
        state.flags = (state.flags & ~lineflag::kRtsControl) | lineflag::kRtsControlOn;
    return state;
}

// Every write comes before the first line-state read-back, so the comparisons see the device after
// all settings were made, including any effect of a later write on an earlier one. Expects an open
// device.
std::int32_t configurePanelLine(serial::SerialDevice& device, const SerialLineSettings& line)
{
    LineState state;
    if (!device.readLineState(state).ok())
        return PortResult::kReadConfigurationFailed;
    // Kept until the read-back, which compares the device against exactly this state.
    const LineState written = panelLineState(state, line);
    if (!device.writeLineState(written).ok())
        return PortResult::kWriteConfigurationFailed;

    serial::Timeouts timeouts;
    // Only the success of this read counts: a port that cannot report its time-outs ends with 28
    // before new ones are written.
    if (!device.readTimeouts(timeouts).ok())
        return PortResult::kReadTimeoutsFailed;
    if (!device.writeTimeouts(line.timeouts).ok())
        return PortResult::kWriteTimeoutsFailed;

    if (!device.setQueueSizes(line.inputQueue, line.outputQueue).ok())
        return PortResult::kSetQueueSizesFailed;

    std::uint32_t mask = 0;
    if (!device.readEventMask(mask).ok())
        return PortResult::kReadEventMaskFailed;
    // Adds to the events the port already had instead of replacing them. The combined mask is also
    // what the last read-back expects.
    mask |= line.addedEvents;
    if (!device.writeEventMask(mask).ok())
        return PortResult::kWriteEventMaskFailed;

    // Codes are nonzero on failure and kOk is 0, so the condition holds just when a test failed.
    if (const std::int32_t code = readBackLineState(device, written))
        return code;
    serial::DeviceProperties properties;
    if (!device.readProperties(properties).ok())
        return PortResult::kReadPropertiesFailed;
    // The driver may give more than was asked: with 128 requested, 4096 passes and 127 gives 466.
    // The output queue is not compared.
    if (properties.currentInputQueue < line.inputQueue)
        return PortResult::kInputQueueTooSmall;
    if (const std::int32_t code = readBackTimeouts(device, line.timeouts))
        return code;
    return readBackEventMask(device, mask);
}

// Unlike the configure routine it leaves flow control and the DTR and RTS modes as the port has
// them, and does not touch time-outs, queues or the event mask.
LineCheckOutcome checkLineSettings(serial::SerialDevice& device, const SerialLineSettings& line)
{
    LineState tried;
    if (!device.readLineState(tried).ok())
        return {PortResult::kReadConfigurationFailed, {}};
    setFraming(tried, line);
    if (!device.writeLineState(tried).ok())
        return {PortResult::kWriteConfigurationFailed, {}};
    LineState read;
    if (!device.readLineState(read).ok())
        return {PortResult::kReadConfigurationFailed, {}};

    // Speed and framing are tested before the other fields, so a port that changes both its baud
    // rate and its flags reports 21, not 20.
    if (read.baudRate != tried.baudRate)
        return {PortResult::kCheckBaudRateDiffers, QString::number(line.baudRate)};
    if (read.dataBits != tried.dataBits)
        return {PortResult::kCheckDataBitsDiffer, QString::number(line.dataBits)};
    if (read.stopBits != tried.stopBits)
        return {PortResult::kCheckStopBitsDiffer, QString::number(static_cast<int>(line.stopBits))};
    if (read.parity != tried.parity)
        return {PortResult::kCheckParityDiffers, QString::number(static_cast<int>(line.parity))};
    // Here the flags are compared as one whole word, so a change in any bit counts, also in bits
    // the configure routine's read-back passes over.
    for (const CheckField& field : kCheckFields)
        if (field.differs(tried, read))
            return {PortResult::kCheckFieldDiffers, QString::fromLatin1(field.name)};
    return {};
}

} // namespace wirelink
