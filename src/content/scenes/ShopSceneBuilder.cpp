/*
 * Builds the shop as a coroutine that pauses between parts, so the work is spread over several
 * slices. The canvas gets its ShopController first, because the buttons bind to it and later parts
 * store their widgets in it. Each offer is a card whose button carries a ShopItem, filled in
 * before its click handler is added. The no-internet panel comes in the last slice, so the
 * controller has no pointer to it until then.
 */
#include "content/scenes/ShopSceneBuilder.h"

#include <array>
#include <string>

#include "content/scenes/ToolTable.h"
#include "content/ui/UiKit.h"
#include "content/Palette.h"
#include "content/ui/UiTexts.h"
#include "core/Utility.h"
#include "host/Button.h"
#include "host/Image.h"
#include "host/Scene.h"
#include "host/SceneObject.h"
#include "host/Text.h"
#include "host/World.h"
#include "menus/ShopController.h"
#include "menus/ShopItem.h"

namespace {

using host::Vec2;

// The price is caption text only; nothing here reads a number out of it.
struct ToolOffer {
    Utility::Tool tool;
    const char* price;
};

// The seven tools that are not owned from the start.
constexpr std::array<ToolOffer, 7> kOffers = {{
    {Utility::Tool::RAZOR_2, "¥6"},
    {Utility::Tool::RAZOR_3, "¥12"},
    {Utility::Tool::TRIMMER_2, "¥6"},
    {Utility::Tool::TRIMMER_3, "¥12"},
    {Utility::Tool::SCISSOR, "¥6"},
    {Utility::Tool::TOWEL, "¥3"},
    {Utility::Tool::PERFUME, "¥3"},
}};

// Feeds both the label on the card and the amount in the ShopItem, so the two can't disagree.
constexpr int kVideoCoins = 500;

void BuildVideoOffer(UiKit& ui, host::SceneObject& canvas, ShopController& shop) {
    host::SceneObject& card =
        ui.Card(canvas, "VideoOffer", {-560.0f, -40.0f}, {560.0f, 720.0f}).object();
    UiKit::Label(card, "Title", "免费金币", {0.0f, 280.0f}, {480.0f, 80.0f}, 60, Palette::kInk);
    ui.Picture(card, "Play", ui.icons().Play(), {0.0f, 120.0f}, {200.0f, 200.0f});
    ui.Picture(card, "Coin", ui.icons().Coin(), {-110.0f, -40.0f}, {96.0f, 96.0f});
    host::Text& amount = UiKit::Label(card, "Amount", "+" + std::to_string(kVideoCoins),
                                      {50.0f, -40.0f}, {240.0f, 100.0f}, 72, Palette::kGold);
    UiKit::Label(card, "Text", "看完一段视频即可领取", {0.0f, -140.0f}, {480.0f, 60.0f}, 38,
                 Palette::kInkSoft);
    host::Button& watch = ui.Button(card, "WatchVideoButton", "观看视频", {0.0f, -260.0f},
                                    {400.0f, 124.0f}, Palette::kRed, 56);
    // The item sits on the button's own object and keeps a plain pointer to the amount label. Both
    // belong to the same card, so they must be removed together.
    auto& item = watch.object().AddComponent<ShopItem>();
    item.itemName = "WatchVideo";
    item.coinAmount = kVideoCoins;
    item.buyUsingCoin = false;
    item.coinText = &amount;
    // The offer checks the connection; the shop asks for the video itself.
    watch.onClick.Add(&item, &ShopItem::Buy);
    watch.onClick.Add(&shop, &ShopController::AddTotalCoin);
}

void BuildToolOffer(UiKit& ui, host::SceneObject& parent, const ToolOffer& offer, Vec2 position) {
    // The enumerator name is also the tool's ownership key.
    const std::string itemName = Utility::ToolName(offer.tool);
    host::SceneObject& card =
        ui.Card(parent, "Offer_" + itemName, position, {270.0f, 340.0f}).object();
    ui.Picture(card, "Picture", ToolTable::Icon(ui.icons(), offer.tool), {0.0f, 70.0f},
               {150.0f, 150.0f});
    UiKit::Label(card, "Name", std::string(UiTexts::ToolTitle(offer.tool)), {0.0f, -36.0f},
                 {250.0f, 56.0f}, 38, Palette::kInk);
    host::Button& buy = ui.Button(card, "Buy_" + itemName, offer.price, {0.0f, -112.0f},
                                  {210.0f, 84.0f}, Palette::kGreen, 44);
    auto& item = buy.object().AddComponent<ShopItem>();
    item.itemName = itemName;
    item.buyUsingCoin = false;
    // The button's caption is looked up by name. If there is no such child or it has no text, both
    // text fields of the item become null. Otherwise both point at the one label that shows the
    // price.
    auto* caption = buy.object().FindChild("Caption");
    auto* label = caption ? caption->GetComponent<host::Text>() : nullptr;
    item.coinText = label;
    item.currencyText = label;
    buy.onClick.Add(&item, &ShopItem::Buy);
    // Paid in money, which needs a payment service this build does not have: shown dimmed,
    // the note under the offers says why.
    buy.interactable = false;
}

// Returns the dialog's root rather than its card, so that whoever holds the pointer shows or hides
// the whole panel. OK acts on that same root.
host::SceneObject& BuildNoInternet(UiKit& ui, host::SceneObject& canvas) {
    UiKit::Dialog dialog =
        ui.MakeDialog(canvas, "NoInternetPanel", "网络连接失败", {900.0f, 600.0f});
    ui.Picture(dialog.card, "Signal", ui.icons().NoSignal(), {0.0f, 60.0f}, {170.0f, 170.0f});
    UiKit::Label(dialog.card, "Text", "请检查网络连接后再试。", {0.0f, -70.0f}, {760.0f, 70.0f}, 44,
                 Palette::kInkSoft);
    UiKit::ShowOnClick(ui.Button(dialog.card, "OkButton", "确定", {0.0f, -190.0f}, {320.0f, 110.0f},
                                 Palette::kBlue),
                       dialog.root, false);
    return dialog.root;
}

}  // namespace

