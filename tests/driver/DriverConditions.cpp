/*
 * Turns the words of a check into a closure that can be asked again and again, and builds
 * `expect`, `until` and `forget` on such closures. ReadCondition takes the words off the command
 * once, in order; what it returns reads the game afresh at each call. Conditions on state only
 * look, while those on sounds, pages, native calls and requests go through Happened, which takes
 * what it matched out of m_happenings. Requests reach that list only when RecordRequests copies
 * them from the built-in server.
 */
#include "driver/Driver.h"
#include "driver/Game.h"
#include "driver/Screen.h"
#include "engine/audio/AudioSource.h"
#include "engine/storage/KeyValueStore.h"
#include "framework/UserPrefs.h"
#include "framework/util/EncryptUtils.h"
#include "server/GameServer.h"

namespace tuvo::driver {
namespace {

// In simulated seconds, since Until adds up frame lengths and not real time.
constexpr double UsualPatienceSeconds = 10;

// An empty part is found in any text, which is how Happened accepts every detail when none is
// asked for.
bool Contains(const std::string& text, const std::string& part) { return text.find(part) != text.npos; }

// "= 5", "< 5", "> 5" or "has TEXT". Two numbers are compared as numbers.
class Comparison {
public:
    explicit Comparison(Command& command) : m_sign(command.Next("=, <, > or has").Text) {
        if (m_sign != "=" && m_sign != "<" && m_sign != ">" && m_sign != "has") {
            throw Failure(Format("\"{}\" is none of =, <, > and has", m_sign));
        }
        const Word wanted = command.Next("a value");
        // Bare true and false become 1 and 0, so `= true` holds for the text "1", while `= "true"`
        // in quotes holds only for the word itself.
        m_wanted = wanted.Quoted            ? wanted.Text
                   : wanted.Text == "true"  ? "1"
                   : wanted.Text == "false" ? "0"
                                            : wanted.Text;
    }

