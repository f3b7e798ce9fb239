#pragma once

#include "driver/GameProcess.h"
#include "driver/TemporaryFolder.h"
#include "engine/storage/StoreFile.h"
#include "framework/util/EncryptUtils.h"

namespace tuvo {

// A data folder that outlives the processes which play on it.
class SavedGame {
public:
    SavedGame() { Options.Host.DataFolder = m_folder.Path(); }
    SavedGame(const SavedGame& other) : SavedGame() {
        std::filesystem::copy(other.m_folder.Path(), m_folder.Path(), std::filesystem::copy_options::recursive);
    }

    // Commands, parted by line breaks or "; ". Throws when one fails.
    void Play(std::string_view script) const { driver::Play(driver::Script::FromText(script), Options); }

    // What is on the disk at this moment, in the store or in another file of the folder.
    KeyValueStore::Values Values(const std::string& file = "store.db") const {
        return StoreFile(File(file), StoreFile::Access::ReadWrite).Read();
    }
    // The text inside a stored record or balance; empty when there is none.
    std::string Unwrapped(const std::string& key, const std::string& file = "store.db") const {
        const KeyValueStore::Value value = Values(file)[key];
        const std::string* text = std::get_if<std::string>(&value);
        return text ? EncryptUtils::TryBase64Decrypt(*text).value_or("") : "";
    }
    std::string Coins() const { return Unwrapped("UserManager.UserCoin"); }

    std::filesystem::path File(const std::string& name) const { return m_folder.Path() / name; }

    driver::DriverOptions Options;

private:
    driver::TemporaryFolder m_folder;
};

}  // namespace tuvo
