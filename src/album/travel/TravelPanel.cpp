/*
 * Lays out the photo album as a book of three pages per animal kind, and keeps a second copy of
 * the page before the shown one, ready to be pictured for a turn backwards. Both go through
 * LayOutPage, which joins the page plan, the table rows and the owned photo ids. _Initalize must
 * run first, since it builds the plan and collects the frames; after that Load moves currentIndex,
 * redraws the page and refreshes the copy. Jump reaches a photo in steps: it finds the page, waits
 * a frame, sets off a flash and then opens the detail view.
 */
#include "album/travel/TravelPanel.h"

#include <functional>

#include "album/travel/Pageturn.h"
#include "album/travel/TravelWindow.h"
#include "data/audio/AudioManager.h"
#include "engine/content/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Picture.h"
#include "engine/widgets/Sprite.h"

namespace tuvo {
namespace {

TravelManager& Travel() { return TravelManager::Instance(); }

// Null when the frame, the named child or the component on it is absent, so callers test the
// result before use.
template <class T>
Ref<T> Part(const Ref<SceneObject>& frame, std::string_view name) {
    const Ref<SceneObject> part = frame ? frame->Find(name) : nullptr;
    return part ? part->Get<T>() : nullptr;
}

bool Owns(const std::vector<int>& photoIDsLst, int id) {
    return std::ranges::find(photoIDsLst, id) != photoIDsLst.end();
}

// The kind is padded to two digits: prefix "skd_js_" with kind 3 gives "skd_js_03", with kind 11
// "skd_js_11".
std::string Badge(const std::string& prefix, int typeID) { return Format("{}{:02}", prefix, typeID); }

// Picture, caption and badge of a frame; the picture only for a photo brought back.
void ShowItem(const Ref<SceneObject>& item, const TravelPhotoTable& row, std::shared_ptr<Texture> picture, bool owned,
              const std::string& badge) {
    // A photo not yet owned loses its picture and has the picture object switched off, while its
    // caption and badge are still set below.
    if (const auto image = Part<Picture>(item, "img_content")) {
        image->Image = owned ? std::move(picture) : nullptr;
        image->Object().SetActive(owned);
    }
    if (const auto label = Part<Label>(item, "Label")) label->SetText(row.Name);
    if (const auto sprite = Part<Sprite>(item, "img")) sprite->SetSpriteName(badge);
}

using UpdateItem =
    std::function<void(const Ref<SceneObject>&, const TravelPhotoTable&, std::shared_ptr<Texture>, bool)>;

// Lays out page `page` on `frames`: those past its photos are hidden, the others each show row s + k of the kind and
// stand where the page's layout puts them, leaning as it says. The rows on the page, in frame order.
std::vector<const TravelPhotoTable*> LayOutPage(const std::vector<Ref<SceneObject>>& frames, int page,
                                                const std::vector<int>& pagesNumLst, const TravelData::PhotoRows& rows,
                                                int typeID, const std::vector<int>& photoIDsLst,
                                                const PhotoCompose& photoCompose,
                                                const std::vector<JsonPhotoCompose>& photoComposeLst,
                                                const UpdateItem& update) {
    // Index of the page's first photo within the kind's own rows, not within the whole table.
    const int first = AlbumPagePlan::FirstPhotoOf(pagesNumLst, page);
    std::vector<const TravelPhotoTable*> onPage;
    // Bounded twice: by the count planned for the page and by the rows the kind has. With 5 rows,
    // a first index of 3 and a planned count of 4, the page gets rows 3 and 4 and the remaining
    // frames are hidden.
    for (int k = 0; k < pagesNumLst.at(page) && first + k < static_cast<int>(rows.size()); ++k) {
        onPage.push_back(rows[first + k]);
    }
    // Only photos brought back are drawn: the others never show a picture.
    std::vector<int> wanted;
    for (const TravelPhotoTable* row : onPage) {
        if (Owns(photoIDsLst, row->ID)) wanted.push_back(row->ID);
    }
    // The lookup takes the kind as text. An owned photo missing from the result is passed on with
    // a null picture but still counts as owned.
    const auto& pictures = PhotoAlbumAssetManager::Instance().GetPhotosByAnimalID(std::to_string(typeID), wanted);
    const JsonPhotoCompose& layout = photoComposeLst.at(page);
    const std::vector<PhotoItem>& slots = photoCompose.list.at(layout.index).list;
    const std::vector<float> tilts = AlbumPagePlan::ReadTilts(layout.zAxisLst);
    // Runs over all the frames, not just the filled ones, so that frames left visible by a fuller
    // page are hidden. The layout needs a slot for each photo on the page, as slots.at throws
    // otherwise; a missing tilt counts as 0.
    for (size_t k = 0; k < frames.size(); ++k) {
        const Ref<SceneObject>& frame = frames[k];
        frame->SetActive(k < onPage.size());
        if (k >= onPage.size()) continue;
        const TravelPhotoTable& row = *onPage[k];
        const auto picture = pictures.find(row.ID);
        update(frame, row, picture == pictures.end() ? nullptr : picture->second, Owns(photoIDsLst, row.ID));
        frame->SetLocalPosition(slots.at(k).localPosition);
        frame->SetLocalEuler({0, 0, k < tilts.size() ? tilts[k] : 0});
    }
    // Row k belongs to frame k, which lets LoadOnly pair frames with photo ids.
    return onPage;
}

}  // namespace

REGISTER_BEHAVIOUR(PhotoAlbumViewOnly);
REGISTER_BEHAVIOUR(TravelPanel);

// Sound ids by animal kind; PlaySoundByAnimalID picks one of the list at random. A kind without an
// entry here stays silent.
const std::map<int, std::vector<int>> TravelPanel::animalSound{
    {1, {6001, 6046, 6022}}, {2, {6023, 6002, 6003}},  {3, {6004, 3041, 3038}},  {4, {6005, 6006, 6024}},
    {5, {6007, 6008, 6025}}, {6, {6009, 6010, 6026}},  {7, {6011, 6012, 6027}},  {8, {6013, 6014, 6028}},
    {9, {6015, 6016, 6029}}, {10, {6017, 6018, 6031}}, {11, {6030, 3044, 3045}},
};

void PhotoAlbumViewOnly::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    fields.Add("itemIDs", itemIDs)
        .Add("lab_txt", lab_txt)
        .Add("spt_icon", spt_icon)
        .Add("sld_progress", sld_progress)
        .Add("renderCamera", renderCamera)
        .Add("Page", Page);
}

