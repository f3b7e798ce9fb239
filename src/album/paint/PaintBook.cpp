/*
 * Reads the shipped, numbered page folders into a list of shared, constant pages, and builds each
 * page's model from its parts. Pages() does the reading on its first call, and Page() and
 * GetPaintObject() go through it, so no separate set-up is needed. Reading a drawing, sampling its
 * cells and naming sounds or saved images are static steps that leave the book's state alone.
 */
#include "album/paint/PaintBook.h"

#include <algorithm>
#include <charconv>
#include <filesystem>

#include "core/GlobalMacro.h"
#include "engine/audio/AudioClip.h"
#include "engine/content/ContentNode.h"
#include "engine/content/ObjectLoader.h"
#include "engine/content/Resources.h"
#include "engine/core/Random.h"
#include "framework/GameLog.h"

namespace tuvo {
namespace {

// In pixels of the line art; cells start 4 apart, half of this.
constexpr int CellSize = 8;

// Channels 0 and 3 alone decide, and both limits are exclusive: 221 with 26 passes, while 220 or
// 25 fails. Dark lines and the nearly clear surroundings are thus both left out.
bool LightInside(const PageArt::Rgba& pixel) { return pixel[0] > 220 && pixel[3] > 25; }

// Unknown words, and "None" too, fall back to Big.
BrushType ParseBrush(const std::string& text) {
    if (text == "Middle") return BrushType::Middle;
    if (text == "Small") return BrushType::Small;
    return BrushType::Big;
}

}  // namespace

// The name may carry a folder, as PageAudio uses it: "500100/100".
std::shared_ptr<engine::AudioClip> PaintBook::GetAudio(const std::string& name) {
    return engine::Resources::Find<engine::AudioClip>(std::string(SoundFolder) + "/" + name);
}

std::shared_ptr<engine::AudioClip> PaintBook::GetDoneAudio() {
    return GetAudio(Random::Range(0, 2) == 0 ? "1002" : "1003");
}

// Created on the first call and kept until the program ends, along with its pages and model
// templates.
PaintBook& PaintBook::Instance() {
    static PaintBook book;
    return book;
}

// `art` is read row by row and must hold width * height pixels. A height of 20 with a cell of 8
// gives rows at y = 0, 4, 8 and 12, the last square ending exactly at the edge.
std::vector<PaintCanvas::Cell> PaintBook::SampleCells(int width, int height, const std::vector<PageArt::Rgba>& art,
                                                      int cell) {
    std::vector<PaintCanvas::Cell> cells;
    // Half a cell apart, so that a narrow part still holds some.
    const int step = std::max(1, cell / 2);
    for (int y = 0; y + cell <= height; y += step) {
        for (int x = 0; x + cell <= width; x += step) {
            bool inside = true;
            for (int row = y; row < y + cell && inside; ++row) {
                for (int column = x; column < x + cell && inside; ++column) {
                    inside = LightInside(art[std::size_t(row) * width + column]);
                }
            }
            if (inside) cells.push_back({float(x), float(y), float(cell), float(cell)});
        }
    }
    return cells;
}

// Parses the text once for the art and once for the attributes, then joins the two by counting "g"
// groups. This needs Art.Parts to follow the same order as those groups.
std::shared_ptr<PaintAnimAttr> PaintBook::FromSvg(int id, std::string_view svg, std::string_view file) {
    auto page = std::make_shared<PaintAnimAttr>();
    page->Id = id;
    page->Art = PageArt::FromSvg(svg, file);
    const engine::ContentNode root = engine::ContentNode::Parse(svg, file);
    page->Name = root.Get<std::string>("name", "未知");
    page->LastCameraSize = root.Get<float>("last-camera-size", 1);
    page->LastCameraX = root.Get<float>("last-camera-x", 0);
    page->LastCameraY = root.Get<float>("last-camera-y", 0);
    int index = 0;
    for (const engine::ContentNode& group : root.Children) {
        // Skipped elements do not raise `index`, which would otherwise point at the wrong art and
        // leave gaps in the part ids.
        if (group.Name != "g") continue;
        PaintAnimPartAttr part;
        // Clear of the page's own sounds at the id and the two after it.
        part.Id = id + 10 + index;
        part.Name = group.Get<std::string>("id");
        part.Brush = ParseBrush(group.Get<std::string>("brush", "Big"));
        part.Anim = group.Get<bool>("anim", false);
        part.CameraSize = group.Get<float>("camera-size", 1);
        part.CameraX = group.Get<float>("camera-x", 0);
        part.CameraY = group.Get<float>("camera-y", 0);
        part.Rects = SampleCells(page->Art.Width, page->Art.Height, page->Art.Parts[index].Pixels, CellSize);
        page->Parts.push_back(std::move(part));
        ++index;
    }
    return page;
}

const std::vector<std::shared_ptr<const PaintAnimAttr>>& PaintBook::Pages() {
    if (m_read) return m_pages;
    // Marked as read before the attempt, so later calls return whatever this one found, even an
    // empty list.
    m_read = true;
    std::vector<int> ids;
    std::error_code error;
    // A missing folder sets the error code and yields no entries instead of throwing.
    for (const auto& entry : std::filesystem::directory_iterator(engine::Resources::Folder() + "/" + Folder, error)) {
        const std::string name = entry.path().filename().string();
        int id = 0;
        const auto [end, parsed] = std::from_chars(name.data(), name.data() + name.size(), id);
        // Accepts directories whose entire name is a number; "500100b" leaves characters over and
        // is dropped.
        if (parsed == std::errc() && end == name.data() + name.size() && entry.is_directory()) ids.push_back(id);
    }
    // Directory order is unspecified, so the ids are sorted to fix the order of the list.
    std::sort(ids.begin(), ids.end());
    for (const int id : ids) {
        // Named by the page, since a download unpacks the files of all pages side by side.
        const std::string path = std::string(Folder) + "/" + std::to_string(id) + "/" + std::to_string(id) + ".svg";
        // Caught page by page: a drawing that fails is logged and missing from the list, and the
        // others still load.
        try {
            m_pages.push_back(FromSvg(id, engine::Resources::ReadFile(path), path));
        } catch (const std::exception& fault) {
            GameLog::Error("a page that cannot be read: {0}", fault.what());
        }
    }
    return m_pages;
}

// Shared ownership lets a caller hold on to the page it gets.
std::shared_ptr<const PaintAnimAttr> PaintBook::Page(int id) {
    for (const auto& page : Pages()) {
        if (page->Id == id) return page;
    }
    return nullptr;
}

Ref<SceneObject> PaintBook::GetPaintObject(int id) {
    // A reference into the map, so the assignment below stores the template. An unknown id leaves
    // a null entry behind, which is simply looked up again next time.
    Ref<SceneObject>& model = m_models[id];
    if (!model) {
        const auto page = Page(id);
        if (!page) return nullptr;
        std::string parts;
        for (std::size_t i = 0; i < page->Parts.size(); ++i) {
            const std::string& name = page->Parts[i].Name;
            // Later parts lie nearer, so that their lines are not hidden by the white of an earlier one.
            parts +=
                Format(R"(<bone name="{0}Bone" at="0 0 {1}"/><model name="{0}"><box bone="{0}Bone" size="1 1 0.001")"
                       R"( picture-area="-0.5 -0.5 1 1" outline="0"/></model>)",
                       name, -0.01f * static_cast<float>(i + 1));
        }
        // Unit boxes scaled by PageSize: 560 wide, with neighbouring sheets 0.01 * 560 = 5.6 units
        // apart in depth.
        const std::string xml = Format(
            R"(<object name="{0}" layer="UI"><Animator>)"
            R"(<clip name="idle" length="1.6">0-1.6 wave 2: rz=3</clip><clip name="finish" length="1.2">0-1.2 hop 2: y=26</clip>)"
            R"(<state name="noclip" clip=""/><state name="idle" then="noclip"/><state name="finish" then="noclip"/>)"
            R"(</Animator><object name="Sheets" scale="{1} {1} {1}">{2}</object></object>)",
            id, PageSize, parts);
        model = engine::ObjectLoader::Build(engine::ContentNode::Parse(xml, "page " + std::to_string(id)));
    }
    // The template stays in m_models, so what a caller does to its copy is not built into the next
    // one.
    return model->Clone();
}

// Composes the path and touches no files; the folder may not exist yet.
std::string PaintBook::GetImagePath(int id, const std::string& part) {
    return GlobalMacro::dataPath + "/PaintImages/" + std::to_string(id) + "/" + part;
}

}  // namespace tuvo
