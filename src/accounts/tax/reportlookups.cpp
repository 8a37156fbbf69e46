/*
 * Answers report questions about parties, tax types, principals and invoices by opening a table,
 * seeking or walking it, and closing it when the helper object leaves scope. The single-value
 * lookups turn a missed seek into blank text, zero or a setting, so their callers need no separate
 * check for a missing key. The free functions hold the logic, and add_report_lookups wraps them as
 * methods on a runtime class, reading inputs from argument slots and storing results back by
 * reference. tax_type_lists is the one lookup that changes shared state: with several principals
 * it moves the current principal along and puts the first one back at the end.
 */
#include "accounts/tax/reportlookups.h"

#include <cstdio>

#include "accounts/tax/names.msg.h"
#include "accounts/tax/vatdata.h"
#include "admin/names.cls.h"
#include "admin/pcompany.names.h"
#include "core/context.h"
#include "core/dbfserver.h"
#include "core/dbfserver.names.h"
#include "core/globalconst.names.h"
#include "core/opentable.h"
#include "core/order.h"
#include "platform/runtime/byref.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/object.h"
#include "platform/runtime/strfuncs.h"
#include "settings/edconst.h"
#include "settings/knconst.names.h"
#include "settings/sysconst.names.h"
#include "tables/accounts/names.msg.h"
#include "tables/common/names.cls.h"
#include "tables/common/party.names.h"
#include "tables/common/taxtype.h"
#include "tables/common/taxtype.names.h"
#include "tables/kit/byname.h"
#include "tables/kit/events.h"
#include "tables/kit/settings.h"
#include "tables/kit/values.h"
#include "tables/kn-stock/names.cls.h"
#include "tables/kn-stock/stock.names.h"
#include "util/context.h"
#include "util/files.h"

using rt::Value;

namespace reportlookups_cpp {

// One table opened for one lookup and closed when the lookup ends.
class Opened {
public:
    // The order decides which key a later seek is matched against, so a lookup by code has to name
    // the tag of that code. An empty prefix names no principal.
    Opened(const rt::Symbol& cls, const core::Order& order, const Value& prefix = {})
        : t_(core::open_table(cls, {.shared = true, .readonly = true, .order = order, .principal = prefix})) {}
    // Closing here covers the early returns in the lookups as well as the normal end. Copying is
    // deleted so that one table is not closed by two owners.
    ~Opened() { tables::close_table(t_); }
    Opened(const Opened&) = delete;
    Opened& operator=(const Opened&) = delete;
    DBFSERVER* operator->() const { return t_.get(); }
    // Test this before using the arrow, which hands out the pointer unchecked.
    explicit operator bool() const { return t_ && t_->used(); }
    // The field of the row the key finds; the empty end-of-file record's
    // value (blank, zero) when it is not found.
    Value at(const Value& key, rt::Symbol field) const {
        // An unopened table gives an empty value instead of a field's blank, so callers pass the
        // result through a text or number conversion before using it.
        if (!*this) return Value();
        // A seek that misses leaves the table at its end.
        t_->seek(key, false);
        return t_->get(field);
    }

private:
    rt::Ref<DBFSERVER> t_;
};

// Fixed-width fields come back padded, so a field of spaces has to count as blank for the defaults
// to take over.
bool blank(const Value& v) { return rt::alltrim(rt::string_or_text(v)).empty(); }

// Opens and closes TAXTYPE for a single field; a caller that wants two fields pays for two
// openings.
Value tax_field(const Value& tax_type, rt::Symbol field) {
    Opened t(::names::tables_common::cls::TAXTYPE(), names::TAXTYPE::Tag::TX_NO());
    return t.at(tax_type, field);
}

// Makes a principal current: its code, its constants' file names and the
// first edition's constants.
void make_current(const Value& code) {
    if (!GOKNCONST.is_object()) return;
    rt::assign(GOKNCONST, names::KNCONSTCLASS::Msg::PCOMP(), code);
    rt::try_send(GOKNCONST, names::KNCONSTCLASS::Msg::INITFILENAME(), {code});
    RESKNCONST();
}

// Four decimals are printed and the idle ones cut: 12.5 gives "12.5000" and then "12.5", and 5
// gives "5.0000", "5." and then "5".
std::string rate_text(double r) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.4f", r);
    std::string s = buf;
    while (!s.empty() && s.back() == '0') s.pop_back();
    // The dot has stopped the zero-stripping loop, which is what keeps the zeros of the whole
    // part: 10 goes "10.0000", "10.", "10", and 0 ends as "0".
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}

}  // namespace reportlookups_cpp