void PhotoAlbumViewOnly::OnCreate() { FitCaptureToPage(); }

// As many pixels as the page has on the screen, which a resized window changes.
void PhotoAlbumViewOnly::FitCaptureToPage() {
    const float pixelsPerUnit = static_cast<float>(Device::ScreenHeight) / 1136;
    // Page units times the scale, rounded to whole pixels. At a screen height of 2272 the scale is
    // 2, so a page of 600 by 800 units is captured at 1200 by 1600.
    const glm::ivec2 size(glm::round(Vec2(Page->Width(), Page->Height()) * pixelsPerUnit));
    // The texture is replaced only when the size differs, so repeated captures reuse it.
    if (currentRenderTexture.Width() != size.x || currentRenderTexture.Height() != size.y) {
        currentRenderTexture = RenderTexture(size.x, size.y);
    }
}

void PhotoAlbumViewOnly::FreshUI(int pageIndex, int AllPageNum, const std::vector<int>& pagesNumLst,
                                 const TravelData::PhotoKinds& travelPhotoDesData, int typeID,
                                 const std::vector<int>& photoIDsLst, const PhotoCompose& photoCompose,
                                 const std::vector<JsonPhotoCompose>& photoComposeLst, const std::string& photo_prefix,
                                 int nextRewardNeedPhotoNum) {
    if (AllPageNum == 0) return;
    // Wraps one step past either end: with 33 pages, -1 becomes 32 and 33 becomes 0. An index
    // below -AllPageNum would stay negative. The zero check above also keeps this from dividing by
    // zero.
    const int page = (pageIndex + AllPageNum) % AllPageNum;
    const auto kind = std::ranges::find(travelPhotoDesData, typeID, &TravelData::PhotoKinds::value_type::first);
    // For a kind that is not in the data the copy keeps what it showed before.
    if (kind == travelPhotoDesData.end()) return;
    LayOutPage(itemIDs, page, pagesNumLst, kind->second, typeID, photoIDsLst, photoCompose, photoComposeLst,
               [&](const Ref<SceneObject>& item, const TravelPhotoTable& row, std::shared_ptr<Texture> picture,
                   bool owned) { _updateItem(item, row, std::move(picture), owned, typeID, photo_prefix); });
    FreshRewardUI(page, nextRewardNeedPhotoNum, page);
}

