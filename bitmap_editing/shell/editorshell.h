#pragma once
// What the two bitmap editors' windows share: the LED dot view, the
// captions of both languages, the unsaved-changes question and the caption
// of the main form.

#include "bitmap_editing/core/editorsettings.h"
#include "common/language.h"
#include "sendwise/sendwise.h"

#include <QAction>
#include <QImage>
#include <QMenu>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <initializer_list>
#include <optional>
#include <span>

class QLabel;
class QToolBar;
class QMainWindow;
class QMenu;

namespace bitmapedit {

// The black LED panel: shows an image the form draws and reports mouse
// presses and moves in its own coordinates.
class LedImage : public QWidget {
    Q_OBJECT
public:
    explicit LedImage(QWidget* parent = nullptr);
    void setImage(const QImage& image);
    const QImage& image() const { return m_image; }

Q_SIGNALS:
    void pressed(QPoint point, Qt::KeyboardModifiers modifiers);
    void moved(QPoint point);
    void entered();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;

private:
    QImage m_image;
};

// The black panel around an LED view.
QWidget* createLedPanel(QWidget* parent, LedImage*& image);

// A menu of the menu bar, named for its captions.
QMenu* addNamedMenu(QMainWindow* form, const char* name);

// A named menu item whose trigger runs act (while context lives).
template <class Act>
QAction* addCommand(QMenu* menu, const char* name, QObject* context, Act act)
{
    QAction* action = menu->addAction(QString());
    action->setObjectName(QString::fromLatin1(name));
    QObject::connect(action, &QAction::triggered, context, act);
    return action;
}

// The Setting menu: the communication, model and panel registry items
// (disabled: their dialogs are not in the suite yet) and the language menu
// with its two checkable items.
struct LanguageItems {
    QAction* english = nullptr;
    QAction* slovak = nullptr;
};
LanguageItems addSettingMenu(QMainWindow* form);

// The window's texts in both languages (the suite's shared helper).
using sendwise::applyCaptions;
using sendwise::Caption;

// The language menu is labelled in the other language.
void applyLanguageMenuCaptions(QWidget* form, lumiscroll::Language language);

// "File "<name>" is not saved. Save it?" with Yes and No; true for Yes.
bool askSaveChanges(QWidget* parent, const QString& documentName, lumiscroll::Language language, bool closing);

// "<program> - <file name> [<path>]".
QString formCaption(const QString& program, const QString& path);

// Draws the black panel with its one-pixel white frame.
QImage blankPanelImage(int width, int height);

// The suite's comment box, editable: author and comment, a line break
// stored as three backslashes. True when the user changed either.
bool editComment(QString& authorName, QString& projectMemo, lumiscroll::Language language);

// The save dialog; empty when cancelled.
QString askSaveFileName(QWidget* parent, const QString& folder, const QString& filter, const QString& suffix);

// Says that path could not be written; the document stays modified.
void reportSaveFailure(QWidget* parent, const QString& program, const QString& path, lumiscroll::Language language);

// Sends a picture or font file through the shared dialogs library's
// send-all (its progress window, checks and passes); the library shows
// every error itself. Answers its result.
int sendBitmapFile(BitmapKind kind, const QString& file, int slot, const sendwise::core::SendAllParams& params);

// The start without a window when the command line asks for it ("/s",
// "/s:Profile", the slot as third argument): answers the exit code, or
// nothing for the window program.
std::optional<int> runBatchStart(const EditorIdentity& id, const QStringList& arguments);

// The end of every start: "SendFile.sen" leaves the suite folder.
void removeBatchSendFile();

// The tool bar: the groups of actions between separators, as buttons with
// pictures and the actions' hints, so that it fits the window in either
// language. Actions without a picture of their own get the suite's one for
// their name.
QToolBar* addToolButtons(QMainWindow* form, std::initializer_list<std::initializer_list<QAction*>> groups);

// The three status panels: cursor position, "Ready", model name.
void addStatusPanels(QMainWindow* form, QLabel* (&panels)[3]);

// Writes the settings the form keeps at close and removes the send copy.
void storeSettingsAtClose(const EditorIdentity& id, lumiscroll::Language language, const QString& fileName,
                          const QString& lastFolder, const QString& sendCopyFile);

} // namespace bitmapedit
