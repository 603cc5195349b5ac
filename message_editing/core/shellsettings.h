#pragma once
// The message editors' settings under their key of the current user, and
// what differs between the shot editor and the page editor.

#include "message_editing/core/workingfiles.h"

#include "platform/registry/registry.h"

#include <QString>

#include <cstdint>

namespace messageediting {

struct ProgramTraits {
    EditorProgram program;
    QString captionPrefix;
    QString settingsKey;
    QString documentFolderValue;
    std::int32_t newPanelCode;
    QString fallbackModel;
    QString resetAutonomy;
    bool resetMultiRow;
    // English part of the New and Open prompt after the path's closing quote.
    QString unsavedEnglish;
    // The same part of the prompt when the window closes.
    QString unsavedEnglishOnClose;
    int minimumWidth;
    int minimumHeight;
    bool remembersBricksBar;
    bool remembersSimulZoom;
    // The document folder value is where the Open and Save dialogs start and
    // follows the documents opened; without it (the time plan builder, whose
    // folder value is the shot bricks' folder) the dialogs keep the folder
    // they were last in.
    bool hasDocumentFolder;
    // Whether the reset after a failed open points the panel commands at
    // address 0 until the communication state is loaded again.
    bool resetClearsAddress;
    QString defaultLastFile;
};

const ProgramTraits& programTraits(EditorProgram program);

// The program's own "Communicate" key: its settings key + "\Communicate".
QString programCommunicateKey(EditorProgram program);

struct ShellSettings {
    QString lastFile = QStringLiteral("Untitled");
    bool toolBar = true;
    bool statusBar = true;
    bool bricksBar = true; // shot editor and time plan builder
    std::int32_t language = 0;
    std::int32_t mainWindowState = 0;
    std::int32_t mainFormWidth = 0;
    std::int32_t mainFormHeight = 0;
    QString picturesFilePath;
    QString fontsFilePath;
    QString documentsFilePath; // ShotsFilePath or MLShotsFilePath (the time plan builder: the shot bricks')
    std::int32_t simulZoom = 2;

    bool operator==(const ShellSettings&) const = default;
};

// The defaults of a first start: every folder the program folder, the size
// the form's minimum.
ShellSettings defaultSettings(const ProgramTraits& traits, const QString& programFolder);

// Reads every value present under the settings key into settings (the key is
// opened, never created); false when the key does not exist. A Language
// other than 1 reads as 0. Booleans are stored as 32-bit integers, 0 false.
bool readShellSettings(const lumiscroll::registry::Key& currentUser, const ProgramTraits& traits,
                       ShellSettings& settings);
// Writes the close-time values, creating the key.
lumiscroll::registry::Status writeShellSettings(const lumiscroll::registry::Key& currentUser,
                                                const ProgramTraits& traits, const ShellSettings& settings);

} // namespace messageediting
