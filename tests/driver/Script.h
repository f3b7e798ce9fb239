#pragma once

#include <filesystem>
#include <istream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/DateTime.h"

namespace tuvo::driver {

// A command that could not be read or carried out, or an expectation that did not hold.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Word {
    std::string Text;
    bool Quoted = false;
};

// The words of one command, taken from the front. Asking for a word that is missing or malformed is a `Failure`.
class Command {
public:
    explicit Command(std::string_view line);

    bool AtEnd() const { return m_next == m_words.size(); }
    Word Next(std::string_view what);
    // Takes the next word only when it is this one, unquoted.
    bool Accept(std::string_view keyword);
    double Number(std::string_view what);
    int Integer(std::string_view what);
    // "90", "90s", "15m", "8h" or "2d"; negative only for a move of the clock, which may go back.
    engine::TimeSpan Duration(bool mayGoBack = false);
    // All the words that are left, as they would be written.
    std::string Rest();
    void ExpectEnd() const;

private:
    std::vector<Word> m_words;
    std::size_t m_next = 0;
};

struct ScriptLine {
    std::string Place;  // "file:line"
    std::string Text;
};

// Hands out a script's commands one at a time, skipping comments and following `include`.
class Script {
public:
    // "-" is the standard input, whose includes start from the folder of the playthroughs.
    static Script FromFile(const std::filesystem::path& file);
    // Commands may also be parted by "; ".
    static Script FromText(std::string_view text);

    std::optional<ScriptLine> Next();

private:
    struct Source {
        std::shared_ptr<std::istream> Stream;
        std::string Name;
        std::filesystem::path Folder;
        int Line = 0;
    };

    void Include(const std::filesystem::path& file, const std::string& place);

    std::vector<Source> m_sources;
};

}  // namespace tuvo::driver
