/*
 * Assembles interface objects from a few primitives: Element makes a rectangle of fixed size,
 * Stretch one that follows its parent, and panels, pictures, labels and buttons add their graphics
 * to an Element. Cards, dialogs, the coin pill and the back button are composed from those in
 * turn. Positions are first given from the parent's centre; Pin is applied afterwards to tie a
 * canvas's child to an edge or corner.
 */
#include "content/ui/UiKit.h"

#include "content/ui/BackKeyPress.h"
#include "content/ui/FitCanvasToScreen.h"
#include "content/ui/TranslatedTexts.h"
#include "content/Palette.h"
#include "host/Button.h"
#include "host/Camera.h"
#include "host/Cameras.h"
#include "host/Canvas.h"
#include "host/Image.h"
#include "host/RectTransform.h"
#include "host/Scene.h"
#include "host/SceneObject.h"
#include "host/World.h"
#include "menus/MenuActions.h"

namespace {

// Both Canvas overloads come through here, so root and nested canvases get the same reference
// size, screen fitting and translation.
void MakeCanvas(host::SceneObject& o, int sortOrder) {
    auto& canvas = o.AddComponent<host::Canvas>();
    canvas.referenceResolution = UiKit::kReference;
    o.AddComponent<FitCanvasToScreen>();
    o.AddComponent<TranslatedTexts>();
    canvas.sortOrder = sortOrder;
}

// Weights the channels by how bright the eye finds them: pure green scores 0.587 and still counts
// as dark, while pure yellow scores 0.886 and is light.
bool IsLight(const host::Vec4& c) {
    return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b > 0.62f;
}

}  // namespace

// The icons and faces are built on sprites_, which therefore has to stay declared before them in
// the class.
UiKit::UiKit(host::World& world)
    : sprites_(world.resources(), world.Get<host::Cameras>().drawn(), world.sceneBeingBuilt()),
      icons_(sprites_),
      faces_(sprites_) {}

host::SceneObject& UiKit::Canvas(host::Scene& scene, std::string name, int sortOrder) {
    host::SceneObject& o = scene.CreateRoot(std::move(name));
    MakeCanvas(o, sortOrder);
    return o;
}

host::SceneObject& UiKit::Canvas(host::SceneObject& parent, std::string name, int sortOrder) {
    host::SceneObject& o = parent.CreateChild(std::move(name));
    MakeCanvas(o, sortOrder);
    return o;
}

host::SceneObject& UiKit::Element(host::SceneObject& parent, std::string name, host::Vec2 position,
                                  host::Vec2 size) {
    host::SceneObject& o = parent.CreateChild(std::move(name));
    auto& rect = o.AddComponent<host::RectTransform>();
    rect.anchoredPosition = position;
    rect.sizeDelta = size;
    return o;
}

// Takes off the anchor's own distance from the centre. For the top-left corner (0, 1) that is
// (-960, 540), so a button at (-800, 455) becomes (160, -85).
host::Vec2 UiKit::FromAnchor(host::Vec2 centred, host::Vec2 anchor) {
    return centred - (anchor - host::Vec2(0.5f)) * kReference;
}

host::SceneObject& UiKit::Pin(host::SceneObject& element, host::Vec2 anchor) {
    if (auto* rect = element.GetComponent<host::RectTransform>()) {
        // The conversion expects a centre-based position, so pinning the same element to a corner
        // twice would shift it twice. An element without a rectangle is returned untouched.
        rect->anchoredPosition = FromAnchor(rect->anchoredPosition, anchor);
        rect->anchorMin = anchor;
        rect->anchorMax = anchor;
    }
    return element;
}

void UiKit::Pin(host::SceneObject& canvas,
                std::initializer_list<std::pair<std::string_view, host::Vec2>> children) {
    // Names with no matching child are passed over.
    for (const auto& [name, anchor] : children)
        if (host::SceneObject* child = canvas.FindChild(name)) Pin(*child, anchor);
}

