#pragma once
// A software renderer (llvmpipe) generates the code of a draw the first time it meets its
// program, blending and depth writes, the kind of picture it reads and the formats of its
// target: the first frame of a scene would pay for each way its surfaces are drawn, tens of
// milliseconds in all. Drawing one triangle each of those ways while the scene is still being
// built, a few a frame behind the loading curtain, pays for them there. The triangle goes into
// a tiny picture of the formats every camera draws into, which nothing shows, seen through a
// view of its own: neither what it draws nor where matters, only how.

#include <chrono>
#include <memory>
#include <set>
#include <tuple>
#include <vector>

#include "platform/shared/GlObject.h"
#include "platform/shared/GpuMesh.h"

namespace host {
class RenderTexture;
}

namespace desktop {

class GlProgram;
class RenderTargetCache;

class DrawStateWarmUp {
public:
    struct State {
        GlProgram* program = nullptr;
        bool blended = false;
        GLuint picture = 0;  // the texture it reads
    };

    explicit DrawStateWarmUp(RenderTargetCache& targets);
    ~DrawStateWarmUp();

    // Draws up to `budget` of the states not drawn before, each begun before `until`; true
    // when none is left.
    bool Draw(const std::vector<State>& states, int budget,
              std::chrono::steady_clock::time_point until);
    // A picture of the kind cameras draw into, for surfaces that read one (a reflection).
    GLuint drawnPicture();
    // The states drawn so far.
    int drawn() const { return static_cast<int>(drawn_.size()); }

private:
    void Begin();

    RenderTargetCache& targets_;
    std::set<std::tuple<GLuint, bool, GLuint>> drawn_;
    // Colour and 24-bit depth, as the scene's picture and a reflection have.
    std::shared_ptr<host::RenderTexture> target_;
    std::shared_ptr<host::RenderTexture> read_;
    GpuMesh triangle_;
    GlBuffer placement_;
};

}  // namespace desktop
