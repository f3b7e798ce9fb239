#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "album/paint/PageArt.h"
#include "framework/Prelude.h"
#include "framework/Singleton.h"

namespace engine {
class AudioClip;
class Texture;
}  // namespace engine

namespace tuvo {

// A step's brush: an index into the colouring window's brush textures.
enum class BrushType { Big, Middle, Small, None };
constexpr std::string_view EnumNames(BrushType) { return "Big Middle Small None"; }

// The pens in their order on the page; a pen's sound is 1100 + its value.
enum class enColorSound { Earser, Purple, Orange, Yellow, Green, Red, Pink, Blue, Brown };

// One colouring step: the part of the page model that is coloured in it.
struct PaintAnimPartAttr {
    // Names the step's sampling table and its voice.
    int Id = 0;
    // The page model's child coloured in the step.
    std::string Name = "未知";
    // Whether the page's animal cheers before the next step begins.
    bool Anim = false;
    float CameraSize = 1, CameraX = 0, CameraY = 0;
    int Brush = static_cast<int>(BrushType::Big);
};

// One page of the book.
struct PaintAnimAttr {
    int Id = 0;
    std::string Name = "未知";
    // What is in view once the page is finished.
    float LastCameraSize = 1, LastCameraX = 0, LastCameraY = 0;
    std::vector<PaintAnimPartAttr> Parts;
};

// The page table, in the order of the list.
struct CanvasTableData {
    std::vector<PaintAnimAttr> Lists;
};

// A sample cell: where a finger's colour counts toward the end of a step, in pixels of the part texture.
struct PainterRectAttr {
    struct Rectangle {
        float x = 0, y = 0, width = 0, height = 0;
    };
    int Row = 0, Col = 0;
    Rectangle Rect;
};

// A step's sampling table, named by its part id.
struct PainterTableData {
    int Id = 0;
    std::string ImageName;
    // The size of the texture that a saved part image is loaded into.
    int Width = 0, Height = 0;
    int Row = 0, Col = 0;
    std::vector<PainterRectAttr> Rects;
};

// The picture book's loader. Its bundles are made from the pages that ship with the game, one folder of
// content/paint a page, named by its id and holding the page's drawing of the same name: "painttable" holds the page
// table and a sampling table a step, "paintsound" the shared sounds, and a bundle a page its model, its guide hand and
// its own sounds. Steps are the drawing's groups in order, and their cells are laid over the light inside of each
// part. A group's "camera-size", "camera-x" and "camera-y" frame its step, the drawing's "last-camera-size",
// "last-camera-x" and "last-camera-y" the finished page.
class PaintAssetManager : public Singleton<PaintAssetManager> {
public:
    static constexpr const char* PaintAssetBundleOutPath = "PaintAssetBundle";
    static constexpr const char* tableName = "painttable";
    static constexpr const char* soundName = "paintsound";
    static constexpr int startId = 500000;
    // Where the pages ship, inside the content folder.
    static constexpr const char* ShippedFolder = "paint";
    // The width of a page model.
    static constexpr float PageSize = 560;

    // Once a run: reads the page table and registers a bundle a page, in the order of the table.
    void InitAssetBundle();
    // Lets go of the pages' pictures and models, some 13 MB for the shipped pages; a page that is asked for again
    // draws its own anew. The tables stay.
    void LetGoOfPictures();
    bool IsInit() const { return isInit; }
    // The folder of a bundle among the shipped pages; without a name, the pages' folder itself.
    static std::string GetAssetPath(const std::string& name = "");

    // Each answers null for what the bundles lack.
    std::shared_ptr<const CanvasTableData> GetCanvasTable();
    // The first page of the table with this id.
    const PaintAnimAttr* GetPaintAnimFromID(int id);
    std::shared_ptr<const PainterTableData> GetPainterTable(int id);
    // A new copy of a page's model: a sheet a step, each on a bone of its own and one in front of the other in the
    // order of the steps, `PageSize` wide, each carrying its part's line art as its main texture. Its animator rests
    // in "noclip", and plays "idle" (a wiggle) and "finish" (a hop) from there.
    Ref<SceneObject> GetPaintObject(int id);
    // A new copy of the hand that shows where the first step of a page is painted, pointing at the part's middle.
    Ref<SceneObject> GetGuideObject(int id);

    // The book's sounds: `asset` of the bundle `id`, a page id or `soundName`. A missing one is null, and stays silent.
    static std::shared_ptr<engine::AudioClip> GetAudio(const std::string& id, const std::string& asset);
    static std::shared_ptr<engine::AudioClip> GetYellAudio(int id) { return PageAudio(id, id - startId); }
    static std::shared_ptr<engine::AudioClip> GetStartAudio(int id) { return PageAudio(id, id - startId + 1); }
    static std::shared_ptr<engine::AudioClip> GetEndAudio(int id) { return PageAudio(id, id - startId + 2); }
    static std::shared_ptr<engine::AudioClip> GetPartAudioById(int paintId, int partId) {
        return PageAudio(paintId, partId);
    }
    static std::shared_ptr<engine::AudioClip> GetListAudio() { return GetAudio(soundName, "1000"); }
    static std::shared_ptr<engine::AudioClip> GetGuideAudio() { return GetAudio(soundName, "1001"); }
    static std::shared_ptr<engine::AudioClip> GetEarserAudio() { return GetAudio(soundName, "1004"); }
    // One of the two cheers for a finished page that is tapped.
    static std::shared_ptr<engine::AudioClip> GetDoneAudio();
    static std::shared_ptr<engine::AudioClip> GetColorAudio(int color) {
        return GetAudio(soundName, std::to_string(1100 + color));
    }

    // The player's colouring of a part: PaintImages/<dir>/<name> in the data folder. The path's folders are made.
    static std::string GetImagePath(const std::string& dir, const std::string& name);
    // Null when nothing was saved.
    static std::optional<std::string> GetImage(const std::string& dir, const std::string& name);
    static bool SaveImage(const std::string& dir, const std::string& name, const std::string& bytes);

    // A page's tables from the text of its drawing, with its part textures. Throws when the drawing cannot be read.
    struct Page {
        PaintAnimAttr Attr;
        std::vector<PainterTableData> Tables;
        std::vector<std::shared_ptr<engine::Texture>> Textures;
    };
    static Page FromSvg(int id, std::string_view svg, std::string_view file);
    // The cells of a grid, half a cell apart, that lie wholly on the light inside of a part.
    static std::vector<PainterRectAttr> SampleCells(int width, int height, const std::vector<PageArt::Rgba>& art,
                                                    int cell);

private:
    friend class Singleton<PaintAssetManager>;
    PaintAssetManager() = default;

    static std::shared_ptr<engine::AudioClip> PageAudio(int id, int asset) {
        return GetAudio(std::to_string(id), std::to_string(asset));
    }
    // A page's bundle: its model and its guide hand, made when first asked for.
    struct PageBundle {
        std::vector<std::shared_ptr<engine::Texture>> Textures;
        Ref<SceneObject> Model, Guide;
    };
    PageBundle* FindBundle(int id);

    bool isInit = false;
    std::shared_ptr<CanvasTableData> m_canvasTable;
    std::map<int, std::shared_ptr<const PainterTableData>> m_painterTables;
    std::map<int, PageBundle> m_bundles;
    // Of each page with a bundle, where its drawing ships.
    std::map<int, std::string> m_drawings;
};

}  // namespace tuvo
