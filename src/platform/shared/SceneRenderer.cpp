#include "platform/shared/SceneRenderer.h"

#include <algorithm>
#include <array>
#include <glm/gtc/matrix_inverse.hpp>
#include <map>

#include "host/Camera.h"
#include "host/Cameras.h"
#include "host/Light.h"
#include "host/Lighting.h"
#include "host/Material.h"
#include "host/MeshRenderer.h"
#include "host/ParticleEffect.h"
#include "host/RenderTexture.h"
#include "host/SceneObject.h"
#include "host/SkinnedMeshRenderer.h"
#include "host/World.h"
#include "platform/shared/MeshCache.h"
#include "platform/shared/PlacedCopies.h"
#include "platform/shared/RenderTargetCache.h"
#include "platform/shared/ShaderLibrary.h"
#include "platform/shared/TextureCache.h"

namespace desktop {
namespace {

constexpr int kMaxLights = ShaderLibrary::kMaxLights;
// A mirror seen in a mirror seen in a mirror...: renders nest no deeper than this.
constexpr int kMaxNesting = 4;
const host::Vec4 kWhite(1.0f);
// The warm light the rim term adds along silhouettes.
const host::Vec3 kRimColor(0.30f, 0.27f, 0.24f);

host::Vec4 ColorOr(const host::Material& m, const char* property, const host::Vec4& otherwise) {
    auto it = m.colors().find(property);
    return it == m.colors().end() ? otherwise : it->second;
}

float FloatOr(const host::Material& m, const char* property, float otherwise) {
    auto it = m.floats().find(property);
    return it == m.floats().end() ? otherwise : it->second;
}

struct LightValue {
    host::Vec4 vector;  // direction toward the light (w 0) or its position (w 1)
    host::Vec4 color;   // colour times intensity; range in w
    float strength = 0.0f;
};

// Lights the scene does not have: a warm key from the front-left of the view and a cooler,
// weaker fill from the right, placed relative to the camera so any view is well lit.
std::vector<LightValue> DefaultRig(const host::Vec3& right, const host::Vec3& up,
                                   const host::Vec3& forward) {
    const host::Vec3 key = glm::normalize(-right * 0.6f + up * 0.55f - forward * 0.6f);
    const host::Vec3 fill = glm::normalize(right * 0.8f + up * 0.1f - forward * 0.4f);
    return {
        {host::Vec4(key, 0.0f), host::Vec4(1.0f, 0.95f, 0.88f, 0.0f), 1.0f},
        {host::Vec4(fill, 0.0f), host::Vec4(0.32f, 0.34f, 0.38f, 0.0f), 0.3f},
    };
}

}  // namespace

SceneRenderer::SceneRenderer(ShaderLibrary& shaders, TextureCache& textures,
                             RenderTargetCache& targets, MeshCache& meshes, PlacedCopies& placed)
    : shaders_(shaders),
      textures_(textures),
      targets_(targets),
      meshes_(meshes),
      placed_(placed),
      fallback_(host::Material::Make("Default", "Lit")),
      scratch_(kMaxNesting) {
    fallback_->SetColor(host::Vec4(0.7f, 0.7f, 0.7f, 1.0f));
}

SceneRenderer::~SceneRenderer() = default;

void SceneRenderer::Gather(host::World& world, Gathered& out) const {
    out.renderers.clear();
    out.lights.clear();
    out.effects.clear();
    world.ForEachObject([&](host::SceneObject& o) {
        for (const auto& c : o.components()) {
            host::Component* p = c.get();
            if (!p->isActiveAndEnabled()) continue;
            if (auto* r = dynamic_cast<host::Renderer*>(p))
                out.renderers.push_back(r);
            else if (auto* l = dynamic_cast<host::Light*>(p))
                out.lights.push_back(l);
            else if (auto* e = dynamic_cast<host::ParticleEffect*>(p))
                out.effects.push_back(e);
        }
    });
}

void SceneRenderer::SetScreen(const Screen& screen) {
    screen_ = {screen.framebuffer, std::max(screen.width, 1), std::max(screen.height, 1)};
}

void SceneRenderer::DrawCameras(host::World& world, DrawStats& stats) {
    Gather(world, frame_);
    inFrame_ = true;
    // The screen starts black, so parts no camera covers never show an old frame.
    glBindFramebuffer(GL_FRAMEBUFFER, screen_.framebuffer);
    glViewport(0, 0, screen_.width, screen_.height);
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
        cameras.SetCurrent(camera);
        DrawCamera(world, *camera, stats);
    }
    cameras.SetCurrent(nullptr);
    inFrame_ = false;
}

