#include "simulator/app/panelview.h"

#include <QOpenGLContext>
#include <QPainter>

namespace mirage {

namespace {
constexpr int kCalibrationFrames = 600;
constexpr int kFrameIntervalMs = 16; // the display refresh the swaps wait for
} // namespace

PanelView::PanelView(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PanelView"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    QOpenGLContext probe;
    if (probe.create()) {
        m_surface = new PanelSurface(this);
        m_surface->setObjectName(QStringLiteral("PanelSurface"));
    }
    m_frameTimer.setTimerType(Qt::PreciseTimer);
    m_frameTimer.setInterval(kFrameIntervalMs);
    connect(&m_frameTimer, &QTimer::timeout, this, &PanelView::drawFrame);
}

void PanelView::startDrawing(SharedPanel* panel)
{
    m_panel = panel;
    m_calibrationFrames = 0;
    m_calibration.start();
    m_frame.assign(static_cast<std::size_t>(kFrameRows) * kFrameColumns, 0);
    QTimer::singleShot(500, this, [this, panel] {
        if (m_panel == panel)
            panel->drawReady = true;
    });
    m_frameTimer.start();
}

void PanelView::stopDrawing()
{
    m_frameTimer.stop();
    m_panel = nullptr;
}

void PanelView::drawFrame()
{
    if (!m_panel)
        return;
    composePanel(*m_panel, m_zoom, m_frame);
    const PanelGeometry& g = m_panel->geometry;
    const int width = 2 * m_zoom * g.width, height = 2 * m_zoom * g.totalLedRows();
    const QByteArray rgb = frameToRgb(m_frame, width, height);
    m_image = QImage(reinterpret_cast<const uchar*>(rgb.constData()), width, height, 3 * width, QImage::Format_RGB888)
                  .copy();
    if (m_surface)
        m_surface->setImage(m_image);
    else
        update();
    finishFrame(*m_panel);
    if (m_calibrationFrames >= 0 && ++m_calibrationFrames == kCalibrationFrames) {
        m_calibrationFrames = -1;
        const int ticks = speedTicks(m_calibration.elapsed(), m_zoom, g.totalLedRows());
        m_panel->speedTicks = ticks;
        Q_EMIT speedTicksMeasured(ticks);
    }
}

void PanelView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (m_surface)
        m_surface->setGeometry(rect());
}

void PanelView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    if (!m_image.isNull())
        painter.drawImage(QPoint(0, 0), m_image);
}

QString PanelView::graphicsInformation()
{
    if (m_surface)
        return m_surface->graphicsInformation();
    return QStringList{QStringLiteral("GLU_VERSION:    "), QStringLiteral("GL_VERSION:     "),
                       QStringLiteral("GL_VENDOR:      "), QStringLiteral("GL_RENDERER:    "),
                       QStringLiteral("GL_EXTENSIONS:  ")}
        .join(u'\n');
}

void PanelSurface::setImage(const QImage& image)
{
    m_image = image;
    update();
}

void PanelSurface::initializeGL()
{
    initializeOpenGLFunctions();
    m_ready = true;
}

void PanelSurface::paintGL()
{
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    if (m_image.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), m_image);
}

QString PanelSurface::graphicsInformation()
{
    auto string = [this](GLenum name) {
        const auto* value = reinterpret_cast<const char*>(glGetString(name));
        return value ? QString::fromLatin1(value) : QString();
    };
    QStringList lines;
    const bool current = m_ready && context();
    if (current)
        makeCurrent();
    QStringList extensions;
    if (current) {
        for (const QByteArray& e : context()->extensions())
            extensions << QString::fromLatin1(e);
        extensions.sort();
    }
    // No GLU here: the frame is drawn by the widget's own context.
    lines << QStringLiteral("GLU_VERSION:    ")
          << QStringLiteral("GL_VERSION:     ") + (current ? string(GL_VERSION) : QString())
          << QStringLiteral("GL_VENDOR:      ") + (current ? string(GL_VENDOR) : QString())
          << QStringLiteral("GL_RENDERER:    ") + (current ? string(GL_RENDERER) : QString())
          << QStringLiteral("GL_EXTENSIONS:  ") + extensions.join(u' ');
    if (current)
        doneCurrent();
    return lines.join(u'\n');
}

} // namespace mirage
