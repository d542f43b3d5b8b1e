/*
 * Lays a real page text element over the game's focused input field, so that the browser does the
 * typing. A touch on a field shows the element at once; after each frame Sync follows the game's
 * focus, moves the element with the field and copies edits into the game. `shown_` and
 * `lastValue_` carry what is shown, and its last agreed text, from one call to the next.
 */
#include "platform/web/WebTextField.h"

#include <emscripten/emscripten.h>

#include <cstdlib>
#include <memory>

#include "host/Graphic.h"
#include "host/InputField.h"
#include "host/Interface.h"
#include "host/RectTransform.h"
#include "host/SceneObject.h"
#include "host/Screen.h"
#include "host/World.h"

namespace web {

namespace {

// One element at a time, made when a field is shown: an <input> or, for a multi-line field,
// a <textarea>, placed over the canvas in CSS pixels from its top-left corner.
EM_JS(void, PageFieldShow, (int multiLine, double x, double y, double w, double h,
                            const char* text, int focus), {
    var old = document.getElementById("qv-text");
    if (old) old.remove();
    var field = document.createElement(multiLine ? "textarea" : "input");
    field.id = "qv-text";
    if (!multiLine) {
        field.type = "text";
        field.enterKeyHint = "done";
        // Enter only takes the focus off the element; the text stays in it for the next Sync to
        // read.
        field.addEventListener("keydown", function(e) {
            if (e.key === "Enter") field.blur();
        });
    }
    field.autocomplete = "off";
    field.value = UTF8ToString(text);
    document.body.appendChild(field);
    Module["qvPlaceField"](x, y, w, h);
    if (focus) field.focus();
});

EM_JS(void, PageFieldPlace, (double x, double y, double w, double h),
      { Module["qvPlaceField"](x, y, w, h); });

EM_JS(void, PageFieldHide, (), {
    var field = document.getElementById("qv-text");
    if (field) field.remove();
});

// Gives an empty string when no element is there. The caller owns the copy and must free it.
EM_JS(char*, PageFieldValue, (), {
    var field = document.getElementById("qv-text");
    var text = field ? field.value : "";
    var size = lengthBytesUTF8(text) + 1;
    var out = _malloc(size);
    stringToUTF8(text, out, size);
    return out;
});

EM_JS(void, PageFieldSetValue, (const char* text), {
    var field = document.getElementById("qv-text");
    if (field) field.value = UTF8ToString(text);
});

struct CssRect {
    double x, y, w, h;
};

// Flips y, since the game counts up from the bottom and the page down from the top: with a height
// of 720 and a scale of 2, a top edge at 700 lands at (720 - 700) / 2 = 10.
CssRect ToCss(const host::Rect& pixels, int screenHeight, double pixelsPerCssPixel) {
    const double k = pixelsPerCssPixel > 0.0 ? pixelsPerCssPixel : 1.0;
    return {pixels.min.x / k, (screenHeight - pixels.max().y) / k, pixels.size.x / k,
            pixels.size.y / k};
}

std::string TakePageValue() {
    std::unique_ptr<char, decltype(&std::free)> value(PageFieldValue(), &std::free);
    return value ? std::string(value.get()) : std::string();
}

}  // namespace

// Null unless the interface's selected item is an input field that also has the focus.
host::InputField* WebTextField::FocusedField(host::World& world) {
    auto* field = dynamic_cast<host::InputField*>(world.Get<host::Interface>().selected());
    return field && field->isFocused() ? field : nullptr;
}

// Replaces whatever element is there, and starts `lastValue_` at the field's own text so that the
// next Sync sees no edit.
void WebTextField::Show(host::InputField& field, host::World& world, double pixelsPerCssPixel) {
    const auto* rect = field.object().GetComponent<host::RectTransform>();
    if (!rect) return;
    const CssRect css =
        ToCss(rect->screenRect(), world.Get<host::Screen>().height(), pixelsPerCssPixel);
    PageFieldShow(field.multiLine ? 1 : 0, css.x, css.y, css.w, css.h, field.text().c_str(), 1);
    shown_ = &field;
    pageShown_ = true;
    lastValue_ = field.text();
}

// Called from the browser's touch or mouse handler, because phone browsers may refuse to raise the
// keyboard for a focus set outside a user's gesture, as one from Sync would be.
void WebTextField::TouchedAt(host::World& world, host::Vec2 pixels, double pixelsPerCssPixel) {
    const host::Graphic* hit = world.Get<host::Interface>().Raycast(pixels);
    // The graphic hit may be a child of the field, such as its text, so the parents are searched
    // too. The nearest field ends the search even if it cannot be used.
    for (host::SceneObject* o = hit ? &hit->object() : nullptr; o; o = o->parent()) {
        if (auto* field = o->GetComponent<host::InputField>()) {
            if (field->interactable && shown_ != field) Show(*field, world, pixelsPerCssPixel);
            return;
        }
    }
}

void WebTextField::Sync(host::World& world, double pixelsPerCssPixel) {
    host::InputField* focused = FocusedField(world);
    if (!focused) {
        if (pageShown_) PageFieldHide();
        pageShown_ = false;
        // Forgetting the field lets the same one be shown again when it next gains focus.
        shown_.reset();
        lastValue_.clear();
        return;
    }
    // A field already shown by TouchedAt skips this and keeps its element, with anything typed
    // since.
    if (shown_ != focused) {
        Show(*focused, world, pixelsPerCssPixel);
        return;
    }
    if (const auto* rect = focused->object().GetComponent<host::RectTransform>()) {
        const CssRect css =
            ToCss(rect->screenRect(), world.Get<host::Screen>().height(), pixelsPerCssPixel);
        PageFieldPlace(css.x, css.y, css.w, css.h);
    }
    const std::string value = TakePageValue();
    // Without this test SetText would run on every frame, typed or not.
    if (value == lastValue_) return;
    focused->SetText(value);
    // The game's field keeps only what it accepts (no control characters); the page's follows.
    if (focused->text() != value) PageFieldSetValue(focused->text().c_str());
    // Keeps the accepted text, not the typed one: if "ab" is left of a longer entry, the page now
    // holds "ab" too and the next frame finds no change.
    lastValue_ = focused->text();
}

}  // namespace web
