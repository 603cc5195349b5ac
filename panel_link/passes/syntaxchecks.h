#pragma once
// The check steps of one file, from which the check pass is built: pictures
// and fonts are checked against the panel, shots are translated and compiled
// without sending (their bytes may go to the send file), time plans check
// their shots and, with the send file, their pictures and fonts.

#include "panel_link/senders/sendreport.h"

#include <QString>

#include <cstdint>

namespace wirelink {

struct SyntaxCheck {
    QString baseDir;
    std::int32_t panelCode = 0;
    bool sendSubfiles = false;
    SendReporting reporting;
    bool writeSendFile = false;
    QString sendFileName;
    std::int32_t slot = 1;
    bool syntaxFlag = true;
    std::int32_t syntaxValue = 0;
    // The limit every shot is compiled against; a check leaves the caller's
    // limit as it was.
    std::int32_t streamLimit = 15000;
    bool reportErrorMode = false;
    std::int32_t errorShowTime = 0;
};

std::int32_t checkPictureSyntax(const QString& fileName, const SyntaxCheck& check);
std::int32_t checkFontSyntax(const QString& fileName, const SyntaxCheck& check);
std::int32_t checkShotSyntax(const QString& fileName, const SyntaxCheck& check);
std::int32_t checkTimePlanSyntax(const QString& fileName, const SyntaxCheck& check);

} // namespace wirelink
