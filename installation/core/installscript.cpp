/*
 * Looks up sections in a script held as a list of lines and turns the lines below a header into
 * values, lists or typed entries. Each lookup compares whole lines and takes the first match, so
 * the lines never change and no parse state is kept between calls. Sections end in different ways
 * depending on the reader used: after a fixed count, at their own end line, or at an empty line or
 * the next header. ScriptHead::read combines these readers into one structure, putting defaults
 * where numbers are missing or out of range.
 */
#include "installation/core/installscript.h"

#include <limits>

namespace lumiscroll::installation {
namespace {

// Component 3 of "CopyFiles" gives "<CopyFiles_Component3<"; zero or less gives the common section
// "<CopyFiles<".
QString componentSection(const QString& base, int component)
{
    if (component <= 0)
        return sectionHeader(base);
    return sectionHeader(base + QStringLiteral("_Component") + QString::number(component));
}

// Gives one result per line in script order, with the raw text beside the parse result, so a line
// that cannot be parsed is not lost.
template <class Entry> QList<ScriptEntry<Entry>> parsedEntries(const QStringList& lines)
{
    QList<ScriptEntry<Entry>> parsed;
    parsed.reserve(lines.size());
    for (const QString& line : lines)
        parsed.append(ScriptEntry<Entry>{line, Entry::parse(line)});
    return parsed;
}

// Reads the head's numbers, noting every one that had to take its default.
class HeadNumbers {
public:
    HeadNumbers(const InstallScript& script, QStringList& problems) : m_script(script), m_problems(problems) { }

