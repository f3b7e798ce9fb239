#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "album/travel/AlbumPagePlan.h"
#include "album/travel/PhotoAlbumAssetManager.h"
#include "album/travel/TravelManager.h"
#include "engine/render/RenderTexture.h"
#include "framework/Prelude.h"

namespace engine {
class Camera;
class Label;
class Panel;
class Picture;
class Sprite;
class Texture;
class Widget;
}  // namespace engine

namespace tuvo {

class Pageturn;
class TravelWindow;

// The page before the one shown, laid out off screen with a camera of its own, so that a turn backwards can take
// its picture at once.
class PhotoAlbumViewOnly : public Behaviour {
public:
    std::vector<Ref<SceneObject>> itemIDs;
    Ref<engine::Label> lab_txt;
    Ref<engine::Sprite> spt_icon, sld_progress;
    // Framed on the page alone, so a capture is the page's size in screen pixels.
    Ref<engine::Camera> renderCamera;
    Ref<engine::Widget> Page;
    engine::RenderTexture currentRenderTexture;

    void Describe(Fields& fields) override;
    void FreshUI(int pageIndex, int AllPageNum, const std::vector<int>& pagesNumLst,
                 const TravelData::PhotoKinds& travelPhotoDesData, int typeID, const std::vector<int>& photoIDsLst,
                 const PhotoCompose& photoCompose, const std::vector<JsonPhotoCompose>& photoComposeLst,
                 const std::string& photo_prefix, int nextRewardNeedPhotoNum);
    // The reward bar alone: the copy shows no page number and no glow.
    void FreshRewardUI(int currentIndex, int nextRewardNeedPhotoNum, int index);
    // A new picture of the page.
    std::shared_ptr<engine::Texture> Cache();
    void WriteScreen2Texture(engine::RenderTexture& rt, std::shared_ptr<engine::Texture>& tex) const;
    std::shared_ptr<engine::Texture> CacheTexture() const;

protected:
    void OnCreate() override;

private:
    void FitCaptureToPage();
    void _updateItem(const Ref<SceneObject>& item, const TravelPhotoTable& row,
                     std::shared_ptr<engine::Texture> picture, bool owned, int typeID, const std::string& photo_prefix);
};

// The book inside the travel window: three pages for each animal kind, a reward bar, a page of detail for an owned
// photo, a chooser of kinds, and the page curl between pages.
class TravelPanel : public Behaviour {
public:
    enum FuncEnum { func0 = 1, func1 = 2, func2 = 4 };
    static inline int func = 0;
    static constexpr float tweenTime = 0.5f;
    static constexpr const char* effect_path = "Effect/3006";
    static constexpr const char* FlashPath = "Travel/travel_prefab/flash";
    static constexpr const char* PreviousPagePath = "Travel/travel_ui/Camera_Book_NotInSign";
    static constexpr const char* photo_prefix = "skd_js_";
    static const std::map<int, std::vector<int>> animalSound;

    Ref<SceneObject> _content, closeBtn, detailPanel, img_content, rolePanel, list_content, flashObj, effect_3006;
    std::vector<Ref<SceneObject>> itemIDs;
    std::vector<Ref<SceneObject>> instanceIDs;
    std::vector<int> photoIDs;
    AlbumPagePlan plan;
    int currentIndex = 0;
    Ref<Pageturn> pageTurn;
    Ref<TravelWindow> manager;
    Ref<engine::Label> label_pageInfo, label_rewardInfo, lab_content;
    Ref<engine::Sprite> spt_reward, sld_reward, spt_animal;
    Ref<engine::Panel> graphicPanel;
    Ref<PhotoAlbumViewOnly> previousPage;
    Vec3 tweenEndPos{0}, tweenEndEulerangle{0};
    Ref<SceneObject> clickTran;
    std::vector<Ref<SceneObject>> roleInstancesLst;
    bool isInitalized = false;
    int delayPhotoID = 0, delayPhotoIndex = 0;

    void Describe(Fields& fields) override;

    int AllPageNum() const { return plan.AllPageNum(); }
    const TravelData::PhotoKinds& travelPhotoDesData() const;
    int typeID() const;
    std::vector<int> photoIDsLst() const;
    const PhotoCompose& photoCompose() const;
    int nextRewardNeedPhotoNum() const;

    void _Initalize();
    void Load(int pageIndex);
    void LoadOnly(int pageIndex);
    void LoadPreviousPage();
    std::shared_ptr<engine::Texture> CachePreviousPage() const;
    void FreshRewardUI(int index);
    void Fresh() { Load(-2); }
    void Show();
    void Hide();
    void SetManager(Ref<TravelWindow> window) { manager = window; }
    void Jump(int photoID);
    void PreviousBtnClick();
    void NextBtnClick();
    void RewardBtnClick();
    void ChooseRoleBtnClick();
    void RoleItemClick(Ref<SceneObject> entry);
    void CloseBtn1Click();
    void ItemClick(Ref<SceneObject> target);
    void OpenDetailPage(int photoID);
    void CloseBtn0Click();
    void PlaySoundByAnimalID(int animalID);
    // The page and frame of a photo: 3 × kind + page offset, and the frame on that page; none when no kind has it.
    static std::optional<std::pair<int, int>> FindPhoto(const TravelData::PhotoRows& rows, int kindIndex,
                                                        const AlbumPagePlan& plan, int photoID);

protected:
    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;

private:
    void FitCaptureToPage();
    void _updateItem(const Ref<SceneObject>& item, const TravelPhotoTable& row,
                     std::shared_ptr<engine::Texture> picture, bool owned);
    void DataWarmUp();
    void detailPageLoad();
    void Refresh2BornState();
    void RolePageLoad();
    void CloseChooser();
    Routine JumpRoutine(int photoID, int page);
    void Flash();
    void DelayOpenDetail();
    void SetAlbumAlpha(float alpha);
    Ref<SceneObject> DetailContent() const;
};

}  // namespace tuvo
