/*
 * Draws each camera by one path: find what its view holds, run the pre-draw hooks, group the
 * visible renderers into batches, give them meshes, pack their instances and draw. A hook can draw
 * another camera in the middle of this, so the scratch lists are kept per nesting level and the
 * mirror focus is put back afterwards. With a software renderer, a picture drawn every frame can
 * be split over two, built up in the target's spare and swapped in when complete. Prepare, WarmUp
 * and UploadMeshes do a scene's costly first-time work in portions, through the same choice of
 * programs and meshes as the drawing.
 */
#include "platform/shared/SceneRenderer.h"

#include <algorithm>

#include "host/Camera.h"
#include "host/Cameras.h"
#include "host/Light.h"
#include "host/Lighting.h"
#include "host/Material.h"
#include "host/MeshRenderer.h"
#include "host/RenderTexture.h"
#include "host/Scene.h"
#include "host/SceneObject.h"
#include "host/SkinnedMeshRenderer.h"
#include "host/World.h"
#include "platform/shared/MaterialValues.h"
#include "platform/shared/MeshCache.h"
#include "platform/shared/PlacedCopies.h"
#include "platform/shared/RenderTargetCache.h"
#include "platform/shared/ShaderLibrary.h"
#include "platform/shared/SurfaceState.h"
#include "platform/shared/TextureCache.h"

