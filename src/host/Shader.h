#pragma once
// What a shader offers a material: its name and the properties it reads, each with its kind
// and starting value. The built-in shaders are the ones every backend draws; content may
// describe others, which a backend without them draws as "Unlit".

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/Math.h"

namespace host {

struct ShaderProperty {
    enum class Kind { Color, Float, Texture };
    std::string name;
    Kind kind = Kind::Color;
    Vec4 initial{0.0f};  // a colour; a float's value is its x; unused for textures
};

class Shader {
public:
    Shader(std::string name, std::vector<ShaderProperty> properties)
        : name_(std::move(name)), properties_(std::move(properties)) {}

    const std::string& name() const { return name_; }
    const std::vector<ShaderProperty>& properties() const { return properties_; }
    const ShaderProperty* Find(std::string_view property) const;

    // "Lit", "Unlit", "Mirror", "Hair", "Particle" or "UI"; null for any other name.
    static std::shared_ptr<const Shader> Builtin(std::string_view name);

private:
    std::string name_;
    std::vector<ShaderProperty> properties_;
};

}  // namespace host
