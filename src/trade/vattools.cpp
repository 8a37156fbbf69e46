/*
 * Opens the tables that VAT data is drawn from, clears a span of dates out of the VAT header and
 * detail tables, and answers small lookups on ledger rows, voucher types and tax rates. Source
 * tables go through vat_source, which gives back either a table in use or an empty value, and each
 * function that opens one closes it before returning. The VAT tables travel as a pair:
 * OPENVATHDRFILE hangs the detail table on the header's VATDTL_, and CREATEVATHDRFILE reaches it
 * from there. CREATEVATHDRFILE opens that pair twice, first shared to mark rows deleted, then
 * exclusively to pack them.
 */
#include <cmath>

#include "core/dbfserver.h"
#include "core/dbfserver.names.h"
#include "core/opentable.h"
#include "core/order.h"
#include "core/quietsharing.h"
#include "core/tabletools.h"
#include "core/ui.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/strfuncs.h"
#include "tables/accounts/ledger.names.h"
#include "tables/accounts/names.cls.h"
#include "tables/accounts/vat.h"
#include "tables/accounts/vat.names.h"
#include "tables/accounts/vouchers.names.h"
#include "tables/common/names.cls.h"
#include "tables/common/taxtype.names.h"
#include "tables/kit/attached.h"
#include "tables/kit/status.h"
#include "tables/kit/values.h"
#include "tables/second-edition-sales/names.cls.h"
#include "tables/second-edition-stock/names.cls.h"
#include "trade/vatwork.h"

using rt::Value;

namespace vattools_cpp {

// A value that isn't a date counts as day 0, so it sorts before real dates instead of failing.
int32_t vt_day(const Value& v) { return v.is_date() ? v.date_value() : 0; }

// A source table, null when it is not there.
rt::Ref<DBFSERVER> open_source(const rt::Symbol& cls, const core::Order& order) {
    const Value t = trade::vat_source(cls, order);
    return t.is_object() ? rt::Ref<DBFSERVER>(dynamic_cast<DBFSERVER*>(t.object_value())) : nullptr;
}

// The voucher types a kind of document offers, by the code's second
// character (or first two characters).
bool kind_admits(const std::string& kind, const std::string& code) {
    // The size check matters because substr(1, 1) throws on an empty code.
    const std::string second = code.size() > 1 ? code.substr(1, 1) : std::string();
    const std::string first_two = code.substr(0, 2);
    struct Rule {
        const char* kind;
        const char* letters;
    };
    // Each letter stands alone and case counts: kind "PR" admits a code whose second character is
    // "t" or "i", but not "T".
    static constexpr Rule rules[] = {{"S", "SCAOomuR"}, {"P", "PItiT"}, {"SI", "SCAO"}, {"PI", "PI"}, {"SR", "omu"},
                                     {"PR", "ti"},      {"rS", "S"},    {"rP", "P"},    {"rR", "R"},  {"rT", "T"}};
    // These two kinds look at the start of the code, not just its second character, so "1o" admits
    // only codes beginning "1o".
    if (kind == "1o" || kind == "1C") return first_two == kind;
    // The empty test is needed because find("") succeeds at position 0, which would let a
    // one-character code pass every listed kind.
    for (const Rule& r : rules)
        if (kind == r.kind) return !second.empty() && std::string(r.letters).find(second) != std::string::npos;
    // A kind without a rule, the empty one included, puts no limit on the code.
    return true;
}

}  // namespace vattools_cpp

using namespace vattools_cpp;

namespace trade {

// The table object is first made closed, just to learn its path and name, so a file that isn't on
// disk is never passed to OPEN. Callers get a table only if it is in use after OPEN; a failed open
// is closed here and comes back as an empty value.
Value vat_source(const rt::Symbol& cls, const core::Order& order, const Value& file) {
    auto t = core::make_table(
        cls, {.file = rt::string_or_empty(file), .shared = true, .readonly = true, .open = core::Opening::Closed});
    if (!t || !core::file_exists(t->DBFPATH() + rt::string_or_empty(t->CNAME))) return Value();
    core::QuietSharingScope quiet;
    t->OPEN({order.natural() ? Value(1) : order.value(), Value(true), Value(true)});
    if (t->used()) return Value(t);
    t->CLOSE();
    return Value();
}

// Tries each table the kind needs by opening it and closing it again, and returns those that would
// not open, in the order listed. An empty result means all can be opened; an unknown kind needs
// nothing and so also gives an empty result.
std::vector<rt::Symbol> vat_sources_missing(char kind) {
    std::vector<rt::Symbol> needed;
    switch (kind) {
        case 'S':
            needed = {names::tables_second_edition_sales::cls::C_SIHDR(),
                      names::tables_second_edition_stock::cls::C_STOCK(), names::tables_common::cls::TAXTYPE()};
            break;
        case 'R':
            needed = {names::tables_second_edition_sales::cls::C_SRHDR(),
                      names::tables_second_edition_stock::cls::C_STOCK(), names::tables_common::cls::TAXTYPE()};
            break;
        case 'P':
            needed = {names::tables_second_edition_sales::cls::C_PIHDR(),
                      names::tables_second_edition_stock::cls::C_STOCK(), names::tables_common::cls::TAXTYPE(),
                      names::tables_accounts::cls::GRLEDGER()};
            break;
        case 'T':
            needed = {names::tables_second_edition_sales::cls::C_CNHDR(),
                      names::tables_second_edition_stock::cls::C_STOCK(),
                      names::tables_second_edition_sales::cls::C_CNDTL(), names::tables_common::cls::TAXTYPE()};
            break;
        default:
            break;
    }
    std::vector<rt::Symbol> missing;
    for (const rt::Symbol& cls : needed) {
        rt::Ref<DBFSERVER> t = open_source(cls, {});
        if (t && t->used())
            t->CLOSE();
        else
            missing.push_back(cls);
    }
    return missing;
}

std::string vat_source_message(const rt::Symbol& cls) {
    return "Can't open " + std::string(cls.name()) + ".DBF, VAT data not generated";
}

}  // namespace trade

