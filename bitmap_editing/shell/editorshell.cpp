#include "bitmap_editing/shell/editorshell.h"

#include "sendwise/sendwise.h"

#include <QAction>
#include <QActionGroup>
#include <QMenuBar>
#include <QVBoxLayout>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>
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

QWidget* createLedPanel(QWidget* parent, LedImage*& image)
{
    auto* panel = new QWidget(parent);
    panel->setObjectName(QStringLiteral("LedPanel"));
    panel->setAutoFillBackground(true);
    QPalette black = panel->palette();
    black.setColor(QPalette::Window, Qt::black);
    panel->setPalette(black);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(2, 2, 2, 2);
    image = new LedImage(panel);
    layout->addWidget(image, 0, Qt::AlignLeft | Qt::AlignTop);
    layout->addStretch();
    return panel;
}

QMenu* addNamedMenu(QMainWindow* form, const char* name)
{
    QMenu* menu = form->menuBar()->addMenu(QString());
    menu->setObjectName(QString::fromLatin1(name));
    return menu;
}

LanguageItems addSettingMenu(QMainWindow* form)
{
    QMenu* setting = addNamedMenu(form, "SettingMenu");
    for (const char* name : {"CommunicationItem", "ModelItem", "PanelRegistryItem"}) {
        QAction* item = setting->addAction(QString());
        item->setObjectName(QString::fromLatin1(name));
    }
    QMenu* language = setting->addMenu(QString());
    language->setObjectName(QStringLiteral("LanguageMenu"));
    LanguageItems items{language->addAction(QString()), language->addAction(QString())};
    items.english->setObjectName(QStringLiteral("EnglishItem"));
    items.slovak->setObjectName(QStringLiteral("SlovakItem"));
    auto* group = new QActionGroup(form);
    for (QAction* a : {items.english, items.slovak}) {
        a->setCheckable(true);
        group->addAction(a);
    }
    return items;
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
    QMessageBox box(QMessageBox::Question, QString(), text, QMessageBox::Yes | QMessageBox::No, parent);
    box.setObjectName(QStringLiteral("SaveChangesBox"));
    return box.exec() == QMessageBox::Yes;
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

bool editComment(QString& authorName, QString& projectMemo, lumiscroll::Language language)
{
    QString author = authorName;
    QString memo = projectMemo;
    sendwise::LxCommentShow(lumiscroll::pick(language, QStringLiteral("Comment of file"), QStringLiteral("Komentár k súboru")),
                            false, author, memo, static_cast<int>(language), 0);
    if (author == authorName && memo == projectMemo)
        return false;
    authorName = author;
    projectMemo = memo;
    return true;
}

QString askSaveFileName(QWidget* parent, const QString& folder, const QString& filter, const QString& suffix)
{
    QFileDialog dialog(parent, QString(), folder, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(suffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().first();
}

void reportSaveFailure(QWidget* parent, const QString& program, const QString& path, lumiscroll::Language language)
{
    QMessageBox box(QMessageBox::Warning, program,
                    lumiscroll::pick(language, QStringLiteral("The file could not be saved: ") + path,
                                     QStringLiteral("Súbor sa nepodarilo uložiť: ") + path),
                    QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("SaveFailureBox"));
    box.exec();
}

void sendAndReport(const SendRequest& request, const QString& documentName)
{
    const SendResult result = sendwise::withWaitCursor([&] { return sendBitmapDocument(request, {}); });
    if (result.code != 0)
        sendwise::ErrorMessage(result.code, result.errorCode, documentName, result.errorText, QString(), QString(),
                               request.options.ReportErrorMode, request.options.ErrorShowTime, request.language);
}

void addStatusPanels(QMainWindow* form, QLabel* (&panels)[3])
{
    for (int i = 0; i < 3; ++i) {
        panels[i] = new QLabel(form);
        panels[i]->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
        form->statusBar()->addWidget(panels[i], i == 2 ? 1 : 0);
    }
    panels[0]->setMinimumWidth(80);
    panels[1]->setText(QStringLiteral("Ready"));
}

void storeSettingsAtClose(const EditorIdentity& id, lumiscroll::Language language, const QString& fileName,
                          const QString& lastFolder, const QString& sendCopyFile)
{
    EditorSettings settings;
    settings.language = static_cast<int>(language);
    settings.lastFile = fileName;
    settings.lastFolder = lastFolder;
    writeEditorSettingsOnClose(lumiscroll::registry::Store::standard(), id, settings);
    if (!sendCopyFile.isEmpty())
        QFile::remove(sendCopyFile);
}

} // namespace bitmapedit
