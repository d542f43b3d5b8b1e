/*
 * Runs the frame loop, owns the loaded scenes and drives component hooks. Destroy, LoadScene and
 * UnloadScene only queue their work, which is done at the frame's end after drawing. A builder
 * fills a scene that is not yet live; bringing it to life then marks its trees with their world
 * and scene and runs create and enable hooks, parents before children. Running components that
 * take frame hooks share one list, where a disabled one leaves an empty slot until the list is
 * compacted.
 */
#include "host/World.h"

#include <algorithm>
#include <cstdlib>

#include "host/Component.h"
#include "host/SceneObject.h"
#include "host/Template.h"

namespace host {

namespace {

// Gives a plain builder the same type as a sliced one: the co_return makes this a coroutine. The
// builder is taken by value so that the coroutine holds its own copy.
SceneBuild BuildWhole(SceneBuilder builder, Scene& scene, World& world) {
    builder(scene, world);
    co_return;
}

std::filesystem::path DefaultAssetRoot() {
    // A variable that is set but empty counts as unset.
    if (const char* dir = std::getenv("QV_ASSET_DIR"); dir && *dir) return dir;
    return "assets";
}

}  // namespace

World::World()
    : resources_(DefaultAssetRoot(), log_),
      app_(std::make_unique<FakeAppServices>()),
      keepAlive_(std::make_unique<Scene>("DontDestroyOnLoad")) {
    // This scene stays out of scenes_, so a single-mode load, which unloads what is listed there,
    // leaves its objects alone.
    keepAlive_->world_ = this;
}

World::~World() {
    // Tear down without hooks: the run is over. Objects go before the subsystems they use.
    frameList_.clear();
    underWay_.reset();
    for (auto& s : scenes_) s->roots_.clear();
    keepAlive_->roots_.clear();
    scenes_.clear();
    // A subsystem's destructor may still call RemovePhaseHooks, as that of VirtualCameras does; it
    // then finds an empty list.
    phaseHooks_.clear();
    for (auto it = subsystemOrder_.rbegin(); it != subsystemOrder_.rend(); ++it) subsystems_.erase(*it);
}

void World::AddPhaseHook(Phase phase, const void* owner, std::function<void()> hook) {
    phaseHooks_.push_back({phase, owner, std::move(hook)});
}

void World::RemovePhaseHooks(const void* owner) {
    phaseHooks_.erase(std::remove_if(phaseHooks_.begin(), phaseHooks_.end(),
                                     [owner](const PhaseHook& h) { return h.owner == owner; }),
                      phaseHooks_.end());
}

void World::RunPhase(Phase phase) {
    // From a copy: a hook may make a subsystem that adds hooks of its own.
    const auto hooks = phaseHooks_;
    // A hook added now for this same phase first runs the next time the phase comes round; one
    // added for a later phase still runs this frame.
    for (const PhaseHook& h : hooks)
        if (h.phase == phase) h.hook();
}

// ---- frame ---------------------------------------------------------------------------------

void World::RunFrame(float realSeconds, const std::function<void()>& draw) {
    time_.Advance(realSeconds);
    RunPhase(Phase::Input);
    RunPhase(Phase::Contacts);
    RunUpdatePhase();
    routines_.ResumeUpdatePhase();
    RunLatePhase();
    // After the components' late hooks and before drawing, so that virtual cameras aim at where
    // their targets ended up this frame.
    RunPhase(Phase::Late);
    if (draw) draw();
    WarmScene();
    routines_.ResumeEndOfFramePhase();
    EndOfFrameWork();
    RunPhase(Phase::FrameEnd);
}

void World::WarmScene() {
    if (!warming_) return;
    // The first call after a scene comes to life gives -1 and does no warming; the second hands
    // the warmer frame 0.
    const int frame = framesWarming_++ - 1;
    if (frame < 0) return;
    const bool done = !warmer_ || warmer_(*warming_, frame);
    // With a limit of 3 the warmer sees frames 0, 1 and 2 at most, then warming ends whether or
    // not it is done.
    if (done || frame + 1 >= kMostFramesWarming) warming_ = nullptr;
}

void World::RunUpdatePhase() {
    // Components enabled during this phase start next frame; the size is taken once.
    const size_t n = frameList_.size();
    // A pass of its own, so that new components get OnFirstFrame before OnFrame runs for the
    // others. It goes by index because enabling a component appends to the list and may move its
    // storage.
    for (size_t i = 0; i < n; ++i) {
        Component* c = frameList_[i];
        if (c && !c->started_) {
            c->started_ = true;
            c->OnFirstFrame();
        }
    }
    for (size_t i = 0; i < n; ++i) {
        Component* c = frameList_[i];
        if (c && c->started_) c->OnFrame();
    }
}

void World::RunLatePhase() {
    const size_t n = frameList_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = frameList_[i];
        // A component first enabled since the update phase is listed but not started, so it gets
        // no late hook before its OnFirstFrame.
        if (c && c->started_) c->OnLateFrame();
    }
}