namespace desktop {
namespace {

constexpr int kMaxLights = LightSet::kMaxLights;
// A mirror seen in a mirror seen in a mirror...: renders nest no deeper than this.
constexpr int kMaxNesting = 4;
// A narrowed view draws a texel more on each side, for the mirror's filtered look-ups along
// its edges.
constexpr float kEdgeTexels = 1.0f;
// The first part of a picture drawn over two frames reaches this share of the picture's
// width further on each side.
constexpr float kFirstPartSlack = 1.0f / 16.0f;
// The warm light the rim term adds along silhouettes.
const host::Vec3 kRimColor(0.30f, 0.27f, 0.24f);

}  // namespace

SceneRenderer::SceneRenderer(ShaderLibrary& shaders, TextureCache& textures,
                             RenderTargetCache& targets, MeshCache& meshes, PlacedCopies& placed)
    : shaders_(shaders),
      textures_(textures),
      targets_(targets),
      meshes_(meshes),
      placed_(placed),
      fallback_(host::Material::Make("Default", "Lit")),
      scratch_(kMaxNesting),
      warmUp_(targets) {
    fallback_->SetColor(host::Vec4(0.7f, 0.7f, 0.7f, 1.0f));
}

SceneRenderer::~SceneRenderer() = default;

void SceneRenderer::SetScreen(const Screen& screen) {
    screen_ = {screen.framebuffer, std::max(screen.width, 1), std::max(screen.height, 1)};
}

void SceneRenderer::DrawCameras(host::World& world, DrawStats& stats, Pass pass) {
    // One list serves the whole frame: cameras drawn from hooks read it too while inFrame_ is set,
    // instead of gathering the world again.
    frame_.Gather(world);
    inFrame_ = true;
    pass_ = pass;
    ++frameNumber_;
    // The screen starts black, so parts no camera covers never show an old frame.
    glBindFramebuffer(GL_FRAMEBUFFER, screen_.framebuffer);
    glViewport(0, 0, screen_.width, screen_.height);
    // The scissor test bounds glClear, so one left on would leave part of the old frame standing.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    host::Cameras& cameras = world.Get<host::Cameras>();
    std::vector<host::Camera*> order = cameras.all();
    std::stable_sort(order.begin(), order.end(), [](const host::Camera* a, const host::Camera* b) {
        return a->depth < b->depth;
    });
    std::vector<host::Ref<host::Camera>> refs(order.begin(), order.end());
    for (const auto& ref : refs) {
        host::Camera* camera = ref.get();
        // A pre-draw hook of an earlier camera may have switched this one off.
        if (!camera || !camera->isActiveAndEnabled()) continue;
        if (pass == Pass::ScreenHidden && !camera->targetTexture) continue;
        cameras.SetCurrent(camera);
        DrawCamera(world, *camera, stats);
    }
    cameras.SetCurrent(nullptr);
    inFrame_ = false;
    // Back to Shown, so a DrawCamera call between frames draws in full whatever the last pass was.
    pass_ = Pass::Shown;
}

bool SceneRenderer::DrawsOnScreen(host::World& world) {
    const std::vector<host::Camera*>& cameras = world.Get<host::Cameras>().all();
    return std::any_of(cameras.begin(), cameras.end(), [](const host::Camera* c) {
        return c->isActiveAndEnabled() && !c->targetTexture;
    });
}

// Picks how much of the picture this frame draws, and records the drawing on the target. For a
// reflection one camera draws from frame 10 on, the answers are Whole, First, Rest, First: frame
// 10 has no predecessor, 11 starts a pair, 12 completes it and DrawCamera then forgets the first
// part, so 13 starts again.
SceneRenderer::Part SceneRenderer::PartToDraw(const host::Camera& camera,
                                              const CameraView& view) {
    // A reflection costs a software renderer a good share of a frame, mostly for its
    // triangles, however small its picture. A picture read back is drawn whole, at once.
    if (!software_ || !inFrame_ || depth_ == 0 || !camera.targetTexture ||
        camera.targetTexture->readBack)
        return Part::Whole;
    RenderTargetCache::Target& target = targets_.Get(camera.targetTexture);
    // Worked out before the marks below are renewed. A skipped frame, or another camera drawing
    // into the same target, ends the pair.
    const bool followsOn = target.drawnFrame == frameNumber_ - 1 && target.drawnBy == &camera;
    target.drawnFrame = frameNumber_;
    target.drawnBy = &camera;
    const auto first = firstParts_.find(camera.targetTexture.get());
    const bool firstDrawn = first != firstParts_.end();
    if (followsOn && firstDrawn && Covers(first->second, view)) return Part::Rest;
    if (firstDrawn) firstParts_.erase(first);
    return followsOn && !firstDrawn ? Part::First : Part::Whole;
}

// Whether the rest, drawn in this view, stays inside the area the first part filled. A first part
// spanning x 100 to 300 covers a view from 120 to 270 but not one from 120 to 320, whose right
// edge would have no first part beneath it. A whole-picture view needs a whole-picture first part.
bool SceneRenderer::Covers(const FirstPart& first, const CameraView& view) {
    if (!first.scissored) return true;
    const host::Vec4& a = first.scissor;
    const host::Vec4& b = view.scissor;
    return view.scissored && b.x >= a.x && b.y >= a.y && b.x + b.z <= a.x + a.z &&
           b.y + b.w <= a.y + a.w;
}

// Cuts the batches down to those this frame's part draws. First records the keys of what it keeps,
// and Rest, a frame later, drops the batches found in that record. With opaque batches of 500, 300
// and 200 triangles and 100 blended, the rest starts at 100, the 500 goes first, and the other two
// go to the rest, giving 500 against 600.
void SceneRenderer::KeepPart(Part part, const CameraView& view, std::vector<Batch>& batches) {
    // Joined batches are kept or left whole, so that they are placed as they would be
    // drawn whole (and as other cameras may draw them).
    const auto keysOf = [](const Batch& b) {
        std::vector<std::pair<const void*, const host::Material*>> keys{{b.meshKey, b.material}};
        for (const Batch& j : b.joined) keys.emplace_back(j.meshKey, j.material);
        return keys;
    };
    FirstPart& first = firstParts_[view.target];
    if (part == Part::Rest) {
        // Those that came into view since the first part are drawn now.
        std::erase_if(batches, [&](const Batch& b) {
            const auto keys = keysOf(b);
            // A joined batch is dropped only when every piece of it was drawn before; with one
            // newcomer it is drawn again entire.
            return std::all_of(keys.begin(), keys.end(), [&](const auto& key) {
                return std::find(first.batches.begin(), first.batches.end(), key) !=
                       first.batches.end();
            });
        });
        return;
    }
    const auto trianglesOf = [](const Batch& b) {
        long n = static_cast<long>(b.mesh->triangleCount()) * static_cast<long>(b.instances.size());
        for (const Batch& j : b.joined)
            n += static_cast<long>(j.mesh->triangleCount()) * static_cast<long>(j.instances.size());
        return n;
    };
    // Largest first, each to the part with fewer triangles so far; blended surfaces go last,
    // over all that is opaque, so they are left to the rest.
    long inFirst = 0, inRest = 0;
    std::vector<size_t> opaque;
    for (size_t i = 0; i < batches.size(); ++i) {
        if (batches[i].blended)
            inRest += trianglesOf(batches[i]);
        else
            opaque.push_back(i);
    }
    std::stable_sort(opaque.begin(), opaque.end(), [&](size_t a, size_t b) {
        return trianglesOf(batches[a]) > trianglesOf(batches[b]);
    });
    std::vector<bool> inFirstPart(batches.size(), false);
    first.batches.clear();
    first.scissored = view.scissored;
    first.scissor = view.scissor;
    for (const size_t i : opaque) {
        const bool toFirst = inFirst <= inRest;
        (toFirst ? inFirst : inRest) += trianglesOf(batches[i]);
        if (!toFirst) continue;
        inFirstPart[i] = true;
        const auto keys = keysOf(batches[i]);
        first.batches.insert(first.batches.end(), keys.begin(), keys.end());
    }
    size_t kept = 0;
    for (size_t i = 0; i < batches.size(); ++i) {
        if (!inFirstPart[i]) continue;
        if (kept != i) batches[kept] = std::move(batches[i]);
        ++kept;
    }
    batches.resize(kept);
}

void SceneRenderer::DrawCamera(host::World& world, host::Camera& camera, DrawStats& stats) {
    if (depth_ >= kMaxNesting) return;
    DrawList own;
    if (!inFrame_) own.Gather(world);
    const DrawList& scene = inFrame_ ? frame_ : own;
    // Each level has its own lists, since this camera is still walking its visible list when a
    // hook draws another. The depth check above keeps the index in range.
    Scratch& s = scratch_[static_cast<size_t>(depth_)];
    // Each return below must undo this, or the count would creep up to the limit and cameras would
    // stop drawing.
    ++depth_;

    int width = screen_.width, height = screen_.height;
    if (camera.targetTexture) {
        width = camera.targetTexture->width();
        height = camera.targetTexture->height();
    }
    const bool readBack = camera.targetTexture && camera.targetTexture->readBack;
    CameraView view = SceneView::Of(camera, width, height);
    SceneView::Narrow(view, focus_, readBack, kEdgeTexels);
    const Part part = PartToDraw(camera, view);
    if (part == Part::First) {
        // Drawn over a wider part of the picture, so that the rest still fits in it a frame
        // later, the mirror having moved a little across the screen; what it draws is what
        // the view holds, so that its surfaces are drawn as they would be whole.
        CameraView wider = SceneView::Of(camera, width, height);
        // For a picture 512 texels wide the margin is 1 + 512 / 16 = 33 texels.
        SceneView::Narrow(wider, focus_, readBack,
                          kEdgeTexels + kFirstPartSlack * static_cast<float>(width));
        view.scissored = wider.scissored;
        view.scissor = wider.scissor;
    }
    s.visible.clear();
    for (host::Renderer* r : scene.renderers) {
        const int layer = r->object().layer();
        float distance = 0.0f;
        if (((view.mask >> layer) & 1) == 0 || !SceneView::InView(view, *r, distance)) continue;
        s.visible.push_back({r, distance});
    }
    if (pass_ == Pass::SeesOnly) {
        --depth_;
        return;
    }
    // Hooks first: what they render (reflections) must be finished before this camera binds
    // its own target and starts drawing.
    const bool hooks = pass_ == Pass::Shown || pass_ == Pass::ScreenHidden;
    // A hook may destroy this very camera, and the code after the loop reads it; the ref is empty
    // then.
    host::Ref<host::Camera> keep(&camera);
    const MirrorFocus outer = focus_;
    for (const VisibleRenderer& v : s.visible) {
        if (!hooks || !v.renderer->isActiveAndEnabled()) continue;
        // A camera drawn by this hook narrows its view by this value. It is put back after the
        // loop, because cameras drawn later at the outer level go by the value set there.
        focus_ = SceneView::FocusOf(view, *v.renderer);
        world.DispatchWillDraw(v.renderer->object(), camera);
    }
    focus_ = outer;
    if (!keep) {
        --depth_;
        return;
    }

    Batches::Build(s.visible, *fallback_, s.batches);
    // Must run before Join, whose test reads b.mesh: batches without a mesh are removed here, so
    // the pointer is set from this point on.
    ResolveMeshes(s.batches);
    Batches::Join(s.batches, [](const Batch& b) { return b.mesh->placeable(); });
    if (pass_ == Pass::PlacesOnly) {
        // Packing is what has the placed meshes made, so this pass leaves them ready for a later
        // frame without drawing.
        if (!s.batches.empty()) PackInstances(view, s);
        --depth_;
        return;
    }
    if (part != Part::Whole) KeepPart(part, view, s.batches);
    BindTarget(camera, view, part);
    DrawBatches(world, view, s, scene, stats);
    // Particles blend over finished surfaces, so a first part leaves them to the rest.
    if (part != Part::First)
        particles_.Draw(
            view, scene.effects, shaders_.particle,
            [this, &view](const host::Material* m) {
                return m ? TextureOf(*m, "_MainTex", view) : textures_.white();
            },
            stats);
    glDisable(GL_SCISSOR_TEST);
    if (part == Part::Rest) {
        // Only now is the spare complete. Until this swap, materials that show the texture sample
        // the last finished picture.
        targets_.Swap(camera.targetTexture);
        firstParts_.erase(camera.targetTexture.get());
    }
    if (camera.targetTexture) targets_.ReadBack(camera.targetTexture);
    ++stats.cameras;
    --depth_;
}

// Lists what drawing the scene will ask ProgramOf for, without needing a camera: one kind per
// renderer, repeats included, and the light sets it may meet. With two pixel lights allowed, a
// scene with a mirror gives one set made for two and one for none.
SceneRenderer::SceneKinds SceneRenderer::KindsOf(host::World& world,
                                                 const host::Scene& scene) const {
    std::vector<host::Renderer*> renderers;
    std::vector<host::Light*> lights;
    for (const auto& root : scene.roots()) {
        root->GetComponentsInChildren(renderers, true);
        root->GetComponentsInChildren(lights, false);
    }
    SceneKinds found;
    bool mirrored = false;
    for (const host::Renderer* r : renderers) {
        found.kinds.push_back(Batches::Of(r->material() ? *r->material() : *fallback_));
        mirrored |= found.kinds.back().program == SurfaceProgram::Mirror;
    }
    const host::Lighting& lighting = world.Get<host::Lighting>();
    // The axes only place the default rig, whose lights are directional whatever they are.
    const auto lightSet = [&](int pixelLights) {
        return LightChoice::For(lights, lighting.ambientColor, pixelLights, {1, 0, 0}, {0, 1, 0},
                                {0, 0, 1}, [](const host::Light& l) { return l.enabled(); });
    };
    found.sets.push_back(lightSet(lighting.pixelLightCount()));
    // A mirror's reflection is lit at the corners only.
    if (mirrored) found.sets.push_back(lightSet(0));
    return found;
}

// Asks for the scene's programs and returns true once it has been through them all and none is
// pending; until then it is to be called again. The budget counts variants made in this call and
// is checked before each request, so a budget of zero never gets past the first kind.
bool SceneRenderer::Prepare(host::World& world, const host::Scene& scene, int budget) {
    const SceneKinds found = KindsOf(world, scene);
    const int before = shaders_.variantsMade();
    bool made = true;
    for (const LightSet& set : found.sets)
        for (const Batch& kind : found.kinds) {
            if (shaders_.variantsMade() - before >= budget) return false;
            // The compound assignment always evaluates its right side, so programs are still
            // requested after one was found pending; a short-circuiting && would stop asking.
            made &= !ProgramOf(kind, set, false).pending();
        }
    return made;
}

bool SceneRenderer::WarmUp(host::World& world, const host::Scene& scene, int budget,
                           std::chrono::steady_clock::time_point until) {
    const SceneKinds found = KindsOf(world, scene);
    std::vector<DrawStateWarmUp::State> states;
    for (const LightSet& set : found.sets)
        for (const Batch& kind : found.kinds) {
            GlProgram& program = ProgramOf(kind, set, false);
            if (!program.valid()) continue;
            // A mirror reads a picture a camera drew; the others their material's own.
            const GLuint picture = kind.program == SurfaceProgram::Mirror
                                       ? warmUp_.drawnPicture()
                                       : TextureOf(*kind.material, "_MainTex", CameraView{});
            states.push_back({&program, kind.blended, picture});
        }
    return warmUp_.Draw(states, budget, until);
}

// Uploads the scene's meshes in portions, returning false while renderers remain to be visited.
// Each call starts at the first renderer again, and meshes already uploaded spend nothing. The
// budget is checked between meshes, not within one: with 10000 vertices allowed, meshes of 8000
// and 5000 both go up, and the next waits.
bool SceneRenderer::UploadMeshes(const host::Scene& scene, size_t vertexBudget,
                                 std::chrono::steady_clock::time_point until) {
    std::vector<host::Renderer*> renderers;
    for (const auto& root : scene.roots()) root->GetComponentsInChildren(renderers, true);
    size_t spent = 0;
    for (const host::Renderer* r : renderers) {
        if (spent >= vertexBudget || std::chrono::steady_clock::now() >= until) return false;
        const int before = meshes_.uploads();
        const GpuMesh* mesh = MeshOf(*r);
        if (mesh && meshes_.uploads() != before) spent += mesh->vertexCount();
    }
    return true;
}

const GpuMesh* SceneRenderer::MeshOf(const host::Renderer& renderer) {
    if (const auto* mr = dynamic_cast<const host::MeshRenderer*>(&renderer))
        return meshes_.Get(mr->mesh());
    if (const auto* sk = dynamic_cast<const host::SkinnedMeshRenderer*>(&renderer))
        return meshes_.Get(*sk);
    return nullptr;
}

void SceneRenderer::ResolveMeshes(std::vector<Batch>& batches) {
    for (Batch& b : batches) b.mesh = MeshOf(*b.source);
    std::erase_if(batches, [](const Batch& b) { return b.mesh == nullptr; });
}

void SceneRenderer::BindTarget(host::Camera& camera, const CameraView& view, Part part) {
    if (part != Part::Whole) {
        // Both parts go to the spare, so the shown picture stays untouched until the swap. The
        // framebuffer is fetched before the bind takes effect, which matters because making one
        // leaves framebuffer 0 bound.
        glBindFramebuffer(GL_FRAMEBUFFER, targets_.Spare(camera.targetTexture));
    } else if (camera.targetTexture) {
        glBindFramebuffer(GL_FRAMEBUFFER, targets_.Get(camera.targetTexture).framebuffer.id());
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, screen_.framebuffer);
    }
    glViewport(0, 0, static_cast<GLsizei>(view.viewport.z), static_cast<GLsizei>(view.viewport.w));
    // The scissor bounds the clear too, so the rest of a narrowed view's picture keeps what
    // it had: nothing looks it up.
    if (view.scissored) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(static_cast<GLint>(view.scissor.x), static_cast<GLint>(view.scissor.y),
                  static_cast<GLsizei>(view.scissor.z), static_cast<GLsizei>(view.scissor.w));
    } else {
        glDisable(GL_SCISSOR_TEST);
    }
    // A depth clear obeys the depth mask; with writes still off from blended surfaces, the old
    // depths would remain.
    glDepthMask(GL_TRUE);
    // The rest is drawn over the first part.
    if (part == Part::Rest) return;
    const host::Vec4& bg = camera.backgroundColor;
    switch (camera.clearFlags) {
        case host::Camera::ClearFlags::Skybox:
        case host::Camera::ClearFlags::SolidColor:
            glClearColor(bg.r, bg.g, bg.b, bg.a);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        case host::Camera::ClearFlags::Depth:
            glClear(GL_DEPTH_BUFFER_BIT);
            break;
        case host::Camera::ClearFlags::Nothing:
            break;
    }
}

