#pragma once
// Eraser: deletes UnInstall's program file once UnInstall has ended, then
// UnInstall's folder when nothing else is left in it. UnInstall cannot
// delete its own running file, so it starts a copy of Eraser from outside
// the install folder with its own path as argument 1.
//
// Eraser shows nothing and always ends with exit code 0. It waits for
// UnInstall's window by polling; when the window does not go within
// windowWaitMs it deletes nothing, and when the file cannot be opened within
// openRetryMs it leaves the file. Run from the private folder UnInstall
// copied it to, it removes that copy and its folder last.

#include "installation/core/windowpresence.h"

#include "common/clock.h"

#include <QString>
#include <QStringList>

#include <cstdint>

namespace lumiscroll::installation {

struct EraserTiming {
    std::int64_t pollMs = 250;
    std::int64_t windowWaitMs = 120000;
    std::int64_t openRetryMs = 10000;
};

class Eraser {
public:
    // ownProgramPath is the running Eraser; tempFolder where UnInstall made
    // its private copy.
    Eraser(WindowPresence& uninstallWindow, Clock& clock, QString ownProgramPath, QString tempFolder,
           EraserTiming timing = {});

    int execute(const QStringList& arguments);

private:
    bool waitUntilWindowIsGone();
    bool waitUntilFileOpens(const QString& path);
    void removeOwnCopy();

    WindowPresence& m_uninstallWindow;
    Clock& m_clock;
    QString m_ownProgramPath;
    QString m_tempFolder;
    EraserTiming m_timing;
};

} // namespace lumiscroll::installation
