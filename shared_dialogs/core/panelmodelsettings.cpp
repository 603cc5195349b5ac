/*
 * Finds the model catalogue file and keeps the dialog's last positions in a registry key. The free
 * functions turn a stored file name, if there is one, into an ordered list of candidates and pick
 * the first that exists. PanelModelSettings opens its key anew in each call; reading never creates
 * the key, only save() does.
 */
#include "shared_dialogs/core/panelmodelsettings.h"

#include "common/suitefolder.h"

#include <QFileInfo>
#include <QLoggingCategory>

#include <algorithm>

namespace sendwise::core {
namespace {

Q_LOGGING_CATEGORY(lcPanelModels, "lumiscroll.sendwise.panelmodels", QtWarningMsg)

using lumiscroll::registry::Key;
using lumiscroll::registry::OpenMode;
using lumiscroll::registry::Root;

constexpr auto kYPointIndex = "YPointIndex";
constexpr auto kColorIndex = "ColorIndex";
constexpr auto kXPointIndex = "XPointIndex";
constexpr auto kModelListIndex = "ModelListIndex";
constexpr auto kCatalogFileName = "CatalogFileName";

// Opens without the create mode, so looking for settings leaves no empty key behind.
std::optional<Key> openExisting(Root root, const QString& keyPath)
{
    auto key = lumiscroll::registry::Store::standard().rootKey(root).openSubkey(keyPath);
    if (!key)
        return std::nullopt;
    return *key;
}

std::int32_t readIndex(const Key& key, const char* name)
{
    // -1 stands for a value that is not stored, so one missing index does not spoil the others.
    return key.readInt32(QLatin1String(name)).value_or(-1);
}

} // namespace

QString catalogueFallbackPath()
{
    return lumiscroll::withTrailingSlash(lumiscroll::installDataFolder()) + QLatin1String(kCatalogueFileName);
}

QString catalogueBaseName(const QString& path)
{
    // Both separators count, whichever comes last: in "a\b/c" they are at 1 and 3, which leaves
    // "c". Without a separator the result is -1, and the whole text is the name.
    const qsizetype cut = std::max(path.lastIndexOf(QLatin1Char('\\')), path.lastIndexOf(QLatin1Char('/')));
    return path.mid(cut + 1);
}

QStringList catalogueCandidates(const std::optional<QString>& storedFile, const QString& progDir,
                                const QString& fallbackPath)
{
    // The stored path comes first, then the same file name in the program folder, which helps when
    // the folder has moved. progDir is joined as it is, so it must end with a separator.
    if (storedFile)
        return {*storedFile, progDir + catalogueBaseName(*storedFile), fallbackPath};
    return {progDir + QLatin1String(kCatalogueFileName), fallbackPath};
}

QString nativeCataloguePath(const QString& path)
{
    QString native = path;
    // Qt takes forward slashes on every platform, while a backslash is an ordinary character in a
    // Unix file name.
    native.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return native;
}

bool catalogueExists(const QString& path)
{
    // isFile() turns down a folder of that name.
    return !path.isEmpty() && QFileInfo(nativeCataloguePath(path)).isFile();
}

// The order of the candidates is their priority. The hit is returned with forward slashes, and an
// empty string means that none exists.
QString findCatalogue(const QStringList& candidates)
{
    for (const QString& candidate : candidates) {
        if (catalogueExists(candidate))
            return nativeCataloguePath(candidate);
    }
    return {};
}

PanelModelSettings::PanelModelSettings(Root root, QString keyPath) : m_root(root), m_keyPath(std::move(keyPath)) { }

bool PanelModelSettings::keyExists() const
{
    return openExisting(m_root, m_keyPath).has_value();
}

std::optional<QString> PanelModelSettings::catalogFileName() const
{
    const std::optional<Key> key = openExisting(m_root, m_keyPath);
    if (!key)
        return std::nullopt;
    // A missing key and a missing value look the same to the caller: no stored file.
    return key->readString(QLatin1String(kCatalogFileName));
}

std::optional<PanelModelPositions> PanelModelSettings::positions() const
{
    const std::optional<Key> key = openExisting(m_root, m_keyPath);
    if (!key)
        return std::nullopt;
    // The values are placed by position, so their order must match the fields of
    // PanelModelPositions.
    return PanelModelPositions{readIndex(*key, kYPointIndex), readIndex(*key, kColorIndex),
                               readIndex(*key, kXPointIndex), readIndex(*key, kModelListIndex)};
}

bool PanelModelSettings::save(const PanelModelPositions& positions, const QString& catalogueFile) const
{
    qCDebug(lcPanelModels).noquote() << "saving the dialog's positions in" << m_keyPath;
    auto key = lumiscroll::registry::Store::standard().rootKey(m_root).openSubkey(m_keyPath, OpenMode::Create);
    if (!key) {
        qCWarning(lcPanelModels).noquote() << "cannot create" << m_keyPath << key.status().detail();
        return false;
    }
    bool ok = key->writeInt32(QLatin1String(kYPointIndex), positions.yPointIndex).ok();
    // The write stands before "&& ok", so it is tried even after an earlier one failed, and the
    // failure is still remembered.
    ok = key->writeInt32(QLatin1String(kColorIndex), positions.colorIndex).ok() && ok;
    ok = key->writeInt32(QLatin1String(kXPointIndex), positions.xPointIndex).ok() && ok;
    ok = key->writeInt32(QLatin1String(kModelListIndex), positions.modelListIndex).ok() && ok;
    // An empty name leaves the file name already stored as it is.
    if (!catalogueFile.isEmpty())
        ok = key->writeString(QLatin1String(kCatalogFileName), catalogueFile).ok() && ok;
    if (!ok)
        qCWarning(lcPanelModels).noquote() << "the store refused a value of" << m_keyPath;
    return ok;
}

} // namespace sendwise::core