SceneRenderer::CameraView SceneRenderer::ViewOf(const host::Camera& camera, int width,
                                                int height) const {
    CameraView v;
    const host::Mat4 view = camera.worldToCameraMatrix();
    v.viewProjection = camera.projectionMatrix() * view;
    const host::Mat4 toWorld = glm::inverse(view);
    v.position = host::Vec3(toWorld[3]);
    v.right = glm::normalize(host::Vec3(toWorld[0]));
    v.up = glm::normalize(host::Vec3(toWorld[1]));
    v.forward = -glm::normalize(host::Vec3(toWorld[2]));
    const host::Mat4& m = v.viewProjection;
    const host::Vec4 row0(m[0][0], m[1][0], m[2][0], m[3][0]);
    const host::Vec4 row1(m[0][1], m[1][1], m[2][1], m[3][1]);
    const host::Vec4 row2(m[0][2], m[1][2], m[2][2], m[3][2]);
    const host::Vec4 row3(m[0][3], m[1][3], m[2][3], m[3][3]);
    const host::Vec4 planes[6] = {row3 + row0, row3 - row0, row3 + row1,
                                  row3 - row1, row3 + row2, row3 - row2};
    std::copy(std::begin(planes), std::end(planes), std::begin(v.planes));
    v.mask = camera.cullingMask;
    v.camera = camera.GetInstanceID();
    v.viewport = host::Vec4(0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height));
    v.target = camera.targetTexture.get();
    return v;
}

SceneRenderer::Focus SceneRenderer::FocusOf(const CameraView& view,
                                            const host::Renderer& renderer) const {
    Focus focus;
    const host::Material* m = renderer.material().get();
    if (!m || m->shader().name() != "Mirror") return focus;
    auto it = m->textures().find("_ReflectionTex");
    if (it == m->textures().end() || !it->second.renderTexture) return focus;
    const host::Bounds b = renderer.bounds();
    if (b.empty) return focus;
    host::Vec2 lo(1.0f), hi(-1.0f);
    for (int corner = 0; corner < 8; ++corner) {
        const host::Vec3 p(corner & 1 ? b.max.x : b.min.x, corner & 2 ? b.max.y : b.min.y,
                           corner & 4 ? b.max.z : b.min.z);
        const host::Vec4 clip = view.viewProjection * host::Vec4(p, 1.0f);
        // A corner behind the eye projects nowhere useful: the mirror may cover anything.
        if (clip.w <= 1e-4f) return focus;
        const host::Vec2 ndc = host::Vec2(clip) / clip.w;
        lo = glm::min(lo, ndc);
        hi = glm::max(hi, ndc);
    }
    focus.target = it->second.renderTexture.get();
    focus.area = host::Vec4(glm::max(lo, host::Vec2(-1.0f)), glm::min(hi, host::Vec2(1.0f)));
    return focus;
}

