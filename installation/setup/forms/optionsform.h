#pragma once
// The wizard's window, `TOptionsForm`: the pages of the WizardModel, one at
// a time, with "< &Back", "&Next >" (or "&Install") and "&ExitSetup". The
// window shows what the model holds and hands it each change; it cannot be
// closed by its close box, only by the install starting.

#include "installation/setup/core/wizardmodel.h"

#include <QString>
#include <QWidget>

#include <array>
#include <functional>
#include <optional>

class QAbstractButton;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;

namespace lumiscroll::installation {

class OptionsForm final : public QWidget {
    Q_OBJECT
public:
    // browse shows the folder browser from the folder given and answers the
    // chosen folder, or nothing for Cancel.
    using Browse = std::function<std::optional<QString>(QWidget* parent, const QString& folder)>;

    OptionsForm(WizardModel& model, Browse browse, QWidget* parent = nullptr);

    // The install starts: the window may close now.
    void closeForInstall();

Q_SIGNALS:
    void installRequested();
    void exitRequested();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildIntroductionPage();
    QWidget* buildInstallTypePage();
    QWidget* buildComponentPage();
    QWidget* buildShortcutPage();
    QWidget* buildSummaryPage();
    QWidget* buildLanguagePage();
    // A check box of a script caption line, shown when the line says so; a
    // change goes to the model.
    QCheckBox* captionBox(QFrame* frame, const QString& name, const CaptionLine& caption,
                          std::function<void(bool)> change);

    void leaveFolderBox();
    void browse();
    void next();
    void back();
    void refresh();

    WizardModel& m_model;
    Browse m_browse;
    bool m_closing = false;
    bool m_refreshing = false;

    QStackedWidget* m_pages = nullptr;
    QLineEdit* m_folder = nullptr;
    QLabel* m_freeSpace = nullptr;
    QList<QRadioButton*> m_installTypes;
    QLabel* m_requiredSpace = nullptr;
    std::array<QCheckBox*, kComponentCount> m_components{};
    QCheckBox* m_groupShortcut = nullptr;
    std::array<QCheckBox*, kComponentCount> m_componentShortcuts{};
    QLabel* m_summaryFolder = nullptr;
    QLabel* m_summaryLanguage = nullptr;
    QLabel* m_summaryInstallType = nullptr;
    std::array<QLabel*, kComponentCount> m_summaryComponents{};
    std::array<QLabel*, kSummaryShortcutLines> m_summaryShortcuts{};
    QPushButton* m_back = nullptr;
    QPushButton* m_next = nullptr;
};

} // namespace lumiscroll::installation
