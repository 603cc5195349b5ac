#pragma once
// The panel line and the two ways a port is put on it: the configure
// routine with its read-back (every sender, OpenPort), and the line-settings
// check of CheckPort. Both work on an open device and return a PortResult
// code; neither opens, waits, closes or records anything.

#include "platform/serial/serialdevice.h"

#include <QString>

#include <cstdint>

namespace wirelink {

// The one line setting the panels use.
struct SerialLineSettings {
    std::uint32_t baudRate = 9600;
    std::uint8_t dataBits = 8;
    lumiscroll::serial::Parity parity = lumiscroll::serial::Parity::None;
    lumiscroll::serial::StopBits stopBits = lumiscroll::serial::StopBits::Two;
    std::uint32_t inputQueue = 128;
    std::uint32_t outputQueue = 0; // the driver's choice
    // A read returns at once with what has arrived, or waits at most 50 ms
    // for the first byte; writes have no time-out of their own.
    lumiscroll::serial::Timeouts timeouts{lumiscroll::serial::kMaxTimeout, lumiscroll::serial::kMaxTimeout, 50, 0, 0};
    // Added to the port's event mask: character received, transmit buffer
    // empty, receive-line-signal change.
    std::uint32_t addedEvents = lumiscroll::serial::event::kCharReceived | lumiscroll::serial::event::kTransmitEmpty |
                                lumiscroll::serial::event::kCarrierChange;
};

inline constexpr SerialLineSettings kPanelLine{};

// The line state the configure routine writes: the port's own with the
// panel's speed and framing, binary, no parity check and no flow control of
// any kind, so that every byte value passes unchanged.
lumiscroll::serial::LineState panelLineState(lumiscroll::serial::LineState portState,
                                             const SerialLineSettings& line = kPanelLine);

// Reads the configuration, writes the panel line, time-outs, queue sizes and
// event mask, and reads all of it back: 0, or the code of the first step or
// read-back test that fails (26 to 31, 38, 39, 448 to 481).
std::int32_t configurePanelLine(lumiscroll::serial::SerialDevice& device, const SerialLineSettings& line = kPanelLine);

struct LineCheckOutcome {
    std::int32_t code = 0;
    QString detail; // the expected setting or the name of the field that differs
};

// Tries the panel's speed and framing on the port's line state and compares
// what reads back: 0, 21 to 24 ("9600", "8", "2", "0"), or 20 with the name
// of the first other field that differs ("Flags", "XonLim", "XoffLim",
// "XonChar", "XoffChar", "EvtChar", "ErrorChar", "EofChar"); 26 or 27 when
// the line state cannot be read or written at all.
LineCheckOutcome checkLineSettings(lumiscroll::serial::SerialDevice& device, const SerialLineSettings& line = kPanelLine);

} // namespace wirelink
