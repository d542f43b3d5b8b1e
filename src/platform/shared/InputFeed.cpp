/*
 * Turns each queued window event into one call on the host's input, walking the list front to back
 * so that a press, its moves and its release arrive in sequence.
 */
#include "platform/shared/InputFeed.h"

#include "host/Input.h"

namespace desktop {

void InputFeed::Deliver(const std::vector<WindowEvent>& events, host::Input& input) {
    for (const WindowEvent& e : events) {
        // An event whose kind has no case here is passed over.
        switch (e.kind) {
            case WindowEvent::Kind::PointerDown:
                input.PressPointer(e.position);
                break;
            case WindowEvent::Kind::PointerUp:
                input.ReleasePointer(e.position);
                break;
            case WindowEvent::Kind::PointerMove:
                input.MovePointer(e.position);
                break;
            case WindowEvent::Kind::BackKey:
                input.PressBackKey();
                break;
            case WindowEvent::Kind::Text:
                input.TypeText(e.text);
                break;
        }
    }
}

}  // namespace desktop
