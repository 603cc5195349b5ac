#include "shared_dialogs/core/registrylists.h"

#include "platform/registry/keypath.h"

#include <QLoggingCategory>

#include <algorithm>
#include <functional>
#include <limits>

namespace sendwise::core {
namespace {

Q_LOGGING_CATEGORY(lcLists, "sendwise.registry")

char16_t foldAscii(char16_t c)
{
    return (c >= u'A' && c <= u'Z') ? char16_t(c - u'A' + u'a') : c;
}

bool startsWithFolded(QStringView text, QStringView prefix)
{
    if (text.size() < prefix.size())
        return false;
    for (qsizetype i = 0; i < prefix.size(); ++i) {
        if (foldAscii(text[i].unicode()) != foldAscii(prefix[i].unicode()))
            return false;
    }
    return true;
}

// "0", "17"; not "", "017", "+1", "1a", nor anything beyond an int.
std::optional<int> canonicalNumber(QStringView digits)
{
    if (digits.isEmpty() || (digits.size() > 1 && digits[0] == u'0'))
        return std::nullopt;
    qint64 value = 0;
    for (const QChar c : digits) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
        if (value > std::numeric_limits<int>::max())
            return std::nullopt;
    }
    return static_cast<int>(value);
}

// The entry numbers a scan visits, given the numbers that are there: 0, 1,
// ... up to the first missing one, or every present number below count.
std::vector<int> numbersToVisit(const std::vector<int>& present, const ListScan& scan)
{
    std::vector<int> visit;
    for (const int number : present) {
        if (number >= scan.count)
            break;
        if (scan.stopAtGap && number != static_cast<int>(visit.size()))
            break;
        visit.push_back(number);
    }
    return visit;
}

// Calls read for each entry of the scan in number order; read answers
// whether the entry was there (a missing entry ends a scan that stops at
// gaps). Entries are found from the key's listing, so a scan costs what the
// list holds, whatever count the caller gives. False when the key does not
// exist.
using EntryReader = std::function<bool(const registry::Key& key, const QString& valueName, int number)>;

bool forEachEntry(const registry::Key& root, const ListScan& scan, const EntryReader& read)
{
    const registry::Result<registry::Key> key = root.openSubkey(scan.key);
    if (!key)
        return false;
    if (!isPlainName(scan.valueName))
        return true; // a list whose entries can hold nothing

    const bool flat = scan.subkeyPrefix.isEmpty();
    const QString& prefix = flat ? scan.valueName : scan.subkeyPrefix;
    const QStringList names = flat ? key->valueNames() : key->subkeyNames();
    for (const int number : numbersToVisit(numbersPresent(names, prefix), scan)) {
        const QString name = *numberedName(prefix, number);
        bool there = false;
        if (flat) {
            there = read(*key, name, number);
        } else if (const registry::Result<registry::Key> entry = key->openSubkey(name)) {
            there = true; // a subkey without the value adds nothing but is no gap
            read(*entry, scan.valueName, number);
        }
        if (!there && scan.stopAtGap)
            break;
    }
    return true;
}

// The values of one type of a scan; entries holding another type add
// nothing (and are gaps in the flat form).
template <class T>
std::optional<QList<T>> readList(const registry::Key& root, const ListScan& scan,
                                 std::optional<T> (registry::Key::*read)(const QString&) const)
{
    QList<T> list;
    const bool found = forEachEntry(root, scan, [&](const registry::Key& key, const QString& valueName, int) {
        const std::optional<T> value = (key.*read)(valueName);
        if (value)
            list.append(*value);
        return value.has_value();
    });
    if (!found)
        return std::nullopt;
    return list;
}

} // namespace

bool isPlainName(const QString& name)
{
    return !name.contains(lumiscroll::registry::keypath::kSeparator) && !name.contains(QChar(u'\0'));
}

std::optional<QString> numberedName(const QString& prefix, int number)
{
    if (!isPlainName(prefix) || number < 0)
        return std::nullopt;
    return prefix + QString::number(number);
}

std::vector<int> numbersPresent(const QStringList& names, const QString& prefix)
{
    std::vector<int> numbers;
    if (!isPlainName(prefix))
        return numbers;
    for (const QString& name : names) {
        if (!startsWithFolded(name, prefix))
            continue;
        if (const std::optional<int> number = canonicalNumber(QStringView(name).mid(prefix.size())))
            numbers.push_back(*number);
    }
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    return numbers;
}

std::optional<QStringList> readStringList(const registry::Key& root, const ListScan& scan)
{
    return readList<QString>(root, scan, &registry::Key::readString);
}

std::optional<QList<std::int32_t>> readIntegerList(const registry::Key& root, const ListScan& scan)
{
    return readList<std::int32_t>(root, scan, &registry::Key::readInt32);
}

ListMatch findInList(const registry::Key& root, const ListScan& scan, const QString& text)
{
    ListMatch match;
    match.keyExists = forEachEntry(root, scan, [&](const registry::Key& key, const QString& valueName, int number) {
        const std::optional<QString> value = key.readString(valueName);
        if (!match.number && value && *value == text)
            match.number = number;
        return value.has_value();
    });
    return match;
}

registry::Status moveSubkey(const registry::Key& parent, const QString& from, const QString& to)
{
    // A copy merges into what is there; the moved key must arrive alone.
    if (parent.subkeyExists(to)) {
        registry::Status cleared = parent.deleteSubkey(to);
        if (!cleared)
            return cleared;
    }
    registry::Status copied = parent.copySubkey(from, to);
    if (!copied)
        return copied;
    return parent.deleteSubkey(from);
}

registry::Status eraseNumberedSubkey(const registry::Key& list, const QString& prefix, int number)
{
    const std::optional<QString> erased = numberedName(prefix, number);
    if (!erased)
        return {registry::Error::InvalidArgument, QStringLiteral("no such entry name")};
    qCDebug(lcLists).noquote() << "erasing" << *erased << "of" << list.path();
    if (list.subkeyExists(*erased)) {
        registry::Status deleted = list.deleteSubkey(*erased);
        if (!deleted)
            return deleted;
    }
    for (const int later : numbersPresent(list.subkeyNames(), prefix)) {
        if (later <= number)
            continue;
        registry::Status moved = moveSubkey(list, *numberedName(prefix, later), *numberedName(prefix, later - 1));
        if (!moved)
            return moved;
    }
    return {};
}

} // namespace sendwise::core