// Sets no click target, unlike the panel's own _updateItem, and takes the kind from the caller
// instead of from the row.
void PhotoAlbumViewOnly::_updateItem(const Ref<SceneObject>& item, const TravelPhotoTable& row,
                                     std::shared_ptr<Texture> picture, bool owned, int typeID,
                                     const std::string& photo_prefix) {
    ShowItem(item, row, std::move(picture), owned, Badge(photo_prefix, typeID));
}

// The values are read from the travel manager, the same source the panel's own bar uses, so the
// two agree in a page turn.
void PhotoAlbumViewOnly::FreshRewardUI(int, int, int) {
    lab_txt->SetText(Travel().RewardCaption());
    spt_icon->SetSpriteName(Travel().GetRewardIcon());
    sld_progress->FillAmount = Travel().CurRewardProgress();
}

std::shared_ptr<Texture> PhotoAlbumViewOnly::Cache() {
    // The size is settled first because CacheTexture reads exactly as many pixels as
    // currentRenderTexture has.
    FitCaptureToPage();
    std::shared_ptr<Texture> tex;
    WriteScreen2Texture(currentRenderTexture, tex);
    return tex;
}

// The pixels are read inside the callback given to RenderInto, whose result becomes tex. The
// rectangle read comes from currentRenderTexture, so rt must be that texture or one of the same
// size.
void PhotoAlbumViewOnly::WriteScreen2Texture(RenderTexture& rt, std::shared_ptr<Texture>& tex) const {
    tex = renderCamera->RenderInto(rt, [this] { return CacheTexture(); });
}

std::shared_ptr<Texture> PhotoAlbumViewOnly::CacheTexture() const {
    return RenderTexture::ReadPixels(
        {0, 0, static_cast<float>(currentRenderTexture.Width()), static_cast<float>(currentRenderTexture.Height())});
}

void TravelPanel::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    fields.Add("_content", _content)
        .Add("pageTurn", pageTurn)
        .Add("label_pageInfo", label_pageInfo)
        .Add("label_rewardInfo", label_rewardInfo)
        .Add("spt_reward", spt_reward)
        .Add("sld_reward", sld_reward)
        .Add("closeBtn", closeBtn)
        .Add("detailPanel", detailPanel)
        .Add("img_content", img_content)
        .Add("rolePanel", rolePanel)
        .Add("list_content", list_content);
    // Handlers are found by these names; "ItemClick" must match the name that _updateItem puts in
    // the frame's click.
    fields.Handler("PreviousBtnClick", this, &TravelPanel::PreviousBtnClick)
        .Handler("NextBtnClick", this, &TravelPanel::NextBtnClick)
        .Handler("RewardBtnClick", this, &TravelPanel::RewardBtnClick)
        .Handler("ChooseRoleBtnClick", this, &TravelPanel::ChooseRoleBtnClick)
        .Handler("RoleItemClick", this, &TravelPanel::RoleItemClick)
        .Handler("CloseBtn1Click", this, &TravelPanel::CloseBtn1Click)
        .Handler("ItemClick", this, &TravelPanel::ItemClick)
        .Handler("CloseBtn0Click", this, &TravelPanel::CloseBtn0Click);
}

