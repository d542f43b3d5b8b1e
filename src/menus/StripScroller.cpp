/*
 * A press changes the page counter and the target position together; OnFrame then moves the strip
 * there by frame time and, once it rests, sets the arrows and calls OnSlideEnded.
 */
#include "menus/StripScroller.h"

#include "host/Button.h"
#include "host/RectTransform.h"
#include "host/World.h"
#include "menus/MenuActions.h"

namespace {
constexpr float kRestDistance = 0.005f;
}

void StripScroller::OnFirstFrame() {
    counter = 0;
    OnOpened();
    EnableDisableButton();
}

void StripScroller::EnableDisableButton() {
    const bool left = counter != 0;
    // With five pages the left arrow is off at counter 0 and the right one at counter 4.
    const bool right = counter == 0 || counter + 1 != noOfItems;
    if (host::Button* arrow = LeftArrow.get()) arrow->interactable = left;
    if (host::Button* arrow = rightArrow.get()) arrow->interactable = right;
}

void StripScroller::ArrowButtonClicked(const std::string& arrowType) {
    MenuActions::ButtonClick();
    host::RectTransform* strip = parent.get();
    if (isMoving || !strip) return;
    const float step = arrowType == "Left" ? gapBetweenChilds : -gapBetweenChilds;
    counter += arrowType == "Left" ? -1 : 1;
    targetPos = strip->anchoredPosition + host::Vec2(step, 0.0f);
    isMoving = true;
}

void StripScroller::OnFrame() {
    host::RectTransform* strip = parent.get();
    if (!isMoving || !strip) return;
    strip->anchoredPosition = host::MoveTowards(strip->anchoredPosition, targetPos,
                                                scrollSpeed * world().time().deltaTime());
    if (glm::distance(strip->anchoredPosition, targetPos) >= kRestDistance) return;
    EnableDisableButton();
    // Cleared before OnSlideEnded, so an override can start the next slide from there.
    isMoving = false;
    OnSlideEnded();
}