namespace accounts::taxlookups {

using namespace reportlookups_cpp;

std::string customer_tin(const Value& code) {
    Opened t(::names::tables_common::cls::CUSTOMER(), names::CUSTOMER::Tag::CU_CD());
    return rt::string_or_empty(t.at(code, names::CUSTOMER::Fld::CUSTNO()));
}

std::string supplier_tin(const Value& code) {
    Opened t(::names::tables_common::cls::SUPPLIER(), names::SUPPLIER::Tag::SU_CD());
    return rt::string_or_empty(t.at(code, names::SUPPLIER::Fld::SUSTNO()));
}

// A tax type that is missing and one whose description is blank are treated alike: both take the
// setting.
std::string item_description(const Value& tax_type) {
    const Value d = tax_field(tax_type, names::TAXTYPE::Fld::TXITEMDESC());
    return blank(d) ? tables::global_text(names::GLOBALCONSTCLASS::Msg::COMMODITY()) : rt::string_or_empty(d);
}

double rate(const Value& tax_type) { return tables::num(tax_field(tax_type, names::TAXTYPE::Fld::TXRSTRATE())); }

Value schedule_no(const Value& tax_type) {
    const Value v = tax_field(tax_type, names::TAXTYPE::Fld::TXSCHNO());
    return blank(v) ? core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::VATSCHNAME()) : v;
}

Value schedule_serial(const Value& tax_type) {
    const Value v = tax_field(tax_type, names::TAXTYPE::Fld::TXSCHSRNO());
    return blank(v) ? core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::VATSCHSRNO()) : v;
}

double surcharge_rate(const Value& tax_type) {
    return tables::num(tax_field(tax_type, names::TAXTYPE::Fld::TXSCHRG()));
}

// The alias is written only on success, so a false answer leaves the caller's string as it was.
// With the multi-principal flag off the table is not opened at all.
bool print_alias(const Value& principal, std::string& alias) {
    if (!tables::sys_flag(names::SYSCONSTCLASS::Msg::MULTIPCOMP())) return false;
    Opened t(::names::admin::cls::PCOMPANY(), names::PCOMPANY::Tag::PC_CD());
    if (!t || !t->seek(principal, false)) return false;
    alias = rt::string_or_empty(t->get(names::PCOMPANY::Fld::PCALIAS()));
    return true;
}

// The table is walked in its own order and the rows come out in that order. A table that does not
// open gives an empty array.
rt::Array rate_rows(const std::string& flag, const std::string& kinds) {
    rt::Array out;
    Opened t(::names::tables_common::cls::TAXTYPE(), {});
    if (!t) return out;
    for (t->go_top(); !t->eof(); t->skip(1)) {
        const std::string code = rt::string_or_empty(t->get(names::TAXTYPE::Fld::TXSEQNO()));
        // The length test has to stand before code[1] is read. With kinds "VM", a code "SR1" is
        // passed over because its second character is R.
        if (rt::string_or_empty(t->get(names::TAXTYPE::Fld::TXFLAG())) != flag || code.size() < 2 ||
            kinds.find(code[1]) == std::string::npos)
            continue;
        // Another letter the caller asked for still gives a row, with an empty name.
        const char* name = code[1] == 'V' ? "VAT" : code[1] == 'M' ? "MRP" : "";
        out.add(Value(rt::Array{Value(0), Value(0), Value(0),
                                Value(rate_text(tables::num(t->get(names::TAXTYPE::Fld::TXRSTRATE()))) + "%"),
                                Value(std::string()), Value(name)}));
    }
    return out;
}

