#pragma once

#include <functional>
#include <vector>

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
    // The server learns from the ask for the copy that this install began on the account, and until then would hand
    // it again the mails that the installs before it took: the mail waits for that ask's answer.
    static constexpr const char* BeginningKey = "UserService.Beginning";
    bool HasBegun() const;
    // Runs `then` at once when the server knows of this install; otherwise asks for the copy and runs it with the
    // answer, given false when none came. A player who `waits` sees the wait window meanwhile, and `then` is told
    // whether they still wait.
    void AfterBeginning(bool waits, std::function<void(bool begun, bool waited)> then);

private:
    void UserCallBack(const std::string& data, HttpState state);
    void FisrtCallBack(const std::string& data, HttpState state);

    Cmd::UserInfo CollectUserInfo() const;
    void Began(bool answered);

    bool m_uploadAgain = false;
    struct AfterAnswer {
        std::function<void(bool, bool)> Then;
        bool Waits = false;
    };
    std::vector<AfterAnswer> m_afterBeginning;
};

}  // namespace tuvo
