#pragma once

#include "data/tables/FarmTables.h"
#include "data/tables/TableDataDict.h"
#include "farm/barn/UIBarnItem.h"
#include "net/messages/BakPetInfo.h"

namespace tuvo {

namespace Cmd {
struct FriendMessage;
}

struct BarnItem {
    int Id = 0;
    int Num = 0;
    const BarnItemsTable* Table = nullptr;
};

// The storehouse of crops, animal products and foods. Its capacity rises with the player's level and can be bought.
class BarnManager {
public:
    static constexpr const char* BarnDataKey = "BarnManager.BarnData";

    void Init();
    // The starter stock.
    void FirstIn();

    // With `checkFull`, goods that do not fit are refused and the player is offered more room.
    bool AddItems(int id, int num, bool checkFull);
    // False, and nothing is taken, when there are too few.
    bool UseItems(int id, int num);
    void SaleBarnItem(const UIBarnItem::UIBarnParm& parm, bool doubleCoin);

    // In the order in which they were first stored.
    const OrderedMap<int, BarnItem>& GetBarnItems() const { return m_BarnItems; }
    // Goods that were never stored count 0; only an id without a row gives nothing.
    std::optional<BarnItem> GetBarnItemById(int id) const;
    int GetCount(int id) const;
    // Nothing for an empty barn.
    std::optional<BarnItem> GetMaxBarnItem() const;
    int GetAllNum() const;

    static const TableDataDict<BarnItemsTable>& GetBarnDataTable();
    static const BarnItemsTable* GetBarnTableById(int id) { return GetBarnDataTable().GetValue(id); }
    // The goods that a friend's steal notice is about, or null.
    static const BarnItemsTable* GetItemTable(const Cmd::FriendMessage& msg);

    int GetBarnCapacity() const;
    // The current step when it is the last.
    const BarnCapacityTable& GetNextCapacityTable() const;
    // Buys the next step for diamonds.
    void UpgradeCapacity();

    // The account backup.
    const BarnData& GetBarnJson() const { return m_BarnData; }
    void SetFromJson(const BarnData& data);

private:
    void Adopt(const BarnData& data);
    void InitBarnLevel();
    bool IsOnLastStep() const;
    void SetCapacityLevel();
    bool AddBarnItems(int id, int num);
    void ChangeCount(int id, int change);
    void OfferRoom();
    void FullTipsCallBack();
    void RefreshSellTask(int id, int num);
    void Save();

    BarnData m_BarnData;
    OrderedMap<int, BarnItem> m_BarnItems;
    // The step that the last offer of room sold, 0 once it is gone.
    int m_offeredStep = 0;
};

}  // namespace tuvo
