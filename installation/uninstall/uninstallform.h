#pragma once
// UnInstall's window, `TUnInstallForm`: a label and a progress bar over the
// removal run of installation/core/uninstaller.h. The work runs once, when
// the window is first shown; then the window closes and Eraser is started.
// While the window is open its beacon lets Setup and Eraser find it.

#include "installation/core/commandlines.h"
#include "installation/core/uninstaller.h"

#include <QStringList>
#include <QWidget>

#include <functional>

class QLabel;
class QProgressBar;

namespace lumiscroll::installation {

class WindowBeacon;

// What the window asks of the desktop; tests answer in place of the user.
struct UninstallFormServices {
    // A confirmation with Yes and No; true for Yes.
    std::function<bool(QWidget* parent, const QString& text)> confirm;
    // A warning with OK.
    std::function<void(QWidget* parent, const QString& text)> warn;
    // Starts a program without waiting for it.
    std::function<void(const ProgramStart& start)> startDetached;

    // Message boxes and QProcess.
    static UninstallFormServices standard();
};

class UninstallForm final : public QWidget, private UninstallObserver {
    Q_OBJECT
public:
    UninstallForm(QStringList arguments, UninstallEnvironment environment, UninstallFormServices services,
                  QWidget* parent = nullptr);
    ~UninstallForm() override;

    // Whether the work has run (it runs once however often the window shows).
    bool hasRun() const { return m_started; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void work();
    void removeFrom(const QString& logPath, bool reportMissingSections);

    void progressMaximum(int maximum) override;
    void progressStep() override;
    void sectionMissing(const QString& section) override;

    QStringList m_arguments;
    UninstallEnvironment m_environment;
    UninstallFormServices m_services;
    QLabel* m_label;
    QProgressBar* m_bar;
    WindowBeacon* m_beacon;
    QString m_beaconFailure; // why Setup and Eraser cannot find the window
    bool m_started = false;
    bool m_reportMissingSections = false;
    std::optional<ProgramStart> m_eraser;
};

} // namespace lumiscroll::installation