Value OPENVATHDRFILE(const Value& order, const Value& shared) {
    // Anything but a logical value, nil included, means shared.
    const bool how_shared = shared.is_logical() ? shared.logical_value() : true;
    const Value in_order = order.is_nil() ? Value(1) : order;
    // Made when missing; a file there is opened as it is, so that a file
    // another station holds is only refused, never checked or upgraded.
    auto open_work = [&](const rt::Symbol& cls, const Value& tag) {
        auto t = core::make_table(cls, {.shared = how_shared, .order = tag, .open = core::Opening::Closed});
        if (!t) return t;
        const bool there = core::file_exists(t->DBFPATH() + rt::string_or_empty(t->CNAME));
        t = core::make_table(
            cls, {.shared = how_shared, .order = tag, .open = there ? core::Opening::Open : core::Opening::Checked});
        return t;
    };
    core::QuietSharingScope quiet;
    auto hdr = rt::ref_cast<VATHDR>(open_work(names::tables_accounts::cls::VATHDR(), in_order));
    if (hdr && hdr->used()) {
        auto dtl = open_work(names::tables_accounts::cls::VATDTL(), Value(1));
        hdr->VATDTL_ = Value(dtl);
        // The header is closed when its detail table can't be opened, so callers need test only
        // the header's used() to know whether they have both.
        if (!dtl->used()) hdr->CLOSE();
    }
    return Value(hdr);
}

// Empties the span from first to last, both days included. Returns false only when the pair can't
// be opened shared; failing to get it exclusively afterwards still counts as success.
bool CREATEVATHDRFILE(const Value& first, const Value& last) {
    tables::status_message("Opening Files...", 1);
    const Value held = OPENVATHDRFILE(names::VATHDR::Tag::VATHDV(), Value(true));
    auto* hdr = dynamic_cast<VATHDR*>(held.object_value());
    if (!hdr->used()) {
        hdr->CLOSE();
        return false;
    }
    auto* dtl = tables::table_of(hdr->VATDTL_);
    // The walk stops at the first row dated after last, so it relies on the VATHDV order running
    // by date. The seek key is the date as dtos text, for example "20240401" for 1 April 2024.
    for (hdr->seek(Value(rt::dtos(vt_day(first))), true);
         !hdr->eof() && vt_day(hdr->get(names::VATHDR::Fld::GLDATE())) <= vt_day(last); hdr->skip(1)) {
        // Series and number are copied out first, as they are both the seek key for the detail
        // lines and the test for where those lines end.
        const std::string series = tables::field_text(*hdr, names::VATHDR::Fld::GLVTSERIES()),
                          no = tables::field_text(*hdr, names::VATHDR::Fld::GLVHNO());
        for (dtl->seek(Value(series + no), false);
             !dtl->eof() && tables::field_text(*dtl, names::VATDTL::Fld::GLVTSERIES()) == series &&
             tables::field_text(*dtl, names::VATDTL::Fld::GLVHNO()) == no;
             dtl->skip(1)) {
            // In a for loop, continue still runs skip(1), so a row whose lock is refused is passed
            // over and not retried.
            if (!dtl->RECLOCK(Value())) continue;
            dtl->delete_record();
            dtl->COMMITANDUNLOCK();
        }
        if (!hdr->RECLOCK(Value())) continue;
        hdr->delete_record();
        hdr->COMMITANDUNLOCK();
    }
    // The shared hold must be given up before asking for the file exclusively, or this station's
    // own use could stand in the way.
    hdr->CLOSE();
    // The removed rows go for good only while no other station uses the
    // file; otherwise they stay marked until a later build packs them.
    const Value held_alone = OPENVATHDRFILE(names::VATHDR::Tag::VATHDV(), Value(false));
    auto* own = dynamic_cast<VATHDR*>(held_alone.object_value());
    if (own->used()) {
        own->pack();
        if (auto* lines = tables::table_of(own->VATDTL_)) lines->pack();
    }
    own->CLOSE();
    tables::status_message("", 1);
    return true;
}

