#pragma once

#include "framework/UserPrefs.h"

namespace tuvo {

// What the player did at other players' places and the server has not answered yet, a report for each place in the
// order of its first act. It is stored in the frame that pays for it, so that a game that ends before the answer,
// even by a kill, still has it to send at its next start. The server counts each act once, however often it hears of
// it. `Report` is a report message: the visited player's `visitId` and the acts in `lists`.
template <class Report>
class UnansweredReport {
public:
    using Act = typename decltype(Report::lists)::value_type;

    explicit UnansweredReport(std::string key) : m_key(std::move(key)) {}

    const std::string& Key() const { return m_key; }

    // The first report to send: nothing when every act was answered, or the stored text cannot be read.
    std::optional<Report> Kept() const {
        std::vector<Report> reports = Reports();
        if (reports.empty()) return std::nullopt;
        return std::move(reports.front());
    }

    // The acts at `visitId`'s place that wait for an answer. A new look at that place shows them done: the server may
    // not have heard of them yet, and the same act done again would be paid twice and counted once.
    std::vector<Act> KeptAt(int visitId) const {
        for (Report& report : Reports()) {
            if (report.visitId == visitId) return std::move(report.lists);
        }
        return {};
    }

    // The acts at one place wait beside those at the places visited before, whose reports may still be on their way:
    // none of them is dropped until the server has answered it.
    void Add(int visitId, Act act) {
        std::vector<Report> reports = Reports();
        auto report = std::ranges::find(reports, visitId, &Report::visitId);
        if (report == reports.end()) report = reports.insert(reports.end(), Report{.visitId = visitId});
        report->lists.push_back(std::move(act));
        Store(std::move(reports));
    }

    // The server has read `sent`: its acts are done with, whatever it thought of them.
    void Answered(const Report& sent) {
        std::vector<Report> reports = Reports();
        const auto report = std::ranges::find(reports, sent.visitId, &Report::visitId);
        if (report == reports.end()) return;
        const auto wasSent = [&](const Act& act) {
            const std::string text = Records::ToJson(act);
            return std::ranges::any_of(sent.lists, [&](const Act& other) { return Records::ToJson(other) == text; });
        };
        std::erase_if(report->lists, wasSent);
        Store(std::move(reports));
    }

private:
    // A list of reports; a game of an earlier version kept a single one, which is read as a list of one.
    std::vector<Report> Reports() const {
        const std::string text = UserPrefs::GetString(m_key);
        std::vector<Report> reports;
        if (std::optional<std::vector<Report>> list = Records::FromJson<std::vector<Report>>(text)) {
            reports = std::move(*list);
        } else if (std::optional<Report> one = Records::FromJson<Report>(text)) {
            reports.push_back(std::move(*one));
        }
        std::erase_if(reports, [](const Report& report) { return report.lists.empty(); });
        return reports;
    }

    void Store(std::vector<Report> reports) const {
        std::erase_if(reports, [](const Report& report) { return report.lists.empty(); });
        if (reports.empty()) {
            UserPrefs::Remove(m_key);
        } else {
            UserPrefs::SetJson(m_key, reports);
        }
        UserPrefs::Save();
    }

    std::string m_key;
};

}  // namespace tuvo
