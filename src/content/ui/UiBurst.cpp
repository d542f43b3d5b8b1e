/*
 * Throw shows an image and queues its flight; OnFrame then moves, narrows and fades it until its
 * age reaches its life and it is hidden. Pieces whose image is gone are skipped.
 */
#include "content/ui/UiBurst.h"

#include <algorithm>
#include <cmath>

#include "host/Image.h"
#include "host/RectTransform.h"
#include "host/SceneObject.h"
#include "host/Time.h"
#include "host/World.h"

void UiBurst::Throw(host::Image& piece, host::Vec2 velocity, float turns, float life) {
    piece.raycastTarget = false;
    piece.object().SetActive(true);
    // The floor on life keeps the fade's division off zero, and the starting alpha is kept so a
    // translucent piece fades from its own value.
    pieces_.push_back({&piece, velocity, turns, 0.0f, std::max(life, 0.01f), piece.color.a});
}

int UiBurst::flying() const {
    return static_cast<int>(std::count_if(pieces_.begin(), pieces_.end(),
                                          [](const Piece& p) { return p.image && p.age < p.life; }));
}

void UiBurst::OnFrame() {
    const float dt = world().time().unscaledDeltaTime();
    for (Piece& p : pieces_) {
        host::Image* image = p.image.get();
        if (!image || p.age >= p.life) continue;
        p.age += dt;
        auto* rect = image->object().GetComponent<host::RectTransform>();
        if (!rect) continue;
        p.velocity += gravity * dt;
        // Clamped so that a long frame can stop a piece but not reverse it.
        p.velocity *= std::max(0.0f, 1.0f - drag * dt);
        rect->anchoredPosition += p.velocity * dt;
        const float width = p.turns > 0.0f ? std::cos(2.0f * host::kPi * p.turns * p.age) : 1.0f;
        image->object().SetLocalScale({std::max(std::abs(width), 0.15f), 1.0f, 1.0f});
        // With a life of 3 s, this stays 1 until 2 s and is 0.5 at 2.5 s.
        const float fade = std::clamp((p.life - p.age) / (p.life / 3.0f), 0.0f, 1.0f);
        image->color.a = p.alpha * fade;
        if (p.age >= p.life) image->object().SetActive(false);
    }
}
