#include "installation/eraser/eraser.h"

#include "installation/core/commandlines.h"
#include "installation/core/installnames.h"
#include "installation/core/removalarea.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>

#include <unistd.h>

namespace lumiscroll::installation {

Q_LOGGING_CATEGORY(lcEraser, "lumiscroll.installation.eraser", QtInfoMsg)

namespace {

constexpr int kExitCode = 0;

// The folder name UnInstall gives Eraser's private copy.
const QString kPrivateFolderPrefix = QStringLiteral("lumiscroll-eraser-");

} // namespace

Eraser::Eraser(WindowPresence& uninstallWindow, Clock& clock, QString ownProgramPath, QString tempFolder,
               EraserTiming timing)
    : m_uninstallWindow(uninstallWindow), m_clock(clock), m_ownProgramPath(std::move(ownProgramPath)),
      m_tempFolder(std::move(tempFolder)), m_timing(timing)
{
}

int Eraser::execute(const QStringList& arguments)
{
    const EraserArguments parsed = EraserArguments::parse(arguments);
    if (!parsed.target)
        return kExitCode;
    const QString target = *parsed.target;

    if (!waitUntilWindowIsGone()) {
        qCWarning(lcEraser) << "UnInstall's window did not go; nothing deleted";
        return kExitCode;
    }
    const QFileInfo file(target);
    if ((file.exists() || file.isSymLink()) && !(file.isDir() && !file.isSymLink())) {
        if (waitUntilFileOpens(target)) {
            if (::unlink(QFile::encodeName(target).constData()) != 0)
                qCWarning(lcEraser) << "cannot delete" << target;
        } else {
            qCWarning(lcEraser) << target << "never became free; left in place";
        }
    }
    // UnInstall's folder is the install folder; it goes when empty, and
    // above it only the folders Setup created for it.
    const QString installFolder = QFileInfo(target).absolutePath();
    if (const std::optional<RemovalArea> folder = RemovalArea::open(installFolder))
        folder->removeFolderChain(QString(), true);
    removeCreatedParents(installFolder, parsed.createdParents);
    removeOwnCopy();
    return kExitCode;
}

bool Eraser::waitUntilWindowIsGone()
{
    const std::int64_t deadline = m_clock.nowMs() + m_timing.windowWaitMs;
    while (m_uninstallWindow.isPresent()) {
        if (m_clock.nowMs() >= deadline)
            return false;
        m_clock.sleepUntilMs(m_clock.nowMs() + m_timing.pollMs);
    }
    return true;
}

// UnInstall's process may still hold its file a little after its window.
bool Eraser::waitUntilFileOpens(const QString& path)
{
    const std::int64_t deadline = m_clock.nowMs() + m_timing.openRetryMs;
    for (;;) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            return true;
        if (m_clock.nowMs() >= deadline)
            return false;
        m_clock.sleepUntilMs(m_clock.nowMs() + m_timing.pollMs);
    }
}

// A running program may unlink its own file here; only the copy UnInstall
// made, in its own folder directly below the temporary folder, is removed.
void Eraser::removeOwnCopy()
{
    if (m_ownProgramPath.isEmpty() || m_tempFolder.isEmpty())
        return;
    const QFileInfo own(m_ownProgramPath);
    const QString folder = own.absolutePath();
    const QFileInfo folderInfo(folder);
    if (own.fileName() != eraserProgramName() || !QDir(folder).dirName().startsWith(kPrivateFolderPrefix)
        || folderInfo.isSymLink()
        || QFileInfo(folderInfo.absolutePath()).canonicalFilePath() != QFileInfo(m_tempFolder).canonicalFilePath())
        return;
    ::unlink(QFile::encodeName(own.absoluteFilePath()).constData());
    ::rmdir(QFile::encodeName(folder).constData());
}

} // namespace lumiscroll::installation