// The scene and world are taken by reference and used after pauses, so both must outlive the
// coroutine. The local kit and the references to canvas and shop are kept across the pauses.
host::SceneBuild ShopSceneBuilder::Build(host::Scene& scene, host::World& world) {
    UiKit ui(world);
    host::SceneObject& canvas = UiKit::Canvas(scene, "ShopCanvas");
    ui.Backdrop(canvas);
    auto& shop = canvas.AddComponent<ShopController>();

    ui.BackButton(canvas).onClick.Add(&shop, &ShopController::BackButtonClicked);
    UiKit::Label(canvas, "Title", "商店", {0.0f, 455.0f}, {600.0f, 100.0f}, 72, Palette::kInk);
    shop.totalCoinText = &ui.CoinPill(canvas, "CoinTotal", {760.0f, 455.0f});

    co_await host::NextSlice{};
    BuildVideoOffer(ui, canvas, shop);
    UiKit::Label(canvas, "ToolsTitle", "专业工具", {350.0f, 335.0f}, {600.0f, 80.0f}, 56,
                 Palette::kInk);
    // One card per slice, four to a row.
    for (size_t i = 0; i < kOffers.size(); ++i) {
        const int column = static_cast<int>(i % 4);
        const int row = static_cast<int>(i / 4);
        // The second row is shifted by half a column step to centre its three cards under the four
        // above. Offer 5 has column 1 and row 1, so x = -95 + 290 + 145 = 340, which is also the
        // middle of the first row (-95 to 775). The shift suits exactly three cards, so a change
        // in the number of offers needs a new one. Steps of 290 and 360 leave 20 between cards of
        // 270 by 340.
        const float x = -95.0f + static_cast<float>(column) * 290.0f + (row == 1 ? 145.0f : 0.0f);
        co_await host::NextSlice{};
        BuildToolOffer(ui, canvas, kOffers[i], {x, row == 0 ? 110.0f : -250.0f});
    }
    UiKit::Label(canvas, "PaymentNote", "购买需要支付服务, 本版本暂不可用", {350.0f, -470.0f},
                 {1100.0f, 60.0f}, 36, Palette::kCard);
    // The keys are the names of objects on the canvas, so this has to follow their creation, and a
    // renamed object needs its key changed here.
    UiKit::Pin(canvas, {{"BackButton", UiKit::kTopLeft}, {"CoinTotal", UiKit::kTopRight}});
    co_await host::NextSlice{};
    shop.nointerconnectionpanelGameobject = &BuildNoInternet(ui, canvas);
}