// Jump may have initialised the panel already, in which case _Initalize returns at once.
void TravelPanel::OnCreate() {
    _Initalize();
    LoadPreviousPage();
}

// func is a set of bits shared by all panels: 1 while the album is active, 2 for the detail view,
// 4 for the chooser. With the detail view open it is 1 | 2 = 3, and closing that view brings it
// back to 1.
void TravelPanel::OnActivate() { func = func0; }
void TravelPanel::OnDeactivate() { func = 0; }

const TravelData::PhotoKinds& TravelPanel::travelPhotoDesData() const { return Travel().GetAllPhotoData(); }

const PhotoCompose& TravelPanel::photoCompose() const { return Travel().GetPhotoCompose(); }

int TravelPanel::nextRewardNeedPhotoNum() const { return Travel().NeedNumReward(); }

// The kind of the page at currentIndex, by whole division: page 7 of three-page kinds gives 7 / 3
// = 2, the third kind. Without such a kind the result is 0.
int TravelPanel::typeID() const {
    const auto& kinds = travelPhotoDesData();
    const size_t kind = static_cast<size_t>(currentIndex / AlbumPagePlan::PagesPerKind);
    return kind < kinds.size() ? kinds[kind].first : 0;
}

// The server sends ids as text; a missing or unreadable one becomes 0. The list is built anew on
// each call, so photos added since the last redraw are seen by the next.
std::vector<int> TravelPanel::photoIDsLst() const {
    std::vector<int> ids;
    for (const Cmd::PhotoInfo& photo : Travel().GetPhotoList()) {
        ids.push_back(ParseInt(Trim(photo.photo_id.value_or(""))).value_or(0));
    }
    return ids;
}

// The order matters: DataWarmUp fills the plan, the frames and the kinds that Load and
// RolePageLoad read. The flag is set last and keeps a second call from creating another off-screen
// copy.
void TravelPanel::_Initalize() {
    if (isInitalized) return;
    Refresh2BornState();
    DataWarmUp();
    Load(-2);
    detailPageLoad();
    RolePageLoad();
    isInitalized = true;
}

// The caption and the badge of the detail view are siblings of the picture, hence the search from
// its parent.
void TravelPanel::detailPageLoad() {
    const Ref<SceneObject> frame = img_content->Parent();
    lab_content = Part<Label>(frame, "Label");
    spt_animal = Part<Sprite>(frame, "img_animal");
}

void TravelPanel::Refresh2BornState() {
    detailPanel->SetActive(false);
    rolePanel->SetActive(false);
}

void TravelPanel::DataWarmUp() {
    // The panel that SetAlbumAlpha fades: the parent's if it has one, otherwise this object's own.
    // It may still be null, which SetAlbumAlpha tolerates.
    graphicPanel = Object().Parent() ? Object().Parent()->Get<Panel>() : nullptr;
    if (!graphicPanel) graphicPanel = Object().Get<Panel>();
    pageTurn->manager = this;
    // Must come before the plan, which is built from the number of kinds in the table.
    Travel().data.LoadTableData();
    plan.GenerateAllPageOrder(static_cast<int>(travelPhotoDesData().size()), photoCompose());
    currentIndex = 0;
    itemIDs = _content->Children();
    const Ref<SceneObject> content = DetailContent();
    // The resting pose of the detail view, noted before any animation moves it. Opening animates
    // towards it, and a jump places the view there directly.
    tweenEndPos = content->LocalPosition();
    tweenEndEulerangle = content->LocalEuler();
    // The copy is lifted 1000 units so that it stays out of the album's view. Hidden objects are
    // searched too; if nothing is found, previousPage stays null and its users skip their work.
    if (const Ref<SceneObject> copy = Resources::Instantiate(PreviousPagePath)) {
        copy->SetPosition(copy->Position() + Vec3(0, 1000, 0));
        previousPage = copy->GetInChildren<PhotoAlbumViewOnly>(Hidden::Include);
    }
}

