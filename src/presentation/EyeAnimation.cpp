#include "presentation/EyeAnimation.h"

#include "host/SceneObject.h"
#include "host/SkinnedMeshRenderer.h"

namespace {
// Blend shapes of the face mesh.
constexpr int kClosedEyes = 0;
constexpr int kPain = 1;
}  // namespace

void EyeAnimation::OnFirstFrame() {
    skinRenderer = object().GetComponent<host::SkinnedMeshRenderer>();
    StartRoutine(EyeBlink());
}

void EyeAnimation::SetWeight(int shape, int weight) {
    if (host::SkinnedMeshRenderer* mesh = skinRenderer.get())
        mesh->SetBlendShapeWeight(shape, static_cast<float>(weight));
}

host::Routine EyeAnimation::EyeBlink() {
    // Each round is what a fresh blink routine would do: it starts again from an open face,
    // so the weight jumps from the bottom of the opening straight to the first closing step.
    for (;;) {
        int w = 0;
        while (w <= 100) {
            w += eyeDownSpeed;
            SetWeight(kClosedEyes, w);
            co_await host::NextFrame{};
        }
        co_await host::WaitSeconds{stayTime};
        while (w > 0) {
            w -= eyeUpSpeed;
            SetWeight(kClosedEyes, w);
            co_await host::NextFrame{};
        }
        co_await host::WaitSeconds{gapBetweenAnim};
    }
}

host::Routine EyeAnimation::FacePain() {
    // The razor owns this routine and ends it when it is put away. A wince cut short that
    // way must not leave `facepain` set (no later cut could wince) nor the face half winced.
    struct Interruption {
        host::Ref<EyeAnimation> face;
        bool finished = false;
        ~Interruption() {
            EyeAnimation* f = face.get();
            if (finished || !f) return;
            f->facepain = false;
            f->SetWeight(kPain, 0);
        }
    };
    Interruption guard{host::Ref<EyeAnimation>(this)};
    // The face itself may be gone between two steps.
    const host::Ref<EyeAnimation>& self = guard.face;

    facepain = true;
    int w = 0;
    while (w <= 100) {
        w += facedownspeed;
        SetWeight(kPain, w);
        co_await host::NextFrame{};
        if (!self) co_return;
    }
    co_await host::WaitSeconds{0.0f};
    if (!self) co_return;
    while (w > 0) {
        w -= faceupspeed;
        SetWeight(kPain, w);
        co_await host::NextFrame{};
        if (!self) co_return;
    }
    facepain = false;
    guard.finished = true;
}
