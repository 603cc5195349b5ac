/*
 * Carries out the script's registry, folder and shortcut lines and notes the results in the
 * uninstall log, block by block. writeRegistrySections must run before createShortcuts, because
 * the latter finishes the log. A bad line brings a warning and is skipped, and what could not be
 * made gathers in m_failures while the work goes on. A failed log write weighs more: it clears
 * m_logWritten for good, and InstallRun then rolls the install back. writeUninstallInformation
 * does not touch the log and is called once the run is to end as finished.
 */
#include "installation/setup/core/installfinisher.h"

#include "installation/core/installnames.h"
#include "installation/setup/core/desktopentry.h"
#include "installation/setup/core/scriptpaths.h"
#include "installation/setup/core/setuplog.h"
#include "installation/setup/core/setuptexts.h"

#include "platform/registry/keypath.h"

#include <QDir>
#include <QFileInfo>

#include <optional>

namespace lumiscroll::installation {

namespace {

// Gives no value for the three roots without a store, which the caller takes as "log the block,
// pass over its lines". The cases are spelled out without a default, so that a compiler can warn
// when a new root is added and not handled.
std::optional<registry::Root> storeRoot(ScriptRoot root)
{
    switch (root) {
    case ScriptRoot::LocalMachine:
        return registry::Root::LocalMachine;
    case ScriptRoot::CurrentUser:
        return registry::Root::CurrentUser;
    case ScriptRoot::ClassesRoot:
        return registry::Root::ClassesRoot;
    case ScriptRoot::Users:
    case ScriptRoot::CurrentConfig:
    case ScriptRoot::DynData:
        break;
    }
    return std::nullopt;
}

// Keys stand in the log with a closing backslash: "\A\B" becomes "\A\B\", and "\A\B\" stays as it
// is.
QString loggedKey(const QString& key)
{
    return key.endsWith(u'\\') ? key : key + u'\\';
}

} // namespace

InstallFinisher::InstallFinisher(const InstallScript& body, const InstallChoice& choice, registry::Store& store,
                                 ShellFolders shellFolders, SetupPrompt& prompt,
                                 std::function<void(const QString&)> showStatus)
    : m_body(body), m_choice(choice), m_store(store), m_shellFolders(std::move(shellFolders)), m_prompt(prompt),
      m_showStatus(std::move(showStatus))
{
}

// After the first failed write nothing more is attempted, so the log never continues past a gap.
// Nothing sets m_logWritten back to true; a finisher whose log has failed stays failed, although
// its callers go on making keys and shortcuts until they return.
void InstallFinisher::log(UninstallLogWriter& writer, const QString& line)
{
    if (m_logWritten && !writer.writeLine(line)) {
        qCWarning(lcSetup) << "cannot write the uninstall log" << m_choice.logPath();
        m_logWritten = false;
    }
}

void InstallFinisher::writeRegistrySections(UninstallLogWriter& writer)
{
    for (ScriptRoot root : kScriptRoots)
        writeRegistrySection(writer, root);
}

void InstallFinisher::writeRegistrySection(UninstallLogWriter& writer, ScriptRoot root)
{
    // The header is kept because the block's end line is built from the same text. Both are
    // written even when the root has no store or no lines, so the log's frame does not depend on
    // the script.
    const QString header = logsection::registryKeys(root);
    log(writer, header);
    const std::optional<registry::Root> target = storeRoot(root);
    for (const ScriptEntry<RegistryLine>& line : m_body.registryLines(root)) {
        if (line.refused()) {
            m_prompt.warning(setuptexts::badRegistryLine());
            continue;
        }
        if (!target) {
            qCInfo(lcSetup) << "no" << scriptRootName(root) << "here; passed over" << line.line;
            continue;
        }
        writeRegistryLine(writer, m_store.rootKey(*target), *line.entry);
    }
    log(writer, sectionEndLine(header));
}

void InstallFinisher::writeRegistryLine(UninstallLogWriter& writer, const registry::Key& rootKey,
                                        const RegistryLine& line)
{
    // The suite's keys above this one that the install is about to make go
    // with it, so that nothing of the suite's is left once it is removed.
    QStringList madeAbove;
    // This has to be found out before the key is opened below: opening with Create makes the
    // missing keys on the way, and afterwards the new ones could not be told from those that were
    // there. A key that cannot be normalised is looked up here as an empty string.
    for (const QString& above : registry::keypath::selfAndAncestors(registry::keypath::normalise(line.key).value_or(QString()))) {
        if (isProductKey(above) && !rootKey.subkeyExists(above))
            madeAbove.prepend(above + u'\\');
    }
    const registry::Result<registry::Key> key = rootKey.openSubkey(line.key, registry::OpenMode::Create);
    if (!key.ok()) {
        // The return comes before the logging, so a key that could not be opened is reported as a
        // failure and never scheduled for removal.
        m_failures.append(registry::rootName(rootKey.root()) + u'\\' + line.key);
        return;
    }
    // A line may create only its key and write no value. With keepExisting, a value that is
    // already there wins over the script's; if it is missing, it is written as usual. A failed
    // write does not return, since the key itself now exists and may still have to be logged.
    if (line.writesValue() && !(line.keepExisting && key->valueExists(line.name))) {
        const registry::Status written = line.kind == ValueKind::String
            ? key->writeString(line.name, line.resolvedData(m_choice.installFolder))
            : key->writeInt32(line.name, line.integer);
        if (!written.ok())
            m_failures.append(registry::rootName(rootKey.root()) + u'\\' + line.key + line.name);
    }
    // A line that does not ask for logging leaves no trace in the log, neither of its key nor of
    // the keys made above it.
    if (!line.logKey)
        return;
    if (isProductKey(line.key)) {
        log(writer, loggedKey(line.key));
        for (const QString& above : madeAbove) {
            // The list from above can hold the line's own key too, which has just been logged. It
            // is left out here, without regard to case, so that it does not appear twice.
            if (above.compare(loggedKey(registry::keypath::normalise(line.key).value_or(QString())), Qt::CaseInsensitive) != 0)
                log(writer, above);
        }
    } else
        qCWarning(lcSetup) << "the key" << line.key << "is not the suite's own; it is not scheduled for removal";
}

void InstallFinisher::createShortcuts(UninstallLogWriter& writer)
{
    m_showStatus(setuptexts::status::createGroup());
    // These are the user's general folders, not the suite's, so they are made when missing but not
    // logged for removal. An empty path is passed over.
    for (const QString& folder : {m_shellFolders.startMenu, m_shellFolders.programs, m_shellFolders.desktop}) {
        if (!folder.isEmpty())
            QDir().mkpath(folder);
    }
    log(writer, logsection::kRemoveGroupDirectory);
    createGroupFolders(writer, groupNameSection());
    log(writer, sectionEndLine(logsection::kRemoveGroupDirectory));
    log(writer, logsection::kRemoveGroupItem);
    // Section 0 is created for any choice of components; sections 1 to kComponentCount follow only
    // for the components selected.
    createLinks(writer, shellLinksSection(0));
    for (int k = 1; k <= kComponentCount; ++k) {
        if (m_choice.components.selects(k))
            createLinks(writer, shellLinksSection(k));
    }
    log(writer, sectionEndLine(logsection::kRemoveGroupItem));
    log(writer, logsection::kRemoveDesktopGroup);
    // Without the group shortcut this block and the group part of the next one stay empty, but
    // their header and end lines are still written.
    if (m_choice.groupShortcut)
        createGroupFolders(writer, desktopGroupNameSection());
    log(writer, sectionEndLine(logsection::kRemoveDesktopGroup));
    log(writer, logsection::kRemoveDesktopItem);
    if (m_choice.groupShortcut) {
        createLinks(writer, desktopGroupLinksSection(0));
        for (int k = 1; k <= kComponentCount; ++k) {
            if (m_choice.components.selects(k))
                createLinks(writer, desktopGroupLinksSection(k));
        }
    }
    for (int k = 1; k <= kComponentCount; ++k) {
        // The shortcuts of single components do not depend on groupShortcut. Components count from
        // 1 and the array from 0, so component 1 is read at index 0.
        if (m_choice.componentShortcuts[static_cast<std::size_t>(k - 1)])
            createLinks(writer, desktopLinksSection(k));
    }
    log(writer, sectionEndLine(logsection::kRemoveDesktopItem));
    m_showStatus(setuptexts::status::endOfCreateGroup());
    // Finishing is skipped when an earlier line was lost, so a log with a gap does not get its
    // closing lines.
    if (m_logWritten && !writer.finish())
        m_logWritten = false;
}

void InstallFinisher::createGroupFolders(UninstallLogWriter& writer, const QString& section)
{
    const std::optional<QList<GroupFolderLine>> folders = m_body.groupFolders(section);
    // A missing section is not the same as an empty one: no value brings a warning, while an empty
    // list simply creates nothing.
    if (!folders) {
        m_prompt.warning(setuptexts::groupSectionMissing(section));
        return;
    }
    for (const GroupFolderLine& line : *folders) {
        const std::optional<QString> folder = resolveScriptPath(m_shellFolders.path(line.base), line.path);
        // A path that does not resolve below its shell folder is refused, and so is an empty one,
        // which names no folder of its own.
        if (!folder || line.path.isEmpty()) {
            qCWarning(lcSetup) << "the group folder" << line.path << "leaves its shell folder";
            m_failures.append(line.path);
            continue;
        }
        // A folder that was there before is not logged, so this log does not claim it for removal.
        if (QFileInfo::exists(*folder))
            continue;
        if (!QDir().mkpath(*folder)) {
            m_failures.append(*folder);
            continue;
        }
        log(writer, *folder);
        if (const std::optional<QString> onDesktop = resolveScriptPath(m_shellFolders.desktop, line.path))
            log(writer, *onDesktop);
    }
}

void InstallFinisher::createLinks(UninstallLogWriter& writer, const QString& section)
{
    for (const ScriptEntry<LinkLine>& entry : m_body.links(section)) {
        if (entry.refused()) {
            m_prompt.warning(setuptexts::badLinkLine());
            continue;
        }
        const LinkLine& link = *entry.entry;
        const std::optional<QString> file =
            resolveScriptPath(m_shellFolders.path(link.location), desktopFileName(link.linkName));
        const std::optional<QString> program = resolveScriptPath(m_choice.installFolder, link.target);
        const std::optional<QString> workFolder = resolveScriptPath(m_choice.installFolder, link.workFolder);
        const std::optional<QString> icon = resolveScriptPath(m_choice.installFolder, link.iconFile);
        // The four paths must all resolve before anything is logged or written. Target and link
        // name must also be given, while an empty work folder or icon is not refused for being
        // empty.
        if (!file || !program || !workFolder || !icon || link.target.isEmpty() || link.linkName.isEmpty()) {
            m_prompt.warning(setuptexts::badLinkLine());
            continue;
        }
        // The file is logged before it is written, so that a shortcut left half written by a
        // failure is listed for removal as well.
        log(writer, *file);
        // The shown name is the file name without its last suffix: "a.b.desktop" gives "a.b". An
        // empty icon line is passed on as empty instead of as the path it resolved to.
        const DesktopEntry desktop{QFileInfo(*file).completeBaseName(), link.description, *program, *workFolder,
                                   link.iconFile.isEmpty() ? QString() : *icon};
        if (!writeDesktopEntry(*file, desktop)) {
            qCWarning(lcSetup) << "cannot write the shortcut" << *file;
            m_failures.append(*file);
        }
    }
}

bool InstallFinisher::writeUninstallInformation()
{
    const registry::Key currentUser = m_store.rootKey(registry::Root::CurrentUser);
    const QString program = pathInFolder(m_choice.installFolder, uninstallProgramName());
    bool ok = false;
    if (const registry::Result<registry::Key> key = currentUser.openSubkey(installationKey(), registry::OpenMode::Create)) {
        ok = key->writeString(uninstallLogValue(), m_choice.logPath()).ok()
            && key->writeString(uninstallProgramValue(), program).ok();
    }
    if (const registry::Result<registry::Key> entry =
            currentUser.openSubkey(programListEntryKey(), registry::OpenMode::Create)) {
        // The closing "&& ok" comes last so that these values are tried even when the first key
        // failed, while the failure still counts. Within the chain the first value that cannot be
        // written stops the rest.
        ok = entry->writeString(QStringLiteral("DisplayName"), QStringLiteral("Lumiscroll V3.25")).ok()
            && entry->writeString(QStringLiteral("DisplayIcon"), program).ok()
            && entry->writeString(QStringLiteral("UninstallString"), program).ok()
            && entry->writeString(QStringLiteral("Publisher"), QStringLiteral("Blenstad s.r.o.")).ok() && ok;
    } else {
        ok = false;
    }
    // Whatever failed in either key, one entry is added, under the name of the installation key.
    // InstallRun::finish relies on it, as it does not look at the returned value.
    if (!ok)
        m_failures.append(registry::rootName(registry::Root::CurrentUser) + installationKey());
    return ok;
}

} // namespace lumiscroll::installation
