#pragma once
// The simulator's main window: the tool bar (zoom, start and stop,
// promotion, language, graphics information, speed ticks) over the black
// panel. It opens documents, runs the simulation and takes documents handed
// over by a second start.

#include "simulator/core/documents.h"
#include "simulator/core/simulation.h"
#include "simulator/core/startup.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QLineEdit;
class QToolBar;
class QToolButton;

namespace mirage {

class PanelView;

class TMainForm : public QWidget {
    Q_OBJECT
public:
    TMainForm(const CommandLine& commandLine, const QString& programFolder, QWidget* parent = nullptr);
    ~TMainForm() override;

    // The error and information boxes; tests replace them.
    std::function<void(const QString&)> showError;
    std::function<void(const QString&)> showInformation;
    // The promotion's model selection; tests replace it.
    std::function<std::optional<lumiscroll::PanelCode>()> chooseModel;

    void openDocument(const QString& path);
    // A document from a second start: beep, stop, open.
    void receiveHandOver(const QString& path);
    // Later starts cannot hand their documents to this window: said once
    // the window is up.
    void reportHandOverUnavailable(const QString& reason);
    void startSimulation();
    void stopSimulation();
    void promote();

    bool running() const { return m_running; }
    int zoom() const { return m_zoom; }
    int language() const { return m_language; }
    const QString& documentPath() const { return m_documentPath; }
    const SimulatorDocument& document() const { return *m_document; }
    PanelView* panelView() const { return m_view; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QToolButton* addButton(const QString& name, const QString& caption);
    // A tool bar shows or hides its widgets through their actions.
    void setButtonVisible(QToolButton* button, bool visible);
    void changeZoom(int delta);
    void toggleLanguage();
    void showGraphicsInformation();
    void sizeForPanel();
    void removeScratchFiles();

    QString m_programFolder;
    QString m_documentPath;
    ZoomOption m_zoomOption;
    int m_zoom = 2;
    int m_language = kLanguageSlovak;
    bool m_running = false;
    bool m_promotionAllowed = true;
    bool m_shown = false;
    std::unique_ptr<SimulatorDocument> m_document;
    std::unique_ptr<Simulation> m_simulation;

    QToolBar* m_toolBar;
    QToolButton* m_zoomOut;
    QToolButton* m_zoomIn;
    QToolButton* m_start;
    QToolButton* m_promo;
    QToolButton* m_languageButton;
    QToolButton* m_gl;
    QLineEdit* m_speedTicks;
    PanelView* m_view;
};

} // namespace mirage
