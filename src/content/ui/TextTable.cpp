/*
 * Holds the game's Chinese interface texts beside their English wording and hands them to the
 * world's `host::Texts`. The Chinese text doubles as the key: `TaskCard`, for one, passes its
 * Chinese titles through `Texts` before showing them. `Register` supplies the pairs, while
 * `ChooseLanguage` only sets which language is in use, from the device's locale and the saved
 * setting. Both act on the `Texts` of the world they are given, and neither changes the table.
 */
#include "content/ui/TextTable.h"

#include <array>
#include <string>

#include "host/AppServices.h"
#include "host/SettingsStore.h"
#include "host/Texts.h"
#include "host/World.h"

namespace content {
namespace {

// Each row is the Chinese text, then the English. Since the Chinese serves as the key, it should
// match the string used on screen character for character, with its spaces, line breaks and
// punctuation; rewording a title in `TaskCard` means rewording its row here too. Spaces at the end
// of a text count: `TaskCard` joins its repeat prefix straight to a title, so "One more: " and
// "Leave a goatee" read "One more: Leave a goatee". Different keys may share one English text, as
// two do with "OK". `std::to_array` works out the length, so a new row needs no count changed.
constexpr std::array kEntries = std::to_array<TextEntry>({
    // Menus and screens.
    {"快乐理发店", "Happy Barbershop"},
    {"开始", "Play"},
    {"商店", "Shop"},
    {"设置", "Settings"},
    {"音效", "Sound"},
    {"音乐", "Music"},
    {"评价", "Rate"},
    {"更多游戏", "More games"},
    {"隐私政策", "Privacy policy"},
    {"联系客服", "Customer service"},
    {"退出游戏", "Quit game"},
    {"确定要离开理发店吗?", "Leave the barbershop?"},
    {"退出", "Quit"},
    {"取消", "Cancel"},
    {"返回", "Back"},
    {"选择关卡", "Choose a level"},
    {"自由模式", "Free mode"},
    {"1000金币解锁", "Unlock for 1000 coins"},
    {"没有时间限制, 随心所欲地打理顾客!\n通过第20关免费解锁, 或现在花费1000金币解锁。",
     "No clock: style your customers as you like!\nPass level 20 to unlock it for free, or "
     "unlock it now for 1000 coins."},
    {"金币不足", "Not enough coins"},
    {"今天的任务", "Today's tasks"},
    {"完成全部任务即可解锁下一关", "Finish every task to unlock the next level"},
    {"下一步", "Next"},
    {"关卡 : ", "Level : "},
    {"第一位顾客来了!", "Here comes your first customer!"},
    {"你好! 帮我好好修一修胡子吧。", "Hello! Please give my beard a good trim."},
    {"跳过", "Skip"},
    {"轻触屏幕跳过", "Tap the screen to skip"},
    {"做得好!", "Well done!"},
    {"顾客对新造型非常满意!", "The customer loves the new look!"},
    {"马上返回关卡选择…", "Back to level selection in a moment…"},
    {"进度无法保存", "Progress cannot be saved"},
    // Shop and adverts.
    {"免费金币", "Free coins"},
    {"看完一段视频即可领取", "Watch a video to collect"},
    {"观看视频", "Watch video"},
    {"专业工具", "Pro tools"},
    {"金色剃刀", "Golden razor"},
    {"钻石剃刀", "Diamond razor"},
    {"专业推子", "Pro trimmer"},
    {"无线推子", "Cordless"},
    {"理发剪", "Hair scissors"},
    {"热毛巾", "Hot towel"},
    {"古龙香水", "Cologne"},
    {"购买需要支付服务, 本版本暂不可用",
     "Buying needs a payment service, which this version does not have"},
    {"网络连接失败", "No connection"},
    {"请检查网络连接后再试。", "Check your connection and try again."},
    {"确定", "OK"},
    {"广告", "Advert"},
    {"这里代表一段激励视频广告。", "This stands for a rewarded video advert."},
    {"本机没有广告服务, 倒计时结束即可领取奖励。",
     "No advert service here: the reward comes when the countdown ends."},
    {"关闭 (不领取)", "Close (no reward)"},
    {"开宝箱", "Open the box"},
    {"连续点击宝箱, 装满能量条就能打开!", "Tap quickly to fill the bar and open the box!"},
    {"点击", "Tap"},
    // Rating and feedback.
    {"喜欢这个游戏吗?", "Enjoying the game?"},
    {"给我们打个分吧!", "Give us a rating!"},
    {"给个好评", "Rate it"},
    {"稍后再说", "Later"},
    {"意见反馈", "Feedback"},
    {"写下你的意见和建议…", "Write your comments and ideas…"},
    {"发送", "Send"},
    // Gameplay.
    {"完成", "Done"},
    {"提交", "Submit"},
    {"重来", "Restart"},
    {"主菜单", "Main menu"},
    {"暂停", "Paused"},
    {"继续", "Resume"},
    {"重新开始", "Start again"},
    {"时间到!", "Time's up!"},
    {"查看结果", "See results"},
    {"选择颜色", "Choose a colour"},
    {"关闭", "Close"},
    {"用任何工具随意造型,完成后点击提交。", "Style freely with any tool, then press Submit."},
    {"好的", "OK"},
    {"购买", "Buy"},
    {"去商店", "To the shop"},
    {"太棒了!", "Great!"},
    {"完成度", "Progress"},
    {"金币不够买这个工具。\n去商店看视频就能领取金币!",
     "Not enough coins for this tool.\nWatch a video in the shop to earn some!"},
    {"去商店看视频就能领取金币!", "Watch a video in the shop to earn coins!"},
    {"更锋利的刀刃, 一刀刮得更干净", "A sharper edge for a cleaner shave"},
    {"最锋利的刀刃, 又快又准地刮净胡子", "The sharpest edge: quick, precise shaves"},
    {"把长胡子推短, 留下整齐的胡茬", "Trims long beards to neat stubble"},
    {"更宽的刀头, 一次推短一大片", "A wider head trims more at once"},
    {"修出胡子和头发的造型", "Shapes beards and hair"},
    {"洗完之后把胡子擦干", "Dries the beard after the wash"},
    {"最后喷一喷, 顾客清香离店", "A last spray, and the customer leaves smelling fresh"},
    // Tutorial.
    {"点击你的任务", "Tap your task"},
    {"好的!拿到它!", "Great! Take it!"},
    {"滑动以旋转脸部", "Swipe to turn the face"},
    {"拿上你的工具", "Pick up your tool"},
    {"拖动剃刀刮胡子", "Drag the razor to shave"},
    {"双击剃刀翻转", "Double-tap the razor to flip it"},
    {"点击箭头搜索这个任务的完美工具", "Tap the arrow to find the perfect tool for this task"},
    {"在时间到之前完成任务", "Finish the task before time runs out"},
    // Tasks and results.
    {"剃光胡子", "Shave the beard off"},
    {"留山羊胡", "Leave a goatee"},
    {"只留小胡子", "Leave only a mustache"},
    {"留下巴胡", "Leave a chin strap"},
    {"胡子剪短", "Trim the beard short"},
    {"留圈胡", "Leave a circle beard"},
    {"修方形胡", "Shape a boxed beard"},
    {"留范戴克胡", "Leave a Van Dyke"},
    {"留络腮胡", "Leave mutton chops"},
    {"剪短留八字胡", "Trim short, keep the mustache"},
    {"头发剪短", "Cut the hair short"},
    {"再来一位:", "One more: "},
    {"两侧和后面剪短", "Short back and sides"},
    {"全部剪成寸头", "Buzz cut all over"},
    {"修剪刘海", "Trim the fringe"},
    {"两侧和后面剃光", "Shave the back and sides"},
    {"两侧剃光", "Shave the sides"},
    {"剃光头", "Shave the head"},
    {"清洗胡子", "Wash the beard"},
    {"理发", "Haircut"},
    {"修剪胡子", "Trim the beard"},
    {"目标", "Goal"},
    {"顾客", "Customer"},
    {"准确度", "Accuracy"},
    {"用时", "Time"},
    {"获得金币", "Coins earned"},
    {"失去金币", "Coins lost"},
    {"任务完成", "Task complete"},
    {"任务失败", "Task failed"},
    {"菜单", "Menu"},
    {"重玩", "Replay"},
    {"恭喜你!", "Congratulations!"},
    {"你已完成全部40个关卡,\n成为真正的理发大师!",
     "You have finished all 40 levels:\na true master barber!"},
    // The settings panel's language switch shows the language in use.
    {"中文", "English"},
});

}  // namespace

// A view of the table itself, not a copy; the table has static storage, so the span stays valid
// for the whole run.
std::span<const TextEntry> TextTable::All() { return kEntries; }

// Goes through the whole table whatever the language in use, so this does not depend on
// `ChooseLanguage` having run.
void TextTable::Register(host::World& world) {
    host::Texts& texts = world.Get<host::Texts>();
    // The table holds string views, so each side is made into a `std::string` for the call.
    for (const TextEntry& entry : kEntries)
        texts.Add(std::string(entry.chinese), std::string(entry.english));
}

void TextTable::ChooseLanguage(host::World& world) {
    host::Texts& texts = world.Get<host::Texts>();
    // The locale's answer goes in first so that `language` has a value before the saved code is
    // looked at. In the opposite order the locale would overwrite the player's own choice.
    host::Language language = host::Texts::FromLocale(world.app().Locale());
    // `language` is passed in to receive the saved choice and the call's own result is not used,
    // so whatever the variable holds afterwards is what gets set.
    host::Texts::FromCode(world.settings().GetString(std::string(host::Texts::kSettingsKey), ""), language);
    // Comes last, once both sources have been consulted, so `Texts` is switched once and never
    // passes through the locale's language on the way to the saved one.
    texts.SetLanguage(language);
}

}  // namespace content
