/*
 * Free functions and one widget from which an editor's main form is put together: menus, tool bar,
 * status bar, LED view, message boxes, the start without a window and the settings written at
 * close. The functions keep no state between calls; what they create belongs to its Qt parent, and
 * pointers go back to the caller. Object names tie the parts together: menus and items start
 * without text, and captions and tool pictures are later found by name, so an action needs its
 * name before it reaches the tool bar. Mouse input leaves the LED view as signals, which leaves
 * its meaning to the form.
 */
#include "bitmap_editing/shell/editorshell.h"

#include "common/suitefolder.h"
#include "sendwise/sendwise.h"
#include "sendwise/standardpicture.h"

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
#include <QStyle>
#include <QToolBar>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>

namespace bitmapedit {

LedImage::LedImage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("LedImage"));
    // Without tracking Qt reports moves only while a button is held, and the form would get no
    // position from plain hovering.
    setMouseTracking(true);
}

// The widget takes exactly the image's size, so a mouse point in the widget is also a pixel of the
// image. The update is needed besides the resize: a new image of the same size changes no geometry
// and would cause no repaint.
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

// Every button ends up here, and the signal does not say which one it was; only the keyboard
// modifiers go along. The position is rounded to the nearest whole pixel, so 4.6 becomes 5.
void LedImage::mousePressEvent(QMouseEvent* event)
{
    Q_EMIT pressed(event->position().toPoint(), event->modifiers());
}

void LedImage::mouseMoveEvent(QMouseEvent* event)
{
    Q_EMIT moved(event->position().toPoint());
}

// Lets the form check the clipboard again when the mouse comes back, since another program may
// have changed it meanwhile.
void LedImage::enterEvent(QEnterEvent*)
{
    Q_EMIT entered();
}

// Hands back two widgets: the panel as the result, to be placed in the window, and the view inside
// it through image, to be drawn on and connected. The panel owns the view, so image is valid only
// as long as the panel lives.
QWidget* createLedPanel(QWidget* parent, LedImage*& image)
{
    auto* panel = new QWidget(parent);
    panel->setObjectName(QStringLiteral("LedPanel"));
    // A child widget does not paint its palette's window colour by itself; without this the black
    // set below would not show.
    panel->setAutoFillBackground(true);
    QPalette black = panel->palette();
    black.setColor(QPalette::Window, Qt::black);
    panel->setPalette(black);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(2, 2, 2, 2);
    image = new LedImage(panel);
    layout->addWidget(image, 0, Qt::AlignLeft | Qt::AlignTop);
    // The stretch takes up the spare height, so the view stays at the top with its margin of 2
    // when the panel is taller than the image.
    layout->addStretch();
    return panel;
}

QMenu* addNamedMenu(QMainWindow* form, const char* name)
{
    QMenu* menu = form->menuBar()->addMenu(QString());
    menu->setObjectName(QString::fromLatin1(name));
    return menu;
}

// Only the two language items are returned. The other three are given no handler here and have to
// be found by their object names.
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
    // An action group is exclusive by default: checking one language unchecks the other. Neither
    // is checked yet, so the caller has to check the current one.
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
    // The swap is intended: someone who cannot read the current language must still find the way
    // out of it. An English window therefore shows "&Jazyk" with "&Anglicky" and "&Slovensky".
    applyCaptions(form, captions, english ? lumiscroll::Language::Slovak : lumiscroll::Language::English);
}

// Only Yes answers true. Closing the box with Escape counts as No, so the caller then goes on
// without saving. The closing flag changes nothing but a space in the English text.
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

// For example, program "Glyphor" and path "/work/a.fbm" give "Glyphor - a.fbm [/work/a.fbm]".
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
    // A one-pixel outline covers one column and one row more than the size given to drawRect. For
    // a width of 10 the frame is drawn with 9 and fills columns 0 to 9; with 10 its right side
    // would fall outside the image.
    painter.drawRect(0, 0, width - 1, height - 1);
    return image;
}