void World::EndOfFrameWork() {
    ProcessDestroys();
    // A build under way needs its next slice even when no new load was asked for.
    if (!pendingLoads_.empty() || underWay_) {
        ProcessLoads();
        // Duplicates that destroyed themselves while the new scene came to life go now, so
        // they never see a frame.
        ProcessDestroys();
    }
    CompactFrameList();
    settings_.Flush();
}

void World::CompactFrameList() {
    if (!frameListHasHoles_) return;
    // Slides the remaining components down in order: [A, empty, B] becomes [A, B], and B's
    // frameSlot_ goes from 2 to 1. The slot must follow the move, as RunDisable clears the list
    // through it.
    size_t w = 0;
    for (size_t r = 0; r < frameList_.size(); ++r) {
        if (Component* c = frameList_[r]) {
            c->frameSlot_ = static_cast<int>(w);
            frameList_[w++] = c;
        }
    }
    frameList_.resize(w);
    frameListHasHoles_ = false;
}

// ---- hooks ---------------------------------------------------------------------------------

void World::RunCreate(Component& c) {
    if (c.created_) return;
    // Set before the hook, so that a hook which activates its own object again does not get a
    // second OnCreate.
    c.created_ = true;
    c.OnCreate();
}

void World::RunEnable(Component& c) {
    if (c.running_ || c.IsDestroyed()) return;
    // The running flag and the list slot are in place before OnEnable, so a component disabled
    // from inside that hook is taken out properly.
    c.running_ = true;
    if (c.receivesFrameHooks_) {
        c.frameSlot_ = static_cast<int>(frameList_.size());
        frameList_.push_back(&c);
    }
    c.OnEnable();
}

void World::RunDisable(Component& c) {
    if (!c.running_) return;
    c.running_ = false;
    if (c.frameSlot_ >= 0) {
        // Emptied rather than erased: the other components keep their slot numbers, and a frame
        // pass under way neither skips nor repeats one.
        frameList_[static_cast<size_t>(c.frameSlot_)] = nullptr;
        c.frameSlot_ = -1;
        frameListHasHoles_ = true;
    }
    c.StopAllRoutines();
    c.OnDisable();
}

void World::ActivateTree(SceneObject& object) {
    if (!object.activeInHierarchy() || object.IsDestroyed()) return;
    // Hooks may add, move or remove components and children, so both lists are walked from copies
    // that also keep their entries alive. The conditions are checked again at each step, because
    // an earlier hook may have switched the object off or moved the entry elsewhere.
    const auto components = object.components_;
    for (const auto& c : components) {
        if (!object.activeInHierarchy()) return;
        if (c->object_ != &object) continue;
        RunCreate(*c);
        // Read after OnCreate, which may have disabled the component or its object.
        if (c->enabled_ && object.activeInHierarchy()) RunEnable(*c);
    }
    const auto children = object.children_;
    for (const auto& ch : children)
        if (ch->parent_ == &object && ch->activeSelf_) ActivateTree(*ch);
}

void World::DeactivateTree(SceneObject& object) {
    const auto components = object.components_;
    for (const auto& c : components)
        if (c->object_ == &object) RunDisable(*c);
    const auto children = object.children_;
    // A child switched off by itself was not running, so its branch is left out.
    for (const auto& ch : children)
        if (ch->parent_ == &object && ch->activeSelf_) DeactivateTree(*ch);
}

