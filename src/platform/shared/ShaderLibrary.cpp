#include "platform/shared/ShaderLibrary.h"

namespace desktop {
namespace {

// Shared by the surface programs: one placement per instance, and "_Length" stretching the
// local y axis, which is the axis a tuft stands along.
constexpr const char* kSurfaceInputs = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aModel0;
layout(location = 5) in vec4 aModel1;
layout(location = 6) in vec4 aModel2;
layout(location = 7) in vec4 aModel3;
layout(location = 8) in vec3 aNormal0;
layout(location = 9) in vec3 aNormal1;
layout(location = 10) in vec3 aNormal2;
uniform mat4 uViewProjection;
uniform float uLength;
vec4 WorldPosition() {
    mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
    return model * vec4(aPosition.x, aPosition.y * uLength, aPosition.z, 1.0);
}
vec3 WorldNormal() { return mat3(aNormal0, aNormal1, aNormal2) * aNormal; }
)";

constexpr const char* kSurfaceVertex = R"(
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
void main() {
    vec4 world = WorldPosition();
    vWorld = world.xyz;
    vNormal = WorldNormal();
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProjection * world;
}
)";

// Wrapped diffuse for a soft terminator, a warm hemisphere ambient a little brighter from
// above, a highlight from the brightest light and a rim that lifts silhouettes off the
// background. The first PIXEL_LIGHTS lights are lit per pixel, the next VERTEX_LIGHTS at the
// corners (the mirror's reflection asks for no pixel lights). Each count has its own
// program, so the loops unroll and read the light values directly: a software renderer pays
// dearly for indexing them. Where programs are slow to make, one program is told the counts
// by uniform instead (LIGHT_COUNTS_FROM_UNIFORMS). A directional light has w = 0 (xyz toward it, unit length) and
// never fades; a point light has w = 1, its position in xyz and 1 / range in its colour's w.
// The first DIRECTIONAL_LIGHTS lights are known to be directional, so their distance, fade
// and normalising work is left out: per pixel it is a good part of the cost. The highlight uses
// Schlick's cheap stand-in for pow. Skin (a material with "_Scatter") glows warm where the
// key light turns away, as light scattered under it would.
constexpr const char* kShading = R"(
#ifdef LIGHT_COUNTS_FROM_UNIFORMS
uniform highp int uPixelLights;
uniform highp int uVertexLights;
uniform highp int uDirectionalLights;
#define PIXEL_LIGHTS uPixelLights
#define VERTEX_LIGHTS uVertexLights
#define DIRECTIONAL_LIGHTS uDirectionalLights
#endif
uniform vec3 uCameraPosition;
uniform vec3 uAmbient;
uniform vec4 uLightVector[4];
uniform vec4 uLightColor[4];
uniform float uShininess;
uniform vec3 uSpecular;
uniform vec3 uRimColor;
uniform vec3 uScatter;
vec3 Diffuse(vec3 n, vec3 world, int first, int count) {
    vec3 light = vec3(0.0);
    for (int i = first; i < first + count; ++i) {
        if (i < DIRECTIONAL_LIGHTS) {
            light += uLightColor[i].rgb * max(dot(n, uLightVector[i].xyz) * 0.74 + 0.26, 0.0);
        } else {
            vec4 lv = uLightVector[i];
            vec3 d = lv.xyz - world * lv.w;
            float squared = dot(d, d);
            float inv = inversesqrt(squared);
            float fade = clamp(1.0 - lv.w * uLightColor[i].w * squared * inv, 0.0, 1.0);
            light += uLightColor[i].rgb * (max(dot(n, d * inv) * 0.74 + 0.26, 0.0) * fade * fade);
        }
    }
    return light;
}
vec3 KeyDirection(vec3 world) {
    if (DIRECTIONAL_LIGHTS > 0) return uLightVector[0].xyz;
    return normalize(uLightVector[0].xyz - world * uLightVector[0].w);
}
vec3 Shade(vec3 n, vec3 world, vec3 albedo, vec3 light) {
    vec3 v = normalize(uCameraPosition - world);
    light += uAmbient * (0.8 + 0.2 * n.y) + Diffuse(n, world, 0, PIXEL_LIGHTS);
    vec3 key = KeyDirection(world);
    float ndh = max(dot(n, normalize(key + v + 1e-4)), 0.0);
    float highlight = ndh / (uShininess - uShininess * ndh + ndh) * step(0.0, dot(n, key));
    float rim = 1.0 - clamp(dot(n, v), 0.0, 1.0);
    // Light scattered under the skin: a warm glow just past the key light's terminator.
    float bleed = max(0.0, 1.0 - abs(dot(n, key) + 0.15) * 2.0);
    light += uScatter * bleed;
    return albedo * (light + uRimColor * (rim * rim * rim)) + uSpecular * highlight;
}
)";

