#pragma once
// A loaded scene: its name and its root objects. Scenes own their objects.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/SceneBuild.h"

namespace host {

class SceneObject;
class Texture;
class World;

enum class LoadSceneMode { Single, Additive };

class Scene {
public:
    explicit Scene(std::string name) : name_(std::move(name)) {}
    const std::string& name() const { return name_; }
    const std::vector<std::shared_ptr<SceneObject>>& roots() const { return roots_; }
    // Makes a root object; used by scene builders.
    SceneObject& CreateRoot(std::string name);
    // Finds an object by name anywhere in the scene (roots first, then depth first).
    SceneObject* Find(std::string_view name) const;
    // A picture painted on first use that the scene will show, perhaps only once a component
    // swaps it in: a backend preparing the scene paints these with its images' pictures,
    // a few a frame, rather than the builder painting them all in one of its slices.
    // A picture handed over twice is kept once.
    void PaintAhead(std::shared_ptr<Texture> picture);
    const std::vector<std::shared_ptr<Texture>>& paintedAhead() const { return paintAhead_; }

private:
    friend class World;
    friend class SceneObject;
    void AddRoot(std::shared_ptr<SceneObject> object);
    void RemoveRoot(const SceneObject* object);

    std::string name_;
    std::vector<std::shared_ptr<SceneObject>> roots_;
    std::vector<std::shared_ptr<Texture>> paintAhead_;
    World* world_ = nullptr;  // set once the scene is live
};

// Builds a scene in one go.
using SceneBuilder = std::function<void(Scene& scene, World& world)>;
// Builds a scene a slice at a time (see SceneBuild.h).
using SlicedSceneBuilder = std::function<SceneBuild(Scene& scene, World& world)>;

}  // namespace host
