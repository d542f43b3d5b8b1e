#pragma once
// A material's named values with the drawing's defaults for the ones it does not set.

#include "host/Material.h"

namespace desktop {

inline const host::Vec4 kWhite(1.0f);

inline host::Vec4 ColorOr(const host::Material& m, const char* property,
                          const host::Vec4& otherwise) {
    auto it = m.colors().find(property);
    return it == m.colors().end() ? otherwise : it->second;
}

inline float FloatOr(const host::Material& m, const char* property, float otherwise) {
    auto it = m.floats().find(property);
    return it == m.floats().end() ? otherwise : it->second;
}

}  // namespace desktop
