/*
 * Purchase and sales discounts are held in two tables of the same shape, which differ in the names
 * of their party and tax columns; shared PARTYCD and TXCD accesses hide that difference from
 * callers. A supplier search walks one product group in the purchase table, optionally limited to
 * a weekday. The two browse views turn codes into names through one helper, which searches tables
 * their user assigns and so moves the current record of those tables.
 */
#include "tables/qx-masters/discount.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "core/names.cls.h"
#include "core/tabledecl.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/stored.h"
#include "platform/runtime/strfuncs.h"
#include "tables/kit/attached.h"
#include "tables/kit/values.h"
#include "tables/kn-documents/ttran.names.h"
#include "tables/qx-masters/discount.names.h"
#include "tables/qx-masters/groups.names.h"
#include "tables/qx-masters/party.names.h"

namespace fsc = names::core::cls;

using rt::Value;

namespace C_DISMST_decl {

constexpr core::FieldDecl kFields[] = {
    {"SUPCD", &fsc::CHARACTER7, "Supplier Code"},     {"GPCD", &fsc::CHARACTER7, "Group Code"},
    {"TXPCD", &fsc::CHARACTER7, "Purchase Tax Type"}, {"CASH", &fsc::NUMERIC5_2, "Cash Discount"},
    {"CREDIT", &fsc::NUMERIC5_2, "Credit Discount"}, {"LESS", &fsc::NUMERIC5_2, "Less By"},
};
// DS_CD joins three seven-character codes into a 21-character key, one for each combination of
// supplier, group and tax type. DS_GS puts the group first, so the suppliers of a group stand
// together; GETBESTSUPPLIERGP relies on that.
constexpr core::TagDecl kTags[] = {{"DS_CD", "SUPCD+GPCD+TXPCD"}, {"DS_GS", "GPCD+SUPCD"}};
constexpr core::IndexDecl kIndexes[] = {{"C_DISMST.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace C_DISMST_decl

namespace C_DICMST_decl {

constexpr core::FieldDecl kFields[] = {
    {"CUCD", &fsc::CHARACTER7, "Customer Code"},       {"GPCD", &fsc::CHARACTER7, "Group Code"},
    {"TXSCD", &fsc::CHARACTER7, "Sale Tax Type"},     {"CASH", &fsc::NUMERIC5_2, "Cash Discount"},
    {"CREDIT", &fsc::NUMERIC5_2, "Credit Discount"}, {"LESS", &fsc::NUMERIC5_2, "Less By"},
};
// The counterparts of the purchase keys, with CUCD in the place of SUPCD and TXSCD in the place of
// TXPCD.
constexpr core::TagDecl kTags[] = {{"DC_CD", "CUCD+GPCD+TXSCD"}, {"DC_GC", "GPCD+CUCD"}};
constexpr core::IndexDecl kIndexes[] = {{"C_DICMST.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace C_DICMST_decl

// Code written against PARTYCD and TXCD works on either discount table: here they reach SUPCD and
// TXPCD, in C_DICMST they reach CUCD and TXSCD. The setters hand back what FIELDPUT returns.
Value C_DISMST::PARTYCD() { return get(::names::C_DISMST::Fld::SUPCD()); }
Value C_DISMST::SET_PARTYCD(const Value& v) { return FIELDPUT(Value(::names::C_DISMST::Fld::SUPCD()), v); }
Value C_DISMST::TXCD() { return get(::names::C_DISMST::Fld::TXPCD()); }
Value C_DISMST::SET_TXCD(const Value& v) { return FIELDPUT(Value(::names::C_DISMST::Fld::TXPCD()), v); }
Value C_DICMST::PARTYCD() { return get(::names::C_DICMST::Fld::CUCD()); }
Value C_DICMST::SET_PARTYCD(const Value& v) { return FIELDPUT(Value(::names::C_DICMST::Fld::CUCD()), v); }
Value C_DICMST::TXCD() { return get(::names::C_DICMST::Fld::TXSCD()); }
Value C_DICMST::SET_TXCD(const Value& v) { return FIELDPUT(Value(::names::C_DICMST::Fld::TXSCD()), v); }

// The view names its file itself, before the inherited PREINIT runs, so the CNAME set here is the
// one in place at that point.
Value DISMST_GPSUP::PREINIT(rt::Args a) {
    CNAME = Value("C_DISMST.DBF");
    return C_DISMST::PREINIT(a);
}

Value DICMST_GPCU::PREINIT(rt::Args a) {
    CNAME = Value("C_DICMST.DBF");
    return C_DICMST::PREINIT(a);
}

// With candidates S1 and S2 in the group, a proposal of S2 is kept, a proposal of S9 gives S1, and
// with no candidate at all S9 comes back unchanged. The search moves the current record of this
// table and of the supplier master passed in, and restores neither.
Value C_DISMST::GETBESTSUPPLIERGP(rt::Args a) {
    const Value& date = a[0];
    Value supplier = a[1];
    const std::string group = rt::string_or_empty(a[2]);
    DBFSERVER* suppliers = tables::attached(a[3]).get();
    // Day 0 means no weekday limit: a value that is not a date, or an empty date, lets every
    // supplier of the group count as a candidate.
    const int day = date.is_date() && !date.is_empty() ? rt::day_of_week(static_cast<int32_t>(date.date_value())) : 0;
    // The proposed supplier when it is among the group's candidates, else
    // the first of them: nothing is kept of the others, and the walk looks
    // at a stored text's run's time as it goes (it evaluates no text).
    const std::string proposed = rt::string_or_empty(supplier);
    // An optional keeps "no candidate yet" apart from a candidate whose code is blank.
    std::optional<Value> first;
    bool proposed_found = false;
    rt::StoredLoop loop;
    go_top();
    seek(Value(group), false);
    // The walk ends at the first record of another group, which is right only while DS_GS is the
    // active order. The comparison is on exact text, so the group must be passed just as the field
    // reads, padding included.
    for (; !eof() && rt::string_or_empty(get(::names::C_DISMST::Fld::GPCD())) == group; skip(1)) {
        loop.step();
        const Value code = get(::names::C_DISMST::Fld::SUPCD());
        // Puts the supplier master on this candidate, so that the WEEKDAY read below belongs to
        // it.
        if (suppliers) suppliers->seek(code, false);
        if (day != 0) {
            const Value weekday = suppliers ? rt::access(*suppliers, names::C_SUPMST::Msg::WEEKDAY()) : Value();
            // The continue still runs skip(1) from the loop header, so a supplier of another
            // weekday is passed over without ending the walk.
            if (tables::num(weekday) != day) continue;
        }
        if (rt::string_or_empty(code) == proposed) proposed_found = true;
        // Only the first match is stored, which in DS_GS order is the lowest supplier code that
        // qualifies. A supplier listed again under another tax type changes nothing.
        if (!first) first = Value(rt::string_or_empty(code));
    }
    // The proposal wins in two cases: it was met among the candidates, or there were none to
    // replace it.
    return !first || proposed_found ? supplier : *first;
}

namespace qx_discount {

// The name of a code of a browse view, or what a blank code stands for.
Value view_name(DBFSERVER& row, rt::Symbol code_field, rt::Symbol other_field, const Value& table,
                rt::Symbol name_access, const char* all_both, const char* all_one) {
    const Value code = row.get(code_field);
    // A blank code never reaches the lookup table. Texts are padded to 30, the exact length of
    // "<<All Group and All Supplier>>", so "<<All Group>>" with its 13 characters gains 17 blanks.
    if (rt::alltrim(rt::string_or_empty(code)).empty()) {
        const bool other_blank = rt::alltrim(rt::string_or_empty(row.get(other_field))).empty();
        return Value(rt::padr(other_blank ? all_both : all_one, 30));
    }
    DBFSERVER* t = tables::attached(table).get();
    // Without an attached table a non-blank code yields an empty Value, not a text.
    if (!t) return Value();
    t->seek(code, false);
    // The name may be a computed access of the table's class or a plain field, so the class is
    // asked first and the field is read otherwise.
    return rt::is_access(*t, name_access) ? rt::access(*t, name_access) : t->get(name_access);
}

}  // namespace qx_discount

Value DISMST_GPSUP::GROUPNAME() {
    return qx_discount::view_name(*this, ::names::C_DISMST::Fld::GPCD(), ::names::C_DISMST::Fld::SUPCD(), GROUPTBL,
                                  names::C_GROUP::Fld::GPNAME(), "<<All Group and All Supplier>>", "<<All Group>>");
}

// The party is the main code here and the group the other one, the reverse of GROUPNAME, so a row
// with both blank puts the supplier first in its text. GPCD is the same symbol in both tables'
// names.
Value DISMST_GPSUP::PARTYNAME() {
    return qx_discount::view_name(*this, ::names::C_DISMST::Fld::SUPCD(), ::names::C_DICMST::Fld::GPCD(), SUPCUMSTTBL,
                                  names::TTRAN::Fld::PARTYNAME(), "<<All Supplier and All Group>>", "<<All Supplier>>");
}

Value DICMST_GPCU::GROUPNAME() {
    return qx_discount::view_name(*this, ::names::C_DICMST::Fld::GPCD(), ::names::C_DICMST::Fld::CUCD(), GROUPTBL,
                                  names::C_GROUP::Fld::GPNAME(), "<<All Group and All Customer>>", "<<All Group>>");
}

Value DICMST_GPCU::PARTYNAME() {
    return qx_discount::view_name(*this, ::names::C_DICMST::Fld::CUCD(), ::names::C_DICMST::Fld::GPCD(), SUPCUMSTTBL,
                                  names::TTRAN::Fld::PARTYNAME(), "<<All Customer and All Group>>", "<<All Customer>>");
}

const rt::Class& C_DISMST::static_class() {
    using T = C_DISMST;
    // The assign calls tie the setters to the same runtime names as the readers; RT_ACCESS in the
    // header lists the names without mentioning the setters.
    static const rt::Class& c = core::table_class<T>("C_DISMST", DBFSERVER::static_class(), C_DISMST_decl::kTable)
                                    .declared()
                                    .assign("PARTYCD", &T::SET_PARTYCD)
                                    .assign("TXCD", &T::SET_TXCD)
                                    .build();
    return c;
}

const rt::Class& C_DICMST::static_class() {
    using T = C_DICMST;
    static const rt::Class& c = core::table_class<T>("C_DICMST", DBFSERVER::static_class(), C_DICMST_decl::kTable)
                                    .declared()
                                    .assign("PARTYCD", &T::SET_PARTYCD)
                                    .assign("TXCD", &T::SET_TXCD)
                                    .build();
    return c;
}

const rt::Class& DISMST_GPSUP::static_class() {
    using T = DISMST_GPSUP;
    static const rt::Class& c = rt::ClassDef<T>("DISMST_GPSUP", C_DISMST::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

const rt::Class& DICMST_GPCU::static_class() {
    using T = DICMST_GPCU;
    static const rt::Class& c = rt::ClassDef<T>("DICMST_GPCU", C_DICMST::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}