void SceneRenderer::Narrow(CameraView& view, const host::Camera& camera) const {
    if (!focus_.target || view.target != focus_.target || camera.targetTexture->readBack) return;
    // A texel more on each side, for the mirror's filtered look-ups along its edges.
    const host::Vec2 size(view.viewport.z, view.viewport.w);
    const host::Vec2 lo =
        glm::max(glm::floor((host::Vec2(focus_.area.x, focus_.area.y) * 0.5f + 0.5f) * size) - 1.0f,
                 host::Vec2(0.0f));
    const host::Vec2 hi = glm::min(
        glm::ceil((host::Vec2(focus_.area.z, focus_.area.w) * 0.5f + 0.5f) * size) + 1.0f, size);
    if (hi.x <= lo.x || hi.y <= lo.y) return;
    view.scissored = true;
    view.scissor = host::Vec4(lo, hi - lo);
    // The side planes through the edges of that part of the view, in the order ViewOf makes
    // them: left, right, bottom, top.
    const host::Vec2 ndcLo = lo / size * 2.0f - 1.0f;
    const host::Vec2 ndcHi = hi / size * 2.0f - 1.0f;
    const host::Mat4& m = view.viewProjection;
    const host::Vec4 row0(m[0][0], m[1][0], m[2][0], m[3][0]);
    const host::Vec4 row1(m[0][1], m[1][1], m[2][1], m[3][1]);
    const host::Vec4 row3(m[0][3], m[1][3], m[2][3], m[3][3]);
    view.planes[0] = row0 - ndcLo.x * row3;
    view.planes[1] = ndcHi.x * row3 - row0;
    view.planes[2] = row1 - ndcLo.y * row3;
    view.planes[3] = ndcHi.y * row3 - row1;
}

bool SceneRenderer::InView(const CameraView& view, const host::Renderer& renderer,
                           float& distance) const {
    const host::Bounds b = renderer.bounds();
    if (b.empty) {
        distance = glm::distance(view.position, renderer.object().position());
        return true;
    }
    // Measured to the centre: a floor or a wall the camera stands over is near at its nearest
    // point, yet most of it lies behind what stands on it, so it draws after those.
    distance = glm::distance(view.position, (b.min + b.max) * 0.5f);
    for (const host::Vec4& p : view.planes) {
        // The box corner farthest along the plane's normal decides.
        const host::Vec3 n(p);
        const host::Vec3 corner(n.x >= 0 ? b.max.x : b.min.x, n.y >= 0 ? b.max.y : b.min.y,
                                n.z >= 0 ? b.max.z : b.min.z);
        if (glm::dot(n, corner) + p.w < 0.0f) return false;
    }
    return true;
}

void SceneRenderer::DrawCamera(host::World& world, host::Camera& camera, DrawStats& stats) {
    if (depth_ >= kMaxNesting) return;
    Gathered own;
    if (!inFrame_) Gather(world, own);
    const Gathered& scene = inFrame_ ? frame_ : own;
    Scratch& s = scratch_[static_cast<size_t>(depth_)];
    ++depth_;

    int width = screen_.width, height = screen_.height;
    if (camera.targetTexture) {
        width = camera.targetTexture->width();
        height = camera.targetTexture->height();
    }
    CameraView view = ViewOf(camera, width, height);
    Narrow(view, camera);
    s.visible.clear();
    for (host::Renderer* r : scene.renderers) {
        const int layer = r->object().layer();
        float distance = 0.0f;
        if (((view.mask >> layer) & 1) == 0 || !InView(view, *r, distance)) continue;
        s.visible.push_back({r, distance});
    }
    // Hooks first: what they render (reflections) must be finished before this camera binds
    // its own target and starts drawing.
    host::Ref<host::Camera> keep(&camera);
    const Focus outer = focus_;
    for (const Visible& v : s.visible) {
        if (!v.renderer->isActiveAndEnabled()) continue;
        focus_ = FocusOf(view, *v.renderer);
        world.DispatchWillDraw(v.renderer->object(), camera);
    }
    focus_ = outer;
    if (!keep) {
        --depth_;
        return;
    }

    BuildBatches(s);
    BindTarget(camera, view);
    DrawBatches(world, view, s, scene, stats);
    DrawParticles(view, s, scene, stats);
    glDisable(GL_SCISSOR_TEST);
    if (camera.targetTexture) targets_.ReadBack(camera.targetTexture);
    ++stats.cameras;
    --depth_;
}

