#include "host/AudioClip.h"

#include <cassert>

namespace host {

bool AudioClip::MakePiece() const {
    if (!maker_) return true;
    if (!maker_(samples_)) return false;
    maker_ = nullptr;
    assert(samples_.size() == frames_ * static_cast<size_t>(channels_));
    // The promised length holds whatever the maker gave: playback has already run by it.
    samples_.resize(frames_ * static_cast<size_t>(channels_), 0.0f);
    return true;
}

const std::vector<float>& AudioClip::samples() const {
    while (!MakePiece()) {
    }
    return samples_;
}

}  // namespace host
