#pragma once
// Stand-ins for the libraries, dialogs and clipboard behind the editors'
// window logic: each call is noted as one row of a trace (its name and the
// values that matter), the last record of each kind is kept whole, and the
// answers are the test's to choose.

#include "message_editing/core/blocklibrary.h"
#include "message_editing/core/panelcommands.h"
#include "message_editing/core/roweditor.h"
#include "message_editing/core/windowlibrary.h"

#include <QFile>
#include <QMap>
#include <QStringList>

#include <deque>
#include <functional>

#include <gtest/gtest.h>

namespace messageediting::test {

// An executable stand-in for one of the suite's programs.
inline void addProgram(const QString& folder, const QString& name)
{
    QFile file(folder + u'/' + name);
    // A failed assertion leaves only this helper; the calling test goes on, with the failure
    // recorded.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // A script without commands: when started, it ends at once with status 0.
    file.write("#!/bin/sh\n");
    file.close();
    // A newly written file has no execute permission, and without it the script could not be
    // started as a program.
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

class RecordingPanelLibrary final : public PanelLibrary {
public:
    QStringList trace;
    // Shared by the document, shot, picture and font sends, in call order. The file and slot of
    // the last three are arguments of their own and appear only in the trace.
    std::vector<SendAllParams> sends;
    // Empty means the call was never made, which a test should check before reading it. A second
    // call overwrites the first, here and in the other optional records.
    std::optional<SynchroRequest> synchro;
    std::optional<StringSendRequest> stringSend;
    std::optional<TimeDateRequest> timeDate;
    std::optional<CommunicationDialogRequest> communication;
    std::optional<PanelRegistryRequest> panelRegistry;
    std::vector<MLSendAllParams> pageSends;
    // Answered by the document, shot, picture, font and page sends alike. The synchro, string and
    // time calls return 0 whatever is set here, and no call touches the error code it is given.
    std::int32_t sendResult = 0;
    // What the communication dialog does to the registry.
    std::function<void()> onCommunicationDialog;

    std::int32_t sendAll(const SendAllParams& params) override
    {
        sends.push_back(params);
        trace.append(QStringLiteral("SendAll ") + describe(params));
        return sendResult;
    }
    std::int32_t sendShotAll(const QString& file, std::int32_t slot, const SendAllParams& rest) override
    {
        sends.push_back(rest);
        // The shot row shows the stream limit too, which the picture and font rows leave out; the
        // kept parameters hold it for all three.
        trace.append(QStringLiteral("SendShotAll %1 %2 CommParam=%3 StreamLimit=%4")
                         .arg(file)
                         .arg(slot)
                         .arg(rest.CommParam)
                         .arg(rest.StreamLimit));
        return sendResult;
    }
    std::int32_t sendPictureAll(const QString& file, std::int32_t slot, const SendAllParams& rest) override
    {
        sends.push_back(rest);
        trace.append(QStringLiteral("SendPictureAll %1 %2 CommParam=%3").arg(file).arg(slot).arg(rest.CommParam));
        return sendResult;
    }
    std::int32_t sendFontAll(const QString& file, std::int32_t slot, const SendAllParams& rest) override
    {
        sends.push_back(rest);
        trace.append(QStringLiteral("SendFontAll %1 %2 CommParam=%3").arg(file).arg(slot).arg(rest.CommParam));
        return sendResult;
    }
    std::int32_t sendSynchroAll(const SynchroRequest& request, std::int32_t&) override
    {
        synchro = request;
        trace.append(QStringLiteral("SendSynchroAll"));
        return 0;
    }
    std::int32_t sendStringAll(const StringSendRequest& request, std::int32_t&) override
    {
        stringSend = request;
        trace.append(QStringLiteral("SendStringAll ") + request.text);
        return 0;
    }
    std::int32_t sendTimeDate(const TimeDateRequest& request) override
    {
        timeDate = request;
        // One method writes two different rows, so a trace tells a manual entry from a direct send
        // without a look at the request.
        trace.append(request.manualEntry ? QStringLiteral("LxEntryTimeDate") : QStringLiteral("SendTimeDate"));
        return 0;
    }
    void setCommunicateOption(const CommunicationDialogRequest& request, std::int32_t&) override
    {
        communication = request;
        trace.append(QStringLiteral("SetCommunicateOption"));
        // The request is kept before the hook runs, so it shows what the dialog was given. An
        // unset hook is skipped, since calling an empty std::function throws.
        if (onCommunicationDialog)
            onCommunicationDialog();
    }
    void editPanelRegistry(const PanelRegistryRequest& request, std::int32_t&) override
    {
        panelRegistry = request;
        trace.append(QStringLiteral("EditPanelRegistry"));
    }

    std::int32_t mlSendAll(const MLSendAllParams& params) override
    {
        pageSends.push_back(params);
        // Flags are written as 1 or 0 and the row addresses are joined by commas: rows 30 and 31
        // end the line as 30,31.
        trace.append(QStringLiteral("MLSendAll %1 rows=%2 pictures=%3 fonts=%4 Send=%5 @%6 %7")
                         .arg(params.MLShotPath)
                         .arg(params.SendRows ? 1 : 0)
                         .arg(params.SendPictures ? 1 : 0)
                         .arg(params.SendFonts ? 1 : 0)
                         .arg(params.Send ? 1 : 0)
                         .arg(params.Port)
                         .arg(params.RowAddresses.join(u',')));
        return sendResult;
    }

    // The slots and the flags that tell the document sends apart.
    static QString describe(const SendAllParams& p)
    {
        const sendwise::core::BrickSlots& b = p.Bricks;
        // An empty slot keeps its comma, so the position tells which slot is filled. With only
        // ShotPath1 set to /a and Send on, the result is ",/a,,,,,,,, Send=1".
        return QStringList{b.TimePlanPath, b.ShotPath1, b.ShotPath2, b.ShotPath3, b.PicturePath1, b.PicturePath2,
                           b.PicturePath3, b.FontPath1, b.FontPath2, b.FontPath3}
                   .join(u',') +
               QStringLiteral(" Send=%1").arg(p.Send ? 1 : 0);
    }
};

class RecordingWindowLibrary final : public WindowLibrary {
public:
    QStringList trace;
    std::vector<ErrorMessageRequest> errors;
    QStringList warnings;
    std::vector<ProgramStart> starts;
    std::vector<FileDialogRequest> fileDialogs;
    std::optional<ModelDialogRequest> modelDialog;
    std::optional<EditBricksRequest> bricksDialog;
    std::optional<PageBricksRequest> pageBricksDialog;
    // Answers of the file dialog in turn; nothing more: cancelled.
    std::deque<QString> chosenFiles;
    // Check results by file; others fit. checkFits, when set, decides
    // instead, by file and panel code.
    QMap<QString, std::int32_t> checkResults;
    std::function<std::int32_t(const QString& file, std::int32_t panelCode)> checkFits;
    // Returned unchanged on each query until the test sets another value, so progress does not
    // move by itself.
    std::int32_t position = 0;
    // The code the model dialog chooses (nothing: the one it got).
    std::optional<std::int32_t> chosenModel;
    // What the brick dialogs do to the request.
    std::function<void(EditBricksRequest&)> onEditBricks;
    std::function<void(PageBricksRequest&)> onEditPageBricks;
    bool startSucceeds = true;

    void errorMessage(const ErrorMessageRequest& request) override
    {
        errors.push_back(request);
        // Only the first text goes into the row; the others are found in the kept request.
        trace.append(QStringLiteral("ErrorMessage %1 %2 %3").arg(request.code).arg(request.detail).arg(request.texts[0]));
    }
    std::int32_t checkPicture(const QString& file, std::int32_t panelCode, bool rowMode) override
    {
        // The panel code is left out of the row but still reaches checkFits.
        trace.append(QStringLiteral("CheckPicture %1 %2").arg(file).arg(rowMode ? 1 : 0));
        return checkResult(file, panelCode);
    }
    std::int32_t checkFont(const QString& file, std::int32_t panelCode) override
    {
        trace.append(QStringLiteral("CheckFont ") + file);
        return checkResult(file, panelCode);
    }
    std::int32_t checkShot(const QString& file, std::int32_t panelCode) override
    {
        trace.append(QStringLiteral("CheckShot ") + file);
        return checkResult(file, panelCode);
    }
    std::int32_t checkResult(const QString& file, std::int32_t panelCode) const
    {
        // All three kinds of check end here, so a file gets the same answer whichever check is
        // asked. A map with one file set to 2 gives 2 for that file and 0 for the rest.
        return checkFits ? checkFits(file, panelCode) : checkResults.value(file, 0);
    }
    std::int32_t progressPosition() override
    {
        trace.append(QStringLiteral("GetProgressCnt"));
        return position;
    }
    void selectPanelModel(std::int32_t& panelCode, const ModelDialogRequest& request, std::int32_t&) override
    {
        modelDialog = request;
        trace.append(QStringLiteral("SelectPanelModel"));
        // The code passed in is not recorded; without a chosen model the caller keeps it as it
        // was.
        if (chosenModel)
            panelCode = *chosenModel;
    }
    void editBricks(EditBricksRequest& request, std::int32_t&) override
    {
        trace.append(QStringLiteral("LxEditBricks"));
        if (onEditBricks)
            onEditBricks(request);
        // Kept after the hook, so the record holds the edited bricks, unlike the communication
        // dialog's record, which holds what was asked.
        bricksDialog = request;
    }
    std::optional<QString> chooseFile(const FileDialogRequest& request) override
    {
        fileDialogs.push_back(request);
        trace.append(QStringLiteral("FileDialog"));
        // Tested first because front() on an empty deque is undefined. Two queued files answer two
        // dialogs, and a third dialog counts as cancelled.
        if (chosenFiles.empty())
            return std::nullopt;
        // Copied out before the pop, which destroys the element.
        QString file = chosenFiles.front();
        chosenFiles.pop_front();
        return file;
    }
    void warning(const QString& text) override
    {
        warnings.append(text);
        trace.append(QStringLiteral("Warning"));
    }
    bool startProgram(const ProgramStart& start) override
    {
        // No process is started; the answer is startSucceeds alone.
        starts.push_back(start);
        trace.append(QStringLiteral("Start ") + start.program);
        return startSucceeds;
    }
    void editPageBricks(PageBricksRequest& request, std::int32_t&) override
    {
        // Written before the hook, so the row shows the values as asked while the record below
        // shows them as edited.
        trace.append(QStringLiteral("MLEditBricks row=%1 fonts=%2").arg(request.currentRow).arg(request.fontsToo ? 1 : 0));
        if (onEditPageBricks)
            onEditPageBricks(request);
        pageBricksDialog = request;
    }
};

class MemoryClipboard final : public ClipboardPort {
public:
    QMap<QString, QByteArray> content;

    bool holds(const QString& mimeType) const override { return content.contains(mimeType); }
    std::optional<QByteArray> data(const QString& mimeType) const override
    {
        // A missing type gives no value, which keeps it apart from a type that is present with
        // empty data.
        if (!content.contains(mimeType))
            return std::nullopt;
        return content.value(mimeType);
    }
    void setData(const QString& mimeType, const QByteArray& data) override
    {
        // New data replaces every format, as on a real clipboard, so after this call exactly one
        // type is held.
        content.clear();
        content.insert(mimeType, data);
    }
};

// The real block (or page) functions with the parameter dialog replaced:
// edit answers what the test says and, when it says 1, writes the lines it
// is given in place of the block (as the dialog's OK does).
template <class Blocks>
class ScriptedDialog final : public Blocks {
public:
    struct EditCall {
        std::int32_t position;
        bool newFlag;
        // Lets a test compare the whole list of edits with an expected vector.
        bool operator==(const EditCall&) const = default;
    };
    std::vector<EditCall> edits;
    // The default 0 leaves the file alone, like a cancelled dialog.
    std::int32_t editAnswer = 0;
    QStringList replacement;

    std::int32_t edit(std::int32_t, const QString& workingFile, std::int32_t position, bool newFlag,
                      const MessageContext& context) override
    {
        edits.push_back({position, newFlag});
        // An answer of 1 with no replacement reports OK without writing anything.
        if (editAnswer == 1 && !replacement.isEmpty()) {
            // A copy is passed, so the script stays as the test set it for the next edit, whatever
            // insert does with its list.
            QStringList lines = replacement;
            // The explicit this is needed: the base class depends on the template parameter, so a
            // bare insert would not be looked up there.
            this->insert(lines, workingFile, true, position, context);
        }
        return editAnswer;
    }
};
using ScriptedDialogBlocks = ScriptedDialog<EffectraShotBlocks>;
using ScriptedDialogPages = ScriptedDialog<EffectraPageBlocks>;

} // namespace messageediting::test
