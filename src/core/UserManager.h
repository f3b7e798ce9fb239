#pragma once

#include "framework/Prelude.h"

namespace tuvo {

struct AddOnStock;

// The player's profile: identity, balances, counts and one-off flags. Every change is stored. Features move coins
// and diamonds through `PurchaseManager`, which also tells the counters.
class UserManager {
public:
    // A role's number is also the id of its fur add-on.
    enum class Role { None = 0, Big = 901001, Two = 902001 };

    void Init();
    // Until the player has chosen, the first pet stands in.
    void InitRoleSelect();
    // Grants the starting balances.
    void FirstIn();
    static void ClearPrefs();

    // While there is none, asks the platform for one; it arrives later through `SetUserId`.
    std::string GetUserId() const;
    bool HasUserId() const;
    void SetUserId(const std::string& id);

    Role GetUserRole() const { return UserRole; }
    // Anything but `Two` means `Big`.
    void ChangeRole(Role role);
    std::string GetRoleName() const;
    // Whether this is the wardrobe item of the player's own pet.
    bool IsCurrentRole(int id) const;
    bool IsSelectRole() const { return m_isSelectRole; }
    void SetIsSelectRole(bool selected);

    std::string GetName() const;
    std::string GetDefaultName() const;
    // With `isCan`, refuses a name that holds a forbidden word.
    bool SaveName(const std::string& name, bool isCan, bool upload);
    bool CanSaveName(const std::string& name) const;
    static std::string FilterSpecial(std::string text);
    // The year of birth.
    std::string GetAge() const;
    void SetAge(const std::string& year);

    int GetUserHead() const { return m_head; }
    void ChangeUserHead(int id);
    std::string GetUserHeadIcon() const;
    static std::string GetHeadIconById(int id);

    // Coins and diamonds never fall below 0. A change starts from the stored copy, not from the field.
    int GetCoin() const { return Coin; }
    void SetCoin(int coin);
    int ChangeCoin(int coin);
    void SaveCoin();
    int GetDiamond() const { return Diamond; }
    void SetDiamond(int diamond);
    int ChangeDiamond(int diamond);
    void SaveDiamond();
    double GetXP() const { return XP; }
    void SetXp(double xp);
    double ChangeXP(double xp);
    void SaveXP();

    // Gifts for visits. Using one answers false when there is none.
    int GetEgg() const { return UserEgg; }
    void SetEgg(int egg);
    void AddEgg(int num);
    bool UseEgg();
    int GetFlower() const { return UserFlower; }
    void SetFlower(int flower);
    void AddFlower(int num);
    bool UseFlower();

    // Turns of the lucky wheel; the first reading of a new day tops them up to 10.
    int GetUserEnergy();
    bool UseUserEnergy();
    void AddUserEnergy(int num);

    bool IsFirstShare() const { return m_isFirstShare == 1; }
    void SetFirstShare(bool enable);
    bool IsDoubleCoin() const;
    void BuyDoubleCoin() { SetDoubleCoin(true); }
    void SetDoubleCoin(bool enable);
    void SetCanShowClickVisit(bool enable);

    DateTime GetCreateTime() const;
    void SetCreateTime(DateTime time);
    void SetCreateTime(const std::string& unixSeconds);
    DateTime GetGiveTime() const;
    void SaveGiveTime(DateTime time);
    int GetShareID() const;
    void SetShareID(int id);

    AddOnStock LoadAddOnStock() const;
    void SaveAddOnStock(const AddOnStock& stock, bool boughtChanged, bool enabledChanged, bool newlyUnlockedChanged);
    void ChangeAddOnBought(const std::vector<int>& items);
    void ChangeAddOnEnabled(const std::vector<int>& items);
    // The enabled add-ons in their stored form, and the ids in such a text.
    std::string GetEnabledAddonString() const;
    static std::vector<int> GetEnabledAddons(const std::string& stored);

    std::string UserName;
    Role UserRole = Role::None;
    int Coin = 0;
    int Diamond = 0;
    double XP = 0;
    int UserEgg = 0;
    int UserFlower = 0;
    bool IsCanShowClickVisit = false;

private:
    void SaveFirstShare();
    void SwapRoleAddOn(Role role) const;

    std::string m_coinEncrypt;
    std::string m_diamondEncrypt;
    std::string m_xpEncrypt;
    int m_isFirstShare = 0;
    int m_head = 1;
    bool m_isSelectRole = false;
};

}  // namespace tuvo
