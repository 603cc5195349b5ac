#pragma once
// Setup's log category, "lumiscroll.installation.setup": warnings by
// default, the run's steps with QT_LOGGING_RULES="lumiscroll.installation.setup.info=true".

#include <QLoggingCategory>

namespace lumiscroll::installation {
Q_DECLARE_LOGGING_CATEGORY(lcSetup)
} // namespace lumiscroll::installation
