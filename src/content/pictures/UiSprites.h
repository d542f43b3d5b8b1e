#pragma once
// The interface's pictures, painted in code the first time they are drawn and kept in the
// world's resources under "UI/...", so every later scene reuses them. Shapes that are
// stretched over a rectangle (panels, button faces) are painted for that rectangle's
// proportions, which keeps their corners round.

#include <functional>
#include <memory>
#include <string>

#include "host/Math.h"

namespace host {
class Resources;
class Scene;
struct Sprite;
}  // namespace host
class PixelPainter;

class UiSprites {
public:
    // With `paintWhenAsked`, for a world that is drawn, a picture not yet painted is handed
    // to the scene `building` when asked for, for the backend to paint while the scene is
    // built over frames (one slice painting them all would stall its frame), or painted at
    // once outside a build; without, it is painted only when first drawn, so a run without a
    // screen never paints.
    explicit UiSprites(host::Resources& resources, bool paintWhenAsked = false,
                       host::Scene* building = nullptr)
        : resources_(resources), paintWhenAsked_(paintWhenAsked), building_(building) {}

    // A white rounded rectangle for a rectangle of `size` canvas units.
    std::shared_ptr<host::Sprite> Rounded(host::Vec2 size, float radius);
    // A white button face: a rounded body standing on a darker lip, with a soft sheen on top.
    std::shared_ptr<host::Sprite> ButtonFace(host::Vec2 size, float radius);
    // A white disc.
    std::shared_ptr<host::Sprite> Disc();
    // A soft white halo, strongest in the middle.
    std::shared_ptr<host::Sprite> Glow();
    // Striped wallpaper and a planked floor, stretched over the screen.
    std::shared_ptr<host::Sprite> Wallpaper();
    std::shared_ptr<host::Sprite> Floor();

    // The picture under `path`, of `width` x `height` pixels.
    std::shared_ptr<host::Sprite> Cached(const std::string& path, int width, int height,
                                         std::function<void(PixelPainter&)> paint);

private:
    // Pixels per canvas unit for a stretched shape of `size`: half resolution, at most 1024
    // pixels on the longer side.
    static float PixelScale(host::Vec2 size);

    // Paints or hands over a picture just asked for, as `paintWhenAsked` says.
    void Asked(const std::shared_ptr<host::Sprite>& sprite) const;

    host::Resources& resources_;
    bool paintWhenAsked_;
    host::Scene* building_;
};
