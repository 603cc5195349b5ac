#pragma once
// What the bitmap editors keep in the settings store: the values of the
// program's settings key and where its communication options live.

#include "bitmap_editing/core/bitmapsend.h"
#include "platform/registry/registry.h"

#include <QString>

namespace bitmapedit {

// The two editors differ in these names and values only.
struct EditorIdentity {
    QString programName;     // "Glyphor": also its batch profiles' key
    BitmapKind kind;
    QString settingsKey;     // below the current user's root
    QString lastFolderValue; // "FontsFilePath" / "PicturesFilePath"
    QString sendCopyBase;    // "GlyphorSend" / "FolionautSend"
    QString sendFileName;    // "FSendFile.sen" / "PSendFile.sen"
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

// Where the open and save dialogs start: the stored last folder while it
// exists, else the user's documents folder (the home folder without one).
// The suite folder holds settings and scratch files, never documents, so
// it does not count as a last folder.
QString startingDocumentFolder(const QString& storedLastFolder);

// The program's "Communicate" key, where its communication options live.
QString communicateKey(const EditorIdentity& id);
// Its batch start: its profiles, its own options, the slot argument.
batchsend::BatchProgram batchProgram(const EditorIdentity& id);

// "<base><counter>.tmp" in folder: the copy a send is made from.
QString sendCopyPath(const QString& folder, const EditorIdentity& id, int counter);

} // namespace bitmapedit
