// Sounds and pictures are made by the backend that plays or draws them, the first time it
// does: a game run without sound or screen, through the menus and into play, synthesises no
// clip and paints no picture, though its music plays and its scenes show their pictures.
#include <set>
#include <string>

#include "ScriptedPlay.h"
#include "content/pictures/GoalPictures.h"
#include "content/sound/SoundLibrary.h"
#include "core/Utility.h"
#include "host/AudioClip.h"
#include "host/AudioSource.h"
#include "host/Image.h"
#include "host/Resources.h"
#include "host/SceneObject.h"
#include "host/Sprite.h"
#include "menus/SoundController.h"

namespace {

class ContentOnFirstUse : public ScriptedPlay {
protected:
    // The pictures of every image in the scenes now loaded.
    std::set<std::shared_ptr<host::Texture>> ShownPictures() const {
        std::set<std::shared_ptr<host::Texture>> out;
        world.ForEachObject([&out](host::SceneObject& object) {
            if (const auto* image = object.GetComponent<host::Image>())
                if (image->sprite && image->sprite->texture) out.insert(image->sprite->texture);
        });
        return out;
    }
    // Keeps every picture shown so far.
    void Collect() {
        const auto now = ShownPictures();
        seen_.insert(now.begin(), now.end());
    }
    std::set<std::shared_ptr<host::Texture>> seen_;
};

TEST_F(ContentOnFirstUse, AHeadlessRunThroughTheMenusIntoPlayMakesNoSoundAndPaintsNoPicture) {
    ASSERT_EQ(PlayText("until-scene MainMenu 30\nwait 1s\n"), 0);
    Collect();
    ASSERT_EQ(PlayText("tap @PlayButton\nuntil-scene LevelSelection 30\nwait 1s\n"), 0);
    Collect();
    ASSERT_EQ(PlayText("tap @1\nuntil-scene LevelTask 30\nwait 1s\n"), 0);
    Collect();
    ASSERT_EQ(PlayText("tap @NextButton\nuntil-scene BeardCut 30\nwait 2s\n"), 0);
    Collect();

    // The run was real: the music is playing and the scenes showed painted-on-demand pictures,
    // the task's goal among them.
    const host::AudioSource* music = SoundController::instance->backgroundaudio.get();
    ASSERT_NE(music, nullptr);
    ASSERT_NE(music->clip(), nullptr);
    EXPECT_TRUE(music->isPlaying());
    const auto goal = world.resources().Load<host::Sprite>("GoalPictures/L01_BeardCut");
    ASSERT_NE(goal, nullptr);
    EXPECT_TRUE(seen_.count(goal->texture));
    EXPECT_GT(seen_.size(), 20u);

    for (const auto& [path, made] : content::SoundLibrary::MakeAll()) {
        const auto clip = world.resources().Load<host::AudioClip>(path);
        ASSERT_NE(clip, nullptr) << path;
        EXPECT_FALSE(clip->made()) << path;
    }
    for (const auto& task : content::GoalPictures::ReadTasks(*world.resources().LoadText("levels.json"))) {
        const auto sprite = world.resources().Load<host::Sprite>(task.spritePath);
        ASSERT_NE(sprite, nullptr) << task.spritePath;
        EXPECT_FALSE(sprite->texture->painted()) << task.spritePath;
    }
    for (const auto& picture : seen_) EXPECT_FALSE(picture->painted()) << picture->name;
}

}  // namespace