    bool Holds(const std::string& value) const {
        if (m_sign == "has") return Contains(value, m_wanted);
        // Unless both sides are numbers, only = can hold, and then only for exactly the same text.
        // `has` never gets here: it compares digits as text, so 100 has 0.
        const auto left = ParseDouble(value), right = ParseDouble(m_wanted);
        if (!left || !right) return m_sign == "=" && value == m_wanted;
        return m_sign == "=" ? *left == *right : m_sign == "<" ? *left < *right : *left > *right;
    }

private:
    std::string m_sign;
    std::string m_wanted;
};

// The stored text and, when it is wrapped in Base64, what it wraps, with the layout between elements removed; or, when
// it is a time, that time on the script's clock.
std::vector<std::string> ReadPref(const std::string& key) {
    const KeyValueStore::Values& values = KeyValueStore::Instance().All();
    const auto found = values.find(key);
    // An empty list means that the key is not stored. No comparison holds on it, not even one with
    // an empty text.
    if (found == values.end()) return {};
    const std::string text = std::visit([](const auto& value) { return ToText(value); }, found->second);
    // Only a time has either of the two highest bits, which tell its kind.
    if (const auto whole = ParseLong(text); whole && static_cast<std::uint64_t>(*whole) >> 62 != 0) {
        const DateTime time = UserPrefs::GetDateTime(key);
        // The readable form goes last, because a failed check shows the last form; the stored one
        // stays first, so that a script may compare with either.
        return {text, (time.Kind == DateKind::Utc ? time.ToLocal() : time).ToString("yyyy-MM-ddTHH:mm:ss")};
    }
    // Numbers are left as they are, since digits can pass for Base64: "1000" is four valid
    // characters of it.
    const auto wrapped = ParseDouble(text) ? std::nullopt : EncryptUtils::TryBase64Decrypt(text);
    if (!wrapped) return {text};
    std::string unwrapped;
    for (const std::string& line : Split(*wrapped, '\n')) unwrapped += Trim(line);
    return {text, unwrapped};
}

}  // namespace

Driver::Condition Driver::ReadCondition(Command& command) {
    // The inner condition is read here and not when asked, so that its words leave the command in
    // order. What it found is kept for the message. A happening that it matches is used up under
    // `not` as well.
    if (command.Accept("not")) {
        return [condition = ReadCondition(command)] {
            const Reading reading = condition();
            return Reading{!reading.Holds, reading.Found};
        };
    }
    const std::string kind = command.Next("a condition").Text;
    if (kind == "quit") return [] { return Reading{Device::QuitRequested}; };
    if (Game::IsNumber(kind)) {
        // The id stands before the sign, so it has to be taken before Comparison reads on.
        const int id = Game::NumberNeedsId(kind) ? command.Integer("an id") : 0;
        return [=, comparison = Comparison(command)] {
            const std::string value = ToText(Game::Number(kind, id));
            return Reading{comparison.Holds(value), value};
        };
    }

    const Word subject = command.Next(Format("what follows \"{}\"", kind));
    const std::string& name = subject.Text;
    if (kind == "state") return [=] { return Reading{Game::IsInState(name)}; };
    if (kind == "scene") return [=] { return Reading{Scenes::Current() == name && !Scenes::IsLoading()}; };
    if (kind == "window") return [=] { return Reading{Game::IsWindowOpen(name)}; };
    if (kind == "pet") return [=] { return Reading{Game::PetState() == name, Game::PetState()}; };
    if (kind == "pose") {
        const std::string state = command.Next("a state").Text;
        return [=] { return Reading{Game::Pose(name) == state, Game::Pose(name)}; };
    }
    if (kind == "visible") return [=] { return Reading{Screen::IsVisible(subject)}; };
    if (kind == "touchable") return [=] { return Reading{Screen::IsTouchable(subject)}; };
    // Marked as quoted, so that it is looked for as a text even if the script left out the quotes.
    if (kind == "text") return [=] { return Reading{Screen::IsVisible({name, true})}; };
    if (kind == "sound") return Happened(kind, name);
    if (kind == "playing") {
        // Unlike `sound`, this asks what is sounding now and uses nothing up. `a|b` holds when
        // either sounds.
        return [names = Split(name, '|')] {
            const std::vector<std::string> sounding = AudioSource::Sounding();
            const bool holds = std::ranges::any_of(
                sounding, [&](const std::string& one) { return std::ranges::count(names, one) > 0; });
            return Reading{holds, sounding.empty() ? "nothing" : Join(sounding, " ")};
        };
    }
    // The page goes in as the detail, so a part of it is enough.
    if (kind == "page") return Happened(kind, "", name);

    // Looks ahead on copies, so that `within` stays for Until and `then` for ReadRule. In `until
    // request signin within 5` the request has no message text.
    const bool isWhole = command.AtEnd() || Command(command).Accept("within") || Command(command).Accept("then");
    if (kind == "native") return Happened(kind, name, isWhole ? "" : command.Next("an argument").Text);
    if (kind == "request") {
        const std::string path = name.starts_with('/') ? name.substr(1) : name;
        return Happened(kind, path, isWhole ? "" : command.Next("a text of the message").Text);
    }
    if (kind != "pref") throw Failure("there is no condition " + kind);
    if (isWhole) {
        return [=] {
            const std::vector<std::string> forms = ReadPref(name);
            return Reading{!forms.empty(), forms.empty() ? "nothing" : forms.back()};
        };
    }
    return [=, comparison = Comparison(command)] {
        const std::vector<std::string> forms = ReadPref(name);
        const bool holds = std::ranges::any_of(forms, [&](const std::string& form) { return comparison.Holds(form); });
        return Reading{holds, forms.empty() ? "nothing" : forms.back()};
    };
}

// A check that is met uses up what met it, so that the next one needs a new happening.
Driver::Condition Driver::Happened(const std::string& kind, const std::string& name, const std::string& detail) {
    return [=, this, names = Split(name, '|')] {
        if (kind == "request") RecordRequests();
        std::set<std::string> others;
        // Removes every match and not just the first: one check uses up two equal sounds. What
        // matched is listed among the others too, so a failed `not` can show it.
        const auto met = std::erase_if(m_happenings, [&](const Happening& one) {
            // A request's message is no text to show.
            if (one.Kind == kind)
                others.insert(std::string(Trim(one.Name + " " + (kind == "request" ? "" : one.Detail))));
            return one.Kind == kind && std::ranges::count(names, one.Name) > 0 && Contains(one.Detail, detail);
        });
        return Reading{met > 0, Join({others.begin(), others.end()}, "; ")};
    };
}

void Driver::Record(std::string kind, std::string name, std::string detail) {
    m_happenings.push_back({std::move(kind), std::move(name), std::move(detail)});
}

void Driver::RecordRequests() {
    const GameServer* server = m_host->Server();
    if (!server) throw Failure("only the built-in server tells its requests");
    // Comes before the list is read, so that a request still on its way is not missed.
    m_host->AwaitServer();
    std::size_t count = 0;
    std::vector<std::string> messages;
    // The server keeps only the latest paths; any older that came unseen are lost to the checks.
    const std::vector<std::string> paths = server->RequestedPaths(&count, &messages);
    // `count` goes on growing while `paths` holds only the latest. With 10 counted, 8 seen and 3
    // paths kept, it starts at index 1 and records two. The min keeps the unsigned subtraction
    // from wrapping when more came than were kept.
    for (std::size_t i = paths.size() - std::min(paths.size(), count - m_requestsSeen); i < paths.size(); ++i) {
        Record("request", paths[i], i < messages.size() ? messages[i] : "");
    }
    m_requestsSeen = count;
}

void Driver::Forget(Command&) {
    // Takes in the requests so far before clearing, or they would turn up as new at the next
    // check. Skipped without a built-in server, where RecordRequests throws.
    if (m_host->Server()) RecordRequests();
    m_happenings.clear();
}

void Driver::Expect(Command& command) {
    // Asks once and plays no frame, so what is still to come needs `until`.
    const Reading reading = ReadCondition(command)();
    if (!reading.Holds) throw Failure("this does not hold" + (reading.Found.empty() ? "" : "; found " + reading.Found));
}

void Driver::Until(Command& command) {
    const Condition condition = ReadCondition(command);
    const double patience = command.Accept("within") ? command.Duration().TotalSeconds() : UsualPatienceSeconds;
    command.ExpectEnd();
    // Asks before the first frame, so what holds already costs no time, and asks once more when
    // the patience is up before failing. Frames that an interruption plays are not counted as
    // waiting.
    for (double waited = 0;; waited += FrameSeconds()) {
        const Reading reading = condition();
        if (reading.Holds) return;
        if (waited >= patience) {
            throw Failure(
                Format("not within {} s{}", patience, reading.Found.empty() ? "" : "; found " + reading.Found));
        }
        Step();
        DealWithInterruptions();
    }
}

}  // namespace tuvo::driver
