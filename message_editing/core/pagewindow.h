#pragma once
// The logic of the page editor's main window without the window: the page
// list and its page commands, the view of the selected page (its sheet and
// fields, from the effect macro library's page describer), the bricks of
// each panel row, the document sends through the multi-row send, the check
// before the simulator starts, and the model choice that warns when the row
// count changes. The window draws what this class holds and forwards the
// user's commands.

#include "message_editing/core/editorcontroller.h"
#include "message_editing/core/pagelist.h"
#include "message_editing/core/pagesend.h"
#include "message_editing/core/pageview.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace messageediting {

enum class PageSend { All, Shot, Pictures, Fonts };

// The rows, pictures and fonts each document send takes.
PageSendParts pageSendParts(PageSend kind);

class PageWindow : public EditorController {
public:
    PageWindow(DocumentShell& shell, PageBlockLibrary& blocks, ClipboardPort& clipboard, PanelLibrary& panels,
               WindowLibrary& window, EditorEnvironment environment);

    PageRows& pages() { return m_pages; }
    const PageRows& pages() const { return m_pages; }

    // --- pages ---
    void insert(std::int32_t pageType);
    void edit();
    void cut();
    void copy();
    void paste();
    // A click on the page list: that page is shown.
    void selectPage(int index);

    // --- the view ---
    // Refreshes the view from the document: the page commands' enabling and
    // the selected page.
    void refreshView();
    // After a language switch: the page described anew in the language
    // chosen (nothing when the view is in it already).
    void followLanguage();
    // Page Edit, Cut and Copy: while there are pages.
    bool pageCommandsEnabled() const { return !m_pages.view().pages.isEmpty(); }
    // The page shown; nothing while no sheet is.
    const std::optional<PageView>& pageView() const { return m_view; }
    // "Name of Page".
    const QString& pageName() const { return m_pageName; }
    // The first status panel: "Page <n> - <type name>".
    const QString& pageStatus() const { return m_pageStatus; }
    // The panel rows the sheets show.
    int rowsShown() const { return shell().rows; }
    int colorSet() const { return m_colorSet; }

    // --- bricks ---
    // The "Picture files" button of row (1 to 7): the pictures of every row,
    // that row current.
    void editRowBricks(int row);
    // "Select Picture or Font files ...": pictures and fonts, row 1 current.
    void selectPictureOrFontFiles();

    // --- sends and the model ---
    // The send's result; nothing sent (the failure told) when the send copy
    // could not be written.
    std::optional<std::int32_t> send(PageSend kind);
    // The check of every row; the simulator starts on the send copy when it
    // passes.
    std::optional<std::int32_t> simulate();
    void chooseModel();

protected:
    void documentLoaded(bool dataRead) override;

private:
    EditTarget editTarget() const;
    void showPage();
    void afterPageCommand(bool changed);
    void editBricks(int currentRow, bool fontsToo);
    void showUnshownResult(std::int32_t result);

    PageBlockLibrary& m_blocks;
    PageRows m_pages;
    std::optional<PageView> m_view;
    QString m_pageName;
    QString m_pageStatus;
    int m_colorSet = 0;
    lumiscroll::Language m_viewLanguage = lumiscroll::Language::English;
};

} // namespace messageediting
