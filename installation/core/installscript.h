#pragma once
// The install script: what Setup shows in its wizard and what it installs.
//
// Files
//   The script files lie in the folder "Install" of the install media:
//   "standart.dat" holds the wizard's head and is required; the body (what is
//   installed) comes from the file of the chosen install type. They are
//   Windows-1250 text, one item per line; lines are compared whole and with
//   letter case.
//
// Sections
//   A section begins at the first line equal to its header ("<CopyFiles<");
//   every look-up starts from the top, so sections may come in any order.
//   After the header come a fixed number of value lines, a list closed by
//   "<End_" + name + "<" (or by the end of the file), or entry lines up to
//   the next line that begins with "<". A missing section reads as empty.
//
// Results
//   Nothing here throws. A file that cannot be read answers its load status;
//   a head value that is missing or unusable takes a default and is named in
//   ScriptHead::problems; a body line Setup must refuse comes back with its
//   text and no parsed entry, in its place among the others.

#include "installation/core/scriptlines.h"

#include "common/textfile.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace lumiscroll::installation {

// --- Files -----------------------------------------------------------------

// "Install", the script folder below the install media's folder.
QString scriptFolderName();
// "standart.dat", the file of the wizard's head.
QString headScriptName();
// mediaFolder + "/Install/" + name.
QString scriptPath(const QString& mediaFolder, const QString& fileName);
// The body file of an install type: 1 "compact.dat", 2 "IS_User.dat", the
// others (0, 3, 4 and any index outside them) "standart.dat".
QString bodyScriptName(int installType);

// "Disk" + disk + ".id": the marker file of a disk, in the media's folder.
QString diskMarkerFileName(int disk);
// "<Disk" + disk + "<": the marker line of a disk's block in a copy section.
QString diskMarkerLine(int disk);

// --- Section names ---------------------------------------------------------

// "<" + name + "<".
QString sectionHeader(const QString& name);
// "<End_" + name + "<" for the header "<" + name + "<".
QString sectionEndLine(const QString& header);

inline constexpr int kLanguageVariantCount = 3;
// 0 "Slovak-Slovak", 1 "English-Slovak", 2 "English-English"; any other
// index reads as 0.
QString languageVariantName(int language);

// component 0 names the base install's section, 1 to 6 a component's
// ("<CopyFiles<", "<CopyFiles_Component3<").
QString createDirectorySection(int component);
QString copyFilesSection(int component);
QString languageFilesSection(int language, int component);
QString shellLinksSection(int component);
QString desktopGroupLinksSection(int component);
// Components 1 to 6 only: "<Desktop_ShellLinks_Component" + k + "<".
QString desktopLinksSection(int component);
QString temporaryFilesSection();
QString groupNameSection();
QString desktopGroupNameSection();

// The six roots a script may write under, in the order Setup writes them.
enum class ScriptRoot { LocalMachine, CurrentUser, Users, CurrentConfig, ClassesRoot, DynData };
inline constexpr std::array<ScriptRoot, 6> kScriptRoots = {ScriptRoot::LocalMachine, ScriptRoot::CurrentUser,
                                                           ScriptRoot::Users, ScriptRoot::CurrentConfig,
                                                           ScriptRoot::ClassesRoot, ScriptRoot::DynData};
// "HKEY_LOCAL_MACHINE" and so on.
QString scriptRootName(ScriptRoot root);
// "<Registry_" + root name + "_Key_Create<".
QString registrySection(ScriptRoot root);

// --- Reading ---------------------------------------------------------------

// A body line in its place: the parsed entry, or none when Setup refuses it.
template <class Entry> struct ScriptEntry {
    QString line;
    std::optional<Entry> entry;
    bool refused() const { return !entry.has_value(); }
};

class InstallScript {
public:
    InstallScript() = default;
    explicit InstallScript(QStringList lines) : m_lines(std::move(lines)) { }

    struct Load;
    static Load load(const QString& path);

    const QStringList& lines() const { return m_lines; }

    // The index of the first line at or after from that equals line.
    std::optional<qsizetype> find(const QString& line, qsizetype from = 0) const;
    bool hasSection(const QString& header) const { return find(header).has_value(); }

