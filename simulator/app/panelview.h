#pragma once
// The black panel of the main window, which shows the simulation. It is the
// draw side of the rows: each frame of its loop takes the rows' shown
// buffers, carries out their flips and clears their draw requests; the first
// 600 frames measure the speed ticks. Only the rows whose LEDs changed are
// composed and drawn again, so a standing panel costs next to nothing. The
// image is drawn through OpenGL by a native child window: unlike a GL widget,
// which has the toolkit compose the whole main window again for every frame,
// it swaps only its own pixels. Where the platform has no OpenGL (the
// offscreen platform of window tests) the panel paints the same image itself.

#include "simulator/core/interpreter.h"

#include <QElapsedTimer>
#include <QImage>
#include <QOpenGLFunctions>
#include <QOpenGLWindow>
#include <QRect>
#include <QTimer>
#include <QWidget>

#include <memory>

class QOpenGLShaderProgram;

namespace mirage {

// Called before the application object: a software OpenGL (a display
// without a graphics card, such as Xvfb) would wake a rasteriser thread per
// core for every frame, which costs several times what drawing the panel's
// one textured quad on the painting thread does. A value the user set stays.
void preferSingleThreadedSoftwareOpenGL();

// Draws the panel image as one texture, sending only the lines that changed.
// The view's window container owns it.
class PanelSurface : public QOpenGLWindow, protected QOpenGLFunctions {
    Q_OBJECT
public:
    PanelSurface();
    ~PanelSurface() override;
    // image stays alive and in place while the surface shows it; lines
    // changed since the last call.
    void showImage(const QImage* image, const QRect& changed);
    QString graphicsInformation();

protected:
    void initializeGL() override;
    void paintGL() override;

private:
    void cleanUp();
    void releaseGL();

    const QImage* m_image = nullptr;
    QRect m_changed;
    QSize m_textureSize;
    GLuint m_texture = 0;
    std::unique_ptr<QOpenGLShaderProgram> m_program;
    bool m_ready = false;
};

class PanelView : public QWidget {
    Q_OBJECT
public:
    explicit PanelView(QWidget* parent = nullptr);
    void setZoom(int zoom) { m_zoom = zoom; }
    // The draw loop over panel; ready is reported 500 ms after the start.
    void startDrawing(SharedPanel* panel);
    void stopDrawing();
    bool drawing() const { return m_panel != nullptr; }
    // The graphics library's strings for the information box.
    QString graphicsInformation();
    // The last composed frame as the window shows it.
    QImage frameImage() const { return m_image; }

    // Whether frames are drawn through OpenGL (known from the first start).
    bool usesOpenGL() const { return m_surface != nullptr; }

Q_SIGNALS:
    void speedTicksMeasured(int ticks);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool openGLAvailable();
    void setUpSurface();
    void drawFrame();
    // Brings the image's lines of the given panel rows up to the frame.
    QRect drawRows(unsigned rows);

    SharedPanel* m_panel = nullptr;
    int m_zoom = 2;
    QTimer m_frameTimer;
    QElapsedTimer m_calibration;
    int m_calibrationFrames = 0;
    PanelFrame m_frame;
    QImage m_image;
    bool m_openGLChecked = false;
    bool m_openGLAvailable = false;
    PanelSurface* m_surface = nullptr;
    QWidget* m_surfaceContainer = nullptr;
};

} // namespace mirage