void World::BringToLife(SceneObject& root, Scene& scene) {
    std::function<void(SceneObject&)> mark = [&](SceneObject& o) {
        o.world_ = this;
        o.scene_ = &scene;
        for (auto& c : o.children_) mark(*c);
    };
    // The whole tree is marked before the first hook runs, so a hook on the root can already reach
    // the world through its children.
    mark(root);
    ActivateTree(root);
}

void World::DispatchContact(SceneObject& object, ContactVolume& other) {
    // By index rather than from a copy: this runs for every new contact pair, and hooks only
    // ever add components, which then simply take part too.
    for (size_t i = 0; i < object.components_.size(); ++i) {
        Component* c = object.components_[i].get();
        if (c->running_) c->OnContact(other);
    }
}

void World::DispatchWillDraw(SceneObject& object, Camera& camera) {
    const auto components = object.components_;
    for (const auto& c : components)
        if (c->running_) c->OnWillDraw(camera);
}

// ---- objects -------------------------------------------------------------------------------

SceneObject& World::CreateObject(std::string name) {
    // New objects go to the scene whose builder is running, else to the active scene, and with no
    // active scene to the keep-alive one.
    Scene* target = building_ ? building_ : active_ ? active_ : keepAlive_.get();
    auto object = SceneObject::Create(std::move(name));
    target->AddRoot(object);
    object->world_ = this;
    return *object;
}

SceneObject& World::Instantiate(const Template& tmpl, SceneObject* parent) {
    auto root = tmpl.Build();
    SceneObject& ref = *root;
    if (parent) {
        root->parent_ = parent;
        root->scene_ = parent->scene_;
        parent->children_.push_back(root);
        root->MarkPlacementChanged();
        // Under a parent that is not in a world yet, the tree stays dormant and comes to life
        // along with that parent.
        if (parent->world_) BringToLife(ref, *parent->scene_);
        return ref;
    }
    Scene* target = building_ ? building_ : active_ ? active_ : keepAlive_.get();
    target->AddRoot(root);
    // In a scene being built no hooks run yet; BringSceneToLife activates the finished scene as a
    // whole.
    if (target != building_) BringToLife(ref, *target);
    return ref;
}

void World::Destroy(SceneObject& object) {
    if (object.destroyQueued_ || object.IsDestroyed()) return;
    // Stops a second request from queueing the object again. The queue holds weak references, so
    // an object that is gone by the frame's end is passed over.
    object.destroyQueued_ = true;
    destroyQueue_.push_back(object.self());
}

void World::KeepAlive(SceneObject& object) {
    // The whole tree moves, whichever of its objects was named.
    SceneObject& r = object.root();
    if (r.scene_ == keepAlive_.get()) return;
    // Holds the tree while it belongs to neither scene, between RemoveRoot and AddRoot.
    auto keep = r.self();
    if (r.scene_) r.scene_->RemoveRoot(&r);
    keepAlive_->AddRoot(keep);
    std::function<void(SceneObject&)> setScene = [&](SceneObject& o) {
        o.scene_ = keepAlive_.get();
        for (auto& c : o.children_) setScene(*c);
    };
    setScene(r);
}

void World::ProcessDestroys() {
    // Disable hooks may ask for more destroys. Those land in the emptied queue and are handled in
    // another round, until none are left.
    while (!destroyQueue_.empty()) {
        auto queue = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (auto& w : queue)
            if (auto o = w.lock(); o && !o->IsDestroyed()) DestroyNow(*o);
    }
}

void World::DestroyNow(SceneObject& object) {
    auto keep = object.self();
    // Disabled while still attached to its owner, so OnDisable finds the hierarchy intact;
    // detaching and marking follow.
    if (object.isLive() && object.activeInHierarchy()) DeactivateTree(object);
    object.DetachFromOwner();
    std::function<void(SceneObject&)> mark = [&](SceneObject& o) {
        o.destroyed_ = true;
        for (auto& c : o.components_) {
            // Does nothing for a component that DeactivateTree has already stopped.
            RunDisable(*c);
            c->StopAllRoutines();
            c->destroyed_ = true;
        }
        for (auto& ch : o.children_) mark(*ch);
    };
    mark(object);
}

