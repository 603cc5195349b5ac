#pragma once
// The list of stored messages in the registry.
//
// Layout
//   Key HKEY_CURRENT_USER "\SOFTWARE\Blenstad\Lumiscroll\Messages List", one
//   subkey per message: "LxQuicknote0", "LxQuicknote1", ... (the index in
//   decimal without leading zeros). Each holds three string values:
//   "LxQuicknoteName", "LxQuicknoteCmd" and "LxQuicknoteText". Indexes run
//   from 0 without gaps: the first missing subkey ends the list, and nothing
//   behind it is listed or found; at most 50 entries (0 to 49) are read.
//   Names and lookups go through Sendwise's list functions; this unit reads,
//   writes and deletes the entries themselves.
//
// Results
//   kListDone (1), or kListKeyMissing (48) when the list key is not there
//   for an operation that does not create it. kListNotWritten (0) when the
//   registry refused a change or the index lies outside 0 to 49; an entry can
//   then be left with only some of its values written, and the missing ones
//   read as their defaults.
//
// A value that is missing or of another type than string reads as its
// default: "Unknown" for the name and the text, "F1,R,M,\"\"," for the
// command.

#include "direct_messages/core/storedmessage.h"

#include "common/resultcodes.h"
#include "platform/registry/registry.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace directmessages {

namespace registry = lumiscroll::registry;
using std::int32_t;

inline constexpr char16_t kMessagesListKey[] = u"\\SOFTWARE\\Blenstad\\Lumiscroll\\Messages List";
// Quicknote names both the subkeys and the values with this prefix.
inline constexpr char16_t kEntryPrefix[] = u"LxQuicknote";
inline constexpr char16_t kNameValue[] = u"Name";
inline constexpr char16_t kCmdValue[] = u"Cmd";
inline constexpr char16_t kTextValue[] = u"Text";
inline constexpr int kMaxStoredMessages = 50;

inline constexpr char16_t kMissingName[] = u"Unknown";
inline constexpr char16_t kMissingCmd[] = u"F1,R,M,\"\",";
inline constexpr char16_t kMissingText[] = u"Unknown";

inline constexpr int32_t kListDone = 1;
inline constexpr int32_t kListKeyMissing = lumiscroll::result::kRegistryKeyMissing;
inline constexpr int32_t kListNotWritten = 0;

// "LxQuicknote" + index: the subkey of one entry.
QString entryKeyName(int index);

// Quicknote's calls. root is the registry root (the current user's),
// listKey kMessagesListKey, keyPrefix and valuePrefix kEntryPrefix.

// kListKeyMissing with the outputs unchanged when listKey does not exist;
// otherwise each output is set from its value or its default (all defaults
// for an entry that is not there) and the result is kListDone.
int32_t ReadStoredMessage(const registry::Key& root, const QString& listKey, const QString& keyPrefix,
                          const QString& valuePrefix, int32_t index, QString& name, QString& cmd, QString& text);

// Creates the list key and the entry when missing and writes the three
// values: kListDone, or kListNotWritten.
int32_t WriteStoredMessage(const registry::Key& root, const QString& listKey, const QString& keyPrefix,
                           const QString& valuePrefix, int32_t index, const QString& name, const QString& cmd,
                           const QString& text);

// Deletes the entry at index and moves each entry behind it, up to the
// listedCount names that were listed before the delete, one index down, so
// that the indexes are gapless again. kListKeyMissing when listKey does not
// exist (nothing changes), kListNotWritten when the registry refused a step
// (the steps before it stay done).
int32_t DeleteStoredMessage(const registry::Key& root, const QString& listKey, const QString& keyPrefix,
                            int32_t index, int32_t listedCount);

// The same on the suite's list (kMessagesListKey, kEntryPrefix) below root,
// with StoredMessage values and the registry's reasons.

// Nothing when the list key does not exist.
std::optional<StoredMessage> readStoredMessage(const registry::Key& root, int index);
// Writes message at message.index.
registry::Status writeStoredMessage(const registry::Key& root, const StoredMessage& message);

} // namespace directmessages
