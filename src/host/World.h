#pragma once
// The engine instance: scenes and their objects, the frame loop, clocks, routines and the
// services components reach through their world. One frame runs, in order:
//   input (filled by the backend) -> contacts -> first-frame and every-frame hooks ->
//   routines -> late hooks -> drawing -> end-of-frame routines -> destroys and scene loads.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "host/AppServices.h"
#include "host/Event.h"
#include "host/Log.h"
#include "host/Random.h"
#include "host/Resources.h"
#include "host/RoutineScheduler.h"
#include "host/Scene.h"
#include "host/SettingsStore.h"
#include "host/Time.h"

namespace host {

class SceneObject;
class Component;
class Template;
class ContactVolume;
class Camera;

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // Services.
    Log& log() { return log_; }
    Random& random() { return random_; }
    Time& time() { return time_; }
    const Time& time() const { return time_; }
    RoutineScheduler& routines() { return routines_; }
    // Written to its file at the end of any frame that changed it (once bound to a file).
    SettingsStore& settings() { return settings_; }
    Resources& resources() { return resources_; }
    // Links, quit, reachability and the clock; a recording stand-in until the app installs
    // the desktop one.
    AppServices& app() { return *app_; }
    void InstallAppServices(std::unique_ptr<AppServices> services) { app_ = std::move(services); }

    // Subsystems (physics, input, interface, audio...), made on first use with the world as
    // their only argument and owned by it, so components reach them as world().Get<Physics>().
    template <class T>
    T& Get() {
        auto it = subsystems_.find(std::type_index(typeid(T)));
        if (it == subsystems_.end()) {
            auto made = std::make_shared<T>(*this);
            T& ref = *made;
            subsystems_.emplace(std::type_index(typeid(T)), std::move(made));
            subsystemOrder_.push_back(std::type_index(typeid(T)));
            return ref;
        }
        return *std::static_pointer_cast<T>(it->second);
    }
    template <class T>
    T* Find() const {
        auto it = subsystems_.find(std::type_index(typeid(T)));
        return it == subsystems_.end() ? nullptr : static_cast<T*>(it->second.get());
    }

    // One whole frame, `realSeconds` after the previous one. `draw` runs in the drawing phase.
    void RunFrame(float realSeconds, const std::function<void()>& draw = {});

    // Where a subsystem takes part in the frame.
    enum class Phase {
        Input,     // after the backend filled the pointer: interface events
        Contacts,  // contact volumes report new overlaps
        Late,      // after late hooks: camera placement
        FrameEnd,  // after end-of-frame routines and loads: per-frame input flags reset
    };
    void AddPhaseHook(Phase phase, const void* owner, std::function<void()> hook);
    void RemovePhaseHooks(const void* owner);

