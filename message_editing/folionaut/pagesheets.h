#pragma once
// The page view of Folionaut's main window: seven sheets without tabs
// (Book, Flash, ColorFlash, Rolling, DateTime, Picture, Pause), one shown at
// a time, each with read-only fields for the page's settings and, for the
// panel rows 1 to 7, the row's fields. It draws a PageView and nothing else.

#include "message_editing/core/pageview.h"

#include <QColor>
#include <QStackedWidget>

#include <array>
#include <functional>
#include <vector>

class QGridLayout;

namespace messageediting::folionaut {

// The colour a view colour is drawn in; the button face is the palette's.
QColor viewColor(ViewColor color, const QPalette& palette);

class PageSheets final : public QStackedWidget {
public:
    // onPictureFiles: the "Picture files" button of a row (1 to 7).
    explicit PageSheets(std::function<void(int row)> onPictureFiles, QWidget* parent = nullptr);

    // The row fields of rows 1 to rows show on every sheet, the others not.
    void showRows(int rows);
    // The page's sheet with its fields; nothing shows without a view.
    void showView(const std::optional<PageView>& view);

private:
    QWidget* addSheet(PageSheet sheet);
    void buildBook(QWidget* sheet, PageSheet kind);
    void buildFlash(QWidget* sheet);
    void buildColorFlash(QWidget* sheet);
    void buildRolling(QWidget* sheet);
    void buildDateTime(QWidget* sheet);
    void buildPicture(QWidget* sheet);
    void buildPause(QWidget* sheet);
    // A row's label "n. row" and its font and text fields, at grid row.
    void addFontAndTextRow(QWidget* sheet, QGridLayout* grid, PageSheet kind, int row);
    void rowWidget(int row, QWidget* widget);
    void setColor(const QString& name, ViewColor color);

    std::function<void(int)> m_onPictureFiles;
    std::array<std::vector<QWidget*>, kPageViewRows> m_rowWidgets;
};

} // namespace messageediting::folionaut