Ref<SceneObject> TravelPanel::DetailContent() const { return detailPanel->Find("content"); }

// -2 means redraw the current page; any other value becomes the page, wrapped round at both ends.
// The copy is refreshed last because it is derived from the new currentIndex.
void TravelPanel::Load(int pageIndex) {
    if (AllPageNum() == 0) return;
    if (pageIndex != -2) currentIndex = pageIndex;
    // The remainder of a negative number is negative in C++, hence the second step: with 33 pages,
    // -1 % 33 is -1, plus 33 is 32, and 32 % 33 stays 32.
    currentIndex = ((currentIndex % AllPageNum()) + AllPageNum()) % AllPageNum();
    LoadOnly(currentIndex);
    LoadPreviousPage();
}

// Draws a page without moving currentIndex or refreshing the copy. There must be at least one
// page, since the index is divided by their number; Load checks that beforehand.
void TravelPanel::LoadOnly(int pageIndex) {
    const int page = ((pageIndex % AllPageNum()) + AllPageNum()) % AllPageNum();
    FreshRewardUI(page);
    const auto& kind = travelPhotoDesData().at(static_cast<size_t>(page / AlbumPagePlan::PagesPerKind));
    // The two lists run in parallel, entry k of both describing frame k, and ItemClick relies on
    // it. They are cleared and filled together.
    instanceIDs.clear();
    photoIDs.clear();
    const auto rows = LayOutPage(
        itemIDs, page, plan.pagesNumLst, kind.second, kind.first, photoIDsLst(), photoCompose(), plan.photoComposeLst,
        [this](const Ref<SceneObject>& item, const TravelPhotoTable& row, std::shared_ptr<Texture> picture,
               bool owned) { _updateItem(item, row, std::move(picture), owned); });
    for (size_t k = 0; k < rows.size() && k < itemIDs.size(); ++k) {
        instanceIDs.push_back(itemIDs[k]->Find("img_bg"));
        photoIDs.push_back(rows[k]->ID);
    }
}

void TravelPanel::_updateItem(const Ref<SceneObject>& item, const TravelPhotoTable& row,
                              std::shared_ptr<Texture> picture, bool owned) {
    // The row's kind is the page's.
    ShowItem(item, row, std::move(picture), owned, Badge(photo_prefix, row.RoleType));
    if (const auto target = Part<Widget>(item, "img_bg")) {
        // Frames are reused from page to page, so a photo not owned must be given an empty call;
        // otherwise the click set for an earlier photo would remain.
        target->Click = owned ? HandlerCall{"ItemClick", this} : HandlerCall{};
        target->SetTouchable(owned);
    }
}

void TravelPanel::LoadPreviousPage() {
    if (!previousPage || AllPageNum() == 0) return;
    // From page 0 this leads to the last page. The kind is worked out from this page and not from
    // typeID(), as the page before may belong to another kind: before page 3 comes page 2, the
    // last of the first kind.
    const int page = (currentIndex + AllPageNum() - 1) % AllPageNum();
    const auto& kinds = travelPhotoDesData();
    const int kind = kinds.at(static_cast<size_t>(page / AlbumPagePlan::PagesPerKind)).first;
    previousPage->FreshUI(page, AllPageNum(), plan.pagesNumLst, kinds, kind, photoIDsLst(), photoCompose(),
                          plan.photoComposeLst, photo_prefix, nextRewardNeedPhotoNum());
}

