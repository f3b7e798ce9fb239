/*
 * Fetches a picture from the configured address, or from a default page when none is set, and
 * hands it to the object's Picture.
 */
#include "platform/ads/AdsImage.h"

#include "engine/widgets/Picture.h"
#include "platform/WebPages.h"

namespace tuvo {

REGISTER_BEHAVIOUR(AdsImage);

void AdsImage::DownloadImage() {
    const auto show = [this](std::shared_ptr<Texture> picture) { Object().Get<Picture>()->Image = picture; };
    WebPages::DownloadPicture(Settings::Get("ads.image_url", WebPages::Url("/tuvo/apps/1.png")), {this, show});
}

}  // namespace tuvo
