#pragma once
// The panel model dialog (TSelectPanelModelForm) over a ModelCatalogue: the
// colour version, X points and Y points filters, the sorted model list and
// the selected model's data. In select mode it offers OK, Cancel and Details
// (the data shows only after Details); in browse mode only Close, with the
// data and the maker's contact data always shown.

#include "shared_dialogs/core/modelcatalogue.h"
#include "shared_dialogs/core/modelcatalogueform.h"

#include <QDialog>

#include <array>
#include <cstdint>
#include <functional>

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace sendwise {

enum class PanelModelMode { Select, Browse };

class SelectPanelModelForm : public QDialog {
    Q_OBJECT
public:
    // catalogue has been started; it must outlive the form.
    SelectPanelModelForm(core::ModelCatalogue& catalogue, PanelModelMode mode, std::int32_t language,
                         QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    // A handler that passes the user's choice to the catalogue and shows
    // the outcome.
    std::function<void(int)> userChoice(void (core::ModelCatalogue::*choice)(int));
    QGroupBox* radioGroup(const char* objectName, const core::model_layout::Box& box, const char* itemStem,
                          int count, QButtonGroup*& buttons, void (core::ModelCatalogue::*choice)(int));
    void buildFilters();
    void buildList();
    void buildButtons();
    void buildProperties();
    void buildMaker();
    void applyTexts();
    void applyMode();

    void toggleDetails();
    // Puts every control in the catalogue's state.
    void showState();

    core::ModelCatalogue& m_catalogue;
    PanelModelMode m_mode;
    std::int32_t m_language;
    bool m_detailsShown = false;
    bool m_updating = false;

    QGroupBox* m_colorGroup = nullptr;
    QButtonGroup* m_colorButtons = nullptr;
    QGroupBox* m_xPointsGroup = nullptr;
    QButtonGroup* m_xPointsButtons = nullptr;
    QLabel* m_yPointsLabel = nullptr;
    QComboBox* m_yPoints = nullptr;
    QLabel* m_typesLabel = nullptr;
    QListWidget* m_types = nullptr;
    QPushButton* m_all = nullptr;
    QPushButton* m_close = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
    QPushButton* m_details = nullptr;
    QGroupBox* m_properties = nullptr;
    std::array<QLabel*, core::kModelFieldCount> m_captions{};
    std::array<QLabel*, core::kModelFieldCount> m_values{};
    QLabel* m_manufacturer = nullptr;
};

} // namespace sendwise
