/*
 * Binds the shared batchsend functions to the message editors. Each function turns an
 * EditorProgram into the registry key or BatchProgram that batchsend expects and returns its
 * answer unchanged, so parsing, profile reading and sending all follow the shared rules.
 */
#include "message_editing/core/batchrun.h"

#include "message_editing/core/shellsettings.h"

namespace messageediting {

// The comparison holds for Tickerpad alone, so it is the one program whose command line takes a
// slot.
batchsend::BatchProgram batchProgram(EditorProgram program)
{
    return {programProfileKey(program), programCommunicateKey(program), program == EditorProgram::Tickerpad};
}

std::optional<BatchCommandLine> parseBatchCommandLine(EditorProgram program, const QStringList& arguments)
{
    return batchsend::parseBatchCommandLine(arguments, batchProgram(program).takesSlot);
}

QString programProfileKey(EditorProgram program)
{
    return batchsend::programProfileKey(editorProgramName(program));
}

std::optional<int> findBatchProfile(const lumiscroll::registry::Key& currentUser, EditorProgram program,
                                    const QString& name)
{
    return batchsend::findBatchProfile(currentUser, programProfileKey(program), name);
}

BatchProfile readBatchProfile(const lumiscroll::registry::Key& currentUser, EditorProgram program, int index)
{
    return batchsend::readBatchProfile(currentUser, programProfileKey(program), index);
}

// Expects a command line parsed for the same program, since the slot rule was already applied
// there.
int runBatch(EditorProgram program, const BatchCommandLine& commandLine, const BatchEnvironment& environment)
{
    return batchsend::runBatch(batchProgram(program), commandLine, environment);
}

} // namespace messageediting
