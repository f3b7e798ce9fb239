/*
 * Registers the five button behaviours, whose classes are complete in the header.
 */
#include "platform/PlatformButtons.h"

namespace tuvo {

REGISTER_BEHAVIOUR(TopHeadAdsButtonController);
REGISTER_BEHAVIOUR(ShareButtonController);
REGISTER_BEHAVIOUR(WechatBtnController);
REGISTER_BEHAVIOUR(WechatButtonController);
REGISTER_BEHAVIOUR(RadioAdsBtn);

}  // namespace tuvo
