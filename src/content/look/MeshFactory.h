#pragma once
// Every mesh of the game by its resource path: the head and eyes, the tuft every beard and
// hair piece draws, simple shapes, the tools ("Mesh/Tool/<Tool name>") and the room.

#include <map>
#include <memory>
#include <string>

#include "host/Mesh.h"

namespace content {

class MeshFactory {
public:
    using MeshMap = std::map<std::string, std::shared_ptr<host::Mesh>>;

    // A lock of thin tapered strands one unit long up +Y, one unit in radius at the root.
    static std::shared_ptr<host::Mesh> Tuft();
    // Unit sphere, unit cube (-0.5..0.5), and a water drop about one unit across, its point
    // toward +Y.
    static MeshMap Primitives();
    // All of them, keyed by path.
    static MeshMap MakeAll();
};

}  // namespace content