// Splits the lights into the two counts the programs are chosen by. With five lights of which two
// are per pixel, a lit surface gets 2 and 3, and a corner-lit one without the software renderer 0
// and 5. Hair, and corner-lit surfaces in software, get 5 and 0, because their programs take a
// single count, passed as the first.
SceneRenderer::LightCounts SceneRenderer::CountsOf(const Batch& batch, const LightSet& lights) const {
    // Corner-lit surfaces and tufts light every light where their corners are.
    if (batch.program == SurfaceProgram::Hair || (batch.vertexLit && software_))
        return {lights.count, 0, lights.directional};
    const int pixel = batch.vertexLit ? 0 : lights.pixel;
    return {pixel, lights.count - pixel, lights.directional};
}

// Picks the variant for a batch's kind, texture and light counts; mirrors and unlit surfaces have
// one program each. Prepare and WarmUp choose through here as drawing does, so the same batch and
// lights lead to the same program. Without wait, it may come back still pending.
GlProgram& SceneRenderer::ProgramOf(const Batch& batch, const LightSet& lights, bool wait) {
    const LightCounts n = CountsOf(batch, lights);
    switch (batch.program) {
        case SurfaceProgram::Lit:
            if (batch.vertexLit && software_)
                return shaders_.LitAtCorners(n.pixel, {batch.textured, n.directional}, wait);
            return shaders_.Lit(n.pixel, n.vertex, {batch.textured, n.directional}, wait);
        case SurfaceProgram::Hair:
            return shaders_.Hair(n.pixel, {batch.textured, n.directional}, wait);
        case SurfaceProgram::Mirror:
            return shaders_.mirror;
        case SurfaceProgram::Unlit:
            break;
    }
    return shaders_.unlit;
}

