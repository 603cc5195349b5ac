/*
 * Drives the page editor: commands go to the page list or a library, then the document is marked
 * modified if it changed and the view is built anew. refreshView is the common end of opening,
 * page commands and model changes; it settles the colour set before showPage describes the current
 * page. Sends and the simulator check both work from a freshly written send copy and share the
 * multi-row send, differing in the options they switch off.
 */
#include "message_editing/core/pagewindow.h"

#include "common/panelcode.h"
#include "panel_link/documents/brickpath.h"

#include <algorithm>

namespace messageediting {
namespace {

namespace docs = wirelink::documents;

constexpr std::int32_t kTypeWithoutSheet = 305;

QString rowCountChanged(lumiscroll::Language language)
{
    return lumiscroll::pick(language,
                            QStringLiteral("Selected model of panel have different number of rows \r"
                                           "than is number for which been created text.\r"
                                           "For desired text showing is necessary edit all Pages."),
                            QStringLiteral("Zvoleny model panelu ma rozdielny pocet riadkov \r"
                                           "nez je pocet, pre ktory bol vytvoreny text.\r"
                                           "Pre pozadovane zobrazenie textu je potrebne editovat kazdu zo stranok."));
}

QString textCheckingError(lumiscroll::Language language)
{
    return lumiscroll::pick(language, QStringLiteral("Text checking error."),
                            QStringLiteral("Chyba pri kontrole textu."));
}

} // namespace

PageSendParts pageSendParts(PageSend kind)
{
    switch (kind) {
    case PageSend::All:
        return {true, true, true};
    case PageSend::Shot:
        return {true, false, false};
    case PageSend::Pictures:
        return {false, true, false};
    case PageSend::Fonts:
        return {false, false, true};
    }
    // The members of PageSendParts default to true, so a value outside the enumerators would
    // select all three parts.
    return {};
}

PageWindow::PageWindow(DocumentShell& shell, PageBlockLibrary& blocks, ClipboardPort& clipboard,
                       PanelLibrary& panels, WindowLibrary& window, EditorEnvironment environment)
    : EditorController(shell, panels, window, std::move(environment),
                       CommunicationRules{1, CommunicationFollowUp::RegisteredName}),
      m_blocks(blocks), m_pages(blocks, clipboard, [this] { return editTarget(); })
{
}

EditTarget PageWindow::editTarget() const
{
    return {shell().workingDataFile(), shell().head.panelCode, messageContext()};
}

void PageWindow::documentLoaded(bool dataRead)
{
    if (dataRead)
        m_pages.fillAfterOpen();
    else
        m_pages.clear();
    refreshView();
}

void PageWindow::followLanguage()
{
    // The type name and settings come from the describer as words, so a new language means asking
    // it again. refreshView records the language used.
    if (language() != m_viewLanguage)
        refreshView();
}

void PageWindow::refreshView()
{
    m_viewLanguage = language();
    // An unknown code keeps the colours of the last known one.
    if (lumiscroll::panelModelName(shell().head.panelCode))
        m_colorSet = lumiscroll::decodePanelCode(shell().head.panelCode).colorSet;
    // Without pages there is nothing to describe, so view, name and status are cleared together.
    if (m_pages.view().pages.isEmpty()) {
        m_view.reset();
        m_pageName.clear();
        m_pageStatus.clear();
        return;
    }
    showPage();
}

void PageWindow::showPage()
{
    DocumentShell& s = shell();
    const std::int32_t pageNo = m_pages.position();
    std::int32_t pageType = 0;
    QString typeName;
    QStringList settings;
    QStringList texts;
    // The library has shown what went wrong; the view stays as it was.
    if (m_blocks.getMLMacroUserParam(s.workingDataFile(), pageNo, pageType, typeName, settings, texts, s.rows,
                                     messageContext()) != 0)
        return;
    // Set only once the describer has succeeded, so name, view and status keep matching each
    // other.
    m_pageName = m_pages.currentPageName();
    m_view = buildPageView(pageType, settings, texts, s.rows, m_colorSet);
    // A type without a sheet leaves m_view empty, but the name and status still change to the
    // selected page.
    if (!m_view)
        showError(kTypeWithoutSheet, s.errorCode, {m_pageName, QString::number(pageNo), QString(), s.workingDataFile()});
    m_pageStatus = QStringLiteral("Page ") + QString::number(pageNo) + QStringLiteral(" - ") + typeName;
}

void PageWindow::selectPage(int index)
{
    m_pages.selectPage(index);
    refreshView();
}

void PageWindow::afterPageCommand(bool changed)
{
    // Only a reported change marks the document; the refresh runs either way.
    if (changed)
        shell().markModified();
    refreshView();
}

void PageWindow::insert(std::int32_t pageType)
{
    afterPageCommand(m_pages.insert(pageType));
}

void PageWindow::edit()
{
    afterPageCommand(m_pages.edit());
}

void PageWindow::cut()
{
    afterPageCommand(m_pages.cut());
}

void PageWindow::copy()
{
    m_pages.copy();
    refreshView();
}

void PageWindow::paste()
{
    afterPageCommand(m_pages.paste());
}

void PageWindow::editBricks(int currentRow, bool fontsToo)
{
    DocumentShell& s = shell();
    // The lower bound is 1 here, so the request carries at least one row: between 6 and 42 slots.
    const int rows = std::clamp(s.rows, 1, kMaxPageRows);
    PageBricksRequest request;
    for (int row = 0; row < rows; ++row)
        for (const QString& slot : s.pageBricks[static_cast<std::size_t>(row)])
            request.bricks.append(slot);
    // The request holds a single set, matching the one set that pageDocumentLines writes.
    s.brickSets = 1;
    request.rowCount = rows;
    request.brickSets = s.brickSets;
    request.currentRow = currentRow;
    request.reserved = 1;
    request.panelCode = s.head.panelCode;
    request.reserved2 = 0;
    request.fontsToo = fontsToo;
    request.root = lumiscroll::registry::Root::CurrentUser;
    request.registryKey = kSuiteSettingsKey;
    request.modified = false;
    request.language = languageIndex();
    window().editPageBricks(request, s.errorCode);
    // The table is written back only when the dialog reports a change, so until then the document
    // keeps its bricks and its modified state.
    if (!request.modified)
        return;
    for (int row = 0; row < rows; ++row)
        for (int slot = 0; slot < kPageRowBricks; ++slot) {
            // The flat index of a slot: row 2, slot 3 is 2 * 6 + 3 = 15. If the returned list is
            // shorter, the remaining slots become kNoBrick.
            const qsizetype at = static_cast<qsizetype>(row) * kPageRowBricks + slot;
            s.pageBricks[static_cast<std::size_t>(row)][static_cast<std::size_t>(slot)] =
                at < request.bricks.size() ? request.bricks.at(at) : docs::kNoBrick;
        }
    s.markModified();
}

void PageWindow::editRowBricks(int row)
{
    // Row numbers start at 1 here; one beyond the panel's rows is ignored.
    if (row >= 1 && row <= rowsShown())
        editBricks(row, false);
}

void PageWindow::selectPictureOrFontFiles()
{
    editBricks(1, true);
}

void PageWindow::showUnshownResult(std::int32_t result)
{
    // The multi-row send shows neither a page it cannot cut into rows nor a
    // head it cannot read; without this the send would fail silently.
    if (isUnshownPageSendResult(result))
        showError(result, shell().errorCode, {shell().documentPath(), QString(), QString(), QString()});
}

std::optional<std::int32_t> PageWindow::send(PageSend kind)
{
    DocumentShell& s = shell();
    // The send reads the copy, not the document's own file, so without the copy it ends before the
    // panel library is called.
    if (!writeSendCopy())
        return std::nullopt;
    CommunicationState& target = s.communication;
    // Has to run before the row addresses are read below. Unlike in the batch send, a name that is
    // not registered does not end the send, which goes on with what target holds.
    takeRegisteredPanel(target, environment().currentUser, target.options.DefaultPanelName);
    SendAllParams params = sendParams();
    params.StreamLimit = kStreamLimit;
    // A send of pictures or fonts alone leaves out the clock-related options; the other two kinds
    // keep them as sendParams gave them.
    if (kind == PageSend::Pictures || kind == PageSend::Fonts) {
        params.SynchroAfter = false;
        params.TimeDateSending = false;
    }
    const std::int32_t result =
        panels().mlSendAll(multiRowSendParams(params, s.sendCopyFile(), target.rowAddresses, pageSendParts(kind)));
    showUnshownResult(result);
    return result;
}

std::optional<std::int32_t> PageWindow::simulate()
{
    DocumentShell& s = shell();
    if (!writeSendCopy())
        return std::nullopt;
    SendAllParams params = sendParams();
    params.StreamLimit = kStreamLimit;
    // The same library call as a real send, with Send off, serves as the check. All parts are
    // included so that pictures and fonts are covered too.
    params.Send = false;
    params.SynchroAfter = false;
    params.TimeDateSending = false;
    params.SendTDMode = false;
    const std::int32_t result = panels().mlSendAll(
        multiRowSendParams(params, s.sendCopyFile(), s.communication.rowAddresses, pageSendParts(PageSend::All)));
    // A failed check returns before the simulator starts. Results in the unshown range get their
    // own message first, then the general one goes to errorProc if one is set.
    if (result != 0) {
        showUnshownResult(result);
        if (environment().errorProc)
            environment().errorProc(textCheckingError(language()));
        return result;
    }
    startSimulator();
    return result;
}

void PageWindow::chooseModel()
{
    DocumentShell& s = shell();
    // Taken before setPanelCode, because s.rows can differ afterwards and the warning depends on
    // the comparison.
    const std::int32_t rowsBefore = s.rows;
    const std::int32_t code = choosePanelModel();
    // An unchanged code leaves the document unmodified and the view as it is.
    if (code == s.head.panelCode)
        return;
    if (s.setPanelCode(code)) {
        // The pages keep the rows they were written for until each is edited.
        if (s.rows != rowsBefore)
            warn(rowCountChanged(language()));
    } else {
        // For a code that is not accepted, every brick is reset to kNoBrick before the report.
        s.pageBricks = emptyPageBricks();
        reportUnknownModel();
    }
    // Needed on both paths, as the fields shown depend on the row count and the colour set.
    refreshView();
    s.markModified();
}

} // namespace messageediting
