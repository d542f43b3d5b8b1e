#pragma once
// A one-shot of the interface's own (a padlock rattled, a star landing) played from the object
// it belongs to, quiet while the player has switched sound effects off.

#include <string_view>

namespace host {
class SceneObject;
}

class UiSound {
public:
    UiSound() = delete;

    // Plays the clip registered under `path` on `from`'s own audio source (added on first use).
    static void Play(host::SceneObject& from, std::string_view path);
};
