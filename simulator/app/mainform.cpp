/*
 * Ties the tool bar buttons, the document, the simulation and the panel view together. Opening a
 * document or choosing a promotion model first fills m_document, then sizeForPanel fits the window
 * to its panel and startSimulation runs it; the view joins a little later as the draw side.
 * m_running decides what the start button does and blocks zoom and promotion during a run, while
 * m_promotionAllowed is cleared once an existing document is opened. Closing stops the run before
 * its scratch files are removed.
 */
#include "simulator/app/mainform.h"

#include "simulator/app/informationbox.h"
#include "simulator/app/modelselectform.h"
#include "simulator/app/panelview.h"
#include "simulator/core/models.h"

#include "common/wholefile.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVariant>
#include <QVBoxLayout>

#include <cstring>

namespace mirage {

// The command line's document is only resolved to a path here. It is opened after the first show,
// because showEvent still resets the language and the panel code.
TMainForm::TMainForm(const CommandLine& commandLine, const QString& programFolder, QWidget* parent)
    : QWidget(parent)
    , m_programFolder(programFolder)
    , m_zoomOption(commandLine.zoom)
    , m_document(std::make_unique<SimulatorDocument>())
    , m_simulation(std::make_unique<Simulation>())
{
    setObjectName(kMainFormClass);
    setWindowTitle(kMainFormTitle);
    if (!commandLine.document.isEmpty())
        m_documentPath = resolveDocumentPath(commandLine.document, programFolder);

    showError = [this](const QString& message) { QMessageBox::critical(this, windowTitle(), message); };
    showInformation = [this](const QString& message) { InformationBox(windowTitle(), message, this).exec(); };
    // The dialog is built anew for each call, so no filter or selection carries over, and it takes
    // the language the window has at that moment.
    chooseModel = [this] {
        TPanelModelSelectForm form(this);
        form.setLanguage(m_language);
        return form.choose();
    };

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_toolBar = new QToolBar(this);
    m_toolBar->setObjectName(QStringLiteral("ToolBar"));
    m_zoomOut = addButton(QStringLiteral("ZoomOut"), QStringLiteral("Z-"));
    m_zoomIn = addButton(QStringLiteral("ZoomIn"), QStringLiteral("Z+"));
    m_start = addButton(QStringLiteral("Start"), QStringLiteral("Start"));
    m_promo = addButton(QStringLiteral("Promo"), QStringLiteral("Promo"));
    m_languageButton = addButton(QStringLiteral("Language"), QStringLiteral("Sk"));
    m_gl = addButton(QStringLiteral("GL"), QStringLiteral("GL"));
    m_speedTicks = new QLineEdit(m_toolBar);
    m_speedTicks->setObjectName(QStringLiteral("SpeedTicks"));
    m_speedTicks->setReadOnly(true);
    m_speedTicks->setMaximumWidth(40);
    m_toolBar->addWidget(m_speedTicks);
    layout->addWidget(m_toolBar);
    m_view = new PanelView(this);
    layout->addWidget(m_view, 1);

    connect(m_zoomOut, &QToolButton::clicked, this, [this] { changeZoom(-1); });
    connect(m_zoomIn, &QToolButton::clicked, this, [this] { changeZoom(+1); });
    connect(m_start, &QToolButton::clicked, this, [this] { m_running ? stopSimulation() : startSimulation(); });
    connect(m_promo, &QToolButton::clicked, this, &TMainForm::promote);
    connect(m_languageButton, &QToolButton::clicked, this, &TMainForm::toggleLanguage);
    connect(m_gl, &QToolButton::clicked, this, &TMainForm::showGraphicsInformation);
    connect(m_view, &PanelView::speedTicksMeasured, this,
            [this](int ticks) { m_speedTicks->setText(QStringLiteral("  ") + QString::number(ticks)); });

    // Zoom 2 with both buttons, then the command line's option.
    m_zoom = m_zoomOption.zoom;
    m_zoomOut->setEnabled(m_zoomOption.zoomOutEnabled);
    m_zoomIn->setEnabled(m_zoomOption.zoomInEnabled);
    m_view->setZoom(m_zoom);
}

// The simulation was started with a reference to the document, so it is stopped here, while the
// members still exist.
TMainForm::~TMainForm()
{
    m_simulation->stop();
}

QToolButton* TMainForm::addButton(const QString& name, const QString& caption)
{
    auto* button = new QToolButton(m_toolBar);
    button->setObjectName(name);
    button->setText(caption);
    // addWidget returns the action that stands for the button in the tool bar. It is kept as a
    // property of the button so that setButtonVisible can find it again.
    button->setProperty("toolBarAction", QVariant::fromValue<QObject*>(m_toolBar->addWidget(button)));
    return button;
}

void TMainForm::setButtonVisible(QToolButton* button, bool visible)
{
    if (auto* action = qobject_cast<QAction*>(button->property("toolBarAction").value<QObject*>()))
        action->setVisible(visible);
    button->setVisible(visible); // at once, not at the tool bar's next layout
}

// The start values are set at the first show only; showing the window again must not reset the
// language or a running simulation.
void TMainForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_shown)
        return;
    m_shown = true;
    m_speedTicks->setText(QStringLiteral("  1"));
    m_running = false;
    m_promotionAllowed = true;
    m_start->setEnabled(false);
    m_language = kLanguageSlovak;
    // This default panel gives the window its size until a document or a promotion brings its own
    // panel code.
    m_document->panelCode = lumiscroll::kDefaultSingleRowCode;
    sizeForPanel();
    // The zero timer lets the show event finish first: openDocument may show a modal error box or
    // close the window.
    if (!m_documentPath.isEmpty())
        QTimer::singleShot(0, this, [this] { openDocument(m_documentPath); });
}