// Returns one array per ledger row of the voucher: account, amount, then the three start values
// repeated unchanged. The result is empty when the ledger can't be opened or has no such voucher.
rt::Array GETGLDETAIL(const Value& series, const Value& number, const Value& start1, const Value& start2,
                      const Value& start3) {
    rt::Array out;
    rt::Ref<DBFSERVER> ledger = open_source(names::tables_accounts::cls::GRLEDGER(), names::GRLEDGER::Tag::GL_SR());
    if (!ledger || !ledger->used()) return out;
    // The series is padded to three characters to line up with the key and the field: "S" and
    // "0001" seek "S  0001". The number is used as it comes.
    const std::string s = rt::padr(rt::string_or_empty(series), 3), n = rt::string_or_empty(number);
    for (ledger->seek(Value(s + n), true);
         !ledger->eof() && tables::field_text(*ledger, names::GRLEDGER::Fld::GLVTSERIES()) == s &&
         tables::field_text(*ledger, names::GRLEDGER::Fld::GLVHNO()) == n;
         ledger->skip(1))
        out.add(Value(rt::Array{ledger->get(names::GRLEDGER::Fld::GLACISNO()),
                                Value(std::fabs(tables::num(ledger->get(names::GRLEDGER::Fld::GLAMOUNT())))), start1,
                                start2, start3}));
    ledger->CLOSE();
    return out;
}

// Works on choice as a list of codes each ended by "/", such as "AS1/BP2/": it sets the initial
// marks and is rebuilt from the marked rows. On a false return choice is untouched, though rows
// has already been refilled.
bool GETVTSERIES(std::string& choice, rt::Array& rows, const trade::VoucherSeriesPicker& o) {
    rows = rt::Array();
    rt::Array shown;
    const bool all = o.filter.is_nil() || o.mode == "A";
    // Inverting is ignored when everything is offered, as it would leave an empty list.
    const bool invert = o.invert && !all;
    if (rt::Ref<DBFSERVER> types = open_source(names::tables_accounts::cls::VNTYPE(), names::VNTYPE::Tag::VT_NM());
        types && types->used()) {
        for (types->go_top(); !types->eof(); types->skip(1)) {
            const std::string code = tables::field_text(*types, names::VNTYPE::Fld::VTSERIES());
            bool offered = true;
            if (!all) {
                if (o.mode == "C")
                    offered = code.substr(0, 1) == rt::string_or_empty(o.filter).substr(0, 1);
                else
                    offered = !rt::alltrim(tables::field_text(*types, names::VNTYPE::Fld::VTWBLOCK())).empty();
                if (offered) offered = kind_admits(o.kind, code);
            }
            // This comes after the filter, so it brings CN and DN back even when refused, and
            // before the inversion, which then takes them out.
            if (o.notes && (rt::alltrim(code) == "CN" || rt::alltrim(code) == "DN")) offered = true;
            if (invert) offered = !offered;
            if (!offered) continue;
            shown.add(Value(rt::Array{Value(tables::field_text(*types, names::VNTYPE::Fld::VTNAME()) + " " + code)}));
            // rows must stay in step with shown, one entry each per offered type. Element 2 is the
            // mark, read back after the picker closes.
            rows.add(Value(rt::Array{Value(code), Value(choice.find(code + "/") != std::string::npos),
                                     types->get(names::VNTYPE::Fld::VTCREDITDY()),
                                     types->get(names::VNTYPE::Fld::VTNAME())}));
        }
        types->CLOSE();
    }
    if (!core::ui().select_rows(o.owner, shown, rows, o.caption, o.rows, o.width)) return false;
    // Rebuilt from nothing, so codes that were in choice but not offered this time drop out.
    choice.clear();
    for (const Value& r : rows)
        if (r.is_array() && rt::is_true(r.array_value().get(2)))
            choice += rt::string_or_empty(r.array_value().get(1)) + "/";
    return true;
}

// Gives 0 both when the table can't be opened and when the code isn't found, so a caller can't
// tell these from a true zero rate.
double CGETTXRATE(const Value& code) {
    rt::Ref<DBFSERVER> taxes = open_source(names::tables_common::cls::TAXTYPE(), names::TAXTYPE::Tag::TX_NO());
    if (!taxes || !taxes->used()) return 0;
    // The rate is read into a local before CLOSE, while the table still stands on the found row.
    const double rate = taxes->seek(code, false) ? tables::num(taxes->get(names::TAXTYPE::Fld::TXRSTRATE())) : 0;
    taxes->CLOSE();
    return rate;
}
