#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tuvo {

// The stand-in game server. It serves on threads of its own from construction to destruction, and on loopback
// only, because the protocol has no authentication.
class GameServer {
public:
    struct Options {
        std::filesystem::path DataFolder;     // receives "server.db"; when empty, nothing outlasts the server
        std::filesystem::path ContentFolder;  // the game's content; the server reads its "server" folder
        std::filesystem::path PaintFolder;    // the picture book's downloads; when empty, those of this build
        int Port = 0;                         // 0 takes any free port
        std::function<int64_t()> UnixTime;    // called on the server's threads; the system clock when empty
        unsigned Seed = 0;                    // of the server's chance; 0 takes one by chance
        std::string TokenWord = "hippopond";  // the word that the game mixes into the tokens of its share links
        bool KeepsMessages = false;           // the latest requests' messages are kept too, for a test to read
    };

    // Where the build packs the picture book.
    static std::filesystem::path BuiltPaintFolder();

    enum class Health {
        Up,
        Down,     // every request fails at once
        Silent,   // requests are held without an answer until the health changes
        Garbled,  // every request succeeds, with a body that means nothing
    };

    // Throws std::runtime_error when the port or the database cannot be opened.
    explicit GameServer(Options options);
    ~GameServer();

    // "http://127.0.0.1:PORT/"
    std::string Url() const;

    // The health of the whole server, and with it of every path.
    Health GetHealth() const;
    void SetHealth(Health health);
    // One command path (without the leading slash) that fares otherwise than the rest until the next change of the
    // whole server's health; `Up` gives it back the whole's.
    Health GetHealth(const std::string& path) const;
    void SetHealth(const std::string& path, Health health);
    // Whether anything is held: the whole server, or a path, is silent.
    bool IsAnySilent() const;
    // How many requests that came are held now.
    std::size_t HeldCount() const;

    // The latest paths asked for, oldest first and without the leading slash, whatever the health was; and, when
    // asked, how many have been asked for since the start, of which these are the last, and the first kilobyte of
    // the message of each, when the options keep them.
    std::vector<std::string> RequestedPaths(std::size_t* count = nullptr,
                                            std::vector<std::string>* messages = nullptr) const;

private:
    class Listener;
    std::unique_ptr<Listener> m_listener;
};

}  // namespace tuvo
