#pragma once
// Profilist's tabs, one per program that sends from the command line: the
// key of the program's batch profiles, the link value naming the program,
// the kind of file a profile is tested on and the panel code its
// communication settings are shown for.

#include "common/settingskeys.h"
#include "common/suiteprograms.h"

#include "platform/registry/registry.h"

#include <QString>

#include <cstdint>

namespace profilist {

inline constexpr int kTabCount = 5;
inline const QString kProfileKeyPrefix = QStringLiteral("LxBatProfile");
// The suite's version key, which holds the programs' link values.
inline const QString& kVersionKey = lumiscroll::kSuiteSettingsKey;
inline const QString kSettingsKey = lumiscroll::programSettingsKey(QStringLiteral("Profilist"));
inline constexpr std::int32_t kSingleRowPanelCode = 4399175;
inline constexpr std::int32_t kMultiRowPanelCode = 1075028167;

struct ProfilistTab {
    lumiscroll::SuiteProgram program;
    const char16_t* programName; // the profile key's last part
    const char16_t* english;
    const char16_t* slovak;
    const char16_t* linkValue;
    const char16_t* testFilter; // "description|pattern"
    bool multiRow;
};

// Tab 0 to 4 (any other index reads as tab 0): Time plan, Shot, Picture,
// Font, Multi Line.
const ProfilistTab& profilistTab(int index);
int clampedTab(int index);

// "\SOFTWARE\Blenstad\Lumiscroll\Batch Profile\" + the program's name.
QString profileKey(const ProfilistTab& tab);
// The tab's caption in language (1 Slovak, else English).
QString tabCaption(const ProfilistTab& tab, int language);
// 1075028167 on the Multi Line tab, 4399175 on the others.
std::int32_t tabPanelCode(const ProfilistTab& tab);

// The program a profile of the tab is tested with: the link value of the
// version key when it names an executable file (backslashes read as
// slashes), else the program of the tab beside the running program.
QString linkPath(const lumiscroll::registry::Key& currentUser, const ProfilistTab& tab);

} // namespace profilist
