#pragma once

#include "framework/Prelude.h"

namespace tuvo {

struct DropTable;
struct SubdropTable;

// Rolls the drop tables. It decides what is won and pays nothing; whatever is missing yields no items.
class DropManager {
public:
    struct DropItem {
        int ID = 0;
        int Num = 0;

        bool operator==(const DropItem&) const = default;
    };
    using Items = std::vector<DropItem>;

    // Weights are ten-thousandths, and a draw lies below this.
    static constexpr int MAX_NUM = 10001;

    // Takes the rows of the game's tables, or these groups, which must outlive it.
    void Init();
    void Init(const std::vector<SubdropTable>& groups);

    const DropTable* GetDropTableById(int id) const;
    const SubdropTable* GetSubDropTableById(int id) const;

    Items GetDrop(int id) const;
    Items GetDrop(const DropTable& drop) const;
    Items GetItemsBySub(const SubdropTable& group) const;
    // Everything that the drop can give, unmerged.
    Items GetAllItem(const DropTable* drop) const;

private:
    Items GetRandomOne(const DropTable& drop) const;
    Items GetRandomMore(const DropTable& drop) const;
    Items GetRandomNum(const DropTable& drop) const;
    Items GetItemsByListSub(std::span<const int> groupIds) const;
    Items RollGroup(int groupId) const;

    std::map<int, const DropTable*> m_drops;
    std::map<int, const SubdropTable*> m_groups;
};

}  // namespace tuvo
