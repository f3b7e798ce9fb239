#pragma once

#include "data/tables/FarmTables.h"
#include "farm/fields/FarmData.h"
#include "framework/Prelude.h"

namespace tuvo {

class LandView;
class SeedBagWin;

// A crop's trouble. The same numbers travel to the server.
enum class CropBuff { Thirsty = 1, Insects };
constexpr std::string_view EnumNames(CropBuff) { return "Thirsty=1 Insects"; }

enum class CropStage { Default, Prime, Middle, MatureSoon, Mature };
constexpr std::string_view EnumNames(CropStage) { return "Default Prime Middle MatureSoon Mature"; }

// The stored record. Times are local readings without a zone, so that they come back to the tick.
struct SeedEntity {
    int SeedId = 0;
    int Count = 0;

    void Describe(Fields& fields) { fields.Add("SeedId", SeedId).Add("Count", Count); }
};

struct CropEntity {
    int CropId = 0;
    DateTime SowTime;
    DateTime NextTrySickTime;
    std::vector<CropBuff> States;
    int StolenTimes = 0;

    void Describe(Fields& fields);
};

struct LandEntity {
    int LandId = 0;
    bool IsForceActive = false;
    std::optional<CropEntity> Crop;

    void Describe(Fields& fields);
};

struct FarmGameEntity {
    std::vector<SeedEntity> SeedBag;
    std::vector<LandEntity> Lands;

    void Describe(Fields& fields);
};

// What grows on a land. All its times are on the farm clock.
class Crop {
public:
    static constexpr int TRY_SICK_DT = 10;  // minutes between sickness draws

    // Planted now.
    Crop(int id, FarmMode mode);
    // A stored or received crop; none for a seed without a row or a sowing time that was never set.
    static std::unique_ptr<Crop> Rebuild(int id, FarmMode mode, DateTime sowtime, DateTime lastTrySickTime,
                                         const std::vector<CropBuff>& states, bool stealable, int stolenTimes);

    const FarmSeedTable& Table;
    DateTime SowTime;
    DateTime NextTrySickTime;
    std::vector<CropBuff> States;
    int StolenTimes = 0;
    FarmMode CropMode;

    DateTime HarvestTime() const { return SowTime.AddMinutes(Table.Needtime); }
    TimeSpan MatureRemain() const;
    bool IsMature() const;
    double GetProgress() const;
    CropStage Stage() const;
    bool Has(CropBuff buff) const { return std::ranges::find(States, buff) != States.end(); }
    bool IsSick() const { return !States.empty(); }
    // One sickness draw when it is due; true when it drew.
    bool TrySick();
    void ResetSickDt();
    bool Remove(CropBuff buff);

    int HarvestGain() const;
    int StealGain() const;
    static constexpr int WaterGain = 5;
    static constexpr int KillInsectGain = 5;

    bool StealAble() const { return m_stealable && StolenTimes <= 3 && States.empty(); }
    void ForbidSteal() { m_stealable = false; }
    bool StealPermitted() const { return m_stealable; }

private:
    Crop(const FarmSeedTable& table, FarmMode mode);

    bool m_stealable = false;
};

// One of the sixteen lands, of the own farm or of a visited one.
class Land {
public:
    // `id` is the table's, 1 to 16.
    Land(int id, FarmMode mode, bool isForceActived, std::unique_ptr<Crop> crop);

    const FarmLandTable* Table;
    bool IsForceActive = false;
    std::unique_ptr<Crop> Crops;
    FarmMode LandMode;

    // Its place among the sixteen, as the record and the server count.
    int Place() const { return Table ? Table->Id - 1 : -1; }
    bool IsActive() const;
    // Null unless a live view shows this land.
    LandView* View() const;
    void SetView(Ref<LandView> view);

    bool TryForceUnlock();
    void Plant(int cropId);
    bool TryHarvest();
    void RemoveCrops();
    bool TrySteal();
    void Water();
    void KillInsects();

private:
    void Help(CropBuff buff);
    // The coins held for a crop taken in fly from it in view, or are paid at once with nobody looking.
    void TakeIn(int flight);

    Ref<LandView> m_view;
};

class Seed {
public:
    Seed(const FarmSeedTable& table, int count) : Table(&table), Count(count) {}

    const FarmSeedTable* Table;
    int Count = 0;
};

// The seeds owned, by seed id. A kind whose count reaches 0 keeps its place.
class SeedBag {
public:
    SeedBag() = default;
    explicit SeedBag(const std::vector<SeedEntity>& entities);

    std::vector<Seed> Seeds;

    std::vector<SeedEntity> GetEntity() const;
    void AddSeed(int id, int count);
    bool CostSeed(int id, int count);
    Seed* Get(int seedId);
    bool IsEmpty() const { return SeedTypeRealCount() == 0; }
    int SeedTypeRealCount() const;
    void SetWindow(Ref<SeedBagWin> window) { m_window = window; }
    Ref<SeedBagWin> Window() const { return m_window; }

private:
    void Changed(bool isSmooth);

    Ref<SeedBagWin> m_window;
};

}  // namespace tuvo