std::shared_ptr<Texture> TravelPanel::CachePreviousPage() const {
    return previousPage ? previousPage->Cache() : nullptr;
}

void TravelPanel::FreshRewardUI(int index) {
    // -2 stands for the current page, as in Load. LoadOnly passes a wrapped index, which is never
    // negative.
    if (index == -2) index = currentIndex;
    label_rewardInfo->SetText(Travel().RewardCaption());
    label_pageInfo->SetText(Format("{0}/{1}", index + 1, AllPageNum()));
    spt_reward->SetSpriteName(Travel().GetRewardIcon());
    sld_reward->FillAmount = Travel().CurRewardProgress();
    // The glow is created once, beside the reward icon and at its position, and from then on just
    // switched on while a reward is due.
    if (!effect_3006) {
        effect_3006 = Resources::Instantiate(effect_path, spt_reward->Object().Parent());
        if (effect_3006) effect_3006->SetLocalPosition(spt_reward->Object().LocalPosition());
    }
    if (effect_3006) effect_3006->SetActive(Travel().RewardDue());
}

void TravelPanel::Show() { Object().SetActive(true); }
void TravelPanel::Hide() { Object().SetActive(false); }

// Splits the photo's place in the rows over the kind's three pages. With counts 4, 3 and 5, row 5
// is past the first page and lands on the second, frame 5 - 4 = 1. No value means the photo is not
// of this kind; frame -1 means it is, but lies beyond the three planned pages.
std::optional<std::pair<int, int>> TravelPanel::FindPhoto(const TravelData::PhotoRows& rows, int kindIndex,
                                                          const AlbumPagePlan& plan, int photoID) {
    const auto found = std::ranges::find(rows, photoID, &TravelPhotoTable::ID);
    if (found == rows.end()) return std::nullopt;
    const int c = static_cast<int>(found - rows.begin());
    const int first = AlbumPagePlan::PagesPerKind * kindIndex;
    const int a = plan.pagesNumLst.at(first), b = plan.pagesNumLst.at(first + 1), e = plan.pagesNumLst.at(first + 2);
    if (c < a) return std::pair{first, c};
    if (c < a + b) return std::pair{first + 1, c - a};
    if (c < a + b + e) return std::pair{first + 2, c - a - b};
    Log::Error("Error.");
    return std::pair{first, -1};
}

void TravelPanel::Jump(int photoID) {
    Object().SetActive(true);
    _Initalize();
    // The album is made transparent until DelayOpenDetail shows it again, so the change of page is
    // not seen. The path below for a photo that was not found has to restore it itself.
    SetAlbumAlpha(0);
    const auto& kinds = travelPhotoDesData();
    for (size_t d = 0; d < kinds.size(); ++d) {
        const auto place = FindPhoto(kinds[d].second, static_cast<int>(d), plan, photoID);
        if (!place) continue;
        // A frame of -1 is not taken over: delayPhotoIndex is later used as an index into itemIDs.
        if (place->second >= 0) delayPhotoIndex = place->second;
        pageTurn->Drop();
        currentIndex = place->first;
        StartRoutine(JumpRoutine(photoID, place->first));
        return;
    }
    // A photo that no page holds: the album comes back on the page it was at.
    SetAlbumAlpha(1);
    Load(-2);
}

Routine TravelPanel::JumpRoutine(int photoID, int page) {
    co_await NextFrame();
    Flash();
    delayPhotoID = photoID;
    // Set again after the wait, so that the photo's page holds even if the index was changed
    // during that frame. OpenDetailPage takes the kind from it.
    currentIndex = page;
}

