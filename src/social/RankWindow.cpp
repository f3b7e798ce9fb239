/*
 * Shows one of three rankings at a time, with the player's own place apart from the list. A tab
 * reads its rank, count and rows from RankService and hands them to ShowTab, which stores them,
 * marks the tab and then fills the view from the stored values. Rows are pooled: a change of tab
 * hides them all, then reuses them and clones more only when they run out. Each row has its fields
 * set before Init draws them, and touching it starts a visit and closes the window.
 */
#include "core/GameStateManager.h"
#include "core/Main.h"
#include "core/UserManager.h"
#include "data/audio/AudioManager.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/layout/Grid.h"
#include "engine/widgets/layout/ScrollView.h"
#include "net/GameNetwork.h"
#include "net/services/social/RankService.h"
#include "platform/Analytics.h"
#include "rooms/CommonRoomState.h"
#include "ui/WindowManager.h"

namespace tuvo {

class RankWindow;

// One ranked player. Touching it visits them.
class RankItem : public Behaviour {
public:
    // Indexed by place, so the first entry only fills index 0.
    static constexpr std::array<const char*, 4> m_rankIcons{"", "icon_dj04", "icon_dj05", "icon_dj06"};

    // 1 is flowers, 2 is eggs and any other value is fans, as in the window's m_rankType.
    int RankType = 1;
    int ID = 0;
    std::string PlayerName;
    int PlayerID = 0;
    int Count = 0;

    void Describe(Fields& fields) override {
        Behaviour::Describe(fields);
        fields.Add("RankingIcon", RankingIcon).Add("RankingNum", RankingNum).Add("Name", Name).Add("Icon", Icon);
        fields.Add("FlowerNum", FlowerNum).Handler("OnClick", this, &RankItem::OnClick);
    }

    // Draws from the public fields, so they must be set before the call. A reused row still
    // carries the look of its last tab, which is why the icon, its size and both place marks are
    // set anew every time.
    void Init(Ref<WindowBase> window) {
        m_Window = window;
        if (RankType == 1) {
            Icon->SetSpriteName("icon_11");
            Icon->SetSize({31, 49});
        } else if (RankType == 2) {
            Icon->SetSpriteName("icon_12");
            Icon->SetSize({41, 49});
        } else {
            Icon->SetSpriteName("top_follow_icon");
            Icon->SetSize({33, 26});
        }
        FlowerNum->SetNumber(Count);
        Name->SetText(PlayerName.empty() ? Localization::Get("DORVAKIDORVEMI") : PlayerName);
        // The first three places show a medal and the rest a number: place 2 gets "icon_dj05" and
        // no number, place 4 gets the number 4 and no medal.
        RankingIcon->Object().SetActive(ID < 4);
        if (ID >= 1 && ID < 4) RankingIcon->SetSpriteName(m_rankIcons.at(ID));
        RankingNum->Object().SetActive(ID > 3);
        RankingNum->SetNumber(ID);
    }

private:
    void OnClick() {
        // The player's own row is no home to visit: the server refuses it, and a network tip would be false.
        if (std::to_string(PlayerID) == Main::Instance->UserManager->GetUserId()) return;
        GameStateManager::Instance().FireAction(GameAction::SearchVisit, PlayerID);
        WindowManager::CloseWindow(m_Window);
    }

