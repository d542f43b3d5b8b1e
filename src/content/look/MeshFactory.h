#pragma once
// Every mesh of the game by its resource path: the head and eyes, the locks the beard and
// hair pieces draw (a tuft for beards, "Mesh/Lock/<kind>" for hair), simple shapes, the tools
// ("Mesh/Tool/<Tool name>") and the room.

#include <map>
#include <memory>
#include <string>

#include "host/Mesh.h"

namespace content {

class MeshFactory {
public:
    using MeshMap = std::map<std::string, std::shared_ptr<host::Mesh>>;

    // How a lock's strands grow: how many, how finely they are cut along, where they root
    // (a ring of `rootOffset`, squeezed front to back by `depth`), how thick they start, how
    // far they sway (in `waves` half waves), gather toward the tip and curl toward +Z.
    struct LockShape {
        int strands = 4;
        int rings = 4;
        float rootOffset = 0.66f;
        float rootRadius = 0.34f;
        float depth = 1.0f;
        float sway = 0.12f;
        float gather = 0.75f;
        float waves = 1.0f;
        float curl = 0.0f;
    };
    // A lock of thin tapered strands about one unit long up +Y, one unit in radius at the
    // root.
    static std::shared_ptr<host::Mesh> Lock(const LockShape& shape, std::string name);
    // A beard's tuft, a long-hair lock, a short classic cut's lock.
    static std::shared_ptr<host::Mesh> Tuft();
    static std::shared_ptr<host::Mesh> LongLock();
    static std::shared_ptr<host::Mesh> ClassicLock();
    // Unit sphere, unit cube (-0.5..0.5), and a water drop about one unit across, its point
    // toward +Y.
    static MeshMap Primitives();
    // All of them, keyed by path.
    static MeshMap MakeAll();
};

}  // namespace content
