/*
 * Records what visitors did on the own farm and carries it over to the live lands. Add turns a
 * network message into a stored record and, for each land that has a crop, lets DealLand repeat
 * the visitor's deed through the same Land methods the player uses. Changes stay in memory until
 * Save is called, deletions included.
 */
#include "onlinefarm/FarmMessage.h"

#include "core/Utils.h"
#include "framework/UserPrefs.h"
#include "framework/util/StringUtils.h"
#include "onlinefarm/FarmGameControler.h"
#include "onlinefarm/FarmGameData.h"
#include "onlinefarm/FarmService.h"

namespace tuvo {

void FarmMessageEntity::Describe(Fields& fields) {
    fields.Add("VisitId", VisitId)
        .Add("Name", Name)
        .Add("Exp", Exp)
        .Add("Avatar", Avatar)
        .Add("Time", Time)
        .Add("OpType", OpType)
        .Add("Lands", Lands)
        .Add("IsHasRead", IsHasRead);
}

void FarmMessageEntityList::Describe(Fields& fields) { fields.Add("Data", Data); }

void FarmMessage::Load() {
    if (Messages) return;
    Messages = UserPrefs::GetXml(PrefPath, FarmMessageEntityList{});
    // The readers below follow each record's pointer without a test, so empty entries must go
    // here.
    std::erase(Messages->Data, nullptr);
}

void FarmMessage::Save() const {
    // With nothing loaded the stored messages stay as they are, instead of being overwritten by an
    // empty list.
    if (!Messages) return;
    UserPrefs::SetXml(PrefPath, *Messages);
    UserPrefs::Save();
}

void FarmMessage::Add(const Cmd::FarmMsgItemInfo& message) {
    if (!Messages) Messages.emplace();
    auto record = std::make_shared<FarmMessageEntity>();
    if (message.userinfo) {
        record->VisitId = message.userinfo->visitId;
        record->Name = message.userinfo->name.value_or("");
        record->Avatar = message.userinfo->avatar;
        record->Exp = StringUtils::ToDouble(message.userinfo->exp.value_or(""));
    }
    // A time that is no number leaves the time unknown, but the kind of help is still worth listing.
    if (const auto time = FarmService::ParseTime(message.time)) record->Time = *time;
    record->OpType = static_cast<int>(message.opType);
    for (const Cmd::LandInfo& land : message.lands) {
        // A bare land also gets a CropEntity, left at its defaults.
        LandEntity entity{.LandId = land.id, .Crop = CropEntity{}};
        if (land.isHasCrop && land.crop) {
            entity.Crop->CropId = land.crop->id;
            if (const auto sown = FarmService::ParseTime(land.crop->plantTime)) {
                entity.Crop->SowTime = *sown;
                entity.Crop->NextTrySickTime = *sown;
                entity.Crop->StolenTimes = land.crop->stolenTimes;
                for (const Cmd::CropBuff buff : land.crop->states) entity.Crop->States.push_back(CropBuff(buff));
            }
            // Runs even if the sowing time could not be read; DealLand compares the time as text
            // and makes its own checks.
            DealLand(message.opType, land);
        }
        record->Lands.push_back(std::move(entity));
    }
    Messages->Data.push_back(std::move(record));
}

void FarmMessage::DealLand(Cmd::FarmOpType opType, const Cmd::LandInfo& land) {
    FarmGameData& farm = FarmGameData::Instance();
    // The id comes from the network and is used as an index, so it is checked against the list
    // first.
    if (!land.crop || land.id < 0 || land.id >= std::ssize(farm.Lands)) return;
    Land& own = *farm.Lands[land.id];
    // The sowing time identifies the crop. If the owner has harvested and sown again since the
    // visit, the texts differ, and the message is listed without touching the new crop.
    if (!own.Crops || land.crop->plantTime != FarmService::TimeText(own.Crops->SowTime)) return;
    FarmGameControler* window = farm.Window();
    switch (opType) {
        case Cmd::FarmOpType::helpWater:
            own.Water();
            if (window) window->ShowHelpWaterTips();
            break;
        case Cmd::FarmOpType::steal:
            // An own land takes the owner's branch of TrySteal: the theft is counted, and no steal
            // reward is paid.
            own.TrySteal();
            if (window) window->ShowStealTips();
            break;
        case Cmd::FarmOpType::helpKillInsects:
            own.KillInsects();
            if (window) window->ShowHelpKillTips();
            break;
    }
}

bool FarmMessage::Delete(const FarmMessageEntity& message) {
    if (!Messages) return false;
    // Compares addresses, so two messages with the same content stay distinct, and a copy of a
    // record matches nothing.
    return std::erase_if(Messages->Data, [&](const auto& record) { return record.get() == &message; }) > 0;
}

void FarmMessage::DeleteAll() {
    if (Messages) Messages->Data.clear();
}

bool FarmMessage::HasUnread() const {
    return std::ranges::any_of(List(), [](const auto& record) { return !record->IsHasRead; });
}

const std::vector<std::shared_ptr<FarmMessageEntity>>& FarmMessage::List() const {
    // Static, so that the returned reference stays valid when no messages are loaded.
    static const std::vector<std::shared_ptr<FarmMessageEntity>> none;
    return Messages ? Messages->Data : none;
}

}  // namespace tuvo
