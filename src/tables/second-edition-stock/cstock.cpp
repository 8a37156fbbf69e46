/*
 * Defines the stock ledger: its index keys, its field list, the figures worked out from the
 * current row, and the kind of movement a row stands for. stock_kind maps two series codes to a
 * caption and the receipt and issue flags, and both the caption and the yes/no methods go through
 * it. The charged and free shares and the amount all start from DECIMALTOTQTY, the quantity as a
 * decimal number of packs. These figures are computed anew at each call, so they follow the record
 * position.
 */
#include "tables/second-edition-stock/cstock.h"

#include <cmath>

#include "core/names.cls.h"
#include "core/tabledecl.h"
#include "platform/dbf/messages.h"
#include "platform/dbf/names.cls.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/text.h"
#include "tables/kit/values.h"
#include "tables/second-edition-stock/cstock.names.h"
#include "tables/second-edition-stock/cstockfields.h"
#include "util/helpers.h"
#include "util/words.h"

namespace fsc = names::core::cls;
namespace dbfsc = names::platform_dbf::cls;

using rt::Value;

namespace C_STOCK_decl {

// STSEQNO is padded with zeros to six places so that text order equals number order: 000007 sorts
// before 000040, where 7 would sort after 40. DTOS does the same for dates.
constexpr core::TagDecl kTags[] = {
    {"St_no", "STSR+STSEQSR+PadL(STSEQNO,6,\"0\")+STISEQNO", "", core::kKeyBlock},
    {"St_pb", "PDCD+BHNO+STSR+DTOS(STDATE)", "", core::kKeyBlock},
    {"St_dt", "PDCD+DTOS(STDATE)", "", core::kKeyBlock},
    {"ST_IS", "STISEQSR", "", core::kKeyBlock},
    {"ST_TX", "PADR(ALLTRIM(TXCD),7)"},
    {"St_Lc", "STLOCCODE+PDCD+BHNO", "", core::kKeyBlock},
    {"St_St", "STSTOCKIST+PDCD+DTOS(STDATE)", "", core::kKeyBlock},
};
constexpr core::IndexDecl kIndexes[] = {{"C_STOCK.CDX", kTags}};
constexpr core::TableDecl kTable{{}, kIndexes};  // FIELDDESC is the class's own
// Position in kFields counted from 1, as rows.at() is used below; adding or removing a field
// before it means changing this number too.
constexpr size_t kPartRow = 24;

}  // namespace C_STOCK_decl

namespace qx_stock {

// Compares whole strings and respects case, so a padded code does not match.
bool one_of(const std::string& s, std::initializer_list<const char*> values) {
    for (const char* v : values)
        if (s == v) return true;
    return false;
}

}  // namespace qx_stock

namespace second_edition {

int64_t extra_field_width() {
    return rt::access(core::make_field_spec(::names::core::cls::PARTFS()), dbf::msg::LENGTH()).as_int();
}

// The flags are receipt, then issue, and both may be false. Series T shows the three outcomes:
// with M it is a receipt, with P, e or b neither, with anything else an issue. An unknown series
// gives an empty caption and no flag.
StockKind stock_kind(const std::string& sr, const std::string& sq) {
    using qx_stock::one_of;
    if (sr == "P") return {"Purchase", true, false};
    if (sr == "Q") return {"Cash Purch", true, false};
    if (sr == "K") return {"Purc.Chln", true, false};
    if (one_of(sr, {"T", "t"})) {
        if (sq == "M") return {"PurcReturn", true, false};
        if (one_of(sq, {"P", "e", "b"})) return {"PurcReturn", false, false};
        return {"PurcReturn", false, true};
    }
    if (one_of(sr, {"M", "m"})) {
        if (sq == "M") return {"Repl.Rcpt", true, false};
        if (one_of(sq, {"P", "e", "b"})) return {"Purc.Ret.", false, false};
        return {"Purc.Ret.", false, true};
    }
    if (one_of(sr, {"R", "r"})) return {"SaleReturn", true, false};
    if (one_of(sr, {"o", "i"})) return {"SaleRet(W)", false, sq == "M"};
    if (one_of(sr, {"N", "n"}))
        return sq == "M" ? StockKind{"Repl.Issue", false, true} : StockKind{"Sale Ret.", false, false};
    if (sr == "C") return {"Cash Sale", false, true};
    // A sale counts as an issue only under S or x; under other codes it keeps its caption but has
    // neither flag.
    if (sr == "S") return {"Sale", false, one_of(sq, {"S", "x"})};
    if (sr == "U") {
        if (sq == "+") return {"Surplus", true, false};
        if (sq == "-") return {"Shortage", false, true};
        return {"", false, false};
    }
    if (sr == "D") return {"Hold", false, true};
    if (sr == "I") return {"WholeSale", false, true};
    if (sr == "H") return {"Sale Chln", false, true};
    if (sr == "Y") return {"Prod In", false, true};
    if (sr == "Z") return {"Prod Out", true, false};
    return {"", false, false};
}

}  // namespace second_edition

