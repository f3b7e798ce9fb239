#include "engine/sprites/SpriteLibrary.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>

#include "engine/content/ContentNode.h"
#include "engine/content/Resources.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/sprites/Atlas.h"
#include "engine/sprites/SpritePainter.h"
#include "engine/text/Fonts.h"

namespace engine {
namespace {

constexpr Vec2 DefaultSize{96, 96};
// A sprite is not enlarged beyond this many pixels: what is stretched so far is a glow or a backdrop.
constexpr float LargestEnlargement = 512;
constexpr int MaxAliasChain = 16;

// One number for all sides, or four: left, bottom, right, top.
SliceBorder ReadBorder(const ContentNode& node) {
    if (Words(node.Get("border", "0")).size() == 1) {
        const float all = node.Get("border", 0.f);
        return {all, all, all, all};
    }
    const Vec4 sides = node.Get<Vec4>("border");
    return {sides.x, sides.y, sides.z, sides.w};
}

bool IsEmoji(std::string_view name) {
    const std::u32string characters = DecodeUtf8(name);
    return !characters.empty() && Fonts::EmojiLength(characters) == characters.size();
}

class Catalogue {
public:
    static Catalogue& Instance() {
        static Catalogue catalogue;
        return catalogue;
    }

    void AddSheet(const ContentNode& sheet) {
        sheet.AllowOnly({"atlas", "size"});
        for (const ContentNode& node : sheet.Children) {
            if (node.Name != "sprite") node.Fail("a sheet holds only <sprite>");
            node.AllowOnly(
                {"name", "size", "border", "glyph", "alias", "model", "turn", "at", "angle", "tint", "flip"});
            Add(node, sheet.Get("atlas", ""), sheet.Get("size", DefaultSize));
        }
    }

    const SpriteInfo* Find(std::string_view name, std::string_view atlas) {
        SpriteInfo* sprite = Lookup(name, atlas);
        if (sprite) TakeShapeFromAlias(*sprite);
        return sprite;
    }

    std::vector<const SpriteInfo*> All() {
        std::vector<const SpriteInfo*> all;
        // By index, because an alias may add an emoji.
        for (std::size_t i = 0; i < m_sprites.size(); ++i) {
            TakeShapeFromAlias(m_sprites[i]);
            all.push_back(&m_sprites[i]);
        }
        return all;
    }

private:
    Catalogue() {
        for (const std::string& path : Resources::List("sprites/")) {
            Log::Guard(path, [&] {
                const ContentNode sheet = Resources::Read(path);
                if (sheet.Name == "sprites") AddSheet(sheet);
            });
        }
    }

    SpriteInfo& Add(const ContentNode& node, std::string atlas, Vec2 defaultSize) {
        const Vec2 size = node.Get("size", defaultSize);
        if (size.x <= 0 || size.y <= 0) node.FailValue("size");
        SpriteInfo& sprite = m_sprites.emplace_back(SpriteInfo{node.Get("name"), std::move(atlas), size,
                                                               ReadBorder(node), std::make_shared<ContentNode>(node)});
        m_byName[sprite.Name].push_back(&sprite);
        return sprite;
    }

    SpriteInfo* Lookup(std::string_view name, std::string_view atlas) {
        if (const auto named = m_byName.find(name); named != m_byName.end()) {
            const auto own = std::ranges::find(named->second, atlas, &SpriteInfo::Atlas);
            return own != named->second.end() ? *own : named->second.front();
        }
        if (!IsEmoji(name)) return nullptr;
        ContentNode node;
        node.Set("name", name);
        node.Set("glyph", name);
        return &Add(node, "", DefaultSize);
    }

    // Done on demand, because what an alias stands for may be in a later sheet.
    void TakeShapeFromAlias(SpriteInfo& sprite) {
        const SpriteInfo* shape = &sprite;
        for (int i = 0; i < MaxAliasChain && shape && !shape->Source->Has("size") && shape->Source->Has("alias"); ++i) {
            shape = Lookup(shape->Source->Get("alias"), shape->Atlas);
        }
        if (!shape) return;
        sprite.Size = shape->Size;
        if (!sprite.Source->Has("border")) sprite.Border = shape->Border;
    }

    std::deque<SpriteInfo> m_sprites;
    std::map<std::string, std::vector<SpriteInfo*>, std::less<>> m_byName;
};

// Pixels to the interface unit.
float LargestScale(const SpriteInfo& sprite) {
    return std::max(Atlas::PixelsPerUnit, LargestEnlargement / std::max(sprite.Size.x, sprite.Size.y));
}

// Scales go up in steps of the square root of two, so a sprite that grows or shrinks is painted only a few times.
// The nearest step will do: the atlas has pixels to spare for half of one. The steps beyond the largest enlargement
// would paint the same picture again, and so are one.
int ScaleStep(const SpriteInfo& sprite, Vec2 drawnSize) {
    const float wanted = std::max(std::abs(drawnSize.x) / sprite.Size.x, std::abs(drawnSize.y) / sprite.Size.y);
    const int step = static_cast<int>(std::lround(2 * std::log2(std::clamp(wanted, 0.125f, 8.f))));
    return std::min(step, static_cast<int>(std::ceil(2 * std::log2(LargestScale(sprite) / Atlas::PixelsPerUnit))));
}

AtlasRegion PaintIntoAtlas(const SpriteInfo& sprite, int step) {
    const float scale = std::min(std::exp2(step / 2.f) * Atlas::PixelsPerUnit, LargestScale(sprite));
    Bitmap picture(1, 1);
    Log::Guard("sprite " + sprite.Name, [&] { picture = PaintSprite(sprite, scale); });
    return Atlas::Shared().Add(picture);
}

struct PaintedSprite {
    AtlasRegion Region;
    int LastDrawn = 0;  // the frame
};

// By sprite and scale step.
std::map<std::pair<const SpriteInfo*, int>, PaintedSprite>& Painted() {
    static std::map<std::pair<const SpriteInfo*, int>, PaintedSprite> painted;
    return painted;
}

[[maybe_unused]] const bool forgets = Atlas::AddForgetter([](int drawnSince) {
    std::erase_if(Painted(), [&](const auto& entry) { return entry.second.LastDrawn < drawnSince; });
});

}  // namespace

const SpriteInfo* SpriteLibrary::Find(std::string_view name, std::string_view atlas) {
    return Catalogue::Instance().Find(name, atlas);
}

const SpriteInfo* SpriteLibrary::Get(std::string_view name, std::string_view atlas) {
    const SpriteInfo* sprite = Find(name, atlas);
    if (!sprite && !name.empty()) Log::Fault(Format("Missing sprite \"{}\"", name));
    return sprite;
}

std::vector<const SpriteInfo*> SpriteLibrary::All() { return Catalogue::Instance().All(); }

const AtlasRegion& SpriteLibrary::Region(const SpriteInfo& sprite, Vec2 drawnSize) {
    PaintedSprite& painted = Painted()[{&sprite, ScaleStep(sprite, drawnSize)}];
    if (!painted.Region.Page) painted.Region = PaintIntoAtlas(sprite, ScaleStep(sprite, drawnSize));
    painted.LastDrawn = Clock::FrameCount();
    return painted.Region;
}

bool SpriteLibrary::IsPainted(const SpriteInfo& sprite, Vec2 drawnSize) {
    const auto found = Painted().find({&sprite, ScaleStep(sprite, drawnSize)});
    return found != Painted().end() && found->second.Region.Page;
}

void SpriteLibrary::AddSheet(const ContentNode& sheet) { Catalogue::Instance().AddSheet(sheet); }

}  // namespace engine
