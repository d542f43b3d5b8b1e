/*
 * Builds each target shape as a live object in a scene, edits its pieces by region and has
 * GenerateTextFile write the result. Write does this for one recipe and needs the active scene and
 * models that Prepare sets up; WriteAll repeats it for the list. Regenerate runs WriteAll into a
 * fresh folder and starts moving files into place only once every write has succeeded. Failures
 * come back as false plus a line appended to the caller's error list.
 */
#include "content/levels/TargetAuthoring.h"

#include <set>
#include <system_error>

#include "content/look/FaceRegions.h"
#include "content/Look.h"
#include "content/look/StyleCatalog.h"
#include "core/Beard.h"
#include "core/GenerateTextFile.h"
#include "core/Hair.h"
#include "core/RenameObject.h"
#include "host/Log.h"
#include "host/Material.h"
#include "host/MeshRenderer.h"
#include "host/SceneObject.h"
#include "host/Template.h"

namespace content {
namespace {

constexpr const char* kAuthoringScene = "Authoring";

}  // namespace

void TargetAuthoring::Prepare(host::World& world) {
    world.RegisterScene(kAuthoringScene, [](host::Scene&, host::World&) {});
    world.LoadSceneNow(kAuthoringScene);
    Look().RegisterModels(world.resources());
}

void TargetAuthoring::Apply(const TargetRecipe& recipe, host::SceneObject& root,
                            const std::shared_ptr<host::Material>& shortMaterial) {
    // Only direct children count as pieces, and each is classified by its local position, so
    // root's own space has to be the head space that FaceRegions works in.
    for (size_t i = 0; i < root.childCount(); ++i) {
        host::SceneObject& piece = root.child(i);
        // A piece's place on the skin says which region it belongs to.
        switch (recipe.EditFor(FaceRegions::Classify(piece.localPosition()))) {
            case PieceEdit::Long:
                break;
            case PieceEdit::Remove:
                // Switching a piece off, rather than destroying it, keeps the child indices of
                // this loop steady. Pieces on bare skin end up here too, because EditFor answers
                // Remove for None.
                piece.SetActive(false);
                break;
            case PieceEdit::Short:
                if (auto* beard = piece.GetComponent<Beard>()) beard->type = BeardType::Small;
                if (auto* hair = piece.GetComponent<Hair>()) hair->type = BeardType::Small;
                if (auto* renderer = piece.GetComponent<host::MeshRenderer>())
                    renderer->SetMaterial(shortMaterial);
                break;
        }
    }
}

bool TargetAuthoring::Write(const TargetRecipe& recipe, const std::filesystem::path& folder,
                            std::vector<std::string>& errors) {
    const PieceStyle* style = StyleCatalog::Find(recipe.style);
    // An unknown style leaves this null just as a missing template does, so past the check below
    // style can be dereferenced.
    const auto tmpl =
        style ? world_.resources().Load<host::Template>(StyleCatalog::TemplatePath(*style))
              : nullptr;
    if (!tmpl) {
        errors.push_back(recipe.tag + ": no template for style " + recipe.style);
        return false;
    }
    const auto shortMaterial = world_.resources().Load<host::Material>(style->shortMaterial);
    host::SceneObject& root = world_.Instantiate(*tmpl);

    auto* rename = root.GetComponent<RenameObject>();
    if (!rename) rename = &root.AddComponent<RenameObject>();
    // Naming runs before Apply, so the names are given before the recipe has switched any piece
    // off.
    rename->RenameAllChild();
    Apply(recipe, root, shortMaterial);

    const std::string fileName = recipe.tag + ".txt";
    auto& file = root.AddComponent<GenerateTextFile>();
    file.basePath = folder.string() + "/";
    file.fileName = fileName;
    file.smallBeard = shortMaterial;
    // The capture has to exist before the file command runs, because the command's log line is the
    // only sign of success that Write looks at.
    host::LogCapture log(world_.log());
    file.ReadAllBeard();
    world_.Destroy(root);
    // The destroy is deferred to the end of a frame; run one so instances do not pile up.
    world_.RunFrame(1.0f / 60.0f);

    // For the tag L01_BeardCut exactly one "L01_BeardCut.txt File write complete" is expected.
    // Otherwise the last captured line goes into the error as the likely reason. The instance is
    // already destroyed by now, so both outcomes clean up.
    if (log.Count(fileName + " File write complete") != 1) {
        errors.push_back(recipe.tag + ": not written (" +
                         (log.lines().empty() ? std::string("no log") : log.lines().back()) + ")");
        return false;
    }
    return true;
}

bool TargetAuthoring::WriteAll(const TargetRecipes& recipes, const std::filesystem::path& folder,
                               std::vector<std::string>& errors) {
    bool ok = true;
    // Write stands before ok in the condition so that it still runs after an earlier failure, and
    // one pass reports every bad recipe.
    for (const TargetRecipe& r : recipes.all()) ok = Write(r, folder, errors) && ok;
    return ok;
}

bool TargetAuthoring::Regenerate(const TargetRecipes& recipes, const std::filesystem::path& targets,
                                 std::vector<std::string>& errors) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::create_directories(targets, ec);
    // A fresh folder beside the targets, so the files can be moved over with a rename.
    const fs::path fresh = targets.parent_path() / (targets.filename().string() + ".new");
    fs::remove_all(fresh, ec);
    // create_directories returns false for a folder that already exists, so leftovers that could
    // not be removed stop the run here instead of mixing with new files.
    if (!fs::create_directories(fresh, ec)) {
        errors.push_back("cannot make " + fresh.string());
        return false;
    }
    if (!WriteAll(recipes, fresh, errors)) {
        fs::remove_all(fresh, ec);
        return false;
    }
    std::set<std::string> written;
    for (const TargetRecipe& r : recipes.all()) {
        const std::string name = r.tag + ".txt";
        // The rename replaces an older file of the same name. If one fails, the files moved so far
        // stay in place and the pruning below is not reached.
        fs::rename(fresh / name, targets / name, ec);
        if (ec) {
            errors.push_back("cannot move " + name + ": " + ec.message());
            return false;
        }
        // Names kept here survive the pruning below, which looks only at .txt files and leaves
        // other kinds in the folder alone.
        written.insert(name);
    }
    // Files of targets that no longer exist go too.
    for (const auto& entry : fs::directory_iterator(targets, ec))
        if (entry.path().extension() == ".txt" && !written.count(entry.path().filename().string()))
            fs::remove(entry.path(), ec);
    fs::remove_all(fresh, ec);
    return true;
}

}  // namespace content
