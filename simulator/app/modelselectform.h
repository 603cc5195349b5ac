#pragma once
// The promotion's panel model selection: three filters over the
// simulator's model table and the sorted list of the models that pass.

#include "simulator/core/models.h"

#include <QDialog>

#include <optional>

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace mirage {

class TPanelModelSelectForm : public QDialog {
    Q_OBJECT
public:
    explicit TPanelModelSelectForm(QWidget* parent = nullptr);
    void setLanguage(int language);
    // Shows the dialog modally: the chosen panel code after OK with an item
    // selected, else nothing.
    std::optional<lumiscroll::PanelCode> choose();
    std::optional<lumiscroll::PanelCode> chosenCode() const { return m_chosen; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void showAll();
    void refill();

    ModelFilter m_filter;
    std::optional<lumiscroll::PanelCode> m_chosen;
    QGroupBox* m_colourGroup;
    QGroupBox* m_xGroup;
    QButtonGroup* m_colours;
    QButtonGroup* m_xPoints;
    QComboBox* m_yPoints;
    QLabel* m_yLabel;
    QLabel* m_listLabel;
    QListWidget* m_list;
    QPushButton* m_all;
    QPushButton* m_ok;
    QPushButton* m_cancel;
};

} // namespace mirage
