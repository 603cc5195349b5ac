/*
 * Keeps the ten slots between runs and joins their shots into one file for sending. start() loads
 * the slots and the communication state, the setters change the slots in memory, and close()
 * stores them. assemble() writes the joined file, and takeAssembledPanelCode() reads the panel
 * code back from it. That order matters: sendParams() names the joined file and carries the last
 * code taken, so both calls belong before it.
 */
#include "scheduling/splicer/core/splicersession.h"

#include "scheduling/splicer/core/assembledshot.h"

#include "common/cp1250.h"
#include "common/scratchfile.h"
#include "common/suitefolder.h"
#include "common/textfile.h"
#include "wirelink/wirelink.h"

#include <QFileInfo>
#include <QList>
#include <QLoggingCategory>

#include <utility>

namespace splicer {
namespace {

Q_LOGGING_CATEGORY(lcSplicer, "splicer")

namespace registry = lumiscroll::registry;

constexpr std::int32_t kSplicerMaxPanels = 30;

QString nameValue(int number)
{
    return QStringLiteral("File%1Name").arg(number);
}

QString enableValue(int number)
{
    return QStringLiteral("File%1Enable").arg(number);
}

// A missing file and a failed read both give nothing. The check comes first because opening a pipe
// or device could block.
std::optional<QStringList> readShot(const QString& path)
{
    if (!isExistingFile(path))
        return std::nullopt;
    lumiscroll::TextReadResult read = lumiscroll::readTextLines(path);
    if (!read.ok())
        return std::nullopt;
    return std::move(read.lines);
}

} // namespace

QString slotCaption(const QString& path)
{
    if (path == kNoFile)
        return kNoFile;
    // A path holding both separators counts as slash form, so a backslash inside a Linux file name
    // stays part of the name.
    const bool windowsForm = path.contains(QLatin1Char('\\')) && !path.contains(QLatin1Char('/'));
    const QChar separator = windowsForm ? QLatin1Char('\\') : QLatin1Char('/');
    const bool drive = path.size() >= 2 && path.at(1) == QLatin1Char(':') && path.at(0).isLetter();
    // Without a separator lastIndexOf gives -1, so mid(0) keeps the whole text: a.sht becomes
    // /.../a.sht.
    const QString fileName = path.mid(path.lastIndexOf(separator) + 1);
    return (drive ? path.left(2) : QString()) + separator + QStringLiteral("...") + separator + fileName;
}

bool isExistingFile(const QString& path)
{
    // Without the first test, a file called None in the working directory would make an empty slot
    // look filled.
    return path != kNoFile && QFileInfo(path).isFile();
}

QString assemblyMessage(const AssemblyOutcome& outcome)
{
    switch (outcome.status) {
    case AssemblyOutcome::Status::Written:
        return {};
    case AssemblyOutcome::Status::FirstMissing:
        return QStringLiteral("Prvy subor musi existovat a nesmie byt \"None\".");
    case AssemblyOutcome::Status::SourceUnreadable:
        return QStringLiteral("Subor \"%1\" sa neda otvorit.").arg(outcome.file);
    case AssemblyOutcome::Status::NotWritten:
        return QStringLiteral("Subor \"%1\" sa neda zapisat.").arg(outcome.file);
    }
    return {};
}

// The folder gets its trailing slash here, so the other methods can append file names directly.
SplicerSession::SplicerSession(registry::Key currentUser, QString programFolder)
    : m_root(std::move(currentUser)), m_programFolder(lumiscroll::withTrailingSlash(programFolder))
{
}

void SplicerSession::start()
{
    m_slots = {};
    m_panelCode = kStartPanelCode;
    // If the key cannot be opened, the slots keep the empty, unticked state set above.
    if (const registry::Result<registry::Key> settings = m_root.openSubkey(kSettingsKey)) {
        for (int number = 1; number <= kSlotCount; ++number) {
            SpliceSlot& s = m_slots[static_cast<std::size_t>(number - 1)];
            s.path = settings->readString(nameValue(number)).value_or(kNoFile);
            s.ticked = settings->readInt32(enableValue(number)).value_or(0) != 0;
        }
    }
    // Only the path is reset, so a slot whose file is gone can stay ticked; assemble() passes over
    // such a slot.
    for (SpliceSlot& s : m_slots) {
        if (!isExistingFile(s.path))
            s.path = kNoFile;
    }
    m_communication = messageediting::loadCommunicationState(m_root, communicateKey(), QString());
}

const SpliceSlot& SplicerSession::slot(int number) const
{
    // Number 0 becomes -1 and wraps to a huge index, so at() throws std::out_of_range instead of
    // reading outside the array.
    return m_slots.at(static_cast<std::size_t>(number - 1));
}

void SplicerSession::setTicked(int number, bool ticked)
{
    m_slots.at(static_cast<std::size_t>(number - 1)).ticked = ticked;
}

void SplicerSession::choose(int number, const QString& path)
{
    // The path is stored unchecked; whether it names a file is tested in assemble().
    m_slots.at(static_cast<std::size_t>(number - 1)).path = path;
}

QString SplicerSession::assembledShotFile() const
{
    return m_programFolder + kAssembledShotName;
}

AssemblyOutcome SplicerSession::assemble() const
{
    using Status = AssemblyOutcome::Status;
    const SpliceSlot& first = m_slots.front();
    // Slot 1 must name a file even when unticked, because its head is used in any case.
    if (!isExistingFile(first.path))
        return {Status::FirstMissing, first.path};
    const std::optional<QStringList> firstShot = readShot(first.path);
    if (!firstShot)
        return {Status::SourceUnreadable, first.path};
    // Everything is read before the assembled shot is written, so that a
    // slot naming the assembled shot itself reads what it held.
    QList<QStringList> further;
    for (auto s = m_slots.begin() + 1; s != m_slots.end(); ++s) {
        // A ticked slot without a file is skipped, while a ticked file that cannot be read ends
        // the assembly.
        if (!s->ticked || s->path == kNoFile)
            continue;
        std::optional<QStringList> shot = readShot(s->path);
        if (!shot)
            return {Status::SourceUnreadable, s->path};
        further.append(std::move(*shot));
    }
    const QString target = assembledShotFile();
    QStringList lines = assembledShotLines(*firstShot, first.ticked, further);
    const QStringList head = headOf(*firstShot);
    const QStringList rebased = rebasedHead(head, first.path, target, m_programFolder);
    // The joined text begins with the same head and rebasedHead() keeps its line count, so
    // replacing by index touches no block line.
    for (qsizetype line = 0; line < rebased.size(); ++line)
        lines[line] = rebased[line];
    qCDebug(lcSplicer).noquote() << "writing" << target << "from" << first.path << "and" << further.size()
                                 << "further shots";
    if (!lumiscroll::writeScratchFile(target, lumiscroll::encodeCp1250(lumiscroll::joinLinesCrLf(lines))))
        return {Status::NotWritten, target};
    return {Status::Written, target};
}

void SplicerSession::takeAssembledPanelCode(const lumiscroll::ErrorProc& onError)
{
    // The code starts as the present one and is taken over only when the call returns 0, so a
    // failed read leaves the earlier code in place.
    std::int32_t headOk = 0, panelCode = m_panelCode, headLineBase = 0, spare1 = 0, spare2 = 0, spare3 = 0;
    QString panelName, autonomy, author, memo;
    std::array<QString, 6> bricks;
    std::array<bool, 6> present{};
    const std::int32_t result = wirelink::GetShotHead(
        assembledShotFile(), m_programFolder, headOk, panelCode, panelName, autonomy, author, memo, bricks[0],
        present[0], bricks[1], present[1], bricks[2], present[2], bricks[3], present[3], bricks[4], present[4],
        bricks[5], present[5], headLineBase, spare1, spare2, spare3, onError);
    if (result == 0)
        m_panelCode = panelCode;
}

sendwise::core::SendAllParams SplicerSession::sendParams() const
{
    sendwise::core::SendAllParams params =
        messageediting::sendParamsOf(m_communication, m_programFolder, m_panelCode, kSplicerLanguage);
    params.Bricks.ShotPath1 = assembledShotFile();
    params.SendSubfiles = true;
    params.PanelRegistry.MaxPanels = kSplicerMaxPanels;
    return params;
}

QString SplicerSession::communicateKey() const
{
    return kSettingsKey + QStringLiteral("\\Communicate");
}

QString SplicerSession::proposedLogFile() const
{
    const QString option = m_communication.options.LogFileName;
    return option.isEmpty() ? m_programFolder + QStringLiteral("LogFile.log") : option;
}

void SplicerSession::followCommunicationDialog()
{
    messageediting::followCommunicationDialog(m_communication, m_root, communicateKey());
}

bool SplicerSession::close() const
{
    const registry::Result<registry::Key> settings = m_root.openSubkey(kSettingsKey, registry::OpenMode::Create);
    if (!settings)
        return false;
    bool stored = true;
    for (int number = 1; number <= kSlotCount; ++number) {
        const SpliceSlot& s = slot(number);
        // The write stands left of the &&, so it runs even after an earlier failure: one failed
        // value does not keep the others from being stored.
        stored = settings->writeString(nameValue(number), s.path).ok() && stored;
        stored = settings->writeInt32(enableValue(number), s.ticked ? 1 : 0).ok() && stored;
    }
    return stored;
}

} // namespace splicer