void TravelPanel::Flash() {
    // Over the album, which is still see-through while the flash goes off.
    if (!flashObj) flashObj = Resources::Instantiate(FlashPath, manager ? &manager->Object() : &Object());
    if (flashObj) flashObj->SetActive(true);
    // Two timers run from here: after 0.2 seconds the album and the detail view appear while the
    // flash is still on, and after 1 second the flash is hidden. The object is kept for the next
    // jump.
    CallLater("HideFlash", 1, [this] {
        if (flashObj) flashObj->SetActive(false);
    });
    CallLater("DelayOpenDetail", 0.2f, {this, &TravelPanel::DelayOpenDetail});
}

void TravelPanel::DelayOpenDetail() {
    SetAlbumAlpha(1);
    // Uses delayPhotoID and the currentIndex set by JumpRoutine. The page behind the detail view
    // is drawn right after it.
    OpenDetailPage(delayPhotoID);
    Load(-2);
}

void TravelPanel::SetAlbumAlpha(float alpha) {
    if (graphicPanel) graphicPanel->SetAlpha(alpha);
}

void TravelPanel::PreviousBtnClick() {
    AudioManager::PlayClick();
    pageTurn->Left2Right();
}

void TravelPanel::NextBtnClick() {
    AudioManager::PlayClick();
    pageTurn->Right2Left();
}

void TravelPanel::RewardBtnClick() { Travel().GetReward(); }

void TravelPanel::ChooseRoleBtnClick() {
    func |= func2;
    rolePanel->SetActive(true);
}

// Entry i of the chooser stands for kind i, in the order of the kinds; RoleItemClick turns the
// position back into a page. Entries beyond the last kind are hidden.
void TravelPanel::RolePageLoad() {
    roleInstancesLst = list_content->Children();
    const auto& kinds = travelPhotoDesData();
    for (size_t i = 0; i < roleInstancesLst.size(); ++i) {
        roleInstancesLst[i]->SetActive(i < kinds.size());
        if (i >= kinds.size()) continue;
        if (const auto badge = Part<Sprite>(roleInstancesLst[i], "img")) {
            badge->SetSpriteName(Badge(photo_prefix, kinds[i].first));
        }
    }
}

void TravelPanel::RoleItemClick(Ref<SceneObject> entry) {
    const auto found = std::ranges::find(roleInstancesLst, entry);
    if (found != roleInstancesLst.end()) {
        pageTurn->Drop();
        // Goes to the first page of the chosen kind: the entry at position 4 leads to page 3 * 4 =
        // 12.
        currentIndex = AlbumPagePlan::PagesPerKind * static_cast<int>(found - roleInstancesLst.begin());
        Load(-2);
    }
    CloseChooser();
}

void TravelPanel::CloseBtn1Click() {
    Log::Info("角色选择关闭.");
    CloseChooser();
}

void TravelPanel::CloseChooser() {
    // Exclusive or clears the bit only while it is set, so this must be called with the chooser
    // open.
    func ^= func2;
    rolePanel->SetActive(false);
}

void TravelPanel::ItemClick(Ref<SceneObject> target) {
    const auto found = std::ranges::find(instanceIDs, target);
    if (found == instanceIDs.end()) return;
    // The target is the background inside a frame, and its parent is the frame itself. It is
    // stored before the detail view opens, because OpenDetailPage takes a set clickTran as the
    // sign to grow out of that frame.
    clickTran = target->Parent();
    OpenDetailPage(photoIDs.at(static_cast<size_t>(found - instanceIDs.begin())));
}

