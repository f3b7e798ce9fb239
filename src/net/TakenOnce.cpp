/*
 * Sorts the entries of one server answer into new and already taken. Each encoding becomes an MD5
 * digest, which is looked up in the list of digests and counts stored under the key, and the
 * merged list is stored before the result returns.
 */
#include "net/TakenOnce.h"

#include <algorithm>
#include <map>
#include <sstream>

#include "data/files/MD5Tool.h"
#include "framework/UserPrefs.h"

namespace tuvo {
namespace {

struct Taken {
    std::string Digest;
    int Count = 0;
};

}  // namespace

std::vector<bool> TakenOnce::Take(const std::vector<std::string>& encodings) const {
    // Oldest first; a text that cannot be read remembers nothing from there on.
    std::vector<Taken> taken;
    std::istringstream lines(UserPrefs::GetString(m_key));
    for (Taken entry; lines >> entry.Digest >> entry.Count;) {
        if (entry.Count > 0) taken.push_back(entry);
    }

    std::vector<bool> fresh;
    std::map<std::string, int> inAnswer;
    std::vector<std::string> order;
    for (const std::string& encoding : encodings) {
        const std::string digest = MD5Tool::GetMd5Hash(encoding);
        const int count = ++inAnswer[digest];
        if (count == 1) order.push_back(digest);
        const auto known = std::ranges::find(taken, digest, &Taken::Digest);
        // The nth copy in an answer is new only if n exceeds the kept count: with 1 kept, two
        // copies give false, then true.
        fresh.push_back(known == taken.end() || count > known->Count);
    }
    if (encodings.empty()) return fresh;
    for (const std::string& digest : order) {
        const auto known = std::ranges::find(taken, digest, &Taken::Digest);
        // The larger count stays: if 2 were lowered to 1 by a single copy, a later pair would
        // yield a new one again.
        const int count = std::max(inAnswer[digest], known == taken.end() ? 0 : known->Count);
        if (known != taken.end()) taken.erase(known);
        taken.push_back({digest, count});
    }
    // Digests seen now were moved to the back, so the longest unseen go first; a dropped one
    // counts as new if it returns.
    if (taken.size() > m_most) taken.erase(taken.begin(), taken.end() - static_cast<std::ptrdiff_t>(m_most));
    std::string text;
    for (const Taken& entry : taken) text += entry.Digest + ' ' + std::to_string(entry.Count) + '\n';
    UserPrefs::SetString(m_key, text);
    return fresh;
}

}  // namespace tuvo
