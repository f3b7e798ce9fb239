// `if`, `while` and `whenever`: for long games, in which tasks, wishes and level-ups come by chance.

#include "driver/Driver.h"

namespace tuvo::driver {
namespace {

// Bounds both the rounds of a `while` and the interruptions dealt with in one go.
constexpr int MostRounds = 100;

}  // namespace

Driver::Rule Driver::ReadRule(Command& command) {
    Condition condition = ReadCondition(command);
    if (!command.Accept("then") || command.AtEnd()) throw Failure("\"then\" and a command are missing");
    // Takes everything after `then`, so a rule's command may itself be an `if` with its own
    // `then`.
    return {std::move(condition), command.Rest()};
}

void Driver::Follow(const Rule& rule) {
    Script script = Script::FromText(rule.Commands);
    while (const std::optional<ScriptLine> line = script.Next()) {
        try {
            Command command(line->Text);
            Execute(command);
            command.ExpectEnd();
        } catch (const Failure& failure) {
            throw Failure(Format("{}: {}\n  {}", line->Place, line->Text, failure.what()));
        }
    }
}

void Driver::If(Command& command) {
    const Rule rule = ReadRule(command);
    if (rule.When().Holds) Follow(rule);
}

void Driver::While(Command& command) {
    const Rule rule = ReadRule(command);
    for (int round = 0; rule.When().Holds; ++round) {
        // A hundred rounds may run; it fails only if the condition holds once more after them.
        if (round == MostRounds) throw Failure(Format("this still holds after {} rounds", round));
        Follow(rule);
        DealWithInterruptions();
    }
}

void Driver::Whenever(Command& command) { m_interruptions.push_back(ReadRule(command)); }

// Getting one out of the way may bring up the next.
void Driver::DealWithInterruptions() {
    // Nothing interrupts while a finger is down, nor while a rule's own commands play, since their
    // `until` and `while` come back here.
    if (!m_fingers.empty() || m_interrupted) return;
    for (int round = 0; round < MostRounds; ++round) {
        const auto due = std::ranges::find_if(m_interruptions, [](const Rule& rule) { return rule.When().Holds; });
        if (due == m_interruptions.end()) return;
        m_interrupted = true;
        // Follows a copy, because the commands may contain a `whenever`, which grows the list and
        // would leave `due` dangling.
        Follow(Rule(*due));
        m_interrupted = false;
    }
    throw Failure("the interruptions never end");
}

}  // namespace tuvo::driver
