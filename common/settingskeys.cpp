/*
 * Appends a program's name and version to the suite's settings key.
 */
#include "common/settingskeys.h"

namespace lumiscroll {

QString programSettingsKey(const QString& program, const QString& version)
{
    return kSuiteSettingsKey + u'\\' + program + u'\\' + version;
}

} // namespace lumiscroll