    // Both limits are inclusive. The range is checked on the 64-bit value before the cast, so a
    // number too large for an int takes the fallback instead of being cut. The header is noted as
    // the problem, not the text.
    int read(const QString& header, const QString& text, int lowest, int highest, int fallback)
    {
        const std::optional<qint64> value = parseDecimal(text);
        if (!value || *value < lowest || *value > highest) {
            m_problems.append(header);
            return fallback;
        }
        return static_cast<int>(*value);
    }
    int read(const QString& header, int lowest, int highest, int fallback)
    {
        return read(header, m_script.value(header), lowest, highest, fallback);
    }

private:
    // Both members are references: the script and the problem list must outlive this reader, and
    // problems land directly in the caller's list.
    const InstallScript& m_script;
    QStringList& m_problems;
};

// Relies on values() returning exactly N strings even for a missing section, so at() stays in
// range.
template <std::size_t N> std::array<QString, N> fixedValues(const InstallScript& script, const QString& header)
{
    const QStringList lines = script.values(header, static_cast<int>(N));
    std::array<QString, N> values;
    for (std::size_t i = 0; i < N; ++i)
        values[i] = lines.at(static_cast<qsizetype>(i));
    return values;
}

} // namespace

QString scriptFolderName()
{
    return QStringLiteral("Install");
}

QString headScriptName()
{
    return QStringLiteral("standart.dat");
}

// "/media/cd" and "standart.dat" give "/media/cd/Install/standart.dat", with or without a slash at
// the end of the media folder.
QString scriptPath(const QString& mediaFolder, const QString& fileName)
{
    QString folder = mediaFolder;
    if (!folder.endsWith(u'/'))
        folder += u'/';
    return folder + scriptFolderName() + u'/' + fileName;
}

// Types other than 1 and 2 have no body of their own: their sections stand in the head script.
QString bodyScriptName(int installType)
{
    switch (installType) {
    case 1:
        return QStringLiteral("compact.dat");
    case 2:
        return QStringLiteral("IS_User.dat");
    default:
        return headScriptName();
    }
}

QString diskMarkerFileName(int disk)
{
    return QStringLiteral("Disk") + QString::number(disk) + QStringLiteral(".id");
}

QString diskMarkerLine(int disk)
{
    return sectionHeader(QStringLiteral("Disk") + QString::number(disk));
}

QString sectionHeader(const QString& name)
{
    return u'<' + name + u'<';
}

// Cuts the sign at each end of the header before adding the prefix: "<Ini_Language<" becomes
// "<End_Ini_Language<". The argument must therefore be a full header from sectionHeader(), not a
// bare name.
QString sectionEndLine(const QString& header)
{
    return sectionHeader(QStringLiteral("End_") + header.mid(1, header.size() - 2));
}

// Index 0 and any index out of range give the Slovak variant.
QString languageVariantName(int language)
{
    switch (language) {
    case 1:
        return QStringLiteral("English-Slovak");
    case 2:
        return QStringLiteral("English-English");
    default:
        return QStringLiteral("Slovak-Slovak");
    }
}

QString createDirectorySection(int component)
{
    return componentSection(QStringLiteral("CreateDirectory"), component);
}

QString copyFilesSection(int component)
{
    return componentSection(QStringLiteral("CopyFiles"), component);
}

QString languageFilesSection(int language, int component)
{
    return componentSection(languageVariantName(language), component);
}

QString shellLinksSection(int component)
{
    return componentSection(QStringLiteral("ShellLinks"), component);
}

QString desktopGroupLinksSection(int component)
{
    return componentSection(QStringLiteral("Desktop_ShellLinks_Group"), component);
}

// Unlike the other component sections this one has no common form: component 0 keeps its suffix
// and gives "<Desktop_ShellLinks_Component0<".
QString desktopLinksSection(int component)
{
    return sectionHeader(QStringLiteral("Desktop_ShellLinks_Component") + QString::number(component));
}

QString temporaryFilesSection()
{
    return sectionHeader(QStringLiteral("Temporary_Files"));
}

QString groupNameSection()
{
    return sectionHeader(QStringLiteral("GroupName"));
}

QString desktopGroupNameSection()
{
    return sectionHeader(QStringLiteral("Desktop_GroupName"));
}

QString scriptRootName(ScriptRoot root)
{
    switch (root) {
    case ScriptRoot::LocalMachine:
        return QStringLiteral("HKEY_LOCAL_MACHINE");
    case ScriptRoot::CurrentUser:
        return QStringLiteral("HKEY_CURRENT_USER");
    case ScriptRoot::Users:
        return QStringLiteral("HKEY_USERS");
    case ScriptRoot::CurrentConfig:
        return QStringLiteral("HKEY_CURRENT_CONFIG");
    case ScriptRoot::ClassesRoot:
        return QStringLiteral("HKEY_CLASSES_ROOT");
    case ScriptRoot::DynData:
        return QStringLiteral("HKEY_DYN_DATA");
    }
    return {};
}

QString registrySection(ScriptRoot root)
{
    return sectionHeader(QStringLiteral("Registry_") + scriptRootName(root) + QStringLiteral("_Key_Create"));
}

// The read status is passed on beside the script, so callers must check it: a script without lines
// answers its lookups with empty results rather than an error.
InstallScript::Load InstallScript::load(const QString& path)
{
    TextReadResult read = readTextLines(path);
    return Load{read.status, InstallScript(std::move(read.lines))};
}

// The match is exact, including case and blanks. A negative start counts as 0, and a start past
// the end finds nothing.
std::optional<qsizetype> InstallScript::find(const QString& line, qsizetype from) const
{
    for (qsizetype i = std::max<qsizetype>(from, 0); i < m_lines.size(); ++i) {
        if (m_lines.at(i) == line)
            return i;
    }
    return std::nullopt;
}

// The result has count strings in every case, so callers may index it without a check. Lines are
// taken by position alone, whether or not they look like a header.
QStringList InstallScript::values(const QString& header, int count) const
{
    QStringList result;
    const std::optional<qsizetype> at = find(header);
    for (qsizetype i = 1; i <= count; ++i) {
        const qsizetype line = at ? *at + i : m_lines.size();
        result.append(line < m_lines.size() ? m_lines.at(line) : QString());
    }
    return result;
}

QString InstallScript::value(const QString& header) const
{
    return values(header, 1).constFirst();
}

// Keeps empty lines and lines that look like other headers, since positions in these lists carry
// meaning. Without its end line the list runs to the end of the script.
QStringList InstallScript::list(const QString& header) const
{
    QStringList result;
    const std::optional<qsizetype> at = find(header);
    if (!at)
        return result;
    const QString endLine = sectionEndLine(header);
    for (qsizetype i = *at + 1; i < m_lines.size() && m_lines.at(i) != endLine; ++i)
        result.append(m_lines.at(i));
    return result;
}

// Any line starting with "<" ends the section, its own end line as well as the next header. The
// caller chooses whether an empty line ends it too or is passed over.
QStringList InstallScript::entries(const QString& header, EmptyLine emptyLine) const
{
    QStringList result;
    const std::optional<qsizetype> at = find(header);
    if (!at)
        return result;
    for (qsizetype i = *at + 1; i < m_lines.size(); ++i) {
        const QString& line = m_lines.at(i);
        if (line.startsWith(u'<'))
            break;
        if (line.isEmpty()) {
            if (emptyLine == EmptyLine::Ends)
                break;
            continue;
        }
        result.append(line);
    }
    return result;
}

QStringList InstallScript::folderEntries(const QString& header) const
{
    return entries(header, EmptyLine::Ends);
}

// The same disk marker can stand in several sections, so the search must begin after this
// section's header. The remaining lines are wrapped in a temporary script, in which the marker
// acts as the header of an ordinary entry section.
QList<ScriptEntry<CopyEntry>> InstallScript::copyBlock(const QString& header, int disk) const
{
    const std::optional<qsizetype> at = find(header);
    if (!at)
        return {};
    return parsedEntries<CopyEntry>(InstallScript(m_lines.mid(*at + 1)).folderEntries(diskMarkerLine(disk)));
}

// Adds up the sizes over all disk blocks of the section: a marker such as "<Disk2<" does not stop
// the loop, only an empty line or one starting with "<En" does. Lines without a size field, the
// markers among them, add nothing.
qint64 InstallScript::sectionSize(const QString& header) const
{
    qint64 total = 0;
    const std::optional<qsizetype> at = find(header);
    if (!at)
        return total;
    for (qsizetype i = *at + 1; i < m_lines.size(); ++i) {
        const QString& line = m_lines.at(i);
        if (line.isEmpty() || line.startsWith(QLatin1String("<En")))
            break;
        // Compares the size with the room left before adding, because signed overflow is
        // undefined. With 5 bytes of room and a size of 10 the total stays at the maximum.
        if (const std::optional<qint64> size = sizeField(line))
            total = *size > std::numeric_limits<qint64>::max() - total ? std::numeric_limits<qint64>::max() : total + *size;
    }
    return total;
}

// Empty lines are skipped here, so they can separate groups of keys without ending the section.
QList<ScriptEntry<RegistryLine>> InstallScript::registryLines(ScriptRoot root) const
{
    return parsedEntries<RegistryLine>(entries(registrySection(root), EmptyLine::Skipped));
}

// Keeps a missing section (no value) apart from one that is present but empty (an empty list).
std::optional<QList<GroupFolderLine>> InstallScript::groupFolders(const QString& header) const
{
    if (!hasSection(header))
        return std::nullopt;
    QList<GroupFolderLine> folders;
    for (const QString& line : folderEntries(header))
        folders.append(GroupFolderLine::parse(line));
    return folders;
}

QList<ScriptEntry<LinkLine>> InstallScript::links(const QString& header) const
{
    return parsedEntries<LinkLine>(folderEntries(header));
}

// Fills the head field by field and does not stop on bad input: missing texts become empty, and
// bad numbers take a default and are listed in problems.
ScriptHead ScriptHead::read(const InstallScript& script)
{
    ScriptHead head;
    // Bound to head.problems, so head must stay in place while numbers is in use.
    HeadNumbers numbers(script, head.problems);
    const auto text = [&script](const char* name) { return script.value(sectionHeader(QLatin1String(name))); };
    const auto header = [](const char* name) { return sectionHeader(QLatin1String(name)); };

    head.productName = text("SoftwareName");
    // Two lines stand under this header: the disk count and the marker of the last disk.
    const QStringList disks = script.values(header("Disks_Parameters"), 2);
    head.diskCount = numbers.read(header("Disks_Parameters"), disks.at(0), 1, kMaxDiskCount, 1);
    head.lastDiskMarker = disks.at(1);
    // The lowest value is 1, so a divider of zero or less is replaced by 1 and noted.
    head.fileSizeDivider = numbers.read(header("FileSizeDivider"), 1, std::numeric_limits<int>::max(), 1);
    head.introduction = text("Introduction");
    head.directoryCaption = text("Directory_Caption");
    head.defaultInstallFolder = text("Ini_InstallDirectory");
    head.languageComment = text("Lang_Comment");
    head.languageCaption = text("Lang_Caption");
    head.languageChoices = script.list(header("Ini_Language"));
    head.languageIndex = numbers.read(header("Lang_DefaultIndex"), 0, kLanguageVariantCount - 1, 0);
    head.diskSpaceCaption = text("DiskSpace_Caption");
    head.installTypeCaption = text("InstallType_Caption");
    // Lines beyond the known install types are cut off, so an index into this list stays below
    // kInstallTypeCount.
    head.installTypes = script.list(header("Ini_InstallType")).mid(0, kInstallTypeCount);
    head.defaultInstallType = numbers.read(header("InstallType_DefaultIndex"), 0, kInstallTypeCount - 1, 0);
    const QStringList masks = script.list(header("Contents_InstallType"));
    // value() gives an empty text past the end of the list, so a short section still sets each
    // mask.
    for (int i = 0; i < kTypeMaskCount; ++i)
        head.typeMasks[static_cast<std::size_t>(i)] = ComponentMask::fromText(masks.value(i));
    // Any int is accepted, negative ones included; 2 is used only when the text is no number or
    // does not fit.
    head.userInstallIndex = numbers.read(header("UserInstall_Index"), std::numeric_limits<int>::min(),
                                         std::numeric_limits<int>::max(), 2);
    head.summaryComponentNames = fixedValues<kComponentCount>(script, header("OKInstallType_List"));
    for (const QString& line : script.list(header("DiskSpaceRequire_Tab")).mid(0, kMaxSpaceRequirements))
        head.spaceRequirements.append(SpaceRequirement::parse(line));
    head.requiredSpaceCaption = text("DiskSpaceRequirest");
    head.componentCaption = text("Component_Caption");
    const QStringList components = script.list(header("Ini_Component"));
    for (int k = 0; k < kComponentCount; ++k)
        head.components[static_cast<std::size_t>(k)] = CaptionLine::parse(components.value(k));
    head.shortcutComment = text("ShortCut_Comment");
    const QStringList shortcuts = script.list(header("Ini_ShortCut"));
    head.groupShortcut = CaptionLine::parse(shortcuts.value(0));
    for (int k = 0; k < kComponentCount; ++k)
        head.componentShortcuts[static_cast<std::size_t>(k)] = CaptionLine::parse(shortcuts.value(k + 1));
    head.summaryFolderCaption = text("OKInstallDirectory_Caption");
    head.summaryLanguageCaption = text("OKLang_Caption");
    head.summaryInstallTypeCaption = text("OKInstallType_Caption");
    head.summaryShortcutCaption = text("OKShortCut_Caption");
    head.summaryLanguageNames = fixedValues<kLanguageVariantCount>(script, header("OKLang_List"));
    head.summaryGroupShortcutName = text("OKShortCut_Group");
    head.summaryShortcutNames = fixedValues<kComponentCount>(script, header("OKShortCut_List"));
    return head;
}

// The text up to the first blank: "Compact installation" gives "Compact". A text without a blank
// is returned whole, and an index outside the list gives an empty string.
QString ScriptHead::installTypeShortName(int installType) const
{
    const QString text = installTypes.value(installType);
    const qsizetype blank = text.indexOf(u' ');
    return blank < 0 ? text : text.left(blank);
}

// Types 1 and 2 have masks of their own; any other number, negative ones included, uses the mask
// of type 0, which keeps the array index in range.
ComponentMask ScriptHead::componentsOf(int installType) const
{
    if (installType == 1 || installType == 2)
        return typeMasks[static_cast<std::size_t>(installType)];
    return typeMasks[0];
}

// Compares the selection with the start of each entry, so an entry may carry more text after its
// mask. The search runs from the last row up: if rows 1 and 3 both match, row 3 is returned. No
// match gives no value, which differs from a requirement of zero.
std::optional<SpaceRequirement> ScriptHead::requiredSpace(const ComponentMask& selection) const
{
    const QString mask = selection.text();
    for (qsizetype i = spaceRequirements.size() - 1; i >= 0; --i) {
        if (spaceRequirements.at(i).entry.startsWith(mask))
            return spaceRequirements.at(i);
    }
    return std::nullopt;
}

} // namespace lumiscroll::installation
