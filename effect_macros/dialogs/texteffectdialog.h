#pragma once
// The window of the text effect dialogs (types 2 to 10): TMacroForm002 to
// TMacroForm010. It shows the controls of a TextEffectForm under their
// object names, writes every change back into it and keeps the changed flag.

#include "effectra/texteffectform.h"

#include <QDialog>
#include <QHash>
#include <QLineEdit>
#include <QSpinBox>

class QAbstractButton;
class QButtonGroup;
class QComboBox;
class QFormLayout;
class QGridLayout;
class QGroupBox;
class QLabel;
class QVBoxLayout;

namespace effectra::dialogs {

// A text edit that drops the quote key with a beep: quotes would end the
// text of a macro text line.
class TextLineEdit : public QLineEdit {
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// A spin edit that moves by its arrows (buttons and keys); typing only
// where the dialog allows it.
class ArrowSpinBox : public QSpinBox {
    Q_OBJECT
public:
    ArrowSpinBox(bool typing, QWidget* parent = nullptr);
};

class TextEffectDialog : public QDialog {
    Q_OBJECT
public:
    // form must outlive the dialog; it holds the values shown.
    TextEffectDialog(TextEffectForm& form, QWidget* parent = nullptr);

    bool changed() const { return m_changed; }
    // Cleared just before the dialog is shown.
    void clearChanged() { m_changed = false; }

private:
    QString t(const char* english, const char* slovak) const;
    QString name(const char* suffix) const;

    // Controls, registered under their object names.
    QComboBox* listBox(const char* suffix, const QStringList& items);
    QComboBox* colorBox(const QString& objectName, bool back);
    QWidget* spinEdit(const char* suffix);
    QWidget* checkBox(const QString& objectName, const QString& caption);
    QGroupBox* radioGroup(const char* suffix, const QString& title, const QStringList& items);
    QLineEdit* textEdit(const QString& objectName);
    void row(QFormLayout* layout, const QString& caption, QWidget* control);
    void spinWithUnit(QFormLayout* layout, const QString& caption, const char* suffix, const char* unit);

    void buildControls(QVBoxLayout* top);
    void buildCommon(QFormLayout* layout, bool speed);
    QGroupBox* buildPrestring(const QString& title, const QString& textCaption);
    void buildStayMoving(QFormLayout* layout);
    void buildColorFlash(QVBoxLayout* top);
    QStringList clearEffectItems() const;

    void load();
    void refreshEnabled();
    void controlChanged(const QString& objectName);

    TextEffectForm& m_form;
    QStringList m_codeList;
    QHash<QString, QWidget*> m_controls;
    QHash<QString, QLabel*> m_captions;
    QHash<QString, QButtonGroup*> m_radios;
    bool m_loading = false;
    bool m_changed = false;
};

} // namespace effectra::dialogs
