#include "simulator/core/simulation.h"

#include "common/textfile.h"
#include "common/wholefile.h"

namespace mirage {

void Simulation::start(const SimulatorDocument& document, const QString& programFolder,
                       std::function<void(const QString&)> missingPlayFile)
{
    stop();
    m_stop = false;
    m_panel.reset(panelGeometry(document.panelCode));
    const int m = m_panel.geometry.moduleRows;
    for (int i = 0; i < m; ++i) {
        const int documentRow = m - i; // row 1 of the document is the top row
        const QString path = scratchPath(programFolder, QStringLiteral("Play"), documentRow);
        const RowStore* store = &document.rows[static_cast<std::size_t>(documentRow - 1)];
        m_panel.rows[static_cast<std::size_t>(i)].active = true;
        m_threads.emplace_back([this, i, path, store, missingPlayFile] {
            lumiscroll::FileReadResult play = lumiscroll::readRegularFile(path, lumiscroll::kMaxTextFileBytes);
            if (!play.ok()) {
                m_panel.rows[static_cast<std::size_t>(i)].active = false;
                if (missingPlayFile)
                    missingPlayFile(path);
                return;
            }
            RowSetup setup;
            setup.rowIndex = i;
            setup.stream = std::move(play.bytes);
            setup.store = store;
            PollingDriver driver(m_panel, m_clock, m_stop);
            RowInterpreter interpreter(m_panel, driver, std::move(setup));
            interpreter.run();
            m_panel.rows[static_cast<std::size_t>(i)].active = false;
        });
    }
}

void Simulation::stop()
{
    m_stop = true;
    m_panel.synchronisation = false;
    for (std::thread& thread : m_threads)
        thread.join();
    m_threads.clear();
    for (RowRecord& row : m_panel.rows)
        row.active = false;
}

QString missingPlayFileMessage(const QString& path, int language)
{
    return text(language, "Play file not found:", "Subor Play nebol najdeny:") + u'\n' + path;
}

} // namespace mirage
