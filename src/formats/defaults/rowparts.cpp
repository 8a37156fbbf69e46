/*
 * Builds a default format's text in memory and hands each finished piece to fwrite under its block
 * name; the list form of entry copies its pieces into strings and passes them to the vector form.
 */
#include "formats/defaults/rowparts.h"

#include "formats/defaults/writers.h"
#include "settings/format.h"
#include "settings/format.names.h"

namespace formats::rowparts {

int stationery(FORMAT& table) {
    const rt::Value v = table.get(names::FORMAT::Fld::FMTLINEINO());
    return v.is_number() ? static_cast<int>(v.as_int()) : 0;
}

void line(std::string_view block, std::string_view text) {
    std::string t(text);
    t += "\r\n";
    fwrite(block, t);
}

void entry(std::string_view block, const std::vector<std::string>& pieces) {
    for (size_t i = 0; i < pieces.size(); ++i) {
        std::string t = pieces[i];
        // Three pieces give two that end in ",;" CR LF and a third in CR LF alone; an empty list
        // writes nothing.
        t += i + 1 < pieces.size() ? ",;\r\n" : "\r\n";
        fwrite(block, t);
    }
}

void entry(std::string_view block, std::initializer_list<std::string_view> pieces) {
    std::vector<std::string> all;
    for (std::string_view p : pieces) all.emplace_back(p);
    entry(block, all);
}

std::string when(std::string_view cond, std::string_view call, std::string_view otherwise) {
    std::string s = "iif(";
    s += cond;
    s += ",";
    s += call;
    s += ",";
    s += otherwise;
    s += ")";
    return s;
}

}  // namespace formats::rowparts