double invoice_quantity(const std::string& principal, const std::string& letter, const Value& number,
                        const std::string& type, const std::string& series) {
    // A type other than these two returns zero before STOCK is opened. The lists hold numbers 1 to
    // 4, so a line of class SV0 adds nothing.
    const char* classes = type == "PI"   ? "PR1/PR2/PR3/PR4/PV1/PV2/PV3/PV4/PM1/PM2/PM3/PM4/"
                          : type == "SI" ? "SR1/SR2/SR3/SR4/SV1/SV2/SV3/SV4/SM1/SM2/SM3/SM4/"
                                         : nullptr;
    if (!classes) return 0;
    // Principal "1" is opened without naming a principal; another code is handed to the opening.
    const bool current = rt::alltrim(principal) == "1";
    Opened stock(::names::tables_kn_stock::cls::STOCK(), names::STOCK::Tag::St_no(),
                 current ? Value() : Value(principal));
    if (!stock) return 0;
    // The number is brought to six digits to match the key: letter S, series A and number 12 seek
    // "SA000012".
    const std::string no = rt::padl(rt::alltrim(rt::string_or_text(number)), 6, '0');
    double total = 0;
    const std::string want_sr = rt::left(letter, 1), want_series = rt::left(series, 1);
    // The lines of one invoice lie together in the St_no order, so the walk starts at the first
    // and stops when letter, number or series differs. A seek that misses leaves the table at its
    // end and the loop does not run.
    for (stock->seek(Value(want_sr + want_series + no), false);
         !stock->eof() && rt::string_or_empty(stock->get(names::STOCK::Fld::STSR())) == want_sr &&
         rt::padl(rt::alltrim(rt::string_or_text(stock->get(names::STOCK::Fld::STSEQNO()))), 6, '0') == no &&
         rt::string_or_empty(stock->get(names::STOCK::Fld::STSERIES())) == want_series;
         stock->skip(1)) {
        // The length test keeps fragments out: "V1" with its slash would otherwise be found inside
        // "SV1/", and an empty class would match the first slash.
        const std::string cls = rt::left(rt::string_or_empty(stock->get(names::STOCK::Fld::STTXSEQNO())), 3);
        if (cls.size() == 3 && std::string(classes).find(cls + "/") != std::string::npos)
            total += tables::num(rt::access(Value(stock.operator->()), ::names::STOCK::Msg::STCHARGEDQTY()));
    }
    return total;
}

// The lists work in pairs, display text in 0, 2 and 4 and data rows in 1, 3 and 5. Both halves of
// a pair must be added to together, because a position in one stands for the same position in the
// other.
void tax_type_lists(rt::Array (&lists)[6]) {
    for (rt::Array& l : lists) l = rt::Array();
    // Read before the loop, since make_current overwrites it.
    const Value remembered = core::setting(GOKNCONST, names::KNCONSTCLASS::Msg::PCOMP());
    const bool multi = tables::sys_flag(names::SYSCONSTCLASS::Msg::MULTIPCOMP());
    for (const Value& p : util::principal_rows(util::NoPrincipal::Main)) {
        if (!p.is_array()) continue;
        const rt::Array& pair = p.array_value();
        const Value code = pair.get(1);
        const std::string alias = rt::string_or_empty(pair.get(2));
        if (multi) make_current(code);
        const std::string label = ::GETPCODE(Value(alias + " (" + rt::alltrim(rt::string_or_empty(code)) + ")"));
        Opened t(::names::tables_common::cls::TAXTYPE(), {}, multi ? Value(code) : Value());
        // RSTRATE and CSTRATE are called on TAXTYPE itself, so the plain table pointer is not
        // enough. Casting a null pointer gives null, which the next test catches together with an
        // unopened table.
        auto* tax = dynamic_cast<TAXTYPE*>(t.operator->());
        if (!t || !tax) continue;
        for (t->go_top(); !t->eof(); t->skip(1)) {
            const std::string flag = rt::string_or_empty(t->get(names::TAXTYPE::Fld::TXFLAG()));
            const std::string seq = rt::string_or_empty(t->get(names::TAXTYPE::Fld::TXSEQNO()));
            const std::string shown =
                rt::string_or_empty(t->get(names::TAXTYPE::Fld::TXDESC())) + " " + seq + " " + label;
            // Builds ten columns: column 2 starts false, column 9 takes the kind and column 10 the
            // principal's code, which tells apart equal codes of different principals.
            auto row = [&](const std::string& kind) {
                return Value(rt::Array{t->get(names::TAXTYPE::Fld::TXSEQNO()), Value(false),
                                       t->get(names::TAXTYPE::Fld::TXDESC()), t->get(names::TAXTYPE::Fld::TXPOSTAC()),
                                       t->get(names::TAXTYPE::Fld::TXABTAC()), t->get(names::TAXTYPE::Fld::TXTAXAC()),
                                       t->get(names::TAXTYPE::Fld::TXSCHAC()), t->get(names::TAXTYPE::Fld::TXADSCHAC()),
                                       Value(kind), code});
            };
            // A flag other than "S" counts as purchase here.
            const bool sales = flag == "S";
            lists[sales ? 0 : 2].add(Value(rt::Array{Value(shown)}));
            lists[sales ? 1 : 3].add(row(sales ? "S" : "P"));
            // One rate above or below zero is enough, so a type with only a CSTRATE is listed too.
            if (tables::num(tax->RSTRATE()) != 0 || tables::num(tax->CSTRATE()) != 0) {
                // "Sales" is padded to the eight characters of "Purchase" so that the arrows line
                // up.
                lists[4].add(Value(rt::Array{Value(std::string(sales ? "Sales   " : "Purchase") + " => " + shown)}));
                lists[5].add(row(flag));
            }
            tables::let_window_events_run();
        }
    }
    if (multi) make_current(remembered);
}

