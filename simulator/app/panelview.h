#pragma once
// The black panel of the main window, which shows the simulation. It is the
// draw side of the rows: each frame of its loop composes the rows' shown
// buffers, carries out their flips and clears their draw requests; the first
// 600 frames measure the speed ticks. The frame is drawn through OpenGL by
// a child surface; where the platform has no OpenGL (the offscreen platform
// of window tests) the panel paints the same image itself.

#include "simulator/core/interpreter.h"

#include <QElapsedTimer>
#include <QImage>
#include <QOpenGLFunctions>
#include <QOpenGLWidget>
#include <QTimer>

namespace mirage {

class PanelSurface : public QOpenGLWidget, protected QOpenGLFunctions {
    Q_OBJECT
public:
    explicit PanelSurface(QWidget* parent) : QOpenGLWidget(parent) {}
    void setImage(const QImage& image);
    QString graphicsInformation();

protected:
    void initializeGL() override;
    void paintGL() override;

private:
    QImage m_image;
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

    bool usesOpenGL() const { return m_surface != nullptr; }

Q_SIGNALS:
    void speedTicksMeasured(int ticks);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void drawFrame();

    SharedPanel* m_panel = nullptr;
    int m_zoom = 2;
    QTimer m_frameTimer;
    QElapsedTimer m_calibration;
    int m_calibrationFrames = 0;
    IndexFrame m_frame;
    QImage m_image;
    PanelSurface* m_surface = nullptr;
};

} // namespace mirage
