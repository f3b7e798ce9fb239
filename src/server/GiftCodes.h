#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "net/messages/Common.h"

namespace tuvo {

// The codes that the server redeems, read from a file with one "code,item,count" line for each item of a code.
class GiftCodes {
public:
    // Throws std::runtime_error, with file and line, when the list cannot be read.
    explicit GiftCodes(const std::filesystem::path& file);

    // The form in which codes are compared and remembered: their case does not matter.
    static std::string Canonical(std::string code);

    // Null for an unknown code.
    const std::vector<Cmd::ExchangeItem>* Find(const std::string& code) const;

private:
    std::map<std::string, std::vector<Cmd::ExchangeItem>> m_items;
};

}  // namespace tuvo
