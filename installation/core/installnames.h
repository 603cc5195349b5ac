#pragma once
// The fixed names that tie Setup, UnInstall and Eraser together: their
// program files, the uninstall log, UnInstall's window and the registry
// values of an installation.

#include "platform/registry/registry.h"

#include <QString>

namespace lumiscroll::installation {

// "UnInstall" and "Eraser", the program files in the install folder.
QString uninstallProgramName();
QString eraserProgramName();
// "UnInstall.dat", the uninstall log in the install folder.
QString uninstallLogName();

// folder + name, with one separator between them (the folder may end in "/"
// or "\" as the log writes it, or in neither).
QString pathInFolder(const QString& folder, const QString& name);

// UnInstall's window: class "TUnInstallForm", title "UnInstall Lumiscroll".
QString uninstallWindowClass();
QString uninstallWindowTitle();

// Under the current user: "\SOFTWARE\Blenstad\Lumiscroll\3.25", which holds
// `UnInstDatFile` (the log's path) and `UnInstExeFile` (UnInstall's path).
QString installationKey();
QString uninstallLogValue();
QString uninstallProgramValue();
// "\SOFTWARE\Blenstad\Lumiscroll": the key below which the suite keeps
// everything of its own under each root.
QString productKey();
// keyPath (in any of the store's spellings) is the product key or lies
// below it.
bool isProductKey(const QString& keyPath);

// The installation's entry in the system's program list, under the current
// user: "SOFTWARE\Microsoft\Windows\CurrentVersion\Uninstall\Lumiscroll".
QString programListEntryKey();

// The keys the suite owns, the only ones UnInstall removes: under every
// root the product key and below it (all that Setup schedules); under the
// current user the program list entry; under the classes root the document
// extensions (".sht", ".mls", ".fbm", ".pct", ".bld") and the suite's own
// document types ("Lumiscroll." and a name). path is normalised.
bool isSuiteOwnedKey(registry::Root root, const QString& path);

} // namespace lumiscroll::installation
