#pragma once

#include "net/BaseService.h"
#include "net/messages/Account.h"

namespace tuvo {

// Backs the account up on the server, and brings it back after a new install.
class UserService : public BaseService {
public:
    // Only once a pet is chosen and has passed level 1.
    void UploadUserInfo();
    void SentUserInfo();
    // Asks for the server's copy.
    void FirstInGame();
    // Replaces the local account by the server's copy. An unreadable part keeps what the device has.
    void BackUserInfo();

    // What is owned in the outdoor world, as the JSON that travels inside the backup.
    std::string GetPetJson() const;
    void SetBakPetInfo(const std::string& json);

    // The server holds a copy that the player may want back.
    bool AskReplaceUserInfo = false;
    Cmd::UserInfo SeriveUserInfo;
    // A copy asked for stays asked for until the server answers, and a copy offered until the player answers: a game
    // that found the server down or was closed at the question asks again at its next start, before a new account
    // can overwrite the copy.
    static constexpr const char* BackupOfferedKey = "UserService.BackupOffered";
    bool IsBackupOffered() const;
    void ForgetBackupOffer();

private:
    void UserCallBack(const std::string& data, HttpState state);
    void FisrtCallBack(const std::string& data, HttpState state);

    Cmd::UserInfo CollectUserInfo() const;

    bool m_uploadAgain = false;
};

}  // namespace tuvo
