#pragma once
// The steps of the install run after the copy, on the window's thread: the
// registry values of the script under each root, the program groups and
// shortcuts, and, once the run has finished, the uninstall information.
// Each key and shortcut goes into the uninstall log as it is made.
//
// A key is logged for removal only when it is one of the suite's own (below
// "\SOFTWARE\Blenstad\Lumiscroll"): a script cannot have UnInstall delete
// anything else. The suite's keys above it that the install made follow it
// in the log, deepest first, so that UnInstall takes them too once empty. The roots HKEY_USERS, HKEY_CURRENT_CONFIG and HKEY_DYN_DATA
// have no store here; their blocks are logged empty and their lines pass.

#include "installation/core/installscript.h"
#include "installation/core/shellfolders.h"
#include "installation/core/uninstalllog.h"
#include "installation/setup/core/installchoice.h"
#include "installation/setup/core/setupprompt.h"

#include "platform/registry/registry.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace lumiscroll::installation {

class InstallFinisher {
public:
    InstallFinisher(const InstallScript& body, const InstallChoice& choice, registry::Store& store,
                    ShellFolders shellFolders, SetupPrompt& prompt, std::function<void(const QString&)> showStatus);

    // Both on the log opened for appending; the shortcuts end the log with
    // its two "<End<" lines.
    void writeRegistrySections(UninstallLogWriter& log);
    void createShortcuts(UninstallLogWriter& log);

    // `UnInstDatFile` and `UnInstExeFile` of this version, and the entry of
    // the program list; false when a value cannot be written.
    bool writeUninstallInformation();

    // What could not be made: values, folders and shortcuts, by path.
    const QStringList& failures() const { return m_failures; }
    bool logWritten() const { return m_logWritten; }

private:
    void writeRegistrySection(UninstallLogWriter& log, ScriptRoot root);
    void writeRegistryLine(UninstallLogWriter& log, const registry::Key& rootKey, const RegistryLine& line);
    void createGroupFolders(UninstallLogWriter& log, const QString& section);
    void createLinks(UninstallLogWriter& log, const QString& section);
    void log(UninstallLogWriter& log, const QString& line);

    const InstallScript& m_body;
    const InstallChoice& m_choice;
    registry::Store& m_store;
    ShellFolders m_shellFolders;
    SetupPrompt& m_prompt;
    std::function<void(const QString&)> m_showStatus;
    QStringList m_failures;
    bool m_logWritten = true;
};

} // namespace lumiscroll::installation
