#pragma once
// The clocks of the frame loop. Frame time is real time since the last frame times the time
// scale, capped so a stall does not make a huge step; the game clock sums frame times.

namespace host {

class Time {
public:
    static constexpr float kMaxFrameTime = 0.1f;

    float deltaTime() const { return deltaTime_; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    double time() const { return time_; }
    double unscaledTime() const { return unscaledTime_; }
    float timeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale < 0.0f ? 0.0f : scale; }
    int targetFrameRate() const { return targetFrameRate_; }
    void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }
    long long frameCount() const { return frameCount_; }

    // Starts a new frame that follows `realSeconds` after the previous one.
    void Advance(float realSeconds) {
        if (realSeconds < 0.0f) realSeconds = 0.0f;
        unscaledDeltaTime_ = realSeconds > kMaxFrameTime ? kMaxFrameTime : realSeconds;
        deltaTime_ = unscaledDeltaTime_ * timeScale_;
        time_ += deltaTime_;
        unscaledTime_ += unscaledDeltaTime_;
        ++frameCount_;
    }

private:
    float deltaTime_ = 0.0f;
    float unscaledDeltaTime_ = 0.0f;
    double time_ = 0.0;
    double unscaledTime_ = 0.0;
    float timeScale_ = 1.0f;
    int targetFrameRate_ = -1;
    long long frameCount_ = 0;
};

}  // namespace host
