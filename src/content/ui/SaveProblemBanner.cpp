#include "content/ui/SaveProblemBanner.h"

#include "content/ui/UiKit.h"
#include "content/ui/UiTexts.h"
#include "content/Palette.h"
#include "host/Image.h"
#include "host/SettingsStore.h"
#include "host/World.h"

namespace {

// Above every screen and the curtain that fades between them.
constexpr int kBannerOrder = 2000;

}  // namespace

void SaveProblemBanner::Build(host::World& world, UiKit& ui) {
    host::SceneObject& root = world.CreateObject("SaveProblem");
    world.KeepAlive(root);
    host::SceneObject& canvas = UiKit::Canvas(root, "SaveProblemCanvas", kBannerOrder);
    // A thin strip against the top edge, above the screens' titles.
    host::Image& panel = ui.Panel(canvas, "SaveProblemBanner", {0.0f, 516.0f}, {520.0f, 48.0f},
                                  Palette::kRed, 16.0f);
    // Only a notice: touches go through to the screen under it.
    panel.raycastTarget = false;
    UiKit::Label(panel.object(), "Text", std::string(UiTexts::kProgressNotSaved), {0.0f, 0.0f}, {500.0f, 46.0f}, 30,
                 Palette::kWhite);
    UiKit::Pin(panel.object(), UiKit::kTop);
    panel.object().SetActive(false);
    root.AddComponent<SaveProblemBanner>().banner = &panel.object();
}

void SaveProblemBanner::OnLateFrame() {
    if (!banner) return;
    const bool show = world().settings().saveFailing();
    if (banner->activeSelf() != show) banner->SetActive(show);
}
