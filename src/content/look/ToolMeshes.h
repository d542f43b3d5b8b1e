#pragma once
// The hand tools' models, one vertex-coloured mesh each at "Mesh/Tool/<Tool name>" (drawn
// with "Material/Tool"), life size in metres. Each model has its working point at the
// origin (a razor's edge, a trimmer's comb head, the scissors' tips, a comb's teeth, a
// bottle's nozzle, a brush's tip) and the side that works on the face toward -Z (the face
// looks toward +Z); handles rise up +Y, bottles hang below their nozzles. A pick shape
// wraps the mesh's bounds. The colour brush's tip is a mesh of its own,
// "Mesh/Tool/COLORTOOL_Tip", so its renderer can show the chosen dye.

#include "content/look/MeshFactory.h"
#include "host/Math.h"

namespace content {

class ToolMeshes {
public:
    static MeshFactory::MeshMap MakeAll();
};

}  // namespace content
