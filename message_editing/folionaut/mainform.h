#pragma once
// Folionaut's main window: the page list of the open page document, the
// page head and the read-only view of the selected page, the tool bar,
// menus and the page popup, on the editors' window shell. The logic is
// PageWindow's.

#include "message_editing/core/pagewindow.h"
#include "message_editing/shell/editorwindow.h"
#include "message_editing/shell/librarycalls.h"

#include <QStringList>

#include <memory>

class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;

namespace messageediting::folionaut {

class PageSheets;

using Libraries = EditorLibraries<PageBlockLibrary>;

class TMainForm final : public MessageEditorForm {
public:
    explicit TMainForm(const QStringList& arguments = {}, Libraries libraries = {}, QWidget* parent = nullptr);
    ~TMainForm() override;

    PageWindow& controller() override { return *m_window; }
    QMenu* pagePopup() const { return m_pagePopup; }

protected:
    void refresh() override;
    void pasteCheck() override;
    void languageChanged() override;

private:
    void buildMenus();
    void buildToolBar();
    void buildClientArea();
    void fillPageList();
    void updatePageCommands();
    void updatePasteItems();

    SuiteLibrarySet<PageBlockLibrary, EffectraPageEditing> m_suite;
    DocumentShell m_shell;
    std::unique_ptr<PageWindow> m_window;

    QListWidget* m_pageList = nullptr;
    QPushButton* m_pageEditButton = nullptr;
    QLineEdit* m_pageName = nullptr;
    PageSheets* m_sheets = nullptr;
    QMenu* m_pagePopup = nullptr;
    bool m_filling = false;
};

} // namespace messageediting::folionaut