Value C_STOCK::FIELDDESC() {
    rt::Array rows = core::build_fields(C_STOCK_decl::kFields);
    // The row at kPartRow belongs to the table only when the PARTFS field has a width; otherwise
    // the list is rebuilt without it.
    if (second_edition::extra_field_width() > 0) return Value(rows);
    rt::Array without;
    for (size_t i = 1; i <= rows.size(); ++i)
        if (i != C_STOCK_decl::kPartRow) without.add(rows.at(i));
    return Value(without);
}

// 4 packs and 5 loose units with a factor of 10 give 4.5.
double C_STOCK::DECIMALTOTQTY() {
    return tables::num(get(::names::C_STOCK::Fld::TOTQTY1())) +
           tables::num(ADVDIV(get(::names::C_STOCK::Fld::TOTQTY2()), get(::names::C_STOCK::Fld::CONVFACTOR())));
}

double C_STOCK::CHARGEQTYFACTOR() {
    double b = tables::num(get(::names::C_STOCK::Fld::SCHBASEQTY())),
           f = tables::num(get(::names::C_STOCK::Fld::SCHFREEQTY()));
    // A scheme of 10 with 1 free charges 10/11 of the quantity. Without a scheme the factor is 1,
    // and the test also keeps 0/0 out.
    return b > 0 || f > 0 ? b / (b + f) : 1.0;
}

double C_STOCK::CHARGEQTY() { return DECIMALTOTQTY() * CHARGEQTYFACTOR(); }
// Taken as the remainder, not through FREEQTYFACTOR, so that it complements the charged share: 11
// packs at 10 with 1 free split into 10 and 1.
double C_STOCK::FREEQTY() { return DECIMALTOTQTY() - CHARGEQTY(); }

double C_STOCK::FREEQTYFACTOR() {
    double b = tables::num(get(::names::C_STOCK::Fld::SCHBASEQTY())),
           f = tables::num(get(::names::C_STOCK::Fld::SCHFREEQTY()));
    return f > 0 ? f / (f + b) : 0.0;
}

int64_t C_STOCK::INTQTY1() {
    // Cuts towards zero, so -2.7 becomes -2.
    return static_cast<int64_t>(std::trunc(tables::num(get(::names::C_STOCK::Fld::TOTQTY1()))));
}
int64_t C_STOCK::INTQTY2() {
    return static_cast<int64_t>(std::trunc(tables::num(get(::names::C_STOCK::Fld::TOTQTY2()))));
}

double C_STOCK::STAMOUNT() {
    // Rounds once, after the multiplication: 4.5 packs at 11.25 are 50.625, which becomes 50.63.
    return rt::round_half_away(DECIMALTOTQTY() * tables::num(get(::names::C_STOCK::Fld::NETRT())), 2);
}

std::string C_STOCK::EXPDT() { return rt::right(DTOC2(get(::names::C_STOCK::Fld::EXPIRY())), 5); }

std::string C_STOCK::TRANTYPE() {
    auto kind = second_edition::stock_kind(rt::string_or_empty(get(::names::C_STOCK::Fld::STSR())),
                                           rt::string_or_empty(get(::names::C_STOCK::Fld::STISEQSR())));
    // The longest captions have exactly ten characters, so none is cut; an unknown series yields
    // ten blanks.
    return rt::padr(kind.caption, 10);
}

namespace qx_stock {

// A blank series means the current row: both codes then come from the record and sequence_series
// is ignored.
second_edition::StockKind kind_of(C_STOCK& s, const Value& series, const Value& sequence_series) {
    std::string sr = rt::string_or_empty(series);
    if (rt::alltrim(sr).empty())
        return second_edition::stock_kind(rt::string_or_empty(s.get(::names::C_STOCK::Fld::STSR())),
                                          rt::string_or_empty(s.get(::names::C_STOCK::Fld::STISEQSR())));
    return second_edition::stock_kind(sr, rt::string_or_empty(sequence_series));
}

}  // namespace qx_stock

bool C_STOCK::ISISSUESR(const Value& series, const Value& sequence_series) {
    return qx_stock::kind_of(*this, series, sequence_series).issue;
}

// Not the opposite of ISISSUESR: for some codes both are false, so neither can be derived by
// negating the other.
bool C_STOCK::ISRECEIPTSR(const Value& series, const Value& sequence_series) {
    return qx_stock::kind_of(*this, series, sequence_series).receipt;
}

const rt::Class& C_STOCK::static_class() {
    using T = C_STOCK;
    // A function-level static: the class is built on the first call, and later calls return the
    // same object.
    static const rt::Class& c = core::table_class<T>("C_STOCK", DBFSERVER::static_class(), C_STOCK_decl::kTable)
                                    .declared()
                                    .build();
    return c;
}
