#pragma once
// Batch profiles: named send settings under which a document editor sends
// from the command line. Profile N of a program is the subkey
// <profile key>\<prefix>N (the suite's prefix "LxBatProfile") with the values
// "NameOfProfile" and "LastSendTestDir" (strings), "CheckSyntax", "Send" and
// "SendSubfiles" (Booleans as 32-bit 0/1), "InterDelay" (ms) and
// "EndChars" (ints); its communication options lie in its "Communicate"
// subkey.

#include "shared_dialogs/core/registrylists.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace sendwise::core {

inline constexpr int kProfileScanCount = 100;

struct BatchProfile {
    QString NameOfProfile;
    QString LastSendTestDir;
    bool CheckSyntax = true;
    bool Send = true;
    bool SendSubfiles = true;
    std::int32_t InterDelay = 400;
    std::int32_t EndChars = 1;

    bool operator==(const BatchProfile&) const = default;
};

// The key of one program's profiles: "\SOFTWARE\Blenstad\Lumiscroll\Batch
// Profile\" + program.
QString profileKeyOf(const QString& program);

// Profile index of profileKey; missing values from defaults. Nothing when
// its subkey does not exist.
std::optional<BatchProfile> readBatchProfile(const registry::Key& root, const QString& profileKey,
                                             const QString& prefix, int index, const BatchProfile& defaults);

enum class ProfileWrite { Written, KeyMissing, Failed };
// Writes profile index, creating its subkey when missing; KeyMissing (and
// nothing written) when profileKey does not exist.
ProfileWrite writeBatchProfile(const registry::Key& root, const QString& profileKey, const QString& prefix,
                               int index, const BatchProfile& profile);

} // namespace sendwise::core
