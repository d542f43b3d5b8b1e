#pragma once
// Draws the 3D world for each camera: the renderers on the layers in its culling mask that lie
// in its view (SceneView), batched (Batches) and lit per pixel (LightChoice), then particles
// (ParticlePass). Before a camera draws an object the object's pre-draw hooks run (the mirror
// renders its reflection there), so those nested renders are done before this camera binds
// its target; a reflection rendered from a mirror's hook draws only the part of the picture
// the mirror covers on screen. Opaque batches of one material whose meshes are small enough
// are joined and placed into one mesh, as are a batch's copies of such a mesh; the others
// are instanced.

#include <chrono>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "host/Math.h"
#include "platform/shared/Batches.h"
#include "platform/shared/DrawList.h"
#include "platform/shared/DrawStateWarmUp.h"
#include "platform/shared/DrawStats.h"
#include "platform/shared/GlObject.h"
#include "platform/shared/GpuMesh.h"
#include "platform/shared/LightChoice.h"
#include "platform/shared/ParticlePass.h"
#include "platform/shared/SceneView.h"

namespace host {
class Camera;
class Material;
class Renderer;
class RenderTexture;
class Scene;
class World;
}  // namespace host

namespace desktop {

class GlProgram;
class MeshCache;
class PlacedCopies;
class RenderTargetCache;
class ShaderLibrary;
class TextureCache;

class SceneRenderer {
public:
    SceneRenderer(ShaderLibrary& shaders, TextureCache& textures, RenderTargetCache& targets,
                  MeshCache& meshes, PlacedCopies& placed);
    ~SceneRenderer();

    // What cameras without a target texture draw into: the window's framebuffer (0), or a
    // smaller picture that is stretched over it afterwards.
    struct Screen {
        GLuint framebuffer = 0;
        int width = 1;
        int height = 1;
    };
    void SetScreen(const Screen& screen);
    // On a software renderer surfaces marked "_VertexLit" are lit wholly at their corners;
    // elsewhere only their lights are, the highlight and rim still per pixel.
    // It also draws a camera's picture drawn inside another camera's (a reflection) over two
    // frames (see Part).
    void SetSoftware(bool software) { software_ = software; }

    // Which cameras DrawCameras draws, and how far: every one; while the screen is hidden,
    // only those drawing into pictures; or, to make ready what the cameras' own first draws
    // would do where nothing shows (see FrameRenderer::WarmScene), every one without the
    // objects' pre-draw hooks, only working out what it sees, only placing its copies too, or
    // drawing as well.
    enum class Pass { Shown, ScreenHidden, SeesOnly, PlacesOnly, WithoutHooks };
    // Draws the running cameras of the pass in increasing depth.
    void DrawCameras(host::World& world, DrawStats& stats, Pass pass = Pass::Shown);
    // Whether a running camera draws onto the screen rather than into a picture.
    static bool DrawsOnScreen(host::World& world);
    // Draws one camera now, into its target texture or the screen.
    void DrawCamera(host::World& world, host::Camera& camera, DrawStats& stats);
    // Starts up to `budget` of the lit and tuft programs that `scene`, still being built, will
    // draw with (its renderers, shown or hidden, in the light its lights will give), and
    // takes those ready, so that its first frames need not make them: a browser stops for
    // each. True when all are made.
    bool Prepare(host::World& world, const host::Scene& scene, int budget);
    // Draws up to `budget` of the ways `scene`, still being built, will draw its surfaces, once
    // each, where nothing shows (see DrawStateWarmUp), each begun before `until`; its programs
    // are to be made first. True when none is left.
    bool WarmUp(host::World& world, const host::Scene& scene, int budget,
                std::chrono::steady_clock::time_point until);
    // The ways drawn so far.
    int statesWarmedUp() const { return warmUp_.drawn(); }
    // Uploads the meshes of `scene`, still being built, shown or hidden, until about
    // `vertexBudget` vertices went this call or `until` has come (each mesh begun before it),
    // so that its first frame need not: a browser spends a millisecond or more on a large one.
    // True when none is left.
    bool UploadMeshes(const host::Scene& scene, size_t vertexBudget,
                      std::chrono::steady_clock::time_point until);

private:
    // Kept per nesting level, so a nested render does not clobber its caller's.
    struct Scratch {
        std::vector<VisibleRenderer> visible;
        std::vector<Batch> batches;
        std::vector<GpuMesh::Instance> instanceData;
    };