// Must follow each change of the panel code or the zoom. Both the view and the window get fixed
// sizes, so the user cannot resize them; the window adds the tool bar's height to the panel's.
void TMainForm::sizeForPanel()
{
    const ClientSize size = clientSize(panelGeometry(m_document->panelCode), m_zoom);
    m_view->setFixedSize(size.width, size.panelHeight);
    setFixedSize(size.width, m_toolBar->sizeHint().height() + size.panelHeight);
}

// Loads into the existing m_document, so no simulation may be running on it. A missing file or a
// failed load closes the window, which also removes the scratch files.
void TMainForm::openDocument(const QString& path)
{
    m_documentPath = path;
    if (!lumiscroll::isRegularFile(path)) {
        showError(text(m_language, "Can not find file:\n", "Nemozem najst subor:\n") + path + u'.');
        close();
        return;
    }
    setButtonVisible(m_promo, false);
    setButtonVisible(m_languageButton, false);
    // From here on startSimulation and stopSimulation leave the promotion button alone, and
    // promote returns at once.
    m_promotionAllowed = false;

    OpenContext context{m_programFolder, m_language, showError};
    const bool page = isPageDocument(path);
    const OpenResult result = page ? openPage(path, *m_document, context) : openShot(path, *m_document, context);
    sizeForPanel();
    if (!result.ok) {
        // An empty error text means the window closes without a message from here.
        if (!result.error.isEmpty())
            showError(result.error);
        close();
        return;
    }
    m_start->setEnabled(true);
    startSimulation();
}

void TMainForm::receiveHandOver(const QString& path)
{
    QApplication::beep();
    raise();
    activateWindow();
    // The run has to end before openDocument refills the document it was started with.
    if (m_running)
        stopSimulation();
    openDocument(path);
}

void TMainForm::reportHandOverUnavailable(const QString& reason)
{
    QTimer::singleShot(0, this, [this, reason] {
        showError(text(m_language, "Later starts of the simulator cannot hand their documents to this one:\n",
                       "Dalsie spustenia simulatora mu nemozu odovzdat svoje dokumenty:\n")
                  + reason);
    });
}

void TMainForm::startSimulation()
{
    m_start->setEnabled(false);
    m_running = true;
    m_start->setText(QStringLiteral("Stop"));
    m_gl->setEnabled(false);
    if (m_promotionAllowed)
        m_promo->setEnabled(false);
    m_view->setZoom(m_zoom);
    const int language = m_language;
    QPointer<TMainForm> self(this);
    // The callback touches no widget itself: it queues the message to the application object's
    // thread and tests the pointer there, so a message that arrives after the window is gone is
    // dropped. The language is copied at the start, so switching it during the run does not change
    // these messages.
    m_simulation->start(*m_document, m_programFolder, [self, language](const QString& path) {
        QMetaObject::invokeMethod(qApp, [self, path, language] {
            if (self)
                self->showError(missingPlayFileMessage(path, language));
        }, Qt::QueuedConnection);
    });
    // The draw side starts once the rows are under way.
    SharedPanel* panel = &m_simulation->panel();
    // A stop within these 200 ms clears m_running, and the view then never starts. Otherwise
    // startDrawing waits another 500 ms before it reports ready, about 700 ms after the start.
    QTimer::singleShot(200, this, [this, panel] {
        if (m_running)
            m_view->startDrawing(panel);
    });
    m_start->setEnabled(true);
}

