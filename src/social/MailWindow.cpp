/*
 * Shows the phone's stored mails as a list of rows and carries out what the player does with them.
 * Opening the window builds one row per mail from MailManager's list. A row's buttons call back
 * into the window, which changes the mail, stores the box and redraws the row or the list. Mails
 * are shared pointers, so a change made through a row reaches the box itself, but lasts only once
 * MailManager stores it. Rows taken off the list are kept hidden and reused before new ones are
 * cloned.
 */
#include "core/GameStateManager.h"
#include "core/Main.h"
#include "data/audio/AudioManager.h"
#include "economy/PurchaseManager.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/layout/Grid.h"
#include "engine/widgets/layout/ScrollView.h"
#include "progression/exchange/ExchangeManager.h"
#include "rooms/CommonRoomState.h"
#include "social/MailManager.h"
#include "ui/WindowManager.h"
#include "ui/common/TipsWindow.h"

namespace tuvo {

class MailWindow;

// Lays its rows out by the numbers in their names: a deleted row must not shuffle the others.
class NumberedGrid : public Grid {
protected:
    void Sort(std::vector<Ref<SceneObject>>& children) override {
        // Names are compared as numbers, since as text "10" would come before "2". A name that is
        // no number counts as 0 and goes first; equal numbers keep their order.
        std::ranges::stable_sort(children, {},
                                 [](const Ref<SceneObject>& child) { return ParseInt(child->Name).value_or(0); });
    }
};

// One mail: open it, or take its rewards, or delete it.
class MailItem : public Behaviour {
public:
    // The same object that MailManager holds, not a copy. It is null until Init, and the methods
    // below use it without a test.
    MailManager::Mail ItemInfo;
    Ref<MailWindow> mWindow;

    void Describe(Fields& fields) override {
        Behaviour::Describe(fields);
        fields.Add("Icon", Icon).Add("Name", Name).Add("Info", Info).Add("Btn", Btn).Add("BtnLabel", BtnLabel);
        fields.Handler("BtnOnClick", this, &MailItem::BtnOnClick)
            .Handler("BtnCloseOnClick", this, &MailItem::BtnCloseOnClick);
    }

    void Init(const MailManager::Mail& info, Ref<MailWindow> window) {
        ItemInfo = info;
        mWindow = window;
        UpdateUI();
    }

    bool IsReward() const { return !ItemInfo->RewardInfos.empty(); }

    void UpdateUI() {
        Name->SetText("[7D5025]" + ItemInfo->Title + "[-]");
        Info->SetText("[A86633]" + ItemInfo->Content + "[-]");
        BtnLabel->SetText(IsReward() ? "领取" : "查看");
        SetRead();
        SetReward();
    }

    void SetRead() {
        // A mail with rewards keeps one icon whether read or not; only plain mails change theirs
        // once opened.
        Icon->SetSpriteName(IsReward() ? "icon_15" : ItemInfo->IsRead ? "icon_xx03" : "icon_xx02");
        Icon->UseNaturalSize();
    }

    // For a mail with rewards IsRead means that they were taken, and the button goes so that they
    // are not paid twice. A plain mail keeps its button and can be read again.
    void SetReward() { Btn->SetActive(!IsReward() || !ItemInfo->IsRead); }

private:
    void BtnOnClick();
    void BtnCloseOnClick();

    Ref<Sprite> Icon;
    Ref<Label> Name, Info, BtnLabel;
    Ref<SceneObject> Btn;
};

// The mailbox.
class MailWindow : public WindowBase {
public:
    void Describe(Fields& fields) override {
        WindowBase::Describe(fields);
        fields.Add("Item", Item).Add("RankItemParent", RankItemParent).Add("Grid", Grid).Add("ScrollView", ScrollView);
        fields.Optional("AwardShowView", AwardShowView).Optional("AwardShowViewIcon", AwardShowViewIcon);
        fields.Optional("AwardShowViewNum", AwardShowViewNum);
        fields.Handler("BtnCloseOnClick", this, &MailWindow::BtnCloseOnClick);
        fields.Handler("BtnClearAllMadeRaded", this, &MailWindow::BtnClearAllMadeRaded);
        fields.Handler("ShowAwardShowView", this, &MailWindow::ShowAwardShowView);
        fields.Handler("BtnShowAwardShowViewYesOnClick", this, &MailWindow::BtnShowAwardShowViewYesOnClick);
        // The question about untaken rewards is answered through the callback in RemoveItem, so
        // these two only make the click sound.
        fields.Handler("BtnDeleteTipYesOnClick", [](const Args&) { AudioManager::PlayClick(); });
        fields.Handler("BtnDeleteTipCloseOnClick", [](const Args&) { AudioManager::PlayClick(); });
    }

