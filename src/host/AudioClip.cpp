#include "host/AudioClip.h"

#include <cassert>

namespace host {

const std::vector<float>& AudioClip::samples() const {
    if (!maker_) return samples_;
    const Maker maker = std::move(maker_);
    maker_ = nullptr;
    samples_ = maker();
    assert(samples_.size() == frames_ * static_cast<size_t>(channels_));
    // The promised length holds whatever the maker gave: playback has already run by it.
    samples_.resize(frames_ * static_cast<size_t>(channels_), 0.0f);
    return samples_;
}

}  // namespace host
