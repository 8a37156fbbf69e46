#include "settings/version.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/companypath.h"
#include "platform/dbf/files.h"
#include "platform/dbf/workarea.h"
#include "platform/runtime/error.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/text.h"
#include "platform/runtime/transform.h"
#include "platform/runtime/value.h"
#include "settings/names.field.h"
#include "settings/names.tag.h"
#include "settings/names.upper.h"
#include "util/files.h"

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

namespace {

// Opens the company's version table and gives it its two orders when its
// index file is missing; null when there is no table (*unreadable tells
// whether a table that exists could not be opened, as while another
// station holds it exclusively).
std::shared_ptr<dbf::WorkArea> open_verinfo(bool* unreadable = nullptr) {
    if (unreadable) *unreadable = false;
    std::string dbf_name = DEFAULTDIR(core::CompanyFile::dbf(::names::settings::upper::VERINFO()));
    if (!dbf::file_exists(dbf_name)) return nullptr;
    std::shared_ptr<dbf::WorkArea> area;
    try {
        area = dbf::WorkArea::open(dbf::resolve_path(dbf_name));
    } catch (const rt::Error&) {
        if (unreadable) *unreadable = true;
        return nullptr;
    }
    std::string cdx = DEFAULTDIR(core::CompanyFile::cdx(::names::settings::upper::VERINFO()));
    if (!dbf::file_exists(cdx)) {
        try {
            area->create_order("VER_ID", dbf::resolve_path(cdx), "VERID+DTOS(VERDATE)+VERPKFLAG", rt::Value(), false);
            area->create_order("VER_FLAG", dbf::resolve_path(cdx), "VERFLAG+VERID+VERPKFLAG", rt::Value(), false);
        } catch (const rt::Error&) {
            // A table of an older structure lacks fields of the keys; the
            // rows are read in their natural order then.
        }
    }
    area->set_order(names::settings::tag::VER_ID());
    return area;
}

}  // namespace

bool CHKVERINFO(std::string_view version_id) {
    // A table that cannot be read answers TRUE: the orders are then rebuilt,
    // which is always safe.
    auto area = open_verinfo();
    if (!area) return true;
    size_t verid = area->field_pos(names::settings::field::VERID());
    double limit = settings::version_number(version_id);
    bool result = true;
    if (verid) {
        for (area->go_top(); !area->eof() && result; area->skip(1)) {
            rt::Value v = area->get(verid);
            result = settings::version_number(v.is_string() ? v.string_value() : std::string_view()) <= limit;
        }
    }
    area->close();
    return result;
}

namespace settings {

double company_data_version(bool* found) {
    if (found) *found = false;
    bool unreadable = false;
    auto area = open_verinfo(&unreadable);
    if (unreadable) {
        // Taken as data of a recent program, so that an old settings file is
        // never migrated over newer settings.
        if (found) *found = true;
        return std::numeric_limits<double>::max();
    }
    if (!area) return 0;
    if (found) *found = true;
    double best = 0;
    if (size_t verid = area->field_pos(names::settings::field::VERID())) {
        for (area->go_top(); !area->eof(); area->skip(1)) {
            rt::Value v = area->get(verid);
            std::string_view id = v.is_string() ? v.string_value() : std::string_view();
            best = std::max(best, version_number(id.substr(0, std::min<size_t>(id.size(), 6))));
        }
    }
    area->close();
    return best;
}

double version_number(std::string_view id) { return rt::val(id).number_value(); }

}  // namespace settings
