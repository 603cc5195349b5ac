/*
 * Keeps one program's batch profiles in the registry while letting the order in memory differ from
 * the numbers of the keys. m_names and m_keys run in parallel: entry p of both belongs to position
 * p, and reads and writes go through m_keys to find the key. Exchanging positions changes just
 * these two lists; renumber() later moves the stored values and communication options until key
 * and position agree. load() has to come first, and again after erase().
 */
#include "scheduling/profilist/core/profilelist.h"

#include "scheduling/profilist/core/profilisttabs.h"

#include "common/suitefolder.h"
#include "shared_dialogs/core/registrylists.h"

#include <QDir>
#include <QLoggingCategory>

#include <algorithm>
#include <utility>

namespace profilist {
namespace {

Q_LOGGING_CATEGORY(lcProfiles, "profilist.profiles")

namespace registry = lumiscroll::registry;
namespace core = sendwise::core;

const QString kNameValue = QStringLiteral("NameOfProfile");
const QString kTestFolderValue = QStringLiteral("LastSendTestDir");

QString profileName(int key)
{
    return kProfileKeyPrefix + QString::number(key);
}

// optionsOf(3) gives "LxBatProfile3\Communicate", relative to the program's list key.
QString optionsOf(int key)
{
    return profileName(key) + u'\\' + kCommunicateSubkey;
}

// Moves from to to when from is there.
bool moveWhenPresent(const registry::Key& list, const QString& from, const QString& to)
{
    if (!list.subkeyExists(from))
        return true;
    return core::moveSubkey(list, from, to).ok();
}

// A subkey that is not there counts as deleted, so callers fail only on a real refusal.
bool deleteWhenPresent(const registry::Key& list, const QString& name)
{
    return !list.subkeyExists(name) || list.deleteSubkey(name).ok();
}

} // namespace

QString defaultTestFolder()
{
    return lumiscroll::withTrailingSlash(QDir::homePath());
}

BatchProfile shownProfileDefaults()
{
    BatchProfile defaults;
    defaults.NameOfProfile = QStringLiteral("Fisrt profile");
    defaults.LastSendTestDir = defaultTestFolder();
    return defaults;
}

// Differs from the shown defaults in the name alone; the test folder is the same.
BatchProfile renumberProfileDefaults()
{
    BatchProfile defaults = shownProfileDefaults();
    defaults.NameOfProfile = QStringLiteral("First profile");
    return defaults;
}

ProfileList::ProfileList(registry::Key currentUser, QString profileKey)
    : m_root(std::move(currentUser)), m_profileKey(std::move(profileKey))
{
}

void ProfileList::load()
{
    const core::ListScan scan{m_profileKey, kProfileKeyPrefix, kNameValue, kMaxProfiles, true};
    // A list that cannot be read becomes an empty one, not an error.
    m_names = core::readStringList(m_root, scan).value_or(QStringList());
    m_keys.resize(m_names.size());
    for (std::size_t position = 0; position < m_keys.size(); ++position)
        m_keys[position] = static_cast<int>(position);

    std::int32_t stored = 0;
    if (const std::optional<registry::Key> list = listKey())
        stored = list->readInt32(kDefaultProfileValue).value_or(0);
    // With three profiles a stored 7 becomes 2 and a stored -1 becomes 0. The inner max keeps the
    // upper bound at 0 for an empty list, as clamp needs bounds in order.
    m_defaultProfile = std::clamp(stored, 0, std::max(count() - 1, 0));
}

std::optional<int> ProfileList::positionOf(const QString& name) const
{
    const qsizetype position = m_names.indexOf(name);
    if (position < 0)
        return std::nullopt;
    return static_cast<int>(position);
}

// The position must lie within the list, or keyAt() throws; the same holds for the other methods
// that go through it.
std::optional<BatchProfile> ProfileList::read(int position, const BatchProfile& defaults) const
{
    return core::readBatchProfile(m_root, m_profileKey, kProfileKeyPrefix, keyAt(position), defaults);
}

bool ProfileList::write(int position, const BatchProfile& profile) const
{
    return core::writeBatchProfile(m_root, m_profileKey, kProfileKeyPrefix, keyAt(position), profile) ==
           core::ProfileWrite::Written;
}

// Changes the name in memory alone; write() is what stores it.
void ProfileList::rename(int position, const QString& name)
{
    m_names[position] = name;
}

// Both refusals that need no registry come first, so a taken name or a full list changes nothing
// there.
ProfileList::AddResult ProfileList::add(const BatchProfile& profile)
{
    if (positionOf(profile.NameOfProfile))
        return AddResult::NameTaken;
    if (count() >= kMaxProfiles)
        return AddResult::ListFull;
    // The program's first profile makes its key.
    const registry::Result<registry::Key> list = m_root.openSubkey(m_profileKey, registry::OpenMode::Create);
    if (!list)
        return AddResult::Failed;
    // Exchanges only shuffle the numbers 0 to count() - 1 among the positions, so count() is the
    // next free one even before a save: three profiles use 0 to 2 and the new one gets 3.
    const int key = count();
    qCDebug(lcProfiles).noquote() << "adding" << profileName(key) << "to" << m_profileKey;
    const QString added = profileName(key);
    // Clears a key left under this number, so that its old values do not mix with the copy.
    if (!deleteWhenPresent(*list, added))
        return AddResult::Failed;
    // This is key 0, which after an unsaved exchange need not be the profile shown first.
    const QString model = profileName(0);
    // The first profile has nothing to copy from and starts without communication options.
    if (key != 0 && list->subkeyExists(model) && !list->copySubkey(model, added).ok())
        return AddResult::Failed;
    if (core::writeBatchProfile(m_root, m_profileKey, kProfileKeyPrefix, key, profile) !=
        core::ProfileWrite::Written)
        return AddResult::Failed;
    // Names and keys grow together, and only after the last write has succeeded.
    m_names.append(profile.NameOfProfile);
    m_keys.push_back(key);
    return AddResult::Added;
}

// After this the remaining entries of m_keys are out of date: erasing key 1 of 0, 1, 2 leaves {0,
// 2} in memory while the last profile now lies under key 1. Hence the need for load().
bool ProfileList::erase(int position)
{
    const std::optional<registry::Key> list = listKey();
    if (!list)
        return false;
    // Looked up before the lists shrink, since the position then names the next profile.
    const int key = keyAt(position);
    m_names.removeAt(position);
    m_keys.erase(m_keys.begin() + position);
    return core::eraseNumberedSubkey(*list, kProfileKeyPrefix, key).ok();
}

// Name and key number travel together, so each name still leads to its own profile.
void ProfileList::exchange(int a, int b)
{
    m_names.swapItemsAt(a, b);
    std::swap(m_keys[static_cast<std::size_t>(a)], m_keys[static_cast<std::size_t>(b)]);
}

bool ProfileList::writeDefaultProfile(int position) const
{
    const std::optional<registry::Key> list = listKey();
    return list && list->writeInt32(kDefaultProfileValue, position).ok();
}

// Settles positions from the front. With keys {2, 0, 1}, step 0 exchanges keys 0 and 2 and gives
// {0, 2, 1}; step 1 exchanges keys 1 and 2 and gives {0, 1, 2}.
bool ProfileList::renumber()
{
    const std::optional<registry::Key> list = listKey();
    // Without a list key there is nothing to renumber, which is a success only for an empty list.
    if (!list)
        return count() == 0;
    // Options parked by a renumbering that did not finish would otherwise be
    // handed to the wrong profile.
    if (!deleteWhenPresent(*list, kParkedOptions1) || !deleteWhenPresent(*list, kParkedOptions2))
        return false;
    for (int i = 0; i < count(); ++i) {
        const int j = m_keys[static_cast<std::size_t>(i)];
        if (j == i)
            continue;
        qCDebug(lcProfiles).noquote() << "exchanging" << profileName(i) << "and" << profileName(j) << "of"
                                      << m_profileKey;
        if (!exchangeKeys(*list, i, j))
            return false;
        // The position that still names key i now finds its profile under j.
        for (std::size_t q = static_cast<std::size_t>(i) + 1; q < m_keys.size(); ++q) {
            if (m_keys[q] == i) {
                m_keys[q] = j;
                break;
            }
        }
        // m_keys is updated only after its exchange succeeded, so a failure leaves this entry on
        // its former key.
        m_keys[static_cast<std::size_t>(i)] = i;
    }
    return true;
}

bool ProfileList::exchangeKeys(const registry::Key& list, int a, int b) const
{
    const BatchProfile defaults = renumberProfileDefaults();
    // Both profiles are read before either key is written, as the first write replaces what the
    // second one needs.
    const BatchProfile profileA =
        core::readBatchProfile(m_root, m_profileKey, kProfileKeyPrefix, a, defaults).value_or(defaults);
    const BatchProfile profileB =
        core::readBatchProfile(m_root, m_profileKey, kProfileKeyPrefix, b, defaults).value_or(defaults);
    // Both options are parked first, so neither is moved onto a key still in use. A profile
    // without options simply skips its moves: if only b had some, a ends with them and b has none.
    const bool moved = moveWhenPresent(list, optionsOf(a), kParkedOptions1) &&
                       moveWhenPresent(list, optionsOf(b), kParkedOptions2) &&
                       moveWhenPresent(list, kParkedOptions2, optionsOf(a)) &&
                       moveWhenPresent(list, kParkedOptions1, optionsOf(b));
    return moved &&
           core::writeBatchProfile(m_root, m_profileKey, kProfileKeyPrefix, a, profileB) ==
               core::ProfileWrite::Written &&
           core::writeBatchProfile(m_root, m_profileKey, kProfileKeyPrefix, b, profileA) ==
               core::ProfileWrite::Written;
}

// A profile key that cannot be opened counts as success; only a refused write answers false.
bool ProfileList::writeTestFolder(int position, const QString& folder) const
{
    const registry::Result<registry::Key> profile = m_root.openSubkey(profilePath(keyAt(position)));
    return !profile || profile->writeString(kTestFolderValue, folder).ok();
}

QString ProfileList::profilePath(int key) const
{
    return m_profileKey + u'\\' + profileName(key);
}

std::optional<registry::Key> ProfileList::listKey() const
{
    registry::Result<registry::Key> list = m_root.openSubkey(m_profileKey);
    if (!list)
        return std::nullopt;
    return list.value();
}

} // namespace profilist
