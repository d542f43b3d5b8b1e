#include "platform/desktop/ShaderLibrary.h"

namespace desktop {
namespace {

// Shared by the surface programs: one placement per instance, and "_Length" stretching the
// local y axis, which is the axis a tuft stands along.
constexpr const char* kSurfaceVertex = R"(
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
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
void main() {
    mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
    vec4 world = model * vec4(aPosition.x, aPosition.y * uLength, aPosition.z, 1.0);
    vWorld = world.xyz;
    vNormal = mat3(aNormal0, aNormal1, aNormal2) * aNormal;
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProjection * world;
}
)";

// Wrapped diffuse for a soft terminator, a gentle highlight, a warm hemisphere ambient that
// is a little brighter from above, and a rim that lifts silhouettes off the background.
constexpr const char* kLitFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
uniform vec4 uColor;
uniform vec4 uDiffuse;
uniform float uGloss;
uniform sampler2D uMainTex;
uniform vec3 uCameraPosition;
uniform vec3 uAmbient;
uniform int uLightCount;
uniform vec4 uLightVector[4];
uniform vec4 uLightColor[4];
uniform vec3 uRimColor;
out vec4 fragColor;
void main() {
    vec4 base = uColor * uDiffuse * texture(uMainTex, vUv) * vColor;
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    vec3 v = normalize(uCameraPosition - vWorld);
    vec3 light = uAmbient * (0.8 + 0.2 * n.y);
    vec3 highlight = vec3(0.0);
    float shininess = mix(8.0, 80.0, clamp(uGloss, 0.0, 1.0));
    for (int i = 0; i < uLightCount; ++i) {
        vec3 l = uLightVector[i].xyz;
        float fade = 1.0;
        if (uLightVector[i].w > 0.5) {
            vec3 d = l - vWorld;
            float dist = length(d);
            l = d / max(dist, 1e-4);
            fade = clamp(1.0 - dist / max(uLightColor[i].w, 1e-4), 0.0, 1.0);
            fade *= fade;
        } else {
            l = normalize(l);
        }
        float ndl = dot(n, l);
        light += uLightColor[i].rgb * max((ndl + 0.35) / 1.35, 0.0) * fade;
        vec3 h = normalize(l + v);
        highlight += uLightColor[i].rgb * pow(max(dot(n, h), 0.0), shininess) * uGloss *
                     step(0.0, ndl) * fade;
    }
    float rim = pow(1.0 - clamp(dot(n, v), 0.0, 1.0), 3.0);
    vec3 color = base.rgb * light + highlight + uRimColor * rim * base.rgb;
    fragColor = vec4(color, base.a);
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

// Pixels in, y up from the bottom-left. aKind is 0 for pictures and 1 for text, whose atlas
// holds distance fields: 0.5 is the outline, smoothed over about one screen pixel.
constexpr const char* kUiVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aKind;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
out float vKind;
void main() {
    vUv = aUv;
    vColor = aColor;
    vKind = aKind;
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

constexpr const char* kUiFragment = R"(
in vec2 vUv;
in vec4 vColor;
in float vKind;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    vec4 t = texture(uTexture, vUv);
    if (vKind > 0.5) {
        float d = t.r;
        float w = max(fwidth(d) * 0.75, 1e-3);
        fragColor = vec4(vColor.rgb, vColor.a * smoothstep(0.5 - w, 0.5 + w, d));
    } else {
        fragColor = vColor * t;
    }
}
)";

}  // namespace

bool ShaderLibrary::Build(std::string& error) {
    lit = GlProgram::Build("lit", kSurfaceVertex, kLitFragment, error);
    if (!lit.valid()) return false;
    unlit = GlProgram::Build("unlit", kSurfaceVertex, kUnlitFragment, error);
    if (!unlit.valid()) return false;
    mirror = GlProgram::Build("mirror", kSurfaceVertex, kMirrorFragment, error);
    if (!mirror.valid()) return false;
    particle = GlProgram::Build("particle", kParticleVertex, kParticleFragment, error);
    if (!particle.valid()) return false;
    ui = GlProgram::Build("ui", kUiVertex, kUiFragment, error);
    return ui.valid();
}

}  // namespace desktop