    // The count lines after the header; lines past the end of the file, or
    // all of them when the section is missing, read empty.
    QStringList values(const QString& header, int count) const;
    QString value(const QString& header) const;
    // The lines up to the section's end line, or to the end of the file.
    QStringList list(const QString& header) const;

    enum class EmptyLine { Ends, Skipped };
    // The lines after the header up to the next line that begins with "<"
    // or the end of the file; nothing when the section is missing.
    QStringList entries(const QString& header, EmptyLine emptyLine) const;

    // Folders and temporary files: paths relative to the install folder.
    QStringList folderEntries(const QString& header) const;
    // The block of one disk in a copy section: the first marker line of the
    // disk after the header (wherever it lies), then copy entries up to an
    // empty line or a line that begins with "<". Nothing when the header or
    // the marker is missing.
    QList<ScriptEntry<CopyEntry>> copyBlock(const QString& header, int disk) const;
    // The size pass over a copy section: the sizes of its lines from the
    // header to an empty line, a line beginning with "<En" or the end of the
    // file; a missing section counts 0.
    qint64 sectionSize(const QString& header) const;
    // Registry lines under a root; empty lines are skipped.
    QList<ScriptEntry<RegistryLine>> registryLines(ScriptRoot root) const;
    // Group folder lines; nothing when the section is missing (Setup warns).
    std::optional<QList<GroupFolderLine>> groupFolders(const QString& header) const;
    QList<ScriptEntry<LinkLine>> links(const QString& header) const;

private:
    QStringList m_lines;
};

struct InstallScript::Load {
    TextReadStatus status = TextReadStatus::ReadError;
    InstallScript script;
    bool ok() const { return status == TextReadStatus::Ok; }
};

// --- The wizard's head -----------------------------------------------------

inline constexpr int kInstallTypeCount = 5;
inline constexpr int kTypeMaskCount = 3;
inline constexpr int kMaxSpaceRequirements = 64;
inline constexpr int kMaxDiskCount = 255;

struct ScriptHead {
    QString productName;
    int diskCount = 1;
    QString lastDiskMarker;
    int fileSizeDivider = 1;
    QString introduction;
    QString directoryCaption;
    QString defaultInstallFolder;
    QString languageComment;
    QString languageCaption;
    QStringList languageChoices;
    int languageIndex = 0;
    QString diskSpaceCaption;
    QString installTypeCaption;
    QStringList installTypes; // at most kInstallTypeCount
    int defaultInstallType = 0;
    std::array<ComponentMask, kTypeMaskCount> typeMasks;
    int userInstallIndex = 2;
    std::array<QString, kComponentCount> summaryComponentNames;
    QList<SpaceRequirement> spaceRequirements; // at most kMaxSpaceRequirements
    QString requiredSpaceCaption;
    QString componentCaption;
    std::array<CaptionLine, kComponentCount> components;
    QString shortcutComment;
    CaptionLine groupShortcut;
    std::array<CaptionLine, kComponentCount> componentShortcuts;
    QString summaryFolderCaption;
    QString summaryLanguageCaption;
    QString summaryInstallTypeCaption;
    QString summaryShortcutCaption;
    std::array<QString, kLanguageVariantCount> summaryLanguageNames;
    QString summaryGroupShortcutName;
    std::array<QString, kComponentCount> summaryShortcutNames;

    // Headers of the sections whose number was missing, not a number or out
    // of range, and so took its default: one disk, divisor 1, language 0,
    // install type 0, user install index 2 (the type whose components the
    // copy takes).
    QStringList problems;

    static ScriptHead read(const InstallScript& script);

    // The text of an install type up to its first blank; empty outside the list.
    QString installTypeShortName(int installType) const;
    // The components an install type selects: types 1 and 2 their own mask,
    // every other type the mask of type 0.
    ComponentMask componentsOf(int installType) const;
    // The last space requirement whose entry begins with the mask's text.
    std::optional<SpaceRequirement> requiredSpace(const ComponentMask& selection) const;
};

} // namespace lumiscroll::installation
