#pragma once
// The string window (TSendStringForm) of the short sends. Entry mode shows
// only the edit with the text; choice mode the choice by port and address
// or by registered panel, its lists built each time the window shows and
// each time the radio group is clicked.

#include "shared_dialogs/core/panelchoice.h"

#include <QDialog>

#include <cstdint>

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace sendwise {

class PortComboBox;

class SendStringForm : public QDialog {
    Q_OBJECT
public:
    enum class Mode { Entry, Choice };

    SendStringForm(const QString& text, const QString& entryCaption, const QString& choiceCaption,
                   const core::PanelChoice& choice, bool byName, std::int32_t panelCode,
                   const core::PanelDirectory& panels, core::PortLister ports, QWidget* parent = nullptr);

    void setMode(Mode mode);
    Mode mode() const { return m_mode; }
    QString text() const;
    const core::PanelChoice& choice() const { return m_choice; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void fillChoice();

    QString m_entryCaption;
    QString m_choiceCaption;
    core::PanelChoice m_choice;
    std::int32_t m_panelCode;
    const core::PanelDirectory& m_panels;
    core::PortLister m_ports;
    Mode m_mode = Mode::Entry;
    bool m_filling = false;

    QLineEdit* m_edit = nullptr;
    QLabel* m_selectLabel = nullptr;
    QGroupBox* m_radioGroup = nullptr;
    QButtonGroup* m_radios = nullptr;
    QLabel* m_portLabel = nullptr;
    QLabel* m_addressLabel = nullptr;
    PortComboBox* m_portList = nullptr;
    QComboBox* m_addressList = nullptr;
};

// The borderless "Connection checking ..." notice (TCheckConnectionForm).
class CheckConnectionForm : public QDialog {
    Q_OBJECT
public:
    explicit CheckConnectionForm(std::int32_t language, QWidget* parent = nullptr);
};

} // namespace sendwise
