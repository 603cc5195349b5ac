// The exports of the document readers and checks: each hands its flat
// parameter list to the internal readers through the export frame.

#include "panel_link/diagnosticlog.h"
#include "panel_link/documents/filechecks.h"
#include "panel_link/documents/heads.h"
#include "panel_link/documents/setchecks.h"
#include "panel_link/documents/userdata.h"
#include "panel_link/frame.h"
#include "wirelink/wirelink.h"

#include <functional>

namespace wirelink {
namespace {

using namespace documents;

// Runs a head reader on a head that holds the caller's outputs, and hands
// every output back afterwards, also when the reader raises: outputs the
// reader does not set stay as the caller passed them, and what it set
// before a failure stays set. `fields` calls its argument once for each
// (caller's output, head member) pair.
template <class Head, class Fields, class Read>
std::int32_t readIntoOutputs(Head& head, Fields fields, Read read)
{
    // Copies the caller's values into the head first; without this, handing back would overwrite
    // outputs the reader never touched with the head's initial values.
    fields([](auto& outside, auto& inside) { inside = outside; });
    const auto handBack = [&] { fields([](auto& outside, auto& inside) { outside = inside; }); };
    std::int32_t code = 0;
    try {
        code = read(head);
    } catch (...) {
        // The values go back before the exception travels on, because the head is a local of the
        // export and is gone once the stack unwinds.
        handBack();
        throw;
    }
    handBack();
    return code;
}

// Pairs the outputs that picture and font heads share. The direction of the copy lies in sync
// alone, so one list serves both the way in and the way back and the two cannot drift apart.
template <class Sync>
void syncBitmapBase(Sync& sync, BitmapHeadBase& h, int32_t& PanelCode, QString& PanelName, int32_t& HeadOk,
                    int32_t& HeadError, QString& UnknownLine, QString& AuthorName, QString& ProjectMemo,
                    QString& SpareString)
{
    sync(PanelCode, h.panelCode);
    sync(PanelName, h.panelName);
    sync(HeadOk, h.headOk);
    sync(HeadError, h.headError);
    sync(UnknownLine, h.unknownLine);
    sync(AuthorName, h.authorName);
    sync(ProjectMemo, h.projectMemo);
    sync(SpareString, h.spareString);
}

// The same pairing for the documents that name bricks. Most parameters are QString references, so
// two swapped arguments would still compile and only show as swapped outputs.
template <class Sync>
void syncBrickBase(Sync& sync, BrickHeadBase& h, int32_t& HeadOk, int32_t& PanelCode, QString& PanelName,
                   QString& Autonomy, QString& AuthorName, QString& ProjectMemo)
{
    sync(HeadOk, h.headOk);
    sync(PanelCode, h.panelCode);
    sync(PanelName, h.panelName);
    sync(Autonomy, h.autonomy);
    sync(AuthorName, h.authorName);
    sync(ProjectMemo, h.projectMemo);
}

// The head readers write headLineBase but not the spare numbers, so SpareInt1 to SpareInt3 come
// back with the values the caller passed.
template <class Sync>
void syncBrickTail(Sync& sync, BrickHeadTail& t, int32_t& HeadLineBase, int32_t& SpareInt1, int32_t& SpareInt2,
                   int32_t& SpareInt3)
{
    sync(HeadLineBase, t.headLineBase);
    sync(SpareInt1, t.spareInts[0]);
    sync(SpareInt2, t.spareInts[1]);
    sync(SpareInt3, t.spareInts[2]);
}

// One (path, presence) pair of outputs per brick slot, in slot order.
struct BrickOutput {
    // Both members refer to the caller's variables, so a BrickOutput may live no longer than the
    // export call that builds it.
    QString& path;
    bool& present;
};

// N comes from the head's array, so a list of outputs with another declared size does not compile.
// The outputs array is const, but its members are references, so the copy back can still write
// through them.
template <class Sync, std::size_t N>
void syncBricks(Sync& sync, std::array<BrickSlot, N>& bricks, const std::array<BrickOutput, N>& outputs)
{
    for (std::size_t i = 0; i < N; ++i) {
        sync(outputs[i].path, bricks[i].path);
        sync(outputs[i].present, bricks[i].present);
    }
}

// Several outputs in a row that fill one array of a head.
template <class Sync, class T, std::size_t N>
void syncArray(Sync& sync, std::array<T, N>& values, std::array<std::reference_wrapper<T>, N> outputs)
{
    for (std::size_t i = 0; i < N; ++i)
        sync(outputs[i].get(), values[i]);
}

} // namespace

void GetOpenBrickPath(QString& Result, const QString& Path, const QString& BaseDir, const ErrorProc& OnError)
{
    // Only the leading dot form is expanded: ".\a.pic" with BaseDir "C:\work" gives
    // "C:\work\a.pic". Paths with a leading backslash need the document's own path, which is not
    // passed here, so they come back as they are. The second callable puts the unchanged Path into
    // Result.
    lumiscroll::framedCall(
        detail::kLibraryFileName, "GetOpenBrickPath", OnError, [&] { Result = applyBaseDir(Path, BaseDir); },
        [&] { Result = Path; });
}

int32_t GetPictureHead(const QString& FileName, int32_t& PanelCode, QString& PanelName, int32_t& HeadOk,
                       int32_t& HeadError, QString& UnknownLine, QString& AuthorName, QString& ProjectMemo,
                       QString& SpareString, bool& MultiLineFlg, int32_t& PanelModul, int32_t& PictureHeight,
                       int32_t& PictureWidth, int32_t& SpareInt1, int32_t& SpareInt2, int32_t& Line7Field1,
                       int32_t& BlocksPerBand, int32_t& ColorModeField, int32_t& ColorField, int32_t& ColorCount,
                       int32_t& SpareInt3, int32_t& SpareInt4, int32_t& SpareInt5, int32_t& BytesPerBand,
                       int32_t& TotalBytes, int32_t& SpareInt6, int32_t& SpareInt7, int32_t& SpareInt8,
                       int32_t& SpareInt9, int32_t& SpareInt10, bool& SpareBool1, bool& SpareBool2, bool& SpareBool3,
                       const ErrorProc& OnError)
{
    return detail::framedInt("GetPictureHead", OnError, [&] {
        PictureHead h;
        // Called twice by readIntoOutputs, once to fill h and once to hand it back. An output
        // added to the export must be listed here, or the caller never sees its value.
        const auto fields = [&](auto&& sync) {
            syncBitmapBase(sync, h, PanelCode, PanelName, HeadOk, HeadError, UnknownLine, AuthorName, ProjectMemo,
                           SpareString);
            sync(MultiLineFlg, h.multiLineFlg);
            sync(PanelModul, h.panelModul);
            sync(PictureHeight, h.pictureHeight);
            sync(PictureWidth, h.pictureWidth);
            // The preset sets the spare numbers and flags of a picture to zero or false and the
            // reader does not fill them, so whatever the caller passed in them is replaced.
            syncArray(sync, h.spareInts1, {std::ref(SpareInt1), std::ref(SpareInt2)});
            // The order ties each output to its place in line7. With the preset 1, 28, 0, 0, 0, a
            // missing file gives Line7Field1 as 1 and BlocksPerBand as 28.
            syncArray(sync, h.line7,
                      {std::ref(Line7Field1), std::ref(BlocksPerBand), std::ref(ColorModeField), std::ref(ColorField),
                       std::ref(ColorCount)});
            syncArray(sync, h.spareInts2, {std::ref(SpareInt3), std::ref(SpareInt4), std::ref(SpareInt5)});
            // Same rule: the first of the two numbers read goes to BytesPerBand, the second to
            // TotalBytes.
            syncArray(sync, h.line8, {std::ref(BytesPerBand), std::ref(TotalBytes)});
            syncArray(sync, h.spareInts3,
                      {std::ref(SpareInt6), std::ref(SpareInt7), std::ref(SpareInt8), std::ref(SpareInt9),
                       std::ref(SpareInt10)});
            syncArray(sync, h.spareBools, {std::ref(SpareBool1), std::ref(SpareBool2), std::ref(SpareBool3)});
        };
        // The preset inside readPictureHead runs after the caller's values were copied in. Numbers
        // and flags are therefore reset even for a missing file, while PanelName, AuthorName and
        // the other texts survive.
        return readIntoOutputs(h, fields, [&](PictureHead& head) { return readPictureHead(FileName, head); });
    });
}

int32_t GetFontHead(const QString& FileName, int32_t& PanelCode, QString& PanelName, int32_t& HeadOk,
                    int32_t& HeadError, QString& UnknownLine, QString& AuthorName, QString& ProjectMemo,
                    QString& SpareString, int32_t& FontHeight, int32_t& SpareInt1, int32_t& SpareInt2,
                    int32_t& SpareInt3, int32_t& SpareInt4, int32_t& AverageWidth, int32_t& MaximumWidth,
                    int32_t& SpareInt5, int32_t& SpareInt6, int32_t& SpareInt7, int32_t& SpareInt8, int32_t& FirstChar,
                    int32_t& LastChar, int32_t& CharIndex, int32_t& Line7Field5, int32_t& SpareInt9,
                    int32_t& SpareInt10, int32_t& SpareInt11, bool& MultiLineFlg, int32_t& PanelModul,
                    int32_t& CellWidth, int32_t& CharCount, int32_t& SpareInt12, int32_t& SpareInt13,
                    int32_t& DataBytes1, int32_t& DataBytes2, int32_t& SpareInt14, int32_t& SpareInt15,
                    int32_t& SpareInt16, int32_t& SpareInt17, int32_t& SpareInt18, bool& SpareBool1,
                    bool& SpareBool2, bool& SpareBool3, const ErrorProc& OnError)
{
    return detail::framedInt("GetFontHead", OnError, [&] {
        FontHead h;
        // The order of the calls does not matter here and differs from the file's field order;
        // what counts is that each output stands beside its own head member.
        const auto fields = [&](auto&& sync) {
            // Unlike for pictures, the font preset clears the panel name, the unknown line and the
            // spare text and sets an author, so after a failed load only ProjectMemo keeps the
            // caller's text.
            syncBitmapBase(sync, h, PanelCode, PanelName, HeadOk, HeadError, UnknownLine, AuthorName, ProjectMemo,
                           SpareString);
            sync(FontHeight, h.fontHeight);
            // SpareInt1 comes back as 8 and the next three as 0: these are the preset values, and
            // the reader does not change them.
            syncArray(sync, h.spareInts1,
                      {std::ref(SpareInt1), std::ref(SpareInt2), std::ref(SpareInt3), std::ref(SpareInt4)});
            sync(AverageWidth, h.averageWidth);
            sync(MaximumWidth, h.maximumWidth);
            syncArray(sync, h.spareInts2,
                      {std::ref(SpareInt5), std::ref(SpareInt6), std::ref(SpareInt7), std::ref(SpareInt8)});
            sync(FirstChar, h.firstChar);
            sync(LastChar, h.lastChar);
            sync(CharIndex, h.charIndex);
            sync(Line7Field5, h.line7Field5);
            syncArray(sync, h.spareInts3, {std::ref(SpareInt9), std::ref(SpareInt10), std::ref(SpareInt11)});
            sync(MultiLineFlg, h.multiLineFlg);
            sync(PanelModul, h.panelModul);
            sync(CellWidth, h.cellWidth);
            sync(CharCount, h.charCount);
            syncArray(sync, h.spareInts4, {std::ref(SpareInt12), std::ref(SpareInt13)});
            // The last two numbers the font reader takes from the file; they stay 0 when it stops
            // before reaching them.
            syncArray(sync, h.dataBytes, {std::ref(DataBytes1), std::ref(DataBytes2)});
            syncArray(sync, h.spareInts5,
                      {std::ref(SpareInt14), std::ref(SpareInt15), std::ref(SpareInt16), std::ref(SpareInt17),
                       std::ref(SpareInt18)});
            syncArray(sync, h.spareBools, {std::ref(SpareBool1), std::ref(SpareBool2), std::ref(SpareBool3)});
        };
        // HeadOk is preset to 0 and becomes 1 only after the last field was read, so for a font it
        // agrees with a return code of 0.
        return readIntoOutputs(h, fields, [&](FontHead& head) { return readFontHead(FileName, head); });
    });
}

int32_t GetShotHead(const QString& FileName, const QString& BaseDir, int32_t& HeadOk, int32_t& PanelCode,
                    QString& PanelName, QString& Autonomy, QString& AuthorName, QString& ProjectMemo,
                    QString& Picture1Path, bool& Picture1Present, QString& Picture2Path, bool& Picture2Present,
                    QString& Picture3Path, bool& Picture3Present, QString& UserFont1Path, bool& UserFont1Present,
                    QString& UserFont2Path, bool& UserFont2Present, QString& UserFont3Path, bool& UserFont3Present,
                    int32_t& HeadLineBase, int32_t& SpareInt1, int32_t& SpareInt2, int32_t& SpareInt3,
                    const ErrorProc& OnError)
{
    return detail::framedInt("GetShotHead", OnError, [&] {
        ShotHead h;
        const auto fields = [&](auto&& sync) {
            syncBrickBase(sync, h, HeadOk, PanelCode, PanelName, Autonomy, AuthorName, ProjectMemo);
            // The 6 must equal the size of h.bricks, and the rows must follow the slot order,
            // since the reader fills the slots line by line: pictures first, then fonts.
            // decltype(sync) may be an rvalue reference type; in syncBricks it collapses with the
            // & to a plain lvalue reference.
            syncBricks<decltype(sync), 6>(sync, h.bricks,
                                          {{{Picture1Path, Picture1Present},
                                            {Picture2Path, Picture2Present},
                                            {Picture3Path, Picture3Present},
                                            {UserFont1Path, UserFont1Present},
                                            {UserFont2Path, UserFont2Present},
                                            {UserFont3Path, UserFont3Present}}});
            // HeadLineBase gets a new value only when the shot was read to its end; otherwise the
            // caller's own value returns.
            syncBrickTail(sync, h.tail, HeadLineBase, SpareInt1, SpareInt2, SpareInt3);
        };
        // The reader also fills the head's fileName and firstLine. Neither has an output, so the
        // caller does not see the resolved document name.
        return readIntoOutputs(h, fields, [&](ShotHead& head) { return readShotHead(FileName, BaseDir, head); });
    });
}

int32_t GetTimePlanHead(const QString& FileName, const QString& BaseDir, int32_t& HeadOk, int32_t& PanelCode,
                        QString& PanelName, QString& Autonomy, QString& AuthorName, QString& ProjectMemo,
                        QString& Shot1Path, bool& Shot1Present, QString& Shot2Path, bool& Shot2Present,
                        QString& Shot3Path, bool& Shot3Present, QString& Picture1Path, bool& Picture1Present,
                        QString& Picture2Path, bool& Picture2Present, QString& Picture3Path, bool& Picture3Present,
                        QString& UserFont1Path, bool& UserFont1Present, QString& UserFont2Path,
                        bool& UserFont2Present, QString& UserFont3Path, bool& UserFont3Present,
                        int32_t& HeadLineBase, int32_t& SpareInt1, int32_t& SpareInt2, int32_t& SpareInt3,
                        const ErrorProc& OnError)
{
    return detail::framedInt("GetTimePlanHead", OnError, [&] {
        TimePlanHead h;
        const auto fields = [&](auto&& sync) {
            syncBrickBase(sync, h, HeadOk, PanelCode, PanelName, Autonomy, AuthorName, ProjectMemo);
            // Nine slots in the order of the plan's brick lines: three shots, three pictures,
            // three fonts. Shot1Path comes from the fifth line of the file and UserFont3Path from
            // the thirteenth.
            syncBricks<decltype(sync), 9>(sync, h.bricks,
                                          {{{Shot1Path, Shot1Present},
                                            {Shot2Path, Shot2Present},
                                            {Shot3Path, Shot3Present},
                                            {Picture1Path, Picture1Present},
                                            {Picture2Path, Picture2Present},
                                            {Picture3Path, Picture3Present},
                                            {UserFont1Path, UserFont1Present},
                                            {UserFont2Path, UserFont2Present},
                                            {UserFont3Path, UserFont3Present}}});
            syncBrickTail(sync, h.tail, HeadLineBase, SpareInt1, SpareInt2, SpareInt3);
        };
        // A plan that fails part way has its flags cleared first and then set for the brick lines
        // already read, so some outputs may say present although the return code reports damage.
        return readIntoOutputs(h, fields,
                               [&](TimePlanHead& head) { return readTimePlanHead(FileName, BaseDir, head); });
    });
}

int32_t GetMLShotHead(const QString& FileName, const QString& BaseDir, int32_t& HeadOk, int32_t& PanelCode,
                      QString& PanelName, QString& Autonomy, QString& AuthorName, QString& ProjectMemo,
                      int32_t& Rows, int32_t& BrickSets, QStringList& Bricks, int32_t& HeadLineBase,
                      int32_t& SpareInt1, int32_t& SpareInt2, int32_t& SpareInt3, const ErrorProc& OnError)
{
    return detail::framedInt("GetMLShotHead", OnError, [&] {
        PageHead h;
        const auto fields = [&](auto&& sync) {
            // The texts are read before the bricks mark is looked for, so a page without that mark
            // still returns its panel and author fields.
            syncBrickBase(sync, h, HeadOk, PanelCode, PanelName, Autonomy, AuthorName, ProjectMemo);
            sync(Rows, h.rows);
            sync(BrickSets, h.brickSets);
            // The list is copied as a whole in both directions. If the bricks mark is missing, the
            // reader has not cleared it yet and the caller's list comes back as it was.
            sync(Bricks, h.bricks);
            syncBrickTail(sync, h.tail, HeadLineBase, SpareInt1, SpareInt2, SpareInt3);
        };
        // This reader raises on a bad number. readIntoOutputs then still hands back what was read:
        // with a bad row count, for instance, the caller has the panel name and the author, while
        // BrickSets and Bricks are unchanged.
        return readIntoOutputs(h, fields, [&](PageHead& head) { return readPageHead(FileName, BaseDir, head); });
    });
}

int32_t OpenPictureUserData(const QString& FileName, [[maybe_unused]] int32_t Spare, PictureUserData& Buffer,
                            const ErrorProc& OnError)
{
    // Buffer goes straight to the reader without a copy in between, so anything the reader writes
    // is in the caller's buffer at once, also when it fails later. Spare is not read and has no
    // effect on the result.
    return detail::framedInt("OpenPictureUserData", OnError, [&] { return readPictureUserData(FileName, Buffer); });
}

int32_t OpenFontUserData(const QString& FileName, FontUserData& Buffer, const ErrorProc& OnError)
{
    // Works on the caller's buffer directly, as for pictures.
    return detail::framedInt("OpenFontUserData", OnError, [&] { return readFontUserData(FileName, Buffer); });
}

int32_t CheckPicture(const QString& FileName, int32_t PanelCode, bool RowMode, const ErrorProc& OnError)
{
    // The check's code is returned as it is; RowMode is passed on only here and in CheckOfFiles,
    // the other checks have no such parameter.
    return detail::framedInt("CheckPicture", OnError, [&] { return checkPicture(FileName, PanelCode, RowMode); });
}

int32_t CheckFont(const QString& FileName, int32_t PanelCode, const ErrorProc& OnError)
{
    return detail::framedInt("CheckFont", OnError, [&] { return checkFont(FileName, PanelCode); });
}

int32_t CheckShot(const QString& FileName, int32_t PanelCode, const ErrorProc& OnError)
{
    // Takes only the shot's own path and the panel code. CheckShotFiles is the one that also
    // receives a base folder, the subfile switch and a log.
    return detail::framedInt("CheckShot", OnError, [&] { return checkShot(FileName, PanelCode); });
}

int32_t CheckTimePlan(const QString& FileName, int32_t PanelCode, const ErrorProc& OnError)
{
    return detail::framedInt("CheckTimePlan", OnError, [&] { return checkTimePlan(FileName, PanelCode); });
}

int32_t CheckShotFiles(const QString& ShotPath, const QString& BaseDir, int32_t PanelCode, bool SendSubfiles,
                       const QString& LogFileName, const ErrorProc& OnError)
{
    // The log object is a temporary that lives until checkShotFiles returns. An empty LogFileName
    // makes a disabled log whose write, clear and touch do nothing, so no separate case is needed
    // here.
    return detail::framedInt("CheckShotFiles", OnError, [&] {
        return checkShotFiles(ShotPath, BaseDir, PanelCode, SendSubfiles, DiagnosticLog(LogFileName));
    });
}

int32_t CheckTimePlanFiles(const QString& TimePlanPath, const QString& BaseDir, int32_t PanelCode,
                           bool SendSubfiles, const QString& LogFileName, const ErrorProc& OnError)
{
    // The same arrangement for a plan: the paths go on as the caller gave them, and nothing is
    // resolved against BaseDir at this level.
    return detail::framedInt("CheckTimePlanFiles", OnError, [&] {
        return checkTimePlanFiles(TimePlanPath, BaseDir, PanelCode, SendSubfiles, DiagnosticLog(LogFileName));
    });
}

int32_t CheckOfFiles(const QString& TimePlanPath, const QString& ShotPath1, const QString& ShotPath2,
                     const QString& ShotPath3, const QString& PicturePath1, const QString& PicturePath2,
                     const QString& PicturePath3, const QString& FontPath1, const QString& FontPath2,
                     const QString& FontPath3, const QString& BaseDir, int32_t PanelCode, bool SendSubfiles,
                     const QString& LogFileName, bool RowMode, const ErrorProc& OnError)
{
    return detail::framedInt("CheckOfFiles", OnError, [&] {
        // The slots are filled by position: the plan, then three shots, three pictures and three
        // fonts. All ten are QString, so a path in the wrong row would compile and be checked as
        // the wrong kind of document.
        const BrickSlots slots{TimePlanPath,
                               {ShotPath1, ShotPath2, ShotPath3},
                               {PicturePath1, PicturePath2, PicturePath3},
                               {FontPath1, FontPath2, FontPath3}};
        // RowMode comes last, after the log, both in the export and in the inner call; it stands
        // next to no other bool, but SendSubfiles would convert just as silently if the two were
        // exchanged.
        return checkOfFiles(slots, BaseDir, PanelCode, SendSubfiles, DiagnosticLog(LogFileName), RowMode);
    });
}

} // namespace wirelink
