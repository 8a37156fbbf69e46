/*
 * Sums what one account took from a principal's vouchers by walking two tables together.
 * series_codes gives the series prefixes; for each of them summed_rows walks the headers in date
 * order and, under each header that matches, the lines of that voucher. The rows are kept in a
 * vector searched by the kind's key, so first appearance fixes their order. Both tables are the
 * caller's: they stay open, with their order and position changed.
 */
#include "accounts/tax/vatsumlink.h"

#include <algorithm>
#include <cstdio>

#include "core/dbfserver.h"
#include "core/tableof.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/value.h"
#include "tables/accounts/vat.names.h"

using rt::Value;

namespace vatsumlink_cpp {

// A value that is not a number counts as 0 and so adds nothing to a sum.
double vsl_number(const Value& v) { return v.is_number() ? v.number_value() : 0.0; }
int32_t vsl_day(const Value& v) { return v.is_date() ? v.date_value() : 0; }

// The year is right-aligned in ten characters, so 2008 comes after the dash and six spaces.
std::string vsl_month_label(int32_t day) {
    const rt::Ymd d = rt::day_to_ymd(day);
    char year[16];
    std::snprintf(year, sizeof year, "%10d", d.year);
    return std::string(rt::month_name(d.month)) + "-" + year;
}

}  // namespace vatsumlink_cpp

using namespace vatsumlink_cpp;

namespace accounts::vatsumlink {

// Only the first two letters of the class count. The case of the document letters matters, as O
// and o give different codes, and their order decides which rows come first.
std::vector<std::string> series_codes(const std::string& tax_class, const std::string& principal) {
    const std::string kind = tax_class.substr(0, 2);
    const char* letters = kind == "SI" ? "CSAOom" : kind == "PI" ? "PIt" : "";
    std::vector<std::string> out;
    for (const char* l = letters; *l; ++l) out.push_back(principal + *l);
    return out;
}

std::vector<Row> summed_rows(Kind kind, const std::string& account, const std::vector<std::string>& codes,
                             core::TableOf<GLHDR>& headers, core::TableOf<GLDTL>& lines, int32_t from, int32_t to) {
    std::vector<Row> out;
    const std::string wanted = rt::rtrim(account);
    headers.lib_setorder(names::GLHDR::Tag::GLHDV());
    lines.lib_setorder(names::GLDTL::Tag::GLDNO());
    for (const std::string& code : codes) {
        // The soft seek starts at the first later header when `from` itself has none.
        headers.seek(Value(rt::dtos(from)), true);
        for (; !headers.eof(); headers.skip(1)) {
            const int32_t date = vsl_day(headers.get(names::GLHDR::Fld::GLDATE()));
            // Right only while the headers run by date: the first one past `to` ends the walk for
            // this code.
            if (date > to) break;
            const std::string series = rt::string_or_empty(headers.get(names::GLHDR::Fld::GLVTSERIES()));
            // Two characters are compared, so a code matches only when the principal's part of it
            // is a single character.
            if (series.substr(0, 2) != code) continue;
            const std::string number = rt::string_or_empty(headers.get(names::GLHDR::Fld::GLVHNO()));
            const std::string voucher = series + "-" + number;
            const int month = rt::day_to_ymd(date).month;
            // The lines of a voucher lie together in this order. A voucher without lines lands on
            // another key, or at the end, and the loop stops at once.
            lines.seek(Value(series + number), true);
            for (; !lines.eof(); lines.skip(1)) {
                if (rt::string_or_empty(lines.get(names::GLDTL::Fld::GLVTSERIES())) != series ||
                    rt::string_or_empty(lines.get(names::GLDTL::Fld::GLVHNO())) != number)
                    break;
                if (rt::rtrim(rt::string_or_empty(lines.get(names::GLDTL::Fld::GLACISNO()))) != wanted) continue;
                const double amount = vsl_number(lines.get(names::GLDTL::Fld::GLAMOUNT()));
                // Month compares the month number alone, so April 2009 is added to the row of
                // April 2008, which keeps its first label and series.
                auto same = [&](const Row& r) {
                    return kind == Kind::Month  ? r.month == month
                           : kind == Kind::Date ? r.date == date
                                                : r.voucher == voucher;
                };
                if (auto it = std::find_if(out.begin(), out.end(), same); it != out.end()) {
                    it->amount += amount;
                    continue;
                }
                // A row is begun by the first line that matches the account, so vouchers that
                // never touch it give none, while amounts that cancel out leave a row of 0.
                Row r;
                r.amount = amount;
                if (kind == Kind::Month) {
                    r.month = month;
                    r.label = vsl_month_label(date);
                    r.series = series;
                } else if (kind == Kind::Date) {
                    r.date = date;
                    r.month = month;
                    r.series = series;
                } else {
                    r.voucher = voucher;
                    r.date = date;
                    r.party = rt::string_or_empty(headers.get(names::GLHDR::Fld::GLACISNO()));
                }
                out.push_back(std::move(r));
            }
        }
    }
    return out;
}

}  // namespace accounts::vatsumlink
