/*
 * Reads the gift codes into a map at construction and looks them up there afterwards. Loading and
 * Find both pass codes through Canonical, so either spelling meets the same key.
 */
#include "server/GiftCodes.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace tuvo {

GiftCodes::GiftCodes(const std::filesystem::path& file) {
    std::ifstream input(file);
    std::string line;
    if (!std::getline(input, line)) throw std::runtime_error("cannot read " + file.string());

    for (int number = 2; std::getline(input, line); ++number) {
        if (line.empty()) continue;
        std::istringstream cells(line);
        std::string code;
        Cmd::ExchangeItem item;
        char comma = 0;
        if (!std::getline(cells, code, ',') || !(cells >> item.id >> comma >> item.num) || comma != ',') {
            throw std::runtime_error(file.string() + ":" + std::to_string(number) + ": expected code,item,count");
        }
        // Lines of one code add up: "abc,5,1" and "ABC,6,2" give "ABC" two items.
        m_items[Canonical(code)].push_back(item);
    }
}

std::string GiftCodes::Canonical(std::string code) {
    for (char& letter : code) {
        // Only ASCII letters change: 'b' (98) becomes 'B' (66).
        if (letter >= 'a' && letter <= 'z') letter += 'A' - 'a';
    }
    return code;
}

const std::vector<Cmd::ExchangeItem>* GiftCodes::Find(const std::string& code) const {
    const auto found = m_items.find(Canonical(code));
    return found == m_items.end() ? nullptr : &found->second;
}

}  // namespace tuvo
