/*
 * Reads the main, scheme and lot discounts of an entry line whatever table it belongs to. Each
 * getter resolves the line to its table, finds by dynamic_cast which field symbols fit that class,
 * and reads the field through them. A class of the other edition, or a null table, matches no cast
 * and gives the neutral "%" or 0. The editions differ in their switches: the first gates only the
 * main type by settings, the second only the scheme and lot discounts.
 */
#include "trade/discounts.h"

#include <cmath>

#include "platform/runtime/convert.h"
#include "platform/runtime/text.h"
#include "settings/sysconst.names.h"
#include "tables/exchange/exchange.names.h"
#include "tables/kit/attached.h"
#include "tables/kit/settings.h"
#include "tables/kit/values.h"
#include "tables/kn-stock/notes.h"
#include "tables/kn-stock/notes.names.h"
#include "tables/kn-stock/packing.h"
#include "tables/kn-stock/packing.names.h"
#include "tables/kn-stock/stock.h"
#include "tables/kn-stock/stock.names.h"
#include "tables/second-edition-stock/challan.h"
#include "tables/second-edition-stock/challan.names.h"
#include "tables/second-edition-stock/cstock.h"
#include "tables/second-edition-stock/cstock.names.h"
#include "trade/taxline.names.h"

using rt::Value;

namespace discounts_cpp {

// Holds field symbols, not values, so one getter can serve tables that name the same discount
// differently.
struct LineFields {
    rt::Symbol type, scheme, scheme_type, lot;
};

// The discount fields of a first-edition line, or null for another class.
const LineFields* first_edition_fields(DBFSERVER* line) {
    static const LineFields stock{names::STOCK::Fld::STDISCTYPE(), names::STOCK::Fld::STSDISCOUN(),
                                  names::STOCK::Fld::STSDISCTYP(), names::STOCK::Fld::STLOTDISC()};
    static const LineFields packing{names::PACKING::Fld::PKDISCTYPE(), names::PACKING::Fld::PKSDISCOUN(),
                                    names::PACKING::Fld::PKSDISCTYP(), names::PACKING::Fld::PKLOTDISC()};
    // One set serves both CRDRDTL and CR2DTL, so the two tables must keep these field names alike.
    static const LineFields note{names::CR2DTL::Fld::CDDISCTYPE(), names::CR2DTL::Fld::CDSDISCOUN(),
                                 names::CR2DTL::Fld::CDSDISCTYP(), names::KNTAXSYSITEM::Msg::CDLOTDISC()};
    if (dynamic_cast<STOCK*>(line)) return &stock;
    if (dynamic_cast<PACKING*>(line)) return &packing;
    if (dynamic_cast<CRDRDTL*>(line) || dynamic_cast<CR2DTL*>(line)) return &note;
    return nullptr;
}

// The main discount's type and the lot discount of a second-edition line,
// each table's own (they are named alike), or null for another class.
struct SecondEditionFields {
    rt::Symbol type, lot;
};

const SecondEditionFields* second_edition_fields(DBFSERVER* line) {
    static const SecondEditionFields stock{names::C_STOCK::Fld::DISCTYPE(), names::C_STOCK::Fld::LOTDISC()};
    static const SecondEditionFields packing{names::C_PKDTL::Fld::DISCTYPE(), names::C_PKDTL::Fld::LOTDISC()};
    static const SecondEditionFields slip{names::C_SPKDTL::Fld::DISCTYPE(), names::C_SPKDTL::Fld::LOTDISC()};
    if (dynamic_cast<C_STOCK*>(line)) return &stock;
    if (dynamic_cast<C_PKDTL*>(line)) return &packing;
    if (dynamic_cast<C_SPKDTL*>(line)) return &slip;
    return nullptr;
}

// Gives back the line itself when its class is one of the three, else null. The scheme fields need
// no symbol set because one name fits all three tables.
DBFSERVER* second_edition_line(DBFSERVER* line) {
    if (dynamic_cast<C_STOCK*>(line) || dynamic_cast<C_PKDTL*>(line) || dynamic_cast<C_SPKDTL*>(line)) return line;
    return nullptr;
}

std::string known_type(const Value& v) {
    const std::string t = rt::string_or_empty(v);
    // The match is exact: a blank, a lower-case "r" or an unknown letter becomes "%".
    return t == "R" || t == "W" ? t : std::string("%");
}

// The company lets lines carry their own main discount type.
bool line_types_honoured() {
    const std::string setting = tables::sys_text(names::SYSCONSTCLASS::Msg::DISCTYPE());
    // The setting is looked for inside "RW", not the other way round, so "R", "W" and "RW" pass
    // while "%" and "WR" do not. The empty check is needed because find() reports an empty text at
    // position 0, which would switch line types on.
    const bool in_rw = !setting.empty() && std::string("RW").find(setting) != std::string::npos;
    return in_rw || tables::sys_flag(names::SYSCONSTCLASS::Msg::EDTDISCTYPE());
}

}  // namespace discounts_cpp

