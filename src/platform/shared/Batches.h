#pragma once
// Renderers that share a mesh and a material become one batch, drawn at once however many
// copies it has; opaque batches of one material whose meshes can be placed on the CPU are then
// joined into one draw; opaque batches draw first, near to far, blended ones after, far to
// near. Which program a batch needs and whether it blends follow from its material alone.

#include <cstddef>
#include <functional>
#include <vector>

#include "platform/shared/Placement.h"

namespace host {
class Material;
class Renderer;
}  // namespace host

namespace desktop {

class GpuMesh;

enum class SurfaceProgram { Lit, Hair, Unlit, Mirror };

struct VisibleRenderer {
    host::Renderer* renderer;
    float distance;  // from the camera to the centre of its bounds
};

struct Batch {
    // What the copies share: the host mesh (a blend-shape renderer's own mix is its own), and
    // a renderer that draws it, from which the GPU copy is found.
    const void* meshKey = nullptr;
    const host::Renderer* source = nullptr;
    const host::Material* material = nullptr;
    SurfaceProgram program = SurfaceProgram::Lit;
    bool textured = false;
    bool blended = false;
    // Lit wholly at the corners ("_VertexLit" set): flat, finely built models such as the
    // room, where per-pixel light adds nothing a software renderer could afford.
    bool vertexLit = false;
    float length = 1.0f;
    float distance = 0.0f;  // of the nearest copy, for ordering
    std::vector<Placement> instances;
    // Filled in by the renderer: the GPU mesh, whether it holds every copy placed (drawn
    // once), and where its placements start in the instance buffer.
    const GpuMesh* mesh = nullptr;
    bool placed = false;
    size_t offset = 0;
    // Batches of other meshes drawn in this one's draw (see Batches::Join).
    std::vector<Batch> joined;
};

class Batches {
public:
    Batches() = delete;

    // The batches of the enabled renderers among `visible`, in order of first appearance; a
    // renderer without a material wears `fallback`, one without a mesh is left out.
    // What a batch of `material` is drawn with: program, picture, blending, light and length.
    static Batch Of(const host::Material& material);
    static void Build(const std::vector<VisibleRenderer>& visible, const host::Material& fallback,
                      std::vector<Batch>& out);
    // Moves each opaque batch that `joinable` accepts into the first such batch drawn the
    // same way (material, program, picture, light and length), whose distance becomes the
    // nearest of them: a software renderer pays for every draw, and the parts need not be
    // ordered among themselves, the depth test sorting them out. Blended batches keep their
    // own draws, whose order matters.
    static void Join(std::vector<Batch>& batches,
                     const std::function<bool(const Batch&)>& joinable);
    static std::vector<const Batch*> DrawOrder(const std::vector<Batch>& batches);
};

}  // namespace desktop
