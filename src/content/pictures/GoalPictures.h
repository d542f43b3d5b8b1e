#pragma once
// The goal picture of every task in the level table: the face with the pieces its target file
// keeps, on the style its recipe names. Wash tasks show the beard being washed with water
// drops on it; hair tasks the head with its hair. Tasks with the same look share one picture.
// The target files are read when the pictures are registered; the pieces are laid out and
// the pixels painted the first time a picture is drawn, and the renderer is set up (its bare
// face drawn) for the first of them, so start-up and a run without a screen rasterise nothing.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content/pictures/GoalPictureRenderer.h"
#include "content/look/PieceLayout.h"
#include "content/look/StyleCatalog.h"
#include "core/BeardList.h"

namespace host {
class Log;
class Resources;
}  // namespace host

namespace content {

class GoalPictures {
public:
    using LayoutLookup =
        std::function<std::shared_ptr<const std::vector<PiecePlacement>>(std::string_view style)>;

    // One task of the level table.
    struct Task {
        std::string type;        // "BeardCut", "BeardWash" or "HairCut"
        std::string spritePath;  // "GoalPictures/L01_BeardCut"
        std::string targetPath;  // "Targets/L01_BeardCut"
    };

    // A share of the work of laying out a style's pieces; true once the layout is made.
    using LayoutInShares = std::function<bool(std::string_view style)>;

    // Sets up the renderer; called once, when the first picture is painted or its groundwork
    // starts.
    using RendererMaker = std::function<GoalPictureRenderer()>;

    GoalPictures(RendererMaker makeRenderer, LayoutLookup layouts, LayoutInShares layOut);

    // Every task of a level table's text, in table order; none when it cannot be read.
    static std::vector<Task> ReadTasks(std::string_view levelsJson);
    // The colours a style's long and trimmed pieces wear in the game.
    struct PieceColours {
        host::Vec3 full{0.0f};
        host::Vec3 trimmed{0.0f};
    };
    // Those of the style's materials as registered in `resources`.
    static PieceColours ColoursOf(const PieceStyle& style, const host::Resources& resources);

    // The strokes of the pieces a target keeps: its names are indices into the layout.
    static std::vector<GoalPictureRenderer::Stroke> Strokes(
        const PieceStyle& style, const std::vector<PiecePlacement>& layout,
        const BeardList& target, const PieceColours& colours);

    // Reads "levels.json", "recipes.json" and the targets through `resources`; returns the
    // number of pictures registered. `layouts` is asked only when a picture is painted.
    int Register(host::Resources& resources, host::Log& log) const;

private:
    class Studio;

    std::shared_ptr<Studio> studio_;
    LayoutLookup layouts_;
    LayoutInShares layOut_;
};

}  // namespace content
