#include "platform/report/Pagination.h"

#include "platform/db/Error.h"
#include "platform/report/Sheet.h"

#include <algorithm>
#include <span>

namespace tarn::report {
namespace {

struct Block {
    Band band;
    double height = 0;
    size_t openGroups = 0;      // the groups that it stands within
    bool inTable = true;        // it needs the column headings above it
    bool staysWithLast = false; // no page may end just before it
};

class Paginator {
public:
    Paginator(const Definition& report, const Table& table, QSizeF area)
        : mReport(report), mTable(table), mArea(area)
    {
    }

    std::vector<PagePlan> Run()
    {
        const int rows = mTable.rowCount;
        AddHeader({&mReport.header, 0, rows}, 0, false);
        AddRows(0, 0, rows);
        AddFooter({&mReport.footer, 0, rows}, 0);
        FinishDocument(mDocumentStart, rows);
        return std::move(mPages);
    }

private:
    double HeightOf(const Band& band) const
    {
        return Measure(*band.box, {mTable, band.first, band.end}, mArea.width());
    }

    // A header is never left at the foot of a page, nor a footer alone at the top of one.
    bool Add(Block block)
    {
        block.height = HeightOf(block.band);
        if (block.height == 0)
            return false;
        block.staysWithLast |= std::exchange(mAfterHeader, false);
        mBlocks.push_back(block);
        return true;
    }

    void AddHeader(const Band& band, size_t openGroups, bool inTable)
    {
        if (Add({.band = band, .openGroups = openGroups, .inTable = inTable}))
            mAfterHeader = true;
    }

    void AddFooter(const Band& band, size_t openGroups)
    {
        Add({.band = band, .openGroups = openGroups, .staysWithLast = true});
    }

    int EndOfGroup(const Group& group, int first, int limit) const
    {
        int end = first + 1;
        const auto same = [&](FieldIndex key) {
            return mTable.fields[key][end] == mTable.fields[key][first];
        };
        while (end < limit && std::ranges::all_of(group.keys, same))
            ++end;
        return end;
    }

    void AddRows(size_t level, int first, int limit)
    {
        if (level == mReport.groups.size()) {
            for (int row = first; row < limit; ++row)
                Add({.band = {&mReport.detail, row, row + 1}, .openGroups = level});
            return;
        }
        const Group& group = mReport.groups[level];
        for (int end = first; first < limit; first = end) {
            end = EndOfGroup(group, first, limit);
            if (group.ownPages && first > 0)
                FinishDocument(std::exchange(mDocumentStart, first), first);
            AddHeader({&group.header, first, end}, level, !group.ownPages);
            AddRows(level + 1, first, end);
            AddFooter({&group.footer, first, end}, level + 1);
        }
    }

    // Spreads the blocks gathered so far over pages of their own.
    void FinishDocument(int first, int end)
    {
        const size_t firstPage = mPages.size();
        mPageHeader = {&mReport.pageHeader, first, end};
        BeginPage({&mReport.pageFooter, first, end});
        for (auto block = mBlocks.begin(); block != mBlocks.end();) {
            const auto next = std::ranges::find(block + 1, mBlocks.end(), false, &Block::staysWithLast);
            PlaceTogether({block, next});
            block = next;
        }
        mBlocks.clear();

        int number = 0;
        for (PagePlan& page : std::span(mPages).subspan(firstPage)) {
            page.number = ++number;
            page.count = static_cast<int>(mPages.size() - firstPage);
        }
    }

    bool TallerThanAPage(const Block& block) const { return block.height > mArea.height() - mFooterHeight; }

    double LeastHeight(const Block& block) const
    {
        return MeasureLayout(*block.band.box, {mTable, block.band.first, block.band.end}, mArea.width());
    }

    void PlaceTogether(std::span<const Block> blocks)
    {
        // Blocks that must be cut anyway begin where they are, when what comes before the cut fits there.
        double height = 0;
        for (const Block& block : blocks) {
            if (TallerThanAPage(block)) {
                height += LeastHeight(block);
                break;
            }
            height += block.height;
        }
        if (height > mRoom && mPageHasBlocks)
            TurnPage(blocks.front());

        for (size_t i = 0; i < blocks.size(); ++i) {
            const Block& block = blocks[i];
            if (block.inTable)
                PutHeadings(block);
            const bool tallerThanAPage = TallerThanAPage(block);
            if (block.height > mRoom && mPageHasBlocks && !tallerThanAPage)
                TurnPage(block);
            if (block.height > mRoom || tallerThanAPage) {
                double after = 0;
                for (const Block& next : blocks.subspan(i + 1))
                    after += next.height;
                Cut(block, after);
            } else {
                Put(block.band, block.height);
            }
            mPageHasBlocks = true;
        }
    }

    // A band that is taller than a page: its layout is at fault only when it is so with each text on one
    // line. Otherwise what the data holds makes it so, and it is cut off where it leaves room for what stays
    // with it.
    void Cut(const Block& block, double after)
    {
        const Band& band = block.band;
        const double least = LeastHeight(block);
        if (least > mRoom) {
            if (!mPageHasBlocks)
                throw Error(Error::BadReport, "A band is taller than the page.");
            TurnPage(block);
            return Cut(block, after);
        }
        const bool roomAfter = mRoom - after >= least;
        Band cut = band;
        cut.cut = roomAfter ? mRoom - after : mRoom;
        Put(cut, cut.cut);
        if (roomAfter)
            mRoom = after; // exactly, so that what stays with it is not turned over by a rounding
    }

    void BeginPage(Band footer)
    {
        mPages.push_back({.footer = footer});
        mFooterHeight = HeightOf(footer);
        mRoom = mArea.height() - mFooterHeight;
        mPageHasBlocks = mPageHasHeadings = false;
    }

    void TurnPage(const Block& next)
    {
        BeginPage(mPages.back().footer);
        Put(mPageHeader);
        if (next.inTable)
            PutHeadings(next);
        for (const Group& group : std::span(mReport.groups).first(next.openGroups))
            Put({&group.continued, next.band.first, next.band.end});
    }

    void PutHeadings(const Block& next)
    {
        if (!std::exchange(mPageHasHeadings, true))
            Put({&mReport.headings, next.band.first, next.band.end});
    }

    void Put(const Band& band) { Put(band, HeightOf(band)); }

    void Put(const Band& band, double height)
    {
        mPages.back().bands.push_back(band);
        mRoom -= height;
    }

    const Definition& mReport;
    const Table& mTable;
    const QSizeF mArea;

    std::vector<Block> mBlocks; // of the document being gathered
    int mDocumentStart = 0;
    bool mAfterHeader = false;

    std::vector<PagePlan> mPages;
    Band mPageHeader;
    double mRoom = 0;         // left on the last page
    double mFooterHeight = 0; // of the last page, measured once as it begins
    bool mPageHasBlocks = false;
    bool mPageHasHeadings = false;
};

} // namespace

std::vector<PagePlan> Paginate(const Definition& report, const Table& table, QSizeF area)
{
    return Paginator(report, table, area).Run();
}

} // namespace tarn::report
