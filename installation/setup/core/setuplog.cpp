/*
 * Defines the lcSetup category, with messages below warning level off by default.
 */
#include "installation/setup/core/setuplog.h"

namespace lumiscroll::installation {
Q_LOGGING_CATEGORY(lcSetup, "lumiscroll.installation.setup", QtWarningMsg)
} // namespace lumiscroll::installation
