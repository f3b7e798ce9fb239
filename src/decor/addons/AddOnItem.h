#pragma once

#include "framework/Prelude.h"

namespace tuvo {

struct DecorationTable;

enum class AddOnItemState { NotBought, Ready, Enabled };

// The values of `AddOnItem::PriceType` and `DirctPriceType`; any other charges nothing.
struct AddOnPriceType {
    static constexpr int Coins = 1, Diamonds = 3;
};

// The values of `AddOnItem::UnlockType`.
struct AddOnUnlockType {
    static constexpr int Buy = 1, SignIn = 3, TreasureBox = 4, Travel = 5, Unlisted = 6;
};

// A piece of furniture or clothing: its row of the catalogue, and whether the player owns and uses it.
class AddOnItem {
public:
    explicit AddOnItem(const DecorationTable& row) : m_row(&row) {}
    virtual ~AddOnItem() = default;

    AddOnItemState State = AddOnItemState::NotBought;

    bool IsBought() const { return State != AddOnItemState::NotBought; }
    bool IsEnabled() const { return State == AddOnItemState::Enabled; }
    bool IsLockedForLevel(int level) const { return level < UnlockLevel(); }
    // The units held since the game started.
    int Stock() const { return m_stock; }
    void SetStock(int stock);

    int Id() const;
    const std::string& Name() const;
    const std::string& Description() const;
    int Category() const;
    int Position() const;
    // The name of the sprite that pictures it.
    std::string Icon() const;

    // Whether a lottery may hand it out.
    bool IsBuy() const;
    int PriceType() const;
    int Price() const;
    int UnlockType() const;
    int UnlockLevel() const;
    // What it costs before its level is reached.
    int DirctPriceType() const;
    int UnlockPrice() const;
    // Extra experience for owning it, in tenths of a percent, and the same as the player reads it: "+1.5".
    int Booster() const;
    std::string BoosterText() const;

    const std::string& ResourcePath() const;
    const std::string& MaterialPath() const;
    const std::string& CostumeHeadWearPath() const;
    const std::string& CostumeEyeWearPath() const;
    const std::string& CostumeTiePath() const;
    const std::string& CostumeDressPath() const;

    virtual std::string ToString() const;

protected:
    AddOnItem() = default;

private:
    const DecorationTable& Row() const;

    const DecorationTable* m_row = nullptr;
    int m_stock = 0;
};

// The add-on of a costume's part. It has a state but no row.
class AddOnSubItem : public AddOnItem {
public:
    AddOnSubItem() = default;
    std::string ToString() const override;
};

// Windows and events pass an add-on as this type.
using AddOnPtr = std::shared_ptr<AddOnItem>;

std::string ToString(AddOnItemState state);

}  // namespace tuvo