void SceneRenderer::BuildBatches(Scratch& s) {
    s.batches.clear();
    std::map<std::pair<const void*, const void*>, size_t> index;
    for (const Visible& v : s.visible) {
        host::Renderer* r = v.renderer;
        if (!r->isActiveAndEnabled()) continue;
        const GpuMesh* gpu = nullptr;
        if (const auto* mr = dynamic_cast<const host::MeshRenderer*>(r))
            gpu = meshes_.Get(mr->mesh());
        else if (const auto* sk = dynamic_cast<const host::SkinnedMeshRenderer*>(r))
            gpu = meshes_.Get(*sk);
        if (!gpu) continue;
        const host::Material* material = r->material() ? r->material().get() : fallback_.get();
        auto [it, fresh] = index.try_emplace({gpu, material}, s.batches.size());
        if (fresh) {
            Batch b;
            b.mesh = gpu;
            b.material = material;
            const std::string& shader = material->shader().name();
            b.textured = material->GetTexture("_MainTex") != nullptr;
            b.program = shader == "Lit"      ? Program::Lit
                        : shader == "Hair"   ? Program::Hair
                        : shader == "Mirror" ? Program::Mirror
                                             : Program::Unlit;
            b.length = shader == "Hair" ? FloatOr(*material, "_Length", 1.0f) : 1.0f;
            b.blended = shader == "Particle" || ColorOr(*material, "_Color", kWhite).a < 0.999f;
            b.distance = 1e30f;
            s.batches.push_back(std::move(b));
        }
        Batch& b = s.batches[it->second];
        const host::Mat4& model = r->object().localToWorldMatrix();
        b.instances.push_back({model, glm::inverseTranspose(glm::mat3(model))});
        b.distance = std::min(b.distance, v.distance);
    }
}

