#pragma once
// The error box: an error icon, a message of plain text lines and the OK
// button, with a Help button when the box has a help topic. Help opens the
// topic and leaves the box up; OK or closing ends it.

#include <QDialog>

#include <cstdint>
#include <optional>

class QLabel;
class QPushButton;

namespace sendwise {

class ErrorBox : public QDialog {
    Q_OBJECT
public:
    // message: lines separated by CR (the suite's form) or LF.
    ErrorBox(const QString& message, std::optional<std::int32_t> helpTopic, std::int32_t language,
             QWidget* parent = nullptr);

    std::optional<std::int32_t> helpTopic() const { return m_helpTopic; }

private:
    std::optional<std::int32_t> m_helpTopic;
    std::int32_t m_language;
};

} // namespace sendwise