GLuint SceneRenderer::TextureOf(const host::Material& material, const char* property,
                                const CameraView& view) {
    auto it = material.textures().find(property);
    if (it == material.textures().end()) return textures_.white();
    const auto& value = it->second;
    if (value.renderTexture) {
        // A target cannot be read while it is being drawn into.
        if (value.renderTexture.get() == view.target) return textures_.white();
        // This is the shown picture, even while a new one is being built in the spare.
        return targets_.Get(value.renderTexture).color.id();
    }
    return textures_.Get(value.texture);
}

void SceneRenderer::SetFrameUniforms(GlProgram& program, SurfaceProgram kind,
                                     const CameraView& view, const LightSet& lights) {
    glUniformMatrix4fv(program.Uniform("uViewProjection"), 1, GL_FALSE, &view.viewProjection[0][0]);
    glUniform3fv(program.Uniform("uCameraPosition"), 1, &view.position[0]);
    if (kind == SurfaceProgram::Mirror)
        glUniform4fv(program.Uniform("uViewport"), 1, &view.viewport[0]);
    if (kind == SurfaceProgram::Unlit || kind == SurfaceProgram::Mirror) return;
    glUniform4fv(program.Uniform("uLightVector"), kMaxLights, &lights.vectors[0][0]);
    glUniform4fv(program.Uniform("uLightColor"), kMaxLights, &lights.colors[0][0]);
    glUniform3fv(program.Uniform("uAmbient"), 1, &lights.ambient[0]);
    glUniform3fv(program.Uniform("uRimColor"), 1, &kRimColor[0]);
}

