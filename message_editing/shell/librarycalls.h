#pragma once
// The libraries, dialogs, clipboard and process starts behind the message
// editors' window logic, as the programs really call them.

#include "message_editing/core/blocklibrary.h"
#include "message_editing/core/editorcontroller.h"
#include "message_editing/core/panelcommands.h"
#include "message_editing/core/roweditor.h"
#include "message_editing/core/windowlibrary.h"

#include <memory>

class QWidget;

namespace messageediting {

// Sendwise and Wirelink. The hourglass shows around the panel commands and
// dialogs that take time (not around Send Time/Date, nor the sends, which
// have their own window). Message boxes open over parent.
class SuiteLibraries final : public PanelLibrary, public WindowLibrary {
public:
    explicit SuiteLibraries(QWidget* parent = nullptr) : m_parent(parent) {}
    void setParent(QWidget* parent) { m_parent = parent; }

    std::int32_t sendAll(const SendAllParams& params) override;
    std::int32_t sendShotAll(const QString& file, std::int32_t slot, const SendAllParams& rest) override;
    std::int32_t sendPictureAll(const QString& file, std::int32_t slot, const SendAllParams& rest) override;
    std::int32_t sendFontAll(const QString& file, std::int32_t slot, const SendAllParams& rest) override;
    std::int32_t sendSynchroAll(const SynchroRequest& request, std::int32_t& errorCode) override;
    std::int32_t sendStringAll(const StringSendRequest& request, std::int32_t& errorCode) override;
    std::int32_t sendTimeDate(const TimeDateRequest& request) override;
    void setCommunicateOption(const CommunicationDialogRequest& request, std::int32_t& errorCode) override;
    void editPanelRegistry(const PanelRegistryRequest& request, std::int32_t& errorCode) override;

    void errorMessage(const ErrorMessageRequest& request) override;
    std::int32_t checkPicture(const QString& file, std::int32_t panelCode, bool rowMode) override;
    std::int32_t checkFont(const QString& file, std::int32_t panelCode) override;
    std::int32_t checkShot(const QString& file, std::int32_t panelCode) override;
    std::int32_t progressPosition() override;
    void selectPanelModel(std::int32_t& panelCode, const ModelDialogRequest& request,
                          std::int32_t& errorCode) override;
    void editBricks(EditBricksRequest& request, std::int32_t& errorCode) override;
    std::optional<QString> chooseFile(const FileDialogRequest& request) override;
    void warning(const QString& text) override;
    bool startProgram(const ProgramStart& start) override;
    std::int32_t mlSendAll(const MLSendAllParams& params) override;
    void editPageBricks(PageBricksRequest& request, std::int32_t& errorCode) override;

private:
    QWidget* m_parent;
};

// The effect macro library's shot block functions with the edit through the
// library's parameter dialogs.
class EffectraShotEditing final : public EffectraShotBlocks {
public:
    std::int32_t edit(std::int32_t panelCode, const QString& workingFile, std::int32_t position, bool newFlag,
                      const MessageContext& context) override;
};

// The same for the pages of a page document, edited through the page
// dialogs.
class EffectraPageEditing final : public EffectraPageBlocks {
public:
    std::int32_t edit(std::int32_t panelCode, const QString& workingFile, std::int32_t position, bool newFlag,
                      const MessageContext& context) override;
};

// The system clipboard.
class SystemClipboard final : public ClipboardPort {
public:
    bool holds(const QString& mimeType) const override;
    std::optional<QByteArray> data(const QString& mimeType) const override;
    void setData(const QString& mimeType, const QByteArray& data) override;
};

// The libraries an editor's window logic calls: the suite's own unless a
// test gives others.
template <class Blocks>
struct EditorLibraries {
    PanelLibrary* panels = nullptr;
    WindowLibrary* window = nullptr;
    Blocks* blocks = nullptr;
    ClipboardPort* clipboard = nullptr;
};

// Owns the suite's libraries that stand in for those not given; SuiteBlocks
// is the program's real block functions.
template <class Blocks, class SuiteBlocks>
class SuiteLibrarySet {
public:
    // Fills the missing entries of libraries; message boxes open over parent.
    SuiteLibrarySet(EditorLibraries<Blocks>& libraries, QWidget* parent)
    {
        if (libraries.panels == nullptr || libraries.window == nullptr) {
            m_suite = std::make_unique<SuiteLibraries>(parent);
            libraries.panels = m_suite.get();
            libraries.window = m_suite.get();
        }
        if (libraries.clipboard == nullptr) {
            m_clipboard = std::make_unique<SystemClipboard>();
            libraries.clipboard = m_clipboard.get();
        }
        if (libraries.blocks == nullptr) {
            m_blocks = std::make_unique<SuiteBlocks>();
            libraries.blocks = m_blocks.get();
        }
    }

private:
    std::unique_ptr<SuiteLibraries> m_suite;
    std::unique_ptr<SystemClipboard> m_clipboard;
    std::unique_ptr<SuiteBlocks> m_blocks;
};

// What the window logic of a program works with: the current user's
// registry, the suite's programs beside the running one, and the error box.
EditorEnvironment suiteEditorEnvironment();

// "Shot File type [*.sht]|*.sht|All files [*.*]|*.*" as a file dialog's
// filter: "Shot File type [*.sht] (*.sht);;All files [*.*] (*)".
QString dialogFilter(const QString& pairs);

// Message texts use a lone CR as their line break; a box shows it as one.
QString boxText(const QString& text);

} // namespace messageediting
