#pragma once
// The uninstall log "UnInstall.dat" in the install folder.
//
// Setup writes it line by line while it installs, flushing every line, so
// that it always lists every folder, file, registry key and shortcut made so
// far; UnInstall reads it and removes what it lists. Windows-1250 text with
// CR LF, every path a full path, in blocks written in this order:
//
//   <RemoveDirectory<         the install folder (with its trailing
//                             separator), then each folder Setup created
//   <End_RemoveDirectory<
//   <RemoveFiles<             temporary files, then each copied file,
//                             logged before it is copied
//   <End_RemoveFiles<
//   <Remove_ROOT_RegistryKey< key paths ending in "\", one block per root
//   <End_Remove_ROOT_RegistryKey<
//   <RemoveGroupDirectory< … <End_RemoveGroupDirectory<   program groups
//   <RemoveGroupItem< … <End_RemoveGroupItem<             their shortcuts
//   <RemoveDesktopGroup< … <End_RemoveDesktopGroup<       the desktop group
//   <RemoveDesktopItem< … <End_RemoveDesktopItem<         desktop shortcuts
//   <End<  <End<              a complete log
//
// A log of a cancelled install stops after its last written line.

#include "installation/core/installscript.h"

#include <QFile>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace lumiscroll::installation {

namespace logsection {
inline const QString kRemoveDirectory = QStringLiteral("<RemoveDirectory<");
inline const QString kRemoveFiles = QStringLiteral("<RemoveFiles<");
inline const QString kRemoveGroupDirectory = QStringLiteral("<RemoveGroupDirectory<");
inline const QString kRemoveGroupItem = QStringLiteral("<RemoveGroupItem<");
inline const QString kRemoveDesktopGroup = QStringLiteral("<RemoveDesktopGroup<");
inline const QString kRemoveDesktopItem = QStringLiteral("<RemoveDesktopItem<");
inline const QString kEnd = QStringLiteral("<End<");
// "<Remove_" + root name + "_RegistryKey<".
QString registryKeys(ScriptRoot root);
} // namespace logsection

class UninstallLog {
public:
    UninstallLog() = default;
    explicit UninstallLog(QStringList lines) : m_lines(std::move(lines)) { }

    struct Load;
    static Load load(const QString& path);

    const QStringList& lines() const { return m_lines; }
    bool hasSection(const QString& header) const { return m_lines.contains(header); }

    // The non-empty lines after the section's first header up to the next
    // line that begins with "<" (normally the section's end line) or the end
    // of the file; nothing when the header is missing.
    std::optional<QStringList> section(const QString& header) const;
    // The install folder: the line right after "<RemoveDirectory<".
    std::optional<QString> installFolder() const;
    // The lines UnInstall counts for its progress bar: not empty and not
    // beginning with "<".
    int itemCount() const;
    // Ends with the two "<End<" lines of a finished install.
    bool isComplete() const;

private:
    QStringList m_lines;
};

struct UninstallLog::Load {
    TextReadStatus status = TextReadStatus::ReadError;
    UninstallLog log;
    bool ok() const { return status == TextReadStatus::Ok; }
};

// Writes the log as Setup does: every line is on disk before the next step,
// so a cancelled or crashed install leaves a log UnInstall can undo.
class UninstallLogWriter {
public:
    UninstallLogWriter();
    ~UninstallLogWriter();
    UninstallLogWriter(const UninstallLogWriter&) = delete;
    UninstallLogWriter& operator=(const UninstallLogWriter&) = delete;

    // A new log (replacing an old one) that begins with "<RemoveDirectory<"
    // and the install folder.
    bool create(const QString& path, const QString& installFolder);
    // Opens an existing log (or a missing one, empty) to go on with it.
    bool openForAppend(const QString& path);
    bool isOpen() const;

    // One line with CR LF, flushed to the file before it returns.
    bool writeLine(const QString& line);
    // The section's header, and its "<End_" + name + "<" line.
    bool beginSection(const QString& header) { return writeLine(header); }
    bool endSection(const QString& header) { return writeLine(sectionEndLine(header)); }
    // The two "<End<" lines of a finished install.
    bool finish();
    bool close();

private:
    std::unique_ptr<QFile> m_file;
};

} // namespace lumiscroll::installation