void SceneRenderer::SetMaterialUniforms(GlProgram& program, const Batch& batch,
                                        const CameraView& view, const LightSet& lights) {
    const host::Material& m = *batch.material;
    host::Vec4 color = ColorOr(m, "_Color", kWhite);
    glUniform1f(program.Uniform("uLength"), batch.length);
    glActiveTexture(GL_TEXTURE0);
    if (batch.program == SurfaceProgram::Mirror) {
        glUniform4fv(program.Uniform("uColor"), 1, &color[0]);
        glBindTexture(GL_TEXTURE_2D, TextureOf(m, "_ReflectionTex", view));
        glUniform1i(program.Uniform("uReflection"), 0);
        return;
    }
    glBindTexture(GL_TEXTURE_2D, TextureOf(m, "_MainTex", view));
    glUniform1i(program.Uniform("uMainTex"), 0);
    if (batch.program != SurfaceProgram::Unlit) {
        // Recolouring sets the diffuse tint alongside the main colour; both tint the surface.
        color *= ColorOr(m, "_Diffusecolor", kWhite);
        const float gloss = std::clamp(FloatOr(m, "_Glossiness", 0.0f), 0.0f, 1.0f);
        // Gloss from 0 to 1 gives a shininess from 8 to 80; 0.5 gives 44. The specular colour
        // scales with gloss too, so a material with none sends black.
        glUniform1f(program.Uniform("uShininess"), 8.0f + 72.0f * gloss);
        const host::Vec3 specular = lights.keyColor * gloss;
        glUniform3fv(program.Uniform("uSpecular"), 1, &specular[0]);
        const host::Vec3 scatter =
            lights.keyColor * host::Vec3(ColorOr(m, "_Scatter", host::Vec4(0.0f)));
        glUniform3fv(program.Uniform("uScatter"), 1, &scatter[0]);
        // With one program per kind the light counts are sent with each batch; they must come from
        // CountsOf, as the choice of program does.
        if (shaders_.oneProgramPerKind()) {
            const LightCounts n = CountsOf(batch, lights);
            glUniform1i(program.Uniform("uPixelLights"), n.pixel);
            glUniform1i(program.Uniform("uVertexLights"), n.vertex);
            glUniform1i(program.Uniform("uDirectionalLights"), n.directional);
        }
    }
    glUniform4fv(program.Uniform("uColor"), 1, &color[0]);
}

