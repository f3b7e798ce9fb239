/*
 * Reads scripts line by line and splits a line into words. `Script` keeps a stack of open sources:
 * `Next` reads from the top one, an include puts another on it, and a source that ends is taken
 * off, so included lines appear where the include stood. `Command` splits its whole line at once
 * and then hands out the words from left to right, throwing a `Failure` when one is missing or of
 * the wrong kind.
 */
#include "driver/Script.h"

#include <fstream>
#include <iostream>
#include <sstream>

#include "engine/core/Build.h"
#include "framework/Prelude.h"

namespace tuvo::driver {
namespace {

// A file that includes itself would otherwise open sources without end. The first source counts as
// one of these.
constexpr std::size_t MaxIncludeDepth = 16;

// The carriage return is among them, so lines that end in "\r\n" give the same words.
constexpr const char* Blanks = " \t\r";

std::filesystem::path PlaythroughFolder() { return std::filesystem::path(Build::SourceFolder) / "tests/playthroughs"; }

}  // namespace

Command::Command(std::string_view line) {
    for (std::size_t at = line.find_first_not_of(Blanks); at < line.size(); at = line.find_first_not_of(Blanks, at)) {
        // Only a # that begins a word starts a comment; "a#b" is a single word.
        if (line[at] == '#') break;
        const bool quoted = line[at] == '"';
        const std::size_t start = quoted ? at + 1 : at;
        const std::size_t end = line.find_first_of(quoted ? "\"" : Blanks, start);
        if (quoted && end == line.npos) throw Failure("a quote is not closed");
        // For the last word `end` may be `npos`; `substr` then takes the rest of the line. A
        // backslash followed by n becomes a line break, in quoted words and bare ones.
        m_words.push_back({ReplaceAll(line.substr(start, end - start), "\\n", "\n"), quoted});
        at = quoted ? end + 1 : end;
    }
}

Word Command::Next(std::string_view what) {
    if (AtEnd()) throw Failure(Format("{} is missing", what));
    return m_words[m_next++];
}

bool Command::Accept(std::string_view keyword) {
    // A quoted word is never a keyword, so a script can quote text that looks like one. Without a
    // match the word stays for the next read.
    if (AtEnd() || m_words[m_next].Quoted || m_words[m_next].Text != keyword) return false;
    ++m_next;
    return true;
}

double Command::Number(std::string_view what) {
    const std::string text = Next(what).Text;
    if (const auto number = ParseDouble(text)) return *number;
    throw Failure(Format("{} must be a number, not \"{}\"", what, text));
}

int Command::Integer(std::string_view what) {
    const std::string text = Next(what).Text;
    if (const auto number = ParseInt(text)) return *number;
    throw Failure(Format("{} must be a whole number, not \"{}\"", what, text));
}

TimeSpan Command::Duration(bool mayGoBack) {
    static const std::map<char, double> secondsPerUnit = {{'s', 1}, {'m', 60}, {'h', 3600}, {'d', 86'400}};
    const std::string text = Next("a time").Text;
    const auto unit = secondsPerUnit.find(text.empty() ? ' ' : text.back());
    const bool hasUnit = unit != secondsPerUnit.end();
    // `hasUnit` counts as 1 and cuts off the letter: "15m" parses as 15 and gives 900 seconds,
    // while "90" has no unit and means seconds.
    const auto count = ParseDouble(text.substr(0, text.size() - hasUnit));
    if (!count) throw Failure(Format("\"{}\" is not a time such as 90, 15m, 8h or 2d", text));
    if (*count < 0 && !mayGoBack) throw Failure(Format("{} is less than no time", text));
    return TimeSpan::FromSeconds(*count * (hasUnit ? unit->second : 1));
}

std::string Command::Rest() {
    std::vector<std::string> words;
    while (!AtEnd()) {
        const Word word = Next("a word");
        // Quotes are put back, so the result can be split into the same words again, but runs of
        // blanks shrink to one space.
        words.push_back(word.Quoted ? '"' + word.Text + '"' : word.Text);
    }
    return Join(words, " ");
}

void Command::ExpectEnd() const {
    if (!AtEnd()) throw Failure(Format("\"{}\" is one word too many", m_words[m_next].Text));
}

Script Script::FromFile(const std::filesystem::path& file) {
    Script script;
    if (file == "-") {
        // A new stream over the buffer of `std::cin`, so it can be owned and dropped like the
        // others.
        script.m_sources.push_back({std::make_shared<std::istream>(std::cin.rdbuf()), "input", PlaythroughFolder()});
    } else {
        script.Include(file, "tuvo-drive");
    }
    return script;
}

Script Script::FromText(std::string_view text) {
    Script script;
    // "a; b" becomes two lines, script:1 and script:2. A semicolon without a space after it stays
    // in the text.
    script.m_sources.push_back(
        {std::make_shared<std::istringstream>(ReplaceAll(text, "; ", "\n")), "script", PlaythroughFolder()});
    return script;
}

void Script::Include(const std::filesystem::path& file, const std::string& place) {
    if (m_sources.size() == MaxIncludeDepth) throw Failure(Format("{}: {} includes itself", place, file.string()));
    auto stream = std::make_shared<std::ifstream>(file);
    if (!*stream) throw Failure(Format("{}: cannot read {}", place, file.string()));
    // The file's own folder is kept, so that its includes are found relative to it and not to the
    // working folder.
    m_sources.push_back({stream, file.string(), file.parent_path()});
}

std::optional<ScriptLine> Script::Next() {
    while (!m_sources.empty()) {
        Source& source = m_sources.back();
        std::string raw;
        if (!std::getline(*source.Stream, raw)) {
            m_sources.pop_back();
            continue;
        }
        // Blank lines and comments are counted too, so the place agrees with the line number in an
        // editor.
        ScriptLine line{Format("{}:{}", source.Name, ++source.Line), std::string(Trim(raw))};
        if (line.Text.starts_with("include ")) {
            Command command(line.Text);
            command.Accept("include");
            // The path is complete before `Include` adds a source, which may move the others;
            // `source` must not be used after this call. An absolute path replaces the folder.
            Include(source.Folder / command.Next("a file").Text, line.Place);
        } else if (!line.Text.empty() && line.Text[0] != '#') {
            return line;
        }
    }
    return std::nullopt;
}

}  // namespace tuvo::driver
