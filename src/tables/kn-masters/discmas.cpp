#include "tables/kn-masters/discmas.h"

#include <functional>
#include <utility>

#include "core/names.cls.h"
#include "core/opentable.h"
#include "core/tabledecl.h"
#include "core/tableof.h"
#include "platform/runtime/byref.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/text.h"
#include "platform/runtime/transform.h"
#include "settings/knconst.names.h"
#include "settings/sysconst.names.h"
#include "tables/common/party.names.h"
#include "tables/common/product.names.h"
#include "tables/common/taxtype.names.h"
#include "tables/kit/attached.h"
#include "tables/kit/byname.h"
#include "tables/kit/oldstructure.h"
#include "tables/kit/selftable.h"
#include "tables/kit/settings.h"
#include "tables/kit/status.h"
#include "tables/kit/values.h"
#include "tables/kn-documents/invoice.names.h"
#include "tables/kn-documents/names.cls.h"
#include "tables/kn-masters/discmas.names.h"

namespace fsc = names::core::cls;

using rt::Value;

namespace DISCMAS_decl {

constexpr core::FieldDecl kFields[] = {
    {"MDGPCODE", &fsc::CHARACTER7, "Group Code"},
    {"MDPDCODE", &fsc::CHARACTER12, "Product Code"},
    {"MDCUCODE", &fsc::CHARACTER7, "Customer Code"},
    {"MDMINAMT", &fsc::NUMERIC9_2, "Min Inv.Amt. Required  "},
    {"MDCASH", &fsc::NUMERIC5_2, "Cash Disc."},
    {"MDCREDIT", &fsc::NUMERIC5_2, "Credit Disc."},
    {"MDSCHDISC", &fsc::NUMERIC5_2, "Scheme Disc."},
    {"MDLESS", &fsc::MDLESSFS, "Less By"},
    {"MDSPCOMRT", &fsc::NUMERIC5_2, "Sales Person Commission"},
    {"MDCATCODE", &fsc::CHARACTER3, "Category Code"},
};
constexpr core::TagDecl kTags[] = {{"MD_CD", "MDCUCODE+MDCATCODE+MDGPCODE+MDPDCODE+Str(MDMINAMT,9,2)"}};
constexpr core::IndexDecl kIndexes[] = {{"DISCMAS.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace DISCMAS_decl

namespace DISCSUP_decl {

constexpr core::FieldDecl kFields[] = {
    {"MDGPCODE", &fsc::CHARACTER7, "Group Code"},
    {"MDPDCODE", &fsc::CHARACTER12, "Product Code"},
    {"MDCUCODE", &fsc::CHARACTER7, "Supplier Code"},
    {"MDMINAMT", &fsc::NUMERIC9_2, "Min Inv.Amt. Required  "},
    {"MDCREDIT", &fsc::NUMERIC5_2, "Credit Disc."},
    {"MDLESS", &fsc::MDLESSFS, "Less By"},
    {"MDCATCODE", &fsc::CHARACTER3, "Category Code"},
};
constexpr core::IndexDecl kIndexes[] = {{"DISCSUP.CDX", DISCMAS_decl::kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace DISCSUP_decl

// The upgrade that adds the category code gives the first edition's
// invoice headers their location (where empty) and series letters.
Value DISCMAS::POSTCHANGE(rt::Args a) {
    if (tables::had_field(a[0], names::DISCMAS::Fld::MDCATCODE())) return Value(true);
    const bool agent = tables::kn_flag(names::KNCONSTCLASS::Msg::YOMFLAG());
    const std::string sub_series = tables::sys_text(names::SYSCONSTCLASS::Msg::DEFAULTSSR(), "A");
    const std::string location = tables::sys_text(names::SYSCONSTCLASS::Msg::DEFLOCATION(), "01");
    struct Header {
        rt::Symbol cls;
        const char* text;
        rt::Symbol location_field, series_field;
        const char* series;
        bool agent_series;
    };
    const Header headers[] = {
        {::names::tables_kn_documents::cls::CMHDR(), "Updating WholeSale Please Wait... ",
         ::names::INVHDRSERVER::Fld::SILOCCODE(), ::names::INVHDRSERVER::Fld::SISERIES(), "C", true},
        {::names::tables_kn_documents::cls::SIHDR(), "Updating Distribution Please Wait... ",
         ::names::INVHDRSERVER::Fld::SILOCCODE(), ::names::INVHDRSERVER::Fld::SISERIES(), "S", true},
        {::names::tables_kn_documents::cls::SI2HDR(), "Updating Third Type Please Wait... ",
         ::names::INVHDRSERVER::Fld::SILOCCODE(), ::names::INVHDRSERVER::Fld::SISERIES(), "A", true},
        {::names::tables_kn_documents::cls::TOHDR(), "Updating Transfer out Please Wait... ",
         ::names::INVHDRSERVER::Fld::SILOCCODE(), ::names::INVHDRSERVER::Fld::SISERIES(), "O", true},
        {::names::tables_kn_documents::cls::PIHDR(), "Updating Purchase Please Wait... ",
         names::PINVHDRSERVER::Fld::PILOCCODE(), names::PINVHDRSERVER::Fld::PISERIES(), "P", false},
        {::names::tables_kn_documents::cls::TIHDR(), "Updating Transfer in Please Wait... ",
         names::PINVHDRSERVER::Fld::PILOCCODE(), names::PINVHDRSERVER::Fld::PISERIES(), "I", false},
    };
    for (const Header& h : headers) {
        rt::Ref<DBFSERVER> t = core::open_table(h.cls, {.shared = false});
        if (!t) continue;
        t->lib_setorder(Value(0));
        tables::send_status(h.text, 4);
        tables::replace_all(
            *t, h.location_field, [&] { return Value(location); },
            [&] { return tables::trimmed(*t, h.location_field).empty(); });
        const std::string series = h.agent_series && agent ? sub_series : h.series;
        tables::replace_all(*t, h.series_field, [&] { return Value(series); });
        tables::close_self(*t);
    }
    tables::send_status("", 4);
    return Value(true);
}

// ---- The discount look-up --------------------------------------------------------------------

namespace discmas_cpp {

// The look-up of either master: keys of party (7), category (3), group (7),
// product (12) and the amount as Str(n, 9, 2); a blank part stands for every
// value.
struct Lookup {
    DBFSERVER& t;
    std::string c, k, g, p, amount;
    std::function<bool()> zero;

    std::string key(bool party, bool cat, bool grp, bool prd) const {
        return rt::padr(party ? c : "", 7) + rt::padr(cat ? k : "", 3) + rt::padr(grp ? g : "", 7) +
               rt::padr(prd ? p : "", 12) + amount;
    }
    bool at(bool party, bool cat, bool grp, bool prd) { return t.seek(Value(key(party, cat, grp, prd)), false); }
    // The party's general row sought again: it was found before.
    bool again(bool party, bool cat, bool grp, bool prd) {
        at(party, cat, grp, prd);
        return true;
    }

    bool run() {
        const bool has_cat = !rt::alltrim(k).empty();
        if (at(1, 1, 1, 1) || at(1, 0, 1, 1) || at(1, 1, 1, 0) || at(1, 0, 1, 0) || (has_cat && at(1, 1, 0, 0)))
            return true;
        bool found = at(1, 0, 0, 0);
        if (found && !t.eof()) {
            // Rows for every party that override the party's general row.
            if (has_cat && at(0, 1, 0, 0)) {
                if (zero()) return true;
                if (!at(0, 1, 1, 0)) return again(1, 0, 0, 0);
                if (zero()) return true;
                return at(0, 1, 1, 1);
            }
            if (at(0, 0, 1, 0)) {
                if (zero()) return true;
                if (at(0, 0, 1, 1)) return true;
                return again(1, 0, 0, 0);
            }
            if (at(0, 0, 1, 1)) {
                if (zero()) return true;
                return again(1, 0, 0, 0);
            }
            return again(1, 0, 0, 0);
        }
        found = at(0, 1, 1, 1) || at(0, 1, 1, 0) || (has_cat && at(0, 1, 0, 0)) || at(0, 0, 1, 0) || at(0, 0, 0, 0);
        return found && !t.eof();
    }
};

// The amount part: 0 when the line names a group or a product.
std::string amount_part(const Value& group, const Value& product, const Value& amount) {
    const bool coded =
        !rt::alltrim(rt::string_or_empty(group)).empty() || !rt::alltrim(rt::string_or_empty(product)).empty();
    return rt::str(Value(coded ? 0.0 : tables::num(amount)), 9, 2);
}

bool seek_disc(DBFSERVER& t, const Value& category, const Value& group, const Value& product, const Value& party,
               const Value& amount, std::function<bool()> zero) {
    Lookup l{t,
             rt::string_or_empty(party),
             rt::string_or_empty(category),
             rt::string_or_empty(group),
             rt::string_or_empty(product),
             amount_part(group, product, amount),
             std::move(zero)};
    return l.run();
}

// 1 - less-by / 100 at 2 x DISCWIDTH + 2 decimals; Table is the discount
// table's class (DISCMAS or DISCSUP).
template <class Table>
double less_by_factor(DBFSERVER& t) {
    const int width = tables::sys_int(names::SYSCONSTCLASS::Msg::DISCWIDTH(), 2);
    return rt::round_half_away(1 - tables::num(t.get(Table::Fld::MDLESS())) / 100, 2 * width + 2);
}

}  // namespace discmas_cpp

bool DISCMAS::SEEKDISC(const Value& category, const Value& group, const Value& product, const Value& customer,
                       const Value& amount) {
    return discmas_cpp::seek_disc(*this, category, group, product, customer, amount, [this] {
        return tables::num(get(names::DISCMAS::Fld::MDCASH())) == 0 &&
               tables::num(get(names::DISCMAS::Fld::MDCREDIT())) == 0;
    });
}

bool DISCSUP::SEEKDISC(const Value& category, const Value& group, const Value& product, const Value& supplier,
                       const Value& amount) {
    return discmas_cpp::seek_disc(*this, category, group, product, supplier, amount,
                                  [this] { return tables::num(get(names::DISCSUP::Fld::MDCREDIT())) == 0; });
}

void DISCMAS::mdrate(core::TableOf<TAXTYPE>* taxes, const Value& group, const Value& product, const Value& customer,
                     bool cash, const Value& tax_code, const Value& amount, const Value& category, double adjustment,
                     DiscountRate& r) {
    if (r.no_discount.is_nil()) r.no_discount = Value(false);
    r.factor = 1;
    if (!SEEKDISC(category, group, product, customer, amount)) return;
    double d = tables::num(get(cash ? names::DISCMAS::Fld::MDCASH() : names::DISCMAS::Fld::MDCREDIT()));
    if (d + adjustment >= 0) d += adjustment;
    r.factor = discmas_cpp::less_by_factor<DISCMAS>(*this);
    r.scheme = get(names::DISCMAS::Fld::MDSCHDISC());
    const double less = tables::num(get(names::DISCMAS::Fld::MDLESS()));
    if (d == 0 && less != 0) {
        // the caller's discount stands
    } else if (d == 0) {
        r.discount = Value(0);
        r.no_discount = Value(true);
    } else {
        r.discount = Value(d);
    }
    if (tables::sys_text(names::SYSCONSTCLASS::Msg::DISCBASIS()) == "P" &&
        !rt::alltrim(rt::string_or_empty(tax_code)).empty() && taxes) {
        taxes->seek(tax_code, false);
        if (!rt::is_true(taxes->get(names::TAXTYPE::Fld::TXLESSMRP())))
            r.factor = 1 - (less + tables::num(taxes->get(names::TAXTYPE::Fld::TXLESSBY()))) / 100;
    }
}

bool DISCMAS::GETMDRATE(rt::Args a) {
    DiscountRate r;
    r.discount = a[5];
    r.no_discount = a[9];
    r.scheme = a[10];
    mdrate(tables::table_of(a[0]), a[1], a[2], a[3], rt::is_true(a[4]), a[7], a[8], a[11], tables::num(a[12]), r);
    rt::store(a, 5, r.discount);
    rt::store(a, 6, Value(r.factor));
    rt::store(a, 9, r.no_discount);
    rt::store(a, 10, r.scheme);
    return true;
}

Value DISCMAS::GETMDSPCOMRATE(const Value& category, const Value& group, const Value& product, const Value& customer) {
    if (SEEKDISC(category, group, product, customer, Value(0))) return get(names::DISCMAS::Fld::MDSPCOMRT());
    return Value(0);
}

// The keys of the layout before categories (party, group, product) are
// written with a blank category so that they line up with the present tag.
bool DISCMAS::SEEKDISCOLD(const Value& group, const Value& product, const Value& customer, const Value& amount) {
    const std::string c = rt::string_or_empty(customer), g = rt::string_or_empty(group),
                      p = rt::string_or_empty(product);
    const bool coded = !rt::alltrim(g).empty() || !rt::alltrim(p).empty();
    const double amt = coded ? 0 : tables::num(amount);
    if (amt != 0) {
        seek(Value(rt::padr(c, 7) + std::string(3 + 19, ' ') + rt::str(Value(amt + 1), 9, 2)), true);
        skip(-1);
        return !bof() && !eof() && tables::field_text(*this, names::DISCMAS::Fld::MDCUCODE()) == rt::padr(c, 7) &&
               tables::trimmed(*this, names::DISCMAS::Fld::MDGPCODE()).empty() &&
               tables::trimmed(*this, names::DISCMAS::Fld::MDPDCODE()).empty() &&
               tables::num(get(names::DISCMAS::Fld::MDMINAMT())) <= amt;
    }
    auto at = [&](bool party, bool grp, bool prd) {
        return seek(Value(rt::padr(party ? c : "", 7) + std::string(3, ' ') + rt::padr(grp ? g : "", 7) +
                          rt::padr(prd ? p : "", 12)),
                    false);
    };
    auto zero = [&] {
        return tables::num(get(names::DISCMAS::Fld::MDCASH())) == 0 &&
               tables::num(get(names::DISCMAS::Fld::MDCREDIT())) == 0;
    };
    auto again = [&](bool party, bool grp, bool prd) {
        at(party, grp, prd);
        return true;
    };
    if (at(1, 1, 1) || at(1, 1, 0)) return true;
    bool found = at(1, 0, 0);
    if (found && !eof()) {
        if (at(0, 1, 0)) {
            if (zero()) return true;
            if (at(0, 1, 1)) return true;
            return again(1, 0, 0);
        }
        if (at(0, 1, 1)) {
            if (zero()) return true;
            return again(1, 0, 0);
        }
        return again(1, 0, 0);
    }
    found = at(0, 1, 1) || at(0, 1, 0) || at(0, 0, 0);
    return found && !eof();
}

void DISCSUP::mdrate(const Value& group, const Value& product, const Value& supplier, const Value& amount,
                     const Value& category, DiscountRate& r, Value& found) {
    r.factor = 1;
    if (!SEEKDISC(category, group, product, supplier, amount)) return;
    const double d = tables::num(get(names::DISCSUP::Fld::MDCREDIT()));
    r.factor = discmas_cpp::less_by_factor<DISCSUP>(*this);
    found = Value(0);
    if (!(d == 0 && tables::num(get(names::DISCSUP::Fld::MDLESS())) != 0)) r.discount = Value(d);
}

bool DISCSUP::GETMDRATE(rt::Args a) {
    DiscountRate r;
    r.discount = a[5];
    Value found = a[9];
    mdrate(a[1], a[2], a[3], a[8], a[10], r, found);
    rt::store(a, 5, r.discount);
    rt::store(a, 6, Value(r.factor));
    rt::store(a, 9, found);
    return true;
}

Value CUDISCMAS::MDCUNAME() {
    return tables::attached_field(CUSTTBL, get(names::DISCMAS::Fld::MDCUCODE()), names::CUSTOMER::Fld::CUNAME());
}

Value CUDISCMAS::MDPDNAME() {
    if (tables::trimmed(*this, names::DISCMAS::Fld::MDPDCODE()).empty()) return Value("");
    return tables::attached_field(PRODTBL, get(names::DISCMAS::Fld::MDPDCODE()), names::C_PDMST::Fld::PDNAME());
}

Value SUDISCMAS::MDCUNAME() {
    return tables::attached_field(SUPTBL, get(names::DISCSUP::Fld::MDCUCODE()), names::SUPPLIER::Fld::SUNAME());
}

Value CUDISCMAS::PREINIT(rt::Args a) {
    CNAME = Value("DISCMAS.DBF");
    return DISCMAS::PREINIT(a);
}

Value SUDISCMAS::PREINIT(rt::Args a) {
    CNAME = Value("DISCSUP.DBF");
    return DISCSUP::PREINIT(a);
}

const rt::Class& DISCMAS::static_class() {
    static const rt::Class& c = core::table_class<DISCMAS>("DISCMAS", PDBFSERVER::static_class(), DISCMAS_decl::kTable)
                                    .declared()
                                    .build();
    return c;
}

const rt::Class& DISCSUP::static_class() {
    static const rt::Class& c = core::table_class<DISCSUP>("DISCSUP", PDBFSERVER::static_class(), DISCSUP_decl::kTable)
                                    .declared()
                                    .build();
    return c;
}

const rt::Class& CUDISCMAS::static_class() {
    using T = CUDISCMAS;
    static const rt::Class& c = rt::ClassDef<T>("CUDISCMAS", DISCMAS::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

const rt::Class& SUDISCMAS::static_class() {
    using T = SUDISCMAS;
    static const rt::Class& c = rt::ClassDef<T>("SUDISCMAS", DISCSUP::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}
