#pragma once
// Profilist's window: one tab per sending program, the list of its batch
// profiles with the selected profile's values, and the commands that add,
// change, erase, reorder and test profiles. The logic lives in
// ProfilistModel; the window mirrors it and shows the dialogs.

#include "scheduling/profilist/core/profilistmodel.h"

#include <QMessageBox>
#include <QWidget>

#include <array>

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class QTabBar;

namespace sendwise {
class RadioGroup;
}

namespace profilist {

class TMainForm : public QWidget {
    Q_OBJECT
public:
    explicit TMainForm(QWidget* parent = nullptr);
    ~TMainForm() override;

    const ProfilistModel& model() const { return m_model; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildWindow();
    QWidget* buildTabPage();
    QWidget* buildBottomRow();
    void applyCaptions();
    // The controls from the model; the changes this makes are not the user's.
    void refresh();
    void showMessage(QMessageBox::Icon icon, const QString& text);
    void reportNotStored(bool stored);

    void onFocusChanged(QWidget* old, QWidget* now);
    void onTabChanged(int tab);
    void onEntryChosen(int row);
    void onAdd();
    void onModify();
    void onErase();
    void onMoveUp();
    void onMoveDown();
    void onSaveAndTest();
    void onCommunication();
    void onPanelRegistry();
    void onAbout();
    void onLanguage(int index);

    ProfilistModel m_model;
    QTabBar* m_tabs = nullptr;
    QListWidget* m_list = nullptr;
    QLineEdit* m_name = nullptr;
    std::array<QCheckBox*, 3> m_switches{};
    QSpinBox* m_interDelay = nullptr;
    QSpinBox* m_endChars = nullptr;
    QPushButton* m_add = nullptr;
    QPushButton* m_modify = nullptr;
    QPushButton* m_erase = nullptr;
    sendwise::RadioGroup* m_languageGroup = nullptr;
    bool m_refreshing = false;
    bool m_closed = false;
};

} // namespace profilist
