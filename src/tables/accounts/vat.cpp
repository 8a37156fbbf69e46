/*
 * Keeps two pairs of header and line tables, VATHDR with VATDTL and GLHDR with GLDTL, and builds
 * tax summaries from the first pair. A voucher's header and lines are tied only by equal series
 * and number, so both are written from the same arguments. The line table is an object assigned to
 * the header: VATHDR methods that need it raise an error without it, GLHDR methods do without
 * lines. Summaries start at type and first date in the order VATHTD, walk until either leaves the
 * range, and read each voucher's lines in the order VATDNO.
 */
#include "tables/accounts/vat.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/globalconst.names.h"
#include "core/names.cls.h"
#include "core/opentable.h"
#include "core/tabledecl.h"
#include "core/tableof.h"
#include "platform/dbf/messages.h"
#include "platform/dbf/names.cls.h"
#include "platform/gui/messages.h"
#include "platform/runtime/byref.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/stored.h"
#include "platform/runtime/strfuncs.h"
#include "tables/accounts/names.cls.h"
#include "tables/accounts/names.msg.h"
#include "tables/accounts/places.names.h"
#include "tables/accounts/series.h"
#include "tables/accounts/vat.names.h"
#include "tables/accounts/walks.h"
#include "tables/common/names.cls.h"
#include "tables/common/taxtype.names.h"
#include "tables/kit/byname.h"
#include "tables/kit/oldstructure.h"
#include "tables/kit/settings.h"
#include "tables/kit/status.h"
#include "tables/kit/values.h"

namespace fsc = names::core::cls;
namespace dbfsc = names::platform_dbf::cls;

using rt::Value;

