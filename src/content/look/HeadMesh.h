#pragma once
// The customer's head and eyes. The head carries two blend shapes: 0 "EyesClosed" (the upper
// lids come down to meet the lower ones) and 1 "Pain" (brows pulled down and together, lips
// drawn back from clenched teeth). Both meshes map onto the skin palette, so they share the
// face material.

#include <memory>

#include "host/Mesh.h"

namespace content {

class HeadMesh {
public:
    static constexpr int kEyesClosedShape = 0;
    static constexpr int kPainShape = 1;

    // Whether the skin shows where a beard grows: a faint blue-grey shadow over the beard's
    // region, for a man who has a beard or had one shaved off, so a shaved cheek reads as
    // shaved; a man who never wore one has clean cheeks.
    enum class Beard { Never, Grows };

    // Skin, ears, lids, brows and lips in head space.
    static std::shared_ptr<host::Mesh> Head(Beard beard);
    // Both heads, made at once for what they share (the skin's shape, the expressions).
    struct Heads {
        std::shared_ptr<host::Mesh> clean;     // Beard::Never
        std::shared_ptr<host::Mesh> stubbled;  // Beard::Grows
    };
    static Heads Both();
    // Both eyeballs, looking along +Z.
    static std::shared_ptr<host::Mesh> Eyes();
};

}  // namespace content