    void OnOpen(const Args& args) override {
        WindowBase::OnOpen(args);
        CreateRankItems();
        AudioManager::SetCharacterSoundEnabled(false);
    }

    // For plain mails. The title goes before the text, the order in which MailInfoWindow reads its
    // arguments.
    void ReadItem(MailItem& row) {
        WindowManager::OpenWindow(WindowType::MailInfoWindow, {row.ItemInfo->Title, row.ItemInfo->Content});
        // Set before saving, as SaveMailData also works out from IsRead whether the new mail
        // signal stays on.
        row.ItemInfo->IsRead = true;
        MailManager::Instance().SaveMailData();
        row.SetRead();
    }

    void RewardItem(MailItem& row) {
        Claim(row.ItemInfo);
        row.SetReward();
    }

    // A read mail, or one without rewards, goes at once. A mail with untaken rewards is removed
    // only in the callback of the question, which also pays them.
    void RemoveItem(MailItem& row) {
        // A pointer of its own: the row can be given another mail later, and this one must outlive
        // its removal from the box for Claim.
        const MailManager::Mail mail = row.ItemInfo;
        if (mail->IsRead || !row.IsReward()) {
            Recycle(row);
            MailManager::Instance().RemoveMail(mail);
            MailManager::Instance().SaveMailData();
            Grid->Reposition();
            return;
        }
        reItem = &row;
        TipsWindow::Show("消息中还有奖励未领取，是否领取?", [this, mail] {
            // If the list was rebuilt while the question stood open, the row may show another mail
            // by now and must then stay. The mail asked about is removed and paid either way.
            if (reItem && reItem->ItemInfo == mail) Recycle(*reItem);
            reItem = nullptr;
            MailManager::Instance().RemoveMail(mail);
            MailManager::Instance().SaveMailData();
            Grid->Reposition();
            Claim(mail);
        });
    }

private:
    // Rewards are paid on the phone, with the reward window.
    static void Claim(const MailManager::Mail& mail) {
        // Pays without looking at IsRead, so callers must pass a mail whose rewards are still
        // untaken. Marking it read afterwards is what hides the button in SetReward.
        std::vector<Cmd::ExchangeItem> items;
        for (const Cmd::Bonus& bonus : mail->RewardInfos) {
            Cmd::ExchangeItem item;
            item.id = bonus.id;
            item.num = bonus.num;
            items.push_back(item);
        }
        Main::Instance->ExchangeManager->SetExchangeReward(items);
        mail->IsRead = true;
        MailManager::Instance().SaveMailData();
    }

    // Moves a row from the list in use to the spare one, so that it is never in both. The row
    // keeps its old ItemInfo until the next Init, so callers that still need the mail copy the
    // pointer first.
    void Recycle(MailItem& row) {
        row.Object().SetActive(false);
        std::erase(m_mailItemListUse, Ref<MailItem>(row));
        m_mailItemList.push_back(row);
    }

    void CreateRankItems() {
        // All rows become spare first, so a second opening reuses them instead of cloning more.
        for (const Ref<MailItem>& row : m_mailItemListUse) {
            row->Object().SetActive(false);
            m_mailItemList.push_back(row);
        }
        m_mailItemListUse.clear();
        const auto& mails = MailManager::Instance().GetMailList();
        const int count = static_cast<int>(mails.size());
        for (int i = 0; i < count; ++i) {
            Ref<MailItem> row;
            if (!m_mailItemList.empty()) {
                row = m_mailItemList.front();
                m_mailItemList.erase(m_mailItemList.begin());
            } else {
                const Ref<SceneObject> made = Item->Object().Clone(RankItemParent);
                made->SetLocalScale(Vec3(1));
                row = made->Get<MailItem>();
            }
            row->Object().SetActive(true);
            // The newest is named 1; the grid sorts by number.
            row->Object().Name = std::to_string(count - i);
            // The box runs from oldest to newest while the names count down: of three mails, the
            // oldest at index 0 is named 3 and the newest at index 2 is named 1, which puts it on
            // top.
            row->Init(mails[i], this);
            m_mailItemListUse.push_back(row);
        }
        // The grid can place the rows only once all have their names, and the scroll goes back to
        // the start after that.
        Grid->Reposition();
        ScrollView->ResetPosition();
    }