host::SceneObject& UiKit::Stretch(host::SceneObject& parent, std::string name) {
    host::SceneObject& o = parent.CreateChild(std::move(name));
    auto& rect = o.AddComponent<host::RectTransform>();
    rect.anchorMin = {0.0f, 0.0f};
    rect.anchorMax = {1.0f, 1.0f};
    // With the anchors on opposite corners the size is an addition to the parent's, so zero means
    // an exact fit that follows every resize.
    rect.sizeDelta = {0.0f, 0.0f};
    return o;
}

host::Image& UiKit::Panel(host::SceneObject& parent, std::string name, host::Vec2 position,
                          host::Vec2 size, const host::Vec4& colour, float radius) {
    auto& image = Element(parent, std::move(name), position, size).AddComponent<host::Image>();
    image.sprite = sprites_.Rounded(size, radius);
    image.color = colour;
    return image;
}

host::Image& UiKit::Card(host::SceneObject& parent, std::string name, host::Vec2 position,
                         host::Vec2 size) {
    constexpr float kRim = 8.0f;
    host::Image& rim = Panel(parent, std::move(name), position, size, Palette::kCardEdge, 44.0f);
    // The face is 8 smaller on each side and its radius drops from 44 to 36, which keeps the two
    // corner curves concentric and the rim evenly wide.
    host::Image& face = Panel(rim.object(), "Face", {0.0f, 0.0f}, size - 2.0f * kRim,
                              Palette::kCard, 44.0f - kRim);
    face.raycastTarget = false;
    return rim;
}

host::Image& UiKit::Picture(host::SceneObject& parent, std::string name,
                            std::shared_ptr<host::Sprite> sprite, host::Vec2 position,
                            host::Vec2 size, const host::Vec4& colour) {
    auto& image = Element(parent, std::move(name), position, size).AddComponent<host::Image>();
    image.sprite = std::move(sprite);
    image.color = colour;
    image.preserveAspect = true;
    image.raycastTarget = false;
    return image;
}

host::Text& UiKit::Label(host::SceneObject& parent, std::string name, std::string text,
                         host::Vec2 position, host::Vec2 size, int fontSize,
                         const host::Vec4& colour, host::Text::Alignment alignment) {
    auto& label = Element(parent, std::move(name), position, size).AddComponent<host::Text>();
    label.text = std::move(text);
    label.fontSize = fontSize;
    label.color = colour;
    label.alignment = alignment;
    label.raycastTarget = false;
    return label;
}

void UiKit::ColourStates(host::Button& button) {
    // Normal and selected match, so a button does not keep a different look after it has been
    // pressed.
    button.colors.normalColor = host::Vec4(1.0f);
    button.colors.highlightedColor = host::Vec4(0.97f, 0.97f, 0.97f, 1.0f);
    button.colors.pressedColor = host::Vec4(0.80f, 0.80f, 0.80f, 1.0f);
    button.colors.selectedColor = host::Vec4(1.0f);
    button.colors.disabledColor = host::Vec4(0.62f, 0.62f, 0.62f, 0.55f);
    button.colors.fadeDuration = 0.08f;
}

host::Button& UiKit::Button(host::SceneObject& parent, std::string name, std::string caption,
                            host::Vec2 position, host::Vec2 size, const host::Vec4& face,
                            int fontSize) {
    host::SceneObject& o = Element(parent, std::move(name), position, size);
    auto& image = o.AddComponent<host::Image>();
    // The corner radius is capped at 36 but shrinks on low buttons: a height of 104 gives 36, one
    // of 60 gives 24.
    image.sprite = sprites_.ButtonFace(size, std::min(36.0f, size.y * 0.4f));
    image.color = face;
    auto& button = o.AddComponent<host::Button>();
    button.targetGraphic = host::Ref<host::Graphic>(&image);
    ColourStates(button);
    // The caption sits on the face, above the lip.
    Label(o, "Caption", std::move(caption), {0.0f, 5.0f}, size - host::Vec2(24.0f, 20.0f), fontSize,
          IsLight(face) ? Palette::kInk : Palette::kWhite);
    return button;
}

host::Button& UiKit::PictureButton(host::SceneObject& parent, std::string name,
                                   std::shared_ptr<host::Sprite> sprite, host::Vec2 position,
                                   host::Vec2 size) {
    host::SceneObject& o = Element(parent, std::move(name), position, size);
    auto& image = o.AddComponent<host::Image>();
    image.sprite = std::move(sprite);
    image.preserveAspect = true;
    auto& button = o.AddComponent<host::Button>();
    button.targetGraphic = host::Ref<host::Graphic>(&image);
    ColourStates(button);
    return button;
}

