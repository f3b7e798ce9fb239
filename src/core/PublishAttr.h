#pragma once

#include "framework/Prelude.h"

namespace tuvo {

// How a build is published: its package, channels and platform identities. The defaults are the standard build's;
// its keys are settings.
struct PublishAttr {
    std::string Name = "Halvesk";
    std::string Pack = "com.vornapix.tuvo";
    std::string umeng_appkey = Settings::Get("publish.umeng_appkey", "7c1e90a3d5f2b84e6a09c3d1");
    std::string umeng_channel = "vornapix";
    std::string qq_appid = "qq2047193826";
    std::string qq_appkey = Settings::Get("publish.qq_appkey", "Qm8xLw2ZpY7nHs4D");
    std::string wx_id = "wxa81c07be5f34d9e2";
    std::string wx_secret = Settings::Get("publish.wx_secret", "b7e29c0d15a6f8347de0c2b9518a6f3e");
    std::string vornapix_channel = "vornapix";
    std::string vornapix_key = Settings::Get("publish.vornapix_key", "pxr5a0b19e7d3c46f2");
    std::string egame_channel = "10000000";
    std::string Symbols = "VORNAPIX";
};

}  // namespace tuvo
