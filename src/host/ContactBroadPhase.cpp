/*
 * Turns change notices into newly overlapping pairs. Add and MarkChanged queue a slot; Refresh
 * recomputes queued shapes, regrids the ones that differ and lists them in moved_; Update then
 * retests each moved slot against its grid neighbours. Contacts are stored on both partners, so
 * each link or unlink has to touch both entries. Ended pairs are dropped silently, and only new
 * ones are reported.
 */
#include "host/ContactBroadPhase.h"

#include <algorithm>

#include "host/ContactVolume.h"
#include "host/SceneObject.h"

namespace host {

int ContactBroadPhase::Add(ContactVolume& volume) {
    int slot = 0;
    if (!freeSlots_.empty()) {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        slot = static_cast<int>(entries_.size());
        entries_.emplace_back();
        hot_.emplace_back();
    }
    // Taken after the vectors may have grown, since growth would leave an earlier reference
    // dangling.
    Entry& e = at(slot);
    e.volume = &volume;
    hot(slot).object = &volume.object();
    e.live = true;
    e.placed = false;
    e.liveIndex = static_cast<int>(live_.size());
    live_.push_back(slot);
    Queue(slot);
    return slot;
}

// The slot may still be listed in pending_ or moved_; Refresh and Update skip it there through its
// live flag.
void ContactBroadPhase::Remove(int slot) {
    Entry& e = at(slot);
    for (int other : e.contacts) Unlink(at(other), slot);
    e.contacts.clear();
    Unplace(slot);
    // Fills the gap in live_ with its last slot. If that is this same slot, the index written for
    // it is stale, which is why liveIndex is reset only afterwards.
    const int last = live_.back();
    live_[static_cast<size_t>(e.liveIndex)] = last;
    at(last).liveIndex = e.liveIndex;
    live_.pop_back();
    e.liveIndex = -1;
    e.live = false;
    e.volume = nullptr;
    hot(slot).object = nullptr;
    // Anything still naming this registration (an enter about to be delivered) sees it gone.
    ++e.generation;
    freeSlots_.push_back(slot);
}

void ContactBroadPhase::MarkChanged(int slot) {
    Queue(slot);
}

void ContactBroadPhase::Queue(int slot) {
    Entry& e = at(slot);
    if (e.queued) return;
    e.queued = true;
    pending_.push_back(slot);
}

void ContactBroadPhase::Place(int slot) {
    Entry& e = at(slot);
    const ContactGrid::CellRange range = grid_.RangeOf(hot(slot).box);
    e.oversized = range.count() > kMaxCellsPerVolume;
    if (e.oversized) {
        oversized_.push_back(slot);
    } else {
        grid_.Insert(slot, range);
        e.cells = range;
    }
    e.placed = true;
}

void ContactBroadPhase::Unplace(int slot) {
    Entry& e = at(slot);
    if (!e.placed) return;
    if (e.oversized) {
        auto it = std::find(oversized_.begin(), oversized_.end(), slot);
        *it = oversized_.back();
        oversized_.pop_back();
    } else {
        grid_.Remove(slot, e.cells);
    }
    e.placed = false;
}

bool ContactBroadPhase::ResizeGridIfNeeded() {
    const size_t n = live_.size();
    if (n == 0) return false;
    // Keeps the cell size until the count doubles or falls to a quarter: sized for 100 volumes, it
    // rebuilds at 200 or at 25, not at 199 or 26.
    if (gridSizedFor_ != 0 && n < 2 * gridSizedFor_ && 4 * n > gridSizedFor_) return false;
    // Cells a few times the median volume's size: a typical volume then reaches into one to
    // eight cells, and a volume several times larger (a tool among beard pieces) into tens
    // rather than hundreds.
    std::vector<float> extents;
    extents.reserve(n);
    for (int slot : live_) {
        const ContactShape::Aabb& b = hot(slot).box;
        const Vec3 size = b.max - b.min;
        extents.push_back(std::max(size.x, std::max(size.y, size.z)));
    }
    // For an even count this takes the upper middle: sizes 1, 2, 3, 10 give 3, so cells of 12. The
    // floor keeps the edge above zero when the volumes have no size.
    auto mid = extents.begin() + static_cast<std::ptrdiff_t>(n / 2);
    std::nth_element(extents.begin(), mid, extents.end());
    grid_.Reset(std::max(kCellsPerVolumeSize * *mid, 1e-4f));
    oversized_.clear();
    for (int slot : live_) {
        // Reset has already dropped every cell, so the flag is cleared directly instead of going
        // through Unplace.
        at(slot).placed = false;
        Place(slot);
    }
    gridSizedFor_ = n;
    return true;
}

void ContactBroadPhase::Refresh() {
    if (pending_.empty()) return;
    std::vector<int> changed;
    for (int slot : pending_) {
        Entry& e = at(slot);
        e.queued = false;
        if (!e.live) continue;
        const ContactShape shape = e.volume->WorldShape();
        // A marked volume that did not really change costs no pair tests. The placed check matters
        // for a reused slot, whose stored shape belongs to its former volume.
        if (e.placed && shape == e.shape) continue;
        e.shape = shape;
        hot(slot).box = shape.bounds();
        changed.push_back(slot);
    }
    pending_.clear();
    // Must follow the loop above, because a rebuild reads the box of every live slot, including
    // those just added.
    const bool rebuilt = ResizeGridIfNeeded();
    for (int slot : changed) {
        Entry& e = at(slot);
        if (!rebuilt) {
            const ContactGrid::CellRange range = grid_.RangeOf(hot(slot).box);
            const bool oversized = range.count() > kMaxCellsPerVolume;
            // A volume that was oversized and still is needs nothing here, as oversized_ holds no
            // position.
            if (e.placed && !oversized && !e.oversized) {
                grid_.Move(slot, e.cells, range);
                e.cells = range;
            } else if (!e.placed || oversized != e.oversized) {
                Unplace(slot);
                Place(slot);
            }
        }
        if (!e.moved) {
            e.moved = true;
            moved_.push_back(slot);
        }
    }
}

void ContactBroadPhase::Update(std::vector<Pair>& begun) {
    Refresh();
    ++updateStamp_;
    for (int slot : moved_) {
        Entry& e = at(slot);
        e.moved = false;
        if (!e.live) continue;
        UpdatePairs(slot, begun);
        // Set only once the slot's pairs are settled; slots handled later in this update then
        // leave those pairs alone.
        hot(slot).doneMark = updateStamp_;
    }
    moved_.clear();
}

void ContactBroadPhase::UpdatePairs(int slot, std::vector<Pair>& begun) {
    Entry& e = at(slot);
    const std::uint64_t stamp = ++stamp_;
    // Marks the current partners. TestCandidate clears the mark of each one still touching, so a
    // mark that survives the visits points to a pair that may have ended.
    for (int other : e.contacts) hot(other).touchingMark = stamp;
    auto visit = [&](int other) { TestCandidate(slot, other, stamp, begun); };
    // An oversized volume has no cells to search, so it meets every live one. Others must also
    // visit oversized_, whose members the grid does not know.
    if (e.oversized) {
        for (int other : live_) visit(other);
    } else {
        grid_.ForEachIn(e.cells, visit);
        for (int other : oversized_) visit(other);
    }
    // Partners still marked were not found touching again: those pairs ended, unless the
    // partner moved too and already settled the pair in this update.
    for (size_t i = 0; i < e.contacts.size();) {
        const int other = e.contacts[i];
        if (hot(other).touchingMark == stamp && hot(other).doneMark != updateStamp_) {
            Unlink(at(other), slot);
            e.contacts[i] = e.contacts.back();
            e.contacts.pop_back();
        } else {
            ++i;
        }
    }
}

void ContactBroadPhase::TestCandidate(int slot, int other, std::uint64_t stamp,
                                      std::vector<Pair>& begun) {
    if (other == slot) return;
    Hot& o = hot(other);
    // A partner sharing several cells with this slot is visited once per cell but tested once.
    if (o.seenMark == stamp) return;
    o.seenMark = stamp;
    if (o.doneMark == updateStamp_) return;
    const Hot& self = hot(slot);
    // Volumes of one object never report each other.
    if (o.object == self.object || !self.box.Overlaps(o.box)) return;
    if (!at(slot).shape.Overlaps(at(other).shape)) return;
    if (o.touchingMark == stamp) {
        // Stamps start at 1, so 0 can never match a later one.
        o.touchingMark = 0;  // still touching
        return;
    }
    at(slot).contacts.push_back(other);
    at(other).contacts.push_back(slot);
    begun.push_back({slot, other});
}

void ContactBroadPhase::Unlink(Entry& e, int slot) {
    auto it = std::find(e.contacts.begin(), e.contacts.end(), slot);
    if (it == e.contacts.end()) return;
    *it = e.contacts.back();
    e.contacts.pop_back();
}

}  // namespace host
