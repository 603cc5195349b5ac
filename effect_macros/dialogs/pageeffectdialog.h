#pragma once
// The window of the page effect dialogs (types 11 to 20): TMacroForm011 to
// TMacroForm020. It shows the controls of a PageEffectForm under their
// object names (rows beyond the panel's module rows hidden), writes every
// change back into it and keeps the changed flag.

#include "effectra/pageeffectform.h"

#include "macrocontrols.h"

#include <QDialog>
#include <QHash>

class QGridLayout;
class QLabel;
class QPushButton;

namespace effectra::dialogs {

class PageEffectDialog : public QDialog {
    Q_OBJECT
public:
    // form must outlive the dialog; it holds the values shown.
    explicit PageEffectDialog(PageEffectForm& form, QWidget* parent = nullptr);

    bool changed() const { return m_changed; }
    // Cleared just before the dialog is shown.
    void clearChanged() { m_changed = false; }
    // A new page can only be accepted: it counts as changed and Cancel is
    // disabled.
    void setNewPage();

public Q_SLOTS:
    void reject() override;

private:
    QString t(const char* english, const char* slovak) const;
    QString name(const char* suffix) const;
    QLabel* caption(const QString& text, const QString& buddy);

    void buildGlobals(QGridLayout* grid);
    void buildRows(QGridLayout* grid);
    void buildSteps(QGridLayout* grid);
    void buildRolling(QGridLayout* grid);

    void load();
    void refreshStates();
    void controlChanged(const QString& control);

    PageEffectForm& m_form;
    MacroControls m_controls;
    QPushButton* m_cancel = nullptr;
    bool m_newPage = false;
    bool m_changed = false;
};

// The English caption prefix of a page type's dialog ("Book Page (011) - ").
QString pageCaptionPrefix(int type);

} // namespace effectra::dialogs