// The methods go into the class itself, so its objects share them. Calling this again for the same
// class adds nothing, as the names are then found.
void add_report_lookups(const rt::Class& report_class) {
    rt::Class& c = const_cast<rt::Class&>(report_class);
    auto add = [&](const rt::Symbol& name, rt::MethodFn fn) {
        if (!c.find_method(name)) c.add_method(name, std::move(fn));
    };
    // The pattern for the lookups below: the key is in slot 0, the result goes to slot 1, and the
    // answer is true even when the key was not found.
    add(::names::accounts_tax::msg::GETCUTIN(), [](rt::Object&, rt::Args a) {
        rt::store(a, 1, Value(customer_tin(a[0])));
        return Value(true);
    });
    add(::names::accounts_tax::msg::GETSUTIN(), [](rt::Object&, rt::Args a) {
        rt::store(a, 1, Value(supplier_tin(a[0])));
        return Value(true);
    });
    add(::names::tables_accounts::msg::GETTXITEM(), [](rt::Object&, rt::Args a) {
        rt::store(a, 1, Value(item_description(a[0])));
        return Value(true);
    });
    add(::names::accounts_tax::msg::GETTXRATE(), [](rt::Object&, rt::Args a) {
        rt::store(a, 1, Value(rate(a[0])));
        rt::store(a, 2, Value(item_description(a[0])));
        return Value(true);
    });
    add(::names::accounts_tax::msg::GETTXSCH(), [](rt::Object&, rt::Args a) {
        rt::store(a, 1, schedule_no(a[0]));
        return Value(true);
    });
    add(::names::accounts_tax::msg::GETTXSCHSRNO(), [](rt::Object&, rt::Args a) {
        rt::store(a, 1, schedule_serial(a[0]));
        return Value(true);
    });
    add(::names::accounts_tax::msg::GETSCRATE(), [](rt::Object&, rt::Args a) {
        rt::store(a, 1, Value(surcharge_rate(a[0])));
        return Value(true);
    });
    add(::names::accounts_tax::msg::CODETOPRINT(), [](rt::Object&, rt::Args a) {
        std::string alias;
        if (!print_alias(a[0], alias)) return Value(false);
        rt::store(a, 1, Value(alias));
        return Value(true);
    });
    // Storing the slot back matters when the caller passed something other than an array and a new
    // one was made here.
    add(::names::accounts_tax::msg::GETTAXAC(), [](rt::Object&, rt::Args a) {
        // The rows go into the array the caller gave (arrays are shared).
        rt::Array rows = a[1].is_array() ? a[1].array_value() : rt::Array();
        GETTAXAC(a[0], rows);
        rt::store(a, 1, Value(rows));
        return Value(true);
    });
    add(::names::accounts_tax::msg::TAXELEARRAY(), [](rt::Object&, rt::Args a) {
        rt::store(a, 2, Value(rate_rows(rt::string_or_empty(a[0]), rt::string_or_empty(a[1]))));
        return Value(true);
    });
    // The quantity is added to what slot 4 already holds, so a caller can total several invoices:
    // 2.5 before and 15 found give 17.5.
    add(::names::accounts_tax::msg::GETTOTINVQTY(), [](rt::Object&, rt::Args a) {
        const double before = tables::num(a[4]);
        rt::store(a, 4,
                  Value(before + invoice_quantity(rt::string_or_empty(a[0]), rt::string_or_empty(a[1]), a[2],
                                                  rt::string_or_empty(a[3]), rt::string_or_empty(a[5]))));
        return Value(true);
    });
    // The six arguments serve purely as outputs; what the caller had in them is replaced.
    add(::names::accounts_tax::msg::GETTAXTYPEARRVAT(), [](rt::Object&, rt::Args a) {
        rt::Array lists[6];
        tax_type_lists(lists);
        for (size_t i = 0; i < 6; ++i) rt::store(a, i, Value(lists[i]));
        return Value(true);
    });
}

}  // namespace accounts::taxlookups
