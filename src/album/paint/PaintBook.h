#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "album/paint/PageArt.h"
#include "album/paint/PaintCanvas.h"

namespace engine {
class AudioClip;
}

namespace tuvo {

// A colouring brush's size, as a step asks for it.
enum class BrushType { Big, Middle, Small, None };
constexpr std::string_view EnumNames(BrushType) { return "Big Middle Small None"; }

// One step of a page: the part that is coloured in it.
struct PaintAnimPartAttr {
    int Id = 0;
    std::string Name;
    BrushType Brush = BrushType::Big;
    // Whether the page's animal cheers before the next step begins.
    bool Anim = false;
    // What of the page is in view for the step: see `PaintView`.
    float CameraSize = 1, CameraX = 0, CameraY = 0;
    // Where a finger's colour counts toward the step's end.
    std::vector<PaintCanvas::Cell> Rects;
};

// One page of the book, with its line art.
struct PaintAnimAttr {
    int Id = 0;
    std::string Name = "未知";
    // What is in view once the page is finished.
    float LastCameraSize = 1, LastCameraX = 0, LastCameraY = 0;
    std::vector<PaintAnimPartAttr> Parts;
    PageArt Art;
};

// The picture book's pages as they ship: one folder of content/paint a page, named by its id, holding the page's
// drawing of the same name. Steps are the drawing's groups in order, and their sample cells are laid over the inside of
// each part. A group's "camera-size", "camera-x" and "camera-y" frame its step, the drawing's "last-camera-size",
// "last-camera-x" and "last-camera-y" the finished page.
class PaintBook {
public:
    static constexpr int StartId = 500000;
    static constexpr const char* Folder = "paint";

    static PaintBook& Instance();

    // In the order of the list; read on first use.
    const std::vector<std::shared_ptr<const PaintAnimAttr>>& Pages();
    std::shared_ptr<const PaintAnimAttr> Page(int id);

    // A page from the text of its drawing. Throws when the drawing cannot be read.
    static std::shared_ptr<PaintAnimAttr> FromSvg(int id, std::string_view svg, std::string_view file);
    // The cells of a grid, half a cell apart, that lie wholly on the light inside of a part.
    static std::vector<PaintCanvas::Cell> SampleCells(int width, int height, const std::vector<PageArt::Rgba>& art,
                                                      int cell);

    // A new copy of a page's model, null for a page that the book lacks: a sheet a part, each on a bone of its own and
    // one in front of the other in the order of the steps, `PageSize` wide. Its animator rests in "noclip", and plays
    // "idle" (a wiggle) and "finish" (a hop) from there.
    static constexpr float PageSize = 560;
    Ref<SceneObject> GetPaintObject(int id);

    // Where the player's colouring of a part is kept: PaintImages/<page id>/<part name>.
    static std::string GetImagePath(int id, const std::string& part);

    // The book's sounds. A missing one is null, and stays silent.
    static constexpr const char* SoundFolder = "PaintSound";
    static std::shared_ptr<engine::AudioClip> GetAudio(const std::string& name);
    static std::shared_ptr<engine::AudioClip> GetListAudio() { return GetAudio("1000"); }
    static std::shared_ptr<engine::AudioClip> GetEarserAudio() { return GetAudio("1004"); }
    // One of the two cheers for a finished page that is tapped.
    static std::shared_ptr<engine::AudioClip> GetDoneAudio();
    static std::shared_ptr<engine::AudioClip> GetColorAudio(int pen) { return GetAudio(std::to_string(1100 + pen)); }
    // A page's own: its cheer, what is said as it opens and as it is finished, and the voice of each step.
    static std::shared_ptr<engine::AudioClip> GetYellAudio(int id) { return PageAudio(id, id - StartId); }
    static std::shared_ptr<engine::AudioClip> GetStartAudio(int id) { return PageAudio(id, id - StartId + 1); }
    static std::shared_ptr<engine::AudioClip> GetEndAudio(int id) { return PageAudio(id, id - StartId + 2); }
    static std::shared_ptr<engine::AudioClip> GetPartAudioById(int id, int partId) { return PageAudio(id, partId); }

private:
    static std::shared_ptr<engine::AudioClip> PageAudio(int id, int asset) {
        return GetAudio(std::to_string(id) + "/" + std::to_string(asset));
    }

    bool m_read = false;
    std::map<int, Ref<SceneObject>> m_models;
    std::vector<std::shared_ptr<const PaintAnimAttr>> m_pages;
};

}  // namespace tuvo
