#pragma once
// UnInstall's messages, in Slovak only as the installation tools speak.
// "\r" breaks the line, as in every message of the installation tools.

#include <QString>

namespace lumiscroll::installation::texts {

// A message as a message box shows it: each "\r" a line break.
QString shown(QString text);

// The question before a removal started without arguments.
QString confirmUninstall();
// Started without arguments and nothing registered.
QString noInstallationInformation();
// The log file does not exist.
QString logNotFound(const QString& logPath);
// The log cannot be used.
QString logDamaged(const QString& logPath);
// A section of the log was not found (shown only without arguments).
QString sectionNotFound(const QString& section);
// The window cannot be found by Setup and Eraser (its local channel could
// not be listened on, for the reason given); the removal goes on.
QString windowNotFindable(const QString& reason);

} // namespace lumiscroll::installation::texts