// Gathers the instances of all batches into one array, each batch noting the byte offset where its
// own begin, and uploads it once. Slot 0 is a default instance shared by the placed batches, so
// with unplaced batches of 3 and 5 copies the first starts at instance 1 and the second at
// instance 4.
void SceneRenderer::PackInstances(const CameraView& view, Scratch& s) {
    s.instanceData.clear();
    // Placed copies draw as the one copy at the origin.
    s.instanceData.emplace_back();
    for (Batch& b : s.batches) {
        if (!b.joined.empty() || PlacedCopies::Suits(*b.mesh, b.instances.size())) {
            std::vector<GpuMesh::Part> parts{{b.mesh, &b.instances}};
            for (const Batch& j : b.joined) parts.push_back({j.mesh, &j.instances});
            b.mesh = &placed_.Get(view.camera, b.material, parts, b.length);
            // The stretch is in the placed vertices already; leaving the length as it was would
            // apply it twice.
            b.length = 1.0f;
            b.placed = true;
            b.offset = 0;
            continue;
        }
        b.offset = s.instanceData.size() * sizeof(GpuMesh::Instance);
        s.instanceData.insert(s.instanceData.end(), b.instances.begin(), b.instances.end());
    }
    // One buffer serves all nesting levels, because cameras drawn from hooks have finished before
    // this one packs.
    if (!instanceBuffer_) instanceBuffer_ = GlBuffer::Make();
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_.id());
    const size_t bytes = s.instanceData.size() * sizeof(GpuMesh::Instance);
    // A fresh store each time, so the GL need not wait for draws still reading the old one.
    instanceCapacity_ = std::max(instanceCapacity_, bytes);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity_), nullptr,
                 GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), s.instanceData.data());
}

