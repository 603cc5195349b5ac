#pragma once
// One program's list of batch profiles as Profilist shows it: the names in
// list order and, for each position, the number of the profile key that
// holds it. Reordering only changes the positions; a save renumbers the
// keys so that position i is stored under "LxBatProfile" + i again, each
// profile with its own "Communicate" subkey.
//
// Registry failures answer false (or Failed); nothing here shows anything.

#include "shared_dialogs/core/batchprofiles.h"

#include "platform/registry/registry.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace profilist {

using sendwise::core::BatchProfile;

inline constexpr int kMaxProfiles = 100;
inline const QString kDefaultProfileValue = QStringLiteral("DefaultProfile");
inline const QString kCommunicateSubkey = QStringLiteral("Communicate");
// Where a renumbering parks two profiles' communication options.
inline const QString kParkedOptions1 = QStringLiteral("Communicate1");
inline const QString kParkedOptions2 = QStringLiteral("Communicate2");

// The folder a test file is first looked for in: the user's home folder.
QString defaultTestFolder();
// What a profile without values reads as in the window ("Fisrt profile", as
// the suite has always shown it) and while renumbering ("First profile").
BatchProfile shownProfileDefaults();
BatchProfile renumberProfileDefaults();

class ProfileList {
public:
    ProfileList(lumiscroll::registry::Key currentUser, QString profileKey);

    const QString& profileKey() const { return m_profileKey; }

    // The names of the profiles from key 0 up to the first missing one (at
    // most kMaxProfiles) and DefaultProfile; every position back on its own
    // key.
    void load();

    int count() const { return static_cast<int>(m_names.size()); }
    const QStringList& names() const { return m_names; }
    int keyAt(int position) const { return m_keys.at(static_cast<std::size_t>(position)); }
    // The stored DefaultProfile within the list: 0 when missing, below 0 or
    // for an empty list, the last position when beyond it.
    int defaultProfile() const { return m_defaultProfile; }
    // The first position whose name is name (exact comparison).
    std::optional<int> positionOf(const QString& name) const;

    // The profile at position; nothing when its key does not exist.
    std::optional<BatchProfile> read(int position, const BatchProfile& defaults) const;
    // Writes the profile at position under its present key.
    bool write(int position, const BatchProfile& profile) const;
    void rename(int position, const QString& name);

    enum class AddResult { Added, NameTaken, ListFull, Failed };
    // Appends a profile under the next key, created as a copy of profile 0
    // (its communication options included) and then written with profile.
    // The program's key is created when missing. A failed write leaves the
    // list as it was.
    AddResult add(const BatchProfile& profile);

    // Deletes the key of position and moves the later keys down; the list
    // is to be loaded again afterwards.
    bool erase(int position);

    // Exchanges two positions (the registry is not touched).
    void exchange(int a, int b);

    bool writeDefaultProfile(int position) const;
    // Stores every position under its own key (leftovers of an interrupted
    // renumbering are removed first). False when the registry refused.
    bool renumber();

    bool writeTestFolder(int position, const QString& folder) const;

private:
    QString profilePath(int key) const;
    std::optional<lumiscroll::registry::Key> listKey() const;
    bool exchangeKeys(const lumiscroll::registry::Key& list, int a, int b) const;

    lumiscroll::registry::Key m_root;
    QString m_profileKey;
    QStringList m_names;
    std::vector<int> m_keys;
    int m_defaultProfile = 0;
};

} // namespace profilist
