#pragma once
// A shader and the values of its properties: named colours, floats and textures. Values may
// be set under any name (a backend reads only what its shader offers); HasProperty answers
// what the shader offers. Renderers share materials, so a change shows on every renderer
// that uses the material; Clone makes an independent copy.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "host/Math.h"
#include "host/RenderTexture.h"
#include "host/Shader.h"
#include "host/Texture.h"

namespace host {

class Material {
public:
    // A texture property holds a picture or a render target, never both.
    struct TextureValue {
        std::shared_ptr<Texture> texture;
        std::shared_ptr<RenderTexture> renderTexture;
    };

    // Starts with the shader's initial values. A null shader offers nothing.
    Material(std::string name, std::shared_ptr<const Shader> shader);
    // With a built-in shader; an unknown shader name gives a shader that offers nothing.
    static std::shared_ptr<Material> Make(std::string name, std::string_view shaderName);
    std::shared_ptr<Material> Clone() const { return std::make_shared<Material>(*this); }

    std::string name;
    const Shader& shader() const { return *shader_; }
    bool HasProperty(std::string_view property) const { return shader_->Find(property) != nullptr; }

    // The main colour, "_Color".
    Vec4 color() const { return GetColor("_Color"); }
    void SetColor(const Vec4& c) { SetColor("_Color", c); }

    // Unset names read as transparent black, 0 and no texture.
    Vec4 GetColor(std::string_view property) const;
    void SetColor(std::string_view property, const Vec4& c);
    float GetFloat(std::string_view property) const;
    void SetFloat(std::string_view property, float value);
    // A render target's property reads as its colour texture here.
    std::shared_ptr<Texture> GetTexture(std::string_view property) const;
    std::shared_ptr<RenderTexture> GetRenderTexture(std::string_view property) const;
    void SetTexture(std::string_view property, std::shared_ptr<Texture> texture);
    void SetTexture(std::string_view property, std::shared_ptr<RenderTexture> target);

    // For a backend binding the values.
    const std::map<std::string, Vec4, std::less<>>& colors() const { return colors_; }
    const std::map<std::string, float, std::less<>>& floats() const { return floats_; }
    const std::map<std::string, TextureValue, std::less<>>& textures() const { return textures_; }

private:
    std::shared_ptr<const Shader> shader_;
    std::map<std::string, Vec4, std::less<>> colors_;
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, TextureValue, std::less<>> textures_;
};

}  // namespace host
