#pragma once
// A template: a named builder that makes a fresh object tree each time it is instanced.
// Its identity number is the template's own (pools key on it).

#include <functional>
#include <memory>
#include <string>

#include "host/Object.h"

namespace host {

class SceneObject;

class Template final : public Object {
public:
    using Builder = std::function<void(SceneObject& root)>;

    static std::shared_ptr<Template> Make(std::string name, Builder build) {
        return std::shared_ptr<Template>(new Template(std::move(name), std::move(build)));
    }

    const std::string& name() const { return name_; }
    // A new, not yet live tree whose root carries the template's name.
    std::shared_ptr<SceneObject> Build() const;

private:
    Template(std::string name, Builder build) : name_(std::move(name)), build_(std::move(build)) {}
    std::string name_;
    Builder build_;
};

}  // namespace host