void SceneRenderer::DrawBatches(host::World& world, const CameraView& view, Scratch& s,
                                const DrawList& scene, DrawStats& stats) {
    if (s.batches.empty()) return;
    PackInstances(view, s);
    // These are pointers into s.batches, so the packing, which changes the batches, comes first
    // and the vector must stay as it is until the loop ends.
    const std::vector<const Batch*> order = Batches::DrawOrder(s.batches);
    const host::Lighting& lighting = world.Get<host::Lighting>();
    const LightSet lights =
        LightChoice::For(scene.lights, lighting.ambientColor, lighting.pixelLightCount(),
                         view.right, view.up, view.forward);

    SurfaceState::Begin(lighting.invertCulling);
    const GlProgram* current = nullptr;
    for (const Batch* b : order) {
        GlProgram& program = ProgramOf(*b, lights);
        if (!program.valid()) {
            if (!shaderFailureLogged_)
                world.log().Write("Drawing skips a shader: " + shaders_.failure());
            shaderFailureLogged_ = true;
            continue;
        }
        // A GL program keeps its uniforms while it stays in use, so the frame's are sent only on a
        // change of program; the material's can differ with each batch.
        if (current != &program) {
            program.Use();
            SetFrameUniforms(program, b->program, view, lights);
            current = &program;
        }
        SurfaceState::SetBlended(b->blended);
        SetMaterialUniforms(program, *b, view, lights);
        const auto count = static_cast<GLsizei>(b->instances.size());
        // A placed mesh holds all its copies and is drawn once, from slot 0. For 40 copies of 20
        // triangles the statistics gain 1 draw, 40 instances and 800 triangles, placed or not.
        b->mesh->DrawInstanced(instanceBuffer_.id(), static_cast<GLintptr>(b->offset),
                               b->placed ? 1 : count);
        ++stats.drawCalls;
        stats.instances += count;
        for (const Batch& j : b->joined) stats.instances += static_cast<int>(j.instances.size());
        stats.triangles += b->mesh->triangleCount() * (b->placed ? 1 : count);
        // Hands what is drawn so far to the GL at once: a software renderer shades it on its
        // other threads while this one prepares the next batch, instead of after the last.
        glFlush();
    }
    SurfaceState::End();
}

}  // namespace desktop
