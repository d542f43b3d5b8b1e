#pragma once
// The OpenAL output device and its context. Opening may fail (no sound card, a server that
// is not running): the game then runs silent.

#include <AL/al.h>
#include <AL/alc.h>

#include <string>

namespace desktop {

class AudioDevice {
public:
    AudioDevice() = default;
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // The default device; false with the reason when there is none.
    bool Open(std::string& error);
    void Close();
    bool isOpen() const { return context_ != nullptr; }
    // Whether buffers may be given float samples (AL_EXT_float32), spared the conversion.
    bool takesFloats() const { return takesFloats_; }

private:
    ALCdevice* device_ = nullptr;
    ALCcontext* context_ = nullptr;
    bool takesFloats_ = false;
};

}  // namespace desktop
