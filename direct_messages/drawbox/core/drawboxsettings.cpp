/*
 * Copies the settings structure to and from the program's registry key. One table pairs value
 * names with integer fields and drives both directions, while the mode and the flash switch are
 * converted separately. Reading overlays what is stored on what the caller passed in; writing
 * stores every field and then the tool's common values in the same key.
 */
#include "direct_messages/drawbox/core/drawboxsettings.h"

namespace directmessages::drawbox {

namespace {

// One integer value of the key and the field it holds.
struct IntValue {
    const char16_t* name;
    int DrawboxSettings::*field;
};

// A row added here is both read and written. Only plain int fields fit the member pointer type.
constexpr IntValue kIntValues[] = {
    {u"DrawboxMinValue", &DrawboxSettings::minValue},
    {u"DrawboxMaxValue", &DrawboxSettings::maxValue},
    {u"FontOfNumber", &DrawboxSettings::fontOfNumber},
    {u"ColorOfNumber", &DrawboxSettings::colorOfNumber},
    {u"LotsTime", &DrawboxSettings::lotsTime},
    {u"FontOfResult", &DrawboxSettings::fontOfResult},
    {u"ColorOfResult", &DrawboxSettings::colorOfResult},
    {u"ResultOnPeriod", &DrawboxSettings::resultOnPeriod},
    {u"ResultOffPeriod", &DrawboxSettings::resultOffPeriod},
};

const QString kLotsModeValue = QStringLiteral("LotsMode");
const QString kResultFlashValue = QStringLiteral("ResultFlash");

} // namespace

void readDrawboxSettings(DirectTool& tool, DrawboxSettings& settings)
{
    // Runs before the key is opened, so it happens even when the function returns early and leaves
    // settings untouched.
    tool.readCommonSettings();
    const std::optional<registry::Key> key = tool.openSettings();
    if (!key)
        return;
    for (const IntValue& v : kIntValues)
        if (const std::optional<std::int32_t> value = key->readInt32(QString::fromUtf16(v.name)))
            settings.*v.field = *value;
    // Any nonzero number, such as 7, becomes Automatic, so the enum holds only its two named
    // values.
    if (const std::optional<std::int32_t> mode = key->readInt32(kLotsModeValue))
        settings.lotsMode = *mode == 0 ? LotsMode::Manual : LotsMode::Automatic;
    if (const std::optional<std::int32_t> flash = key->readInt32(kResultFlashValue))
        settings.resultFlash = *flash != 0;
}

registry::Status writeDrawboxSettings(const DirectTool& tool, const DrawboxSettings& settings)
{
    const registry::Result<registry::Key> key = tool.createSettings();
    if (!key)
        return key.status();
    WriteChain chain;
    // Each write is carried out before its status is passed to the chain, so an earlier failure
    // does not skip later values.
    for (const IntValue& v : kIntValues)
        chain.add(key->writeInt32(QString::fromUtf16(v.name), settings.*v.field));
    chain.add(key->writeInt32(kLotsModeValue, static_cast<std::int32_t>(settings.lotsMode)));
    chain.add(key->writeInt32(kResultFlashValue, settings.resultFlash ? 1 : 0));
    chain.add(tool.writeCommonSettings(*key));
    return chain.status();
}

} // namespace directmessages::drawbox
