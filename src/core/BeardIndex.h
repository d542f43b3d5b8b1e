#pragma once
// Counts records by name and type, in up to three columns (one per list added), so that
// comparing beards of many thousand pieces costs one hash lookup per record instead of a
// scan of the other list. The table is one flat array: chasing list nodes is what costs.
// It points at the records added: they must outlive the index and keep their names.

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/BeardList.h"

class BeardIndex {
public:
    static constexpr int kColumns = 3;
    using Counts = std::array<std::int32_t, kColumns>;

    // expectedKeys sizes the table; more keys than that only cost a regrowth.
    explicit BeardIndex(std::size_t expectedKeys);

    // Counts every record of list in column (0 to kColumns - 1).
    void Add(const BeardList& list, int column);

    // How many records with record's name and type were added to column.
    std::int32_t Count(const BeardDetails& record, int column) const;

    // Calls visit(counts) once for every distinct name and type added.
    template <class Visit>
    void ForEachKey(Visit visit) const {
        for (const Slot& slot : slots_)
            if (slot.record) visit(slot.counts);
    }

private:
    struct Slot {
        std::uint32_t hash = 0;
        Counts counts{};
        const BeardDetails* record = nullptr;  // first record added with this name and type
    };

    static std::uint32_t Hash(const BeardDetails& record);
    // Index of the slot holding record's name and type, or of the empty slot where it goes.
    std::size_t Find(const BeardDetails& record, std::uint32_t hash) const;
    void Grow();

    std::vector<Slot> slots_;  // a power of two in size, at most three quarters full
    std::size_t used_ = 0;
};