bool editComment(QString& authorName, QString& projectMemo, lumiscroll::Language language)
{
    // The box works on copies, so the document's own strings are touched only after a real change.
    // Opening the box and leaving both texts as they were answers false, and the caller need not
    // mark the document modified.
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

// The suffix is added only to a name typed without one. The list is checked before first(), which
// must not be called on an empty list.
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

int sendBitmapFile(BitmapKind kind, const QString& file, int slot, const sendwise::core::SendAllParams& params)
{
    return kind == BitmapKind::Font ? sendwise::SendFontAll(file, slot, params)
                                    : sendwise::SendPictureAll(file, slot, params);
}

// An empty result means that the command line asks for no batch run and the window should open;
// any value is an exit code, zero included.
std::optional<int> runBatchStart(const EditorIdentity& id, const QStringList& arguments)
{
    std::optional<batchsend::BatchCommandLine> line = batchsend::parseBatchCommandLine(arguments, true);
    if (!line)
        return std::nullopt;
    // The send resolves relative names against the suite folder; the user
    // named the document from where he started.
    line->document = QFileInfo(line->document).absoluteFilePath();
    const QString folder = lumiscroll::suiteFolder();
    const batchsend::BatchEnvironment environment{
        lumiscroll::registry::Store::standard().rootKey(lumiscroll::registry::Root::CurrentUser),
        lumiscroll::withTrailingSlash(folder), sendwise::showErrorText,
        [&id, &folder](const batchsend::BatchSendRequest& request) {
            const CommunicateOptions options =
                sendwise::readCommunicateOptions(lumiscroll::registry::Root::CurrentUser, request.communicateKey);
            sendBitmapFile(id.kind, request.document, request.slot,
                           batchSendParams(options, request, {folder, batchsend::kBatchSendFileName, 0, 0}));
        }};
    return batchsend::runBatch(batchProgram(id), *line, environment);
}

void removeBatchSendFile()
{
    batchsend::removeSendFile(lumiscroll::withTrailingSlash(lumiscroll::suiteFolder()));
}

namespace {

// Pictures the style has no standard one for, drawn in the frame colour.
QIcon drawnIcon(const QString& name, const QPalette& palette)
{
    QPixmap pixmap(16, 16);
    // A new pixmap holds undefined pixels; they must be cleared before drawing.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(palette.color(QPalette::WindowText), 1.2));
    if (name == QLatin1String("CutItem")) {
        painter.drawEllipse(QPointF(4.5, 12.5), 2.5, 2.5);
        painter.drawEllipse(QPointF(11.5, 12.5), 2.5, 2.5);
        painter.drawLine(QPointF(6, 10.5), QPointF(11, 1.5));
        painter.drawLine(QPointF(10, 10.5), QPointF(5, 1.5));
    } else if (name == QLatin1String("CopyItem")) {
        painter.setBrush(palette.color(QPalette::Base));
        painter.drawRect(QRectF(1.5, 1.5, 8, 10));
        // Drawn second and filled, this sheet hides the corner of the first one and so appears to
        // lie in front of it.
        painter.drawRect(QRectF(6.5, 4.5, 8, 10));
    } else {
        painter.setBrush(palette.color(QPalette::Base));
        painter.drawRect(QRectF(2.5, 2.5, 11, 12.5));
        painter.setBrush(palette.color(QPalette::WindowText));
        painter.drawRect(QRectF(5.5, 1, 5, 3));
    }
    return QIcon(pixmap);
}

// Looks first among the style's standard pictures, then among the themed ones, for which the drawn
// picture is handed over as the substitute. A name in neither table gives a null icon.
QIcon toolIcon(const QString& name, const QStyle* style, const QPalette& palette)
{
    static const std::pair<const char*, QStyle::StandardPixmap> standard[] = {
        {"NewItem", QStyle::SP_FileIcon},
        {"OpenItem", QStyle::SP_DialogOpenButton},
        {"SaveItem", QStyle::SP_DialogSaveButton},
        {"UpItem", QStyle::SP_ArrowUp},
        {"DownItem", QStyle::SP_ArrowDown},
        {"LeftItem", QStyle::SP_ArrowLeft},
        {"RightItem", QStyle::SP_ArrowRight},
        {"FirstItem", QStyle::SP_MediaSkipBackward},
        {"PreviousItem", QStyle::SP_MediaSeekBackward},
        {"NextItem", QStyle::SP_MediaSeekForward},
        {"HelpItem", QStyle::SP_DialogHelpButton},
    };
    for (const auto& [item, pixmap] : standard) {
        if (name == QLatin1String(item))
            return sendwise::standardPicture(pixmap, style);
    }
    static const std::pair<const char*, const char*> themed[] = {
        {"CutItem", "edit-cut"}, {"CopyItem", "edit-copy"}, {"PasteItem", "edit-paste"}};
    for (const auto& [item, theme] : themed) {
        if (name == QLatin1String(item))
            return sendwise::themedPicture(QString::fromLatin1(theme), drawnIcon(name, palette));
    }
    return {};
}

} // namespace

QToolBar* addToolButtons(QMainWindow* form, std::initializer_list<std::initializer_list<QAction*>> groups)
{
    QToolBar* tools = form->addToolBar(QStringLiteral("Tools"));
    tools->setObjectName(QStringLiteral("ToolBar"));
    tools->setMovable(false);
    tools->setToolButtonStyle(Qt::ToolButtonIconOnly);
    bool first = true;
    for (const auto& group : groups) {
        // The separator goes before each group but the first, so none stands at either end of the
        // bar as long as no group is empty.
        if (!first)
            tools->addSeparator();
        first = false;
        for (QAction* action : group) {
            // An icon the form has set itself is kept. The action is shared with its menu item, so
            // a picture set here belongs to that item too, and enabling or disabling the action
            // affects both.
            if (action->icon().isNull())
                action->setIcon(toolIcon(action->objectName(), form->style(), form->palette()));
            tools->addAction(action);
        }
    }
    return tools;
}

void addStatusPanels(QMainWindow* form, QLabel* (&panels)[3])
{
    for (int i = 0; i < 3; ++i) {
        panels[i] = new QLabel(form);
        panels[i]->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
        // Only the last panel has a stretch factor and takes the remaining width; the first two
        // stay as wide as their text needs. The minimum of 80 below keeps the first from shifting
        // its neighbours while short texts change in it.
        form->statusBar()->addWidget(panels[i], i == 2 ? 1 : 0);
    }
    panels[0]->setMinimumWidth(80);
}

void storeSettingsAtClose(const EditorIdentity& id, lumiscroll::Language language, const QString& fileName,
                          const QString& lastFolder, const QString& sendCopyFile)
{
    EditorSettings settings;
    settings.language = static_cast<int>(language);
    settings.lastFile = fileName;
    settings.lastFolder = lastFolder;
    writeEditorSettingsOnClose(lumiscroll::registry::Store::standard(), id, settings);
    // The name is empty when no send copy was claimed, and then there is nothing to remove.
    if (!sendCopyFile.isEmpty())
        QFile::remove(sendCopyFile);
}

} // namespace bitmapedit