namespace VATHDR_decl {

// Documents passed in and out list these fields in another order, which kHeaderFields keeps. A
// column added here is written and returned only when it is added there as well, and the fixed
// counts of 16 are raised.
constexpr core::FieldDecl kFields[] = {
    {"GLTRNTYPE", &fsc::CHARACTER2, "Transaction Type"},
    {"GLVTSERIES", &fsc::CHARACTER3, "Series"},
    {"GLVHNO", &fsc::CHARACTER6, "Voucher No"},
    {"GLACISNO", &fsc::CHARACTER7, "Acisno"},
    {"GLACNAME", &fsc::CHARACTER40, "Account Name"},
    {"GLSTATION", &fsc::CHARACTER20, "Station"},
    {"GLAMOUNT", &fsc::NUMERIC13_2, "Amount"},
    {"GLCASHCR", &fsc::CHARACTER1, "Cash Or Credit"},
    {"GLDATE", &dbfsc::DATEFS, "Date"},
    {"GLREFNO", &fsc::CHARACTER20, "Ref. No"},
    {"GLREFDT", &dbfsc::DATEFS, "Date"},
    {"GLINVNO", &fsc::CHARACTER20, "Invoice No"},
    {"GLINVDT", &dbfsc::DATEFS, "Invoice Date"},
    {"GLTINNO", &fsc::CHARACTER20, "Tin No"},
    {"GLPERMITNO", &fsc::CHARACTER20, "Prmit No"},
    {"GLPART", &fsc::CHARACTER255, "Part"},
};
// VATHTD serves the summaries: type, then date as yyyymmdd, as in "SI20140401", so the vouchers of
// one type lie together by date. VATHNO, like VATDNO of the lines, joins series and number with
// their padding, as in "JV 000012".
constexpr core::TagDecl kTags[] = {
    {"VATHVD", "GLVTSERIES+DToS(GLDATE)", "", core::kKeyBlock},
    {"VATHDV", "DToS(GLDATE)+GLVTSERIES+GLVHNO", "", core::kKeyBlock},
    {"VATHAD", "GLACISNO+DToS(GLDATE)+GLVTSERIES+GLVHNO", "", core::kKeyBlock},
    {"VATHNO", "GLVTSERIES+GLVHNO", "", core::kKeyBlock},
    {"VATHTD", "GLTRNTYPE+DToS(GLDATE)", "", core::kKeyBlock},
};
constexpr core::IndexDecl kIndexes[] = {{"VATHDR.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace VATHDR_decl

namespace VATDTL_decl {

// Series and number must be as wide as in VATHDR, since lines are matched by comparing the padded
// texts. The first three characters of GLTXSEQNO form the class that filters look at.
constexpr core::FieldDecl kFields[] = {
    {"GLVTSERIES", &fsc::CHARACTER3, "Series"},
    {"GLVHNO", &fsc::CHARACTER6, "Voucher No"},
    {"GLTXSEQNO", &fsc::CHARACTER7, "Tax Seq No"},
    {"GLPOSTAMT", &fsc::NUMERIC13_2, "Posting Amount"},
    {"GLTAXAMT", &fsc::NUMERIC13_2, "Tax Amount"},
    {"GLTAXABLE", &fsc::NUMERIC13_2, "Taxable Amount"},
    {"GLTAXRATE", &fsc::NUMERIC8_4, "Tax Rate"},
};
constexpr core::TagDecl kTags[] = {
    {"VATDNO", "GLVTSERIES+GLVHNO", "", core::kKeyBlock},
    {"VATDTX", "GLTXSEQNO", "", core::kKeyBlock},
};
constexpr core::IndexDecl kIndexes[] = {{"VATDTL.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace VATDTL_decl

namespace GLHDR_decl {

constexpr core::FieldDecl kFields[] = {
    {"GLVTSERIES", &fsc::CHARACTER3, "Series"}, {"GLVHNO", &fsc::CHARACTER6, "Voucher No"},
    {"GLACISNO", &fsc::CHARACTER7, "Acisno"},     {"GLAMOUNT", &fsc::NUMERIC13_2, "Amount"},
    {"GLCASHCR", &fsc::CHARACTER1, "Cash Cr"},    {"GLDATE", &dbfsc::DATEFS, "Date"},
    {"GLREFNO", &fsc::CHARACTER20, "Ref. No"},     {"GLREFDT", &dbfsc::DATEFS, "Ref. Date"},
    {"GLTINNO", &fsc::CHARACTER20, "Tin No."},     {"GLPART", &fsc::CHARACTER255, "Part"},
};
constexpr core::TagDecl kTags[] = {
    {"GLHDV", "DToS(GLDATE)+GLVTSERIES+GLVHNO", "", core::kKeyBlock},
    {"GLHAD", "GLACISNO+DToS(GLDATE)+GLVTSERIES+GLVHNO", "", core::kKeyBlock},
    {"GLHVD", "GLVTSERIES+DToS(GLDATE)", "", core::kKeyBlock},
    {"GLHNO", "GLVTSERIES+GLVHNO", "", core::kKeyBlock},
};
constexpr core::IndexDecl kIndexes[] = {{"GLHDR.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace GLHDR_decl

namespace GLDTL_decl {

constexpr core::FieldDecl kFields[] = {
    {"GLVTSERIES", &fsc::CHARACTER3, "Series"},
    {"GLVHNO", &fsc::CHARACTER6, "Voucher No"},
    {"GLACISNO", &fsc::CHARACTER10, "Acisno"},
    {"GLAMOUNT", &fsc::NUMERIC13_2, "Amount"},
};
constexpr core::TagDecl kTags[] = {
    {"GLDNO", "GLVTSERIES+GLVHNO", "", core::kKeyBlock},
    {"GLDAC", "GLACISNO", "", core::kKeyBlock},
};
constexpr core::IndexDecl kIndexes[] = {{"GLDTL.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace GLDTL_decl

namespace vat_tables {

// Closes the line table a header object holds, when it holds one.
void close_lines(const Value& held) {
    if (held.is_object()) rt::send(held, dbf::msg::CLOSE());
}

}  // namespace vat_tables

// ---- VATHDR and VATDTL ---------------------------------------------------------------------

Value VATHDR::CLOSE() {
    DBFSERVER::CLOSE();
    vat_tables::close_lines(VATDTL_);
    return Value(true);
}

// Rewrites the series only when the series column of the old file was two wide; a file changed for
// another reason keeps its series. The rewriting opens and closes the table itself, and TRUE is
// returned in both cases.
Value VATHDR::POSTCHANGE(rt::Args a) {
    if (tables::old_length(a[0], names::GLDTL::Fld::GLVTSERIES()) == 2)
        tables::widen_document_series(*this, names::VATHDR::Fld::GLVTSERIES());
    return Value(true);
}

// ---- VATHDR: writing and reading the register ----------------------------------------------

namespace VATHDR_decl {

using tables::accounts::field_text;

// Position k here is argument k of write_document and element k + 1 of GETVATHDATA's result, so
// moving an entry changes what callers pass and get. The function cleaned goes by position too: 4,
// 5, 6, 9 and 15 are GLACISNO, GLACNAME, GLSTATION, GLREFNO and GLPART.
constexpr const rt::NameConstant kHeaderFields[] = {
    &names::VATHDR::Fld::GLTRNTYPE, &names::VATHDR::Fld::GLVTSERIES, &names::VATHDR::Fld::GLVHNO,
    &names::VATHDR::Fld::GLDATE,    &names::VATHDR::Fld::GLACISNO,   &names::VATHDR::Fld::GLACNAME,
    &names::VATHDR::Fld::GLSTATION, &names::VATHDR::Fld::GLAMOUNT,   &names::VATHDR::Fld::GLCASHCR,
    &names::VATHDR::Fld::GLREFNO,   &names::VATHDR::Fld::GLREFDT,    &names::VATHDR::Fld::GLINVNO,
    &names::VATHDR::Fld::GLINVDT,   &names::VATHDR::Fld::GLTINNO,    &names::VATHDR::Fld::GLPERMITNO,
    &names::VATHDR::Fld::GLPART};

// The fields that lose their punctuation on the way out (GETVATHDATA).
bool cleaned(size_t k) { return k == 4 || k == 5 || k == 6 || k == 9 || k == 15; }

// Both texts are compared with their padding. The end of file is tested first because the blank
// record there would match a voucher with blank series and number, and skipping would never leave
// it.
bool same_voucher(core::TableOf<VATDTL>& t, const std::string& series, const std::string& no) {
    return !t.eof() && field_text(t, names::VATDTL::Fld::GLVTSERIES()) == series &&
           field_text(t, names::VATDTL::Fld::GLVHNO()) == no;
}

// The rows of a summary by their key, each found at once: each line was
// sought among all the rows made before it, so a month of many parties or
// rates took minutes in one call. What the index holds is weighed against a
// stored text's run before it is added, and the walk's steps look at the
// run's time.
class RowsByKey {
public:
    // The row (one-based) of the key, or 0.
    size_t find(const std::string& key) const {
        const auto it = at_.find(key);
        return it == at_.end() ? 0 : it->second;
    }
    // Callers look with find first: emplace keeps the row already stored under a key, and the size
    // would be counted again.
    void add(std::string key, size_t row) {
        held_ += key.size() + kPerKey;
        rt::stored_reserve(held_);
        at_.emplace(std::move(key), row);
    }

private:
    // What the index takes for a key beside its text, about.
    static constexpr size_t kPerKey = 64;
    std::unordered_map<std::string, size_t> at_;
    size_t held_ = 0;
};

// The key of a text and a rate, the rates compared as numbers (0 and -0
// alike).
std::string rate_key(std::string_view text, double rate) {
    // -0 equals 0 but has other bits, so both become plain 0 before the bits go into the key.
    if (rate == 0) rate = 0;
    char bits[sizeof rate];
    // The rate enters as its exact bits, so 12.5 and 12.5001 make separate keys. It takes the same
    // number of bytes at the end of each key, which keeps the text and the rate from running into
    // each other.
    std::memcpy(bits, &rate, sizeof rate);
    std::string key(text);
    key.push_back('\0');
    key.append(bits, sizeof bits);
    return key;
}

}  // namespace VATHDR_decl

namespace VATHDR_decl {

// The text without the punctuation characters 33-47, 58-64, 91-96 and
// 123-126; the full stop always stays, the comma when asked.
std::string without_punctuation(const std::string& s, bool keep_comma) {
    std::string out;
    out.reserve(s.size());
    for (unsigned char ch : s) {
        const bool kept = ch == 46 || (keep_comma && ch == 44);
        // Character 26 is dropped too, with or without the comma. Blanks and digits stay: "M/s.
        // A-B, 12" becomes "Ms. AB, 12" when the comma is kept and "Ms. AB 12" otherwise.
        const bool drop = !kept && ((ch >= 33 && ch <= 47) || (ch >= 58 && ch <= 64) || (ch >= 91 && ch <= 96) ||
                                    (ch >= 123 && ch <= 126) || ch == 26);
        if (!drop) out += static_cast<char>(ch);
    }
    return out;
}

// Rows sorted by their text element, as the runtime compares texts.
void sort_by_text(rt::Array& rows, size_t element) {
    // Rows with the same text keep the order they were made in, such as one party's rows at
    // several rates. The element counts from one, as rt::Array does.
    std::stable_sort(rows.items().begin(), rows.items().end(), [element](const Value& x, const Value& y) {
        return rt::string_or_empty(x.array_value().get(element)) < rt::string_or_empty(y.array_value().get(element));
    });
}

}  // namespace VATHDR_decl

std::string CHKSPLCHARWITHCOMMA(const Value& text) {
    return VATHDR_decl::without_punctuation(rt::string_or_empty(text), false);
}

// Hands back rate and description through its reference parameters and moves taxtypes, which must
// stand in an order keyed by the tax code. An unknown code gives rate 0; an unknown code or a
// blank description gives the COMMODITY setting. The result is TRUE even then, so it tells callers
// nothing about whether the code was found.
bool GETTXRATE(DBFSERVER& taxtypes, const Value& code, double& rate, std::string& description) {
    taxtypes.seek(code, false);
    rate = taxtypes.eof() ? 0.0 : tables::num(taxtypes.get(names::TAXTYPE::Fld::TXRSTRATE()));
    description = taxtypes.eof() ? std::string() : rt::string_or_empty(taxtypes.get(names::TAXTYPE::Fld::TXITEMDESC()));
    if (rt::alltrim(description).empty())
        description = tables::global_text(names::GLOBALCONSTCLASS::Msg::COMMODITY(), "Drugs and Medicines");
    return true;
}

DBFSERVER& VATHDR::lines() {
    auto* t = VATDTL_.is_object() ? dynamic_cast<DBFSERVER*>(VATDTL_.object_value()) : nullptr;
    if (!t) throw rt::Error::arg("VATDTL", {VATDTL_}, "Argument error: object of class VATDTL expected");
    return *t;
}

// Takes the 16 header values in the order of kHeaderFields, then in a[16] the tax lines, each an
// array of code, posting amount, tax, taxable amount and rate. It appends in any case; removing an
// earlier copy is the part of CHKUPDVATHDATA.
void VATHDR::write_document(rt::Args a) {
    const std::string series = rt::string_or_empty(a[1]);
    if (APPEND(Value())) {
        for (size_t k = 0; k < 16; ++k) put(VATHDR_decl::kHeaderFields[k](), a[k]);
        COMMITANDUNLOCK();
    }
    const std::string account = rt::upper(rt::alltrim(rt::string_or_empty(a[4])));
    // A cancelled voucher is kept as a header alone: the account "cancel" or " CANCL ", in
    // capitals or not, ends the work here, and so does an a[16] that is no array.
    if (account == "CANCL" || account == "CANCEL" || !a[16].is_array()) return;
    core::TableOf<VATDTL>& dtl = lines();
    const double eps = tables::accounts::epsilon();
    for (const Value& v : a[16].array_value()) {
        if (!v.is_array()) continue;
        const rt::Array l = v.array_value();
        const double post = tables::num(l.get(2)), tax = tables::num(l.get(3)), taxable = tables::num(l.get(4));
        // A line is dropped only when all three amounts are next to zero; posting 0 and tax 0 with
        // a taxable amount of 100 is still stored.
        if (std::fabs(post) < eps && std::fabs(tax) < eps && std::fabs(taxable) < eps) continue;
        if (!dtl.APPEND(Value())) continue;
        dtl.put(names::VATDTL::Fld::GLVTSERIES(), a[1]);
        dtl.put(names::VATDTL::Fld::GLVHNO(), a[2]);
        dtl.put(names::VATDTL::Fld::GLTXSEQNO(), Value(rt::string_or_empty(l.get(1))));
        dtl.put(names::VATDTL::Fld::GLPOSTAMT(), Value(post));
        dtl.put(names::VATDTL::Fld::GLTAXAMT(), Value(tax));
        dtl.put(names::VATDTL::Fld::GLTAXABLE(), Value(taxable));
        dtl.put(names::VATDTL::Fld::GLTAXRATE(), Value(tables::num(l.get(5))));
        dtl.COMMITANDUNLOCK();
    }
    (void)series;
}

// Adds the voucher without looking for an earlier copy, so a second call with the same number
// stores it again; CHKUPDVATHDATA is the one that replaces. Series "CB" is not registered, and the
// result is TRUE all the same.
bool VATHDR::UPDATEVATHDATA(rt::Args a) {
    const std::string series = rt::string_or_empty(a[1]);
    if (rt::alltrim(series) == "CB") return true;
    const std::string status = "Updating Data.." + series + rt::string_or_empty(a[2]);
    tables::send_status(status, 4);
    if (a[17].is_object() && rt::is_assign(*a[17].object_value(), gui::msg::CAPTION()))
        rt::assign(a[17], gui::msg::CAPTION(), Value(status));
    write_document(a);
    return true;
}

// Replaces a voucher: its lines go first, then its header, then the new document is written. The
// seeks use whatever orders are current, so both tables must already stand in an order keyed by
// series and number.
bool VATHDR::CHKUPDVATHDATA(rt::Args a) {
    const std::string series = rt::string_or_empty(a[1]);
    const std::string key = series + rt::string_or_empty(a[2]);
    if (seek(Value(key), false)) {
        const long header = recno();
        core::TableOf<VATDTL>& dtl = lines();
        // Seeks afresh after each deletion instead of skipping. This relies on a deleted line no
        // longer being found; were deleted rows visible, the same line would come back every time.
        for (bool found = dtl.seek(Value(key), false);
             found &&
             tables::accounts::same(tables::accounts::field_text(dtl, names::VATDTL::Fld::GLVTSERIES()), series) &&
             tables::accounts::same(tables::accounts::field_text(dtl, names::VATDTL::Fld::GLVHNO()),
                                    rt::string_or_empty(a[2]));
             found = dtl.seek(Value(key), false)) {
            if (!dtl.RECLOCK(Value())) break;
            dtl.delete_record();
            dtl.COMMITANDUNLOCK();
        }
        go_to(header);
        if (RECLOCK(Value())) {
            delete_record();
            COMMITANDUNLOCK();
        }
    }
    // The test for "CB" comes after the removal, so an old copy under this series is deleted and
    // no new one is written.
    if (rt::alltrim(series) == "CB") return true;
    tables::send_status("Updating Data.." + series + rt::string_or_empty(a[2]), 4);
    write_document(a);
    return true;
}

// Reads the voucher at the current header row, so the caller positions the table first. The result
// has 17 elements: the 16 header values and an array of tax lines. Here a[17] is a filter text,
// not the caption object that UPDATEVATHDATA takes there.
rt::Array VATHDR::GETVATHDATA(rt::Args a) {
    using namespace VATHDR_decl;
    rt::Array out;
    for (size_t k = 0; k < 16; ++k) {
        Value v = get(kHeaderFields[k]());
        out.add(cleaned(k) ? Value(CHKSPLCHARWITHCOMMA(v)) : v);
    }
    const std::string filter = rt::string_or_empty(a[17]);
    const std::string series = field_text(*this, names::VATHDR::Fld::GLVTSERIES()),
                      no = field_text(*this, names::VATHDR::Fld::GLVHNO());
    rt::Array taxes;
    core::TableOf<VATDTL>& dtl = lines();
    // No order is set here: the line table must already stand in one keyed by series and number.
    dtl.seek(Value(series + no), false);
    for (; same_voucher(dtl, series, no); dtl.skip(1)) {
        const std::string code = field_text(dtl, names::VATDTL::Fld::GLTXSEQNO());
        // A blank filter takes all lines. Otherwise the first three characters of the code must
        // occur in it, so "SM0/SM1/" lets a code beginning with "SM1" through.
        if (!rt::alltrim(filter).empty() && filter.find(code.substr(0, 3)) == std::string::npos) continue;
        taxes.add(Value(rt::Array{dtl.get(names::VATDTL::Fld::GLTXSEQNO()), dtl.get(names::VATDTL::Fld::GLPOSTAMT()),
                                  dtl.get(names::VATDTL::Fld::GLTAXAMT()), dtl.get(names::VATDTL::Fld::GLTAXABLE()),
                                  dtl.get(names::VATDTL::Fld::GLTAXRATE())}));
    }
    out.add(Value(taxes));
    return out;
}

rt::Array VATHDR::GETVATHDRDTL(const Value& type, const Value& from, const Value& to) {
    using namespace VATHDR_decl;
    rt::Array out;
    tables::accounts::KeepOrder keep(*this);
    lib_setorder(names::VATHDR::Tag::VATHTD());
    const int32_t first = rt::date_or_zero(from), last = rt::date_or_zero(to);
    // A soft seek: with no voucher on the first day it lands on the next key, and the loop's
    // conditions then decide whether that row still has the type and lies in the range.
    seek(Value(rt::string_or_empty(type) + rt::dtos(first)), true);
    for (; !eof() &&
           tables::accounts::same(field_text(*this, names::VATHDR::Fld::GLTRNTYPE()), rt::string_or_empty(type)) &&
           rt::date_or_zero(get(names::VATHDR::Fld::GLDATE())) >= first &&
           rt::date_or_zero(get(names::VATHDR::Fld::GLDATE())) <= last;
         skip(1))
        out.add(Value(rt::Array{get(names::VATHDR::Fld::GLACNAME()), get(names::VATHDR::Fld::GLTINNO()),
                                get(names::VATHDR::Fld::GLREFNO()), get(names::VATHDR::Fld::GLVHNO()),
                                get(names::VATHDR::Fld::GLDATE()), get(names::VATHDR::Fld::GLAMOUNT())}));
    return out;
}

rt::Array VATHDR::GETBILLDETAIL(rt::Args a) {
    using namespace VATHDR_decl;
    const std::string type = rt::string_or_empty(a[0]), filter = rt::string_or_empty(a[1]);
    const bool taxable = rt::is_true(a[4]);
    const int32_t first = rt::date_or_zero(a[2]), last = rt::date_or_zero(a[3]);
    rt::Array out;
    core::TableOf<VATDTL>& dtl = lines();
    tables::accounts::KeepOrder keep_headers(*this);
    tables::accounts::KeepOrder keep_lines(dtl);
    lib_setorder(names::VATHDR::Tag::VATHTD());
    rt::Ref<DBFSERVER> taxtypes =
        tables::open_foreign(names::tables_common::cls::TAXTYPE(), true, {.order = names::TAXTYPE::Tag::TX_NO()});
    dtl.lib_setorder(names::VATDTL::Tag::VATDNO());
    rt::StoredLoop walk;
    seek(Value(type + rt::dtos(first)), true);
    for (; !eof() && tables::accounts::same(field_text(*this, names::VATHDR::Fld::GLTRNTYPE()), type) &&
           rt::date_or_zero(get(names::VATHDR::Fld::GLDATE())) >= first &&
           rt::date_or_zero(get(names::VATHDR::Fld::GLDATE())) <= last;
         skip(1)) {
        walk.step();
        rt::Array entries;
        // A new index for each voucher, because lines are gathered within one voucher only and the
        // row numbers refer to this voucher's entries.
        RowsByKey entry_of;
        bool wanted = false;
        const std::string series = field_text(*this, names::VATHDR::Fld::GLVTSERIES()),
                          no = field_text(*this, names::VATHDR::Fld::GLVHNO());
        dtl.seek(Value(series + no), false);
        for (; same_voucher(dtl, series, no); dtl.skip(1)) {
            walk.step();
            const Value code = dtl.get(names::VATDTL::Fld::GLTXSEQNO());
            // Grouping uses the rate stored with the line, so a later change of the tax type does
            // not regroup old vouchers; the tax type gives only the description.
            const double rate = tables::num(dtl.get(names::VATDTL::Fld::GLTAXRATE()));
            double lst = 0;
            std::string description;
            if (taxtypes && taxtypes->used())
                GETTXRATE(*taxtypes, code, lst, description);
            else
                description = tables::global_text(names::GLOBALCONSTCLASS::Msg::COMMODITY(), "Drugs and Medicines");
            const std::string cls = rt::alltrim(rt::string_or_empty(code)).substr(0, 3);
            // A line with posting amount 0 is passed over even when the taxable amount is asked
            // for.
            if (tables::num(dtl.get(names::VATDTL::Fld::GLPOSTAMT())) == 0) continue;
            if (!rt::alltrim(filter).empty() && filter.find(cls) == std::string::npos) continue;
            wanted = true;
            const double amount =
                tables::num(dtl.get(taxable ? names::VATDTL::Fld::GLTAXABLE() : names::VATDTL::Fld::GLPOSTAMT()));
            const double tax = tables::num(dtl.get(names::VATDTL::Fld::GLTAXAMT()));
            std::string key = rate_key(cls, rate);
            if (const size_t at = entry_of.find(key)) {
                // This entry refers to the array held in entries, so setting its elements changes
                // the stored row and nothing has to be put back.
                rt::Array entry = entries.get(at).array_value();
                entry.at(3) = Value(tables::num(entry.get(3)) + amount);
                entry.at(5) = Value(tables::num(entry.get(5)) + tax);
            } else {
                entries.add(Value(rt::Array{Value(cls), Value(rate), Value(amount), Value(description), Value(tax)}));
                entry_of.add(std::move(key), entries.size());
            }
        }
        if (wanted)
            out.add(Value(rt::Array{get(names::VATHDR::Fld::GLACNAME()), get(names::VATHDR::Fld::GLSTATION()),
                                    get(names::VATHDR::Fld::GLTINNO()), get(names::VATHDR::Fld::GLVHNO()),
                                    get(names::VATHDR::Fld::GLDATE()), Value(entries),
                                    get(names::VATHDR::Fld::GLPERMITNO()), get(names::VATHDR::Fld::GLAMOUNT()),
                                    get(names::VATHDR::Fld::GLVTSERIES()), get(names::VATHDR::Fld::GLINVNO()), Value(0),
                                    get(names::VATHDR::Fld::GLINVDT())}));
    }
    tables::close_table(taxtypes);
    return out;
}

// Totals by full tax code and rate over all vouchers of the period. a[3] chooses by tin number:
// "B" or nil takes every voucher, "R" those with one, "U" those without, and another text takes
// none. Types other than SI, PI, SR and PR give an empty array.
rt::Array VATHDR::TXWISESUMMARY(rt::Args a) {
    using namespace VATHDR_decl;
    const int32_t first = rt::date_or_zero(a[0]), last = rt::date_or_zero(a[1]);
    const std::string type = rt::string_or_empty(a[2]);
    const std::string tin_filter = a[3].is_nil() ? std::string("B") : rt::string_or_empty(a[3]);
    const std::string series_list = rt::string_or_empty(a[4]);
    rt::Array out;
    core::TableOf<VATDTL>& dtl = lines();
    tables::accounts::KeepOrder keep_headers(*this);
    tables::accounts::KeepOrder keep_lines(dtl);
    lib_setorder(names::VATHDR::Tag::VATHTD());
    dtl.lib_setorder(names::VATDTL::Tag::VATDNO());
    // One index serves both passes, so the SR lines are added into the rows that SI lines of the
    // same code and rate have made, and PR lines into those of PI.
    RowsByKey row_of;
    rt::StoredLoop walk;
    // A pass over one type: `take` decides by the taxable amount.
    auto pass = [&](const char* t, int sign) {
        seek(Value(std::string(t) + rt::dtos(first)), true);
        for (; !eof() && tables::accounts::same(field_text(*this, names::VATHDR::Fld::GLTRNTYPE()), t) &&
               rt::date_or_zero(get(names::VATHDR::Fld::GLDATE())) >= first &&
               rt::date_or_zero(get(names::VATHDR::Fld::GLDATE())) <= last;
             skip(1)) {
            walk.step();
            const std::string series = field_text(*this, names::VATHDR::Fld::GLVTSERIES()),
                              no = field_text(*this, names::VATHDR::Fld::GLVHNO());
            // The series still has its padding, which the key needs, so a two-letter series must
            // stand in the list with its blank, as "JV ".
            if (!series_list.empty() && series_list.find(series) == std::string::npos) continue;
            const bool has_tin = !rt::alltrim(field_text(*this, names::VATHDR::Fld::GLTINNO())).empty();
            const bool taken = tin_filter == "B" || (tin_filter == "R" && has_tin) || (tin_filter == "U" && !has_tin);
            if (!taken) continue;
            dtl.seek(Value(series + no), false);
            for (; same_voucher(dtl, series, no); dtl.skip(1)) {
                walk.step();
                const double taxable = tables::num(dtl.get(names::VATDTL::Fld::GLTAXABLE()));
                // Sign 0 takes all lines, -1 only negative taxable amounts, 1 only positive ones.
                // An SI line of 1000 and an SR line of -200 at one code and rate give 800, while a
                // positive SR line appears only when SR itself is asked for.
                if ((sign < 0 && !(taxable < 0)) || (sign > 0 && !(taxable > 0))) continue;
                const std::string code = field_text(dtl, names::VATDTL::Fld::GLTXSEQNO());
                const double rate = tables::num(dtl.get(names::VATDTL::Fld::GLTAXRATE()));
                const double post = tables::num(dtl.get(names::VATDTL::Fld::GLPOSTAMT())),
                             tax = tables::num(dtl.get(names::VATDTL::Fld::GLTAXAMT()));
                std::string key = rate_key(code, rate);
                if (const size_t at = row_of.find(key)) {
                    rt::Array row = out.get(at).array_value();
                    row.at(2) = Value(tables::num(row.get(2)) + post);
                    row.at(3) = Value(tables::num(row.get(3)) + tax);
                    row.at(4) = Value(tables::num(row.get(4)) + taxable);
                } else {
                    out.add(Value(rt::Array{Value(code), Value(post), Value(tax), Value(taxable), Value(rate)}));
                    row_of.add(std::move(key), out.size());
                }
            }
        }
    };
    if (type == "SI") {
        pass("SI", 0);
        pass("SR", -1);
    } else if (type == "PI") {
        pass("PI", 0);
        pass("PR", -1);
    } else if (type == "SR" || type == "PR") {
        pass(type.c_str(), 1);
    }
    return out;
}

// Calls f once for each header of the type in the range, handing it a function that walks the
// voucher's lines. f reads the header from the current row and must not move it, or the skip would
// go on from another place. The orders of both tables are changed here and not put back, so
// callers make their KeepOrder objects first.
template <class F>
void VATHDR::each_voucher(const Value& type_v, const Value& from, const Value& to, F f) {
    using namespace VATHDR_decl;
    const std::string type = rt::string_or_empty(type_v);
    const int32_t first = rt::date_or_zero(from), last = rt::date_or_zero(to);
    core::TableOf<VATDTL>& dtl = lines();
    lib_setorder(names::VATHDR::Tag::VATHTD());
    dtl.lib_setorder(names::VATDTL::Tag::VATDNO());
    // The walk looks at a stored text's run's time as it goes.
    rt::StoredLoop walk;
    seek(Value(type + rt::dtos(first)), true);
    for (; !eof() && tables::accounts::same(field_text(*this, names::VATHDR::Fld::GLTRNTYPE()), type) &&
           rt::date_or_zero(get(names::VATHDR::Fld::GLDATE())) >= first &&
           rt::date_or_zero(get(names::VATHDR::Fld::GLDATE())) <= last;
         skip(1)) {
        walk.step();
        const std::string series = field_text(*this, names::VATHDR::Fld::GLVTSERIES()),
                          no = field_text(*this, names::VATHDR::Fld::GLVHNO());
        f([&](auto each_line) {
            dtl.seek(Value(series + no), false);
            for (; same_voucher(dtl, series, no); dtl.skip(1)) {
                walk.step();
                each_line(dtl);
            }
        });
    }
}

// Gives one row per party, or per party and rate when a[9] is true, sorted by name. a[3] lists the
// wanted classes, and an empty text takes none, unlike the blank filter of GETBILLDETAIL.
rt::Array VATHDR::SUPWISESUMMARY(rt::Args a) {
    using namespace VATHDR_decl;
    const std::string classes = rt::string_or_empty(a[3]);
    const bool mrp_taxable = rt::is_true(a[4]);
    const Value& report = a[5];
    // The letters differ from those of TXWISESUMMARY: here "T" means with a tin number and "W"
    // without, while "B" or nil takes both.
    const std::string tin_filter = a[6].is_nil() ? std::string("B") : rt::string_or_empty(a[6]);
    const bool station_in_name = a[7].is_nil() || rt::is_true(a[7]);
    const bool taxable = rt::is_true(a[8]);
    const bool per_rate = rt::is_true(a[9]);
    // The report is only asked whether it has GETTXITEM, which decides if the item text is filled;
    // the message itself is not sent.
    const bool asks_report =
        report.is_object() && rt::is_method(*report.object_value(), names::tables_accounts::msg::GETTXITEM());
    const std::string commodity = tables::global_text(names::GLOBALCONSTCLASS::Msg::COMMODITY(), "Drugs and Medicines");
    rt::Array out;
    core::TableOf<VATDTL>& dtl = lines();
    tables::accounts::KeepOrder keep_headers(*this);
    tables::accounts::KeepOrder keep_lines(dtl);
    rt::Ref<DBFSERVER> addresses = core::open_table(names::tables_accounts::cls::ACADDRES(),
                                                    {.readonly = true, .order = names::ACADDRES::Tag::ACADD_SR()});
    // The report's commodity text of a tax type is the tax type's own
    // description, else the COMMODITY setting: read from TAXTYPE here.
    rt::Ref<DBFSERVER> taxtypes;
    if (asks_report)
        taxtypes =
            tables::open_foreign(names::tables_common::cls::TAXTYPE(), true, {.order = names::TAXTYPE::Tag::TX_NO()});
    RowsByKey row_of;  // a party's row, or its row at a rate
    each_voucher(a[2], a[0], a[1], [&](auto each_line) {
        // A voucher with several lines must count once for its party, so this flag is set by the
        // first line that enters the voucher in a row.
        bool counted = false;
        const std::string tin = field_text(*this, names::VATHDR::Fld::GLTINNO()),
                          account = field_text(*this, names::VATHDR::Fld::GLACISNO());
        const std::string name =
            without_punctuation(rt::alltrim(field_text(*this, names::VATHDR::Fld::GLACNAME())), true);
        const Value station = get(names::VATHDR::Fld::GLSTATION());
        const double amount = tables::num(get(names::VATHDR::Fld::GLAMOUNT()));
        std::string lines_of[4];
        std::string address;
        if (addresses && addresses->used() && addresses->seek(Value(account), false)) {
            using A = names::ACADDRES::Fld;
            const rt::Symbol parts[] = {A::ACADDRESS1(), A::ACADDRESS2(), A::ACADDRESS3(), A::ACPINCODE()};
            for (int k = 0; k < 4; ++k) lines_of[k] = field_text(*addresses, parts[k]);
            // Every part after the first line is preceded by one blank, so
            // an empty first line leaves the text beginning with a blank.
            address = rt::rtrim(lines_of[0]);
            for (const rt::Symbol& f : {A::ACADDRESS2(), A::ACADDRESS3(), A::ACSTATION(), A::ACPINCODE()}) {
                const std::string part = rt::rtrim(field_text(*addresses, f));
                if (!part.empty()) address += " " + part;
            }
            address = rt::proper(address);
        }
        const bool has_tin = !rt::alltrim(tin).empty();
        if (!(tin_filter == "B" || (tin_filter == "T" && has_tin) || (tin_filter == "W" && !has_tin))) return;
        each_line([&](core::TableOf<VATDTL>& dtl_row) {
            const std::string code = field_text(dtl_row, names::VATDTL::Fld::GLTXSEQNO());
            const std::string cls = code.substr(0, 3);
            if (classes.find(cls) == std::string::npos) return;
            const double rate = tables::num(dtl_row.get(names::VATDTL::Fld::GLTAXRATE()));
            std::string item;
            if (asks_report) {
                double unused = 0;
                if (taxtypes && taxtypes->used())
                    GETTXRATE(*taxtypes, Value(code), unused, item);
                else
                    item = commodity;
            }
            // a[8] asks for taxable amounts throughout. a[4] asks for them only in the five
            // classes named here, and the other classes keep the posting amount.
            const bool use_taxable =
                (mrp_taxable && std::string("SM0/SM1/SM2/SM3/SM4/").find(cls) != std::string::npos) || taxable;
            const double value = tables::num(
                dtl_row.get(use_taxable ? names::VATDTL::Fld::GLTAXABLE() : names::VATDTL::Fld::GLPOSTAMT()));
            const double tax = tables::num(dtl_row.get(names::VATDTL::Fld::GLTAXAMT()));
            // With a[9] a party with lines at 5 and 12.5 gets two rows, otherwise one row that
            // keeps the rate of its first line.
            std::string key = per_rate ? rate_key(account, rate) : account;
            if (const size_t at = row_of.find(key)) {
                rt::Array row = out.get(at).array_value();
                row.at(4) = Value(tables::num(row.get(4)) + value);
                row.at(7) = Value(tables::num(row.get(7)) + tax);
                // Count and voucher amount grow once per further voucher: one of 500 with two
                // lines and one of 300 with a single line give count 2 and amount 800. Rows kept
                // per rate stay at count 1 with the amount of the voucher that made them.
                if (!per_rate && !counted) {
                    row.at(6) = Value(tables::num(row.get(6)) + 1);
                    row.at(15) = Value(tables::num(row.get(15)) + amount);
                    counted = true;
                }
                return;
            }
            std::string shown_name = name;
            if (station_in_name && !rt::alltrim(rt::string_or_empty(station)).empty())
                shown_name += "  " + rt::string_or_empty(station);
            out.add(Value(rt::Array{Value(account), Value(shown_name), Value(tin), Value(value), Value(commodity),
                                    Value(1), Value(tax), Value(item), station, Value(address), Value(lines_of[0]),
                                    Value(lines_of[1]), Value(lines_of[2]), Value(lines_of[3]), Value(amount),
                                    Value(rate)}));
            row_of.add(std::move(key), out.size());
            counted = true;
        });
    });
    tables::close_table(addresses);
    tables::close_table(taxtypes);
    // Sorting has to wait for the end of the walk: row_of holds row numbers, and moving rows
    // earlier would add later lines to the wrong party.
    sort_by_text(out, 2);
    return out;
}

// Spreads each party's posting amounts over four rate columns. The class, rate and item text of a
// row come from the line that made it and are not changed by later lines.
rt::Array VATHDR::TXSUPWISESUMMARY(rt::Args a) {
    using namespace VATHDR_decl;
    const std::string classes = rt::string_or_empty(a[3]);
    rt::Array out;
    core::TableOf<VATDTL>& dtl = lines();
    tables::accounts::KeepOrder keep_headers(*this);
    tables::accounts::KeepOrder keep_lines(dtl);
    rt::Ref<DBFSERVER> taxtypes =
        tables::open_foreign(names::tables_common::cls::TAXTYPE(), true, {.order = names::TAXTYPE::Tag::TX_NO()});
    RowsByKey row_of;  // a party's row, by its code with trailing blanks ignored
    each_voucher(a[2], a[0], a[1], [&](auto each_line) {
        const std::string tin = field_text(*this, names::VATHDR::Fld::GLTINNO()),
                          account = field_text(*this, names::VATHDR::Fld::GLACISNO());
        const Value name = get(names::VATHDR::Fld::GLACNAME()), station = get(names::VATHDR::Fld::GLSTATION());
        each_line([&](core::TableOf<VATDTL>& dtl_row) {
            const std::string code = field_text(dtl_row, names::VATDTL::Fld::GLTXSEQNO());
            const double rate = tables::num(dtl_row.get(names::VATDTL::Fld::GLTAXRATE()));
            const double post = tables::num(dtl_row.get(names::VATDTL::Fld::GLPOSTAMT()));
            double unused = 0;
            std::string item = tables::global_text(names::GLOBALCONSTCLASS::Msg::COMMODITY(), "Drugs and Medicines");
            if (taxtypes && taxtypes->used()) GETTXRATE(*taxtypes, Value(code), unused, item);
            const std::string cls = rt::alltrim(code).substr(0, 3);
            if (post == 0 || classes.find(cls) == std::string::npos) return;
            // Elements 4 to 7 stand for the rates 2, 4, 5 and 12.5, and a line at another rate is
            // left out. A party with 100 at 4 and 60 at 12.5 gets 0, 100, 0, 60.
            const size_t column = rate == 2 ? 4 : rate == 4 ? 5 : rate == 5 ? 6 : rate == 12.5 ? 7 : 0;
            if (column == 0) return;
            std::string key = rt::rtrim(account);
            if (const size_t at = row_of.find(key)) {
                rt::Array row = out.get(at).array_value();
                row.at(column) = Value(tables::num(row.get(column)) + post);
                return;
            }
            rt::Array row{Value(account), name,       Value(tin), Value(0),    Value(0),   Value(0),
                          Value(0),       Value(cls), station,    Value(rate), Value(item)};
            row.at(column) = Value(post);
            out.add(Value(row));
            row_of.add(std::move(key), out.size());
        });
    });
    tables::close_table(taxtypes);
    sort_by_text(out, 2);
    return out;
}

namespace vat_cpp {

// GETVATHDATA by name: the 16 header values and the tax lines go to the
// arguments passed by reference.
Value document(VATHDR& h, rt::Args a) {
    const rt::Array doc = h.GETVATHDATA(a);
    // Arguments count from zero and array elements from one. The loop stops before a[17], so the
    // caller's filter is not written over.
    for (size_t k = 0; k < 17; ++k) rt::store(a, k, doc.get(k + 1));
    return Value(true);
}

// GETGLDATA by name: the voucher's 12 values go to the arguments passed by
// reference.
Value voucher(GLHDR& h, rt::Args a) {
    const rt::Array values = h.GETGLDATA();
    for (size_t k = 0; k < values.size(); ++k) rt::store(a, k, values.get(k + 1));
    return Value(true);
}

}  // namespace vat_cpp

const rt::Class& VATHDR::static_class() {
    // Callers by name reach document, which fills their arguments, while C++ callers of
    // GETVATHDATA get the array. The class object is built on the first call and then shared.
    static const rt::Class& c = core::table_class<VATHDR>("VATHDR", DBFSERVER::static_class(), VATHDR_decl::kTable)
                                    .declared()
                                    .method("GETVATHDATA", std::function<Value(VATHDR&, rt::Args)>(vat_cpp::document))
                                    .build();
    return c;
}

// Follows the same rule as VATHDR, and has to: were only one of the two tables rewritten, "1SS" in
// the header would find no line still marked "1S".
Value VATDTL::POSTCHANGE(rt::Args a) {
    if (tables::old_length(a[0], names::GLDTL::Fld::GLVTSERIES()) == 2)
        tables::widen_document_series(*this, names::VATDTL::Fld::GLVTSERIES());
    return Value(true);
}

const rt::Class& VATDTL::static_class() {
    static const rt::Class& c = core::table_class<VATDTL>("VATDTL", DBFSERVER::static_class(), VATDTL_decl::kTable)
                                    .declared()
                                    .build();
    return c;
}

// ---- GLHDR and GLDTL -----------------------------------------------------------------------

Value GLHDR::CLOSE() {
    DBFSERVER::CLOSE();
    vat_tables::close_lines(GLDTL_);
    return Value(true);
}

// ---- GLHDR: the voucher copies ---------------------------------------------------------------

DBFSERVER* GLHDR::lines() { return GLDTL_.is_object() ? dynamic_cast<DBFSERVER*>(GLDTL_.object_value()) : nullptr; }

namespace GLHDR_decl {
// Position k is argument k of UPDATEGLDATA and element k + 1 of GETGLDATA's result. The arrays of
// codes and amounts follow these ten in both, so a field added here moves them.
constexpr const rt::NameConstant kVoucherFields[] = {&names::GLHDR::Fld::GLVTSERIES, &names::GLHDR::Fld::GLVHNO,
                                                     &names::GLHDR::Fld::GLDATE,     &names::GLHDR::Fld::GLACISNO,
                                                     &names::GLHDR::Fld::GLAMOUNT,   &names::GLHDR::Fld::GLCASHCR,
                                                     &names::GLHDR::Fld::GLREFNO,    &names::GLHDR::Fld::GLREFDT,
                                                     &names::GLHDR::Fld::GLTINNO,    &names::GLHDR::Fld::GLPART};
}

bool GLHDR::UPDATEGLDATA(rt::Args a) {
    tables::status_message("Updating Data.." + rt::string_or_empty(a[0]) + rt::string_or_empty(a[1]), 0);
    if (APPEND(Value())) {
        for (size_t k = 0; k < 10; ++k) put(GLHDR_decl::kVoucherFields[k](), a[k]);
        COMMITANDUNLOCK();
    }
    core::TableOf<GLDTL>* dtl = lines();
    // Without a line table or an array of codes the work ends with the header, and the result is
    // still TRUE.
    if (!dtl || !a[10].is_array()) return true;
    const rt::Array codes = a[10].array_value();
    const rt::Array amounts = a[11].is_array() ? a[11].array_value() : rt::Array();
    const double eps = tables::accounts::epsilon();
    for (size_t k = 1; k <= codes.size(); ++k) {
        // Codes and amounts belong together by position: codes "A1" and "B2" with amounts 50 and 0
        // store a line for "A1" only, since an amount below eps is passed over.
        const double amount = tables::num(amounts.get(k));
        if (std::fabs(amount) < eps) continue;
        if (!dtl->APPEND(Value())) continue;
        dtl->put(names::GLDTL::Fld::GLVTSERIES(), a[0]);
        dtl->put(names::GLDTL::Fld::GLVHNO(), a[1]);
        dtl->put(names::GLDTL::Fld::GLACISNO(), Value(rt::string_or_empty(codes.get(k))));
        dtl->put(names::GLDTL::Fld::GLAMOUNT(), Value(amount));
        dtl->COMMITANDUNLOCK();
    }
    return true;
}

rt::Array GLHDR::GETGLDATA() {
    rt::Array out;
    for (const auto f : GLHDR_decl::kVoucherFields) out.add(get(f()));
    rt::Array codes, amounts;
    // Without a line table the two arrays stay empty but are still added, so the result has 12
    // elements in any case. With one, its current order must be keyed by series and number.
    if (core::TableOf<GLDTL>* dtl = lines()) {
        const std::string series = tables::accounts::field_text(*this, names::GLHDR::Fld::GLVTSERIES()),
                          no = tables::accounts::field_text(*this, names::GLHDR::Fld::GLVHNO());
        dtl->seek(Value(series + no), false);
        for (; !dtl->eof() && tables::accounts::field_text(*dtl, names::GLDTL::Fld::GLVTSERIES()) == series &&
               tables::accounts::field_text(*dtl, names::GLDTL::Fld::GLVHNO()) == no;
             dtl->skip(1)) {
            codes.add(dtl->get(names::GLDTL::Fld::GLACISNO()));
            amounts.add(dtl->get(names::GLDTL::Fld::GLAMOUNT()));
        }
    }
    out.add(Value(codes));
    out.add(Value(amounts));
    return out;
}

// Sums the line amounts of one account over a date range, both days included, and over a list of
// series, where an empty list takes all. Without a line table the result is 0.
double GLHDR::GETGLDTLAMOUNT(rt::Args a) {
    core::TableOf<GLDTL>* dtl = lines();
    if (!dtl) return 0;
    // The code is compared with the stored column, which is ten wide here against seven in GLHDR,
    // so "A12" is filled up with seven blanks.
    const std::string code = rt::padr(rt::string_or_empty(a[0]), 10), list = rt::string_or_empty(a[1]);
    // A missing date counts as 0: without a first date the range is open at its start, but without
    // a last date no dated voucher falls into it.
    const int32_t first = a[2].is_date() ? a[2].date_value() : 0, last = a[3].is_date() ? a[3].date_value() : 0;
    double total = 0;
    tables::accounts::KeepOrder keep_headers(*this, true);
    tables::accounts::KeepOrder keep_lines(*dtl, true);
    lib_setorder(names::GLHDR::Tag::GLHNO());
    dtl->lib_setorder(names::GLDTL::Tag::GLDAC());
    dtl->seek(Value(code), false);
    for (; !dtl->eof() && tables::accounts::field_text(*dtl, names::GLDTL::Fld::GLACISNO()) == code; dtl->skip(1)) {
        const std::string series = tables::accounts::field_text(*dtl, names::GLDTL::Fld::GLVTSERIES());
        if (!list.empty() && list.find(series) == std::string::npos) continue;
        // The date is kept in the header alone, so each line seeks its header by series and
        // number; this is why the headers are put in the order GLHNO before the walk.
        seek(Value(series + tables::accounts::field_text(*dtl, names::GLDTL::Fld::GLVHNO())), false);
        const Value d = get(names::GLHDR::Fld::GLDATE());
        const int32_t day = d.is_date() ? d.date_value() : 0;
        if (day >= first && day <= last) total += tables::num(dtl->get(names::GLDTL::Fld::GLAMOUNT()));
    }
    return total;
}

const rt::Class& GLHDR::static_class() {
    static const rt::Class& c = core::table_class<GLHDR>("GLHDR", DBFSERVER::static_class(), GLHDR_decl::kTable)
                                    .declared()
                                    .method("GETGLDATA", std::function<Value(GLHDR&, rt::Args)>(vat_cpp::voucher))
                                    .build();
    return c;
}

const rt::Class& GLDTL::static_class() {
    static const rt::Class& c =
        core::table_class<GLDTL>("GLDTL", DBFSERVER::static_class(), GLDTL_decl::kTable).build();
    return c;
}