host::Button& UiKit::RoundButton(host::SceneObject& parent, std::string name,
                                 std::shared_ptr<host::Sprite> icon, host::Vec2 position,
                                 float diameter, const host::Vec4& face) {
    host::Button& button =
        PictureButton(parent, std::move(name), sprites_.Disc(), position, {diameter, diameter});
    // The disc is the button's own image, so it takes the face colour; the icon is a separate
    // child that leaves touches to the disc.
    if (auto* image = button.object().GetComponent<host::Image>()) image->color = face;
    Picture(button.object(), "Icon", std::move(icon), {0.0f, 0.0f}, host::Vec2(diameter * 0.56f));
    return button;
}

host::Button& UiKit::BackButton(host::SceneObject& canvas) {
    // The caption is the Chinese text that the canvas's TranslatedTexts looks up.
    host::Button& button = Button(canvas, "BackButton", "返回", {-800.0f, 455.0f},
                                  {240.0f, 104.0f}, Palette::kCard, 48);
    button.object().AddComponent<BackKeyPress>();
    return button;
}

void UiKit::ShowOnClick(host::Button& button, host::SceneObject& panel, bool show) {
    // The handler holds a Ref rather than a bare reference, because the panel may be gone by the
    // time a click arrives.
    const host::Ref<host::SceneObject> target(&panel);
    button.onClick.Add(&button, [target, show] {
        MenuActions::ButtonClick();
        MenuActions::SetActive(target, show);
    });
}

void UiKit::Backdrop(host::SceneObject& canvas) {
    auto& wall = Stretch(canvas, "Wallpaper").AddComponent<host::Image>();
    wall.sprite = sprites_.Wallpaper();
    wall.raycastTarget = false;
    // Made after the wallpaper so that it draws over it. Anchored along the bottom edge with its
    // pivot there, it rises 190 from that edge whatever the canvas's height.
    host::SceneObject& floor = canvas.CreateChild("Floor");
    auto& rect = floor.AddComponent<host::RectTransform>();
    rect.anchorMin = {0.0f, 0.0f};
    rect.anchorMax = {1.0f, 0.0f};
    rect.pivot = {0.5f, 0.0f};
    rect.sizeDelta = {0.0f, 190.0f};
    auto& planks = floor.AddComponent<host::Image>();
    planks.sprite = sprites_.Floor();
    planks.raycastTarget = false;
}

host::Text& UiKit::CoinPill(host::SceneObject& parent, std::string name, host::Vec2 position) {
    // A radius of half the height rounds the ends fully. Inside, the coin spans -146 to -62 and
    // the total -64 to 136, within the pill's -150 to 150.
    host::Image& pill =
        Panel(parent, std::move(name), position, {300.0f, 96.0f}, Palette::kWoodDark, 48.0f);
    pill.raycastTarget = false;
    Picture(pill.object(), "Coin", icons_.Coin(), {-104.0f, 0.0f}, {84.0f, 84.0f});
    return Label(pill.object(), "Total", "0", {36.0f, 0.0f}, {200.0f, 80.0f}, 52, Palette::kGold,
                 host::Text::Alignment::MiddleCenter);
}

UiKit::Dialog UiKit::MakeDialog(host::SceneObject& parent, std::string name,
                                const std::string& title, host::Vec2 size) {
    // The shade is the root and the card its child, so one SetActive on the root shows or hides
    // the whole dialog.
    host::SceneObject& root = Stretch(parent, std::move(name));
    auto& shade = root.AddComponent<host::Image>();
    shade.color = Palette::kShade;
    host::Image& card = Card(root, "Card", {0.0f, 0.0f}, size);
    // The title follows the card's height: on a card 600 high its centre is 220 up, leaving 35
    // above its box.
    Label(card.object(), "Title", title, {0.0f, size.y * 0.5f - 80.0f}, {size.x - 80.0f, 90.0f}, 64,
          Palette::kInk);
    root.SetActive(false);
    return {root, card.object()};
}