    Ref<Sprite> RankingIcon;
    Ref<Label> RankingNum;
    Ref<Label> Name;
    Ref<Sprite> Icon;
    Ref<Label> FlowerNum;
    Ref<WindowBase> m_Window;
};

// The server's rankings of flowers, eggs and fans, with the player's own place.
class RankWindow : public WindowBase {
public:
    void Describe(Fields& fields) override {
        WindowBase::Describe(fields);
        // The template alone is optional; without it OnOpen stops before filling a tab.
        fields.Add("ScrollView", ScrollView).Add("Grid", Grid).Optional("RankItem", RankItemTemplate);
        fields.Add("RankItemParent", RankItemParent).Add("Info", Info).Add("NoInfo", NoInfo).Add("Tip", Tip);
        fields.Add("ToggleFlower", ToggleFlower).Add("ToggleEgg", ToggleEgg).Add("ToggleFollow", ToggleFollow);
        fields.Add("MyselRankInfo", MyselRankInfo).Add("MyselfRankNum", MyselfRankNum);
        fields.Add("MyselfNoRankNum", MyselfNoRankNum).Add("MyselfIcon", MyselfIcon).Add("MyselfCount", MyselfCount);
        fields.Handler("BtnFlowerOnClick", [this](const Args&) { Click(&RankWindow::BtnFlower); });
        fields.Handler("BtnEggOnClick", [this](const Args&) { Click(&RankWindow::BtnEgg); });
        fields.Handler("BtnFollowOnClick", [this](const Args&) { Click(&RankWindow::BtnFollow); });
        fields.Handler("BtnCloseOnClick", this, &RankWindow::BtnCloseOnClick);
    }

    void OnOpen(const Args& args) override {
        WindowBase::OnOpen(args);
        if (!RankItemTemplate) return;
        // Without an argument the type from the last showing stays, at first 1. Any value other
        // than 1 or 2 opens the fans.
        if (args.Count() > 0) m_rankType = args[0].As<int>();
        m_rankType == 2 ? BtnEgg() : m_rankType == 1 ? BtnFlower() : BtnFollow();
        AudioManager::SetCharacterSoundEnabled(false);
    }

    // Sound comes back here and not in the button's handler, since a touch on a row closes the
    // window too.
    void OnClose() override {
        WindowBase::OnClose();
        AudioManager::SetCharacterSoundEnabled(true);
    }

private:
    struct TabLook {
        int Type;
        // Null for a tab that reports nothing to analytics.
        const char* Event;
        const char* Icon;
        Vec2 IconSize;
    };

    RankService& Ranks() const { return *Main::Instance->GameNetwork->RankService; }

    // Kept apart from the tab methods because OnOpen calls those directly, where no click should
    // sound.
    void Click(void (RankWindow::*tab)()) {
        AudioManager::PlayClick();
        (this->*tab)();
    }

    void BtnFlower() {
        ShowTab({1, UmengEvents::ev_topxian_1026, "icon_11", {31, 37}}, Ranks().GetMyFlowerRank(),
                Ranks().GetMyFlowerCount(), Ranks().GetFlowerRankInfo());
    }
    void BtnEgg() {
        ShowTab({2, UmengEvents::ev_topdan_1027, "icon_12", {31, 37}}, Ranks().GetMyEggRank(), Ranks().GetMyEggCount(),
                Ranks().GetEggRankInfo());
    }
    void BtnFollow() {
        ShowTab({3, nullptr, "top_follow_icon", {33, 26}}, Ranks().GetMyFansRank(), Ranks().GetMyFansCount(),
                Ranks().GetFansRankInfo());
    }

    // The fields must be stored before UpdateMyselfInfo and CreateRankItems, which take no
    // arguments and read them.
    void ShowTab(const TabLook& look, int rank, int count, RankService::Rows rows) {
        Tip->SetActive(look.Type != 3);
        if (look.Event) Analytics::Report(look.Event);
        m_curRank = rank;
        m_curCount = count;
        m_rankInfoLists = std::move(rows);
        m_rankCount = static_cast<int>(m_rankInfoLists.size());
        Info->SetActive(m_rankCount > 0);
        NoInfo->SetActive(m_rankCount == 0);
        MyselRankInfo->SetActive(true);
        m_rankType = look.Type;
        MarkTab(ToggleFlower, look.Type == 1);
        MarkTab(ToggleEgg, look.Type == 2);
        MarkTab(ToggleFollow, look.Type == 3);
        MyselfIcon->SetSpriteName(look.Icon);
        MyselfIcon->SetSize(look.IconSize);
        UpdateMyselfInfo();
        CreateRankItems();
        ScrollView->ResetPosition();
    }

    static void MarkTab(const Ref<SceneObject>& tab, bool on) {
        // Each toggle needs two children with exactly these names, of which one shows at a time.
        tab->Find("On")->SetActive(on);
        tab->Find("Off")->SetActive(!on);
    }

