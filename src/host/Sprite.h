#pragma once
// A picture for the interface: a rectangle of a texture and a pivot.

#include <memory>
#include <string>

#include "host/Math.h"
#include "host/Texture.h"

namespace host {

struct Sprite {
    std::string name;
    std::shared_ptr<Texture> texture;  // may be empty: the image then draws its plain colour
    Vec4 rect{0, 0, 0, 0};             // x, y, width, height in texture pixels
    Vec2 pivot{0.5f, 0.5f};

    static std::shared_ptr<Sprite> FromTexture(std::shared_ptr<Texture> texture, Vec2 pivot = {0.5f, 0.5f}) {
        auto s = std::make_shared<Sprite>();
        s->rect = Vec4(0, 0, texture ? texture->width() : 0, texture ? texture->height() : 0);
        s->texture = std::move(texture);
        s->pivot = pivot;
        return s;
    }
};

}  // namespace host
