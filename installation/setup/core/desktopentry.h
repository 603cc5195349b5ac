#pragma once
// The shortcuts Setup makes: desktop entry files (".desktop") in the menu's
// applications folder and on the desktop. The program, its working folder
// and its icon are absolute paths of the install folder; the program is
// quoted for the Exec line as desktop entries require, so that a folder
// with blanks, quotes, "$" or "%" starts the right file.

#include <QByteArray>
#include <QString>

#include <optional>

namespace lumiscroll::installation {

struct DesktopEntry {
    QString name;
    QString comment;
    QString program;
    QString workFolder;
    QString icon;
};

// The argument in double quotes, with '"', '`', '$' and '\' escaped, and
// then escaped as a desktop entry string ("\" as "\\", "%" as "%%").
QString quotedExecArgument(const QString& argument);

// The file's text; nothing when a field holds a line break or another
// control character, which no desktop entry line can carry.
std::optional<QByteArray> desktopEntryText(const DesktopEntry& entry);

// Writes the file by way of a temporary file (mode 0644); false when the
// entry cannot be written or any write fails.
bool writeDesktopEntry(const QString& path, const DesktopEntry& entry);

// A shortcut's file name as the script gives it, made a desktop entry name:
// ".lnk" becomes ".desktop", and ".desktop" is added when missing.
QString desktopFileName(const QString& linkName);

} // namespace lumiscroll::installation
