/*
 * Keeps what differs between the three editor programs in fixed tables, and moves their window and
 * folder settings between a struct and the registry. The traits decide the settings key, the name
 * of the document folder value and which optional values take part, so reading and writing must
 * test the same flags. A caller starts from the defaults and then reads over them, since a value
 * missing from the registry leaves the field as it was.
 */
#include "message_editing/core/shellsettings.h"

#include "common/settingskeys.h"

namespace messageediting {
namespace {

using lumiscroll::registry::Key;
using lumiscroll::registry::OpenMode;
using lumiscroll::registry::Status;

// This helper and the two below change the target only when the read succeeds, which is what lets
// defaults survive a missing or unreadable value.
void readString(const Key& key, const QString& name, QString& value)
{
    if (const auto read = key.readString(name))
        value = *read;
}

void readInt(const Key& key, const QString& name, std::int32_t& value)
{
    if (const auto read = key.readInt32(name))
        value = *read;
}

void readBool(const Key& key, const QString& name, bool& value)
{
    // Any stored number other than 0 reads as true, so both 1 and -1 switch the setting on.
    if (const auto read = key.readInt32(name))
        value = *read != 0;
}

} // namespace

// The tables are built on the first call and live until the program ends, so callers may hold on
// to the returned reference.
const ProgramTraits& programTraits(EditorProgram program)
{
    static const ProgramTraits tickerpad{
        .program = EditorProgram::Tickerpad,
        .captionPrefix = QStringLiteral("Tickerpad - "),
        .settingsKey = lumiscroll::programSettingsKey(QStringLiteral("Tickerpad")),
        .documentFolderValue = QStringLiteral("ShotsFilePath"),
        .newPanelCode = 4399175,
        .fallbackModel = QStringLiteral("TMS 1120 C"),
        .resetAutonomy = QStringLiteral("No Autonomy"),
        .resetMultiRow = false,
        .unsavedEnglish = QStringLiteral(" is not saved."),
        .unsavedEnglishOnClose = QStringLiteral(" is not saved."),
        .minimumWidth = 660,
        .minimumHeight = 343,
        .remembersBricksBar = true,
        .remembersSimulZoom = true,
        .hasDocumentFolder = true,
        .resetClearsAddress = true,
        .defaultLastFile = QStringLiteral("Untitled"),
    };
    // The one program whose reset chooses multi-row and autonomy. Its document folder has a value
    // name of its own, while the other two use the same name under their separate settings keys.
    static const ProgramTraits folionaut{
        .program = EditorProgram::Folionaut,
        .captionPrefix = QStringLiteral("Folionaut - "),
        .settingsKey = lumiscroll::programSettingsKey(QStringLiteral("Folionaut")),
        .documentFolderValue = QStringLiteral("MLShotsFilePath"),
        .newPanelCode = 1075028167,
        .fallbackModel = QStringLiteral("DNF 0307 RH"),
        .resetAutonomy = QStringLiteral("Autonomy"),
        .resetMultiRow = true,
        .unsavedEnglish = QStringLiteral(" not is saved."),
        .unsavedEnglishOnClose = QStringLiteral(" is not saved."),
        .minimumWidth = 720,
        .minimumHeight = 246,
        .remembersBricksBar = false,
        .remembersSimulZoom = true,
        .hasDocumentFolder = true,
        .resetClearsAddress = true,
        .defaultLastFile = QStringLiteral("Untitled"),
    };
    // Without a document folder or a remembered simulator zoom, the settings code never touches
    // SimulZoom for this program, though the folder value is still read and written.
    static const ProgramTraits schedra{
        .program = EditorProgram::Schedra,
        .captionPrefix = QStringLiteral("Schedra - "),
        .settingsKey = lumiscroll::programSettingsKey(QStringLiteral("Schedra")),
        .documentFolderValue = QStringLiteral("ShotsFilePath"),
        .newPanelCode = 4399175,
        .fallbackModel = QStringLiteral("TMS 1120 C"),
        .resetAutonomy = QStringLiteral("No Autonomy"),
        .resetMultiRow = false,
        .unsavedEnglish = QStringLiteral(" not is saved."),
        .unsavedEnglishOnClose = QStringLiteral(" not is saved."),
        .minimumWidth = 710,
        .minimumHeight = 369,
        .remembersBricksBar = true,
        .remembersSimulZoom = false,
        .hasDocumentFolder = false,
        .resetClearsAddress = false,
        .defaultLastFile = QString(),
    };
    switch (program) {
    case EditorProgram::Tickerpad: return tickerpad;
    case EditorProgram::Folionaut: return folionaut;
    case EditorProgram::Schedra: return schedra;
    }
    // Reached only by a value outside the enumeration, for example one cast from a number; the
    // caller still gets a valid table.
    return tickerpad;
}

QString programCommunicateKey(EditorProgram program)
{
    return programTraits(program).settingsKey + QStringLiteral("\\Communicate");
}

// Fields not set here keep the initial values of the struct, such as both bars shown and a zoom of
// 2.
ShellSettings defaultSettings(const ProgramTraits& traits, const QString& programFolder)
{
    ShellSettings settings;
    settings.lastFile = traits.defaultLastFile;
    settings.mainFormWidth = traits.minimumWidth;
    settings.mainFormHeight = traits.minimumHeight;
    settings.picturesFilePath = programFolder;
    settings.fontsFilePath = programFolder;
    settings.documentsFilePath = programFolder;
    return settings;
}

bool readShellSettings(const Key& currentUser, const ProgramTraits& traits, ShellSettings& s)
{
    const auto opened = currentUser.openSubkey(traits.settingsKey);
    // Nothing has been changed at this point, so on false the caller still has its defaults in
    // full.
    if (!opened)
        return false;
    const Key& key = *opened;
    readString(key, QStringLiteral("LastFile"), s.lastFile);
    readBool(key, QStringLiteral("ToolBar"), s.toolBar);
    readBool(key, QStringLiteral("StatusBar"), s.statusBar);
    // Where the program has no such bar, the field keeps the value it came with.
    if (traits.remembersBricksBar)
        readBool(key, QStringLiteral("BricksBar"), s.bricksBar);
    readInt(key, QStringLiteral("Language"), s.language);
    // Applied whether or not the value was present: a stored 2 becomes 0, and so would a 2 the
    // caller had passed in.
    if (s.language != 1)
        s.language = 0;
    readInt(key, QStringLiteral("MainWindowState"), s.mainWindowState);
    readInt(key, QStringLiteral("MainFormWidth"), s.mainFormWidth);
    readInt(key, QStringLiteral("MainFormHeight"), s.mainFormHeight);
    readString(key, QStringLiteral("PicturesFilePath"), s.picturesFilePath);
    readString(key, QStringLiteral("FontsFilePath"), s.fontsFilePath);
    // The value name depends on the program: MLShotsFilePath for Folionaut, ShotsFilePath for the
    // others.
    readString(key, traits.documentFolderValue, s.documentsFilePath);
    if (traits.remembersSimulZoom)
        readInt(key, QStringLiteral("SimulZoom"), s.simulZoom);
    return true;
}

// If the key can be neither opened nor created, nothing is written and that status is the answer.
Status writeShellSettings(const Key& currentUser, const ProgramTraits& traits, const ShellSettings& s)
{
    const auto opened = currentUser.openSubkey(traits.settingsKey, OpenMode::Create);
    if (!opened)
        return opened.status();
    const Key& key = *opened;
    // Every value is tried; the first failure is the answer.
    Status first;
    // Later failures must not replace the first. If ToolBar and Language both fail, the ToolBar
    // status is returned, and the values after each of them are still written.
    const auto keep = [&first](Status status) {
        if (first.ok() && !status.ok())
            first = std::move(status);
    };
    keep(key.writeString(QStringLiteral("LastFile"), s.lastFile));
    keep(key.writeInt32(QStringLiteral("ToolBar"), s.toolBar ? 1 : 0));
    keep(key.writeInt32(QStringLiteral("StatusBar"), s.statusBar ? 1 : 0));
    // A skipped value is neither written nor deleted, so whatever the key already holds under that
    // name stays.
    if (traits.remembersBricksBar)
        keep(key.writeInt32(QStringLiteral("BricksBar"), s.bricksBar ? 1 : 0));
    keep(key.writeInt32(QStringLiteral("Language"), s.language));
    keep(key.writeInt32(QStringLiteral("MainWindowState"), s.mainWindowState));
    keep(key.writeInt32(QStringLiteral("MainFormWidth"), s.mainFormWidth));
    keep(key.writeInt32(QStringLiteral("MainFormHeight"), s.mainFormHeight));
    keep(key.writeString(QStringLiteral("PicturesFilePath"), s.picturesFilePath));
    keep(key.writeString(QStringLiteral("FontsFilePath"), s.fontsFilePath));
    keep(key.writeString(traits.documentFolderValue, s.documentsFilePath));
    if (traits.remembersSimulZoom)
        keep(key.writeInt32(QStringLiteral("SimulZoom"), s.simulZoom));
    // Still the initial status when every write succeeded.
    return first;
}

} // namespace messageediting
