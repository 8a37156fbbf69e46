/*
 * Proposes new codes for tax types and lists the tax types whose code no scanned table uses.
 * GENTAXCODE reads the tax types twice, first to collect the codes in use, then to build each
 * proposal from a type letter, a rate digit and the old suffix. CHECKTAXMAST first collects the
 * codes from the other tables and then reports the tax types not among them. Both return rows of
 * the same 17 columns, write nothing back, and give an empty array if the tax types cannot be
 * opened.
 */
#include "trade/codesuggest.h"

#include <algorithm>
#include <set>
#include <vector>

#include "core/context.h"
#include "core/curcompany.names.h"
#include "core/dbfserver.h"
#include "core/tableof.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/object.h"
#include "platform/runtime/strfuncs.h"
#include "tables/common/category.names.h"
#include "tables/common/names.cls.h"
#include "tables/common/product.names.h"
#include "tables/common/taxtype.names.h"
#include "tables/kit/byname.h"
#include "tables/kit/values.h"
#include "tables/kn-stock/names.cls.h"
#include "tables/kn-stock/packing.names.h"
#include "tables/qx-masters/discount.names.h"
#include "tables/qx-masters/names.cls.h"
#include "tables/second-edition-sales/nac.names.h"
#include "tables/second-edition-sales/names.cls.h"
#include "tables/second-edition-sales/proforma.names.h"
#include "tables/second-edition-stock/challan.names.h"
#include "tables/second-edition-stock/cstock.names.h"
#include "tables/second-edition-stock/names.cls.h"
#include "tables/second-edition-stock/smallstock.names.h"
#include "trade/taxcodes.h"

class TAXTYPE;

using rt::Value;

