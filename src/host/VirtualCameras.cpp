/*
 * Lists the enabled virtual cameras and brains, and in the world's late phase places the cameras
 * before the brains follow the live one. The lists hold plain pointers, so members must remove
 * themselves before they go.
 */
#include "host/VirtualCameras.h"

#include <algorithm>

#include "host/CameraBrain.h"
#include "host/VirtualCamera.h"
#include "host/World.h"

namespace host {
namespace {

template <class T>
void Erase(std::vector<T*>& list, T* item) {
    // Keeps the order of the rest, which settles ties in live(); an item not listed changes
    // nothing.
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

}  // namespace

VirtualCameras::VirtualCameras(World& world) : world_(world) {
    world_.AddPhaseHook(World::Phase::Late, this, [this] { LatePhase(); });
}

VirtualCameras::~VirtualCameras() {
    world_.RemovePhaseHooks(this);
}

VirtualCamera* VirtualCameras::live() const {
    VirtualCamera* best = nullptr;
    // With priorities 10, 20, 20 the third wins, as an equal one replaces the best so far.
    for (VirtualCamera* c : cameras_)
        if (!best || c->priority >= best->priority) best = c;
    return best;
}

void VirtualCameras::Add(VirtualCamera& camera) {
    cameras_.push_back(&camera);
}
void VirtualCameras::Remove(VirtualCamera& camera) {
    Erase(cameras_, &camera);
}
void VirtualCameras::Add(CameraBrain& brain) {
    brains_.push_back(&brain);
}
void VirtualCameras::Remove(CameraBrain& brain) {
    Erase(brains_, &brain);
}

void VirtualCameras::LatePhase() {
    for (VirtualCamera* c : cameras_) c->Place();
    if (VirtualCamera* followed = live())
        for (CameraBrain* b : brains_) b->Follow(*followed);
}

}  // namespace host
