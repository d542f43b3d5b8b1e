#include "host/Shader.h"

namespace host {
namespace {

using Kind = ShaderProperty::Kind;

const Vec4 kWhite(1.0f);

std::vector<std::shared_ptr<const Shader>> MakeBuiltins() {
    const ShaderProperty color{"_Color", Kind::Color, kWhite};
    const ShaderProperty mainTex{"_MainTex", Kind::Texture, {}};
    return {
        // Diffuse and a soft highlight; "_Diffusecolor" tints the diffuse term on top of the
        // main colour, which is what recolouring cloth sets alongside it.
        std::make_shared<const Shader>(
            "Lit", std::vector<ShaderProperty>{color,
                                               mainTex,
                                               {"_Diffusecolor", Kind::Color, kWhite},
                                               {"_Glossiness", Kind::Float, Vec4(0.3f)}}),
        std::make_shared<const Shader>("Unlit", std::vector<ShaderProperty>{color, mainTex}),
        // Shows "_ReflectionTex" projected by each fragment's screen position.
        std::make_shared<const Shader>(
            "Mirror", std::vector<ShaderProperty>{color, {"_ReflectionTex", Kind::Texture, {}}}),
        // Tufts drawn along their own axis; "_Length" scales that axis (trimmed pieces).
        std::make_shared<const Shader>(
            "Hair",
            std::vector<ShaderProperty>{color, mainTex, {"_Length", Kind::Float, Vec4(1.0f)}}),
        std::make_shared<const Shader>("Particle", std::vector<ShaderProperty>{color, mainTex}),
        std::make_shared<const Shader>("UI", std::vector<ShaderProperty>{color, mainTex}),
    };
}

}  // namespace

const ShaderProperty* Shader::Find(std::string_view property) const {
    for (const auto& p : properties_)
        if (p.name == property) return &p;
    return nullptr;
}

std::shared_ptr<const Shader> Shader::Builtin(std::string_view name) {
    static const std::vector<std::shared_ptr<const Shader>> builtins = MakeBuiltins();
    for (const auto& s : builtins)
        if (s->name() == name) return s;
    return nullptr;
}

}  // namespace host
