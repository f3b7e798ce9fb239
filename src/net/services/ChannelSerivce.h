#pragma once

#include "net/BaseService.h"

namespace tuvo {

// The sales channel's prize-doll activity and its postal address form.
class ChannelSerivce : public BaseService {
public:
    // Asks until the server has answered once.
    void GetDollShow();
    void SendAddress(const std::string& name, const std::string& phone, const std::string& address);

    bool IsShow = false;
    int ShowType = 2;
    bool is_request_suc = false;

private:
    void Doll_Callback(const std::string& data, HttpState state);
    void Adress_Callback(const std::string& data, HttpState state);
};

}  // namespace tuvo
