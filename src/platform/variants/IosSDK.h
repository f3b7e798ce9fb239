#pragma once

#include "platform/variants/FixedAnswers.h"
#include "platform/variants/UmengSDK.h"

namespace tuvo {

// The platform of an iOS build: analytics and a share board, and nothing to buy.
class IosSDK : public FixedAnswers<UmengSDK> {
public:
    // The last two arguments of the share board's "open".
    using ShareResult = Delegate<void(int code)>;
    using ShareDismissed = Callback;

    IosSDK();

    int getButtonTxtConfig() override { return 3; }
    void pasteContent() override;
    void ShareImage(const std::string& image) override;
    void ShareContext(const std::string& title, const std::string& context, const std::string& url,
                      const std::string& icon) override;
};

}  // namespace tuvo
