#pragma once

#include "framework/Prelude.h"

namespace engine {
class Widget;
}

namespace tuvo {

// Lifts the listed widgets clear of the banner at the bottom of the screen, and puts them back.
class BannerAdsController : public Behaviour {
public:
    static constexpr float BannerHeight = 90;

    void Describe(Fields& fields) override;

    void ShowAds() { Lift(BannerHeight); }
    void InitPosition() { Lift(0); }

private:
    void Lift(float height);

    std::vector<Ref<Widget>> NeedChanges;
    float m_lifted = 0;
};

}  // namespace tuvo