    // Scenes.
    void RegisterScene(const std::string& name, SceneBuilder builder);
    void RegisterSlicedScene(const std::string& name, SlicedSceneBuilder builder);
    // Whether a load builds its scene a slice a frame, from the frame after the one it starts
    // in, the scenes on screen going on meanwhile and giving way once the last slice is done,
    // or all in the frame it takes effect (the default: a headless run's frames stay the same
    // whatever a builder's slices).
    void SetSlicedBuilds(bool sliced) { slicedBuilds_ = sliced; }
    // Asked once a frame while a scene is built in slices, after the frame's slice if one ran
    // (`afterSlice`: the frame's work on the load is partly spent), to make ready some of
    // what drawing it will need (the backend's programs), true once nothing is left: the
    // scene comes to life when its last slice has run and the preparer is done, or at most
    // kMostFramesPreparing frames after its last slice.
    using ScenePreparer = std::function<bool(const Scene& scene, bool afterSlice)>;
    static constexpr int kMostFramesPreparing = 60;
    void SetScenePreparer(ScenePreparer preparer) { preparer_ = std::move(preparer); }
    // Asked once a frame, after the drawing, while a scene built in slices that came to life
    // is still warming up: to make ready some of what its first frames on screen would
    // otherwise do first (the backend's placing and first draws), true once nothing is left.
    // `frame` counts from 0, the frame after the one that ran the scene's first-frame hooks:
    // that frame is left to them. At most kMostFramesWarming frames.
    using SceneWarmer = std::function<bool(const Scene& scene, int frame)>;
    static constexpr int kMostFramesWarming = 16;
    void SetSceneWarmer(SceneWarmer warmer) { warmer_ = std::move(warmer); }
    // The scene warming up, null when none is: a loader shows a new scene once this is null.
    const Scene* sceneWarming() const { return warming_; }
    // The scene being built over frames, not yet loaded; null when none is.
    const Scene* sceneUnderWay() const { return underWay_ ? underWay_->scene.get() : nullptr; }
    // The scene whose builder is running now (in slices or in one go); null outside builds.
    Scene* sceneBeingBuilt() const { return building_; }
    bool HasScene(const std::string& name) const { return builders_.count(name) != 0; }
    // Takes effect at the end of the current frame.
    void LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    void UnloadScene(const std::string& name);
    // Loads at once (start-up, tests), built in one go; runs the end-of-frame work that
    // follows a load.
    void LoadSceneNow(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    Scene* activeScene() const { return active_; }
    std::string activeSceneName() const;
    Scene* FindLoadedScene(const std::string& name) const;
    std::vector<Scene*> loadedScenes() const;
    Event<Scene&, LoadSceneMode> sceneLoaded;

    // Objects.
    // A live, active, empty root object in the active scene.
    SceneObject& CreateObject(std::string name);
    // A fresh copy of the template; a child of `parent` (keeping local values) or a root of
    // the active scene. Hooks run at once when it lands in a live place.
    SceneObject& Instantiate(const Template& tmpl, SceneObject* parent = nullptr);
    // Destroyed at the end of the frame, with its children.
    void Destroy(SceneObject& object);
    // The object's root survives every later scene load.
    void KeepAlive(SceneObject& object);
    // Every live object of every loaded scene, depth first; for searches and tools.
    void ForEachObject(const std::function<void(SceneObject&)>& fn) const;
    SceneObject* FindObject(std::string_view name) const;

    // Called by subsystems that deliver hooks.
    void DispatchContact(SceneObject& object, ContactVolume& other);
    void DispatchWillDraw(SceneObject& object, Camera& camera);

private:
    friend class SceneObject;
    friend class Component;

    struct PendingLoad {
        std::string name;
        LoadSceneMode mode;
        bool unload;
    };

    // Makes a not-yet-live tree live and runs its hooks.
    void BringToLife(SceneObject& root, Scene& scene);
    void ActivateTree(SceneObject& object);
    void DeactivateTree(SceneObject& object);
    void RunCreate(Component& c);
    void RunEnable(Component& c);
    void RunDisable(Component& c);
    void RunUpdatePhase();
    void RunLatePhase();
    void EndOfFrameWork();
    void ProcessDestroys();
    void ProcessLoads();
    // The scene's builder; null, and a log line, for a name never registered.
    const SlicedSceneBuilder* FindBuilder(const std::string& name);
    void DoLoad(const std::string& name, LoadSceneMode mode);
    void StartSlicedLoad(const std::string& name, LoadSceneMode mode);
    bool ContinueSlicedLoad(bool toTheEnd);
    void BringSceneToLife(Scene& scene, LoadSceneMode mode);
    void WarmScene();
    void DoUnload(Scene& scene);
    void DestroyNow(SceneObject& object);
    void CompactFrameList();

    void RunPhase(Phase phase);

    struct PhaseHook {
        Phase phase;
        const void* owner;
        std::function<void()> hook;
    };

    Log log_;
    Random random_;
    Time time_;
    RoutineScheduler routines_{time_, log_};
    SettingsStore settings_{log_};
    Resources resources_;
    std::unique_ptr<AppServices> app_;
    std::vector<PhaseHook> phaseHooks_;

    // A sliced load between its first and its last slice.
    struct BuildUnderWay {
        std::unique_ptr<Scene> scene;
        LoadSceneMode mode;
        SceneBuild build;
        int framesPreparing = 0;  // since the last slice
    };

    std::map<std::string, SlicedSceneBuilder> builders_;
    bool slicedBuilds_ = false;
    ScenePreparer preparer_;
    SceneWarmer warmer_;
    Scene* warming_ = nullptr;
    int framesWarming_ = 0;  // since it came to life
    std::unique_ptr<BuildUnderWay> underWay_;
    std::vector<std::unique_ptr<Scene>> scenes_;  // loaded scenes, in load order
    std::unique_ptr<Scene> keepAlive_;
    Scene* active_ = nullptr;
    Scene* building_ = nullptr;
    std::vector<PendingLoad> pendingLoads_;
    std::vector<std::weak_ptr<SceneObject>> destroyQueue_;

    std::vector<Component*> frameList_;
    bool frameListHasHoles_ = false;

    // Members go in reverse order, which would take the subsystems before the scenes'
    // objects that still use them: the destructor empties the scenes first, then takes the
    // subsystems in reverse order of creation, so a later one may use an earlier one.
    std::unordered_map<std::type_index, std::shared_ptr<void>> subsystems_;
    std::vector<std::type_index> subsystemOrder_;
};

}  // namespace host
