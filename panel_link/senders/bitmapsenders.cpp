/*
 * Sends a picture or font file to a panel over a serial line. The shared template sendBitmap keeps
 * the order of the steps, and each sender gives it two lambdas: one checks and loads the file, the
 * other writes the frames. The loaded data lives in the sender's own frame and passes from the
 * first lambda to the second by reference, so the second may run only after the first returned 0.
 * Failures of the line collect in the LineSession, while file name and progress go to the shared
 * progress state.
 */
#include "panel_link/senders/bitmapsenders.h"

#include "panel_link/documents/filechecks.h"
#include "panel_link/documents/heads.h"
#include "panel_link/progressstate.h"
#include "panel_link/senders/bitmapsendreader.h"
#include "panel_link/senders/linesession.h"
#include "panel_link/stream/panelmessages.h"

namespace wirelink {
namespace {

using lumiscroll::serial::Access;

constexpr std::int64_t kBeforeOpenMs = 100 + 800;
constexpr std::int64_t kAfterOpenMs = 800;
constexpr std::int64_t kAfterCloseMs = 10;

// The steps both bitmap senders share around their data: the log lines, the
// file check, the reading before the port opens, the closing and the mark.
template <class Read, class Transmit>
std::int32_t sendBitmap(const QString& fileName, const DocumentSend& send, FileKind kind, const QString& what,
                        const QString& endLine, Read&& readAndCheck, Transmit&& transmit)
{
    progressState().setCurrentFile(fileName, kind);
    send.reporting.log.write({DiagnosticLog::dashes(51), what, QStringLiteral("Sended file: ") + fileName});
    // The file is read before a LineSession exists, so a bad file never touches the port.
    std::int32_t code = readAndCheck();
    if (code != 0) {
        reportSendFailure(code, fileName, send.reporting);
    } else {
        LineSession session;
        // The port is still closed here, so this wait only passes time and has no queue to let
        // out.
        session.wait(kBeforeOpenMs);
        code = session.open(send.line.port, Access::Write);
        if (code != 0) {
            reportSendFailure(code, fileName, send.reporting);
        } else {
            session.wait(kAfterOpenMs);
            transmit(session);
            // This runs after a failed transmit too: the session then skips every slot, so only
            // the 50 ms pass. The failure is read afterwards, so one in the closing bytes counts
            // as well.
            session.endSequence(send.line.endChars);
            code = session.lineFailure();
            if (code != 0) {
                // Only a write failure is recorded here, because open has already recorded its own
                // code.
                progressState().recordFailure(code, send.line.port, fileName);
                reportSendFailure(code, fileName, send.reporting);
            }
        }
        session.close();
        session.wait(kAfterCloseMs);
    }
    send.reporting.log.write(endLine);
    if (code != 0 || !send.synchroAfter)
        return code;
    // The mark opens the port again in a session of its own, which is why the one above must be
    // closed first. Its code becomes the result, so a bitmap that went out whole can still return
    // an error.
    return sendSynchroSteps(send.line, send.reporting);
}

} // namespace

std::int32_t sendPictureSteps(const QString& fileName, const DocumentSend& send)
{
    PictureForSending picture;
    return sendBitmap(
        fileName, send, FileKind::Picture, QStringLiteral("Picture sending ..."),
        QStringLiteral("End of PictureFile sending."),
        [&] {
            std::int32_t code = documents::checkPicture(fileName, send.panelCode, false);
            if (code == 0) {
                // The head serves as a check only; the values used for sending come from
                // readPictureForSending, which reads the file again.
                documents::PictureHead head;
                code = documents::recordFileResult(documents::readPictureHead(fileName, head), fileName);
            }
            if (code == 0)
                code = documents::recordFileResult(readPictureForSending(fileName, picture), fileName);
            return code;
        },
        [&](LineSession& session) {
            progressState().addUnits(picture.headCharacters);
            const int pictureClass = protocol::pictureClass(picture.panelModul, picture.pictureWidth, picture.colorField);
            const std::uint8_t kind = protocol::pictureKindByte(send.slot, pictureClass);
            for (std::size_t b = 0; b < picture.bands.size(); ++b) {
                // End bytes and the delay go between bands only; the end of the last band comes
                // from endSequence in sendBitmap.
                if (b > 0) {
                    session.slots(protocol::endBytes(send.line.endChars));
                    session.wait(send.interDelay);
                }
                // Each band is a frame of its own to the next address: with address 5, three bands
                // go to 5, 6 and 7.
                session.slots(protocol::frameHead(send.line.address + static_cast<int>(b), kind));
                session.slots(protocol::toTwoByteForm(picture.bands[b]));
                if (session.lineFailure() != 0)
                    return;
                // Progress counts characters of the file, and each data byte was read from two
                // hexadecimal digits.
                progressState().addUnits(2 * picture.bands[b].size());
            }
        });
}

std::int32_t sendFontSteps(const QString& fileName, const DocumentSend& send)
{
    FontForSending font;
    return sendBitmap(
        fileName, send, FileKind::Font, QStringLiteral("Font sending ..."), QStringLiteral("End of FontFile sending."),
        [&] {
            std::int32_t code = documents::checkFont(fileName, send.panelCode);
            if (code == 0) {
                documents::FontHead head;
                code = documents::recordFileResult(documents::readFontHead(fileName, head), fileName);
            }
            if (code == 0)
                code = documents::recordFileResult(readFontForSending(fileName, font), fileName);
            return code;
        },
        [&](LineSession& session) {
            progressState().addUnits(font.headCharacters);
            const std::uint8_t kind = protocol::fontKindByte(send.slot, protocol::fontClass(font.panelModul));
            // A font goes out as one frame to one address, so interDelay plays no part.
            session.slots(protocol::frameHead(send.line.address, kind));
            session.slots(protocol::toTwoByteForm(font.data));
            if (session.lineFailure() == 0)
                progressState().addUnits(2 * font.data.size());
        });
}

} // namespace wirelink
