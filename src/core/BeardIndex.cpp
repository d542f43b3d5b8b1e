/*
 * Tallies records in an open-addressing hash table. Add finds or claims a slot and raises one
 * counter; Count probes the same way, so an absent key reads the zeros of an empty slot.
 */
#include "core/BeardIndex.h"

#include <bit>
#include <functional>
#include <string_view>
#include <utility>

namespace {

// Keeps the expected keys within three quarters of the table: 6 keys give 6 + 2 + 2 = 10, rounded
// up to 16 slots.
std::size_t CapacityFor(std::size_t keys) {
    return std::bit_ceil(keys + keys / 3 + 2);
}

}  // namespace

BeardIndex::BeardIndex(std::size_t expectedKeys) : slots_(CapacityFor(expectedKeys)) {}

void BeardIndex::Add(const BeardList& list, int column) {
    for (const auto& record : list) {
        const std::uint32_t hash = Hash(*record);
        std::size_t at = Find(*record, hash);
        if (!slots_[at].record) {
            // Checked only for a new key: with 16 slots the 13th makes 52 > 48. Growing moves the
            // slots, so the position must be searched again.
            if (4 * (used_ + 1) > 3 * slots_.size()) {
                Grow();
                at = Find(*record, hash);
            }
            slots_[at].hash = hash;
            slots_[at].record = record.get();
            ++used_;
        }
        ++slots_[at].counts[static_cast<std::size_t>(column)];
    }
}

std::int32_t BeardIndex::Count(const BeardDetails& record, int column) const {
    const Slot& slot = slots_[Find(record, Hash(record))];
    return slot.counts[static_cast<std::size_t>(column)];
}

std::uint32_t BeardIndex::Hash(const BeardDetails& record) {
    std::uint64_t h = std::hash<std::string_view>()(record.name);
    h ^= static_cast<std::uint64_t>(static_cast<std::uint32_t>(record.type)) * 0x9E3779B97F4A7C15u;
    return static_cast<std::uint32_t>(h ^ (h >> 32));
}

// Linear probing: the table always keeps empty slots, so one ends every failed search.
std::size_t BeardIndex::Find(const BeardDetails& record, std::uint32_t hash) const {
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        const Slot& slot = slots_[i];
        if (!slot.record) return i;
        if (slot.hash == hash && slot.record->type == record.type &&
            slot.record->name == record.name)
            return i;
    }
}

void BeardIndex::Grow() {
    std::vector<Slot> old(slots_.size() * 2);
    std::swap(old, slots_);
    const std::size_t mask = slots_.size() - 1;
    // The keys are already distinct and carry their hash, so each needs only the next empty slot,
    // with no name hashed or compared.
    for (const Slot& slot : old) {
        if (!slot.record) continue;
        std::size_t i = slot.hash & mask;
        while (slots_[i].record) i = (i + 1) & mask;
        slots_[i] = slot;
    }
}
