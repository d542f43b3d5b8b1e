#pragma once
// Keeps the running contact volumes and which pairs of them overlap. Each update looks again
// only at volumes marked as changed (moved, reshaped) or just added, and finds their
// neighbours through a grid; pairs between volumes that stayed put keep their state untouched,
// so the cost follows what moved rather than how many volumes there are.

#include <cstdint>
#include <vector>

#include "host/ContactGrid.h"
#include "host/ContactShape.h"

namespace host {

class ContactVolume;
class SceneObject;

class ContactBroadPhase {
public:
    // Two slots that began to overlap; `a` is the one whose move found the pair.
    struct Pair {
        int a;
        int b;
    };

    // Volumes reaching into more cells than this are kept apart and tested against all.
    static constexpr std::int64_t kMaxCellsPerVolume = 4096;
    // Cell edge as a multiple of the median volume's size.
    static constexpr float kCellsPerVolumeSize = 4.0f;

    int Add(ContactVolume& volume);
    void Remove(int slot);
    // The volume's placement or shape may have changed.
    void MarkChanged(int slot);

    // Brings the shapes of changed volumes and the grid up to date.
    void Refresh();
    // Refreshes, then appends the pairs that began to overlap since the last update.
    void Update(std::vector<Pair>& begun);

    // Identity of one registration of a slot; changes when the slot is freed.
    unsigned generation(int slot) const { return entries_[static_cast<size_t>(slot)].generation; }
    ContactVolume& volume(int slot) const { return *entries_[static_cast<size_t>(slot)].volume; }
    size_t size() const { return live_.size(); }

    // Calls fn(volume, shape, bounds) for every registered volume; exact after a Refresh.
    template <class Fn>
    void ForEach(Fn&& fn) const {
        for (int slot : live_) {
            const size_t i = static_cast<size_t>(slot);
            fn(*entries_[i].volume, entries_[i].shape, hot_[i].box);
        }
    }

private:
    struct Entry {
        ContactVolume* volume = nullptr;
        unsigned generation = 0;
        int liveIndex = -1;
        bool live = false;
        bool placed = false;     // has a shape and a place in the grid
        bool queued = false;     // listed in pending_
        bool moved = false;      // listed in moved_
        bool oversized = false;  // in oversized_ instead of the grid
        ContactShape shape = ContactShape::Sphere(Vec3(0.0f), 0.0f);
        ContactGrid::CellRange cells;
        std::vector<int> contacts;  // slots overlapping this one
    };
    // What every candidate test reads, kept apart and dense so that rejecting the many
    // candidates that do not touch stays within a few cache lines.
    struct Hot {
        ContactShape::Aabb box;
        const SceneObject* object = nullptr;
        // Per-update marks, compared with a running stamp instead of being cleared.
        std::uint64_t touchingMark = 0;
        std::uint64_t seenMark = 0;
        std::uint64_t doneMark = 0;
    };

    Entry& at(int slot) { return entries_[static_cast<size_t>(slot)]; }
    Hot& hot(int slot) { return hot_[static_cast<size_t>(slot)]; }
    void Queue(int slot);
    // Puts a slot into the grid (or among the oversized ones) by its current bounds.
    void Place(int slot);
    void Unplace(int slot);
    // Chooses the cell size again when the number of volumes has changed a lot, from the
    // volumes' typical size; true when it rebuilt the grid.
    bool ResizeGridIfNeeded();
    // Settles the overlap state of every pair that involves a moved slot.
    void UpdatePairs(int slot, std::vector<Pair>& begun);
    void TestCandidate(int slot, int other, std::uint64_t stamp, std::vector<Pair>& begun);
    static void Unlink(Entry& e, int slot);

    std::vector<Entry> entries_;
    std::vector<Hot> hot_;  // by slot, beside entries_
    std::vector<int> freeSlots_;
    std::vector<int> live_;
    std::vector<int> pending_;  // added or marked changed since the last refresh
    std::vector<int> moved_;    // placement or shape changed since the last pair update
    std::vector<int> oversized_;
    ContactGrid grid_;
    size_t gridSizedFor_ = 0;  // volume count when the cell size was chosen
    std::uint64_t stamp_ = 0;
    std::uint64_t updateStamp_ = 0;
};

}  // namespace host
