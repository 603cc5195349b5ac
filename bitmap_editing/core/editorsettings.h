#pragma once
// What the bitmap editors keep in the settings store: the values of the
// program's settings key, the communication options of its "Communicate"
// subkey, and the send of a document to a panel.

#include "common/errorproc.h"
#include "common/panelcode.h"
#include "platform/registry/registry.h"
#include "shared_dialogs/core/communicateoptions.h"

#include <QString>

#include <cstdint>

namespace bitmapedit {

// The two editors differ in these names and values only.
struct EditorIdentity {
    QString settingsKey;     // below the current user's root
    QString lastFolderValue; // "FontsFilePath" / "PicturesFilePath"
    QString sendCopyBase;    // "GlyphorSend" / "FolionautSend"
};
const EditorIdentity& glyphorIdentity();
const EditorIdentity& pixelsmithIdentity();

struct EditorSettings {
    QString lastFile;
    int language = 0;
    int tempFileCounter = 0;
    QString lastFolder;
    bool keyFound = false; // the settings key existed
};

// Values that are missing keep what settings held; a TempFileCounter above
// 254 reads as 0. The key is never created by reading.
void readEditorSettings(lumiscroll::registry::Store& store, const EditorIdentity& id, EditorSettings& settings);
// Increases the counter (256 becomes 0) and writes it, creating the key.
int advanceTempFileCounter(lumiscroll::registry::Store& store, const EditorIdentity& id, int counter);
// Language, LastFile (unless it names "Untitled") and the last folder.
bool writeEditorSettingsOnClose(lumiscroll::registry::Store& store, const EditorIdentity& id,
                                const EditorSettings& settings);

// The program's "Communicate" key, where its communication options live.
QString communicateKey(const EditorIdentity& id);

// "<base><counter>.tmp" in folder: the copy a send is made from.
QString sendCopyPath(const QString& folder, const EditorIdentity& id, int counter);

// The options a send of a picture or font needs: the suite's one reader of
// the "Communicate" settings (sendwise::readCommunicateOptions) fills them.
using sendwise::core::CommunicateOptions;

// "COM1" to "COM20" name Windows ports; here they stand for the system's
// serial devices, and the factory "COM1" for ttyS0.
QString linuxPortName(const QString& port);

enum class BitmapKind { Picture, Font };

struct SendRequest {
    BitmapKind kind = BitmapKind::Font;
    QString fileName; // the saved send copy
    int slot = 1;     // 1, 2 or 3
    lumiscroll::PanelCode panelCode = lumiscroll::kDefaultSingleRowCode;
    CommunicateOptions options;
    int language = 0;
};

struct SendResult {
    std::int32_t code = 0;
    std::int32_t errorCode = 0;
    QString errorText;
};

// The one place the editors' send commands go through. It sends with the
// program's options to their default port and address.
SendResult sendBitmapDocument(const SendRequest& request, const lumiscroll::ErrorProc& onError);

} // namespace bitmapedit
