#pragma once

#include "framework/Prelude.h"

namespace engine {
class Texture;
}

namespace tuvo {

// Recommending the game, and its rewards: an outfit for the first share, coins for the first of each day and for each
// visitor that the server counts on the player's link.
class ShareManager {
public:
    static constexpr const char* CurrentShareDayKey = "ShareManager.CurrentShareDay";
    static constexpr int CoinsPerVisitor = 10;

    int AllTimes = 0;
    int DayTimes = 0;

    // The server's counts of visitors; those that are new since its last report are paid.
    void SetData(int allTimes, int dayTimes, int currentTimes);
    static void ClearPrefs();

    void OpenShareWindow() const;
    void ShareBtn();
    void MiniGameShare(int score) const;
    // A picture with the link's QR code, or with another picture in its place.
    void ShareMiniGame() const { SharePaint(GetEncodeTexture()); }
    void SharePaint(std::shared_ptr<Texture> texture) const;

    // Made anew, with the present time, for each use.
    std::string shareUrl() const;
    std::shared_ptr<Texture> GetEncodeTexture() const;
    static std::shared_ptr<Texture> Encode(const std::string& textForEncoding, int width, int height);

    bool TodayShared() const;

private:
    void ShareCallBack(const Value& state);
    void SetTodayShare();
    void RewardFirstShare();
};

}  // namespace tuvo
