// Feeds arbitrary bytes to the install script reader and the uninstall log
// reader, as a damaged or hostile file on the install media or in the
// install folder would reach them.

#include "installation/core/installscript.h"
#include "installation/core/uninstalllog.h"

#include "common/cp1250.h"
#include "common/textfile.h"

#include <cstddef>
#include <cstdint>

using namespace lumiscroll;
using namespace lumiscroll::installation;

namespace {

// Calls the script queries and throws their results away: only a crash, a hang or a sanitizer
// report counts here.
void readScript(const QStringList& lines)
{
    const InstallScript script(lines);
    const ScriptHead head = ScriptHead::read(script);
    // Runs from one below the first install type to one past the last, so that the lookups also
    // meet indexes outside their lists.
    for (int type = -1; type <= kInstallTypeCount; ++type) {
        (void)head.installTypeShortName(type);
        (void)head.requiredSpace(head.componentsOf(type));
    }
    // Component 0 stands for the section without a component suffix. The language is taken modulo
    // the variant count, which spreads the variants over the components.
    for (int component = 0; component <= kComponentCount; ++component) {
        (void)script.folderEntries(createDirectorySection(component));
        for (int disk = 1; disk <= 3; ++disk)
            (void)script.copyBlock(copyFilesSection(component), disk);
        (void)script.sectionSize(copyFilesSection(component));
        (void)script.sectionSize(languageFilesSection(component % kLanguageVariantCount, component));
        (void)script.links(shellLinksSection(component));
        (void)script.links(desktopGroupLinksSection(component));
    }
    (void)script.folderEntries(temporaryFilesSection());
    (void)script.groupFolders(groupNameSection());
    for (ScriptRoot root : kScriptRoots) {
        for (const ScriptEntry<RegistryLine>& line : script.registryLines(root)) {
            if (line.entry)
                (void)line.entry->resolvedData(QStringLiteral("/opt/lumiscroll/"));
        }
    }
    // Every line through every line form, whatever section it stands in.
    for (const QString& line : lines) {
        (void)CaptionLine::parse(line);
        (void)SpaceRequirement::parse(line);
        // targetFor needs a parsed entry, so lines that are no copy entry stop at the parse.
        if (const std::optional<CopyEntry> entry = CopyEntry::parse(line))
            (void)entry->targetFor(QStringLiteral("/opt/lumiscroll/"), QStringLiteral("file"));
        (void)RegistryLine::parse(line);
        (void)GroupFolderLine::parse(line);
        (void)LinkLine::parse(line);
    }
}

// Asks the log for its summary values first, then for each kind of removal section and for the
// registry keys of each script root.
void readLog(const QStringList& lines)
{
    const UninstallLog log(lines);
    (void)log.installFolder();
    (void)log.itemCount();
    (void)log.isComplete();
    for (const QString& header : {logsection::kRemoveDirectory, logsection::kRemoveFiles,
                                  logsection::kRemoveGroupDirectory, logsection::kRemoveGroupItem,
                                  logsection::kRemoveDesktopGroup, logsection::kRemoveDesktopItem})
        (void)log.section(header);
    for (ScriptRoot root : kScriptRoots)
        (void)log.section(logsection::registryKeys(root));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Copies the input, since the fuzzer's buffer is read-only and belongs to the fuzzer.
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    // Decoded and split once; both readers get the same lines, whichever format the bytes
    // resemble.
    const QStringList lines = splitLines(decodeCp1250(bytes));
    readScript(lines);
    readLog(lines);
    // libFuzzer expects 0 for an input that was run normally.
    return 0;
}