    // A rank below 1 means no place. The count is then hidden along with its parent: rank 0 with
    // 12 flowers shows the no-rank mark and not the 12.
    void UpdateMyselfInfo() {
        MyselfRankNum->Object().SetActive(m_curRank > 0);
        MyselfRankNum->SetNumber(m_curRank);
        MyselfNoRankNum->SetActive(m_curRank < 1);
        MyselfCount->Object().Parent()->SetActive(m_curRank > 0);
        MyselfCount->SetNumber(m_curCount);
    }

    void RecycleAllRankItem() {
        for (const Ref<RankItem>& row : m_rankItemListUse) {
            row->Object().SetActive(false);
            m_rankItemList.push_back(row);
        }
        m_rankItemListUse.clear();
    }

    // Hands out a visible row that may still hold another player's data; the caller fills it,
    // places it among its siblings and adds it to the list in use.
    Ref<RankItem> CreateItem() {
        Ref<RankItem> row;
        if (!m_rankItemList.empty()) {
            row = m_rankItemList.front();
            m_rankItemList.erase(m_rankItemList.begin());
        } else {
            const Ref<SceneObject> made = RankItemTemplate->Clone(RankItemParent);
            made->SetLocalScale(Vec3(1));
            row = made->Get<RankItem>();
        }
        row->Object().SetActive(true);
        return row;
    }

    void CreateRankItems() {
        // Must come before the first CreateItem, or the old rows would stay on show. Going from 20
        // entries to 5 leaves 15 rows spare; a later 30 uses all 20 again and clones 10.
        RecycleAllRankItem();
        for (int i = 0; i < m_rankCount; ++i) {
            const Ref<RankItem> row = CreateItem();
            const Cmd::RankUserInfo& entry = m_rankInfoLists[i];
            row->RankType = m_rankType;
            // The place is not read from the entry but counted, so the rows must arrive best
            // first.
            row->ID = i + 1;
            row->PlayerName = entry.name.value_or("");
            row->PlayerID = entry.id;
            // The padding keeps the names in row order as text too, up to 99: "Item_09" comes
            // before "Item_10".
            row->Object().Name = (i <= 9 ? "Item_0" : "Item_") + std::to_string(i);
            // The grid lays rows out in their order among their siblings, and a row taken back from another tab
            // keeps its old place there.
            row->Object().SetSiblingIndex(i);
            // The value comes as text; one that is missing or no number counts as 0.
            row->Count = ParseInt(entry.value.value_or("")).value_or(0);
            // Last, after all the fields it draws from.
            row->Init(this);
            m_rankItemListUse.push_back(row);
        }
        Grid->Reposition();
    }

    void BtnCloseOnClick() {
        AudioManager::PlayClick();
        if (auto* room = GameStateManager::Instance().Current<CommonRoomState>()) room->CloseOtherWindow();
        Close();
    }

    Ref<engine::ScrollView> ScrollView;
    Ref<engine::Grid> Grid;
    Ref<SceneObject> RankItemTemplate, RankItemParent, Info, NoInfo, Tip, MyselRankInfo, MyselfNoRankNum;
    Ref<SceneObject> ToggleFlower, ToggleEgg, ToggleFollow;
    Ref<Label> MyselfRankNum, MyselfCount;
    Ref<Sprite> MyselfIcon;

    // Serves both as the tab to open next time and as the type given to each row.
    int m_rankType = 1;
    int m_curRank = 0;
    int m_curCount = 0;
    RankService::Rows m_rankInfoLists;
    int m_rankCount = 0;
    // Rows on show; the list below holds the hidden spares. A row is in one of the two, and
    // CreateRankItems puts it back here after CreateItem took it from the spares.
    std::vector<Ref<RankItem>> m_rankItemListUse;
    std::vector<Ref<RankItem>> m_rankItemList;
};

REGISTER_BEHAVIOUR(RankItem);
REGISTER_BEHAVIOUR(RankWindow);

}  // namespace tuvo
