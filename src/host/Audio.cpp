#include "host/Audio.h"

#include <algorithm>

#include "host/AudioSource.h"
#include "host/World.h"

namespace host {

Audio::Audio(World& world) : world_(world) {
    // First in the frame, so a sound started during a frame counts from the next one.
    world_.AddPhaseHook(World::Phase::Input, this, [this] { Advance(); });
}

Audio::~Audio() {
    world_.RemovePhaseHooks(this);
    for (AudioSource* s : sources_) s->audio_ = nullptr;
}

void Audio::Remove(AudioSource& source) {
    sources_.erase(std::remove(sources_.begin(), sources_.end(), &source), sources_.end());
}

void Audio::Advance() {
    const float dt = world_.time().unscaledDeltaTime();
    const auto snapshot = sources_;
    for (AudioSource* s : snapshot)
        if (s->playing_) s->Advance(dt);
}

}  // namespace host
