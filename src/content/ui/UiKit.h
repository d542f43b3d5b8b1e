#pragma once
// Builds the interface the same way on every screen: canvases on the 1920 x 1080 reference,
// rectangles placed from their parent's centre, round-cornered panels and cards, buttons
// with a face, a lip and a caption, pictures, texts and modal dialogs over a shade.

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "content/pictures/FacePictures.h"
#include "content/pictures/UiIcons.h"
#include "content/pictures/UiSprites.h"
#include "host/Math.h"
#include "host/Text.h"

namespace host {
class Button;
class Image;
class Scene;
class SceneObject;
class World;
}  // namespace host

class UiKit {
public:
    static inline const host::Vec2 kReference{1920.0f, 1080.0f};
    static inline const host::Vec2 kTopLeft{0.0f, 1.0f};
    static inline const host::Vec2 kTopRight{1.0f, 1.0f};
    static inline const host::Vec2 kTop{0.5f, 1.0f};
    static inline const host::Vec2 kBottom{0.5f, 0.0f};
    static inline const host::Vec2 kLeft{0.0f, 0.5f};
    static inline const host::Vec2 kRight{1.0f, 0.5f};
    static inline const host::Vec2 kBottomLeft{0.0f, 0.0f};
    static inline const host::Vec2 kBottomRight{1.0f, 0.0f};

    explicit UiKit(host::World& world);

    UiSprites& sprites() { return sprites_; }
    UiIcons& icons() { return icons_; }
    FacePictures& faces() { return faces_; }

    // A screen-covering canvas; higher sort orders lie on top.
    static host::SceneObject& Canvas(host::Scene& scene, std::string name, int sortOrder = 0);
    static host::SceneObject& Canvas(host::SceneObject& parent, std::string name, int sortOrder);
    // A rectangle of `size` whose centre sits `position` from the centre of its parent.
    static host::SceneObject& Element(host::SceneObject& parent, std::string name,
                                      host::Vec2 position, host::Vec2 size);
    // Keeps an element laid out on the reference screen at its place there, but measured from
    // `anchor` (a point of the canvas: (0, 1) the top-left corner, (1, 0.5) the middle of the
    // right edge), so on a wider or narrower screen it stays by that edge.
    static host::SceneObject& Pin(host::SceneObject& element, host::Vec2 anchor);
    // Pins the named children of `canvas`.
    static void Pin(host::SceneObject& canvas,
                    std::initializer_list<std::pair<std::string_view, host::Vec2>> children);
    // A position given from the centre of the reference screen, measured from `anchor`.
    static host::Vec2 FromAnchor(host::Vec2 centred, host::Vec2 anchor);
    // A rectangle that covers its parent.
    static host::SceneObject& Stretch(host::SceneObject& parent, std::string name);

    host::Image& Panel(host::SceneObject& parent, std::string name, host::Vec2 position,
                       host::Vec2 size, const host::Vec4& colour, float radius = 32.0f);
    // A cream card with a darker rim; what is built inside it draws over both.
    host::Image& Card(host::SceneObject& parent, std::string name, host::Vec2 position,
                      host::Vec2 size);
    // A picture that lets touches through.
    host::Image& Picture(host::SceneObject& parent, std::string name,
                         std::shared_ptr<host::Sprite> sprite, host::Vec2 position, host::Vec2 size,
                         const host::Vec4& colour = host::Vec4(1.0f));
    static host::Text& Label(host::SceneObject& parent, std::string name, std::string text,
                             host::Vec2 position, host::Vec2 size, int fontSize,
                             const host::Vec4& colour,
                             host::Text::Alignment alignment = host::Text::Alignment::MiddleCenter);

    // A button with a coloured face and a caption, dark on light faces and white on dark ones.
    host::Button& Button(host::SceneObject& parent, std::string name, std::string caption,
                         host::Vec2 position, host::Vec2 size, const host::Vec4& face,
                         int fontSize = 56);
    // A button that is its picture (switch badges, stars): the picture is the button's image.
    host::Button& PictureButton(host::SceneObject& parent, std::string name,
                                std::shared_ptr<host::Sprite> sprite, host::Vec2 position,
                                host::Vec2 size);
    // A round button with a white icon on a coloured disc.
    host::Button& RoundButton(host::SceneObject& parent, std::string name,
                              std::shared_ptr<host::Sprite> icon, host::Vec2 position,
                              float diameter, const host::Vec4& face);

    // After the click, the button shows or hides `panel` (a dialog's own close button, or the
    // control that opens it).
    static void ShowOnClick(host::Button& button, host::SceneObject& panel, bool show);
    // A screen's "BackButton" in the top-left corner; the device's back key presses it too.
    host::Button& BackButton(host::SceneObject& canvas);

    // Striped wallpaper over the whole canvas and a planked floor along the bottom.
    void Backdrop(host::SceneObject& canvas);
    // The player's coins: a pill with the coin and the total; returns the total's text.
    host::Text& CoinPill(host::SceneObject& parent, std::string name, host::Vec2 position);

    // A modal dialog: a shade that takes every touch, with a card and its title on it. The
    // dialog starts hidden.
    struct Dialog {
        host::SceneObject& root;
        host::SceneObject& card;
    };
    Dialog MakeDialog(host::SceneObject& parent, std::string name, const std::string& title,
                      host::Vec2 size);

private:
    static void ColourStates(host::Button& button);

    UiSprites sprites_;
    UiIcons icons_;
    FacePictures faces_;
};