void TravelPanel::OpenDetailPage(int photoID) {
    closeBtn->SetActive(false);
    const int kind = typeID();
    const TravelData::PhotoRows* rows = nullptr;
    for (const auto& [type, list] : travelPhotoDesData()) {
        if (type == kind) rows = &list;
    }
    // The name is looked up among the rows of the current page's kind. If the photo is not there,
    // the caption keeps its earlier text.
    if (rows) {
        const auto row = std::ranges::find(*rows, photoID, &TravelPhotoTable::ID);
        if (row != rows->end()) lab_content->SetText((*row)->Name);
    }
    PlaySoundByAnimalID(kind);
    if (manager) manager->CloseBtnShow(false);
    // A photo not owned asks for no pictures and is shown without one.
    const auto ids = photoIDsLst();
    const bool owned = std::ranges::find(ids, photoID) != ids.end();
    const auto& pictures = PhotoAlbumAssetManager::Instance().GetPhotosByAnimalID(
        std::to_string(kind), owned ? std::vector{photoID} : std::vector<int>{});
    const auto picture = img_content->Get<Picture>();
    const auto found = pictures.find(photoID);
    picture->Image = owned && found != pictures.end() ? found->second : nullptr;
    spt_animal->SetSpriteName(Badge(photo_prefix, kind));
    func |= func1;
    detailPanel->SetActive(true);

    const Ref<SceneObject> content = DetailContent();
    const Ref<SceneObject> closer = content->Find("CloseContainer");
    // Stops a closing animation that is still running, which would otherwise go on moving and
    // shrinking the content.
    Tween::KillAll(*content);
    if (clickTran) {
        closer->SetActive(false);
        const Ref<SceneObject> parent = content->Parent();
        // The frame sits elsewhere in the scene tree, so its world position is converted into the
        // space of the content's parent before the content is placed there.
        content->SetLocalPosition(parent->ToLocal(clickTran->Position()));
        content->SetLocalEuler(clickTran->LocalEuler());
        content->SetLocalScale(Vec3(0));
        Tween::LocalMove(*content, tweenEndPos, tweenTime);
        Tween::LocalRotate(*content, tweenEndEulerangle, tweenTime);
        // The close control comes back only when the content has reached full size. The callback
        // holds its own reference and checks it, as the object may be gone by then.
        Tween::ScaleTo(*content, Vec3(1), tweenTime).OnComplete([closer] {
            if (closer) closer->SetActive(true);
        });
        return;
    }
    // Without a clicked frame, as after a jump, the view appears at full size at once. The photo's
    // frame is remembered so that closing can shrink into it; an index past the frames leaves
    // null, and closing then shrinks on the spot.
    clickTran = delayPhotoIndex < static_cast<int>(itemIDs.size()) ? itemIDs[delayPhotoIndex] : nullptr;
    content->SetLocalPosition(tweenEndPos);
    content->SetLocalScale(Vec3(1));
    content->SetLocalEuler(tweenEndEulerangle);
    closer->SetActive(true);
}

void TravelPanel::CloseBtn0Click() {
    const Ref<SceneObject> content = DetailContent();
    content->Find("CloseContainer")->SetActive(false);
    if (manager) manager->CloseBtnShow(true);
    // Clears the bit that OpenDetailPage set; the detail view must be open, or the bit would be
    // turned on instead.
    func ^= func1;
    Tween::KillAll(*content);
    const Ref<SceneObject> panel = detailPanel;
    if (clickTran) {
        Tween::LocalMove(*content, content->Parent()->ToLocal(clickTran->Position()), tweenTime);
        Tween::LocalRotate(*content, clickTran->LocalEuler(), tweenTime);
    }
    // The panel is hidden when the shrinking ends, because hiding it now would cut the animation
    // off.
    Tween::ScaleTo(*content, Vec3(0), tweenTime).OnComplete([panel] {
        if (panel) panel->SetActive(false);
    });
    // Cleared after the animations have taken their targets from it. Left set, it would make the
    // next opening by a jump look like a click on this frame.
    clickTran = nullptr;
    closeBtn->SetActive(true);
}

void TravelPanel::PlaySoundByAnimalID(int animalID) {
    const auto sounds = animalSound.find(animalID);
    if (sounds == animalSound.end()) return;
    const int sound = Random::Pick(sounds->second);
    AudioManager::PlaySound(static_cast<AudioEnum>(sound));
    Log::Info(Format("动物声音: {}", sound));
}

}  // namespace tuvo