void World::ForEachObject(const std::function<void(SceneObject&)>& fn) const {
    std::function<void(SceneObject&)> walk = [&](SceneObject& o) {
        fn(o);
        for (auto& c : o.children_) walk(*c);
    };
    for (const auto& s : scenes_)
        for (const auto& r : s->roots_) walk(*r);
    for (const auto& r : keepAlive_->roots_) walk(*r);
}

SceneObject* World::FindObject(std::string_view name) const {
    SceneObject* found = nullptr;
    ForEachObject([&](SceneObject& o) {
        // The walk cannot stop early, so the first match is kept. Loaded scenes are searched in
        // list order and the keep-alive scene last; inactive objects are passed over.
        if (!found && o.name() == name && o.activeInHierarchy()) found = &o;
    });
    return found;
}

// ---- scenes --------------------------------------------------------------------------------

void World::RegisterScene(const std::string& name, SceneBuilder builder) {
    // Wrapped so that both kinds of builder share one table; registering a name again replaces its
    // builder.
    builders_[name] = [builder = std::move(builder)](Scene& scene, World& world) {
        return BuildWhole(builder, scene, world);
    };
}

void World::RegisterSlicedScene(const std::string& name, SlicedSceneBuilder builder) {
    builders_[name] = std::move(builder);
}

void World::LoadScene(const std::string& name, LoadSceneMode mode) {
    pendingLoads_.push_back({name, mode, false});
}

void World::UnloadScene(const std::string& name) { pendingLoads_.push_back({name, LoadSceneMode::Additive, true}); }

void World::LoadSceneNow(const std::string& name, LoadSceneMode mode) {
    // A build already under way is finished first, so the scenes keep the order in which their
    // loads began. Loads still waiting in the queue stay there.
    if (underWay_) ContinueSlicedLoad(true);
    DoLoad(name, mode);
    ProcessDestroys();
    CompactFrameList();
}

std::string World::activeSceneName() const { return active_ ? active_->name() : std::string(); }

Scene* World::FindLoadedScene(const std::string& name) const {
    for (const auto& s : scenes_)
        if (s->name() == name) return s.get();
    return nullptr;
}

std::vector<Scene*> World::loadedScenes() const {
    std::vector<Scene*> out;
    for (const auto& s : scenes_) out.push_back(s.get());
    return out;
}

void World::ProcessLoads() {
    // The loads asked for so far, in order; those asked for while these run wait for the
    // next frame's end.
    std::vector<PendingLoad> loads;
    loads.swap(pendingLoads_);
    size_t next = 0;
    // One step of a load in slices a frame, its start or a slice: a load behind a build that
    // ends in this frame starts in the next, and its first slice runs in the frame after that
    // (starting a large builder costs a browser a good part of a frame by itself).
    bool stepped = false;
    for (;;) {
        if (underWay_) {
            // Leaves the loop while the build still has work, or when a load was started in this
            // very call.
            if (stepped || !ContinueSlicedLoad(false)) break;
            stepped = true;
        }
        if (next == loads.size()) break;
        const PendingLoad& l = loads[next];
        // Unloads do not count as a step, so one queued behind a build that ends in this frame is
        // still carried out now.
        if (!l.unload && slicedBuilds_ && stepped) break;
        ++next;
        if (l.unload) {
            if (Scene* s = FindLoadedScene(l.name)) DoUnload(*s);
        } else if (slicedBuilds_) {
            StartSlicedLoad(l.name, l.mode);
            stepped = true;
        } else {
            DoLoad(l.name, l.mode);
        }
    }
    // Those behind a build under way keep their place ahead of the loads asked for since.
    pendingLoads_.insert(pendingLoads_.begin(), loads.begin() + static_cast<std::ptrdiff_t>(next),
                         loads.end());
}

void World::DoUnload(Scene& scene) {
    const auto roots = scene.roots_;
    // The whole scene is disabled before any root is destroyed, so OnDisable hooks can still reach
    // objects under the scene's other roots.
    for (const auto& r : roots)
        if (r->isLive() && r->activeInHierarchy()) DeactivateTree(*r);
    for (const auto& r : roots) DestroyNow(*r);
    // Cleared before the scene is freed, or WarmScene would hand the warmer a dead scene.
    if (warming_ == &scene) warming_ = nullptr;
    const bool wasActive = active_ == &scene;
    scenes_.erase(std::remove_if(scenes_.begin(), scenes_.end(),
                                 [&](const std::unique_ptr<Scene>& s) { return s.get() == &scene; }),
                  scenes_.end());
    // The scene longest in the list takes over; with none left there is no active scene.
    if (wasActive) active_ = scenes_.empty() ? nullptr : scenes_.front().get();
}

