#pragma once
// A uniform grid over world space, stored sparsely by cell: each cell lists the broad-phase
// slots whose bounding boxes reach into it. Finding what is near a box then costs the cells
// the box covers, whatever the number of volumes elsewhere.

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "host/ContactShape.h"

namespace host {

class ContactGrid {
public:
    struct CellRange {
        glm::ivec3 min{0};
        glm::ivec3 max{-1};
        // Cells covered; 0 for an empty range.
        std::int64_t count() const;
        bool operator==(const CellRange& o) const { return min == o.min && max == o.max; }
    };

    // Empties the grid and sets the edge length of its cells.
    void Reset(float cellSize);
    float cellSize() const { return cellSize_; }

    CellRange RangeOf(const ContactShape::Aabb& box) const;
    void Insert(int slot, const CellRange& range);
    void Remove(int slot, const CellRange& range);

    // Calls fn(slot) for every entry of every cell in the range; a slot reaching into several
    // of those cells comes once per cell.
    template <class Fn>
    void ForEachIn(const CellRange& range, Fn&& fn) const {
        for (int z = range.min.z; z <= range.max.z; ++z)
            for (int y = range.min.y; y <= range.max.y; ++y)
                for (int x = range.min.x; x <= range.max.x; ++x) {
                    auto it = cells_.find(Key(x, y, z));
                    if (it == cells_.end()) continue;
                    for (int slot : it->second) fn(slot);
                }
    }

private:
    struct KeyHash {
        size_t operator()(std::uint64_t k) const;
    };

    static std::uint64_t Key(int x, int y, int z);
    // Drops emptied cells once they outnumber the used ones, so a volume roaming far does not
    // leave an ever-growing trail of empty cells behind it.
    void PruneEmptyCells();

    float cellSize_ = 1.0f;
    std::unordered_map<std::uint64_t, std::vector<int>, KeyHash> cells_;
    size_t emptyCells_ = 0;
};

}  // namespace host
