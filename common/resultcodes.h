#pragma once
// Result codes shared across the suite's libraries. Each family's codes are
// named where their subsystem defines them; these are the ones every layer
// meets.

namespace lumiscroll::result {

constexpr int kOk = 0;
constexpr int kUnspecificError = 1;
constexpr int kExceptionCaught = 4;
constexpr int kCheckPassFinished = 32;
constexpr int kSendPassFinished = 33;
constexpr int kRegistryKeyMissing = 48;

} // namespace lumiscroll::result
