#include "simulator/app/panelview.h"

#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLShaderProgram>
#include <QPaintEvent>
#include <QPainter>

namespace mirage {

namespace {
constexpr int kCalibrationFrames = 600;
constexpr int kFrameIntervalMs = 16; // the display refresh the swaps wait for
} // namespace

void preferSingleThreadedSoftwareOpenGL()
{
    // 0: the software rasteriser draws on the calling thread.
    if (!qEnvironmentVariableIsSet("LP_NUM_THREADS"))
        qputenv("LP_NUM_THREADS", "0");
}

PanelView::PanelView(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PanelView"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_frameTimer.setTimerType(Qt::PreciseTimer);
    m_frameTimer.setInterval(kFrameIntervalMs);
    connect(&m_frameTimer, &QTimer::timeout, this, &PanelView::drawFrame);
}

bool PanelView::openGLAvailable()
{
    if (!m_openGLChecked) {
        m_openGLChecked = true;
        // The offscreen platform may find a GL context through the X display
        // it was started beside, but it shows no native child window: there
        // the view paints itself.
        QOpenGLContext probe;
        m_openGLAvailable = QGuiApplication::platformName() != QStringLiteral("offscreen") && probe.create();
    }
    return m_openGLAvailable;
}

void PanelView::setUpSurface()
{
    if (m_surface || !openGLAvailable())
        return;
    m_surface = new PanelSurface;
    m_surfaceContainer = QWidget::createWindowContainer(m_surface, this);
    m_surfaceContainer->setObjectName(QStringLiteral("PanelSurface"));
    m_surfaceContainer->setGeometry(rect());
    m_surfaceContainer->show();
}

void PanelView::startDrawing(SharedPanel* panel)
{
    // The rendering context is set up by the draw side at the first start,
    // not with the window: the first window needs none of it.
    setUpSurface();
    m_panel = panel;
    m_calibrationFrames = 0;
    m_calibration.start();
    m_frame.invalidate();
    QTimer::singleShot(500, this, [this, panel] {
        if (m_panel == panel)
            panel->reportDrawReady();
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
    if (const unsigned changed = m_frame.compose(*m_panel, m_zoom)) {
        const QRect lines = drawRows(changed);
        if (m_surface)
            m_surface->showImage(&m_image, lines);
        else
            update(lines);
    }
    finishFrame(*m_panel);
    if (m_calibrationFrames >= 0 && ++m_calibrationFrames == kCalibrationFrames) {
        m_calibrationFrames = -1;
        const int ticks = speedTicks(m_calibration.elapsed(), m_zoom, m_panel->geometry.totalLedRows());
        m_panel->speedTicks = ticks;
        Q_EMIT speedTicksMeasured(ticks);
    }
}

QRect PanelView::drawRows(unsigned rows)
{
    const PanelGeometry& g = m_panel->geometry;
    const ImageSize size = imageSize(g, m_zoom);
    if (m_image.width() != size.width || m_image.height() != size.height) {
        m_image = QImage(size.width, size.height, QImage::Format_RGB32);
        rows = (1u << g.moduleRows) - 1;
    }
    auto* pixels = reinterpret_cast<std::uint32_t*>(m_image.bits());
    const auto wordsPerLine = static_cast<std::size_t>(m_image.bytesPerLine()) / sizeof(std::uint32_t);
    QRect changed;
    for (int i = 0; i < g.moduleRows; ++i) {
        if (!(rows & (1u << i)))
            continue;
        const ImageLines lines = imageLinesOfRow(g, m_zoom, i);
        frameToRgb32(m_frame.frame(), size, lines, pixels, wordsPerLine);
        changed |= QRect(0, lines.first, size.width, lines.count);
    }
    return changed;
}

void PanelView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (m_surfaceContainer)
        m_surfaceContainer->setGeometry(rect());
}

void PanelView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QRect area = event->rect();
    if (!m_image.rect().contains(area))
        painter.fillRect(area, Qt::black);
    if (!m_image.isNull())
        painter.drawImage(area.topLeft(), m_image, area.intersected(m_image.rect()));
}

namespace {

// The information box's lines for the context current on this thread (none:
// the names alone). No GLU here: the frame is drawn by the context itself.
QString graphicsInformationOf(QOpenGLContext* current)
{
    auto string = [current](GLenum name) {
        if (!current)
            return QString();
        const auto* value = reinterpret_cast<const char*>(current->functions()->glGetString(name));
        return value ? QString::fromLatin1(value) : QString();
    };
    QStringList extensions;
    if (current) {
        for (const QByteArray& e : current->extensions())
            extensions << QString::fromLatin1(e);
        extensions.sort();
    }
    return QStringList{QStringLiteral("GLU_VERSION:    "),
                       QStringLiteral("GL_VERSION:     ") + string(GL_VERSION),
                       QStringLiteral("GL_VENDOR:      ") + string(GL_VENDOR),
                       QStringLiteral("GL_RENDERER:    ") + string(GL_RENDERER),
                       QStringLiteral("GL_EXTENSIONS:  ") + extensions.join(u' ')}
        .join(u'\n');
}

} // namespace

QString PanelView::graphicsInformation()
{
    if (m_surface)
        return m_surface->graphicsInformation();
    // Before the first start the box sets up a context of its own.
    if (!openGLAvailable())
        return graphicsInformationOf(nullptr);
    QOpenGLContext context;
    QOffscreenSurface surface;
    surface.create();
    if (!context.create() || !context.makeCurrent(&surface))
        return graphicsInformationOf(nullptr);
    const QString lines = graphicsInformationOf(&context);
    context.doneCurrent();
    return lines;
}

PanelSurface::PanelSurface() = default;

PanelSurface::~PanelSurface()
{
    cleanUp();
}

void PanelSurface::cleanUp()
{
    if (!m_ready)
        return;
    makeCurrent();
    releaseGL();
    doneCurrent();
    m_ready = false;
    QObject::disconnect(context(), nullptr, this, nullptr);
}

void PanelSurface::showImage(const QImage* image, const QRect& changed)
{
    m_image = image;
    m_changed |= changed;
    update();
}

namespace {

// The texture holds the image's 32-bit pixels as they lie in memory (blue,
// green, red, unused), which every OpenGL takes as RGBA; the fragment
// shader puts the channels back in order.
const char* const kVertexShader = R"(
attribute highp vec2 position;
attribute highp vec2 corner;
varying highp vec2 texel;
void main()
{
    texel = corner;
    gl_Position = vec4(position, 0.0, 1.0);
}
)";

const char* const kFragmentShader = R"(
uniform sampler2D image;
varying mediump vec2 texel;
void main()
{
    gl_FragColor = vec4(texture2D(image, texel).bgr, 1.0);
}
)";

} // namespace

