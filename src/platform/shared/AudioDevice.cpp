/*
 * Opens the default OpenAL output, makes its context current and notes whether float samples are
 * accepted. Close undoes a full or a partial opening alike, so Open's failures, a repeated Open
 * and the destructor rely on it.
 */
#include "platform/shared/AudioDevice.h"

namespace desktop {

AudioDevice::~AudioDevice() {
    Close();
}

bool AudioDevice::Open(std::string& error) {
    Close();
    device_ = alcOpenDevice(nullptr);
    if (!device_) {
        error = "no audio device";
        return false;
    }
    context_ = alcCreateContext(device_, nullptr);
    if (!context_ || alcMakeContextCurrent(context_) != ALC_TRUE) {
        error = "audio device without a usable context";
        Close();
        return false;
    }
    // The browser's OpenAL names it in lower case; OpenAL Soft matches either.
    takesFloats_ = alIsExtensionPresent("AL_EXT_float32") == AL_TRUE;
    return true;
}

// The context is released as current before it is destroyed, and the device goes last because the
// context was created on it.
void AudioDevice::Close() {
    if (context_) {
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context_);
    }
    context_ = nullptr;
    takesFloats_ = false;
    if (device_) alcCloseDevice(device_);
    device_ = nullptr;
}

}  // namespace desktop
