/*
 * Holds the table of the programs Profilist has tabs for and derives from one row the registry
 * key, the caption, the panel code and the program a profile is tested with. The table is reached
 * through profilistTab, whose clamp makes a bad index read as tab 0 instead of past the end. The
 * lookup of the test program also reads the registry and the disk.
 */
#include "scheduling/profilist/core/profilisttabs.h"

#include "shared_dialogs/core/batchprofiles.h"

#include <QFileInfo>

#include <array>

namespace profilist {
namespace {

using lumiscroll::SuiteProgram;

// A row's position is its tab index, which is also the number stored as DefaultTabIndex;
// reordering rows would make a stored setting open another tab.
const std::array<ProfilistTab, kTabCount> kTabs{{
    {SuiteProgram::Schedra, u"Schedra", u"Time plan", u"Časovy plán", u"SchedraLink",
     u"TimePlan File type [*.bld]|*.bld", false},
    {SuiteProgram::Tickerpad, u"Tickerpad", u"Shot", u"Šot", u"TickerpadLink", u"Shot File type [*.sht]|*.sht",
     false},
    {SuiteProgram::Pixelsmith, u"Pixelsmith", u"Picture", u"Obrázok", u"PixelsmithLink",
     u"Picture File type [*.pct]|*.pct", false},
    {SuiteProgram::Glyphor, u"Glyphor", u"Font", u"Font", u"GlyphorLink", u"Font File type [*.fbm]|*.fbm", false},
    {SuiteProgram::Folionaut, u"Folionaut", u"Multi Line", u"Viacriadkový Šot", u"FolionautLink",
     u"MultiLine Shot File type [*.mls]|*.mls", true},
}};

} // namespace

int clampedTab(int index)
{
    // With five tabs 4 stays 4, while 5 and -1 both give 0.
    return index >= 0 && index < kTabCount ? index : 0;
}

const ProfilistTab& profilistTab(int index)
{
    return kTabs[static_cast<std::size_t>(clampedTab(index))];
}

QString profileKey(const ProfilistTab& tab)
{
    return sendwise::core::profileKeyOf(QString::fromUtf16(tab.programName));
}

QString tabCaption(const ProfilistTab& tab, int language)
{
    return QString::fromUtf16(language == 1 ? tab.slovak : tab.english);
}

std::int32_t tabPanelCode(const ProfilistTab& tab)
{
    return tab.multiRow ? kMultiRowPanelCode : kSingleRowPanelCode;
}

QString linkPath(const lumiscroll::registry::Key& currentUser, const ProfilistTab& tab)
{
    if (const lumiscroll::registry::Result<lumiscroll::registry::Key> version = currentUser.openSubkey(kVersionKey)) {
        if (const std::optional<QString> link = version->readString(QString::fromUtf16(tab.linkValue))) {
            const QString native = QString(*link).replace(QLatin1Char('\\'), QLatin1Char('/'));
            const QFileInfo program(native);
            // A folder or a missing file falls through to the program beside this one, as an
            // absent key or value does.
            if (program.isFile() && program.isExecutable())
                return program.absoluteFilePath();
        }
    }
    return lumiscroll::programBesideThis(tab.program);
}

} // namespace profilist
