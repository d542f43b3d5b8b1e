/*
 * Turns visible renderers into draws in stages: Build groups them by mesh and material with one
 * placement per copy, Join folds opaque batches that are drawn alike into the first of them, and
 * DrawOrder sorts what is left. DrawOrder returns pointers into the batch vector, so Build and
 * Join must be finished before it is called and the vector left alone while the order is in use.
 */
#include "platform/shared/Batches.h"

#include <algorithm>
#include <glm/gtc/matrix_inverse.hpp>
#include <map>
#include <string>
#include <utility>

#include "host/Material.h"
#include "host/MeshRenderer.h"
#include "host/SceneObject.h"
#include "host/SkinnedMeshRenderer.h"
#include "platform/shared/MaterialValues.h"

namespace desktop {
namespace {

// A plain renderer's key is its mesh, so its copies fall into one batch; a skinned renderer's key
// is the renderer itself, so two of them sharing a mesh stay apart. Null, for a missing mesh or
// another kind of renderer, makes Build skip it.
const void* MeshKeyOf(const host::Renderer& r) {
    if (const auto* mesh = dynamic_cast<const host::MeshRenderer*>(&r)) return mesh->mesh().get();
    if (const auto* skinned = dynamic_cast<const host::SkinnedMeshRenderer*>(&r))
        return skinned->sharedMesh() ? skinned : nullptr;
    return nullptr;
}

}  // namespace

Batch Batches::Of(const host::Material& material) {
    Batch b;
    b.material = &material;
    const std::string& shader = material.shader().name();
    b.textured = material.GetTexture("_MainTex") != nullptr;
    b.program = shader == "Lit"      ? SurfaceProgram::Lit
                : shader == "Hair"   ? SurfaceProgram::Hair
                : shader == "Mirror" ? SurfaceProgram::Mirror
                                     : SurfaceProgram::Unlit;
    b.length = shader == "Hair" ? FloatOr(material, "_Length", 1.0f) : 1.0f;
    b.vertexLit = FloatOr(material, "_VertexLit", 0.0f) > 0.5f;
    // Apart from particles, which blend whatever their colour, an alpha of 0.999 or more counts as
    // opaque.
    b.blended = shader == "Particle" || ColorOr(material, "_Color", kWhite).a < 0.999f;
    // Starts far out, so that Build's running minimum takes over the distance of the first copy
    // nearer than this.
    b.distance = 1e30f;
    return b;
}

namespace {

Batch StartBatch(const void* meshKey, const host::Renderer& source,
                 const host::Material& material) {
    Batch b = Batches::Of(material);
    b.meshKey = meshKey;
    b.source = &source;
    return b;
}

}  // namespace

void Batches::Build(const std::vector<VisibleRenderer>& visible, const host::Material& fallback,
                    std::vector<Batch>& out) {
    out.clear();
    std::map<std::pair<const void*, const void*>, size_t> index;
    for (const VisibleRenderer& v : visible) {
        const host::Renderer& r = *v.renderer;
        if (!r.isActiveAndEnabled()) continue;
        const void* meshKey = MeshKeyOf(r);
        if (!meshKey) continue;
        const host::Material& material = r.material() ? *r.material() : fallback;
        // The index stored for a new pair is the place its batch is about to take at the end of
        // the list; a known pair gives back its earlier index. Indices are kept rather than
        // pointers because push_back may move the batches.
        auto [it, fresh] = index.try_emplace({meshKey, &material}, out.size());
        if (fresh) out.push_back(StartBatch(meshKey, r, material));
        Batch& b = out[it->second];
        const host::Mat4& model = r.object().localToWorldMatrix();
        // The inverse transpose keeps normals perpendicular to their surfaces when the model is
        // scaled unevenly, which the model matrix itself would not.
        b.instances.push_back({model, glm::inverseTranspose(glm::mat3(model))});
        b.distance = std::min(b.distance, v.distance);
    }
}

void Batches::Join(std::vector<Batch>& batches,
                   const std::function<bool(const Batch&)>& joinable) {
    auto drawnAlike = [](const Batch& a, const Batch& b) {
        return a.material == b.material && a.program == b.program && a.textured == b.textured &&
               a.vertexLit == b.vertexLit && a.length == b.length;
    };
    auto joins = [&](const Batch& b) {
        return !b.blended && b.program != SurfaceProgram::Mirror && joinable(b);
    };
    std::vector<size_t> leaders;
    std::vector<bool> gone(batches.size(), false);
    for (size_t i = 0; i < batches.size(); ++i) {
        if (!joins(batches[i])) continue;
        auto leader = std::find_if(leaders.begin(), leaders.end(), [&](size_t l) {
            return drawnAlike(batches[l], batches[i]);
        });
        if (leader == leaders.end()) {
            leaders.push_back(i);
            continue;
        }
        // The leader comes earlier in the list, so it is never the batch being moved. With batches
        // 0, 1 and 2, where 0 and 2 are drawn alike, 2 goes into the joined list of 0; its emptied
        // slot stays until the loop below, so the indices in leaders remain right.
        Batch& into = batches[*leader];
        into.distance = std::min(into.distance, batches[i].distance);
        into.joined.push_back(std::move(batches[i]));
        gone[i] = true;
    }
    size_t kept = 0;
    for (size_t i = 0; i < batches.size(); ++i)
        if (!gone[i]) {
            // Closes the gaps without changing the order: if only slot 1 of three is gone, batch 2
            // moves to slot 1 and kept ends at 2. A batch already in place is not moved onto
            // itself.
            if (kept != i) batches[kept] = std::move(batches[i]);
            ++kept;
        }
    batches.erase(batches.begin() + static_cast<std::ptrdiff_t>(kept), batches.end());
}

std::vector<const Batch*> Batches::DrawOrder(const std::vector<Batch>& batches) {
    std::vector<const Batch*> order;
    order.reserve(batches.size());
    for (const Batch& b : batches) order.push_back(&b);
    // Opaque near to far, so what lies behind fails the depth test before it is shaded;
    // blended far to near, so each covers what is behind it.
    std::stable_sort(order.begin(), order.end(), [](const Batch* a, const Batch* b) {
        if (a->blended != b->blended) return !a->blended;
        return a->blended ? a->distance > b->distance : a->distance < b->distance;
    });
    return order;
}

}  // namespace desktop
