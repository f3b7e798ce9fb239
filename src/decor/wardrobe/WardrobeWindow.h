#pragma once

#include "decor/edit/EditWindow.h"
#include "decor/wardrobe/WardrobeItem.h"

namespace engine {
class Widget;
}

namespace tuvo {

class BannerAdsController;

// The dressing room's panel. Beside the shared controls it offers the outfit packs, and a garment that the player
// could not afford in return for watching an advertisement.
class WardrobeWindow : public EditWindow<WardrobeItem, WardrobeItemCategory> {
public:
    static constexpr int GunGift = 700018;
    static constexpr int ShuaiGift = 700019;

    void Describe(Fields& fields) override;
    void OnOpen(const Args& args) override;
    void OnClose() override;
    void OnActive() override;

    // The garments that the player tried to buy and could not afford.
    void AddTryList(int id) { TryBuyFailedSuitIDList.insert(id); }
    void RemoveTryList(int id) { TryBuyFailedSuitIDList.erase(id); }
    // Shows the claim button when the selected item can be had for an advertisement.
    void RefreshLingQuFuZhuangObj();
    // Hides that button and answers what it was shown for; null when it was not shown.
    AddOnPtr TakeOffer();

    void ShowAds();
    void HideAds();

private:
    void OnCreate() override;
    tuvo::EditController<WardrobeItem, WardrobeItemCategory>& EditController() const override;

    bool CanClaim(const Item& item) const;
    void UpdateView();

    Ref<Widget> GunBtnObj, ShuaiBtnObj;
    Ref<SceneObject> MonthBtnObj;
    Ref<SceneObject> TopContainer, CategoryContainer;
    Ref<BannerAdsController> adsController;
    Ref<SceneObject> LingQuFuZhuangObj;
    std::set<int> TryBuyFailedSuitIDList;
    AddOnPtr m_offered;
};

}  // namespace tuvo