// The surface stage of lit programs: the placement, and the lights lit at the corners.
constexpr const char* kLitVertex = R"(
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out vec3 vVertexLight;
void main() {
    vec4 world = WorldPosition();
    vWorld = world.xyz;
    vNormal = WorldNormal();
    vVertexLight = Diffuse(normalize(vNormal), vWorld, PIXEL_LIGHTS, VERTEX_LIGHTS);
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProjection * world;
}
)";

// A lit surface's own colour: its material's, its picture's where it has one, its corners'.
constexpr const char* kSurfaceColor = R"(
uniform vec4 uColor;
uniform sampler2D uMainTex;
vec4 SurfaceColor(vec2 uv, vec4 corner) {
#ifdef TEXTURED
    return uColor * texture(uMainTex, uv) * corner;
#else
    return uColor * corner;
#endif
}
)";

constexpr const char* kLitFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in vec3 vVertexLight;
out vec4 fragColor;
void main() {
    vec4 base = SurfaceColor(vUv, vColor);
    vec3 n = normalize(gl_FrontFacing ? vNormal : -vNormal);
    fragColor = vec4(Shade(n, vWorld, base.rgb, vVertexLight), base.a);
}
)";

// Surfaces lit wholly at their corners, highlight and rim too, for a software renderer: for
// the room's boards and panels, which fill most of the screen, the pixels then only blend
// what the corners worked out. Shade is linear in the albedo, so the light it gives white
// less the highlight it gives black is what the surface's own colour multiplies.
constexpr const char* kCornerLitVertex = R"(
out vec2 vUv;
out vec4 vColor;
out vec3 vLight;
out vec3 vHighlight;
void main() {
    vec4 world = WorldPosition();
    vec3 n = normalize(WorldNormal());
    vHighlight = Shade(n, world.xyz, vec3(0.0), vec3(0.0));
    vLight = Shade(n, world.xyz, vec3(1.0), vec3(0.0)) - vHighlight;
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProjection * world;
}
)";

constexpr const char* kCornerLitFragment = R"(
in vec2 vUv;
in vec4 vColor;
in vec3 vLight;
in vec3 vHighlight;
out vec4 fragColor;
void main() {
    vec4 base = SurfaceColor(vUv, vColor);
    fragColor = vec4(base.rgb * vLight + vHighlight, base.a);
}
)";

// Tufts are a few pixels wide, so they are lit wholly at their corners: a software renderer
// shades every tiny triangle in whole blocks of pixels, and per-pixel light there is all cost.
// The highlight runs along the strands, toward the tips (a tuft is one unit long up its y) (Kajiya-Kay: brightest where the strand lies across the half vector of
// the key light), the strand being the piece's own long axis.
constexpr const char* kHairVertex = R"(
uniform vec4 uColor;
out vec2 vUv;
out vec4 vShade;
void main() {
    vec4 world = WorldPosition();
    vec4 base = uColor * aColor;
    float along = clamp(aPosition.y, 0.0, 1.0);
    vec3 shade = Shade(normalize(WorldNormal()), world.xyz, base.rgb, vec3(0.0));
    if (PIXEL_LIGHTS > 0) {
        vec3 strand = normalize(aModel1.xyz);
        vec3 halfway = normalize(KeyDirection(world.xyz) + normalize(uCameraPosition - world.xyz));
        float across = dot(strand, halfway);
        float sheen = pow(max(1.0 - across * across, 0.0), 24.0) * along;
        shade += uLightColor[0].rgb * mix(vec3(0.5), base.rgb, 0.4) * (0.55 * sheen);
    }
    vShade = vec4(shade, base.a);
    vUv = aUv;
    gl_Position = uViewProjection * world;
}
)";

constexpr const char* kHairFragment = R"(
in vec2 vUv;
in vec4 vShade;
uniform sampler2D uMainTex;
out vec4 fragColor;
void main() {
#ifdef TEXTURED
    fragColor = vShade * texture(uMainTex, vUv);
#else
    fragColor = vShade;
#endif
}
)";

constexpr const char* kUnlitFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
uniform vec4 uColor;
uniform sampler2D uMainTex;
out vec4 fragColor;
void main() {
    fragColor = uColor * texture(uMainTex, vUv) * vColor;
}
)";

