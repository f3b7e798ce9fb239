#pragma once

#include "framework/Singleton.h"
#include "progression/guide/GuideSeq.h"

namespace tuvo {

// The authored guides. Their numbers, and those of their steps, follow from their order.
struct GuideDataFile {
    std::vector<GuideItem> GuideData;

    static std::shared_ptr<GuideDataFile> FromContent(const ContentNode& node);
};

struct GuideItemProcess {
    bool IsFinish = false;
    std::deque<bool> Process;

    void Describe(Fields& fields);
};

struct GuideProcess {
    std::vector<GuideItemProcess> Process;

    void Describe(Fields& fields);
};

// The guides, and the stored record of which of them the player has finished.
class GuideData : public Singleton<GuideData> {
public:
    static constexpr const char* PrefPath = "GuideData.GuideProcess";

    // False when the record comes from an older list of guides whose end the player had reached.
    bool Read();
    void SaveProcess() const;
    static void Clear();

    // Guides count from 1. These change the record in memory only.
    bool Contains(int guideId) const { return guideId >= 1 && guideId <= static_cast<int>(Data.size()); }
    bool IsFinish(int guideId) const { return Process.Process.at(guideId - 1).IsFinish; }
    void MarkFinished(int guideId) { Process.Process.at(guideId - 1).IsFinish = true; }
    void MarkFinished(const GuideSeq& step);
    void Reset(int guideId, bool finished = false);

    std::vector<GuideItem> Data;
    GuideProcess Process;

private:
    bool LoadProcess();
    void Migrate(const GuideProcess& stored);
};

}  // namespace tuvo
