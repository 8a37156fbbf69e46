/*
 * Cuts definition texts into runtime arrays in one scan from left to right; one function keeps
 * items as written, the other evens out separators and drops repeats.
 */
#include "designer/report/lists.h"

#include <algorithm>
#include <string>

#include "platform/runtime/strfuncs.h"

namespace designer {

rt::Array STREXTRACT(std::string_view text) {
    rt::Array items;
    std::string rest(text);
    // "A,,B" gives three items, the middle one empty, while "A, " gives only one.
    while (!rt::alltrim(rest).empty()) {
        size_t at = rest.find(',');
        std::string item = at == std::string::npos ? rest : rest.substr(0, at);
        rest = at == std::string::npos ? std::string() : rest.substr(at + 1);
        // Compared untrimmed: " NIL" stays a text.
        if (item == "NIL")
            items.add(rt::Value());
        else if (rt::alltrim(item) == "NULL_STRING")
            items.add(rt::Value(""));
        else
            items.add(rt::Value(item));
    }
    return items;
}

rt::Array VARLIST(std::string_view text) {
    std::string s = rt::strtran(text, ";\r\n", ",");
    s = rt::strtran(s, ";", ",");
    s = rt::strtran(s, "\r\n", ",");
    rt::Array names;
    std::vector<std::string> seen;
    size_t pos = 0;
    for (;;) {
        size_t at = s.find(',', pos);
        std::string name =
            rt::upper(rt::alltrim(s.substr(pos, at == std::string::npos ? std::string::npos : at - pos)));
        // "nMin, nMax;nmin" gives NMIN and NMAX; empty pieces are skipped.
        if (!name.empty() && std::find(seen.begin(), seen.end(), name) == seen.end()) {
            seen.push_back(name);
            names.add(rt::Value(name));
        }
        if (at == std::string::npos) break;
        pos = at + 1;
    }
    return names;
}

}  // namespace designer
