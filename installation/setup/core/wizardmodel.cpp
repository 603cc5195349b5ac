/*
 * Keeps the install choices consistent while the user moves through the pages. Changing the
 * install type or a component sets off a chain: the component mask changes, the required space and
 * summary lines are worked out again, and the shortcut choices are cleared. The folder is stored
 * first and checked separately; m_checkedFolder and m_driveOk remember the last drive check so
 * that next() can tell whether a new one is due. initialize() has to run before the pages are
 * used, since it makes the first drive check and applies the default type. choice() is meaningful
 * once next() has answered Install.
 */
#include "installation/setup/core/wizardmodel.h"

#include "installation/setup/core/setuptexts.h"
#include "installation/setup/core/shortenpath.h"
#include "installation/setup/core/sizetext.h"

#include <QDir>
#include <QFileInfo>

namespace lumiscroll::installation {
namespace {

// next() and back() compare against this value to decide whether the component page is part of the
// path.
constexpr int kCustomInstallType = 2;

// Components count from 1 and arrays from 0, so component 1 maps to index 0. The argument must
// already be in range: 0 would wrap round to a huge index.
std::size_t at(int component)
{
    return static_cast<std::size_t>(component - 1);
}

bool isComponent(int component)
{
    return component >= 1 && component <= kComponentCount;
}

} // namespace

// With home "/home/user", "~/.local/opt/suite" becomes "/home/user/.local/opt/suite", and for root
// "/opt/suite". A folder without the "~/" prefix is returned as it stands, for root as well.
QString defaultInstallFolder(const QString& scriptFolder, const QString& home, bool root)
{
    static const QString homePrefix = QStringLiteral("~/");
    if (!scriptFolder.startsWith(homePrefix))
        return scriptFolder;
    // cleanPath drops a trailing slash before dirName takes the last part of the path.
    if (root)
        return QStringLiteral("/opt/") + QDir(QDir::cleanPath(scriptFolder)).dirName();
    return QDir::cleanPath(home + u'/' + scriptFolder.mid(homePrefix.size()));
}

// The body and the initializer of m_folder read the members, because the parameters have been
// moved from by then. That relies on m_defaultFolder being declared before m_folder. languageIndex
// must be a valid index into summaryLanguageNames; it is not checked here.
WizardModel::WizardModel(ScriptHead head, QString defaultFolder, Services services)
    : m_head(std::move(head)), m_defaultFolder(std::move(defaultFolder)), m_services(services),
      m_nextCaption(setuptexts::nextButton()), m_folder(m_defaultFolder)
{
    m_summary.language = m_head.summaryLanguageNames[static_cast<std::size_t>(m_head.languageIndex)];
}

void WizardModel::initialize()
{
    m_page = WizardPage::Introduction;
    m_backEnabled = false;
    m_nextCaption = setuptexts::nextButton();
    // A failed check shows its warning here already and asks for the focus, which the next line
    // takes back so that the wizard opens without a focus request.
    leaveInstallFolder();
    m_focus = WizardFocus::None;
    chooseInstallType(m_head.defaultInstallType);
}

WizardFocus WizardModel::takeFocus()
{
    return std::exchange(m_focus, WizardFocus::None);
}

// Stores the text without checking it. m_checkedFolder stays as it was, and that difference is
// what makes next() run a new check.
void WizardModel::setInstallFolder(const QString& folder)
{
    m_folder = folder;
}

bool WizardModel::leaveInstallFolder()
{
    const bool ok = checkDrive();
    if (!ok) {
        m_focus = WizardFocus::InstallFolder;
        const QString cleaned = QDir::cleanPath(m_folder);
        // cleanPath also reduces forms such as "//" or "./" to the cases compared here. Clearing
        // m_checkedFolder marks the restored default as unchecked, so next() checks it instead of
        // reusing the result for the rejected text.
        if (cleaned.isEmpty() || cleaned == QLatin1String("/") || cleaned == QLatin1String(".")) {
            m_folder = m_defaultFolder;
            m_checkedFolder.clear();
        }
    }
    m_summary.folder = shortenPath(m_folder, kSummaryPathWidth, true);
    return ok;
}

// The folder and the result are recorded on failure too, which lets next() refuse the same folder
// again without repeating the warning. The free space text changes only on success.
bool WizardModel::checkDrive()
{
    const DriveCheck check = checkInstallDrive(m_folder, m_services.volumes);
    m_checkedFolder = m_folder;
    m_driveOk = check.ok();
    if (!check.ok()) {
        m_services.prompt.warning(check.message);
        return false;
    }
    m_freeSpace = freeSpaceText(check.freeBytes);
    return true;
}

// Replaces the whole component selection with the type's own, so boxes ticked by hand before are
// lost.
void WizardModel::chooseInstallType(int installType)
{
    m_installType = installType;
    m_summary.installType = m_head.installTypeShortName(installType);
    applyComponentMask(m_head.componentsOf(installType));
}

void WizardModel::applyComponentMask(const ComponentMask& mask)
{
    m_components = mask;
    rebuildComponentSummary();
    // Shortcuts depend on the selected components, so a new selection starts with none chosen.
    resetShortcuts();
    lookUpRequiredSpace();
}

// Changes one component and leaves the install type alone. Numbers outside 1 to kComponentCount
// are ignored.
void WizardModel::setComponentChecked(int component, bool checked)
{
    if (!isComponent(component))
        return;
    m_components.setSelected(component, checked);
    lookUpRequiredSpace();
    rebuildComponentSummary();
    resetShortcuts();
}

void WizardModel::lookUpRequiredSpace()
{
    // Stays 0 when the script head has no figure for this selection, so bytes from an earlier
    // selection cannot reach the install check.
    m_requiredBytes = 0;
    if (const std::optional<SpaceRequirement> requirement = m_head.requiredSpace(m_components)) {
        m_requiredBytes = requirement->bytes;
        m_requiredSpace = requirement->shownSize;
    }
}

void WizardModel::rebuildComponentSummary()
{
    std::size_t line = 0;
    m_summary.components.fill(QString());
    for (int k = 1; k <= kComponentCount; ++k) {
        if (m_components.selects(k))
            m_summary.components[line++] = m_head.summaryComponentNames[at(k)];
    }
}

void WizardModel::resetShortcuts()
{
    m_componentShortcuts.fill(false);
    m_groupShortcutEnabled = true;
    m_groupShortcut = false;
    m_summary.shortcuts.fill(QString());
}

void WizardModel::setGroupShortcut(bool checked)
{
    m_groupShortcut = checked && m_groupShortcutEnabled;
    rebuildShortcutSummary();
}

// A component's shortcut can be chosen only while the component itself is selected.
bool WizardModel::componentShortcutEnabled(int component) const
{
    return m_components.selects(component);
}

bool WizardModel::componentShortcutChecked(int component) const
{
    return isComponent(component) && m_componentShortcuts[at(component)];
}

void WizardModel::setComponentShortcut(int component, bool checked)
{
    if (!isComponent(component))
        return;
    m_componentShortcuts[at(component)] = checked && componentShortcutEnabled(component);
    rebuildShortcutSummary();
}

// Puts the group shortcut first, then the component shortcuts in component order. value() gives an
// empty string past the end of the list, which blanks the unused lines; names beyond
// kSummaryShortcutLines are not shown.
void WizardModel::rebuildShortcutSummary()
{
    QStringList names;
    if (m_groupShortcut)
        names.append(m_head.summaryGroupShortcutName);
    for (int k = 1; k <= kComponentCount; ++k) {
        if (componentShortcutChecked(k))
            names.append(m_head.summaryShortcutNames[at(k)]);
    }
    for (std::size_t line = 0; line < m_summary.shortcuts.size(); ++line)
        m_summary.shortcuts[line] = names.value(static_cast<qsizetype>(line));
}

WizardModel::Step WizardModel::next()
{
    switch (m_page) {
    case WizardPage::Introduction:
        // A folder that differs from the last one checked gets a full check with its message. An
        // unchanged folder reuses the stored result, so a failure already reported keeps the user
        // here without a second warning.
        if (m_folder != m_checkedFolder ? !leaveInstallFolder() : !m_driveOk) {
            m_focus = WizardFocus::InstallFolder;
            return Step::Stayed;
        }
        m_page = WizardPage::InstallType;
        m_backEnabled = true;
        return Step::Moved;
    case WizardPage::InstallType:
        m_page = m_installType == kCustomInstallType ? WizardPage::SelectComponent : WizardPage::SelectShortcut;
        break;
    case WizardPage::SelectComponent:
        m_page = WizardPage::SelectShortcut;
        break;
    case WizardPage::SelectShortcut:
        m_page = WizardPage::Summary;
        m_nextCaption = setuptexts::installButton();
        break;
    case WizardPage::Summary:
        return runInstallChecks();
    }
    return Step::Moved;
}

void WizardModel::back()
{
    switch (m_page) {
    case WizardPage::Introduction:
        return;
    case WizardPage::InstallType:
        m_page = WizardPage::Introduction;
        m_backEnabled = false;
        return;
    case WizardPage::SelectComponent:
        m_page = WizardPage::InstallType;
        return;
    case WizardPage::SelectShortcut:
        // Mirrors the choice in next(), so Back passes through the component page only for the
        // custom type.
        m_page = m_installType == kCustomInstallType ? WizardPage::SelectComponent : WizardPage::InstallType;
        return;
    case WizardPage::Summary:
        m_page = WizardPage::SelectShortcut;
        m_nextCaption = setuptexts::nextButton();
        return;
    }
}

// The Back button and the caption must be reset along with the page, because the checks run from
// the summary, where Back is enabled and the caption reads Install.
void WizardModel::returnToIntroduction()
{
    m_page = WizardPage::Introduction;
    m_focus = WizardFocus::InstallFolder;
    m_nextCaption = setuptexts::nextButton();
    m_backEnabled = false;
}

// Asks for the drive again instead of using m_driveOk, since the free space may have changed while
// the user went through the pages. The first failed check ends the run, so at most one of these
// problems is dealt with per attempt.
WizardModel::Step WizardModel::runInstallChecks()
{
    const DriveCheck drive = checkInstallDrive(m_folder, m_services.volumes);
    if (!drive.ok()) {
        m_services.prompt.warning(drive.message);
        returnToIntroduction();
        return Step::Stayed;
    }
    // Equal amounts are refused too: 1000 bytes free for 1000 bytes required is not enough.
    if (drive.freeBytes <= m_requiredBytes) {
        m_services.prompt.warning(setuptexts::lowDiskSpace(drive.device));
        returnToIntroduction();
        return Step::Stayed;
    }
    if (!m_components.any()) {
        m_services.prompt.warning(setuptexts::chooseComponent());
        // Goes to the component page whatever the install type is, as that is where a component
        // can be ticked. Back stays enabled.
        m_page = WizardPage::SelectComponent;
        m_focus = WizardFocus::Component1;
        m_nextCaption = setuptexts::nextButton();
        return Step::Stayed;
    }
    const FolderCheck folder = checkInstallFolder(m_folder, m_services.prompt, m_services.rights);
    if (!folder.ok()) {
        returnToIntroduction();
        return Step::Stayed;
    }
    // Kept for choice(), which passes the list on to the install run.
    m_createdFolders = folder.createdFolders;
    return Step::Install;
}

InstallChoice WizardModel::choice(const QString& sourceFolder) const
{
    InstallChoice choice;
    // Both folders end in exactly one slash: "/opt/suite" and "/opt/suite/" both give
    // "/opt/suite/".
    choice.sourceFolder = QDir::cleanPath(sourceFolder) + u'/';
    const QString folder = QDir::cleanPath(m_folder);
    choice.installFolder = folder + u'/';
    choice.installType = m_installType;
    choice.language = m_head.languageIndex;
    choice.components = m_components;
    choice.groupShortcut = m_groupShortcut;
    choice.componentShortcuts = m_componentShortcuts;
    choice.createdFolders = m_createdFolders;
    return choice;
}

} // namespace lumiscroll::installation
