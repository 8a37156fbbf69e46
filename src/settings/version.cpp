#include "settings/version.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/strfuncs.h"
#include "platform/runtime/text.h"
#include "platform/runtime/transform.h"
#include "platform/runtime/value.h"

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// A part as three zero-padded digits: the whole number the text begins with.
std::string part_text(std::string_view text) {
    double x = std::trunc(rt::val(text).number_value());
    std::string digits = rt::format_number(x, 0, 0);
    return rt::padl(rt::trim_view(digits), 3, '0');
}

}  // namespace

std::string CVERSION2CVERID(std::string_view version, std::string* prefix) {
    std::string lead;
    size_t k = 0;
    while (k < version.size() && !is_digit(version[k])) lead += version[k++];
    if (prefix) *prefix = lead;

    std::string rest(rt::trim_view(version.substr(k)));
    if (rest.empty() || !is_digit(rest[0])) return "000000000";

    size_t dot = rest.find('.');
    if (dot == std::string::npos) return {};
    std::string id = part_text(std::string_view(rest).substr(0, dot));
    rest = std::string(rt::trim_view(std::string_view(rest).substr(dot + 1)));

    dot = rest.find('.');
    if (dot != std::string::npos) {
        id += part_text(std::string_view(rest).substr(0, dot));
        rest = std::string(rt::trim_view(std::string_view(rest).substr(dot + 1)));
    }
    id += part_text(rest);
    return rt::padr(id, static_cast<int64_t>(std::max<size_t>(id.size(), 9)), '0');
}

namespace settings {

double version_number(std::string_view id) { return rt::val(id).number_value(); }

}  // namespace settings
