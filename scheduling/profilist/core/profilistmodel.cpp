/*
 * Holds the state behind the window for one tab at a time and carries out its commands on the
 * profile list. start() restores the last tab and language, and loadTab() then fills the list and
 * puts the default profile into m_controls. Edits touch only m_controls and the enabled flags, and
 * moves only the order in memory. Changing tab, closing and testing go through saveTab(), which
 * writes the selected profile and brings the keys into the order shown.
 */
#include "scheduling/profilist/core/profilistmodel.h"

#include "common/suitefolder.h"

#include <QFileInfo>

#include <algorithm>

namespace profilist {
namespace {

namespace registry = lumiscroll::registry;

const QString kTabIndexValue = QStringLiteral("DefaultTabIndex");
const QString kLanguageValue = QStringLiteral("Language");

// What the controls hold until a profile is loaded into them.
BatchProfile initialControls()
{
    BatchProfile controls;
    controls.LastSendTestDir = defaultTestFolder();
    return controls;
}

} // namespace

// m_list copies m_root, which works because m_root is declared, and so initialised, before it. The
// list stays empty until start() loads it.
ProfilistModel::ProfilistModel(registry::Key currentUser)
    : m_root(std::move(currentUser)), m_list(m_root, profileKey(profilistTab(0))), m_controls(initialControls())
{
}

void ProfilistModel::start()
{
    if (const registry::Result<registry::Key> settings = m_root.openSubkey(kSettingsKey)) {
        // A missing value reads as 0, and a number outside the tabs is brought into range. Without
        // a settings key, tab and language keep their initial 0.
        m_tab = clampedTab(settings->readInt32(kTabIndexValue).value_or(0));
        setLanguage(settings->readInt32(kLanguageValue).value_or(0));
    }
    loadTab(m_tab);
}

void ProfilistModel::loadTab(int tab)
{
    m_tab = clampedTab(tab);
    // A new list object replaces the old one, so an order not yet saved is lost; callers save
    // first where it matters.
    m_list = ProfileList(m_root, profileKey(tabInfo()));
    m_list.load();
    m_linkPath = profilist::linkPath(m_root, tabInfo());
    m_selected = -1;
    m_eraseEnabled = false;
    if (m_list.count() > 0) {
        m_selected = m_list.defaultProfile();
        // When the profile cannot be read, or the tab has none, the controls keep their earlier
        // values.
        if (const std::optional<BatchProfile> profile = m_list.read(m_selected, shownProfileDefaults()))
            takeProfile(*profile);
        // The last remaining profile cannot be erased.
        m_eraseEnabled = m_list.count() > 1;
    }
    m_modifyEnabled = false;
    m_addEnabled = false;
}

void ProfilistModel::takeProfile(const BatchProfile& profile)
{
    // Copies everything, then limits the two numbers: a stored InterDelay of 0 becomes 1 and 9000
    // becomes 5000. A later save stores the limited values.
    m_controls = profile;
    // As the number fields hold them.
    m_controls.InterDelay = std::clamp(profile.InterDelay, kMinInterDelay, kMaxInterDelay);
    m_controls.EndChars = std::clamp(profile.EndChars, kMinEndChars, kMaxEndChars);
}

// Replaces whatever was edited for the previous entry. A position outside the list, such as -1 for
// no entry, changes nothing.
void ProfilistModel::selectEntry(int position)
{
    if (position < 0 || position >= m_list.count())
        return;
    m_selected = position;
    if (const std::optional<BatchProfile> profile = m_list.read(position, shownProfileDefaults()))
        takeProfile(*profile);
}

void ProfilistModel::editName(const QString& name, bool byUser)
{
    m_controls.NameOfProfile = name;
    // Only a changed name enables Add, since add() refuses a name already in the list.
    if (byUser) {
        m_addEnabled = true;
        m_modifyEnabled = true;
    }
}

void ProfilistModel::editSwitch(Switch which, bool on, bool byUser)
{
    switch (which) {
    case Switch::CheckFiles:
        m_controls.CheckSyntax = on;
        break;
    case Switch::SendFiles:
        m_controls.Send = on;
        break;
    case Switch::SendSubfiles:
        m_controls.SendSubfiles = on;
        break;
    }
    if (byUser)
        m_modifyEnabled = true;
}

void ProfilistModel::editInterDelay(int value, bool byUser)
{
    m_controls.InterDelay = std::clamp(value, kMinInterDelay, kMaxInterDelay);
    if (byUser)
        m_modifyEnabled = true;
}

void ProfilistModel::editEndChars(int value, bool byUser)
{
    m_controls.EndChars = std::clamp(value, kMinEndChars, kMaxEndChars);
    if (byUser)
        m_modifyEnabled = true;
}

ProfileList::AddResult ProfilistModel::add()
{
    const ProfileList::AddResult result = m_list.add(m_controls);
    if (result == ProfileList::AddResult::Added) {
        m_selected = m_list.count() - 1;
        m_modifyEnabled = false;
        m_eraseEnabled = m_list.count() > 1;
    }
    // Cleared after a refusal as well; the user has to edit the name before trying again.
    m_addEnabled = false;
    return result;
}

bool ProfilistModel::modify()
{
    if (m_selected < 0)
        return true;
    // A name already in the list decides which profile is written: with A and B listed, B selected
    // and the name changed to A, the values go to A and A becomes selected. A new name renames the
    // selected profile.
    if (const std::optional<int> same = m_list.positionOf(m_controls.NameOfProfile))
        m_selected = *same;
    const bool stored = m_list.write(m_selected, m_controls);
    m_modifyEnabled = false;
    m_addEnabled = false;
    m_list.rename(m_selected, m_controls.NameOfProfile);
    return stored;
}

bool ProfilistModel::erase()
{
    if (!m_eraseEnabled || m_selected < 0)
        return true;
    bool stored = m_list.erase(m_selected);
    // Reloaded in key order: a reordering not saved yet is dropped.
    stored = m_list.writeDefaultProfile(0) && stored;
    loadTab(m_tab);
    return stored;
}

void ProfilistModel::moveUp()
{
    if (m_selected <= 0)
        return;
    // The selection follows the profile, not the position; the registry changes only at the next
    // save.
    m_list.exchange(m_selected, m_selected - 1);
    --m_selected;
}

void ProfilistModel::moveDown()
{
    if (m_selected < 0 || m_selected >= m_list.count() - 1)
        return;
    m_list.exchange(m_selected, m_selected + 1);
    ++m_selected;
}

// Order matters. After moving a profile from position 2 to 1, its values go to key 2, where it
// still lies; 1 is stored as the default; then renumber() exchanges keys 1 and 2, so the default
// points at the right profile.
bool ProfilistModel::saveTab()
{
    if (m_selected < 0)
        return true;
    bool stored = m_list.write(m_selected, m_controls);
    m_modifyEnabled = false;
    m_addEnabled = false;
    stored = m_list.writeDefaultProfile(m_selected) && stored;
    // renumber() comes first in the expression, so it runs even after an earlier write failed.
    return m_list.renumber() && stored;
}

// The answer concerns the tab being left; the new one is loaded even if that save failed.
bool ProfilistModel::changeTab(int tab)
{
    focusEntered();
    const bool stored = saveTab();
    loadTab(tab);
    return stored;
}

bool ProfilistModel::close()
{
    bool stored = saveTab();
    const registry::Result<registry::Key> settings = m_root.openSubkey(kSettingsKey, registry::OpenMode::Create);
    // The result of saveTab() is tested last, so tab and language are stored even when the profile
    // was not.
    stored = settings && settings->writeInt32(kTabIndexValue, m_tab).ok() &&
             settings->writeInt32(kLanguageValue, m_language).ok() && stored;
    return stored;
}

std::optional<ProfilistModel::TestChoice> ProfilistModel::prepareTest()
{
    if (m_selected < 0)
        return std::nullopt;
    TestChoice choice;
    choice.stored = saveTab();
    // Refreshes the controls from what was stored, so the folder and name used for the test are
    // the saved ones.
    selectEntry(m_selected);
    choice.filter = QString::fromUtf16(tabInfo().testFilter);
    choice.initialFolder = m_controls.LastSendTestDir;
    return choice;
}

TestLaunch ProfilistModel::startTest(const QString& testFile, const QString& workingFolder)
{
    const QFileInfo test(testFile);
    const QString profileSwitch = QStringLiteral("/s:") + m_controls.NameOfProfile;
    // Stays until focusEntered() puts the plain caption back.
    m_caption = QStringLiteral("Batch testing... ") + QFileInfo(m_linkPath).fileName() + QStringLiteral(" \"") +
                test.fileName() + QStringLiteral("\" \"") + profileSwitch + u'"';
    // Kept in the controls too, so the next save does not bring back the former folder.
    m_controls.LastSendTestDir = lumiscroll::withTrailingSlash(test.absolutePath());
    // Only where the next test's dialog opens: a folder not remembered
    // stops nothing.
    if (m_selected >= 0)
        (void)m_list.writeTestFolder(m_selected, m_controls.LastSendTestDir);
    return {m_linkPath, {test.absoluteFilePath(), profileSwitch}, workingFolder};
}

std::optional<CommunicateRequest> ProfilistModel::communicateRequest() const
{
    if (m_selected < 0)
        return std::nullopt;
    CommunicateRequest request;
    // Uses the key number, not the position, because after an unsaved move the options still lie
    // under the old key.
    request.communicateKey = m_list.profileKey() + u'\\' + kProfileKeyPrefix +
                             QString::number(m_list.keyAt(m_selected)) + u'\\' + kCommunicateSubkey;
    request.panelCode = tabPanelCode(tabInfo());
    request.nameOnlyMode = tabInfo().multiRow ? 1 : 0;
    return request;
}

} // namespace profilist
