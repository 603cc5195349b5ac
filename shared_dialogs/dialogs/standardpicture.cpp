#include "sendwise/standardpicture.h"

#include <QFile>
#include <QIconEngine>
#include <QPainter>

#include <utility>
#include <vector>

namespace sendwise {

namespace {

struct ToolkitPicture {
    const char* baseName = nullptr;
    int largest = 128; // the style draws the open folder from its 16-pixel file alone
};

// The toolkit's picture files behind the standard pixmaps the editors show.
ToolkitPicture toolkitPicture(QStyle::StandardPixmap picture)
{
    switch (picture) {
    case QStyle::SP_FileIcon: return {"file"};
    case QStyle::SP_DirOpenIcon: return {"diropen", 16};
    case QStyle::SP_DialogOpenButton: return {"standardbutton-open"};
    case QStyle::SP_DialogSaveButton: return {"standardbutton-save"};
    case QStyle::SP_DialogHelpButton: return {"standardbutton-help"};
    case QStyle::SP_ArrowUp: return {"up"};
    case QStyle::SP_ArrowDown: return {"down"};
    case QStyle::SP_ArrowLeft: return {"left"};
    case QStyle::SP_ArrowRight: return {"right"};
    case QStyle::SP_MediaSkipBackward: return {"media-skip-backward"};
    case QStyle::SP_MediaSeekBackward: return {"media-seek-backward"};
    case QStyle::SP_MediaSeekForward: return {"media-seek-forward"};
    default: return {};
    }
}

struct PictureFile {
    QString path;
    int size = 0; // square, in device pixels
    bool loaded = false;
};

// Holds the files of one picture, smallest first, and adds a file to the
// toolkit's own icon only when a size needs it: the toolkit then picks among
// the loaded sizes as it would among all of them (the smallest at least as
// large as asked, else the largest), so it paints the same pixels.
class SizeBySizeEngine final : public QIconEngine {
public:
    explicit SizeBySizeEngine(std::vector<PictureFile> files) : m_files(std::move(files)) {}

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return loadedFor(size).pixmap(size, 1.0, mode, state);
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        loadedFor(rect.size() * ratio).paint(painter, rect, Qt::AlignCenter, mode, state);
    }

    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return loadedFor(size).actualSize(size, mode, state);
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (const PictureFile& file : m_files)
            sizes << QSize(file.size, file.size);
        return sizes;
    }

    void virtual_hook(int id, void* data) override
    {
        if (id == QIconEngine::ScaledPixmapHook) {
            auto& argument = *static_cast<QIconEngine::ScaledPixmapArgument*>(data);
            argument.pixmap = loadedFor(argument.size)
                                  .pixmap(argument.size / argument.scale, argument.scale, argument.mode, argument.state);
            return;
        }
        QIconEngine::virtual_hook(id, data);
    }

    QIconEngine* clone() const override { return new SizeBySizeEngine(*this); }
    QString key() const override { return QStringLiteral("SizeBySizeEngine"); }

private:
    const QIcon& loadedFor(const QSize& size)
    {
        const int asked = std::max(size.width(), size.height());
        PictureFile* chosen = &m_files.back();
        for (PictureFile& file : m_files) {
            if (file.size >= asked) {
                chosen = &file;
                break;
            }
        }
        if (!chosen->loaded) {
            m_loaded.addFile(chosen->path, QSize(chosen->size, chosen->size));
            chosen->loaded = true;
        }
        return m_loaded;
    }

    std::vector<PictureFile> m_files;
    QIcon m_loaded;
};

// "hicolor" is the fallback theme of application icons, with no pictures
// of actions.
bool desktopIconTheme()
{
    const QString theme = QIcon::themeName();
    return !theme.isEmpty() && theme != QLatin1String("hicolor");
}

// A desktop icon theme would supply its own pictures first.
bool drawsToolkitPictures(const QStyle* style)
{
    return style->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0 && !desktopIconTheme();
}

} // namespace

QIcon standardPicture(QStyle::StandardPixmap picture, const QStyle* style)
{
    const ToolkitPicture toolkit = toolkitPicture(picture);
    if (!toolkit.baseName || !drawsToolkitPictures(style))
        return style->standardIcon(picture);
    std::vector<PictureFile> files;
    for (const int size : {16, 32, 128}) {
        if (size > toolkit.largest)
            break;
        const QString path = QStringLiteral(":/qt-project.org/styles/commonstyle/images/%1-%2.png")
                                 .arg(QLatin1String(toolkit.baseName))
                                 .arg(size);
        if (QFile::exists(path))
            files.push_back({path, size});
    }
    if (files.empty())
        return style->standardIcon(picture);
    return QIcon(new SizeBySizeEngine(std::move(files)));
}

QIcon themedPicture(const QString& name, const QIcon& drawn)
{
    return desktopIconTheme() ? QIcon::fromTheme(name, drawn) : drawn;
}

} // namespace sendwise