// The reflection was drawn from the mirrored camera into a picture the size of the view, so
// each fragment looks it up where it lies on the screen.
constexpr const char* kMirrorFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
uniform vec4 uColor;
uniform sampler2D uReflection;
uniform vec4 uViewport;
out vec4 fragColor;
void main() {
    vec2 uv = (gl_FragCoord.xy - uViewport.xy) / uViewport.zw;
    fragColor = vec4(texture(uReflection, uv).rgb * uColor.rgb, uColor.a);
}
)";

// Camera-facing squares, one instance per particle.
constexpr const char* kParticleVertex = R"(
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec4 aCenterSize;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
uniform vec3 uCameraRight;
uniform vec3 uCameraUp;
out vec2 vCorner;
out vec4 vColor;
void main() {
    vec3 world = aCenterSize.xyz + (uCameraRight * aCorner.x + uCameraUp * aCorner.y) * aCenterSize.w;
    vCorner = aCorner;
    vColor = aColor;
    gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

// Without a texture a particle is a soft round dot.
constexpr const char* kParticleFragment = R"(
in vec2 vCorner;
in vec4 vColor;
uniform vec4 uColor;
uniform sampler2D uMainTex;
uniform float uTextured;
out vec4 fragColor;
void main() {
    vec4 c = vColor * uColor;
    if (uTextured > 0.5) {
        c *= texture(uMainTex, vCorner + 0.5);
    } else {
        float r = length(vCorner) * 2.0;
        c.a *= 1.0 - smoothstep(0.35, 1.0, r);
    }
    if (c.a <= 0.003) discard;
    fragColor = c;
}
)";

// The scene's picture with its stair-stepped edges smoothed (a cut-down FXAA): a pixel whose
// neighbours differ in brightness is blended along the edge they make. It runs at the
// picture's own size; a picture drawn smaller is then stretched over the screen by the plain
// look-up below, which costs a software renderer a fraction of the smoothing per pixel.
constexpr const char* kFullScreenVertex = R"(
out vec2 vUv;
const vec2 kCorners[6] = vec2[6](vec2(0.0, 0.0), vec2(1.0, 0.0), vec2(0.0, 1.0),
                                 vec2(0.0, 1.0), vec2(1.0, 0.0), vec2(1.0, 1.0));
void main() {
    vec2 corner = kCorners[gl_VertexID];
    vUv = corner;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

constexpr const char* kSmoothFragment = R"(
in vec2 vUv;
uniform sampler2D uPicture;
uniform vec2 uTexel;
out vec4 fragColor;
float Luma(vec3 c) { return dot(c, vec3(0.299, 0.587, 0.114)); }
// The picture's own texels, unfiltered: a software renderer fetches one for the price of a
// quarter of a filtered look-up.
vec3 Texel(ivec2 p, ivec2 last) { return texelFetch(uPicture, clamp(p, ivec2(0), last), 0).rgb; }
void main() {
    ivec2 last = textureSize(uPicture, 0) - 1;
    ivec2 p = ivec2(gl_FragCoord.xy);
    vec3 centre = Texel(p, last);
    float nw = Luma(Texel(p + ivec2(-1, 1), last));
    float ne = Luma(Texel(p + ivec2(1, 1), last));
    float sw = Luma(Texel(p + ivec2(-1, -1), last));
    float se = Luma(Texel(p + ivec2(1, -1), last));
    float m = Luma(centre);
    float lo = min(m, min(min(nw, ne), min(sw, se)));
    float hi = max(m, max(max(nw, ne), max(sw, se)));
    if (hi - lo < max(0.04, hi * 0.12)) {
        fragColor = vec4(centre, 1.0);
        return;
    }
    vec2 dir = vec2((sw + se) - (nw + ne), (nw + sw) - (ne + se));
    float reduce = max((nw + ne + sw + se) * 0.03125, 1.0 / 128.0);
    float scale = 1.0 / (min(abs(dir.x), abs(dir.y)) + reduce);
    dir = clamp(dir * scale, vec2(-4.0), vec2(4.0)) * uTexel;
    vec3 a = 0.5 * (texture(uPicture, vUv - dir * (1.0 / 6.0)).rgb +
                    texture(uPicture, vUv + dir * (1.0 / 6.0)).rgb);
    vec3 b = 0.5 * a + 0.25 * (texture(uPicture, vUv - dir * 0.5).rgb +
                               texture(uPicture, vUv + dir * 0.5).rgb);
    float lb = Luma(b);
    fragColor = vec4(lb < lo || lb > hi ? a : b, 1.0);
}
)";

constexpr const char* kStretchFragment = R"(
in vec2 vUv;
uniform sampler2D uPicture;
out vec4 fragColor;
void main() {
    fragColor = texture(uPicture, vUv);
}
)";