namespace codesuggest_cpp {

// Searched as one text; the slashes keep the end of one code and the start of the next from
// forming a match.
constexpr const char* kCompositionCodes = "PC0/PC1/PC2/PC3/PC4/SC0/SC1/SC2/SC3/SC4";

bool one_of(const std::string& c, const char* set) {
    // The length test turns away an empty text, which find would report at position 0, as well as
    // longer ones.
    return c.size() == 1 && std::string(set).find(c) != std::string::npos;
}

std::string company_state() {
    // Without a company object the state is empty, and the rate rules for other states apply.
    const Value state =
        GOCURCOMPANY.is_object() ? rt::access(GOCURCOMPANY, names::CURCOMPANYCLASS::Msg::STATE()) : Value();
    std::string s = rt::alltrim(rt::string_or_empty(state));
    // Upper case lets the comparison ignore how the state was typed. The cast matters because
    // toupper is undefined for negative char values.
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace codesuggest_cpp

namespace trade {

std::string CGETTAXTYPE(const Value& code, bool third) {
    const std::string c = rt::alltrim(rt::substr(rt::alltrim(rt::string_or_empty(code)), 1, 3));
    std::string taken = "V";
    // A listed digit in third place is taken as the rate, so the type is the letter before it:
    // "SM2" gives "M", while "SXR" gives "R". The third argument forces the last character. Codes
    // not three characters long keep "V".
    if (c.size() == 3)
        taken = codesuggest_cpp::one_of(c.substr(2, 1), "012346789") && !third ? c.substr(1, 1) : c.substr(2, 1);
    // A character outside the five known letters becomes "S".
    return codesuggest_cpp::one_of(taken, "MRCVT") ? taken : "S";
}

std::string CGETTAXRATE(double rate, bool between_states) {
    // Between states the digit is the rate itself, for whole rates from 0 to 4; 2.5 gives an empty
    // text. Within a state the digits are slab numbers, so a rate of 4 gives "4" here but "1"
    // below.
    if (between_states) {
        for (int r = 0; r <= 4; ++r)
            if (rate == r) return std::to_string(r);
        return "";
    }
    if (rate == 0) return "0";
    if (rate == 1) return "3";
    if (rate == 4) return "1";
    const bool rajasthan = codesuggest_cpp::company_state() == "RAJASTHAN";
    // The same rate can fall into different slabs: 12.5 gives "2" elsewhere but "4" in Rajasthan,
    // where 14 takes that place.
    if (rate == (rajasthan ? 14 : 12.5)) return "2";
    return "4";
}

std::string CGETTAXCODE(const Value& first, const Value& second, const Value& third) {
    return rt::string_or_empty(first) + rt::string_or_empty(second) + rt::string_or_empty(third);
}

rt::Array GENTAXCODE() {
    rt::Array out;
    auto taxes = tables::open_checked(names::tables_common::cls::TAXTYPE(), Value());
    if (!taxes) return out;
    std::vector<std::string> taken;
    // This pass must finish before any proposal is made, since a proposal may clash with a code on
    // a later row.
    for (taxes->go_top(); !taxes->eof(); taxes->skip(1))
        taken.push_back(tables::trimmed(*taxes, ::names::TAXTYPE::Fld::TXSEQNO()));
    for (taxes->go_top(); !taxes->eof(); taxes->skip(1)) {
        core::TableOf<TAXTYPE>& t = *taxes;
        const std::string seq = rt::string_or_empty(t.get(::names::TAXTYPE::Fld::TXSEQNO()));
        const std::string trimmed = rt::alltrim(seq);
        const std::string flag = rt::string_or_empty(t.get(::names::TAXTYPE::Fld::TXFLAG()));
        const bool between = rt::is_true(t.get(::names::TAXTYPE::Fld::TXCSTFLAG()));
        const double rate = tables::num(t.get(::names::TAXTYPE::Fld::TXRSTRATE()));
        std::string type, slab, form, base;
        if (between) {
            type = "V";
            // The slab is kept from the old code's third character instead of being worked out
            // from the rate.
            slab = rt::substr(seq, 3, 1);
            const std::string f = tables::trimmed(t, ::names::TAXTYPE::Fld::TXFORM());
            // Form "C" is replaced by its rate digit, and other forms go in as they are. A sale on
            // form C at 2% with slab "1" becomes "I21".
            form = f == "C" ? CGETTAXRATE(rate, true) : f;
            base = std::string(flag == "S" ? "I" : "C") + form + slab;
        } else {
            type = CGETTAXTYPE(Value(seq));
            slab = CGETTAXRATE(rate);
            const std::string first3 = rt::substr(seq, 1, 3), first3_trimmed = rt::substr(trimmed, 1, 3);
            const std::string& list = flag == "S" ? standard_sale_codes() : standard_purchase_codes();
            // A code whose first three characters are already on one of the lists keeps them. The
            // empty tests are needed because an empty text would be found in either list.
            if ((!rt::alltrim(first3).empty() &&
                 std::string(codesuggest_cpp::kCompositionCodes).find(first3) != std::string::npos) ||
                (!first3_trimmed.empty() && list.find(first3_trimmed) != std::string::npos))
                base = rt::alltrim(first3);
            else
                base = flag + type + slab;
        }
        // Whatever follows the third character of the old code is carried over, so only the stem
        // changes.
        const std::string stem = rt::alltrim(base + rt::substr(seq, 4));
        std::string candidate = stem;
        // The row's own code is among those taken, so without this test a correct code would clash
        // with itself and be numbered. A real clash on "SV1" tries "SV1_1", then "SV1_2", until
        // one is free.
        if (candidate != trimmed) {
            for (int n = 1; std::find(taken.begin(), taken.end(), candidate) != taken.end(); ++n)
                candidate = stem + "_" + std::to_string(n);
        }
        // Rows whose code already fits are left out of the result.
        if (candidate == trimmed) continue;
        rt::Array row;
        for (const Value& v :
             {Value(false), Value(seq), Value(type), Value(slab), t.get(::names::TAXTYPE::Fld::TXCSTFLAG()),
              t.get(::names::TAXTYPE::Fld::TXFORM()), Value(form), Value(candidate),
              Value(candidate.empty() ? "Insufficient Data to Suggest Code" : ""),
              t.get(::names::TAXTYPE::Fld::TXRSTRATE()), t.get(::names::TAXTYPE::Fld::TXPOSTAC()),
              t.get(::names::TAXTYPE::Fld::TXTAXAC()), t.get(::names::TAXTYPE::Fld::TXSCHRG()),
              t.get(::names::TAXTYPE::Fld::TXABTRATE()), t.get(::names::TAXTYPE::Fld::TXABTFLAG()),
              t.get(::names::TAXTYPE::Fld::TXMRPFLAG()), t.get(::names::TAXTYPE::Fld::TXFLAG())})
            row.add(v);
        out.add(Value(row));
        // Reserves the proposal so that a later row is not offered the same one. The old code
        // stays reserved too.
        taken.push_back(candidate);
    }
    tables::close_table(taxes);
    return out;
}

}  // namespace trade

namespace trade {

rt::Array CHECKTAXMAST() {
    rt::Array out;
    // Every code a looked-up field holds, gathered once per table: the
    // permanent orders of the tables stay as they are.
    struct Lookup {
        rt::Symbol table;
        std::initializer_list<rt::NameConstant> fields;
    };
    const Lookup lookups[] = {
        {names::tables_common::cls::PRODUCT(), {&names::PRODUCT::Fld::PDSTXSEQNO, &names::PRODUCT::Fld::PDPTXSEQNO}},
        {names::tables_common::cls::CATMST(), {&names::CATMST::Fld::TXSCD, &names::CATMST::Fld::TXPCD}},
        {names::tables_second_edition_stock::cls::C_STOCK(), {&names::C_STOCK::Fld::TXCD}},
        {names::tables_second_edition_sales::cls::C_NCDTL(), {&names::C_NCDTL::Fld::TXCD}},
        {names::tables_second_edition_sales::cls::PERDTL(), {&names::PERDTL::Fld::TXCD}},
        {names::tables_second_edition_stock::cls::C_PKDTL(), {&names::C_PKDTL::Fld::TXCD}},
        {names::tables_kn_stock::cls::PACKING(), {&names::PACKING::Fld::PKTXSEQNO}},
        {names::tables_second_edition_stock::cls::C_SVDTL2(), {&names::C_SVDTL2::Fld::TXCD}},
        {names::tables_qx_masters::cls::C_DISMST(), {&names::C_DISMST::Fld::TXPCD}}};
    // Trailing blanks are cut and the code padded again, so that fields of different widths
    // compare equal. Both sides of the comparison must go through this key.
    auto key = [](const Value& v) { return rt::padr(rt::rtrim(rt::string_or_empty(v)), 7); };
    std::set<std::string> used;
    for (const Lookup& l : lookups) {
        auto t = tables::open_checked(l.table, Value(), true);
        // A table that does not open is passed over, and its codes do not count as used.
        if (!t) continue;
        for (t->go_top(); !t->eof(); t->skip(1))
            for (rt::NameConstant f : l.fields) used.insert(key(t->get(f())));
        tables::close_table(t);
    }
    auto taxes = tables::open_checked(names::tables_common::cls::TAXTYPE(), Value());
    if (!taxes) return out;
    for (taxes->go_top(); !taxes->eof(); taxes->skip(1)) {
        core::TableOf<TAXTYPE>& t = *taxes;
        if (used.count(key(t.get(::names::TAXTYPE::Fld::TXSEQNO())))) continue;
        rt::Array row;
        row.add(Value(true));
        row.add(t.get(::names::TAXTYPE::Fld::TXSEQNO()));
        // Seven blanks fill the places that GENTAXCODE uses from the type to the message, so the
        // rate is the tenth value in both results. The leading value differs: true here, false
        // there.
        for (int i = 0; i < 7; ++i) row.add(Value(""));
        for (const rt::Symbol& f :
             {names::TAXTYPE::Fld::TXRSTRATE(), names::TAXTYPE::Fld::TXPOSTAC(), names::TAXTYPE::Fld::TXTAXAC(),
              names::TAXTYPE::Fld::TXSCHRG(), names::TAXTYPE::Fld::TXABTRATE(), names::TAXTYPE::Fld::TXABTFLAG(),
              names::TAXTYPE::Fld::TXMRPFLAG(), names::TAXTYPE::Fld::TXFLAG()})
            row.add(t.get(f));
        out.add(Value(row));
    }
    tables::close_table(taxes);
    return out;
}

}  // namespace trade
