/*
 * Stores messages as registry subkeys numbered by index and closes up the numbers after a delete.
 * One set of entry points takes the key and prefixes and returns a result code, the other is fixed
 * to the suite's list and returns values or a Status; both meet in readEntry and writeEntry, so
 * defaults and range checks are the same for either. Deleting works on whole subkeys and does not
 * look at their values. No list state is held between calls: each one opens the keys it needs
 * below root.
 */
#include "direct_messages/core/storedmessagelist.h"

#include <QLoggingCategory>

namespace directmessages {

namespace {

Q_LOGGING_CATEGORY(lcStoredMessages, "lumiscroll.storedmessages", QtWarningMsg)

using registry::Error;
using registry::Key;
using registry::OpenMode;
using registry::Result;
using registry::Status;

// Where one list lies: Quicknote passes the key and both prefixes.
struct ListLayout {
    QString listKey;
    QString keyPrefix;
    QString valuePrefix;

    QString entryPath(int index) const
    {
        return listKey + QLatin1Char('\\') + keyPrefix + QString::number(index);
    }
};

ListLayout suiteList()
{
    const QString prefix = QString::fromUtf16(kEntryPrefix);
    return {QString::fromUtf16(kMessagesListKey), prefix, prefix};
}

// Applied to writes. readEntry takes an index as it comes, and a delete refuses just negative
// ones.
bool indexInList(int index)
{
    return index >= 0 && index < kMaxStoredMessages;
}

std::optional<StoredMessage> readEntry(const Key& root, const ListLayout& layout, int index)
{
    // The list key is checked by itself because a missing list and a missing entry have different
    // results: nothing for the first, all defaults for the second.
    if (!root.subkeyExists(layout.listKey))
        return std::nullopt;
    StoredMessage message{QString::fromUtf16(kMissingName), QString::fromUtf16(kMissingCmd),
                          QString::fromUtf16(kMissingText), index};
    // An entry that is not there reads as all defaults, like one without values.
    const Result<Key> entry = root.openSubkey(layout.entryPath(index));
    if (entry) {
        // A field is replaced only when a string was read, so an empty string counts as a value
        // and overrides the default.
        const auto read = [&](const char16_t* suffix, QString& field) {
            if (std::optional<QString> value = entry->readString(layout.valuePrefix + QString::fromUtf16(suffix)))
                field = *value;
        };
        read(kNameValue, message.name);
        read(kCmdValue, message.cmd);
        read(kTextValue, message.text);
    }
    return message;
}

Status writeEntry(const Key& root, const ListLayout& layout, const StoredMessage& message)
{
    // Checked before the key is opened for creation, so that a refused index leaves no list key or
    // subkey behind.
    if (!indexInList(message.index))
        return Status(Error::InvalidArgument,
                      QStringLiteral("index %1 lies outside the list (0 to %2)")
                          .arg(message.index)
                          .arg(kMaxStoredMessages - 1));
    const QString path = layout.entryPath(message.index);
    qCDebug(lcStoredMessages).noquote() << "writing stored message" << path;
    const Result<Key> entry = root.openSubkey(path, OpenMode::Create);
    if (!entry)
        return entry.status();
    // Each value is tried even when one before it failed: a value that could
    // not be written reads as its default, the others keep what was meant.
    Status first;
    // Keeps the first failure: when name and text both fail, the name's Status is the one
    // returned.
    const auto write = [&](const char16_t* suffix, const QString& data) {
        Status written = entry->writeString(layout.valuePrefix + QString::fromUtf16(suffix), data);
        if (!written && first.ok())
            first = std::move(written);
    };
    write(kNameValue, message.name);
    write(kCmdValue, message.cmd);
    write(kTextValue, message.text);
    return first;
}

// A move of one entry: its key with its values goes to the next lower index.
Status moveEntry(const Key& list, const QString& keyPrefix, int from, int to)
{
    const QString source = keyPrefix + QString::number(from);
    const QString target = keyPrefix + QString::number(to);
    // The source is deleted only after the copy succeeded, so a refused copy does not cost the
    // entry at its old index.
    Status copied = list.copySubkey(source, target);
    return copied ? list.deleteSubkey(source) : copied;
}

// The result code carries no reason, so the registry's own goes to the log here.
int32_t notWritten(const Status& status)
{
    qCWarning(lcStoredMessages).noquote() << "stored message list not written:" << status.detail();
    return kListNotWritten;
}

} // namespace

QString entryKeyName(int index)
{
    return QString::fromUtf16(kEntryPrefix) + QString::number(index);
}

int32_t ReadStoredMessage(const Key& root, const QString& listKey, const QString& keyPrefix,
                          const QString& valuePrefix, int32_t index, QString& name, QString& cmd, QString& text)
{
    const std::optional<StoredMessage> message = readEntry(root, {listKey, keyPrefix, valuePrefix}, index);
    if (!message)
        return kListKeyMissing;
    name = message->name;
    cmd = message->cmd;
    text = message->text;
    return kListDone;
}

int32_t WriteStoredMessage(const Key& root, const QString& listKey, const QString& keyPrefix,
                           const QString& valuePrefix, int32_t index, const QString& name, const QString& cmd,
                           const QString& text)
{
    const Status written = writeEntry(root, {listKey, keyPrefix, valuePrefix}, {name, cmd, text, index});
    return written ? kListDone : notWritten(written);
}

int32_t DeleteStoredMessage(const Key& root, const QString& listKey, const QString& keyPrefix, int32_t index,
                            int32_t listedCount)
{
    const Result<Key> list = root.openSubkey(listKey);
    // A delete does not create the list, and any failure to open it counts as a missing list.
    if (!list)
        return kListKeyMissing;
    if (index < 0)
        return notWritten(Status(Error::InvalidArgument, QStringLiteral("negative index %1").arg(index)));
    qCDebug(lcStoredMessages).noquote() << "deleting stored message" << index << "of" << listedCount;
    const Status deleted = list->deleteSubkey(keyPrefix + QString::number(index));
    // An entry that is already gone leaves only the renumbering to do.
    if (!deleted && deleted.error() != Error::KeyMissing)
        return notWritten(deleted);
    // Going upward keeps each target free: index was just deleted, and every move vacates the slot
    // the next one needs. With index 0 and listedCount 3, entry 1 goes to 0, 2 to 1, and 3 to 2 if
    // it exists. The last source is listedCount itself, one past the listed names, which still
    // catches a listed entry pushed back by one without a name. A missing source is skipped, so a
    // gap moves down with the rest.
    for (int j = index; j < listedCount; ++j) {
        if (!list->subkeyExists(keyPrefix + QString::number(j + 1)))
            continue;
        if (const Status moved = moveEntry(*list, keyPrefix, j + 1, j); !moved)
            return notWritten(moved);
    }
    return kListDone;
}

std::optional<StoredMessage> readStoredMessage(const Key& root, int index)
{
    return readEntry(root, suiteList(), index);
}

Status writeStoredMessage(const Key& root, const StoredMessage& message)
{
    return writeEntry(root, suiteList(), message);
}

} // namespace directmessages
