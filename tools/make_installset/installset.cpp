/*
 * Turns a built suite into a folder to install from: the staged files, the setup program, three
 * install scripts and a disk marker. execute() checks the build, clears the out folder and has the
 * stager install the whole suite and then each component; files that no component claims become
 * the base. The resulting StagedSuite feeds both the copying and writeScripts(), so the names and
 * sizes in the scripts agree with the copied files. Problems found while staging end the run
 * before anything is copied, though an older set is gone by then.
 */
#include "tools/make_installset/installset.h"

#include "installation/core/installnames.h"
#include "installation/core/installscript.h"
#include "installation/setup/core/filecopy.h"
#include "installation/setup/core/sizetext.h"

#include "common/settingskeys.h"
#include "common/textfile.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

#include <set>

namespace make_installset {
namespace {

using lumiscroll::installation::diskMarkerFileName;
using lumiscroll::installation::diskMarkerLine;
using lumiscroll::installation::freeSpaceText;
using lumiscroll::installation::headScriptName;
using lumiscroll::installation::sectionEndLine;
using lumiscroll::installation::sectionHeader;

const QString kApplications = QStringLiteral("share/applications/");
const QString kDesktopGroup = QStringLiteral("Lumiscroll");

// A key as the install script names it: from the root, without the leading
// "\" of the store's form, and ending with "\" before the value name.
QString scriptKey(const QString& key)
{
    // "\A\B" becomes "A\B\". The first character is dropped unseen, so the key has to start with
    // "\".
    return key.mid(1) + u'\\';
}

QString scriptForm(const QString& path)
{
    // QString::replace changes the string in place, hence the copy.
    return QString(path).replace(u'/', u'\\');
}

// Characters a path of the install script cannot hold: the field ends
// (">", "/" before the size, "|"), the folder separator "\" and line ends.
bool fitsTheScript(const QString& path)
{
    // "/" is let through because in these paths it still separates folders, and scriptForm turns
    // it into "\" later. A real "\" in a file name would then look like a separator, so it is
    // refused.
    for (QChar c : path) {
        if (c == u'>' || c == u'|' || c == u'\\' || c == u'<' || c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

// part.sizes has to be complete before this is called, as the program and its icon are looked up
// there. An entry without a name or a command, or whose program lies outside this part, gives
// nullopt.
std::optional<StagedProgram> readMenuEntry(const QString& path, const StagedPart& part)
{
    QSettings entry(path, QSettings::IniFormat);
    entry.beginGroup(QStringLiteral("Desktop Entry"));
    StagedProgram program;
    program.name = entry.value(QStringLiteral("Name")).toString();
    program.comment = entry.value(QStringLiteral("Comment")).toString();
    program.link = entry.value(QStringLiteral("X-Lumiscroll-Link")).toString();
    // Keeps the command without its arguments: "editor %F" gives "editor", and the program becomes
    // "bin/editor".
    const QString exec = entry.value(QStringLiteral("Exec")).toString().section(u' ', 0, 0);
    const QString icon = entry.value(QStringLiteral("Icon")).toString();
    program.program = QStringLiteral("bin/") + exec;
    if (program.name.isEmpty() || exec.isEmpty() || !part.sizes.contains(program.program))
        return std::nullopt;
    const QString iconFile = QStringLiteral("share/icons/hicolor/scalable/apps/") + icon + QStringLiteral(".svg");
    // A missing icon is no failure; the field stays empty and the link line carries an empty icon.
    if (part.sizes.contains(iconFile))
        program.icon = iconFile;
    return program;
}

// The lines of one section: header, then the lines, then the end line.
void section(QStringList& script, const QString& name, const QStringList& lines, bool endLine = true)
{
    // The end line is derived from the header, so the two cannot disagree. Callers that pass
    // endLine = false add an empty line after the section themselves.
    const QString header = sectionHeader(name);
    script << header << lines;
    if (endLine)
        script << sectionEndLine(header);
}

QStringList copyLines(const StagedPart& part)
{
    QStringList lines{diskMarkerLine(1)};
    // Source and target are the same path, as the set keeps the tree of the installed suite. A
    // file bin/x of 1200 bytes gives "bin\x>bin\x/1200|". The size has to be that of the file
    // copied into the set.
    for (auto it = part.sizes.cbegin(); it != part.sizes.cend(); ++it)
        lines.append(scriptForm(it.key()) + u'>' + scriptForm(it.key()) + u'/' + QString::number(it.value()) + u'|');
    return lines;
}

QStringList folderLines(const StagedPart& part, const QStringList& made = {})
{
    QStringList lines;
    for (const QString& folder : part.folders()) {
        // made holds the folders that an earlier section creates already. The order of folders()
        // is kept, so a parent is listed before its children.
        if (!made.contains(folder))
            lines.append(scriptForm(folder));
    }
    return lines;
}

QString linkLine(const StagedProgram& program, const QString& location, const QString& linkName)
{
    // A program at the root has the path ".", which is written as an empty folder field. With
    // comment "C", program "bin/x", no icon, location "Desktop" and link name "x.desktop" the line
    // is "C>bin\x>bin>>0>Desktop>x.desktop>".
    const QString folder = QFileInfo(program.program).path();
    return program.comment + u'>' + scriptForm(program.program) + u'>'
        + (folder == QLatin1String(".") ? QString() : scriptForm(folder)) + u'>' + scriptForm(program.icon)
        + QStringLiteral(">0>") + location + u'>' + linkName + u'>';
}

// The names of a part's programs: its window programs, then the others in
// bin/ ("Presetter" for bin/presetter).
QStringList programNames(const StagedPart& part)
{
    QStringList names;
    // Remembers the programs that a menu entry has named, so that the walk through bin/ does not
    // list them a second time.
    QStringList withEntries;
    for (const StagedProgram& program : part.programs) {
        names.append(program.name);
        withEntries.append(program.program);
    }
    for (auto it = part.sizes.cbegin(); it != part.sizes.cend(); ++it) {
        if (it.key().startsWith(QLatin1String("bin/")) && !withEntries.contains(it.key())) {
            QString name = QFileInfo(it.key()).fileName();
            name[0] = name.at(0).toUpper();
            names.append(name);
        }
    }
    return names;
}

// The mask of the components that hold files, within the given one.
QString presentMask(const StagedSuite& suite, const QString& within)
{
    // Character k stands for component k + 1. With "110010" given and the second component empty,
    // the result is "100010". The given mask needs a character for each component.
    QString mask;
    for (std::size_t k = 0; k < suite.components.size(); ++k)
        mask += within.at(static_cast<qsizetype>(k)) == u'1' && !suite.components[k].sizes.isEmpty() ? u'1' : u'0';
    return mask;
}

QStringList linkLines(const StagedPart& part, const QString& location, const QString& group)
{
    QStringList lines;
    for (const StagedProgram& program : part.programs) {
        // An empty group puts the link straight into the location; otherwise it goes into a folder
        // of that name there.
        const QString name = program.name + QStringLiteral(".desktop");
        lines.append(linkLine(program, location, group.isEmpty() ? name : group + u'\\' + name));
    }
    return lines;
}

QStringList registryLines(const QList<const StagedPart*>& parts)
{
    QStringList lines;
    for (const StagedPart* part : parts) {
        for (const StagedProgram& program : part->programs) {
            // Only programs whose menu entry gives a link name get a value. For link "L" and
            // program "bin/x" the line ends in "L=\bin\x|S01".
            if (!program.link.isEmpty())
                lines.append(scriptKey(lumiscroll::kSuiteSettingsKey) + program.link + QStringLiteral("=\\") + scriptForm(program.program) + QStringLiteral("|S01"));
        }
    }
    return lines;
}

// The lowest bit becomes the leftmost character, the same order as in compactMask(): 1 gives
// "100000", and 19 (1 + 2 + 16) gives "110010".
QString maskText(int bits)
{
    QString mask;
    for (int k = 0; k < kComponentCount; ++k)
        mask += (bits & (1 << k)) ? u'1' : u'0';
    return mask;
}

// One line for every possible choice of components, from all of them down to none: 64 lines for
// six components. The base is counted in each, since it is installed with any choice, so even
// "000000" needs its bytes. A further component would double the table.
QStringList spaceTable(const StagedSuite& suite)
{
    QStringList lines;
    for (int bits = (1 << kComponentCount) - 1; bits >= 0; --bits) {
        qint64 bytes = suite.base.bytes();
        for (int k = 0; k < kComponentCount; ++k) {
            if (bits & (1 << k))
                bytes += suite.components[static_cast<std::size_t>(k)].bytes();
        }
        lines.append(maskText(bits) + u' ' + QString::number(bytes) + u'>' + freeSpaceText(bytes));
    }
    return lines;
}

QStringList head(const StagedSuite& suite)
{
    QStringList script;
    // Writes a header with a single value and no end line; lists that need the end line go through
    // section() instead.
    const auto one = [&script](const char* name, const QString& value) { script << sectionHeader(QLatin1String(name)) << value; };
    one("SoftwareName", QStringLiteral("Lumiscroll"));
    script << sectionHeader(QStringLiteral("Disks_Parameters")) << QStringLiteral("1") << diskMarkerLine(1);
    one("FileSizeDivider", QStringLiteral("1024"));
    one("Introduction", QStringLiteral("Vitajte v inštalácii programov Lumiscroll 3.25, ktorými pripravíte, čo ukazujú "
                                       "svetelné panely, a pošlete to do nich. Vyberte adresár, do ktorého sa programy "
                                       "nainštalujú."));
    one("Directory_Caption", QStringLiteral("Adresár inštalácie:"));
    one("Ini_InstallDirectory", QStringLiteral("~/.local/opt/lumiscroll"));
    one("Lang_Comment", QStringLiteral("Jazyk ponúk a pomocníka:"));
    one("Lang_Caption", QStringLiteral("Jazyk"));
    section(script, QStringLiteral("Ini_Language"),
            {QStringLiteral("Slovak-Slovak"), QStringLiteral("English-Slovak"), QStringLiteral("English-English")});
    one("Lang_DefaultIndex", QStringLiteral("0"));
    one("DiskSpace_Caption", QStringLiteral("Voľné miesto na disku:"));
    one("InstallType_Caption", QStringLiteral("Typ inštalácie"));
    // The order of these three types is shared with Contents_InstallType below, and
    // UserInstall_Index 2 points at the third, the one where the user picks components. Reordering
    // them means changing all three places.
    section(script, QStringLiteral("Ini_InstallType"),
            {QStringLiteral("Typická – všetky programy a vzorové dokumenty"),
             QStringLiteral("Kompaktná – editory a simulátor"), QStringLiteral("Voliteľná – vyberiete si súčasti")});
    one("InstallType_DefaultIndex", QStringLiteral("0"));
    // Components that staged no files are taken out of the masks, so no install type selects an
    // empty one. The custom type starts from the same mask as the typical one.
    const QString everything = presentMask(suite, QStringLiteral("111111"));
    section(script, QStringLiteral("Contents_InstallType"), {everything, presentMask(suite, compactMask()), everything});
    one("UserInstall_Index", QStringLiteral("2"));
    script << sectionHeader(QStringLiteral("OKInstallType_List"));
    for (const ComponentInfo& component : components())
        script << QString::fromUtf8(component.summaryName);
    section(script, QStringLiteral("DiskSpaceRequire_Tab"), spaceTable(suite));
    one("DiskSpaceRequirest", QStringLiteral("Potrebné miesto:"));
    one("Component_Caption", QStringLiteral("Vyberte súčasti, ktoré sa nainštalujú:"));
    QStringList captions;
    for (std::size_t k = 0; k < components().size(); ++k) {
        const StagedPart& part = suite.components[k];
        const QStringList names = programNames(part);
        // A component without files is still listed, to keep the positions in line with the masks,
        // but ends in ">X" instead of ">E".
        captions << QString::fromUtf8(components()[k].summaryName)
                + (names.isEmpty() ? QString() : QStringLiteral(": ") + names.join(QStringLiteral(", ")))
                + (part.sizes.isEmpty() ? QStringLiteral(">X") : QStringLiteral(">E"));
    }
    section(script, QStringLiteral("Ini_Component"), captions);
    one("ShortCut_Comment", QStringLiteral("Každý nainštalovaný program dostane zástupcu v ponuke aplikácií. "
                                           "Vyberte, ktorí zástupcovia budú aj na pracovnej ploche:"));
    // The first line is the desktop group; the components follow, so component k of the table is
    // at position k + 1 here. shortcutNames has no such first entry, because the group gets its
    // own OKShortCut_Group section.
    QStringList shortcuts{QStringLiteral("Skupina Lumiscroll na pracovnej ploche>E")};
    QStringList shortcutNames;
    for (std::size_t k = 0; k < components().size(); ++k) {
        QStringList names;
        for (const StagedProgram& program : suite.components[k].programs)
            names.append(program.name);
        const QString list = names.join(QStringLiteral(", "));
        shortcuts << QStringLiteral("Na pracovnej ploche: ") + list + (names.isEmpty() ? QStringLiteral(">X") : QStringLiteral(">E"));
        // A component without window programs puts its summary name here, so the list keeps one
        // entry for each component.
        shortcutNames << (names.isEmpty() ? QString::fromUtf8(components()[k].summaryName) : list);
    }
    section(script, QStringLiteral("Ini_ShortCut"), shortcuts);
    one("OKInstallDirectory_Caption", QStringLiteral("Adresár:"));
    one("OKLang_Caption", QStringLiteral("Jazyk:"));
    one("OKInstallType_Caption", QStringLiteral("Typ inštalácie:"));
    one("OKShortCut_Caption", QStringLiteral("Zástupcovia:"));
    // These texts belong to the three values of Ini_Language by position, so both lists must keep
    // the same order.
    script << sectionHeader(QStringLiteral("OKLang_List")) << QStringLiteral("slovenský")
           << QStringLiteral("anglické ponuky, slovenský pomocník") << QStringLiteral("anglický");
    one("OKShortCut_Group", QStringLiteral("Skupina na pracovnej ploche"));
    script << sectionHeader(QStringLiteral("OKShortCut_List")) << shortcutNames;
    return script;
}

// The body of an install type that copies the given parts in its base
// sections (typical, compact), or, with perComponent, the base there and
// each component in its own sections (custom).
QStringList body(const StagedSuite& suite, const QList<int>& included, bool perComponent)
{
    // Starts as a copy of the base, because add() below must not change the suite. With
    // perComponent it stays the base alone.
    StagedPart all = suite.base;
    QList<const StagedPart*> parts{&suite.base};
    for (int k : included) {
        // Component numbers start at 1, as in the section names, hence the k - 1. The pointers
        // refer into suite and are used only within this call.
        parts.append(&suite.components[static_cast<std::size_t>(k - 1)]);
        if (!perComponent)
            all.add(suite.components[static_cast<std::size_t>(k - 1)]);
    }
    QStringList script;
    section(script, QStringLiteral("CreateDirectory"), folderLines(all), false);
    script << QString();
    section(script, QStringLiteral("CopyFiles"), copyLines(all));
    if (perComponent) {
        // Folders the base section creates are left out of the component sections. A folder shared
        // by two components but not by the base appears in both, so either can be installed
        // without the other.
        const QStringList made = suite.base.folders();
        for (int k : included) {
            const StagedPart& part = suite.components[static_cast<std::size_t>(k - 1)];
            const QString suffix = QStringLiteral("_Component") + QString::number(k);
            section(script, QStringLiteral("CreateDirectory") + suffix, folderLines(part, made), false);
            script << QString();
            section(script, QStringLiteral("CopyFiles") + suffix, copyLines(part));
        }
    }
    // Uses parts rather than all: parts holds every included component in both modes, so these
    // lines do not depend on perComponent.
    section(script, QStringLiteral("Registry_HKEY_CURRENT_USER_Key_Create"), registryLines(parts), false);
    script << QString();
    section(script, QStringLiteral("GroupName"), {QStringLiteral("Programs\\") + kDesktopGroup}, false);
    script << QString();
    section(script, QStringLiteral("Desktop_GroupName"), {QStringLiteral("Desktop\\") + kDesktopGroup}, false);
    script << QString();
    // This link is made by hand, without an icon, and stands in the section without a component
    // suffix, so it belongs to every install type.
    const StagedProgram uninstall{QStringLiteral("UnInstall"), QStringLiteral("Odinštaluje Lumiscroll"),
                                  lumiscroll::installation::uninstallProgramName(), QString(), QString()};
    section(script, QStringLiteral("ShellLinks"),
            {linkLine(uninstall, QStringLiteral("Programs"), kDesktopGroup + QStringLiteral("\\UnInstall.desktop"))}, false);
    script << QString();
    // Links are split by component even where the files were merged into one section. A component
    // without window programs gets no link sections at all.
    for (int k : included) {
        const StagedPart& part = suite.components[static_cast<std::size_t>(k - 1)];
        if (part.programs.isEmpty())
            continue;
        const QString suffix = QStringLiteral("_Component") + QString::number(k);
        // The same programs are written three times: for the menu group, for the group on the
        // desktop, and for the desktop itself, where the empty group leaves out the folder.
        section(script, QStringLiteral("ShellLinks") + suffix, linkLines(part, QStringLiteral("Programs"), kDesktopGroup), false);
        script << QString();
        section(script, QStringLiteral("Desktop_ShellLinks_Group") + suffix,
                linkLines(part, QStringLiteral("Desktop"), kDesktopGroup), false);
        script << QString();
        section(script, QStringLiteral("Desktop_ShellLinks") + suffix, linkLines(part, QStringLiteral("Desktop"), QString()), false);
        script << QString();
    }
    return script;
}

QList<int> allComponents()
{
    QList<int> all;
    for (int k = 1; k <= kComponentCount; ++k)
        all.append(k);
    return all;
}

// Turns the mask into component numbers starting at 1: "110010" gives 1, 2 and 5.
QList<int> compactComponents()
{
    QList<int> chosen;
    for (int k = 1; k <= kComponentCount; ++k) {
        if (compactMask().at(k - 1) == u'1')
            chosen.append(k);
    }
    return chosen;
}

// A folder the set may be written to: missing, empty, or a set made before.
bool clearOutFolder(const QString& folder, QString& error)
{
    const QFileInfo info(folder);
    // When mkpath succeeds, || skips the rest. When it fails, the comma expression sets the error
    // and yields false.
    if (!info.exists())
        return QDir().mkpath(folder) || (error = QStringLiteral("cannot create ") + folder, false);
    // exists() and isDir() follow symbolic links, so a link to a folder has to be turned away
    // separately before anything is removed.
    if (!info.isDir() || info.isSymLink()) {
        error = folder + QStringLiteral(" is not a folder");
        return false;
    }
    const QDir dir(folder);
    // Hidden and system entries count too: a folder with nothing but a dot file is not empty and
    // must pass the test below.
    if (dir.isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
        return true;
    // Both the disk marker and the head script must be present before the folder is deleted with
    // all it holds. This check is what keeps a mistyped OUT_FOLDER from costing the user other
    // files, so it has to come before removeRecursively().
    if (!QFileInfo(dir.filePath(diskMarkerFileName(1))).isFile()
        || !QFileInfo(lumiscroll::installation::scriptPath(folder, headScriptName())).isFile()) {
        error = folder + QStringLiteral(" holds files that are not an install set; it is left alone");
        return false;
    }
    if (!QDir(folder).removeRecursively() || !QDir().mkpath(folder)) {
        error = QStringLiteral("cannot replace ") + folder;
        return false;
    }
    return true;
}

} // namespace

// A component's position in this table is its number everywhere: in the masks, in the "_Component"
// suffixes and in the components of StagedSuite. A change of order must be carried over to
// compactMask(). The first name is also what CMake is given as the component.
const std::array<ComponentInfo, kComponentCount>& components()
{
    static const std::array<ComponentInfo, kComponentCount> table = {{
        {"editors", "Editory správ"},
        {"bitmaps", "Editory písiem a obrázkov"},
        {"scheduling", "Plány a dávky"},
        {"direct", "Priame správy"},
        {"simulator", "Simulátor panelu"},
        {"samples", "Vzorové dokumenty"},
    }};
    return table;
}

// Selects components 1, 2 and 5: the two groups of editors and the simulator, as the text of the
// compact install type says.
QString compactMask()
{
    return QStringLiteral("110010");
}

qint64 StagedPart::bytes() const
{
    qint64 total = 0;
    for (qint64 size : sizes)
        total += size;
    return total;
}

QStringList StagedPart::folders() const
{
    std::set<QString> folders;
    for (auto it = sizes.cbegin(); it != sizes.cend(); ++it) {
        // Walks up from each file: "share/icons/a.svg" adds "share/icons" and "share" and stops at
        // ".". Keys have to be relative, since the walk ends only at "."; a file at the root adds
        // nothing.
        for (QString folder = QFileInfo(it.key()).path(); folder != QLatin1String("."); folder = QFileInfo(folder).path())
            folders.insert(folder);
    }
    // Sorted, a parent comes before every folder inside it.
    return QStringList(folders.begin(), folders.end());
}

// A path present in both takes the size and source of other, so the two maps keep matching keys.
// Programs are only appended, with no check for duplicates.
void StagedPart::add(const StagedPart& other)
{
    for (auto it = other.sizes.cbegin(); it != other.sizes.cend(); ++it) {
        sizes.insert(it.key(), it.value());
        sources.insert(it.key(), other.sources.value(it.key()));
    }
    programs += other.programs;
}

StagedPart readStagedTree(const QString& folder, QStringList& problems)
{
    StagedPart part;
    const QDir base(folder);
    // Hidden and system files are included, as everything the install step puts down has to reach
    // the set.
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = base.relativeFilePath(path);
        // Notes the problem and goes on, so one run reports every unusable path. The caller must
        // not use the part if problems were added.
        if (!fitsTheScript(relative)) {
            problems.append(QStringLiteral("the install script cannot name ") + relative);
            continue;
        }
        part.sizes.insert(relative, QFileInfo(path).size());
        part.sources.insert(relative, path);
    }
    // A second pass, because readMenuEntry looks for the program and icon in part.sizes, and the
    // folder walk may meet a menu entry before the program it starts.
    for (auto entry = part.sizes.cbegin(); entry != part.sizes.cend(); ++entry) {
        if (entry.key().startsWith(kApplications) && entry.key().endsWith(QLatin1String(".desktop"))) {
            if (const std::optional<StagedProgram> program = readMenuEntry(part.sources.value(entry.key()), part))
                part.programs.append(*program);
        }
    }
    return part;
}

InstallScripts writeScripts(const StagedSuite& suite)
{
    InstallScripts scripts;
    // Only the standard script carries the head with the texts and choices of the dialogs; the
    // other two consist of a body alone.
    scripts.standard = head(suite) + body(suite, allComponents(), false);
    scripts.compact = body(suite, compactComponents(), false);
    scripts.custom = body(suite, allComponents(), true);
    return scripts;
}

// An empty component installs the whole suite. Files are stripped here, so sizes must be read from
// the staged tree and not from the build folder.
bool CMakeStager::stage(const QString& buildFolder, const QString& prefix, const QString& component, QString& error)
{
    QStringList arguments{QStringLiteral("--install"), buildFolder, QStringLiteral("--prefix"), prefix,
                          QStringLiteral("--strip")};
    if (!component.isEmpty())
        arguments << QStringLiteral("--component") << component;
    QProcess cmake;
    // Merges error output into standard output, so the message below shows both in the order they
    // were written.
    cmake.setProcessChannelMode(QProcess::MergedChannels);
    cmake.start(m_cmake, arguments);
    // -1 waits without a limit, where the default would give up after 30 seconds. The exit status
    // is tested before the exit code, which means nothing after a crash.
    if (!cmake.waitForStarted() || !cmake.waitForFinished(-1) || cmake.exitStatus() != QProcess::NormalExit
        || cmake.exitCode() != 0) {
        error = m_cmake + u' ' + arguments.join(u' ') + QStringLiteral(" failed:\n") + QString::fromLocal8Bit(cmake.readAll());
        return false;
    }
    return true;
}

// Returns 2 for wrong usage, 1 for a failure and 0 when the set is complete. The first argument is
// the program's own name, hence three for two folders.
int MakeInstallSet::execute(const QStringList& arguments)
{
    if (arguments.size() != 3) {
        m_err << "usage: make_installset BUILD_FOLDER OUT_FOLDER\n";
        return 2;
    }
    const QString build = QDir(arguments.at(1)).absolutePath();
    // cleanPath leaves no "/" at the end. With one, QFileInfo(out).absolutePath() below would give
    // the out folder itself instead of its parent.
    const QString out = QDir::cleanPath(QDir(arguments.at(2)).absolutePath());
    const QString setup = build + QStringLiteral("/bin/setup");
    const auto fail = [this](const QString& why) {
        m_err << "make_installset: " << why << "\n";
        return 1;
    };
    // Checked before the out folder is cleared, so a wrong build folder does not cost the user an
    // existing set.
    if (!QFileInfo(setup).isExecutable())
        return fail(setup + QStringLiteral(" is missing; build the suite first"));
    QString error;
    if (!clearOutFolder(out, error))
        return fail(error);

    // Removed with its contents when execute() returns. The sources of every part point into it,
    // so it has to live until the last file is copied.
    QTemporaryDir stage(QFileInfo(out).absolutePath() + QStringLiteral("/.installset-stage-XXXXXX"));
    if (!stage.isValid())
        return fail(QStringLiteral("cannot make a staging folder beside ") + out);
    QStringList problems;
    // Each component is staged under a prefix of its own, so the files found there are exactly
    // those it installs. Failures go into error and unusable paths into problems.
    const auto staged = [&](const QString& component) -> std::optional<StagedPart> {
        const QString prefix = stage.filePath(component.isEmpty() ? QStringLiteral("all") : component);
        if (!m_stager.stage(build, prefix, component, error))
            return std::nullopt;
        return readStagedTree(prefix, problems);
    };

    const std::optional<StagedPart> all = staged(QString());
    const std::optional<StagedPart> uninstall = staged(QStringLiteral("uninstall"));
    if (!all || !uninstall)
        return fail(error);
    StagedSuite suite;
    QMap<QString, qint64> claimed;
    for (std::size_t k = 0; k < components().size(); ++k) {
        const std::optional<StagedPart> part = staged(QString::fromUtf8(components()[k].cmakeName));
        if (!part)
            return fail(error);
        suite.components[k] = *part;
        for (auto it = part->sizes.cbegin(); it != part->sizes.cend(); ++it) {
            // A file must belong to one component only, otherwise it would be counted twice in the
            // space table and copied twice by the scripts.
            if (claimed.contains(it.key()))
                problems.append(it.key() + QStringLiteral(" is installed by two components"));
            claimed.insert(it.key(), it.value());
        }
    }
    // What no component claims goes with every install.
    for (auto it = all->sizes.cbegin(); it != all->sizes.cend(); ++it) {
        // The base is found by subtraction, so a file installed without a component, or under one
        // missing from the table, still reaches the set.
        if (!claimed.contains(it.key())) {
            suite.base.sizes.insert(it.key(), it.value());
            suite.base.sources.insert(it.key(), all->sources.value(it.key()));
        }
    }
    // A menu entry read from the full tree goes to the base only if its program stayed there; the
    // others came in with their components.
    for (const StagedProgram& program : all->programs) {
        if (suite.base.sizes.contains(program.program))
            suite.base.programs.append(program);
    }
    // If the full install contained these files as well, add() just replaces them under the same
    // paths.
    suite.base.add(*uninstall);
    // Every script body links to this program, so a set without it is refused.
    if (!suite.base.sizes.contains(lumiscroll::installation::uninstallProgramName()))
        problems.append(QStringLiteral("UnInstall is not among the staged files"));
    // The joining text repeats the program's name, so each problem appears as a complete line of
    // its own.
    if (!problems.isEmpty())
        return fail(problems.join(QStringLiteral("\nmake_installset: ")));

    QList<const StagedPart*> parts{&suite.base};
    for (const StagedPart& part : suite.components)
        parts.append(&part);
    for (const StagedPart* part : parts) {
        for (auto it = part->sources.cbegin(); it != part->sources.cend(); ++it) {
            // Files keep their path relative to the stage, the same path copyLines() writes into
            // the scripts.
            const QString target = out + u'/' + it.key();
            if (!QDir().mkpath(QFileInfo(target).absolutePath())
                || !lumiscroll::installation::copyFileReplacing(it.value(), target))
                return fail(QStringLiteral("cannot write ") + target);
        }
    }
    // setup comes straight from the build folder and is not in any part, so the scripts do not
    // list it among the files to install.
    if (!lumiscroll::installation::copyFileReplacing(setup, out + QStringLiteral("/setup")))
        return fail(QStringLiteral("cannot write ") + out + QStringLiteral("/setup"));
    const InstallScripts scripts = writeScripts(suite);
    const QString scriptFolder = out + u'/' + lumiscroll::installation::scriptFolderName();
    // The chain stops at the first failure, and the disk marker comes last. Until it and the head
    // script both exist, clearOutFolder() does not recognise the folder as a set, so after a
    // failed run the next one refuses to replace it.
    const bool written = QDir().mkpath(scriptFolder)
        && lumiscroll::writeTextLines(scriptFolder + u'/' + headScriptName(), scripts.standard)
        && lumiscroll::writeTextLines(scriptFolder + u'/' + lumiscroll::installation::bodyScriptName(1), scripts.compact)
        && lumiscroll::writeTextLines(scriptFolder + u'/' + lumiscroll::installation::bodyScriptName(2), scripts.custom)
        && lumiscroll::writeTextLines(out + u'/' + diskMarkerFileName(1), {QStringLiteral("Lumiscroll 3.25 Disk1")});
    if (!written)
        return fail(QStringLiteral("cannot write the install scripts into ") + scriptFolder);
    // The summary of a successful run uses the same stream as the errors; only the return value
    // tells them apart.
    m_err << "make_installset: disk 1 in " << out << ": " << suite.base.sizes.size() << " base files";
    for (std::size_t k = 0; k < components().size(); ++k)
        m_err << ", " << suite.components[k].sizes.size() << ' ' << components()[k].cmakeName;
    m_err << "\n";
    return 0;
}

} // namespace make_installset
