/*
 * Binds each button class to one `GameAction` through the base template alone; the classes differ
 * only in that action and in name.
 */
#pragma once

#include "ui/buttons/GameActionQwidBtn.h"

namespace tuvo {

class TopHeadAdsButtonController : public ActionButton<GameAction::OpenTopHeadAds> {};
class ShareButtonController : public ActionButton<GameAction::OpenShareWindow> {};
class WechatBtnController : public ActionButton<GameAction::WechatAds> {};
class WechatButtonController : public ActionButton<GameAction::OpenWechatWindow> {};
class RadioAdsBtn : public ActionButton<GameAction::RadioAds> {};

}  // namespace tuvo
