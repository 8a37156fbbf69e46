// The account a repair gives of what it changed: one line a kind of change
// that happened, "<count> <what>", or, when none did, that nothing needed it.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>

namespace core {

inline std::string changes_said(std::initializer_list<std::pair<long, std::string>> counts) {
    std::string out;
    for (const auto& [n, what] : counts)
        if (n) out += (out.empty() ? "" : "\r\n") + std::to_string(n) + " " + what;
    return out.empty() ? std::string("Nothing needed changing.") : out;
}

}  // namespace core
