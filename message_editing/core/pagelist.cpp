/*
 * Keeps the page names read from the working data file together with a selection, and passes that
 * selection to the base row editor as its position. Each change of the selection ends in
 * positionFromSelection, so list and commands stay on the same page. Pasted lines are accepted
 * only if isWholePage can parse them as a single page.
 */
#include "message_editing/core/pagelist.h"

#include "message_editing/core/clipboardblock.h"

#include "effectra/macroblock.h"

namespace messageediting {
namespace {

const QString kPageMark = QStringLiteral("[Page]");
const QString kDataArrayMark = QStringLiteral("[Data Array]");

} // namespace

bool isWholePage(const QStringList& lines)
{
    // The emptiness test comes first because constLast needs a non-empty list. One page mark,
    // standing last, means the lines close one page and open no other.
    if (lines.isEmpty() || lines.constLast() != kPageMark || lines.count(kPageMark) != 1 ||
        lines.contains(kDataArrayMark))
        return false;
    // The lines carry just their closing mark, so the array mark and an opening page mark are put
    // in front to form a data part the parser can read.
    const std::optional<effectra::PageDataPart> part =
        effectra::PageDataPart::fromLines(QStringList{kDataArrayMark, kPageMark} + lines);
    return part && part->pages.size() == 1 && effectra::isPageBlock(part->pages.constFirst().pageBlock);
}

PageRows::PageRows(PageBlockLibrary& library, ClipboardPort& clipboard, TargetSource target)
    : RowEditor(library, clipboard, kPageClipboardName, std::move(target)), m_pageLibrary(library)
{
}

void PageRows::readList()
{
    const EditTarget t = target();
    QStringList pages;
    // A failure is shown by the library and leaves the list as it was.
    if (m_pageLibrary.openMLShotUserData(t.workingFile, pages, t.messages) != 0)
        return;
    m_view.pages = pages;
}

void PageRows::positionFromSelection()
{
    // List indexes start at 0 and positions at 1: index 2 becomes position 3, and -1 (no
    // selection) becomes 0.
    setPosition(m_view.selectedIndex + 1);
}

void PageRows::fillAfterOpen()
{
    // Must come before readList, which keeps the old names on failure; otherwise the previous
    // document's pages would stay listed.
    m_view = {};
    readList();
    m_view.selectedIndex = m_view.pages.isEmpty() ? -1 : 0;
    positionFromSelection();
}

void PageRows::clear()
{
    m_view = {};
    positionFromSelection();
}

void PageRows::selectPage(int index)
{
    if (index < 0 || index >= m_view.pages.size())
        return;
    m_view.selectedIndex = index;
    positionFromSelection();
}

QString PageRows::currentPageName() const
{
    const int index = m_view.selectedIndex;
    return index >= 0 && index < m_view.pages.size() ? m_view.pages.at(index) : QString();
}

void PageRows::refill()
{
    const int selected = m_view.selectedIndex;
    const int top = m_view.topIndex;
    readList();
    // The remembered page when the list still has it, else the first.
    const int count = static_cast<int>(m_view.pages.size());
    // With index 4 selected and four pages left, 4 is out of range and the selection returns to 0;
    // an empty list gives -1.
    m_view.selectedIndex = selected >= 0 && selected < count ? selected : (count > 0 ? 0 : -1);
    m_view.topIndex = top >= 0 && top < count ? top : 0;
    positionFromSelection();
}

bool PageRows::acceptsPastedLines(const QStringList& lines) const
{
    return isWholePage(lines);
}

} // namespace messageediting
