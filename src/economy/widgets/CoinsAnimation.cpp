/*
 * Flies a stream of coins from a source point to the target, as a routine that runs once per
 * frame. Play works out the flying time and starts Fly, which spawns coins at intervals, moves
 * them all and calls the stored callback when the last one has landed. Positions are local to the
 * target's parent, under which the coins are cloned.
 */
#include "economy/widgets/CoinsAnimation.h"

namespace tuvo {
namespace {

constexpr int MaxCoins = 20;

Vec3 RandomAngles() { return {Random::Range(0.0f, 360.0f), Random::Range(0.0f, 360.0f), Random::Range(0.0f, 360.0f)}; }

// The point at which one camera shows what the other shows at `point`.
Vec3 Transfer(Vec3 point, const Camera& from, const Camera& to) {
    return to.ViewportToWorld(from.WorldToViewport(point));
}

}  // namespace

REGISTER_BEHAVIOUR(CoinsAnimation);

void CoinsAnimation::Describe(Fields& fields) {
    fields.Add("Templates", Templates).Add("TargetPos", TargetPos).Optional("uiCamera", uiCamera);
    fields.Add("mRate", mRate).Add("mMoveSpeed", mMoveSpeed).Add("mMoveSpeedCurve", mMoveSpeedCurve);
    fields.Add("mRotateSpeed", mRotateSpeed);
}

float CoinsAnimation::Play(int type, Vec3 source, int count, Callback finish) {
    if (!Instance) return 0;
    CoinsAnimation& self = *Instance;
    self.m_finish = std::move(finish);
    // A distance of 10 at a speed of 2 gives 5 seconds.
    const float flyTime = glm::distance(self.TargetPos->LocalPosition(), source) / self.mMoveSpeed;
    // A count of 0 or less still sends one coin, and 50 sends 20.
    self.StartRoutine(self.Fly(type, source, std::clamp(count, 1, MaxCoins), flyTime));
    return flyTime;
}

Routine CoinsAnimation::Fly(int type, Vec3 source, int count, float flyTime) {
    const Ref<Camera> scene = Camera::Main();
    const Vec3 scenePoint = uiCamera && scene ? Transfer(source, *uiCamera, *scene) : source;
    std::vector<Coin> coins;
    float untilNext = 0;
    while (true) {
        // The first coin leaves at once, as the wait starts at 0. At most one coin is added per
        // frame, however long the frame was.
        if (count > 0 && untilNext <= 0) {
            coins.push_back(Spawn(type));
            untilNext = mRate;
            --count;
        } else {
            untilNext -= Clock::DeltaTime();
        }
        if (uiCamera && scene) source = Transfer(scenePoint, *scene, *uiCamera);
        Move(coins, source, flyTime);
        // Checking the count alone would end the routine while coins are still in the air.
        if (count == 0 && coins.empty()) break;
        co_await NextFrame();
    }
    m_finish();
}

CoinsAnimation::Coin CoinsAnimation::Spawn(int type) {
    const Ref<SceneObject> coin = Templates.at(type)->Clone(TargetPos->Parent());
    coin->SetLocalEuler(RandomAngles());
    coin->SetActive(true);
    return {coin, RandomAngles() * mRotateSpeed};
}

void CoinsAnimation::Move(std::vector<Coin>& coins, Vec3 source, float flyTime) const {
    const float seconds = Clock::DeltaTime();
    for (Coin& coin : coins) {
        coin.Object->SetLocalPosition(Lerp(source, TargetPos->LocalPosition(), coin.mMoveTime));
        coin.Object->Rotate(coin.RotateSpeed * seconds);
        // OutQuad is 0 at the start, so without this floor a coin would never leave the source.
        const float speed = std::max(Eased(mMoveSpeedCurve, coin.mMoveTime), 0.1f);
        // When source and target coincide the time is 0; the coin then lands at once instead of
        // dividing by zero.
        coin.mMoveTime = flyTime > 0 ? coin.mMoveTime + speed * seconds / flyTime : 1;
        if (coin.mMoveTime >= 1) coin.Object->Destroy();
    }
    // Landed coins leave the list in the same frame, so the next Move does not touch a destroyed
    // object.
    std::erase_if(coins, [](const Coin& coin) { return coin.mMoveTime >= 1; });
}

}  // namespace tuvo
