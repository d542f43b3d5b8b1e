#pragma once
// FindCommon and Difference exactly as defined, as plain nested scans: the reference the
// indexed versions are checked against.

#include <algorithm>

#include "core/BeardList.h"

namespace nested_scan {

inline BeardList FindCommon(const BeardList& list1, const BeardList& list2) {
    BeardList common;
    for (const auto& a : list1)
        for (const auto& b : list2)
            if (a->name == b->name && a->type == b->type) common.push_back(a);
    return common;
}

// A copy of list1 without every record that, by identity, is in FindCommon(list1, list2).
inline BeardList Difference(const BeardList& list1, const BeardList& list2) {
    BeardList rest = list1;
    for (const auto& common : FindCommon(list1, list2))
        rest.erase(std::remove(rest.begin(), rest.end(), common), rest.end());
    return rest;
}

}  // namespace nested_scan
