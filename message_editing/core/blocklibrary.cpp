#include "message_editing/core/blocklibrary.h"

#include "effectra/effectra_core.h"

namespace messageediting {
namespace {

std::uint8_t flag(bool value)
{
    return value ? 1 : 0;
}

} // namespace

std::int32_t EffectraShotBlocks::createDefault(std::int32_t type, QStringList& list, const MessageContext& context)
{
    return effectra::CreateDefaultMacroStrings(type, list, context.language, context.onError);
}

std::int32_t EffectraShotBlocks::insert(QStringList& strings, const QString& workingFile, bool cut,
                                        std::int32_t position, const MessageContext& context)
{
    effectra::TextFile file(workingFile);
    const std::int32_t result =
        effectra::InsertMacroStringsToFile(strings, file, workingFile, flag(cut), position, flag(context.reportErrorMode),
                                           context.errorShowTime, context.language, context.onError);
    file.close();
    return result;
}

std::int32_t EffectraShotBlocks::openShotUserData(const QString& workingFile, QStringList& macroList,
                                                  QStringList& textList, const MessageContext& context)
{
    // Empty text lines are kept so that both lists stay row-aligned.
    return effectra::OpenShotUserData(workingFile, macroList, textList, 1, flag(context.reportErrorMode),
                                      context.errorShowTime, 0, context.language, context.onError);
}

std::int32_t EffectraShotBlocks::getMacroIndex(const QStringList& items, std::int32_t row, std::int32_t& macroNo,
                                               const MessageContext& context)
{
    return effectra::GetMacroIndex(items, row, macroNo, context.onError);
}

} // namespace messageediting
