/*
 * Shows the uninstall window and carries one removal through it. The first showEvent queues
 * work(), which plans the run from the arguments and the registry, asks the user if the plan says
 * so, and hands the log to removeFrom(). The Uninstaller reports back to the form as its observer
 * during that call, moving the bar and naming missing sections. Only a completed removal fills
 * m_eraser, and work() starts that program last, after the beacon and the window are closed.
 */
#include "installation/uninstall/uninstallform.h"

#include "installation/core/installnames.h"
#include "installation/core/uninstalltexts.h"
#include "installation/presence/windowbeacon.h"

#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QProgressBar>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace lumiscroll::installation {

using texts::shown;

UninstallFormServices UninstallFormServices::standard()
{
    UninstallFormServices services;
    services.confirm = [](QWidget* parent, const QString& text) {
        // Any result other than Yes counts as a refusal.
        return QMessageBox::question(parent, uninstallWindowTitle(), shown(text), QMessageBox::Yes | QMessageBox::No)
            == QMessageBox::Yes;
    };
    services.warn = [](QWidget* parent, const QString& text) {
        QMessageBox::warning(parent, uninstallWindowTitle(), shown(text), QMessageBox::Ok);
    };
    services.startDetached = [](const ProgramStart& start) {
        QProcess::startDetached(start.program, start.arguments, start.workingFolder);
    };
    return services;
}

UninstallForm::UninstallForm(QStringList arguments, UninstallEnvironment environment, UninstallFormServices services,
                             QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), m_arguments(std::move(arguments)),
      m_environment(std::move(environment)), m_services(std::move(services)),
      m_label(new QLabel(QStringLiteral("UnInstallProgress"), this)), m_bar(new QProgressBar(this)),
      m_beacon(new WindowBeacon(windowServerName(uninstallWindowClass(), uninstallWindowTitle()), this))
{
    setObjectName(uninstallWindowClass());
    setWindowTitle(uninstallWindowTitle());
    m_label->setObjectName(QStringLiteral("UnInstallLabel"));
    m_bar->setObjectName(QStringLiteral("UnInstallProgressBar"));
    // An empty range makes the bar show a busy state until progressMaximum() sets a real one.
    m_bar->setRange(0, 0);
    m_bar->setValue(0);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_label);
    layout->addWidget(m_bar);
    setMinimumWidth(360);
    // A failure to listen does not stop construction. The reason is kept, and work() shows it once
    // the window is up.
    if (!m_beacon->listen())
        m_beaconFailure = m_beacon->failure();
}

UninstallForm::~UninstallForm() = default;

void UninstallForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The work runs once the window is on screen, and only the first time.
    if (!m_started) {
        // Set before the work is queued, so a further show event cannot queue it twice, even while
        // a message box is open. hasRun() is therefore true from here on, before the removal has
        // finished.
        m_started = true;
        // Centres the window on the usable screen area. With an area of 1920 by 1040 at the origin
        // and a window of 360 by 80, the centres are (959, 519) and (179, 39), so it moves to
        // (780, 480).
        if (const QScreen* where = screen())
            move(where->availableGeometry().center() - rect().center());
        // A zero timer lets showEvent return first; work() then runs from the event loop. Having
        // the form as context cancels the call if the form is destroyed before that.
        QTimer::singleShot(0, this, &UninstallForm::work);
    }
}

void UninstallForm::work()
{
    // Told before the removal, which goes on all the same.
    if (!m_beaconFailure.isEmpty())
        m_services.warn(this, texts::windowNotFindable(m_beaconFailure));
    const UninstallPlan plan = planUninstall(UninstallArguments::parse(m_arguments),
                                             m_environment.registry->rootKey(registry::Root::CurrentUser));
    switch (plan.kind) {
    case UninstallPlan::Kind::FromArgument:
        // A log named on the command line is removed without a question, and missing sections stay
        // unmentioned.
        removeFrom(plan.logPath, false);
        break;
    case UninstallPlan::Kind::Ask:
        if (m_services.confirm(this, texts::confirmUninstall()))
            removeFrom(plan.logPath, true);
        break;
    case UninstallPlan::Kind::NoInformation:
        m_services.warn(this, texts::noInstallationInformation());
        break;
    }
    // Eraser waits until this window is gone, so the beacon goes with it.
    m_beacon->close();
    // Closing the last window ends the event loop only after this function returns, so the start
    // below still happens. After a refusal or a failure m_eraser is empty and nothing is started.
    close();
    if (m_eraser)
        m_services.startDetached(*m_eraser);
}

void UninstallForm::removeFrom(const QString& logPath, bool reportMissingSections)
{
    // Must be set before run(), which calls sectionMissing() on this form while it works.
    m_reportMissingSections = reportMissingSections;
    Uninstaller uninstaller(m_environment);
    const UninstallReport report = uninstaller.run(logPath, this);
    switch (report.outcome) {
    case UninstallOutcome::Removed:
        m_eraser = report.eraser;
        break;
    case UninstallOutcome::LogMissing:
        m_services.warn(this, texts::logNotFound(logPath));
        break;
    case UninstallOutcome::LogDamaged:
        m_services.warn(this, texts::logDamaged(logPath));
        break;
    }
}

void UninstallForm::progressMaximum(int maximum)
{
    m_bar->setRange(0, maximum);
    m_bar->setValue(0);
}

void UninstallForm::progressStep()
{
    // Steps beyond the maximum have no effect: with a maximum of 4, a fifth step leaves the value
    // at 4.
    m_bar->setValue(std::min(m_bar->value() + 1, m_bar->maximum()));
    // The removal runs inside a single event handler, so an ordinary update would wait until it is
    // over; repaint() draws at once.
    m_bar->repaint();
}

void UninstallForm::sectionMissing(const QString& section)
{
    if (m_reportMissingSections)
        m_services.warn(this, texts::sectionNotFound(section));
}

} // namespace lumiscroll::installation
