/*
 * Keeps a shader's property values in three maps, one per kind, filled from the shader's initial
 * values and then overwritten by name. The getters add no entries, so reading an unset name leaves
 * the maps as they were. As the kinds are apart, one name may hold both a colour and a float.
 */
#include "host/Material.h"

namespace host {

Material::Material(std::string materialName, std::shared_ptr<const Shader> shader)
    : name(std::move(materialName)),
      shader_(shader ? std::move(shader)
                     : std::make_shared<const Shader>("", std::vector<ShaderProperty>{})) {
    // Goes through shader_, which is set even for a null argument; the parameter itself may have
    // been moved from by now.
    for (const ShaderProperty& p : shader_->properties()) {
        switch (p.kind) {
            case ShaderProperty::Kind::Color:
                colors_[p.name] = p.initial;
                break;
            case ShaderProperty::Kind::Float:
                // A float property carries its initial value in x; the other three parts are
                // ignored.
                floats_[p.name] = p.initial.x;
                break;
            case ShaderProperty::Kind::Texture:
                // An entry with neither picture nor target: it reads as null like an unset name,
                // yet shows up in textures().
                textures_[p.name] = {};
                break;
        }
    }
}

std::shared_ptr<Material> Material::Make(std::string materialName, std::string_view shaderName) {
    auto shader = Shader::Builtin(shaderName);
    if (!shader)
        shader =
            std::make_shared<const Shader>(std::string(shaderName), std::vector<ShaderProperty>{});
    return std::make_shared<Material>(std::move(materialName), std::move(shader));
}

Vec4 Material::GetColor(std::string_view property) const {
    auto it = colors_.find(property);
    return it == colors_.end() ? Vec4(0.0f) : it->second;
}

void Material::SetColor(std::string_view property, const Vec4& c) {
    colors_.insert_or_assign(std::string(property), c);
}

float Material::GetFloat(std::string_view property) const {
    auto it = floats_.find(property);
    return it == floats_.end() ? 0.0f : it->second;
}

void Material::SetFloat(std::string_view property, float value) {
    floats_.insert_or_assign(std::string(property), value);
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view property) const {
    auto it = textures_.find(property);
    if (it == textures_.end()) return nullptr;
    if (it->second.renderTexture) return it->second.renderTexture->colorTexture();
    return it->second.texture;
}

std::shared_ptr<RenderTexture> Material::GetRenderTexture(std::string_view property) const {
    auto it = textures_.find(property);
    return it == textures_.end() ? nullptr : it->second.renderTexture;
}

void Material::SetTexture(std::string_view property, std::shared_ptr<Texture> texture) {
    // Replacing the whole value drops a render target set earlier under this name. GetTexture
    // looks at the target first, so one left behind would hide the new picture.
    textures_.insert_or_assign(std::string(property), TextureValue{std::move(texture), nullptr});
}

void Material::SetTexture(std::string_view property, std::shared_ptr<RenderTexture> target) {
    textures_.insert_or_assign(std::string(property), TextureValue{nullptr, std::move(target)});
}

}  // namespace host