void SceneRenderer::BindTarget(host::Camera& camera, const CameraView& view) {
    if (camera.targetTexture) {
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
    glDepthMask(GL_TRUE);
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

GlProgram& SceneRenderer::ProgramOf(const Batch& batch, const LightSet& lights) {
    switch (batch.program) {
        case Program::Lit:
            return shaders_.Lit(lights.pixel, lights.count - lights.pixel,
                                {batch.textured, lights.directional});
        case Program::Hair:
            return shaders_.Hair(lights.count, {batch.textured, lights.directional});
        case Program::Mirror:
            return shaders_.mirror;
        case Program::Unlit:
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
        return targets_.Get(value.renderTexture).color.id();
    }
    return textures_.Get(value.texture);
}

SceneRenderer::LightSet SceneRenderer::LightsFor(host::World& world, const CameraView& view,
                                                 const Gathered& scene) const {
    std::vector<LightValue> lights;
    for (const host::Light* l : scene.lights) {
        if (!l->isActiveAndEnabled()) continue;
        LightValue v;
        if (l->type == host::Light::Type::Directional) {
            v.vector = host::Vec4(-l->object().forward(), 0.0f);
            v.color = host::Vec4(l->color * l->intensity, 0.0f);
        } else {
            v.vector = host::Vec4(l->object().position(), 1.0f);
            v.color = host::Vec4(l->color * l->intensity, 1.0f / std::max(l->range, 1e-4f));
        }
        v.strength = l->intensity * std::max({l->color.r, l->color.g, l->color.b});
        lights.push_back(v);
    }
    if (scene.lights.empty()) lights = DefaultRig(view.right, view.up, view.forward);
    std::stable_sort(lights.begin(), lights.end(), [](const LightValue& a, const LightValue& b) {
        return a.strength > b.strength;
    });
    // Lights beyond the pixel-light count are lit at the corners, as far as there is room.
    LightSet set;
    set.ambient = world.Get<host::Lighting>().ambientColor;
    set.count = std::min(static_cast<int>(lights.size()), kMaxLights);
    set.pixel = std::min(set.count, world.Get<host::Lighting>().pixelLightCount());
    // Unused slots still give the highlight a direction to work with, and no light.
    for (host::Vec4& v : set.vectors) v = host::Vec4(0.0f, 1.0f, 0.0f, 0.0f);
    for (int i = 0; i < set.count; ++i) {
        set.vectors[i] = lights[static_cast<size_t>(i)].vector;
        set.colors[i] = lights[static_cast<size_t>(i)].color;
        if (set.directional == i && set.vectors[i].w == 0.0f) ++set.directional;
    }
    // Only a light lit per pixel makes a highlight.
    if (set.pixel > 0) set.keyColor = host::Vec3(set.colors[0]);
    return set;
}

void SceneRenderer::SetFrameUniforms(GlProgram& program, Program kind, const CameraView& view,
                                     const LightSet& lights) {
    glUniformMatrix4fv(program.Uniform("uViewProjection"), 1, GL_FALSE, &view.viewProjection[0][0]);
    glUniform3fv(program.Uniform("uCameraPosition"), 1, &view.position[0]);
    if (kind == Program::Mirror) glUniform4fv(program.Uniform("uViewport"), 1, &view.viewport[0]);
    if (kind == Program::Unlit || kind == Program::Mirror) return;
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
    if (batch.program == Program::Mirror) {
        glUniform4fv(program.Uniform("uColor"), 1, &color[0]);
        glBindTexture(GL_TEXTURE_2D, TextureOf(m, "_ReflectionTex", view));
        glUniform1i(program.Uniform("uReflection"), 0);
        return;
    }
    glBindTexture(GL_TEXTURE_2D, TextureOf(m, "_MainTex", view));
    glUniform1i(program.Uniform("uMainTex"), 0);
    if (batch.program != Program::Unlit) {
        // Recolouring sets the diffuse tint alongside the main colour; both tint the surface.
        color *= ColorOr(m, "_Diffusecolor", kWhite);
        const float gloss = std::clamp(FloatOr(m, "_Glossiness", 0.0f), 0.0f, 1.0f);
        glUniform1f(program.Uniform("uShininess"), 8.0f + 72.0f * gloss);
        const host::Vec3 specular = lights.keyColor * gloss;
        glUniform3fv(program.Uniform("uSpecular"), 1, &specular[0]);
    }
    glUniform4fv(program.Uniform("uColor"), 1, &color[0]);
}

void SceneRenderer::PackInstances(const CameraView& view, Scratch& s) {
    s.instanceData.clear();
    // Placed copies draw as the one copy at the origin.
    s.instanceData.emplace_back();
    for (Batch& b : s.batches) {
        if (PlacedCopies::Suits(*b.mesh, b.instances.size())) {
            b.mesh = &placed_.Get(view.camera, *b.mesh, b.material, b.instances, b.length);
            b.length = 1.0f;
            b.placed = true;
            b.offset = 0;
            continue;
        }
        b.offset = s.instanceData.size() * sizeof(GpuMesh::Instance);
        s.instanceData.insert(s.instanceData.end(), b.instances.begin(), b.instances.end());
    }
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
                                const Gathered& scene, DrawStats& stats) {
    if (s.batches.empty()) return;
    PackInstances(view, s);

    std::vector<const Batch*> order;
    for (const Batch& b : s.batches) order.push_back(&b);
    // Opaque near to far, so what lies behind fails the depth test before it is shaded;
    // blended far to near, so each covers what is behind it.
    std::stable_sort(order.begin(), order.end(), [](const Batch* a, const Batch* b) {
        if (a->blended != b->blended) return !a->blended;
        return a->blended ? a->distance > b->distance : a->distance < b->distance;
    });
    const LightSet lights = LightsFor(world, view, scene);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    // Front faces wind clockwise on screen: the host's normals point out of triangles whose
    // corners turn counter-clockwise seen from outside, and the view flips z.
    glFrontFace(GL_CW);
    glCullFace(world.Get<host::Lighting>().invertCulling ? GL_FRONT : GL_BACK);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    const GlProgram* current = nullptr;
    for (const Batch* b : order) {
        GlProgram& program = ProgramOf(*b, lights);
        if (!program.valid()) {
            if (!shaderFailureLogged_)
                world.log().Write("Drawing skips a shader: " + shaders_.failure());
            shaderFailureLogged_ = true;
            continue;
        }
        if (current != &program) {
            program.Use();
            SetFrameUniforms(program, b->program, view, lights);
            current = &program;
        }
        if (b->blended) {
            glEnable(GL_BLEND);
            glDepthMask(GL_FALSE);
        } else {
            glDisable(GL_BLEND);
            glDepthMask(GL_TRUE);
        }
        SetMaterialUniforms(program, *b, view, lights);
        const auto count = static_cast<GLsizei>(b->instances.size());
        b->mesh->DrawInstanced(instanceBuffer_.id(), static_cast<GLintptr>(b->offset),
                               b->placed ? 1 : count);
        ++stats.drawCalls;
        stats.instances += count;
        // Hands what is drawn so far to the GL at once: a software renderer shades it on its
        // other threads while this one prepares the next batch, instead of after the last.
        glFlush();
    }
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glDisable(GL_CULL_FACE);
}

void SceneRenderer::DrawParticles(const CameraView& view, Scratch& s, const Gathered& scene,
                                  DrawStats& stats) {
    struct Run {
        const host::ParticleEffect* effect;
        size_t first;
        GLsizei count;
    };
    std::vector<Run> runs;
    s.particleData.clear();
    for (const host::ParticleEffect* e : scene.effects) {
        if (!e->isActiveAndEnabled() || e->particles().empty()) continue;
        if (((view.mask >> e->object().layer()) & 1) == 0) continue;
        runs.push_back({e, s.particleData.size() / 2, static_cast<GLsizei>(e->particles().size())});
        for (const auto& p : e->particles()) {
            s.particleData.emplace_back(p.position, p.size);
            s.particleData.push_back(p.color);
        }
    }
    if (runs.empty()) return;

    if (!particleVao_) {
        particleVao_ = GlVertexArray::Make();
        particleCorners_ = GlBuffer::Make();
        particleBuffer_ = GlBuffer::Make();
        const float corners[8] = {-0.5f, -0.5f, 0.5f, -0.5f, -0.5f, 0.5f, 0.5f, 0.5f};
        glBindVertexArray(particleVao_.id());
        glBindBuffer(GL_ARRAY_BUFFER, particleCorners_.id());
        glBufferData(GL_ARRAY_BUFFER, sizeof(corners), corners, GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
        glEnableVertexAttribArray(1);
        glVertexAttribDivisor(1, 1);
        glEnableVertexAttribArray(2);
        glVertexAttribDivisor(2, 1);
    }
    glBindVertexArray(particleVao_.id());
    glBindBuffer(GL_ARRAY_BUFFER, particleBuffer_.id());
    const size_t bytes = s.particleData.size() * sizeof(host::Vec4);
    particleCapacity_ = std::max(particleCapacity_, bytes);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(particleCapacity_), nullptr,
                 GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), s.particleData.data());

    GlProgram& program = shaders_.particle;
    program.Use();
    glUniformMatrix4fv(program.Uniform("uViewProjection"), 1, GL_FALSE, &view.viewProjection[0][0]);
    glUniform3fv(program.Uniform("uCameraRight"), 1, &view.right[0]);
    glUniform3fv(program.Uniform("uCameraUp"), 1, &view.up[0]);
    glUniform1i(program.Uniform("uMainTex"), 0);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glActiveTexture(GL_TEXTURE0);
    for (const Run& run : runs) {
        const host::Material* m = run.effect->material.get();
        const host::Vec4 color = m ? ColorOr(*m, "_Color", kWhite) : kWhite;
        const bool textured = m && m->GetTexture("_MainTex") != nullptr;
        glUniform4fv(program.Uniform("uColor"), 1, &color[0]);
        glUniform1f(program.Uniform("uTextured"), textured ? 1.0f : 0.0f);
        glBindTexture(GL_TEXTURE_2D,
                      textured ? TextureOf(*m, "_MainTex", view) : textures_.white());
        const size_t base = run.first * 2 * sizeof(host::Vec4);
        glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, 2 * sizeof(host::Vec4), BufferOffset(base));
        glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, 2 * sizeof(host::Vec4),
                              BufferOffset(base + sizeof(host::Vec4)));
        glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, run.count);
        ++stats.drawCalls;
    }
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

}  // namespace desktop
