#pragma once
// The one place that plays sound: tool sounds on one shared source, the timer tick, the
// customer's cry, button clicks, jingles and coins on the music source, and the two switches.

#include <cstddef>
#include <memory>
#include <vector>

#include "host/Component.h"
#include "host/Object.h"

namespace host {
class AudioClip;
class AudioSource;
}  // namespace host

class SoundController : public host::Component {
public:
    static inline host::Ref<SoundController> instance;

    host::Ref<host::AudioSource> audioSourceForSounds;
    host::Ref<host::AudioSource> backgroundaudio;
    host::Ref<host::AudioSource> facePainAudio;
    std::vector<std::shared_ptr<host::AudioClip>> backgroundAudioClip;
    std::shared_ptr<host::AudioClip> winAudioClip;
    std::shared_ptr<host::AudioClip> LooseAudioClip;
    std::vector<std::shared_ptr<host::AudioClip>> SoundClip;
    host::Ref<host::AudioSource> buttonClick;
    host::Ref<host::AudioSource> timerSound;
    std::shared_ptr<host::AudioClip> coinAddClip;
    std::shared_ptr<host::AudioClip> coinRemoveClp;
    bool isSoundOn = true;
    bool isMusicOn = true;

    void RazorSound();
    void TowelSound();
    void CombSound();
    void TrimmerSound(bool value);
    void PerfumeSound(bool value);
    void AfterShavingSound(bool value);
    void ShowerSound(bool value);
    void ScissorSound(bool value);
    void StopAudioSourceForSound(bool value);
    void FaceCutPain();
    void ButtonClickAudio();
    void TimerSound(bool value);
    void WinPlaySoud();
    void looseplaysound();
    void CoinAddSound();
    void CoinRemoveSound();
    void BackgroundMusicPlay();
    void SoundButtonClicked();
    void MusicButtonClicked();

protected:
    void OnCreate() override;

private:
    // The tool clip at a position of SoundClip; none past the authored list.
    std::shared_ptr<host::AudioClip> ToolClip(size_t index) const;
    void PlayToolOneShot(size_t index);
    void PlayToolLoop(bool value, size_t index);
};
