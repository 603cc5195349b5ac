/*
 * Adapts the effectra library's shot and page functions to the two block classes used by the
 * editors. Each method spreads a MessageContext into the separate language, error mode, show time
 * and callback arguments of one library call, and returns the library's result code untouched.
 * Both insert methods share insertThrough(), which differs only in the function it is given. No
 * state is kept between calls.
 */
#include "message_editing/core/blocklibrary.h"

#include "effectra/effectra_core.h"

#include <type_traits>

namespace messageediting {
namespace {

// The library takes its switches as bytes, so true becomes 1 and false becomes 0.
std::uint8_t flag(bool value)
{
    return value ? 1 : 0;
}

// The shot and page inserts take the same parameters.
using InsertExport = decltype(&effectra::InsertMacroStringsToFile);
// insertThrough() takes either function through one pointer type. If the two signatures drift
// apart, the build stops here with the cause in plain view.
static_assert(std::is_same_v<InsertExport, decltype(&effectra::InsertMLMacroStringsToFile)>);

// The working file reaches the library twice, as a TextFile object and as a path, and both are
// made from the same string so that they cannot disagree. The strings list is passed by reference,
// so changes the library makes to it reach the caller.
std::int32_t insertThrough(InsertExport insertLines, QStringList& strings, const QString& workingFile, bool cut,
                           std::int32_t position, const MessageContext& context)
{
    effectra::TextFile file(workingFile);
    const std::int32_t result = insertLines(strings, file, workingFile, flag(cut), position,
                                            flag(context.reportErrorMode), context.errorShowTime, context.language,
                                            context.onError);
    // The result is held in a local so that the file can be closed before the caller gets it and
    // turns to the same path again.
    file.close();
    return result;
}

} // namespace

// Needs only the language and the callback from the context; the error mode and show time play no
// part in this call.
std::int32_t EffectraShotBlocks::createDefault(std::int32_t type, QStringList& list, const MessageContext& context)
{
    return effectra::CreateDefaultMacroStrings(type, list, context.language, context.onError);
}

std::int32_t EffectraShotBlocks::insert(QStringList& strings, const QString& workingFile, bool cut,
                                        std::int32_t position, const MessageContext& context)
{
    return insertThrough(&effectra::InsertMacroStringsToFile, strings, workingFile, cut, position, context);
}

std::int32_t EffectraShotBlocks::openShotUserData(const QString& workingFile, QStringList& macroList,
                                                  QStringList& textList, const MessageContext& context)
{
    // Empty text lines are kept so that both lists stay row-aligned.
    return effectra::OpenShotUserData(workingFile, macroList, textList, 1, flag(context.reportErrorMode),
                                      context.errorShowTime, 0, context.language, context.onError);
}

// The return value is the library's result code. The index itself travels separately through
// macroNo, so a caller has to look at both.
std::int32_t EffectraShotBlocks::getMacroIndex(const QStringList& items, std::int32_t row, std::int32_t& macroNo,
                                               const MessageContext& context)
{
    return effectra::GetMacroIndex(items, row, macroNo, context.onError);
}

// Page counterpart of the shot version; type numbers are passed on as they are, without a range
// check here.
std::int32_t EffectraPageBlocks::createDefault(std::int32_t type, QStringList& list, const MessageContext& context)
{
    return effectra::CreateDefaultMLMacroStrings(type, list, context.language, context.onError);
}

std::int32_t EffectraPageBlocks::insert(QStringList& strings, const QString& workingFile, bool cut,
                                        std::int32_t position, const MessageContext& context)
{
    return insertThrough(&effectra::InsertMLMacroStringsToFile, strings, workingFile, cut, position, context);
}

// Pages come back in one list, so the row alignment that the shot version has to keep between two
// lists does not arise.
std::int32_t EffectraPageBlocks::openMLShotUserData(const QString& workingFile, QStringList& pageList,
                                                    const MessageContext& context)
{
    return effectra::OpenMLShotUserData(workingFile, pageList, flag(context.reportErrorMode), context.errorShowTime,
                                        0, context.language, context.onError);
}

// Results come back through pageType, name, settings and texts, while the return value carries the
// result code. pageNo and rows go to the library as given, so their valid range is whatever the
// library accepts.
std::int32_t EffectraPageBlocks::getMLMacroUserParam(const QString& workingFile, std::int32_t pageNo,
                                                     std::int32_t& pageType, QString& name, QStringList& settings,
                                                     QStringList& texts, std::int32_t rows,
                                                     const MessageContext& context)
{
    // The type's own name, for the status bar.
    constexpr std::uint8_t kReplaceName = 1;
    return effectra::GetMLMacroUserParam(workingFile, pageNo, pageType, name, settings, texts, rows,
                                         flag(context.reportErrorMode), context.errorShowTime, kReplaceName,
                                         context.language, context.onError);
}

} // namespace messageediting
