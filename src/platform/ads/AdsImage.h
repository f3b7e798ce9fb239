#pragma once

#include "framework/Prelude.h"

namespace tuvo {

// Shows the advertising network's picture on its object. A failed download leaves the old picture.
class AdsImage : public Behaviour {
public:
    void DownloadImage();

private:
    void OnCreate() override { DownloadImage(); }
};

}  // namespace tuvo
