#pragma once
// Controls the settings windows build alike: buttons that are never the
// default button, and labels naming their control.

class QLabel;
class QPushButton;
class QWidget;

namespace sendwise {

QPushButton* namedButton(const char16_t* objectName, QWidget* parent);

enum class LabelClick { Nothing, FocusesBuddy };
QLabel* namedLabel(const char16_t* objectName, QWidget* buddy, QWidget* parent,
                   LabelClick click = LabelClick::Nothing);

} // namespace sendwise