// Also works when the view has not begun to draw yet, since stopDrawing just stops its timer and
// drops the panel pointer.
void TMainForm::stopSimulation()
{
    m_start->setEnabled(false);
    m_simulation->stop();
    m_view->stopDrawing();
    m_start->setText(QStringLiteral("Start"));
    m_gl->setEnabled(true);
    if (m_promotionAllowed)
        m_promo->setEnabled(true);
    m_running = false;
    m_start->setEnabled(true);
}

// The zoom stays within 1 to 3: at 3, a step of +1 gives 4 and is clamped back to 3. The buttons
// then follow the zoom alone, replacing the states the command line gave them.
void TMainForm::changeZoom(int delta)
{
    if (m_running)
        return;
    m_zoom = std::clamp(m_zoom + delta, 1, 3);
    m_zoomOut->setEnabled(m_zoom > 1);
    m_zoomIn->setEnabled(m_zoom < 3);
    m_view->setZoom(m_zoom);
    sizeForPanel();
}

void TMainForm::toggleLanguage()
{
    m_language = m_language == kLanguageSlovak ? kLanguageEnglish : kLanguageSlovak;
    m_languageButton->setText(m_language == kLanguageSlovak ? QStringLiteral("Sk") : QStringLiteral("En"));
}

void TMainForm::showGraphicsInformation()
{
    showInformation(m_view->graphicsInformation());
}

void TMainForm::promote()
{
    if (!m_promotionAllowed || m_running)
        return;
    const std::optional<lumiscroll::PanelCode> code = chooseModel();
    // A cancelled selection leaves the document and the window as they were.
    if (!code)
        return;
    m_document->panelCode = *code;
    const PanelGeometry panel = panelGeometry(*code);
    sizeForPanel();
    m_promo->setEnabled(false);
    const PromotionModel* model = promotionModel(*code);
    const int m = panel.moduleRows;
    for (int r = 0; r < m; ++r)
        loadBuiltinFonts(m_document->rows[static_cast<std::size_t>(r)], panel.moduleType);
    if (model && model->firstStream != 0) {
        // Streams are renumbered from 1 for the play files: a model with streams 5 to 7 writes
        // them as Play 1, 2 and 3. A first stream of 0 means the model has none.
        int c = 1;
        for (int s = model->firstStream; s <= model->lastStream; ++s, ++c) {
            const QString play = scratchPath(m_programFolder, QStringLiteral("Play"), c);
            if (!lumiscroll::replaceFile(play, demoStream(s))) {
                showError(QStringLiteral("Cannot write ") + play);
                return;
            }
        }
    }
    if (model && model->firstPicture != 0) {
        // Two blocks for every 8 columns, so a width of 80 gives 80 / 8 * 2 = 20 blocks, capped at
        // the slots a picture has.
        const int blocks = std::min(panel.width / 8 * 2, kPictureBlockSlots);
        // Only the bytes copied per block depend on the LED rows; the source advances by
        // kPictureBlockBytes either way.
        const int blockBytes = panel.ledRows == 8 ? 10 : 12;
        int c = 0;
        for (int p = model->firstPicture; p <= model->lastPicture; ++p, ++c) {
            const QByteArray bytes = demoPicture(p);
            // Pictures are dealt out across the rows first, then to the next slot. With two rows,
            // pictures 0 and 1 go to slot 0 of rows 0 and 1, and pictures 2 and 3 to slot 1. The
            // slot stops at 2, so pictures 6 and 7 overwrite 4 and 5.
            Picture& picture = m_document->rows[static_cast<std::size_t>(c % m)].pictures[static_cast<std::size_t>(
                std::min(c / m, 2))];
            // Stops before a block that the picture's data does not hold in full; the remaining
            // blocks keep their content.
            for (int b = 0; b < blocks && (b + 1) * kPictureBlockBytes <= bytes.size(); ++b)
                std::memcpy(picture[static_cast<std::size_t>(b)].data(), bytes.constData() + b * kPictureBlockBytes,
                            static_cast<std::size_t>(blockBytes));
        }
    }
    startSimulation();
}

void TMainForm::removeScratchFiles()
{
    for (const QString& file : scratchFiles(m_programFolder) + m_document->rowShotFiles)
        QFile::remove(file);
}

void TMainForm::closeEvent(QCloseEvent* event)
{
    // The run ends first, so that the files are not removed while it may still play them.
    if (m_running)
        stopSimulation();
    removeScratchFiles();
    QWidget::closeEvent(event);
}

} // namespace mirage
