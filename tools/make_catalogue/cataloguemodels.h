#pragma once
// The panel catalogue the suite delivers ("Types.ktl" in the install's data
// folder): one record for each of the 48 known models, its data derived
// from the model's panel code.

#include "shared_dialogs/core/paneltypes.h"

#include <QStringList>
#include <QTextStream>

#include <vector>

namespace make_catalogue {

// The delivered models' data: LEDs 8 mm apart on modules 8 LEDs high and
// 10 mm apart on modules 10 LEDs high, a 20 mm frame on every side.
sendwise::core::PanelTypeRecord catalogueRecord(std::int32_t panelCode, const char* name);

// In the order of the model table.
std::vector<sendwise::core::PanelTypeRecord> catalogueRecords();

// make_catalogue FILE          writes the catalogue to FILE
// make_catalogue --compare FILE  exit 0 when FILE holds exactly that catalogue
// Exit codes: 0 done (or equal), 1 a file could not be written or differs,
// 2 wrong command line.
class CatalogueCommandLine {
public:
    CatalogueCommandLine(QTextStream& out, QTextStream& err) : m_out(out), m_err(err) { }
    // The arguments without the program name.
    int execute(const QStringList& arguments);

private:
    QTextStream& m_out;
    QTextStream& m_err;
};

} // namespace make_catalogue
