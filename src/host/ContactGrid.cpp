#include "host/ContactGrid.h"

#include <algorithm>
#include <cmath>

namespace host {
namespace {

// Cell coordinates are kept within 21 bits each so that three fit one key.
constexpr int kCoordLimit = (1 << 20) - 1;

int CellCoord(float v, float cellSize) {
    const float c = std::floor(v / cellSize);
    if (!(c > -static_cast<float>(kCoordLimit))) return -kCoordLimit;  // also catches NaN
    if (c > static_cast<float>(kCoordLimit)) return kCoordLimit;
    return static_cast<int>(c);
}

}  // namespace

std::int64_t ContactGrid::CellRange::count() const {
    if (max.x < min.x || max.y < min.y || max.z < min.z) return 0;
    return std::int64_t{max.x - min.x + 1} * (max.y - min.y + 1) * (max.z - min.z + 1);
}

size_t ContactGrid::KeyHash::operator()(std::uint64_t k) const {
    // A 64-bit mix, so neighbouring cells spread over the buckets.
    k ^= k >> 33;
    k *= 0xff51afd7ed558ccdULL;
    k ^= k >> 33;
    k *= 0xc4ceb9fe1a85ec53ULL;
    k ^= k >> 33;
    return static_cast<size_t>(k);
}

std::uint64_t ContactGrid::Key(int x, int y, int z) {
    auto part = [](int v) { return static_cast<std::uint64_t>(v + kCoordLimit + 1) & 0x1fffffULL; };
    return part(x) | (part(y) << 21) | (part(z) << 42);
}

void ContactGrid::Reset(float cellSize) {
    cellSize_ = cellSize > 0.0f ? cellSize : 1.0f;
    cells_.clear();
    emptyCells_ = 0;
}

ContactGrid::CellRange ContactGrid::RangeOf(const ContactShape::Aabb& box) const {
    CellRange r;
    r.min = glm::ivec3(CellCoord(box.min.x, cellSize_), CellCoord(box.min.y, cellSize_),
                       CellCoord(box.min.z, cellSize_));
    r.max = glm::ivec3(CellCoord(box.max.x, cellSize_), CellCoord(box.max.y, cellSize_),
                       CellCoord(box.max.z, cellSize_));
    return r;
}

void ContactGrid::Insert(int slot, const CellRange& range) {
    for (int z = range.min.z; z <= range.max.z; ++z)
        for (int y = range.min.y; y <= range.max.y; ++y)
            for (int x = range.min.x; x <= range.max.x; ++x) {
                std::vector<int>& cell = cells_[Key(x, y, z)];
                if (cell.empty() && cell.capacity() != 0) --emptyCells_;
                cell.push_back(slot);
            }
}

void ContactGrid::Remove(int slot, const CellRange& range) {
    for (int z = range.min.z; z <= range.max.z; ++z)
        for (int y = range.min.y; y <= range.max.y; ++y)
            for (int x = range.min.x; x <= range.max.x; ++x) {
                auto it = cells_.find(Key(x, y, z));
                if (it == cells_.end()) continue;
                std::vector<int>& cell = it->second;
                auto at = std::find(cell.begin(), cell.end(), slot);
                if (at == cell.end()) continue;
                *at = cell.back();
                cell.pop_back();
                if (cell.empty()) ++emptyCells_;
            }
    PruneEmptyCells();
}

void ContactGrid::PruneEmptyCells() {
    if (emptyCells_ < 1024 || emptyCells_ < cells_.size() - emptyCells_) return;
    for (auto it = cells_.begin(); it != cells_.end();)
        it = it->second.empty() ? cells_.erase(it) : std::next(it);
    emptyCells_ = 0;
}

}  // namespace host
