#pragma once
// The message boxes Setup shows, as its logic asks for them: the windows
// answer with real boxes, tests with scripted answers.

#include <QString>

namespace lumiscroll::installation {

class SetupPrompt {
public:
    virtual ~SetupPrompt() = default;
    virtual void information(const QString& text) = 0;
    virtual void warning(const QString& text) = 0;
    // OK and Cancel; true for OK.
    virtual bool confirmOkCancel(const QString& text) = 0;
    // Yes and No; true for Yes.
    virtual bool confirmYesNo(const QString& text) = 0;
};

} // namespace lumiscroll::installation
