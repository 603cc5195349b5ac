#pragma once
// The shot editor's two row-aligned lists: the macro list (one row per
// block with its name, then "->" rows so that the block has as many rows as
// text lines) and the parameter list (the text lines), with the selected
// row, the top row both lists scroll to, and the current block number.

#include "message_editing/core/roweditor.h"

#include <QString>
#include <QStringList>

#include <cstdint>

namespace messageediting {

struct ShotListView {
    QStringList macroRows;
    QStringList textRows;
    int selectedRow = -1; // none
    int topRow = 0;
    bool operator==(const ShotListView&) const = default;
};

class ShotRows : public RowEditor {
public:
    ShotRows(ShotBlockLibrary& library, ClipboardPort& clipboard, TargetSource target);

    const ShotListView& view() const { return m_view; }

    // After an open whose working data file was made: the lists of the
    // file, row 0 selected.
    void fillAfterOpen();
    // New, and an open that failed: empty lists, no current block.
    void clear();
    // A click on a row of either list: both select it.
    void selectRow(int row);
    // Either list scrolled: both show the same top row.
    void setTopRow(int row) { m_view.topRow = row; }

    // "<block> : <row>" for the first status panel; empty without a row.
    QString positionText() const;

protected:
    void refill() override;

private:
    void readLists();
    void positionFromSelection();

    ShotBlockLibrary& m_shotLibrary;
    ShotListView m_view;
};

} // namespace messageediting
