#pragma once
// Setup's messages and status lines. The messages are Slovak, as the
// installation tools speak; the status lines of the progress window are
// English. "\r" breaks the line, as in every message of the installation
// tools.

#include <QString>
#include <QStringList>

namespace lumiscroll::installation::setuptexts {

// --- Start -----------------------------------------------------------------
QString secondInstance();
QString scriptMissing();
QString administratorOnly();
// age is "Staršia", "Táto" or "Novšia".
QString removeInstalledVersion(const QString& age);
QString noUninstallInformation();

// --- Wizard ----------------------------------------------------------------
// device is the mount point of the filesystem the install folder goes on.
QString lowDiskSpace(const QString& device);
QString chooseComponent();
QString folderHasInvalidCharacters(const QString& path);
QString folderExists(const QString& path);
QString folderMissing(const QString& path);
QString folderNotCreated(const QString& path);
QString folderOfAnotherUser(const QString& path);
QString badFolderOrDevice();
QString badDevice();
QString deviceNotSupported(const QString& device);
QString deviceMissing(const QString& device);
QString nextButton();
QString installButton();
QString backButton();
QString exitSetupButton();

// --- Install run -----------------------------------------------------------
QString confirmQuit();
QString insertDisk(const QString& media, int disk);
QString installSucceeded();
// The install ended, but these targets could not be installed.
QString installIncomplete(const QStringList& failedTargets);
// The uninstall log could not be written: the install was stopped.
QString logNotWritten(const QString& logPath);
QString badRegistryLine();
QString badLinkLine();
QString groupSectionMissing(const QString& section);

namespace status {
QString installProgress();
QString computeSize();
QString endOfComputeSize();
QString createDirectories();
QString createDirectory(const QString& shortenedPath);
QString endOfCreatingDirectories();
QString copyFiles();
QString copy(const QString& shortenedTarget);
QString endOfCopyingFiles();
QString createGroup();
QString endOfCreateGroup();
QString percentComplete(int percent);
} // namespace status

} // namespace lumiscroll::installation::setuptexts
