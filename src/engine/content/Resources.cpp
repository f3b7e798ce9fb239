/*
 * Serves content by path from one global State: the library of the content folder and caches of
 * what was built from it. BuiltIn reads the folder on first use, and lookups go through it to a
 * Library::Entry, whose address is the key for templates and assets. Both are built on first
 * request from a freshly expanded node and then shared. An unknown path gives null from the Find
 * functions, while a template that cannot be built throws.
 */
#include "engine/content/Resources.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <typeindex>

#include "engine/content/Expander.h"
#include "engine/content/ObjectLoader.h"
#include "engine/core/Build.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/sprites/Atlas.h"

namespace engine::Resources {
namespace {

namespace fs = std::filesystem;

// The caches are keyed by addresses of entries in `library`, so they have to be dropped together
// with it. Adding files leaves the keys valid, since a std::map does not move its entries.
struct State {
    std::string folder = std::string(Build::SourceFolder) + "/content";
    std::optional<Library> library;
    std::map<const Library::Entry*, Ref<SceneObject>> templates;
    std::set<const Library::Entry*> building;
    std::map<std::pair<const Library::Entry*, std::type_index>, std::shared_ptr<void>> assets;
};

State& TheState() {
    // Never destroyed, like the templates that it points to.
    static State& state = *new State;
    return state;
}

// One bad file must not take the rest of the content with it.
void ReadFolder(const fs::path& folder, Library& library) {
    std::vector<fs::path> files;
    std::error_code ignored;
    // With the error code, a folder that cannot be opened gives no files instead of an exception.
    for (const fs::directory_entry& file : fs::recursive_directory_iterator(folder, ignored)) {
        if (file.path().extension() == ".xml") files.push_back(file.path().lexically_relative(folder));
    }
    // Directory order is unspecified; sorting fixes which of two files with the same path comes
    // first and so keeps it.
    std::ranges::sort(files);
    for (const fs::path& file : files) {
        Log::Guard("Content", [&] {
            library.AddFile(fs::path(file).replace_extension().string(), ReadFile(file.string()),
                            "content/" + file.string());
        });
    }
}

}  // namespace

// Replaces the whole state, so library and caches go too and the new folder is read at the next
// use.
void SetFolder(std::string folder) { TheState() = {.folder = std::move(folder)}; }
const std::string& Folder() { return TheState().folder; }

Library& BuiltIn() {
    State& state = TheState();
    if (!state.library) ReadFolder(state.folder, state.library.emplace());
    return *state.library;
}

void AddFile(std::string_view path, std::string_view xml) { BuiltIn().AddFile(path, xml, std::string(path) + ".xml"); }
bool Exists(std::string_view path) { return BuiltIn().Find(path) != nullptr; }
std::vector<std::string> List(std::string_view prefix) { return BuiltIn().List(prefix); }

ContentNode Read(std::string_view path) {
    const Library::Entry* entry = BuiltIn().Find(path);
    if (!entry) throw ContentError(Format("Missing resource \"{}\"", path));
    return Expander({&BuiltIn()}).Expand(*entry);
}

std::string ReadFile(std::string_view path) {
    std::optional<std::string> bytes = Files::Read(Format("{}/{}", Folder(), path));
    if (!bytes) throw ContentError(Format("Missing file content/{}", path));
    return std::move(*bytes);
}

Ref<SceneObject> FindTemplate(std::string_view path) {
    const Library::Entry* entry = BuiltIn().Find(path);
    if (!entry) return nullptr;
    State& state = TheState();
    // Building may add further templates, but references into a std::map survive that, so `built`
    // can still be assigned afterwards.
    Ref<SceneObject>& built = state.templates[entry];
    if (built) return built;
    // If A refers to "@B" and B to "@A", the second request for A ends here.
    if (!state.building.insert(entry).second) entry->Node->Fail("the template refers to itself");
    // A shared_ptr runs its deleter even for a null pointer, so the entry leaves `building` after
    // an exception too and a failed build can be tried again.
    const std::shared_ptr<void> done(nullptr, [&](void*) { state.building.erase(entry); });
    return built = ObjectLoader::Build(Read(path));
}

Ref<SceneObject> LoadTemplate(std::string_view path) {
    const Ref<SceneObject> found = FindTemplate(path);
    if (!found) ReportMissing(path);
    return found;
}

Ref<SceneObject> Instantiate(std::string_view path, Ref<SceneObject> parent) {
    const Ref<SceneObject> found = LoadTemplate(path);
    return found ? found->Clone(parent) : nullptr;
}

std::shared_ptr<void> FindAsset(std::string_view path, const std::type_info& type, AssetReader read) {
    const Library::Entry* entry = BuiltIn().Find(path);
    if (!entry) return nullptr;
    std::shared_ptr<void>& asset = TheState().assets[{entry, type}];
    // A null answer from `read` does not count as cached; the next call reads again.
    if (!asset) asset = read(Read(path));
    return asset;
}

void ReportMissing(std::string_view path) { Log::Fault(Format("Missing resource \"{}\"", path)); }

void UnloadUnused() {
    // A count of 1 means that only this map holds the asset. One held by another forgotten asset
    // may have to wait for the next call, depending on map order.
    std::erase_if(TheState().assets, [](const auto& entry) { return entry.second.use_count() <= 1; });
    Atlas::ForgetUnshown();
}

}  // namespace engine::Resources
