/*
 * Stores numbered send profiles in the registry and reads them back. Reading and writing build the
 * subkey path through the same helper and share the value names, so a profile written under one
 * index is found again under it. A missing profile yields nothing, while a missing value inside an
 * existing profile falls back to the caller's defaults. Writing needs the parent key to exist
 * already and creates only below it.
 */
#include "shared_dialogs/core/batchprofiles.h"

namespace sendwise::core {
namespace {

const QString kNameOfProfile = QStringLiteral("NameOfProfile");
const QString kLastSendTestDir = QStringLiteral("LastSendTestDir");
const QString kCheckSyntax = QStringLiteral("CheckSyntax");
const QString kSend = QStringLiteral("Send");
const QString kSendSubfiles = QStringLiteral("SendSubfiles");
const QString kInterDelay = QStringLiteral("InterDelay");
const QString kEndChars = QStringLiteral("EndChars");

// Any nonzero number counts as true; fallback applies only when the read yields no number, so a
// stored 0 stays false even if the default is true.
bool readBoolean(const registry::Key& key, const QString& name, bool fallback)
{
    const std::optional<std::int32_t> stored = key.readInt32(name);
    return stored ? *stored != 0 : fallback;
}

// Passes on the refusal of numberedName as an empty result, which the reader reports as no profile
// and the writer as Failed.
std::optional<QString> profilePath(const QString& profileKey, const QString& prefix, int index)
{
    const std::optional<QString> name = numberedName(prefix, index);
    if (!name)
        return std::nullopt;
    return profileKey + u'\\' + *name;
}

} // namespace

QString profileKeyOf(const QString& program)
{
    return QStringLiteral("\\SOFTWARE\\Blenstad\\Lumiscroll\\Batch Profile\\") + program;
}

std::optional<BatchProfile> readBatchProfile(const registry::Key& root, const QString& profileKey,
                                             const QString& prefix, int index, const BatchProfile& defaults)
{
    const std::optional<QString> path = profilePath(profileKey, prefix, index);
    if (!path)
        return std::nullopt;
    const registry::Result<registry::Key> key = root.openSubkey(*path);
    if (!key)
        return std::nullopt;
    // Each value falls back on its own, so a profile holding only "Send" = 0 returns Send false
    // and the other six fields from defaults.
    BatchProfile profile;
    profile.NameOfProfile = key->readString(kNameOfProfile).value_or(defaults.NameOfProfile);
    profile.LastSendTestDir = key->readString(kLastSendTestDir).value_or(defaults.LastSendTestDir);
    profile.CheckSyntax = readBoolean(*key, kCheckSyntax, defaults.CheckSyntax);
    profile.Send = readBoolean(*key, kSend, defaults.Send);
    profile.SendSubfiles = readBoolean(*key, kSendSubfiles, defaults.SendSubfiles);
    profile.InterDelay = key->readInt32(kInterDelay).value_or(defaults.InterDelay);
    profile.EndChars = key->readInt32(kEndChars).value_or(defaults.EndChars);
    return profile;
}

ProfileWrite writeBatchProfile(const registry::Key& root, const QString& profileKey, const QString& prefix,
                               int index, const BatchProfile& profile)
{
    // Tested before the Create open below, so a program without a profile key gets KeyMissing and
    // no new subkey.
    if (!root.subkeyExists(profileKey))
        return ProfileWrite::KeyMissing;
    const std::optional<QString> path = profilePath(profileKey, prefix, index);
    if (!path)
        return ProfileWrite::Failed;
    const registry::Result<registry::Key> key = root.openSubkey(*path, registry::OpenMode::Create);
    if (!key)
        return ProfileWrite::Failed;
    // The && chain stops at the first write that fails. Failed can therefore leave the earlier
    // values already stored, with the two strings written last.
    const bool written = key->writeInt32(kCheckSyntax, profile.CheckSyntax ? 1 : 0).ok() &&
                         key->writeInt32(kSend, profile.Send ? 1 : 0).ok() &&
                         key->writeInt32(kSendSubfiles, profile.SendSubfiles ? 1 : 0).ok() &&
                         key->writeInt32(kEndChars, profile.EndChars).ok() &&
                         key->writeInt32(kInterDelay, profile.InterDelay).ok() &&
                         key->writeString(kNameOfProfile, profile.NameOfProfile).ok() &&
                         key->writeString(kLastSendTestDir, profile.LastSendTestDir).ok();
    return written ? ProfileWrite::Written : ProfileWrite::Failed;
}

} // namespace sendwise::core
