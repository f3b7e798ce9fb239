#pragma once

#include "net/BaseService.h"

namespace tuvo {

// The server's record of whether the partner radio app was installed through the game.
class VantrelFMService : public BaseService {
public:
    void GetDownloadState();
    // Reports the installation; a confirmed one earns the download gift.
    void UpdateDownloadState();
    void DelFMState();

    bool IsDownloadedFM = true;

private:
    void GetDownloadStatus_Callback(const std::string& data, HttpState state);
    void UpdateDownloadStatus_Callback(const std::string& data, HttpState state);

    void Request(std::string_view path, const HttpDoneCallback& callback);

    bool m_isGetState = false;
};

}  // namespace tuvo
