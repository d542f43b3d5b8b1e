#pragma once
// Typing into the game's input fields through a real HTML text field, so that a phone shows
// its keyboard (and its own input methods, for Chinese). While one of the game's fields is
// focused, the page's field lies over it, holding the same text; what is typed there becomes
// the game field's text each frame. The page's field is focused during the touch that lands
// on the game's field, since a phone opens its keyboard only for a focus a touch asked for.

#include <string>

#include "host/Object.h"

namespace host {
class InputField;
class World;
}  // namespace host

namespace web {

class WebTextField {
public:
    // `pixelsPerCssPixel`: the canvas's drawing pixels to the page's pixels.
    void Sync(host::World& world, double pixelsPerCssPixel);
    // A touch went up at `pixels` (y up): when it is on one of the game's fields, shows the
    // page's field there and focuses it at once.
    void TouchedAt(host::World& world, host::Vec2 pixels, double pixelsPerCssPixel);

private:
    static host::InputField* FocusedField(host::World& world);
    void Show(host::InputField& field, host::World& world, double pixelsPerCssPixel);

    host::Ref<host::InputField> shown_;
    bool pageShown_ = false;
    std::string lastValue_;
};

}  // namespace web
