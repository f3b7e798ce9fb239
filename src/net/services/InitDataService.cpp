/*
 * Sends init_data if there is a user id, with LogFailure as the callback.
 */
#include "net/services/InitDataService.h"

#include "net/messages/Account.h"

namespace tuvo {

void InitDataService::InitDatas() {
    if (HasUserId()) SendData("init_data", Cmd::InitData{UserId()}, {this, &InitDataService::LogFailure});
}

}  // namespace tuvo
