#pragma once
// A uniform grid over world space, stored sparsely by cell in an open-addressing table: each
// cell lists the broad-phase slots whose bounding boxes reach into it. Finding what is near a
// box then costs the cells the box covers, whatever the number of volumes elsewhere.

#include <cstdint>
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
        bool Contains(int x, int y, int z) const {
            return x >= min.x && x <= max.x && y >= min.y && y <= max.y && z >= min.z && z <= max.z;
        }
        bool operator==(const CellRange& o) const { return min == o.min && max == o.max; }
    };

    // Empties the grid and sets the edge length of its cells.
    void Reset(float cellSize);
    float cellSize() const { return cellSize_; }

    CellRange RangeOf(const ContactShape::Aabb& box) const;
    void Insert(int slot, const CellRange& range);
    void Remove(int slot, const CellRange& range);
    // Moves a slot from one range to another, touching only the cells that differ (a volume
    // moving a little each frame mostly stays in the same cells).
    void Move(int slot, const CellRange& from, const CellRange& to);

    // Calls fn(slot) for every entry of every cell in the range; a slot reaching into several
    // of those cells comes once per cell.
    template <class Fn>
    void ForEachIn(const CellRange& range, Fn&& fn) const {
        for (int z = range.min.z; z <= range.max.z; ++z)
            for (int y = range.min.y; y <= range.max.y; ++y)
                for (int x = range.min.x; x <= range.max.x; ++x) {
                    const size_t i = IndexOf(Key(x, y, z));
                    if (i == kNone) continue;
                    for (int slot : table_[i].slots) fn(slot);
                }
    }

private:
    struct Cell {
        std::uint64_t key;
        std::vector<int> slots;
    };
    static constexpr std::uint64_t kFree = ~std::uint64_t{0};  // no packed key has the top bit
    static constexpr size_t kNone = ~size_t{0};

    static std::uint64_t Key(int x, int y, int z);
    static size_t Hash(std::uint64_t key);
    size_t IndexOf(std::uint64_t key) const;  // kNone when the cell has no entry
    Cell& FindOrAdd(std::uint64_t key);
    void AddTo(int slot, int x, int y, int z);
    void RemoveFrom(int slot, int x, int y, int z);
    // Doubles the table when it is half full, dropping cells that emptied meanwhile.
    void Grow();

    float cellSize_ = 1.0f;
    std::vector<Cell> table_;  // size a power of two
    size_t used_ = 0;          // cells with a key, empty or not
};

}  // namespace host
