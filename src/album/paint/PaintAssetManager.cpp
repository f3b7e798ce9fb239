/*
 * Turns the numbered page folders that ship with the game into a page table, sampling tables and
 * part textures, and hands out copies of the page models and guide hands made from them. The
 * getters for tables and bundles start with the one-time load, so callers need no set order;
 * sounds and saved images are static and need no load. FromSvg serves both that load and the
 * redrawing of textures after LetGoOfPictures has emptied a bundle. The tables and m_drawings
 * outlast the emptying, which is what makes the redraw possible.
 */
#include "album/paint/PaintAssetManager.h"

#include <algorithm>
#include <charconv>
#include <filesystem>

#include "core/GlobalMacro.h"
#include "data/files/FileTools.h"
#include "engine/audio/AudioClip.h"
#include "engine/content/ContentNode.h"
#include "engine/content/ObjectLoader.h"
#include "engine/content/Resources.h"
#include "engine/core/Files.h"
#include "engine/core/Random.h"
#include "engine/render/Material.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/Texture.h"
#include "framework/GameLog.h"

namespace tuvo {
namespace {

// In texture pixels. Neighbouring cells start half of this apart, so 4 pixels, and the Col count
// in FromSvg rests on the same half.
constexpr int CellSize = 8;
// Where the hand's fingertip lies on its picture, from the picture's middle.
constexpr float FingerX = 30, FingerY = -40;

// Exact, case-sensitive match: whatever is not "Middle" or "Small", "None" included, becomes Big.
BrushType ParseBrush(const std::string& text) {
    if (text == "Middle") return BrushType::Middle;
    if (text == "Small") return BrushType::Small;
    return BrushType::Big;
}

// One texel for each pixel of the drawing, so the pixel rectangles from SampleCells fit the
// texture without scaling.
std::shared_ptr<engine::Texture> TextureOf(int width, int height, const std::vector<PageArt::Rgba>& pixels) {
    auto texture = std::make_shared<engine::Texture>(width, height);
    texture->Filter = engine::Texture::Sampling::Sharp;
    texture->WriteColors(pixels);
    return texture;
}

}  // namespace

std::string PaintAssetManager::GetAssetPath(const std::string& name) {
    const std::string folder = FileTools::CombinePath(Resources::Folder(), ShippedFolder);
    return name.empty() ? folder : FileTools::CombinePath(folder, name);
}

// Slides a square of `cell` pixels over the picture and keeps the places where each pixel under it
// passes LightInside. `art` must hold width * height pixels, row after row. With a cell of 8 and a
// width of 16, squares start at x = 0, 4 and 8; a picture smaller than one cell yields none.
std::vector<PainterRectAttr> PaintAssetManager::SampleCells(int width, int height,
                                                            const std::vector<PageArt::Rgba>& art, int cell) {
    std::vector<PainterRectAttr> cells;
    // Half a cell apart, so that a narrow part still holds some.
    const int step = std::max(1, cell / 2);
    for (int y = 0; y + cell <= height; y += step) {
        for (int x = 0; x + cell <= width; x += step) {
            bool inside = true;
            // Both loops also test `inside`, so the first pixel that fails ends the whole square.
            for (int row = y; row < y + cell && inside; ++row) {
                for (int column = x; column < x + cell && inside; ++column) {
                    inside = PageArt::LightInside(art[std::size_t(row) * width + column]);
                }
            }
            // Row and Col count grid steps, not pixels: with a step of 4, the cell at x = 12, y =
            // 8 is Row 2, Col 3.
            if (inside) cells.push_back({y / step, x / step, {float(x), float(y), float(cell), float(cell)}});
        }
    }
    return cells;
}

// Reads the text twice, through PageArt for the pixels and through ContentNode for the attributes.
// The two are matched by position alone, so `art.Parts` has to list the top-level "g" groups in
// the same order. Parts, Tables and Textures grow together, and one index therefore means the same
// step in all three.
PaintAssetManager::Page PaintAssetManager::FromSvg(int id, std::string_view svg, std::string_view file) {
    Page page;
    PaintAnimAttr& attr = page.Attr;
    attr.Id = id;
    const PageArt art = PageArt::FromSvg(svg, file);
    const engine::ContentNode root = engine::ContentNode::Parse(svg, file);
    attr.Name = root.Get<std::string>("name", "未知");
    attr.LastCameraSize = root.Get<float>("last-camera-size", 1);
    attr.LastCameraX = root.Get<float>("last-camera-x", 0);
    attr.LastCameraY = root.Get<float>("last-camera-y", 0);
    int index = 0;
    for (const engine::ContentNode& group : root.Children) {
        // Other elements are passed over without raising `index`, so part ids stay consecutive:
        // page 500100 has 500110, 500111 and so on.
        if (group.Name != "g") continue;
        PaintAnimPartAttr part;
        // Clear of the page's own sounds at the offset and the two after it.
        part.Id = id + 10 + index;
        // This name also becomes the sheet's name in the page model, where GetPaintObject looks it
        // up again, so the groups of a page need different ids.
        part.Name = group.Get<std::string>("id");
        part.Brush = static_cast<int>(ParseBrush(group.Get<std::string>("brush", "Big")));
        part.Anim = group.Get<bool>("anim", false);
        part.CameraSize = group.Get<float>("camera-size", 1);
        part.CameraX = group.Get<float>("camera-x", 0);
        part.CameraY = group.Get<float>("camera-y", 0);
        const std::vector<PageArt::Rgba>& pixels = art.Parts[index].Pixels;
        PainterTableData table{.Id = part.Id, .ImageName = part.Name, .Width = art.Width, .Height = art.Height};
        table.Rects = SampleCells(art.Width, art.Height, pixels, CellSize);
        // Cells are found row by row, so the last one has the highest Row; if that is 30, the
        // count is 31. Rows above it that hold no cell are not counted.
        table.Row = table.Rects.empty() ? 0 : table.Rects.back().Row + 1;
        // Taken from the full width and not from the cells found: 512 pixels give 128.
        table.Col = art.Width / std::max(1, CellSize / 2);
        page.Tables.push_back(std::move(table));
        page.Textures.push_back(TextureOf(art.Width, art.Height, pixels));
        // Moved last, since the table above still had to copy the part's Id and Name.
        attr.Parts.push_back(std::move(part));
        ++index;
    }
    return page;
}

void PaintAssetManager::InitAssetBundle() {
    if (isInit) return;
    // Set before the work, so a load that finds nothing is not tried again on the next call.
    isInit = true;
    m_canvasTable = std::make_shared<CanvasTableData>();
    std::vector<int> ids;
    std::error_code error;
    // With the error code, a missing folder gives an empty walk instead of an exception, and the
    // page table stays empty but not null.
    for (const auto& entry : std::filesystem::directory_iterator(GetAssetPath(), error)) {
        const std::string name = entry.path().filename().string();
        int id = 0;
        const auto [end, parsed] = std::from_chars(name.data(), name.data() + name.size(), id);
        // The number has to use up the whole name: a folder "500100" counts, "500100b" stops the
        // parser early and is skipped, and so is a plain file.
        if (parsed == std::errc() && end == name.data() + name.size() && entry.is_directory()) ids.push_back(id);
    }
    // The folder walk has no promised order; sorting makes the list run by rising id.
    std::sort(ids.begin(), ids.end());
    for (const int id : ids) {
        // Named by the page, since a download unpacks the files of all pages side by side.
        const std::string path =
            std::string(ShippedFolder) + "/" + std::to_string(id) + "/" + std::to_string(id) + ".svg";
        // One try for each page, so a broken drawing costs that page alone. FromSvg finishes
        // before anything is stored, so a drawing it rejects leaves no entry in the maps or the
        // table.
        try {
            Page page = FromSvg(id, Resources::ReadFile(path), path);
            // Part ids are keys across all pages: a table with an id already present replaces the
            // earlier one.
            for (PainterTableData& table : page.Tables) {
                m_painterTables[table.Id] = std::make_shared<PainterTableData>(std::move(table));
            }
            m_bundles[id].Textures = std::move(page.Textures);
            m_drawings[id] = path;
            m_canvasTable->Lists.push_back(std::move(page.Attr));
        } catch (const std::exception& fault) {
            GameLog::Error("a page that cannot be read: {0}", fault.what());
        }
    }
}

std::shared_ptr<const CanvasTableData> PaintAssetManager::GetCanvasTable() {
    InitAssetBundle();
    return m_canvasTable;
}

// The pointer leads into the table held by m_canvasTable. It stays good because Lists is not
// changed after the load.
const PaintAnimAttr* PaintAssetManager::GetPaintAnimFromID(int id) {
    const auto table = GetCanvasTable();
    if (!table) return nullptr;
    const auto found = std::find_if(table->Lists.begin(), table->Lists.end(),
                                    [id](const PaintAnimAttr& page) { return page.Id == id; });
    return found == table->Lists.end() ? nullptr : &*found;
}

std::shared_ptr<const PainterTableData> PaintAssetManager::GetPainterTable(int id) {
    InitAssetBundle();
    const auto found = m_painterTables.find(id);
    return found == m_painterTables.end() ? nullptr : found->second;
}

// Empties the bundles but keeps their entries, since FindBundle takes a missing entry for an
// unknown page and empty Textures for one to draw again. Copies already handed out are not
// destroyed here.
void PaintAssetManager::LetGoOfPictures() {
    for (auto& [id, bundle] : m_bundles) {
        // They lie outside every scene, and so go only when told to.
        for (const Ref<SceneObject>& kept : {bundle.Model, bundle.Guide}) {
            if (kept) kept->Destroy();
        }
        bundle = {};
    }
}

// The pointer stays valid, as map entries do not move and none is erased; what it points to is
// emptied by LetGoOfPictures.
PaintAssetManager::PageBundle* PaintAssetManager::FindBundle(int id) {
    InitAssetBundle();
    const auto found = m_bundles.find(id);
    if (found == m_bundles.end()) return nullptr;
    PageBundle& bundle = found->second;
    if (bundle.Textures.empty()) {
        try {
            const std::string& path = m_drawings.at(id);
            // Just the textures are taken from this second reading; the tables of the first load
            // remain in use. If it throws, Textures stays empty and the next request tries again.
            bundle.Textures = FromSvg(id, Resources::ReadFile(path), path).Textures;
        } catch (const std::exception& fault) {
            GameLog::Error("a page that cannot be read: {0}", fault.what());
            return nullptr;
        }
    }
    return &bundle;
}

// Builds the model once from generated markup, keeps it in the bundle as a template, and answers
// with a clone.
Ref<SceneObject> PaintAssetManager::GetPaintObject(int id) {
    PageBundle* bundle = FindBundle(id);
    const PaintAnimAttr* page = GetPaintAnimFromID(id);
    if (!bundle || !page) return nullptr;
    if (!bundle->Model) {
        std::string parts;
        for (std::size_t i = 0; i < page->Parts.size(); ++i) {
            // Later parts lie nearer, so that their lines are not hidden by the white of an earlier one.
            parts +=
                Format(R"(<bone name="{0}Bone" at="0 0 {1}"/><model name="{0}"><box bone="{0}Bone" size="1 1 0.001")"
                       R"( picture-area="-0.5 -0.5 1 1" outline="0"/></model>)",
                       page->Parts[i].Name, -0.01f * static_cast<float>(i + 1));
        }
        // The sheets are unit boxes, and the scale on "Sheets" brings them to 560 units. Depth is
        // scaled as well: the third part, at -0.03, ends up 16.8 units nearer.
        const std::string xml = Format(
            R"(<object name="{0}" layer="UI"><Animator>)"
            R"(<clip name="idle" length="1.6">0-1.6 wave 2: rz=3</clip><clip name="finish" length="1.2">0-1.2 hop 2: y=26</clip>)"
            R"(<state name="noclip" clip=""/><state name="idle" then="noclip"/><state name="finish" then="noclip"/>)"
            R"(</Animator><object name="Sheets" scale="{1} {1} {1}">{2}</object></object>)",
            id, PageSize, parts);
        bundle->Model = engine::ObjectLoader::Build(engine::ContentNode::Parse(xml, "page " + std::to_string(id)));
        // Uncoloured, a part shows its line art alone.
        for (std::size_t i = 0; i < page->Parts.size(); ++i) {
            const Ref<SceneObject> part = bundle->Model->FindDescendant(page->Parts[i].Name);
            // Each sheet gets its own part's texture, so the sheets cannot share one material.
            const auto material = part->Get<ModelRenderer>()->OwnMaterial();
            material->Shader = Material::Shading::Colouring;
            // Textures and Parts were filled group by group, so `i` fits both; at() throws should
            // their lengths ever differ.
            material->SetTexture("_MainTex", bundle->Textures.at(i));
        }
    }
    return bundle->Model->Clone();
}

// Made once and cloned like the page model. A page without parts has no first step to point at and
// gives null.
Ref<SceneObject> PaintAssetManager::GetGuideObject(int id) {
    PageBundle* bundle = FindBundle(id);
    const auto page = GetPaintAnimFromID(id);
    if (!bundle || !page || page->Parts.empty()) return nullptr;
    if (!bundle->Guide) {
        // The middle of the first part's cells, in the page model's units from its middle, y up.
        const auto table = GetPainterTable(page->Parts[0].Id);
        // Without usable cells this stays at zero, the middle of the page.
        Vec2 middle(0);
        if (table && !table->Rects.empty() && table->Width > 0 && table->Height > 0) {
            for (const PainterRectAttr& cell : table->Rects) {
                middle += Vec2(cell.Rect.x + cell.Rect.width / 2, cell.Rect.y + cell.Rect.height / 2);
            }
            // Average in pixels, then a fraction of the picture, then an offset from its middle:
            // an average of (128, 384) on 512 by 512 becomes (0.25, 0.75), then (-0.25, 0.25),
            // then (-140, 140).
            middle = (middle / static_cast<float>(table->Rects.size()) / Vec2(table->Width, table->Height) - 0.5f) *
                     PageSize;
        }
        const std::string xml = Format(
            R"(<widget name="guide"><widget name="Point" at="{0} {1}"><sprite at="{2} {3}" size="96 96" sprite="👆">)"
            R"(<TweenPosition Relative="true" From="-40 -20" To="40 20" Duration="1.2" Style="PingPong" )"
            R"(Easing="InOutSine"/></sprite></widget></widget>)",
            middle.x, middle.y, FingerX, FingerY);
        bundle->Guide = engine::ObjectLoader::Build(engine::ContentNode::Parse(xml, "guide " + std::to_string(id)));
    }
    return bundle->Guide->Clone();
}

// For example "PaintSound/1000" for a shared sound, and "PaintSound/500100/100" for the cheer of
// page 500100.
std::shared_ptr<engine::AudioClip> PaintAssetManager::GetAudio(const std::string& id, const std::string& asset) {
    // The shared sounds lie at the top of the book's sound folder, a page's in a folder named by the page.
    const std::string name = id == soundName ? asset : id + "/" + asset;
    return engine::Resources::Find<engine::AudioClip>("PaintSound/" + name);
}

std::shared_ptr<engine::AudioClip> PaintAssetManager::GetDoneAudio() {
    return GetAudio(soundName, Random::Range(0, 2) == 0 ? "1002" : "1003");
}

// Makes the folder even when the caller just wants to read. A failure to make it is not reported
// here and shows up when the file itself is read or written.
std::string PaintAssetManager::GetImagePath(const std::string& dir, const std::string& name) {
    const std::string folder = FileTools::CombinePaths({GlobalMacro::dataPath, "PaintImages", dir});
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    return FileTools::CombinePath(folder, name);
}

std::optional<std::string> PaintAssetManager::GetImage(const std::string& dir, const std::string& name) {
    return engine::Files::Read(GetImagePath(dir, name));
}

// A failed write is logged and answered with false, so the caller can tell that the colouring was
// not kept.
bool PaintAssetManager::SaveImage(const std::string& dir, const std::string& name, const std::string& bytes) {
    const std::string path = GetImagePath(dir, name);
    if (engine::Files::Write(path, bytes)) return true;
    GameLog::Error("the picture book could not keep {0}", path);
    return false;
}

}  // namespace tuvo
