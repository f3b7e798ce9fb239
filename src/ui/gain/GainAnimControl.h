#pragma once

#include "framework/Prelude.h"

namespace tuvo {

// The shape of a flight, in interface units and degrees.
struct GainAnimPara {
    float ShowRotateRange = 40;
    float JumpEndOffset = 0;
    float JumpEndPosGap = 50;
    float JumpEndPosRange = 5;
    float BezierCtrlOffsetX = 50;
    float BezierCtrlRangeX = 50;
};

// Lets pooled icons jump out of a place in the world and fly to a counter. Its object lies at the screen's bottom
// left corner; `localPosEnd` counts from there.
class GainAnimControl : public Behaviour {
public:
    static constexpr int MAX_CAPACITY = 100;
    static constexpr const char* ExpSpriteName = "icon_03";
    // Where idle icons wait.
    static constexpr Vec3 FarAway{-1000, -1000, 0};

    // Once for each icon, with its sprite. One that found the pool empty arrives at once, unseen.
    Event<const std::string&> OnGainAnimFinish;

    void Describe(Fields& fields) override;

    void PlayGainAnim(const std::vector<std::string>& spriteNames, Vec3 worldPosFrom, Vec3 localPosEnd,
                      const GainAnimPara& para = {});
    void PlayGainAnim(const std::string& spriteName, Vec3 worldPosFrom, Vec3 localPosEnd,
                      const GainAnimPara& para = {});
    void PlayGainAnim(const std::string& spriteName, int num, Vec3 worldPosFrom, Vec3 localPosEnd);
    // An experience icon follows the others.
    void PlayGainAnimWithExp(std::vector<std::string> spriteNames, Vec3 worldPosFrom, Vec3 localPosEnd);
    // Every icon on its way goes back to the pool where it is, and none of them arrives.
    void CallOff();

    // The pool follows a new capacity only while no icon flies.
    int Capacity() const { return mCapacity; }
    void SetCapacity(int capacity);

    // The point that bows the path from `from` to `to` away from the middle of a screen this wide.
    static Vec3 ControlPoint(Vec3 from, Vec3 to, float push, float screenWidth);

private:
    void OnCreate() override;
    void ResizePool();
    Vec3 StartPoint(Vec3 worldPos) const;
    void Fly(Ref<SceneObject> icon, Vec3 to, float duration, const GainAnimPara& para);
    void Arrive(Ref<SceneObject> icon);

    Ref<SceneObject> GainSpriteTemplate;
    int mCapacity = 30;
    int m_poolSize = 0;
    std::deque<Ref<SceneObject>> m_idle;
    std::vector<Ref<SceneObject>> m_flying;
};

}  // namespace tuvo
