#include "message_editing/core/shellsettings.h"

namespace messageediting {
namespace {

using lumiscroll::registry::Key;
using lumiscroll::registry::OpenMode;
using lumiscroll::registry::Status;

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
    if (const auto read = key.readInt32(name))
        value = *read != 0;
}

} // namespace

const ProgramTraits& programTraits(EditorProgram program)
{
    static const ProgramTraits tickerpad{EditorProgram::Tickerpad,
                                         QStringLiteral("Tickerpad - "),
                                         QStringLiteral("\\SOFTWARE\\Blenstad\\Lumiscroll\\3.25\\Tickerpad\\3.25"),
                                         QStringLiteral("ShotsFilePath"),
                                         4399175,
                                         QStringLiteral("TMS 1120 C"),
                                         QStringLiteral("No Autonomy"),
                                         false,
                                         QStringLiteral(" is not saved."),
                                         660,
                                         343,
                                         true};
    static const ProgramTraits folionaut{EditorProgram::Folionaut,
                                         QStringLiteral("Folionaut - "),
                                         QStringLiteral("\\SOFTWARE\\Blenstad\\Lumiscroll\\3.25\\Folionaut\\3.25"),
                                         QStringLiteral("MLShotsFilePath"),
                                         1075028167,
                                         QStringLiteral("DNF 0307 RH"),
                                         QStringLiteral("Autonomy"),
                                         true,
                                         QStringLiteral(" not is saved."),
                                         720,
                                         246,
                                         false};
    return program == EditorProgram::Tickerpad ? tickerpad : folionaut;
}

QString programCommunicateKey(EditorProgram program)
{
    return programTraits(program).settingsKey + QStringLiteral("\\Communicate");
}

ShellSettings defaultSettings(const ProgramTraits& traits, const QString& programFolder)
{
    ShellSettings settings;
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
    if (!opened)
        return false;
    const Key& key = *opened;
    readString(key, QStringLiteral("LastFile"), s.lastFile);
    readBool(key, QStringLiteral("ToolBar"), s.toolBar);
    readBool(key, QStringLiteral("StatusBar"), s.statusBar);
    if (traits.remembersBricksBar)
        readBool(key, QStringLiteral("BricksBar"), s.bricksBar);
    readInt(key, QStringLiteral("Language"), s.language);
    if (s.language != 1)
        s.language = 0;
    readInt(key, QStringLiteral("MainWindowState"), s.mainWindowState);
    readInt(key, QStringLiteral("MainFormWidth"), s.mainFormWidth);
    readInt(key, QStringLiteral("MainFormHeight"), s.mainFormHeight);
    readString(key, QStringLiteral("PicturesFilePath"), s.picturesFilePath);
    readString(key, QStringLiteral("FontsFilePath"), s.fontsFilePath);
    readString(key, traits.documentFolderValue, s.documentsFilePath);
    readInt(key, QStringLiteral("SimulZoom"), s.simulZoom);
    return true;
}

Status writeShellSettings(const Key& currentUser, const ProgramTraits& traits, const ShellSettings& s)
{
    const auto opened = currentUser.openSubkey(traits.settingsKey, OpenMode::Create);
    if (!opened)
        return opened.status();
    const Key& key = *opened;
    // Every value is tried; the first failure is the answer.
    Status first;
    const auto keep = [&first](Status status) {
        if (first.ok() && !status.ok())
            first = std::move(status);
    };
    keep(key.writeString(QStringLiteral("LastFile"), s.lastFile));
    keep(key.writeInt32(QStringLiteral("ToolBar"), s.toolBar ? 1 : 0));
    keep(key.writeInt32(QStringLiteral("StatusBar"), s.statusBar ? 1 : 0));
    if (traits.remembersBricksBar)
        keep(key.writeInt32(QStringLiteral("BricksBar"), s.bricksBar ? 1 : 0));
    keep(key.writeInt32(QStringLiteral("Language"), s.language));
    keep(key.writeInt32(QStringLiteral("MainWindowState"), s.mainWindowState));
    keep(key.writeInt32(QStringLiteral("MainFormWidth"), s.mainFormWidth));
    keep(key.writeInt32(QStringLiteral("MainFormHeight"), s.mainFormHeight));
    keep(key.writeString(QStringLiteral("PicturesFilePath"), s.picturesFilePath));
    keep(key.writeString(QStringLiteral("FontsFilePath"), s.fontsFilePath));
    keep(key.writeString(traits.documentFolderValue, s.documentsFilePath));
    keep(key.writeInt32(QStringLiteral("SimulZoom"), s.simulZoom));
    return first;
}

} // namespace messageediting
