// Loads all of content/, and follows what the tables name.

#include "album/travel/PhotoCompose.h"
#include "core/Main.h"
#include "data/tables/FarmTables.h"
#include "data/tables/ItemTables.h"
#include "data/tables/PlayerTables.h"
#include "data/tables/TableManager.h"
#include "economy/ItemId.h"
#include "engine/animation/AnimatorGraph.h"
#include "engine/audio/AudioClip.h"
#include "engine/content/ObjectLoader.h"
#include "engine/render/Particles.h"
#include "engine/render/StockPictures.h"
#include "engine/sprites/SpriteLibrary.h"
#include "progression/guide/GuideData.h"
#include "support/GameFixture.h"
#include "world/manager/PetManager.h"

namespace tuvo {
namespace {

using testing::IsEmpty;

// Gives the FromContent of different classes one plain function type, so that a single map can
// hold them. The loaded asset is dropped: only the faults met on the way count here.
template <class Asset>
void LoadAsset(const ContentNode& node) {
    Asset::FromContent(node);
}

// Keyed by the name of a file's root element. A root missing from this map is treated by
// EveryResourceLoads as an object if ObjectLoader knows it, and is otherwise only parsed, so a new
// kind of asset needs an entry here to be loaded at all.
const std::map<std::string, void (*)(const ContentNode&)> AssetLoaders = {
    {"animator", &LoadAsset<AnimatorGraph>}, {"clips", &LoadAsset<ClipSet>},
    {"material", &LoadAsset<Material>},      {"sound", &LoadAsset<AudioClip>},
    {"guides", &LoadAsset<GuideDataFile>},   {"photo-compose", &LoadAsset<PhotoCompose>},
};

// A piece that only works inside another template is checked where it is used.
bool IsPiece(const std::string& path, const std::set<std::string>& used) {
    // The set holds lower-case names and compares them exactly, so the path must be lowered first:
    // "Kit/Row" becomes "kit/row" and counts as a piece even if nothing uses it.
    return ToLower(path).starts_with("kit/") || used.contains(ToLower(path));
}

void CollectUses(const ContentNode& node, std::set<std::string>& used) {
    // A "use" element without a template attribute is passed over, and names are lowered here to
    // match the look-up in IsPiece.
    if (node.Name == "use" && node.Has("template")) used.insert(ToLower(node.Get("template")));
    // Uses can sit at any depth, so the walk goes through the children of every node, including
    // those of a "use" itself.
    for (const ContentNode& child : node.Children) CollectUses(child, used);
}

// Walks the folder on disk and parses each .xml file in it. The whole set must be ready before the
// first call of IsPiece, because a template may be used by a file that is listed after it.
std::set<std::string> TemplatesInUse() {
    std::set<std::string> used;
    for (const auto& file : std::filesystem::recursive_directory_iterator(Resources::Folder())) {
        if (file.path().extension() != ".xml") continue;
        const std::string path = file.path().lexically_relative(Resources::Folder());
        CollectUses(ContentNode::Parse(Resources::ReadFile(path), path), used);
    }
    return used;
}

// The helpers use EXPECT rather than ASSERT, so one run reports every missing name instead of
// stopping at the first. They read tables through Main::Instance, so a test must call Boot()
// before it uses them.
class ContentTest : public GameFixture {
protected:
    template <class Row>
    static const TableDataDict<Row>& Rows() {
        return Main::Instance->TableManager->GetTable<Row>();
    }

