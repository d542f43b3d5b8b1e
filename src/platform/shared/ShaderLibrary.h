#pragma once
// The backend's GLSL programs, one per kind of drawing: lit surfaces ("Lit"), tufts ("Hair",
// stretched along their own axis by "_Length" and lit at their corners), unlit surfaces, the
// mirror (its reflection picture projected by screen position), particles, the interface's pictures and texts, the
// pass that smooths the edges of the scene's picture and the one that stretches it over the
// screen.

#include <array>
#include <string>

#include "platform/shared/GlProgram.h"
#include "platform/shared/LightChoice.h"

namespace desktop {

class ShaderLibrary {
public:
    static constexpr int kMaxLights = LightSet::kMaxLights;

    // False with the compiler's message when a program does not build.
    bool Build(std::string& error);

    // What else a lit program is specialised for: with or without a picture (sampling costs
    // a software renderer dearly too), and how many of the first lights are directional.
    struct Variant {
        bool textured = false;
        int directional = 0;
        size_t index() const {
            return (textured ? 1u : 0u) + 2u * static_cast<size_t>(directional);
        }
    };

    // Lit surfaces by how many lights are lit per pixel and how many more at the corners
    // (together at most kMaxLights), and tufts by their number of lights, each in every
    // variant. Made the first time they are asked for; after a program failed to build,
    // those not yet made stay empty and failure() says why. Without `wait`, a program the GL
    // is still compiling in parallel comes back pending, and is taken once asked for again
    // when it is ready.
    GlProgram& Lit(int pixelLights, int vertexLights, const Variant& variant, bool wait = true);
    GlProgram& Hair(int lights, const Variant& variant, bool wait = true);
    // Lit surfaces with every light, the highlight and the rim worked out at the corners.
    GlProgram& LitAtCorners(int lights, const Variant& variant, bool wait = true);
    // One lit, one corner-lit and one tuft program, told the light counts by uniform and
    // sampling a picture always, all made by Build: for a GL that makes programs slowly and
    // not in parallel with the frames (a browser's without KHR_parallel_shader_compile),
    // where a program per light count would stop a frame for each. Set before Build.
    void SetOneProgramPerKind(bool one) { oneProgramPerKind_ = one; }
    bool oneProgramPerKind() const { return oneProgramPerKind_; }
    // Whether the GL compiles programs in parallel with the frames (a browser's may).
    void SetParallelCompile(bool parallel) { parallelCompile_ = parallel; }
    bool parallelCompile() const { return parallelCompile_; }
    const std::string& failure() const { return failure_; }
    // How many lit, corner-lit and tuft programs have been made so far.
    int variantsMade() const { return variantsMade_; }

    GlProgram unlit;
    GlProgram mirror;
    GlProgram particle;
    GlProgram uiPictures;
    GlProgram uiTexts;
    GlProgram smooth;
    GlProgram stretch;

private:
    std::string Defines(int pixelLights, int vertexLights, const Variant& variant) const;
    // `p`, started by `start` the first time it is asked for (unless a program failed).
    template <class Start>
    GlProgram& Made(GlProgram& p, bool wait, const Start& start) {
        if (!p.started() && failure_.empty()) {
            ++variantsMade_;
            p = start();
        }
        return Taken(p, wait);
    }
    GlProgram& Taken(GlProgram& p, bool wait);

    using Variants = std::array<GlProgram, 2 * (kMaxLights + 1)>;
    std::array<std::array<Variants, kMaxLights + 1>, kMaxLights + 1> lit_;
    std::array<Variants, kMaxLights + 1> hair_;
    std::array<Variants, kMaxLights + 1> litAtCorners_;
    struct {
        GlProgram lit, litAtCorners, hair;
    } anyLights_;
    std::string failure_;
    int variantsMade_ = 0;
    bool parallelCompile_ = false;
    bool oneProgramPerKind_ = false;
};

}  // namespace desktop
