#pragma once
// The libraries and windows the editors' own commands reach, besides the
// panel commands: the error display, the file checks of bricks, the model
// and brick dialogs, file choice, warnings and program starts. Each call
// takes a record of its parameters in the library's order, so that a test
// can record what a command hands over; the real one lives with the windows.

#include "message_editing/core/programstart.h"

#include "platform/registry/registry.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>

namespace messageediting {

struct ErrorMessageRequest {
    std::int32_t code = 0;
    std::int32_t detail = 0;
    std::array<QString, 4> texts;
    bool reportErrorMode = false;
    std::int32_t errorShowTime = 0;
    std::int32_t language = 0;
    bool operator==(const ErrorMessageRequest&) const = default;
};

struct ModelDialogRequest {
    std::int32_t reserved = 0;
    bool catalogOnly = false;
    lumiscroll::registry::Root root = lumiscroll::registry::Root::CurrentUser;
    QString panelModelsKey;
    QString progDir;
    std::int32_t language = 0;
};

// The nine slots of a single-row document (shots 1-3, pictures 1-3, fonts
// 1-3), in and out.
struct EditBricksRequest {
    std::array<QString, 9> slots;
    std::int32_t panelCode = 0;
    std::int32_t reserved = 0;
    bool shotsVisible = false;
    lumiscroll::registry::Root root = lumiscroll::registry::Root::CurrentUser;
    QString registryKey;
    bool modified = false;
    std::int32_t language = 0;
};

// The six slots of each row of a page document (pictures 1-3, fonts 1-3),
// in and out.
struct PageBricksRequest {
    QStringList bricks;
    std::int32_t rowCount = 0;
    std::int32_t brickSets = 1;
    std::int32_t currentRow = 1;
    std::int32_t reserved = 1;
    std::int32_t panelCode = 0;
    std::int32_t reserved2 = 0;
    bool fontsToo = false;
    lumiscroll::registry::Root root = lumiscroll::registry::Root::CurrentUser;
    QString registryKey;
    bool modified = false;
    std::int32_t language = 0;
};

// An open dialog for a brick: filter, file name, initial folder.
struct FileDialogRequest {
    QString filter;
    QString fileName;
    QString initialFolder;
    bool operator==(const FileDialogRequest&) const = default;
};

// The brick dialogs' filters.
inline const QString kShotFilter = QStringLiteral("Shot File type [*.sht]|*.sht|All files [*.*]|*.*");
inline const QString kPictureFilter = QStringLiteral("Picture File type [*.pct]|*.pct|All files [*.*]|*.*");
inline const QString kFontFilter = QStringLiteral("Font File type [*.fbm]|*.fbm|All files [*.*]|*.*");

class WindowLibrary {
public:
    virtual ~WindowLibrary() = default;
    virtual void errorMessage(const ErrorMessageRequest& request) = 0;
    // Wirelink's single-file checks (0 when the file fits the panel).
    virtual std::int32_t checkPicture(const QString& file, std::int32_t panelCode, bool rowMode) = 0;
    virtual std::int32_t checkFont(const QString& file, std::int32_t panelCode) = 0;
    virtual std::int32_t checkShot(const QString& file, std::int32_t panelCode) = 0;
    // GetProgressCnt's position output (the detail of a check's failure).
    virtual std::int32_t progressPosition() = 0;
    // SelectPanelModel: the chosen code in panelCode.
    virtual void selectPanelModel(std::int32_t& panelCode, const ModelDialogRequest& request,
                                  std::int32_t& errorCode) = 0;
    // LxEditBricks.
    virtual void editBricks(EditBricksRequest& request, std::int32_t& errorCode) = 0;
    // The chosen file, or nothing when cancelled.
    virtual std::optional<QString> chooseFile(const FileDialogRequest& request) = 0;
    // A warning box with OK.
    virtual void warning(const QString& text) = 0;
    // Starts without waiting; false when it could not.
    virtual bool startProgram(const ProgramStart& start) = 0;
    // MLEditBricks.
    virtual void editPageBricks(PageBricksRequest& request, std::int32_t& errorCode) = 0;
};

} // namespace messageediting
