/*
 * Maps world boxes to ranges of integer cells and keeps a slot list per cell in a linearly probed
 * hash table. Coordinates are clamped and packed into one key, which is hashed and masked to a
 * table index. The table stays at most half full, so a probe always reaches a free entry and ends.
 * The grid does not remember ranges: callers pass back the one they inserted.
 */
#include "host/ContactGrid.h"

#include <algorithm>
#include <cmath>

namespace host {
namespace {

// Cell coordinates are kept within 21 bits each so that three fit one key.
constexpr int kCoordLimit = (1 << 20) - 1;

// Rounds down, so -0.5 with cells of 1 falls in cell -1, not 0. Far positions share the outermost
// cells; insertion and lookup clamp alike, so volumes there still find each other.
int CellCoord(float v, float cellSize) {
    const float c = std::floor(v / cellSize);
    if (!(c > -static_cast<float>(kCoordLimit))) return -kCoordLimit;  // also catches NaN
    if (c > static_cast<float>(kCoordLimit)) return kCoordLimit;
    return static_cast<int>(c);
}

}  // namespace

std::int64_t ContactGrid::CellRange::count() const {
    if (max.x < min.x || max.y < min.y || max.z < min.z) return 0;
    // Widened to 64 bits before multiplying. The largest span, 2097151 cells on each axis, still
    // fits.
    return std::int64_t{max.x - min.x + 1} * (max.y - min.y + 1) * (max.z - min.z + 1);
}

std::uint64_t ContactGrid::Key(int x, int y, int z) {
    // Shifts the coordinate to 1..2097151, which is never negative and fits 21 bits. Three parts
    // fill bits 0 to 62, leaving the top bit clear as kFree requires.
    auto part = [](int v) { return static_cast<std::uint64_t>(v + kCoordLimit + 1) & 0x1fffffULL; };
    return part(x) | (part(y) << 21) | (part(z) << 42);
}

size_t ContactGrid::Hash(std::uint64_t k) {
    // A 64-bit mix, so neighbouring cells spread over the table.
    k ^= k >> 33;
    k *= 0xff51afd7ed558ccdULL;
    k ^= k >> 33;
    k *= 0xc4ceb9fe1a85ec53ULL;
    k ^= k >> 33;
    return static_cast<size_t>(k);
}

void ContactGrid::Reset(float cellSize) {
    // Zero, negative and NaN sizes fall back to 1, so CellCoord never divides by zero.
    cellSize_ = cellSize > 0.0f ? cellSize : 1.0f;
    table_.clear();
    used_ = 0;
}

ContactGrid::CellRange ContactGrid::RangeOf(const ContactShape::Aabb& box) const {
    CellRange r;
    r.min = glm::ivec3(CellCoord(box.min.x, cellSize_), CellCoord(box.min.y, cellSize_),
                       CellCoord(box.min.z, cellSize_));
    r.max = glm::ivec3(CellCoord(box.max.x, cellSize_), CellCoord(box.max.y, cellSize_),
                       CellCoord(box.max.z, cellSize_));
    return r;
}

size_t ContactGrid::IndexOf(std::uint64_t key) const {
    if (table_.empty()) return kNone;
    const size_t mask = table_.size() - 1;
    for (size_t i = Hash(key) & mask;; i = (i + 1) & mask) {
        if (table_[i].key == key) return i;
        if (table_[i].key == kFree) return kNone;
    }
}

ContactGrid::Cell& ContactGrid::FindOrAdd(std::uint64_t key) {
    // Grows before probing, since growth moves the cells. A table of 64 takes 32 keys and grows on
    // the next call. The returned reference holds only until another growth.
    if (2 * (used_ + 1) > table_.size()) Grow();
    const size_t mask = table_.size() - 1;
    for (size_t i = Hash(key) & mask;; i = (i + 1) & mask) {
        Cell& c = table_[i];
        if (c.key == key) return c;
        if (c.key == kFree) {
            c.key = key;
            ++used_;
            return c;
        }
    }
}

void ContactGrid::Grow() {
    std::vector<Cell> old;
    old.swap(table_);
    size_t live = 0;
    for (const Cell& c : old) live += (c.key != kFree && !c.slots.empty()) ? 1 : 0;
    // Leaves the table at most a quarter full: 32 occupied cells need 132 places and get 256. If
    // most keys were emptied cells, the size may stay the same or shrink.
    size_t size = 64;
    while (size < 4 * (live + 1)) size *= 2;
    table_.assign(size, Cell{kFree, {}});
    used_ = 0;
    const size_t mask = size - 1;
    for (Cell& c : old) {
        if (c.key == kFree || c.slots.empty()) continue;
        // Keys in the old table are unique, so finding a free place is enough and no comparison is
        // needed.
        size_t i = Hash(c.key) & mask;
        while (table_[i].key != kFree) i = (i + 1) & mask;
        table_[i] = std::move(c);
        ++used_;
    }
}

void ContactGrid::AddTo(int slot, int x, int y, int z) {
    FindOrAdd(Key(x, y, z)).slots.push_back(slot);
}

void ContactGrid::RemoveFrom(int slot, int x, int y, int z) {
    // Emptied cells keep their key until the table next grows, so lookups never need
    // tombstones.
    const size_t i = IndexOf(Key(x, y, z));
    if (i == kNone) return;
    std::vector<int>& slots = table_[i].slots;
    auto it = std::find(slots.begin(), slots.end(), slot);
    if (it == slots.end()) return;
    *it = slots.back();
    slots.pop_back();
}

void ContactGrid::Insert(int slot, const CellRange& range) {
    for (int z = range.min.z; z <= range.max.z; ++z)
        for (int y = range.min.y; y <= range.max.y; ++y)
            for (int x = range.min.x; x <= range.max.x; ++x) AddTo(slot, x, y, z);
}

// Needs the range the slot was last inserted with or moved to; with another one, stale entries
// would stay in the cells left out.
void ContactGrid::Remove(int slot, const CellRange& range) {
    for (int z = range.min.z; z <= range.max.z; ++z)
        for (int y = range.min.y; y <= range.max.y; ++y)
            for (int x = range.min.x; x <= range.max.x; ++x) RemoveFrom(slot, x, y, z);
}

// Going from x 0..2 to 1..3 with y and z unchanged, only cell 0 loses the slot and only cell 3
// gains it.
void ContactGrid::Move(int slot, const CellRange& from, const CellRange& to) {
    for (int z = from.min.z; z <= from.max.z; ++z)
        for (int y = from.min.y; y <= from.max.y; ++y)
            for (int x = from.min.x; x <= from.max.x; ++x)
                if (!to.Contains(x, y, z)) RemoveFrom(slot, x, y, z);
    for (int z = to.min.z; z <= to.max.z; ++z)
        for (int y = to.min.y; y <= to.max.y; ++y)
            for (int x = to.min.x; x <= to.max.x; ++x)
                if (!from.Contains(x, y, z)) AddTo(slot, x, y, z);
}

}  // namespace host