    // What the renderers of `scene`, shown or hidden, are drawn as, and the lights they will be
    // drawn in.
    struct SceneKinds {
        std::vector<Batch> kinds;
        std::vector<LightSet> sets;
    };
    SceneKinds KindsOf(host::World& world, const host::Scene& scene) const;
    // The renderer's GPU mesh, uploaded if it is not yet; null when it has none to draw.
    const GpuMesh* MeshOf(const host::Renderer& renderer);
    // Finds each batch's GPU mesh and drops the batches that have none.
    void ResolveMeshes(std::vector<Batch>& batches);
    // Puts the copies of small meshes in place and the rest into the instance buffer.
    void PackInstances(const CameraView& view, Scratch& s);
    // How much of a camera's picture this frame draws. On a software renderer a camera drawn
    // inside another one (a reflection) draws about half its triangles one frame and the rest
    // the next, into its picture's spare, which is shown once whole: no frame pays for all
    // of it, and no frame shows a picture half drawn. It is drawn whole where it cannot
    // follow on from the frame before: first drawn, not drawn last frame, drawn into by
    // another camera since, or, for the rest, narrowed to a part of the picture the first
    // part did not cover (the mirror moved across the screen).
    enum class Part { Whole, First, Rest };
    // What the first part of a picture drawn over two frames drew, and where.
    struct FirstPart {
        std::vector<std::pair<const void*, const host::Material*>> batches;  // mesh, material
        bool scissored = false;
        host::Vec4 scissor{0.0f};
    };
    Part PartToDraw(const host::Camera& camera, const CameraView& view);
    // Whether the first part's picture holds all that `view` shows of it.
    static bool Covers(const FirstPart& first, const CameraView& view);
    // Keeps the batches (joined ones whole) `part` of `view` draws: of the first part, opaque
    // ones up to half the triangles, remembered with where they were drawn; of the rest,
    // those the first part did not draw.
    void KeepPart(Part part, const CameraView& view, std::vector<Batch>& batches);
    void BindTarget(host::Camera& camera, const CameraView& view, Part part);
    void SetFrameUniforms(GlProgram& program, SurfaceProgram kind, const CameraView& view,
                          const LightSet& lights);
    void SetMaterialUniforms(GlProgram& program, const Batch& batch, const CameraView& view,
                             const LightSet& lights);
    GLuint TextureOf(const host::Material& material, const char* property, const CameraView& view);
    // Without `wait`, a program still compiling in parallel may come back pending.
    // The lights a surface's program lights per pixel and at its corners, of which the first
    // are directional: what its program is made for, or told by uniform.
    struct LightCounts {
        int pixel = 0;
        int vertex = 0;
        int directional = 0;
    };
    LightCounts CountsOf(const Batch& batch, const LightSet& lights) const;
    GlProgram& ProgramOf(const Batch& batch, const LightSet& lights, bool wait = true);
    void DrawBatches(host::World& world, const CameraView& view, Scratch& s, const DrawList& scene,
                     DrawStats& stats);

    ShaderLibrary& shaders_;
    TextureCache& textures_;
    RenderTargetCache& targets_;
    MeshCache& meshes_;
    PlacedCopies& placed_;
    std::shared_ptr<host::Material> fallback_;
    Screen screen_;
    DrawList frame_;
    bool inFrame_ = false;
    Pass pass_ = Pass::Shown;  // of this frame's cameras
    long frameNumber_ = 0;
    bool software_ = false;
    bool shaderFailureLogged_ = false;
    int depth_ = 0;
    MirrorFocus focus_;
    std::unordered_map<const host::RenderTexture*, FirstPart> firstParts_;  // by picture
    std::vector<Scratch> scratch_;
    GlBuffer instanceBuffer_;
    size_t instanceCapacity_ = 0;
    ParticlePass particles_;
    DrawStateWarmUp warmUp_;
};

}  // namespace desktop
