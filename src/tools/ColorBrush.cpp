/*
 * Recolours the hair and beard pieces the brush touches. ChooseColor sets the current materials
 * and `Colorno`; each accepted contact then picks one of those materials by the piece's tag and
 * size, and stores the colour number in its Beard data. Closing the colour panel is a separate,
 * timed step.
 */
#include "tools/ColorBrush.h"

#include "core/Beard.h"
#include "core/Tags.h"
#include "host/AnimationController.h"
#include "host/ContactVolume.h"
#include "host/Renderer.h"
#include "host/SceneObject.h"

namespace {
constexpr float kPanelCloseSeconds = 1.0f;

bool HasEntry(const std::vector<std::shared_ptr<host::Material>>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size());
}
}  // namespace

void ColorBrush::OnCollisionDetection(host::ContactVolume& other) {
    // A contact counts only while the tool is selected, is not in its `canLerp` state and has
    // detection on.
    if (!isSelected || canLerp || !canDetectCollision) return;
    const host::SceneObject& piece = other.object();
    const Beard* data = piece.GetComponent<Beard>();
    if (!data) return;
    const bool large = data->type == BeardType::Large;
    const bool small = data->type == BeardType::Small;
    // Pieces of any other type keep both their material and their recorded colour.
    if (!large && !small) return;
    if (piece.CompareTag(Tags::Hair)) {
        ColoringFunctiolity(other, large ? hLongMat : hShortMat);
    } else if (piece.CompareTag(Tags::Beard)) {
        ColoringFunctiolity(other, large ? bLongMat : bShortMat);
    }
}

void ColorBrush::ColoringFunctiolity(host::ContactVolume& other,
                                     const std::shared_ptr<host::Material>& mat) {
    host::SceneObject& piece = other.object();
    if (auto* renderer = piece.GetComponent<host::Renderer>()) renderer->SetMaterial(mat);
    // The button number is cast directly, so the numbering of the colour buttons has to match the
    // BeardColor values.
    if (auto* data = piece.GetComponent<Beard>()) data->color = static_cast<BeardColor>(Colorno);
}

void ColorBrush::ChooseColor(int no) {
    // A colour button whose number the lists do not hold changes nothing, rather than leaving
    // the brush half switched.
    if (!HasEntry(lLongHMat, no) || !HasEntry(lLongbMat, no) || !HasEntry(lShortbMat, no) ||
        !HasEntry(colorbrush, no - 1)) {
        return;
    }
    // The beard and hair lists are indexed by `no` itself, but `colorbrush` by `no - 1`: button 2
    // takes entry 2 of the former and entry 1 of the latter. Button 0 is therefore refused by the
    // check above, since -1 is no valid entry.
    hLongMat = lLongHMat[static_cast<size_t>(no)];
    bLongMat = lLongbMat[static_cast<size_t>(no)];
    bShortMat = lShortbMat[static_cast<size_t>(no)];
    hShortMat = lShortbMat[static_cast<size_t>(no)];
    Colorno = no;
    if (host::SceneObject* tip = colorportionOfTool.get()) {
        if (auto* renderer = tip->GetComponent<host::Renderer>()) {
            renderer->SetMaterial(colorbrush[static_cast<size_t>(no - 1)]);
        }
    }
}

void ColorBrush::CloseColorPanel() {
    if (host::SceneObject* panel = colorChoosePanel.get()) {
        if (auto* animator = panel->GetComponent<host::AnimationController>()) {
            animator->SetTrigger("ColorPanelClose");
        }
    }
    // The panel must stay active while its closing animation plays, so it is switched off a second
    // later; a longer animation would be cut short.
    StartRoutine(CloseColorCoroutine());
}

host::Routine ColorBrush::CloseColorCoroutine() {
    co_await host::WaitSeconds{kPanelCloseSeconds};
    if (host::SceneObject* panel = colorChoosePanel.get()) panel->SetActive(false);
}
