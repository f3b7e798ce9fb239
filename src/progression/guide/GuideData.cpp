/*
 * Loads the authored guides, numbers them, and matches them with the stored record of the player's
 * progress. A record of the same length is taken as it is; one of another length is carried over
 * to the present list or reported as finished. The record is indexed by guide number minus one, so
 * its length has to equal that of Data.
 */
#include "progression/guide/GuideData.h"

#include "framework/GameLog.h"
#include "framework/UserPrefs.h"

namespace tuvo {
namespace {

constexpr const char* FilePath = "Guide/GuideData";
constexpr size_t GuidesPerPlace = 6;

// Nested "guides" nodes are flattened into one list, and numbers follow reading order: the third
// step of the second guide gets Id 2003. Inserting or moving a guide therefore shifts the numbers
// after it.
void ReadGuides(const ContentNode& list, std::vector<GuideItem>& guides) {
    for (const ContentNode& node : list.Children) {
        if (node.Name == "guides") {
            ReadGuides(node, guides);
            continue;
        }
        GuideItem guide{static_cast<int>(guides.size()) + 1, node.Get("name"), {}};
        for (const ContentNode& stepNode : node.Children) {
            GuideSeq& step = guide.GuideSeqs.emplace_back();
            stepNode.Read(step);
            step.Id = guide.GuideID * 1000 + static_cast<int>(guide.GuideSeqs.size());
        }
        guides.push_back(std::move(guide));
    }
}

// The bounds check also covers a short record: with a count of 0, count - 1 wraps to a huge index
// and the answer is false.
bool WasFinished(const GuideProcess& stored, size_t index) {
    return index < stored.Process.size() && stored.Process[index].IsFinish;
}

}  // namespace

std::shared_ptr<GuideDataFile> GuideDataFile::FromContent(const ContentNode& node) {
    auto file = std::make_shared<GuideDataFile>();
    ReadGuides(node, file->GuideData);
    return file;
}

void GuideItemProcess::Describe(Fields& fields) { fields.Add("IsFinish", IsFinish).Add("Process", Process); }
void GuideProcess::Describe(Fields& fields) { fields.Add("Process", Process); }

bool GuideData::Read() {
    const auto file = Resources::Find<GuideDataFile>(FilePath);
    Data = file ? file->GuideData : std::vector<GuideItem>();
    const bool enabled = LoadProcess();
    // Without its steps the game has no guides, and an empty progress is stored.
    if (!file) {
        GameLog::Info("数据保存成功");
        GameLog::Info("文件创建成功");
    }
    return enabled;
}

bool GuideData::LoadProcess() {
    const auto stored = UserPrefs::GetXml<GuideProcess>(PrefPath);
    // The length is the only sign of an older list, so a reordered list of equal length would be
    // read as current.
    if (stored && stored->Process.size() == Data.size()) {
        Process = *stored;
        return true;
    }

    Process.Process.assign(Data.size(), {});
    for (const GuideItem& guide : Data) Reset(guide.GuideID);
    if (stored && !Data.empty()) {
        const size_t count = stored->Process.size();
        // Returns before anything is saved, and the caller switches the guides off.
        if (WasFinished(*stored, count - 1) || WasFinished(*stored, count - 2)) return false;
        Migrate(*stored);
    }
    SaveProcess();
    return true;
}

// The older list had one more guide before the house and one more before the outdoor world.
void GuideData::Migrate(const GuideProcess& stored) {
    for (size_t i = 0; i < std::min(Data.size(), 2 * GuidesPerPlace); ++i) {
        // Guide 1 takes stored index 1 and guide 7 takes stored index 8, so the stored entries 0
        // and 7 are dropped.
        Reset(Data[i].GuideID, WasFinished(stored, i + (i < GuidesPerPlace ? 1 : 2)));
    }
}

void GuideData::SaveProcess() const {
    UserPrefs::SetXml(PrefPath, Process);
    UserPrefs::Save();
}

void GuideData::Clear() { UserPrefs::Remove(PrefPath); }

void GuideData::MarkFinished(const GuideSeq& step) {
    std::deque<bool>& flags = Process.Process.at(step.GuideId() - 1).Process;
    // A stored record may hold fewer flags than the guide has steps: with 2 flags, finishing step
    // 4 grows the list to 4 and sets the last.
    flags.resize(std::max<size_t>(flags.size(), step.SeqId()));
    flags[step.SeqId() - 1] = true;
}

void GuideData::Reset(int guideId, bool finished) {
    Process.Process.at(guideId - 1) = {finished, std::deque<bool>(Data[guideId - 1].GuideSeqs.size(), finished)};
}

}  // namespace tuvo
