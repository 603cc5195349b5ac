#pragma once
// Setup's messages as message boxes over its windows.

#include "installation/setup/core/setupprompt.h"

#include <QPointer>
#include <QWidget>

namespace lumiscroll::installation {

class MessageBoxPrompt final : public SetupPrompt {
public:
    // The boxes are titled with the application's title and stand over the
    // window given (or over the active one).
    void setParent(QWidget* parent) { m_parent = parent; }

    void information(const QString& text) override;
    void warning(const QString& text) override;
    bool confirmOkCancel(const QString& text) override;
    bool confirmYesNo(const QString& text) override;

private:
    QWidget* parent() const;
    QPointer<QWidget> m_parent;
};

} // namespace lumiscroll::installation
