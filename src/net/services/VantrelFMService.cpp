/*
 * Asks the server for its record of the download, has it logged or deleted, and keeps the last
 * answer in IsDownloadedFM. Every request passes through Request, which sends nothing without a
 * user id.
 */
#include "net/services/VantrelFMService.h"

#include "core/Main.h"
#include "economy/GiftManager.h"
#include "net/messages/Account.h"
#include "platform/SDKHandler.h"

namespace tuvo {

void VantrelFMService::GetDownloadState() {
    if (!m_isGetState) Request("download/status", {this, &VantrelFMService::GetDownloadStatus_Callback});
}

void VantrelFMService::UpdateDownloadState() {
    Request("download/log", {this, &VantrelFMService::UpdateDownloadStatus_Callback});
}

void VantrelFMService::DelFMState() { Request("download/del", {this, &VantrelFMService::LogFailure}); }

void VantrelFMService::Request(std::string_view path, const HttpDoneCallback& callback) {
    if (HasUserId()) SendData(path, Cmd::DLLog{UserId()}, callback);
}

void VantrelFMService::GetDownloadStatus_Callback(const std::string& data, HttpState state) {
    const auto reply = ReadReply<Cmd::DLRecordRet>(data, state);
    if (!reply) return;
    IsDownloadedFM = reply->status == Cmd::Status::SUCCESS;
    // Any status but SUCCESS counts as not downloaded and has the image fetched, provided an
    // SDKHandler exists.
    if (!IsDownloadedFM && SDKHandler::Instance) SDKHandler::Instance->DownloadFmImage();
    // Set only after a readable reply, so a failed ask can be repeated while an answered one is
    // not.
    m_isGetState = true;
}

void VantrelFMService::UpdateDownloadStatus_Callback(const std::string& data, HttpState state) {
    const auto reply = ReadReply<Cmd::DLRecordRet>(data, state);
    if (!reply) return;
    IsDownloadedFM = reply->status == Cmd::Status::SUCCESS;
    if (IsDownloadedFM) Main::Instance->GiftManager->GetFMGiftSuc();
}

}  // namespace tuvo