void PanelSurface::initializeGL()
{
    initializeOpenGLFunctions();
    m_program = std::make_unique<QOpenGLShaderProgram>();
    if (!m_program->addShaderFromSourceCode(QOpenGLShader::Vertex, kVertexShader)
        || !m_program->addShaderFromSourceCode(QOpenGLShader::Fragment, kFragmentShader) || !m_program->link()) {
        m_program.reset();
    }
    glGenTextures(1, &m_texture);
    glBindTexture(GL_TEXTURE_2D, m_texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    m_textureSize = QSize();
    // A surface moved to another window gets a new context: the old one's
    // objects go with it.
    connect(context(), &QOpenGLContext::aboutToBeDestroyed, this, &PanelSurface::cleanUp, Qt::UniqueConnection);
    m_ready = true;
}

void PanelSurface::releaseGL()
{
    if (m_texture != 0)
        glDeleteTextures(1, &m_texture);
    m_texture = 0;
    m_program.reset();
    m_textureSize = QSize();
}

void PanelSurface::paintGL()
{
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    if (!m_image || m_image->isNull() || !m_program || m_texture == 0)
        return;
    glBindTexture(GL_TEXTURE_2D, m_texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // One pixel transfer: the whole image once, then the changed lines.
    if (m_textureSize != m_image->size()) {
        m_textureSize = m_image->size();
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, m_image->width(), m_image->height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     m_image->constBits());
    } else if (const QRect lines = m_changed.intersected(m_image->rect()); !lines.isEmpty()) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, lines.top(), m_image->width(), lines.height(), GL_RGBA, GL_UNSIGNED_BYTE,
                        m_image->constScanLine(lines.top()));
    }
    m_changed = QRect();

    // The image fills the surface pixel for pixel, its top line at the top.
    static const GLfloat positions[] = {-1, -1, 1, -1, -1, 1, 1, 1};
    static const GLfloat corners[] = {0, 1, 1, 1, 0, 0, 1, 0};
    m_program->bind();
    m_program->setUniformValue("image", 0);
    const int position = m_program->attributeLocation("position");
    const int corner = m_program->attributeLocation("corner");
    m_program->enableAttributeArray(position);
    m_program->enableAttributeArray(corner);
    m_program->setAttributeArray(position, positions, 2);
    m_program->setAttributeArray(corner, corners, 2);
    glActiveTexture(GL_TEXTURE0);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    m_program->disableAttributeArray(position);
    m_program->disableAttributeArray(corner);
    m_program->release();
}

QString PanelSurface::graphicsInformation()
{
    if (!m_ready || !context())
        return graphicsInformationOf(nullptr);
    makeCurrent();
    const QString lines = graphicsInformationOf(context());
    doneCurrent();
    return lines;
}

} // namespace mirage