    void BtnCloseOnClick() {
        if (auto* room = GameStateManager::Instance().Current<CommonRoomState>()) room->CloseOtherWindow();
        Close();
        // Undoes the muting from OnOpen.
        AudioManager::SetCharacterSoundEnabled(true);
        AudioManager::PlayClick();
    }

    void BtnClearAllMadeRaded() {
        AudioManager::PlayClick();
        // A copy, because Recycle erases from m_mailItemListUse while the loop runs.
        const auto rows = m_mailItemListUse;
        for (const Ref<MailItem>& row : rows) {
            // Mails with untaken rewards are unread and stay, so clearing needs no question.
            if (!row->ItemInfo->IsRead) continue;
            const MailManager::Mail mail = row->ItemInfo;
            Recycle(*row);
            MailManager::Instance().RemoveMail(mail);
        }
        // Once for the whole sweep: RemoveMail stores the box but does not fire the new mail
        // event.
        MailManager::Instance().SaveMailData();
        Grid->Reposition();
    }

    // What a mail holds, one slot per reward while slots last.
    void ShowAwardShowView(const std::vector<Cmd::NewsReward>& rewards) {
        if (!AwardShowView) return;
        AwardShowView->SetActive(true);
        // The parent is the whole slot, so hiding it also clears what an earlier showing left.
        // With two rewards and three slots, the third stays hidden.
        for (const Ref<Sprite>& icon : AwardShowViewIcon) icon->Object().Parent()->SetActive(false);
        for (std::size_t i = 0; i < rewards.size() && i < AwardShowViewIcon.size(); ++i) {
            const Cmd::NewsReward& reward = rewards[i];
            AwardShowViewIcon[i]->Object().Parent()->SetActive(true);
            AwardShowViewIcon[i]->SetSpriteName(PurchaseManager::GetRewardIcon(reward.id));
            AwardShowViewIcon[i]->UseNaturalSize();
            // The two lists are filled separately and may differ in length; a slot without a label
            // shows its icon alone. The label holds the reward's name or its count, such as "X3".
            if (i < AwardShowViewNum.size()) {
                AwardShowViewNum[i]->SetText(PurchaseManager::ShowRewardName(reward.id)
                                                 ? PurchaseManager::GetRewardName(reward.id)
                                                 : "X" + std::to_string(reward.num));
            }
        }
    }

    void BtnShowAwardShowViewYesOnClick() {
        AudioManager::PlayClick();
        if (AwardShowView) AwardShowView->SetActive(false);
    }

    Ref<MailItem> Item;
    Ref<SceneObject> RankItemParent;
    // The field hides the class of the same name inside this class, hence the full engine:: name
    // here and below.
    Ref<engine::Grid> Grid;
    Ref<engine::ScrollView> ScrollView;
    Ref<SceneObject> AwardShowView;
    std::vector<Ref<Sprite>> AwardShowViewIcon;
    std::vector<Ref<Label>> AwardShowViewNum;
    std::vector<Ref<MailItem>> m_mailItemListUse;
    std::vector<Ref<MailItem>> m_mailItemList;
    Ref<MailItem> reItem;
};

// Defined down here because it needs the whole of MailWindow. The window is tested first: without
// Init there is neither a window nor a mail to ask for rewards.
void MailItem::BtnOnClick() {
    AudioManager::PlayClick();
    if (!mWindow) return;
    IsReward() ? mWindow->RewardItem(*this) : mWindow->ReadItem(*this);
}

void MailItem::BtnCloseOnClick() {
    AudioManager::PlayClick();
    if (mWindow) mWindow->RemoveItem(*this);
}

// One mail read whole. Arguments: its title and its text.
class MailInfoWindow : public WindowBase {
public:
    void Describe(Fields& fields) override {
        WindowBase::Describe(fields);
        fields.Add("Title", Title).Add("Context", Context);
    }

    void OnOpen(const Args& args) override {
        WindowBase::OnOpen(args);
        Title->SetText(args[0].Or(std::string()));
        Context->SetText(args[1].Or(std::string()));
    }

private:
    Ref<Label> Title, Context;
};

REGISTER_BEHAVIOUR(NumberedGrid);
REGISTER_BEHAVIOUR(MailItem);
REGISTER_BEHAVIOUR(MailWindow);
REGISTER_BEHAVIOUR(MailInfoWindow);

}  // namespace tuvo
