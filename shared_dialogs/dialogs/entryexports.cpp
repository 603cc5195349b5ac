// LxEntryTimeDate, LxEditBricks and MLEditBricks: the entry dialogs.

#include "sendwise/sendwise.h"

#include "shared_dialogs/core/brickslots.h"
#include "shared_dialogs/core/timedateentry.h"
#include "shared_dialogs/dialogs/brickforms.h"
#include "shared_dialogs/dialogs/entrytdform.h"
#include "shared_dialogs/dialogs/errorprocs.h"
#include "shared_dialogs/dialogs/guidisplay.h"
#include "wirelink/wirelink.h"

#include <QCoreApplication>
#include <QLocale>

namespace sendwise {

std::int32_t enterTimeDateAndSend(const QString& caption, std::int32_t panelCode, const QString& logFileName,
                                  const QString& port, const QString& commParam, std::int32_t address,
                                  std::int32_t& errorCode, QString& errorText, std::int32_t language,
                                  bool reportErrorMode, std::int32_t errorShowTime)
{
    // These starting values stand for the system time. They also hold if there is no widget
    // application, in which case the send goes ahead without asking.
    bool useGivenTime = false;
    double days = 0.0;
    if (haveWidgetApplication()) {
        EntryTimeDateForm form(caption, core::dateConventions(QLocale()));
        // The result of exec is not looked at. Closing the window leaves bySystem() true, so the
        // send still follows, with useGivenTime false and days 0.0; only a converted "By Setting"
        // entry turns useGivenTime on.
        form.exec();
        useGivenTime = !form.bySystem();
        days = form.enteredDays();
    }
    std::int32_t code = 0;
    {
        // The inner block ends the hourglass before ErrorMessage gets its turn.
        WaitCursor hourglass;
        code = wirelink::SendTimeDate(panelCode, logFileName, useGivenTime, days, port, commParam, address,
                                      errorCode, errorText, language, ErrorProc(&SendErrorProc));
    }
    // The operator asked for this time; a panel that did not get it is told.
    if (code != 0)
        ErrorMessage(code, 0, port, QStringLiteral("SendTimeDate"), QString(), QString(), reportErrorMode,
                     errorShowTime, language);
    return code;
}

// Reserved and OnError have no effect; the send runs with SendErrorProc. ErrorCode and ErrorText
// are handed on to the send, so they, and not the return value, are where a caller can look for a
// failure.
int32_t LxEntryTimeDate(const QString& Caption, int32_t Reserved, int32_t PanelCode, const QString& LogFileName,
                        const QString& Port, const QString& CommParam, int32_t Address, int32_t& ErrorCode,
                        QString& ErrorText, int32_t Language, const ErrorProc& OnError)
{
    (void)Reserved;
    (void)OnError;
    // The failure is shown, and the call still ends with 0.
    enterTimeDateAndSend(Caption, PanelCode, LogFileName, Port, CommParam, Address, ErrorCode, ErrorText, Language,
                         false, 0);
    return 0;
}

// Returns 0 on each path, whether there is no widget application, the window was cancelled or the
// edit was accepted. The paths and Modified are written only after acceptance.
int32_t LxEditBricks(QString& ShotPath1, QString& ShotPath2, QString& ShotPath3, QString& PicturePath1,
                     QString& PicturePath2, QString& PicturePath3, QString& FontPath1, QString& FontPath2,
                     QString& FontPath3, int32_t PanelCode, int32_t Reserved, bool ShotsVisible,
                     lumiscroll::registry::Root RegRoot, const QString& RegistryKey, bool& Modified,
                     int32_t Language, int32_t& ErrorCode, QString& ErrorText, ErrorReserved Reserved2,
                     const ErrorProc& OnError)
{
    (void)Reserved, (void)RegRoot, (void)RegistryKey, (void)ErrorCode, (void)ErrorText, (void)Reserved2,
        (void)OnError;
    if (!haveWidgetApplication())
        return 0;
    // This array alone fixes which parameter belongs to which slot: pictures are 0 to 2, fonts 3
    // to 5 and shots 6 to 8, although the shots come first in the parameter list. ShotPath1 is
    // therefore slot 6. Both loops below use it, so reading and writing back cannot drift apart.
    std::array<QString*, core::SingleRowBricks::kSlots> slots{&PicturePath1, &PicturePath2, &PicturePath3,
                                                             &FontPath1,    &FontPath2,    &FontPath3,
                                                             &ShotPath1,    &ShotPath2,    &ShotPath3};
    // The form gets copies, so that a cancelled edit leaves the caller's strings alone.
    std::array<QString, core::SingleRowBricks::kSlots> copies;
    for (std::size_t i = 0; i < slots.size(); ++i)
        copies[i] = *slots[i];
    LxBricksEditForm form(core::SingleRowBricks(copies, ShotsVisible), PanelCode, Language);
    if (form.exec() != QDialog::Accepted)
        return 0;
    for (std::size_t i = 0; i < slots.size(); ++i)
        *slots[i] = form.bricks().slots()[i];
    // A document that was already changed stays changed.
    Modified = Modified || form.bricks().modified();
    return 0;
}

// The row count and the current row describe how Bricks is laid out for PageBricks, while
// BrickSets is ignored. As in LxEditBricks, 0 is returned on each path.
int32_t MLEditBricks(QStringList& Bricks, int32_t RowCount, int32_t BrickSets, int32_t CurrentRow, int32_t Reserved,
                     int32_t PanelCode, int32_t Reserved2, bool FontsToo, lumiscroll::registry::Root RegRoot,
                     const QString& RegistryKey, bool& Modified, int32_t Language, int32_t& ErrorCode,
                     QString& ErrorText, ErrorReserved Reserved3, const ErrorProc& OnError)
{
    (void)BrickSets, (void)Reserved, (void)Reserved2, (void)RegRoot, (void)RegistryKey, (void)ErrorCode,
        (void)ErrorText, (void)Reserved3, (void)OnError;
    if (!haveWidgetApplication())
        return 0;
    // FontsToo and PanelCode go both to the brick model and to the form; pass the same values to
    // the two.
    MLBricksEditForm form(core::PageBricks(Bricks, RowCount, CurrentRow, FontsToo, PanelCode), FontsToo, PanelCode,
                          Language, readEditorLink(QStringLiteral("PixelsmithLink")),
                          readEditorLink(QStringLiteral("GlyphorLink")));
    if (form.exec() != QDialog::Accepted)
        return 0;
    // Reached only after acceptance: the caller's list is replaced as a whole, and Modified can be
    // raised here but is not cleared.
    Bricks = form.bricks().toList();
    Modified = Modified || form.bricks().modified();
    return 0;
}

} // namespace sendwise
