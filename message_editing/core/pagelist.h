#pragma once
// The page editor's page list: one user name per page of the working data
// file, the selected page (the current page of the page commands) and the
// top index the list shows. A page pasted from the clipboard must be one
// whole page, so that no paste can merge two pages of the data part.

#include "message_editing/core/roweditor.h"

#include <QString>
#include <QStringList>

#include <cstdint>

namespace messageediting {

struct PageListView {
    QStringList pages;
    int selectedIndex = -1; // none
    int topIndex = 0;
    bool operator==(const PageListView&) const = default;
};

class PageRows : public RowEditor {
public:
    PageRows(PageBlockLibrary& library, ClipboardPort& clipboard, TargetSource target);

    const PageListView& view() const { return m_view; }

    // After an open whose working data file was made: its pages, the first
    // selected.
    void fillAfterOpen();
    // New, and an open that failed: no pages, no current page.
    void clear();
    // A click on the page list.
    void selectPage(int index);
    void setTopIndex(int index) { m_view.topIndex = index; }
    // The selected page's user name; empty without one.
    QString currentPageName() const;

protected:
    void refill() override;
    bool acceptsPastedLines(const QStringList& lines) const override;

private:
    void readList();
    void positionFromSelection();

    PageBlockLibrary& m_pageLibrary;
    PageListView m_view;
};

// Whether lines are one whole page as a page dialog writes it: a page block,
// its row blocks, and the closing "[Page]" as the only page mark.
bool isWholePage(const QStringList& lines);

} // namespace messageediting
