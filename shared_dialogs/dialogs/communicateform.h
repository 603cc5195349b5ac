#pragma once
// The "Communicate options" window (TSetCommunicateForm): the pages
// General, Details and Diagnostic over core::CommunicateSettings. Every
// control stores its value when it loses the focus; the control that holds
// the focus when the window closes stores its value then. A value the
// registry refuses is reported in a warning box.

#include "shared_dialogs/core/communicatesettings.h"

#include <QDialog>

#include <map>

class QTabWidget;

namespace sendwise {

class CommunicateForm : public QDialog {
    Q_OBJECT
public:
    CommunicateForm(core::CommunicateSettings settings, int language, QWidget* parent = nullptr);

    const core::CommunicateSettings& settings() const { return m_settings; }

public Q_SLOTS:
    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    QWidget* buildGeneralPage();
    QWidget* buildDetailsPage();
    QWidget* buildDiagnosticPage();
    void applyCaptions();
    void bind(core::CommunicateOption option, QWidget* control);
    void takeUserValue(core::CommunicateOption option);
    void commit(core::CommunicateOption option);
    void commitControl(QObject* control);
    void setDefault(core::CommunicateGroup group);
    void report(const lumiscroll::registry::Status& status);
    void showValues();
    void showEnabledStates();
    void showTabs();

    core::CommunicateSettings m_settings;
    int m_language;
    QTabWidget* m_pages = nullptr;
    std::map<core::CommunicateOption, QWidget*> m_controls;
    std::map<const QObject*, core::CommunicateOption> m_optionOf; // focus owners
    bool m_showing = false;
    bool m_reportPending = false;
};

} // namespace sendwise