namespace trade {

using discounts_cpp::first_edition_fields;
using discounts_cpp::second_edition_fields;
using discounts_cpp::second_edition_line;

bool line_discount_types_honoured() { return discounts_cpp::line_types_honoured(); }

// Applies the rule of known_type to a text already in hand; the two must change together, or
// callers using this one would disagree with GETDISCTYPE.
std::string discount_type_of(std::string_view own) {
    return own == "R" || own == "W" ? std::string(own) : std::string("%");
}

std::string GETDISCTYPE(const Value& line) {
    // With line types off the answer is "%" before the line is looked at, whatever its field
    // holds.
    if (!discounts_cpp::line_types_honoured()) return "%";
    DBFSERVER* t = tables::table_of(line);
    const auto* f = first_edition_fields(t);
    return f ? discounts_cpp::known_type(t->get(f->type)) : std::string("%");
}

// No setting is asked here, unlike in CGETSCHDISC: a stored scheme discount counts at all times.
double GETSCHDISC(const Value& line) {
    DBFSERVER* t = tables::table_of(line);
    const auto* f = first_edition_fields(t);
    return f ? tables::num(t->get(f->scheme)) : 0;
}

std::string GETSDISCTYPE(const Value& line) {
    DBFSERVER* t = tables::table_of(line);
    const auto* f = first_edition_fields(t);
    return f ? discounts_cpp::known_type(t->get(f->scheme_type)) : std::string("%");
}

double GETLOTDISC(const Value& line) {
    DBFSERVER* t = tables::table_of(line);
    const auto* f = first_edition_fields(t);
    return f ? tables::num(t->get(f->lot)) : 0;
}

std::string CGETDISCTYPE(const Value& line) {
    DBFSERVER* t = tables::table_of(line);
    const auto* f = second_edition_fields(t);
    // A field set is found only for a non-null table, so testing f also guards the read through t.
    // "W" is not a type in this edition and gives "%".
    return f && rt::string_or_empty(t->get(f->type)) == "R" ? "R" : "%";
}

double CGETSCHDISC(const Value& line) {
    // With the switch off a stored rate is ignored, not erased; it counts again once the switch is
    // on. CGETSDISCTYPE asks the same switch, so rate and type turn neutral together.
    if (!tables::sys_flag(names::SYSCONSTCLASS::Msg::EDITSCHDISC())) return 0;
    DBFSERVER* t = second_edition_line(tables::table_of(line));
    // The symbol comes from EXINVDTL but is read from all three line tables, which therefore must
    // share the field name SDISCRT.
    return t ? tables::num(t->get(names::EXINVDTL::Fld::SDISCRT())) : 0;
}

std::string CGETSDISCTYPE(const Value& line) {
    if (!tables::sys_flag(names::SYSCONSTCLASS::Msg::EDITSCHDISC())) return "%";
    DBFSERVER* t = second_edition_line(tables::table_of(line));
    return t && rt::string_or_empty(t->get(names::EXINVDTL::Fld::SDISCTYPE())) == "R" ? "R" : "%";
}

double CGETLOTDISC(const Value& line) {
    if (!tables::sys_flag(names::SYSCONSTCLASS::Msg::EDITLOTDISC())) return 0;
    DBFSERVER* t = tables::table_of(line);
    const auto* f = second_edition_fields(t);
    return f ? tables::num(t->get(f->lot)) : 0;
}

// trunc() cuts toward zero, so -2.05 gives -0.05, where floor() would give 0.95. Rounding comes
// after the subtraction and clears its binary residue: 2.057 gives 0.06. It can also reach a whole
// unit, as 2.999 gives 1.
double decpart(double n) { return rt::round_half_away(n - std::trunc(n), 2); }

}  // namespace trade
