#pragma once

#include "farm/park/LandBase.h"

namespace engine {
class TweenRotation;
}

namespace tuvo {

// A star that hops out of a ride. It is worth the ride's experience, or five times that after an advertisement.
class StarView : public Behaviour {
public:
    void Describe(Fields& fields) override;
    void InitView(LandBasePtr land);

private:
    void OnCreate() override;

    void StarWaitAnimation();
    void StarOnClick();
    void AdsCallBack();
    void GetStar(bool ads);

    Ref<TweenRotation> TweRotation;
    // Stars land along a line in front of the ride.
    float MinX = 0;
    float MaxX = 75;
    float MinZ = 0;
    float MaxZ = 90;
    LandBasePtr m_land;
};

}  // namespace tuvo
