#include "bitmap_editing/shell/editorshell.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>

namespace bitmapedit {

LedImage::LedImage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("LedImage"));
    setMouseTracking(true);
}

void LedImage::setImage(const QImage& image)
{
    m_image = image;
    setFixedSize(image.size());
    update();
}

void LedImage::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, m_image);
}

void LedImage::mousePressEvent(QMouseEvent* event)
{
    Q_EMIT pressed(event->position().toPoint(), event->modifiers());
}

void LedImage::mouseMoveEvent(QMouseEvent* event)
{
    Q_EMIT moved(event->position().toPoint());
}

void LedImage::enterEvent(QEnterEvent*)
{
    Q_EMIT entered();
}

void applyCaptions(QWidget* form, std::span<const Caption> captions, lumiscroll::Language language)
{
    for (const Caption& c : captions) {
        const QString text = lumiscroll::pick(language, QString::fromUtf8(c.english), QString::fromUtf8(c.slovak));
        const QString name = QString::fromLatin1(c.objectName);
        if (auto* action = form->findChild<QAction*>(name)) {
            action->setText(text);
            if (c.hintEnglish != nullptr) {
                const QString hint = lumiscroll::pick(language, QString::fromUtf8(c.hintEnglish),
                                                      QString::fromUtf8(c.hintSlovak));
                action->setToolTip(hint);
                action->setStatusTip(hint);
            }
        } else if (auto* menu = form->findChild<QMenu*>(name)) {
            menu->setTitle(text);
        }
    }
}

void applyLanguageMenuCaptions(QWidget* form, lumiscroll::Language language)
{
    const bool english = language == lumiscroll::Language::English;
    static const Caption captions[] = {
        {"LanguageMenu", "&Language", "&Jazyk"},
        {"EnglishItem", "&English", "&Anglicky"},
        {"SlovakItem", "&Slovak", "&Slovensky"},
    };
    applyCaptions(form, captions, english ? lumiscroll::Language::Slovak : lumiscroll::Language::English);
}

bool askSaveChanges(QWidget* parent, const QString& documentName, lumiscroll::Language language, bool closing)
{
    const QString quoted = QLatin1Char('"') + documentName + QLatin1Char('"');
    const QString text = lumiscroll::pick(
        language,
        QStringLiteral("File ") + quoted + QStringLiteral(" is not saved.\r") +
            (closing ? QStringLiteral("Save it?") : QStringLiteral(" Save it?")),
        QStringLiteral("Súbor ") + quoted + QStringLiteral(" nie je uložený.\rUložit ho?"));
    return QMessageBox::question(parent, QString(), text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

QString formCaption(const QString& program, const QString& path)
{
    return program + QStringLiteral(" - ") + QFileInfo(path).fileName() + QStringLiteral(" [") + path +
           QLatin1Char(']');
}

QImage blankPanelImage(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.setPen(Qt::white);
    painter.drawRect(0, 0, width - 1, height - 1);
    return image;
}

} // namespace bitmapedit
