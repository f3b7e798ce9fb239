#pragma once

#include "framework/UserPrefs.h"

namespace tuvo {

// What the player did at another player's place and the server has not answered yet. It is stored in the frame that
// pays for it, so that a game that ends before the answer, even by a kill, still has it to send at its next start.
// The server counts each act once, however often it hears of it. `Report` is a report message: the visited player's
// `visitId` and the acts in `lists`.
template <class Report>
class UnansweredReport {
public:
    using Act = typename decltype(Report::lists)::value_type;

    explicit UnansweredReport(std::string key) : m_key(std::move(key)) {}

    const std::string& Key() const { return m_key; }

    // Nothing when every act was answered, or the stored text cannot be read.
    std::optional<Report> Kept() const {
        std::optional<Report> kept = Records::FromJson<Report>(UserPrefs::GetString(m_key));
        if (!kept || kept->lists.empty()) return std::nullopt;
        return kept;
    }

    // The acts at `visitId`'s place that wait for an answer. A new look at that place shows them done: the server may
    // not have heard of them yet, and the same act done again would be paid twice and counted once.
    std::vector<Act> KeptAt(int visitId) const {
        std::optional<Report> kept = Kept();
        if (!kept || kept->visitId != visitId) return {};
        return std::move(kept->lists);
    }

    // A visit to another player leaves the acts of the one before to their fate, as a player who moves on would.
    void Add(int visitId, Act act) {
        std::optional<Report> kept = Kept();
        if (!kept || kept->visitId != visitId) kept = Report{.visitId = visitId};
        kept->lists.push_back(std::move(act));
        Store(*kept);
    }

    // The server has read `sent`: its acts are done with, whatever it thought of them.
    void Answered(const Report& sent) {
        std::optional<Report> kept = Kept();
        if (!kept || kept->visitId != sent.visitId) return;
        const auto wasSent = [&](const Act& act) {
            const std::string text = Records::ToJson(act);
            return std::ranges::any_of(sent.lists, [&](const Act& other) { return Records::ToJson(other) == text; });
        };
        std::erase_if(kept->lists, wasSent);
        Store(*kept);
    }

private:
    void Store(const Report& kept) const {
        if (kept.lists.empty()) {
            UserPrefs::Remove(m_key);
        } else {
            UserPrefs::SetJson(m_key, kept);
        }
        UserPrefs::Save();
    }

    std::string m_key;
};

}  // namespace tuvo
