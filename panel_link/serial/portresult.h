#pragma once
// The result codes of the serial port layer. Each read-back test has its
// own code; the tests run in the order of the configure routine, which is
// not the numeric order.

#include <cstdint>

namespace wirelink::PortResult {

inline constexpr std::int32_t kOk = 0;
inline constexpr std::int32_t kCannotOpen = 17;   // any other reason
inline constexpr std::int32_t kNoSuchPort = 18;   // also: the name is no terminal device
inline constexpr std::int32_t kAccessDenied = 19; // in use, or no permission

// The line-settings check of CheckPort.
inline constexpr std::int32_t kCheckFieldDiffers = 20;
inline constexpr std::int32_t kCheckBaudRateDiffers = 21;
inline constexpr std::int32_t kCheckDataBitsDiffer = 22;
inline constexpr std::int32_t kCheckStopBitsDiffer = 23;
inline constexpr std::int32_t kCheckParityDiffers = 24;

inline constexpr std::int32_t kReadConfigurationFailed = 26;
inline constexpr std::int32_t kWriteConfigurationFailed = 27;
inline constexpr std::int32_t kReadTimeoutsFailed = 28;
inline constexpr std::int32_t kWriteTimeoutsFailed = 29;
inline constexpr std::int32_t kReadEventMaskFailed = 30;
inline constexpr std::int32_t kWriteEventMaskFailed = 31;
inline constexpr std::int32_t kSetQueueSizesFailed = 38;
inline constexpr std::int32_t kReadPropertiesFailed = 39;
// A write that failed or found no room within its bound, a read that
// failed, or a device that went away while open (a USB adapter pulled).
inline constexpr std::int32_t kLineFailed = 40;
// The connection check got no answer or a wrong one.
inline constexpr std::int32_t kNoConnectionAnswer = 41;

// Read-back of the configure routine.
inline constexpr std::int32_t kBaudRateDiffers = 448;
inline constexpr std::int32_t kDataBitsDiffer = 449;
inline constexpr std::int32_t kStopBitsDiffer = 450;
inline constexpr std::int32_t kParityDiffers = 451;
inline constexpr std::int32_t kErrorCharDiffers = 453;
inline constexpr std::int32_t kXoffLimitDiffers = 454;
inline constexpr std::int32_t kXonLimitDiffers = 455;
inline constexpr std::int32_t kXonCharDiffers = 456;
inline constexpr std::int32_t kXoffCharDiffers = 457;
inline constexpr std::int32_t kBinaryFlagDiffers = 460;
inline constexpr std::int32_t kParityCheckFlagDiffers = 461;
inline constexpr std::int32_t kErrorReplacementFlagDiffers = 462;
inline constexpr std::int32_t kContinueAfterXoffFlagDiffers = 463;
inline constexpr std::int32_t kOutXonXoffFlagDiffers = 464;
inline constexpr std::int32_t kInXonXoffFlagDiffers = 465;
inline constexpr std::int32_t kInputQueueTooSmall = 466;
// Read interval, read multiplier, read constant, write multiplier, write
// constant: 468 to 472.
inline constexpr std::int32_t kReadIntervalTimeoutDiffers = 468;
// Event mask bit n: 473 + n, for n from 0 to 8.
inline constexpr std::int32_t kEventMaskBit0Differs = 473;

} // namespace wirelink::PortResult
