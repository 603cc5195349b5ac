#pragma once
// Numbered entries in the registry, the layout every shared list of the
// suite uses: either one subkey per entry (Key\Prefix0, Key\Prefix1, ...,
// each holding a value ValueName) or, in the flat form with an empty subkey
// prefix, values ValueName0, ValueName1, ... of Key itself. Numbers are
// decimal from 0.
//
// The key path comes from the caller and is used as it is; entry names are
// only ever the caller's prefix followed by a number. A prefix holding a key
// separator or a NUL would name something outside the list, so it names
// nothing: its entries read as missing and are never written.
//
// Missing keys and values read as missing (results as the exports define
// them); nothing here shows anything or throws.

#include "platform/registry/registry.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

namespace sendwise::core {

namespace registry = lumiscroll::registry;

// A prefix (or a fixed name) that may be joined with a number into one key
// or value name: no key separator, no NUL.
bool isPlainName(const QString& name);

// prefix + number in decimal; nothing when prefix is not plain or number is
// negative.
std::optional<QString> numberedName(const QString& prefix, int number);

// The numbers n for which names holds prefix + n (n written as the
// registry's writers write it: decimal, no sign, no leading zero), matched
// as the registry matches names (ASCII letters without regard to case).
// Ascending, without repeats.
std::vector<int> numbersPresent(const QStringList& names, const QString& prefix);

// One scan of a numbered list: entries 0 to count - 1, stopping at the first
// missing one when stopAtGap is set, else passing over missing ones.
struct ListScan {
    QString key;          // below the root
    QString subkeyPrefix; // empty: the flat form
    QString valueName;
    int count = 0;
    bool stopAtGap = true;
};

// The string values of the scan in number order; nothing when the key does
// not exist. In the subkey form an entry whose subkey exists but holds no
// such string adds nothing (and is no gap); in the flat form a value that is
// missing or of another type is a gap.
std::optional<QStringList> readStringList(const registry::Key& root, const ListScan& scan);
// The same for 32-bit integer values.
std::optional<QList<std::int32_t>> readIntegerList(const registry::Key& root, const ListScan& scan);

struct ListMatch {
    bool keyExists = false;
    std::optional<int> number; // the lowest entry whose value equals the text
};

// The lowest-numbered entry whose string value equals text exactly (case
// counts); the scan ends at a missing entry when stopAtGap is set.
ListMatch findInList(const registry::Key& root, const ListScan& scan, const QString& text);

// Deletes subkey prefix + number of list and moves every later numbered
// subkey down by one, in order, so that the numbers stay gapless. A move is
// a copy followed by the deletion of the source: an interrupted renumbering
// may leave an entry twice but never loses one.
registry::Status eraseNumberedSubkey(const registry::Key& list, const QString& prefix, int number);

// Moves subkey from of parent, with its values and subkeys, to to; a key
// already at to is replaced, nothing of it stays.
registry::Status moveSubkey(const registry::Key& parent, const QString& from, const QString& to);

} // namespace sendwise::core