    static void ExpectSprite(const std::string& name) {
        // An empty name passes: a row may go without a picture, but a name that is given must be
        // found.
        EXPECT_TRUE(name.empty() || SpriteLibrary::Find(name)) << "no sprite " << name;
    }
    static void ExpectResource(const std::string& path) { EXPECT_TRUE(Resources::Exists(path)) << "no " << path; }
    static void ExpectGoods(int id) { EXPECT_TRUE(Rows<BarnItemsTable>().Contains(id)) << "no goods " << id; }
    static void ExpectItem(int id) {
        // Item ids share one number space spread over several tables, so a match in any of them is
        // enough. Zero stands for no item, and the dog's id and the currencies pass without a row.
        // A new table of items has to be added to this chain, or rewards that name its rows will
        // fail.
        const bool known = id == 0 || id == PetManager::Dogid || ItemId::IsCurrency(id) ||
                           Rows<ItemTable>().Contains(id) || Rows<FoodTable>().Contains(id) ||
                           Rows<DecorationTable>().Contains(id) || Rows<BarnItemsTable>().Contains(id) ||
                           Rows<SummonTable>().Contains(id) || Rows<FarmSeedTable>().Contains(id) ||
                           Rows<PastureTable>().Contains(id) || Rows<KursaalFacilityTable>().Contains(id);
        EXPECT_TRUE(known) << "no item " << id;
    }
};

TEST_F(ContentTest, EveryResourceLoads) {
    Boot();
    // Gathered once, outside the loop, since it parses every XML file again.
    const std::set<std::string> used = TemplatesInUse();
    for (const std::string& path : Resources::List()) {
        Log::Guard(path, [&] {
            const ContentNode node = Resources::Read(path);
            // Ends the check for asset files, whose roots need not be object elements.
            if (AssetLoaders.contains(node.Name)) return AssetLoaders.at(node.Name)(node);
            // What stops here has still been read and parsed by the line above; it is only not
            // built on its own.
            if (!ObjectLoader::IsObjectElement(node.Name) || IsPiece(path, used)) return;
            // Effects are looked for in hidden children too, as an effect that starts switched off
            // would otherwise go unchecked. Asking for each picture by name brings a wrong name to
            // light.
            for (const Ref<Particles>& effect :
                 ObjectLoader::Build(node)->GetAllInChildren<Particles>(Hidden::Include)) {
                StockPictures::Named(effect->Picture, Vec2(16));
            }
        });
        // Asked after each file rather than once at the end, so that a fault is reported with the
        // path it belongs to.
        EXPECT_THAT(Log::TakeFaults(), IsEmpty()) << path;
    }
}

TEST_F(ContentTest, EverySpritePaints) {
    Boot();
    for (const SpriteInfo* sprite : SpriteLibrary::All()) {
        // The region is asked for at a quarter of the sprite's size on each axis, so one of 128 by
        // 64 is painted at 32 by 16.
        Log::Guard(sprite->Name, [&] { SpriteLibrary::Region(*sprite, sprite->Size / 4.0f); });
        EXPECT_THAT(Log::TakeFaults(), IsEmpty()) << sprite->Name;
    }
}

TEST_F(ContentTest, WhatTheTablesNameExists) {
    Boot();
    for (const ItemTable& row : Rows<ItemTable>()) ExpectSprite(row.Icon);
    for (const FoodTable& row : Rows<FoodTable>()) ExpectSprite(row.Icon);
    for (const GoldshopTable& row : Rows<GoldshopTable>()) ExpectSprite(row.icon);
    for (const DailyTaskTable& row : Rows<DailyTaskTable>()) ExpectSprite(row.Icon);
    // The target of a role task is checked against the goods table alone, more strictly than
    // ExpectItem would.
    for (const RoleTaskTable& row : Rows<RoleTaskTable>()) ExpectGoods(row.Target);
    for (const FoodTypeTable& row : Rows<FoodTypeTable>()) {
        for (const std::string& icon : {row.icon1, row.icon2, row.icon3}) ExpectSprite(icon);
    }
    for (const RoleLvupTable& row : Rows<RoleLvupTable>()) {
        for (const std::string& icon : {row.Icon1, row.Icon2, row.Icon3}) ExpectSprite(icon);
        for (const int id : {row.ID1, row.ID2, row.ID3}) ExpectItem(id);
    }
    for (const SignInTable& row : Rows<SignInTable>()) {
        ExpectSprite(row.iconId);
        ExpectItem(row.propsId);
    }
    for (const DropTable& row : Rows<DropTable>()) {
        // Zero marks an unused place in the list, so only other ids need a row in SubdropTable.
        for (const int id : row.subDrop) EXPECT_TRUE(id == 0 || Rows<SubdropTable>().Contains(id)) << "no drop " << id;
    }
    for (const SubdropTable& row : Rows<SubdropTable>()) std::ranges::for_each(row.dropItem, ExpectItem);
    for (const SummonTable& row : Rows<SummonTable>()) {
        // The resource path is made from the row's number, so a row with ID 12 needs
        // "Characters/Base/12". Adding a row means adding its files too.
        ExpectResource(Format("Characters/Base/{}", row.ID));
        ExpectResource(Format("Sound/{}", row.Sound));
    }
    for (const BarnItemsTable& row : Rows<BarnItemsTable>()) {
        ExpectSprite(row.Icon);
        ExpectSprite(row.RewardIcon);
    }
    for (const FarmSeedTable& row : Rows<FarmSeedTable>()) {
        ExpectSprite(row.Icon);
        ExpectGoods(row.FruitId);
        // A seed needs a model for each of its five stages, the stolen one included. An empty cell
        // is not let through as it is for sprites, because the bare folder path is then looked up.
        for (const std::string& model : {row.Primetype, row.Midtype, row.Soontype, row.Finaltype, row.Stolentype}) {
            ExpectResource("Pet/Farm/" + model);
        }
    }
    for (const PastureTable& row : Rows<PastureTable>()) {
        ExpectSprite(row.ProduceIcon);
        ExpectGoods(row.ProduceID);
        ExpectResource(Format("Pet/Pasture/{}", row.ID));
        for (const auto& material : row.ProduceMat) ExpectItem(material.ID);
    }
    for (const KursaalFacilityTable& row : Rows<KursaalFacilityTable>()) {
        ExpectSprite(row.Icon);
        ExpectResource(Format("Pet/Park/{}", row.Id));
    }
}

// The farm opens a plot on the screen only when its reward lands there.
TEST_F(ContentTest, EveryLevelThatOpensAPlotAnnouncesIt) {
    Boot();
    for (const FarmLandTable& plot : Rows<FarmLandTable>()) {
        // Plots that need level 1 are left out, so their level row does not have to announce
        // anything.
        if (plot.Needlv == 1) continue;
        const RoleLvupTable& level = Rows<RoleLvupTable>().At(plot.Needlv);
        const std::array rewards = {std::pair(level.Icon1, level.Num1), std::pair(level.Icon2, level.Num2),
                                    std::pair(level.Icon3, level.Num3)};
        // Icon and number must match within one slot. For plot 7, "pet_tudi" in Icon2 with 7 in
        // Num2 passes, while the same icon in slot 1 and the 7 in slot 3 does not. Beside this
        // icon the number is a plot id, not an amount.
        EXPECT_THAT(rewards, testing::Contains(testing::Pair("pet_tudi", plot.Id)));
    }
}

}  // namespace
}  // namespace tuvo
