/*
 * Sums an install's size for the progress bar, then does the copy itself. run() takes the disks in
 * rising order: waitForDisk holds until the marker file is there, then copyDisk goes section by
 * section down to copyEntry and copyFile. Disk 1 has to come first, since it creates the uninstall
 * log and the folders, while later disks append to that log. The shared RunFlags carry a cancel
 * into the loops, and m_outcome.logWritten, once false, stops log() and copyFile() from doing
 * more.
 */
#include "installation/setup/core/copyworker.h"

#include "installation/setup/core/filecopy.h"
#include "installation/setup/core/scriptpaths.h"
#include "installation/setup/core/setuplog.h"
#include "installation/setup/core/setuptexts.h"
#include "installation/setup/core/shortenpath.h"

#include <QDir>
#include <QFileInfo>

#include <limits>

namespace lumiscroll::installation {

namespace {

// Both values must be zero or more, so that the subtraction cannot overflow; a sum past the limit
// stays at the largest qint64 instead of turning negative.
qint64 addCapped(qint64 a, qint64 b)
{
    return b > std::numeric_limits<qint64>::max() - a ? std::numeric_limits<qint64>::max() : a + b;
}

// Positions start at 1, even for 0 bytes: 2500 bytes with a divider of 1000 give 2500 / 1000 + 1 =
// 3.
qint64 positionOf(qint64 bytes, int divider)
{
    return bytes / std::max(divider, 1) + 1;
}

} // namespace

// The script's sizes are not compared with the media, so the bytes copyFile counts later may
// differ from this total.
qint64 sizeOfInstall(const InstallScript& body, const ScriptHead& head, const InstallChoice& choice)
{
    const bool components = choice.installType == head.userInstallIndex;
    qint64 total = body.sectionSize(copyFilesSection(0));
    for (int k = 1; components && k <= kComponentCount; ++k) {
        if (choice.components.selects(k))
            total = addCapped(total, body.sectionSize(copyFilesSection(k)));
    }
    total = addCapped(total, body.sectionSize(languageFilesSection(choice.language, 0)));
    for (int k = 1; components && k <= kComponentCount; ++k) {
        if (choice.components.selects(k))
            total = addCapped(total, body.sectionSize(languageFilesSection(choice.language, k)));
    }
    return total;
}

int progressMaximum(qint64 totalBytes, int divider)
{
    // The clamp works in 64 bits before the cast, since a small divider can leave a position too
    // large for an int.
    return static_cast<int>(std::min<qint64>(positionOf(totalBytes, divider), std::numeric_limits<int>::max()));
}

// Everything but the maximum is kept by reference and must outlive the worker. A maximum below 1
// is raised to 1 because showProgress divides by it.
CopyWorker::CopyWorker(const InstallScript& body, const ScriptHead& head, const InstallChoice& choice,
                       RunFlags& flags, CopyHost& host, int progressMaximum)
    : m_body(body), m_head(head), m_choice(choice), m_flags(flags), m_host(host),
      m_progressMaximum(std::max(progressMaximum, 1))
{
}

void CopyWorker::run()
{
    for (int disk = 1; disk <= m_head.diskCount; ++disk) {
        waitForDisk(disk);
        copyDisk(disk);
    }
}

// Ends only when the marker exists or the copy is cancelled. A Cancel answer sets its two flags
// but does not leave the loop itself; both conditions are tested again once waitWhileHeld returns.
void CopyWorker::waitForDisk(int disk)
{
    const QString marker = m_choice.sourceFolder + diskMarkerFileName(disk);
    while (!QFileInfo::exists(marker) && !m_flags.copyCancelled()) {
        if (!m_host.askForDisk(disk)) {
            m_flags.setQuitRequested(true);
            m_flags.setDiskPromptCancelled(true);
        }
        m_flags.waitWhileHeld();
    }
}

// The sections of one kind in the copy's order: the base install's, then
// each selected component's when the install type is the custom one.
template <class Each> void CopyWorker::forEachSection(Each each) const
{
    // With install type 2 and only component 3 selected, the calls are each(0) and each(3); any
    // other type gets each(0) alone.
    each(0);
    for (int k = 1; m_choice.copiesComponentSections() && k <= kComponentCount; ++k) {
        if (m_choice.components.selects(k))
            each(k);
    }
}

void CopyWorker::copyDisk(int disk)
{
    if (disk == 1) {
        m_outcome.copiedBytes = 0;
        // Without a log the copy is cancelled at once, so the folder and file loops below skip
        // their work and log() returns without writing.
        if (!m_log.create(m_choice.logPath(), m_choice.installFolder)) {
            m_outcome.logWritten = false;
            m_flags.cancelCopy();
        }
        for (const QString& parent : m_choice.createdParents())
            log(parent);
        m_host.showStatus(setuptexts::status::createDirectories());
        forEachSection([this](int k) { createFolders(createDirectorySection(k)); });
        log(sectionEndLine(logsection::kRemoveDirectory));
        m_host.showStatus(setuptexts::status::endOfCreatingDirectories());
        log(logsection::kRemoveFiles);
        // These paths are only logged, not created, so they join the files to remove although the
        // copy does not make them.
        for (const QString& line : m_body.folderEntries(temporaryFilesSection())) {
            if (const std::optional<QString> path = resolveScriptPath(m_choice.installFolder, line))
                log(*path);
            else
                m_outcome.refusedLines.append(line);
        }
    } else if (!m_log.openForAppend(m_choice.logPath())) {
        m_outcome.logWritten = false;
        m_flags.cancelCopy();
    }

    forEachSection([this, disk](int k) { copySection(copyFilesSection(k), disk); });
    forEachSection([this, disk](int k) { copySection(languageFilesSection(m_choice.language, k), disk); });

    QString status = setuptexts::status::copyFiles();
    // Only the disk whose marker line equals the script's last one ends the file section. Earlier
    // disks leave it open for the next disk to append to.
    if (diskMarkerLine(disk) == m_head.lastDiskMarker) {
        log(sectionEndLine(logsection::kRemoveFiles));
        m_host.showProgress(m_progressMaximum, setuptexts::status::percentComplete(100));
        status = setuptexts::status::endOfCopyingFiles();
    }
    // The log may be closed here because it never opened. A failing close clears logWritten, after
    // which copyFile copies nothing on later disks.
    if (m_log.isOpen() && !m_log.close())
        m_outcome.logWritten = false;
    m_host.showStatus(status);
}

void CopyWorker::createFolders(const QString& section)
{
    for (const QString& line : m_body.folderEntries(section)) {
        // This leaves one section only; forEachSection still calls for the next ones, which return
        // here as well.
        if (m_flags.copyCancelled())
            return;
        const std::optional<QString> folder = resolveScriptPath(m_choice.installFolder, line);
        if (!folder) {
            m_outcome.refusedLines.append(line);
            continue;
        }
        m_host.showStatus(setuptexts::status::createDirectory(shortenPath(*folder, kStatusPathWidth, true)));
        // A folder that was there already is not the install's to remove.
        if (!QFileInfo::exists(*folder) && QDir().mkpath(*folder))
            log(*folder);
    }
}

void CopyWorker::copySection(const QString& section, int disk)
{
    m_host.showStatus(setuptexts::status::copyFiles());
    for (const ScriptEntry<CopyEntry>& entry : m_body.copyBlock(section, disk)) {
        // The wait comes before the cancel test, so a cancel given while the run is held takes
        // effect before the next entry is copied.
        m_flags.waitWhileHeld();
        if (m_flags.copyCancelled())
            continue;
        copyEntry(entry);
    }
}

// Resolves the source folder, lists the files matching the entry's pattern in name order, and
// copies them one by one. Refused paths go to the outcome and do not stop the run.
void CopyWorker::copyEntry(const ScriptEntry<CopyEntry>& entry)
{
    if (entry.refused()) {
        m_outcome.refusedLines.append(entry.line);
        return;
    }
    const std::optional<QString> sourceFolder = resolveScriptPath(m_choice.sourceFolder, entry.entry->sourceFolder());
    if (!sourceFolder) {
        m_outcome.refusedLines.append(entry.line);
        return;
    }
    const QFileInfoList files = QDir(*sourceFolder).entryInfoList(
        {entry.entry->namePattern()}, QDir::Files | QDir::CaseSensitive, QDir::Name);
    for (const QFileInfo& file : files) {
        if (m_flags.copyCancelled())
            return;
        // Each full path is resolved again now that the real file name is known. One entry can put
        // its line into refusedLines several times, once for each file refused.
        const std::optional<QString> source = resolveScriptPath(m_choice.sourceFolder,
                                                                entry.entry->sourceFolder() + file.fileName());
        const std::optional<QString> target =
            resolveScriptPath(m_choice.installFolder, entry.entry->targetFor(QString(), file.fileName()));
        if (!source || !target) {
            m_outcome.refusedLines.append(entry.line);
            continue;
        }
        copyFile(*source, *target, file.size());
    }
}

void CopyWorker::copyFile(const QString& source, const QString& target, qint64 size)
{
    // The size counts before the copy is tried, so a file that fails still moves the bar forward.
    m_outcome.copiedBytes = addCapped(m_outcome.copiedBytes, size);
    log(target);
    if (!m_outcome.logWritten)
        return;
    m_host.showStatus(setuptexts::status::copy(shortenPath(target, kStatusPathWidth, true)));
    if (!copyFileReplacing(source, target)) {
        qCWarning(lcSetup) << "cannot copy" << source << "to" << target;
        m_outcome.failedTargets.append(target);
    }
    showProgress();
}

void CopyWorker::showProgress()
{
    // Real sizes can exceed the script's, hence the cap at the maximum. With 2500 bytes copied,
    // divider 1000 and maximum 6, the position is 3 and the percentage 3 * 100 / 6 = 50.
    const qint64 position = std::min<qint64>(positionOf(m_outcome.copiedBytes, m_head.fileSizeDivider), m_progressMaximum);
    const int percent = static_cast<int>(position * 100 / m_progressMaximum);
    m_host.showProgress(static_cast<int>(position), setuptexts::status::percentComplete(percent));
}

// The first failed write cancels the copy and turns later calls into no-ops, so the warning
// appears once.
void CopyWorker::log(const QString& line)
{
    if (!m_outcome.logWritten)
        return;
    if (!m_log.writeLine(line)) {
        qCWarning(lcSetup) << "cannot write the uninstall log" << m_choice.logPath();
        m_outcome.logWritten = false;
        m_flags.cancelCopy();
    }
}

} // namespace lumiscroll::installation