// Pixels in, y up from the bottom-left. Pictures and texts have programs of their own, so
// that a software renderer runs neither the other's work nor a branch between them per pixel.
constexpr const char* kUiVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

constexpr const char* kUiPictureFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    fragColor = vColor * texture(uTexture, vUv);
}
)";

// The text atlas holds distance fields: 0.5 is the outline, smoothed over about one screen
// pixel.
constexpr const char* kUiTextFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    float d = texture(uTexture, vUv).r;
    float w = max(fwidth(d) * 0.75, 1e-3);
    fragColor = vec4(vColor.rgb, vColor.a * smoothstep(0.5 - w, 0.5 + w, d));
}
)";

}  // namespace

std::string ShaderLibrary::Defines(int pixelLights, int vertexLights, const Variant& variant) const {
    // Untextured surfaces then sample the white picture bound for them.
    if (oneProgramPerKind_) return "#define LIGHT_COUNTS_FROM_UNIFORMS\n#define TEXTURED\n";
    return "#define PIXEL_LIGHTS " + std::to_string(pixelLights) + "\n#define VERTEX_LIGHTS " +
           std::to_string(vertexLights) + "\n" + (variant.textured ? "#define TEXTURED\n" : "") +
           "#define DIRECTIONAL_LIGHTS " + std::to_string(variant.directional) + "\n";
}

bool ShaderLibrary::Build(std::string& error) {
    struct Recipe {
        GlProgram* program;
        const char* name;
        std::string_view vertex;
        std::string_view fragment;
    };
    const std::string surface = std::string(kSurfaceInputs) + kSurfaceVertex;
    const Recipe recipes[] = {
        {&unlit, "unlit", surface, kUnlitFragment},
        {&mirror, "mirror", surface, kMirrorFragment},
        {&particle, "particle", kParticleVertex, kParticleFragment},
        {&uiPictures, "ui pictures", kUiVertex, kUiPictureFragment},
        {&uiTexts, "ui texts", kUiVertex, kUiTextFragment},
        {&smooth, "smooth", kFullScreenVertex, kSmoothFragment},
        {&stretch, "stretch", kFullScreenVertex, kStretchFragment},
    };
    for (const Recipe& r : recipes) {
        *r.program = GlProgram::Build(r.name, r.vertex, r.fragment, error);
        if (!r.program->valid()) return false;
    }
    // The commonest lit program, made now so that a driver that cannot build it fails here;
    // with one program per kind, all of them, so that no later frame stops for one.
    const bool built = Lit(kMaxLights, 0, Variant{}).valid() &&
                       (!oneProgramPerKind_ ||
                        (Hair(kMaxLights, Variant{}).valid() &&
                         LitAtCorners(kMaxLights, Variant{}).valid()));
    if (!built) error = failure_;
    return built;
}

GlProgram& ShaderLibrary::Lit(int pixelLights, int vertexLights, const Variant& variant,
                              bool wait) {
    GlProgram& p =
        oneProgramPerKind_
            ? anyLights_.lit
            : lit_[static_cast<size_t>(pixelLights)][static_cast<size_t>(vertexLights)]
                  [variant.index()];
    return Made(p, wait, [&] {
        return GlProgram::Start("lit", std::string(kSurfaceInputs) + kShading + kLitVertex,
                                std::string(kShading) + kSurfaceColor + kLitFragment,
                                Defines(pixelLights, vertexLights, variant));
    });
}

GlProgram& ShaderLibrary::LitAtCorners(int lights, const Variant& variant, bool wait) {
    GlProgram& p = oneProgramPerKind_ ? anyLights_.litAtCorners
                                      : litAtCorners_[static_cast<size_t>(lights)][variant.index()];
    return Made(p, wait, [&] {
        return GlProgram::Start("lit at corners",
                                std::string(kSurfaceInputs) + kShading + kCornerLitVertex,
                                std::string(kSurfaceColor) + kCornerLitFragment,
                                Defines(lights, 0, variant));
    });
}

GlProgram& ShaderLibrary::Hair(int lights, const Variant& variant, bool wait) {
    GlProgram& p = oneProgramPerKind_ ? anyLights_.hair
                                      : hair_[static_cast<size_t>(lights)][variant.index()];
    return Made(p, wait, [&] {
        return GlProgram::Start("hair", std::string(kSurfaceInputs) + kShading + kHairVertex,
                                kHairFragment, Defines(lights, 0, variant));
    });
}

GlProgram& ShaderLibrary::Taken(GlProgram& p, bool wait) {
    if (p.pending() && (wait || p.Ready(parallelCompile_))) p.Finish(failure_);
    return p;
}

}  // namespace desktop