const SlicedSceneBuilder* World::FindBuilder(const std::string& name) {
    auto it = builders_.find(name);
    if (it != builders_.end()) return &it->second;
    log_.Write("Scene '" + name + "' couldn't be loaded because it has not been registered");
    return nullptr;
}

void World::DoLoad(const std::string& name, LoadSceneMode mode) {
    const SlicedSceneBuilder* builder = FindBuilder(name);
    // Checked before anything is unloaded: an unknown name leaves the present scenes as they are.
    if (!builder) return;
    if (mode == LoadSceneMode::Single) {
        // A separate list, since DoUnload erases from scenes_.
        const auto loaded = loadedScenes();
        for (Scene* s : loaded) DoUnload(*s);
        active_ = nullptr;
    }
    auto scene = std::make_unique<Scene>(name);
    Scene& ref = *scene;
    scenes_.push_back(std::move(scene));
    building_ = &ref;
    (*builder)(ref, *this).RunToEnd();
    building_ = nullptr;
    BringSceneToLife(ref, mode);
}

void World::StartSlicedLoad(const std::string& name, LoadSceneMode mode) {
    const SlicedSceneBuilder* builder = FindBuilder(name);
    if (!builder) return;
    auto scene = std::make_unique<Scene>(name);
    SceneBuild build = (*builder)(*scene, *this);
    // Held apart from scenes_ until it is whole, so name lookups and object walks do not meet a
    // half-built scene. The builder's reference stays good because moving the pointer does not
    // move the scene.
    underWay_ = std::make_unique<BuildUnderWay>(BuildUnderWay{std::move(scene), mode, std::move(build)});
}

bool World::ContinueSlicedLoad(bool toTheEnd) {
    // The scenes on screen stay until the new one is whole: they give way in the frame of its
    // last slice, as a load in one go would.
    building_ = underWay_->scene.get();
    if (toTheEnd) {
        underWay_->build.RunToEnd();
    } else {
        // False once the slices are used up and the build is just waiting for the preparer.
        const bool sliced = !underWay_->build.done();
        const bool built = !sliced || underWay_->build.RunSlice();
        // Between slices, objects made by the running game belong in the active scene, not in this
        // one.
        building_ = nullptr;
        const bool prepared = !preparer_ || preparer_(*underWay_->scene, sliced);
        if (!built) return false;
        // Frames are counted here only once the build is complete. With a limit of 3, three
        // unprepared frames wait and the fourth goes ahead regardless.
        if (!prepared && ++underWay_->framesPreparing <= kMostFramesPreparing) return false;
    }
    building_ = nullptr;
    // Taken out of underWay_ before any hook runs, so a hook that calls LoadSceneNow does not
    // continue this build a second time.
    const std::unique_ptr<BuildUnderWay> built = std::move(underWay_);
    if (built->mode == LoadSceneMode::Single) {
        const auto loaded = loadedScenes();
        for (Scene* s : loaded) DoUnload(*s);
        active_ = nullptr;
    }
    Scene& ref = *built->scene;
    scenes_.push_back(std::move(built->scene));
    // Set before the scene-loaded hook, which a loader answers by waiting for it.
    if (warmer_) {
        warming_ = &ref;
        framesWarming_ = 0;
    }
    BringSceneToLife(ref, built->mode);
    return true;
}

void World::BringSceneToLife(Scene& ref, LoadSceneMode mode) {
    ref.world_ = this;
    // Chosen before the hooks run, so with a single-mode load the objects they create land in the
    // new scene. An additive load takes over only when no scene is active.
    if (mode == LoadSceneMode::Single || !active_) active_ = &ref;
    const auto roots = ref.roots_;
    for (const auto& r : roots) BringToLife(*r, ref);
    // Listeners are told after the roots have had their create and enable hooks.
    sceneLoaded.Raise(ref, mode);
}

}  // namespace host
