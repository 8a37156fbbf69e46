/*
 * Declares the stock ledger with its history and export copies, and works out quantities, rates,
 * amounts and display texts from a ledger line. The letter in STSR steers nearly everything: it
 * gives the direction of the movement, the wording, whether a customer or a supplier is meant, and
 * whether STRATE is a rate or an amount. The arithmetic sits in free functions in kn_stock that
 * take plain numbers, and the table methods read the current record's columns and pass them on.
 * Those methods therefore need the table positioned on the wanted line first.
 */
#include "tables/kn-stock/stock.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

#include "core/context.h"
#include "core/names.cls.h"
#include "core/tabledecl.h"
#include "platform/dbf/names.cls.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/text.h"
#include "settings/knconst.h"
#include "settings/sysconst.names.h"
#include "tables/common/names.cls.h"
#include "tables/common/party.names.h"
#include "tables/common/product.names.h"
#include "tables/exchange/exports.h"
#include "tables/kit/attached.h"
#include "tables/kit/batchkey.h"
#include "tables/kit/byname.h"
#include "tables/kit/declare.h"
#include "tables/kit/linevalues.h"
#include "tables/kit/quantities.h"
#include "tables/kit/values.h"
#include "tables/kn-stock/stock.names.h"
#include "tables/names.msg.h"
#include "util/context.h"
#include "util/helpers.h"
#include "util/words.h"

namespace fsc = names::core::cls;
namespace dbfsc = names::platform_dbf::cls;

using rt::Value;

namespace STOCK_decl {

// The ledger's columns; STHIST has the same.
constexpr core::FieldDecl kFields[] = {
    {"STSR", &fsc::CHARACTER1, "SSeries"},
    {"STSERIES", &fsc::CHARACTER1, "Series"},
    {"STLOCCODE", &fsc::CHARACTER2, "Location"},
    {"STSEQNO", &fsc::NUMERIC6, "Seq.No."},
    {"STDATE", &dbfsc::DATEFS, "Date"},
    {"STOSEQNO", &fsc::NUMERIC6, "Sale/Puc.Challan iseqno"},
    {"STPDCODE", &fsc::CHARACTER12, "Product Code"},
    {"STBHNO", &fsc::BNOWIDTHFS, "Batch No."},
    {"STRATE", &fsc::RATEFS3DEC, "Rate"},
    {"STEXTDON", &fsc::NUMERIC11_4, "Ex duty"},
    {"STQTYOUT", &fsc::QTYWIDTHFS, "Order Qty."},
    {"STQTYIN", &fsc::QTYWIDTHFS, "Charged Qty. "},
    {"STFREEQTY", &fsc::NUMERIC8_2, "Free Qty."},
    {"STSCHBASE", &fsc::NUMERIC4, "Scheme Base Qty"},
    {"STSCHFREE", &fsc::NUMERIC3, "Scheme Free Qty"},
    {"STREPLQTY", &fsc::NUMERIC5, "Repl. Qty."},
    {"STTXSEQNO", &fsc::CHARACTER7, "Tax Type"},
    {"STBOXSIZE", &fsc::BOXSIZEFS, "Box Size"},
    {"STDISCOUNT", &fsc::STDISCOUNTFS, "Net Discount"},
    {"STDISCTPR", &fsc::STDISCTPRFS, "Discount"},
    {"STDISCTYPE", &fsc::CHARACTER1, "Discount Type"},
    {"STSDISCTYP", &fsc::CHARACTER1, "Scheme Disc Type"},
    {"STSDISCOUN", &fsc::NUMERIC7_2, "Scheme Discount"},
    {"STLOTDISC", &fsc::NUMERIC8_2, "Lot Discount"},
    {"STPART", &fsc::STPARTFS, "Part"},
    {"STCARGO", &fsc::STCARGOFS, "Cargo"},
    {"STSTOCKIST", &fsc::CHARACTER7, "Stockist Code"},
    {"STMRP", &fsc::RATEFS, "M.R.P."},
    {"STPOSEQNO", &fsc::NUMERIC6, "P.O.No"},
    {"STOSERIES", &fsc::CHARACTER1, "P.O.Series"},
    {"STOSSR", &fsc::CHARACTER1, "P.O.SSeries"},
    {"STOISEQNO", &fsc::NUMERIC6, "P.O.iSeqno."},
    {"STCHSERIES", &fsc::CHARACTER1, "ChallnSeries"},
    {"STCHSEQNO", &fsc::NUMERIC6, "Challan No"},
    {"STLOTNO", &fsc::NUMERIC15, "BarCode"},
};
// The keys are joined text of fixed-width parts. Padding the number with zeros makes text order
// equal number order, as 42 becomes "000042", and DTOS writes year, month, day, so dates sort in
// time order. A search may give just the leading parts, such as product and batch in St_pb.
constexpr core::TagDecl kTags[] = {
    {"St_no", "STSR+STSERIES+PADL(STSEQNO,6,\"0\")"},
    {"St_pb", "STPDCODE+STBHNO+STSR+DTOS(STDATE)", "", core::kKeyBlock},
    {"St_dt", "STPDCODE+DTOS(STDATE)", "", core::kKeyBlock},
    {"St_Lc", "STLOCCODE+STPDCODE+STBHNO", "", core::kKeyBlock},
    {"St_St", "STSTOCKIST+STPDCODE+DTOS(STDATE)", "", core::kKeyBlock},
    {"St_Ch", "STCHSERIES+Padl(STCHSEQNO,6,\"0\")+PadL(STOSEQNO,6,\"0\")", "", core::kKeyBlock},
};
constexpr core::IndexDecl kIndexes[] = {{"STOCK.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace STOCK_decl

namespace STHIST_decl {

// Three of the ledger's keys under other tag names: by party, by batch and by date. There is no
// tag here for the document number or the location.
constexpr core::TagDecl kTags[] = {
    {"StL_St", "STSTOCKIST+STPDCODE+DToS(STDATE)"},
    {"StL_Pb", "STPDCODE+STBHNO+STSR+DToS(STDATE)"},
    {"StL_DT", "STPDCODE+DToS(STDATE)"},
};
// The list names "LSTOCK.CDX"; the compound index opened and built is the
// one named after the table, STHIST.CDX.
constexpr core::IndexDecl kIndexes[] = {{"LSTOCK.CDX", kTags}};
// The column list is shared with the ledger, so a column added or changed there changes the
// history and the export copy as well.
constexpr core::TableDecl kTable{STOCK_decl::kFields, kIndexes};

}  // namespace STHIST_decl

// The export copy of the ledger (STEXPORT): its columns, with four tags of
// its own in its own index file.
namespace STEXPORT_decl {

// The key block flag is set the other way round from the ledger: here St_no has it and the other
// three do not.
constexpr core::TagDecl kTags[] = {
    {"St_no", "STSR+STSERIES+PADL(STSEQNO,6,\"0\")", "", core::kKeyBlock},
    {"St_pb", "STPDCODE+STBHNO+STSR+DTOS(STDATE)"},
    {"St_dt", "STPDCODE+DTOS(STDATE)"},
    {"St_Lc", "STLOCCODE+STPDCODE+STBHNO"},
};
constexpr core::IndexDecl kIndexes[] = {{"STOCKEX.CDX", kTags}};
constexpr core::TableDecl kTable{STOCK_decl::kFields, kIndexes};

}  // namespace STEXPORT_decl

namespace kn_stock_ledger {

// The fraction of a number rounded to two decimals.
double fraction(double x) { return DECPART(Value(x)).number_value(); }

// The letter sets of the stock movements.
std::string sret() { return settings::SRETSERIES(); }
std::string pret() { return settings::PRETSERIES(); }
std::string replrecd() { return settings::REPLRECDSERIES(); }
std::string replisu() { return settings::REPLISUSERIES(); }

// True for letters of either set. The amount and rate methods use it to give 0 for letters that
// move no stock.
bool receipt_or_issue(const std::string& letter) {
    return tables::letter_in(letter, kn_stock::receipt_series()) || tables::letter_in(letter, kn_stock::issue_series());
}

// Read from the settings at each call, so a changed prompt shows at once; a prompt that is not
// text gives an empty string.
std::string prompt(rt::Symbol name) { return rt::string_or_empty(core::setting(GOSYSCONST, name)); }

// The text of a letter: `word` gives the text of the letters whose text
// depends on a prompt (C, S, A, O, P, I).
std::string trn_type(const std::string& sr, const std::function<std::string(char)>& word) {
    // Letters are told apart by case: P is a purchase invoice and p a challan. The texts come out
    // 8 characters wide, for example "Pur" padded to 5 plus "Inv", so that columns line up.
    if (sr.size() == 1) {
        switch (sr[0]) {
            case 'C':
            case 'S':
            case 'A':
            case 'P':
                return rt::padr(word(sr[0]), 5) + "Inv";
            case 'O':
            case 'I':
                return rt::padr(word(sr[0]), 8);
            case 'K':
                return "PackSlip";
            case 'p':
                return "Challan ";
            case 'H':
                return "Shortage";
            case 'U':
                return "Surplus ";
            case 'B':
                return "Breakage";
            case 'L':
                return "Sample  ";
            case 'D':
                return "Hold    ";
            default:
                break;
        }
    }
    // Reached when the letter has no text of its own above, so a fixed text wins over membership
    // in a set. Among the sets the first match decides.
    if (tables::letter_in(sr, sret())) return "S.Return";
    if (tables::letter_in(sr, pret())) return "P.Return";
    if (tables::letter_in(sr, replrecd())) return "ReplRecd";
    if (tables::letter_in(sr, replisu())) return "Repl-Isu";
    return "U.Def.  ";
}

}  // namespace kn_stock_ledger

namespace kn_stock {

std::string receipt_series() { return settings::RECEIPTSERIES(); }

std::string issue_series() { return settings::ISSUESERIES(); }

// Gives 1 for stock coming in, -1 for stock going out and 0 for D and N, which leave the balance
// alone even if `receipts` lists them. Whatever else is not in `receipts` gives -1, including
// letters of neither set, so a caller has to sort those out beforehand.
int balance_sign(std::string_view sr, std::string_view receipts) {
    if (sr == "D" || sr == "N") return 0;
    return tables::letter_in(sr, receipts) ? 1 : -1;
}

// The part of a unit given free is taken out of the charged quantity: 10 charged with 2.5 free
// charges 9.5. Charged and free together then still make the 12 units that physical_qty counts.
double charged_qty(double qty_in, double free_qty) {
    // Written as a negated comparison so that a quantity that is not a number also gives 0, like
    // zero and negative ones.
    if (!(qty_in > 0)) return 0.0;
    // Whole quantities, the usual ones, charge the quantity as it is: a whole
    // free quantity has no fraction to take away and a whole number rounds
    // to itself.
    constexpr double kWhole = 1e13;
    // Both numbers must be whole and below the bound for the short way; otherwise the general
    // formula below decides.
    if (qty_in < kWhole && qty_in == std::trunc(qty_in) && std::fabs(free_qty) < kWhole &&
        free_qty == std::trunc(free_qty))
        return qty_in;
    return rt::round_half_away(qty_in - kn_stock_ledger::fraction(free_qty), 2);
}

// Brings the batch's MRP to the unit of the line. A batch priced per piece at 12, on a line sold
// by the box, gives 12 x 10 = 120 with the product's box size; a batch at 120 per box of 10, on a
// loose line, gives 12. In other cases, and when a boxed line's product was not found, the batch's
// figure stands.
Value line_mrp(double line_box, double batch_mrp, double batch_box, double product_box, bool product_found) {
    if (product_found && line_box > 1 && batch_box == 1) return Value(batch_mrp * product_box);
    if (line_box == 1 && batch_box > 1) return ADVDIV(Value(batch_mrp), Value(batch_box));
    return Value(batch_mrp);
}

// R and W pass through and everything else, an empty type included, becomes a percentage, so later
// steps need not deal with unknown types.
std::string sdisc_type(const Value& own) {
    const std::string t = rt::string_or_empty(own);
    return t == "R" || t == "W" ? t : "%";
}

// These two types are money per charged unit; other types are percentages. The comparison is
// case-sensitive.
bool rate_wise(std::string_view disc_type) { return disc_type == "R" || disc_type == "W"; }

// Returns the net amount of a line after scheme and item discount. With 10 units at 12, a scheme
// of 10% and an item discount of 5%, gross is 120, scheme 12, item 5% of 108 = 5.40 and net
// 102.60. The rate must be per unit, not per box. Either output pointer may be null.
double discounted_amt(double qty, double free_qty, double unit_rate, double disc, const std::string& dtype,
                      double sch_disc, const std::string& sch_type, double* disc_amt, double* sch_amt) {
    // The same quantity rule as charged_qty but without its rounding. With nothing charged, gross
    // and both discounts become 0.
    const double charged = qty > 0 ? qty - kn_stock_ledger::fraction(free_qty) : 0.0;
    const double gross = charged * unit_rate;
    const double sign = unit_rate < 0 ? -1.0 : 1.0;
    // A per-unit discount takes the sign of the rate, so that it shrinks the amount on negative
    // lines too: 10 units at -12 with 2 off give -120 + 20 = -100. A percentage gets its sign from
    // the gross.
    const double scheme = rate_wise(sch_type) ? charged * sch_disc * sign : gross * sch_disc / 100;
    // The scheme must be known first, because a percentage item discount works on what the scheme
    // leaves. A per-unit one does not depend on it.
    const double item = rate_wise(dtype) ? charged * disc * sign : (gross - scheme) * disc / 100;
    // (+ 0.0: nothing charged at a negative rate is no discount, not -0.)
    if (disc_amt) *disc_amt = item + 0.0;
    if (sch_amt) *sch_amt = scheme + 0.0;
    // Rounding is done once, on the net. The two amounts handed out above stay unrounded, so
    // adding rounded copies of them to the net can miss the gross by a paisa.
    return rt::round_half_away(gross - scheme - item, 2);
}

// Units that really move: the free fraction is dropped because charged_qty has already taken it
// out of the charged units. For 10 charged, 2.5 free and 1 replaced the result is 13.
double physical_qty(double qty_in, double free_qty, double repl_qty) {
    return qty_in + std::trunc(free_qty) + repl_qty;
}

}  // namespace kn_stock

// Wording for the current line with the company's own prompts for the six letters that have one.
// The default branch serves I, the one letter of those six without a case.
std::string STOCK::STTRNTYPE() {
    using namespace kn_stock_ledger;
    return trn_type(rt::string_or_empty(get(::names::STOCK::Fld::STSR())), [](char c) {
        switch (c) {
            case 'C':
                return prompt(names::SYSCONSTCLASS::Msg::WSALEPRMPT());
            case 'S':
                return prompt(names::SYSCONSTCLASS::Msg::DISTPRMPT());
            case 'A':
                return prompt(names::SYSCONSTCLASS::Msg::PKINVNAME());
            case 'P':
                return prompt(names::SYSCONSTCLASS::Msg::PURPRMPT());
            case 'O':
                return prompt(names::SYSCONSTCLASS::Msg::TOINVNAME());
            default:
                return prompt(names::SYSCONSTCLASS::Msg::TRNINPRMPT());
        }
    });
}

// Same table of letters as STTRNTYPE but with fixed words, so the result does not depend on the
// prompts in the settings.
std::string STOCK::STTRNTYPEKN() {
    using namespace kn_stock_ledger;
    return trn_type(rt::string_or_empty(get(::names::STOCK::Fld::STSR())), [](char c) -> std::string {
        switch (c) {
            case 'C':
                return "W.Sale";
            case 'S':
                return "Dist.";
            case 'A':
                return "Third";
            case 'P':
                return "Pur";
            case 'O':
                return "Trnout";
            default:
                return "TrnIn";
        }
    });
}

Value STOCK::STCHARGEDQTY() {
    using namespace kn_stock_ledger;
    return Value::number(kn_stock::charged_qty(tables::num(get(::names::STOCK::Fld::STQTYIN())),
                                               tables::num(get(::names::STOCK::Fld::STFREEQTY()))),
                         2);
}

// When nothing is charged, the free fraction has no charged quantity to come out of and is taken
// from the replacement instead: 3 replaced with 1.5 free give 2.5. Otherwise charged_qty has taken
// it and the stored figure stands.
Value STOCK::STREPLQTY() {
    using namespace kn_stock_ledger;
    double repl = tables::num(get(::names::STOCK::Fld::STREPLQTY()));
    if (tables::num(get(::names::STOCK::Fld::STQTYIN())) > 0) return Value::number(repl, 2);
    return Value::number(rt::round_half_away(repl - fraction(tables::num(get(::names::STOCK::Fld::STFREEQTY()))), 2),
                         2);
}

// Adds the stored replacement column, not the reduced figure of the method STREPLQTY, since the
// free fraction is already cut off here. Subtracting it as well would count it twice.
double STOCK::STTOTQTY() {
    using namespace kn_stock_ledger;
    return std::trunc(tables::num(get(::names::STOCK::Fld::STQTYIN())) +
                      std::trunc(tables::num(get(::names::STOCK::Fld::STFREEQTY()))) +
                      tables::num(get(::names::STOCK::Fld::STREPLQTY())));
}

// STRATE is the price of a box, so 120 with box size 10 gives 12 per piece. The divisor is kept at
// 1 or more for lines with no box size.
double STOCK::STLOOSERATE() {
    using namespace kn_stock_ledger;
    return tables::num(get(::names::STOCK::Fld::STRATE())) /
           tables::at_least_one(get(::names::STOCK::Fld::STBOXSIZE()));
}

// The stored pair as it is, whatever the letter; GETSTRATE is the one that looks at the kind of
// movement.
rt::Array STOCK::STRATEDETAIL() {
    return rt::Array{get(::names::STOCK::Fld::STRATE()), get(::names::STOCK::Fld::STBOXSIZE())};
}

rt::Array STOCK::GETSTRATE() {
    using namespace kn_stock_ledger;
    const std::string sr = rt::string_or_empty(get(::names::STOCK::Fld::STSR()));
    Value box_size = get(::names::STOCK::Fld::STBOXSIZE());
    // On these letters STRATE is not a price, as GETSTAMT returns it as the line's amount. The
    // rate is therefore given as 0, and the box size goes back as stored, without the lower limit
    // of 1 used below.
    if (tables::letter_in(sr, "RHUBLD") || !receipt_or_issue(sr)) return rt::Array{Value(0), box_size};
    return rt::Array{get(::names::STOCK::Fld::STRATE()), Value(tables::at_least_one(box_size))};
}

Value STOCK::GETSTAMT() {
    using namespace kn_stock_ledger;
    const std::string sr = rt::string_or_empty(get(::names::STOCK::Fld::STSR()));
    // Tested before the receipt and issue sets, because a letter listed here may be in one of
    // those too and its stored amount must not be multiplied by the quantity.
    if (tables::letter_in(sr, "RHUBLD")) return get(::names::STOCK::Fld::STRATE());
    if (!receipt_or_issue(sr)) return Value(0);
    // Charged quantity times box price over box size, before discounts: 9.5 at 120 per box of 10
    // makes 114. STDISCOUNTEDAMT is the figure net of discounts.
    double amount = tables::num(STCHARGEDQTY()) * tables::num(get(::names::STOCK::Fld::STRATE())) /
                    tables::at_least_one(get(::names::STOCK::Fld::STBOXSIZE()));
    return Value::number(rt::round_half_away(amount, 2), 2);
}

// For U, H and B the column holds an amount, so the rate is worked back from it: 60 over 5 units
// gives 12. A quantity of 0 gives 0 rather than a division by zero. Other letters return the
// stored rate per box.
Value STOCK::PDQRYSTRATE() {
    using namespace kn_stock_ledger;
    Value rate = get(::names::STOCK::Fld::STRATE());
    if (!tables::letter_in(rt::string_or_empty(get(::names::STOCK::Fld::STSR())), "UHB")) return rate;
    double qty = tables::num(get(::names::STOCK::Fld::STQTYIN()));
    return qty == 0 ? Value(0) : Value(tables::num(rate) / qty);
}

std::string STOCK::STBOXLOOSEFLAG() { return tables::num(get(::names::STOCK::Fld::STBOXSIZE())) > 1 ? "*" : " "; }

Value STOCK::STDISCOUNTEDAMT() {
    // discounted_amt expects a rate per unit, so the box price is divided first. The discounts
    // used are STDISCOUNT and STSDISCOUN; STDISCTPR plays no part in the amount.
    double box = tables::at_least_one(get(::names::STOCK::Fld::STBOXSIZE()));
    return Value::number(kn_stock::discounted_amt(tables::num(get(::names::STOCK::Fld::STQTYIN())),
                                                  tables::num(get(::names::STOCK::Fld::STFREEQTY())),
                                                  tables::num(get(::names::STOCK::Fld::STRATE())) / box,
                                                  tables::num(get(::names::STOCK::Fld::STDISCOUNT())),
                                                  tables::line_disc_type(get(::names::STOCK::Fld::STDISCTYPE())),
                                                  tables::num(get(::names::STOCK::Fld::STSDISCOUN())),
                                                  kn_stock::sdisc_type(get(::names::STOCK::Fld::STSDISCTYP()))),
                         2);
}

// Goes with PDQRYSTRATE and must test the same letters, so that rate and amount shown side by side
// belong together.
Value STOCK::PDQRYAMT() {
    if (tables::letter_in(rt::string_or_empty(get(::names::STOCK::Fld::STSR())), "UHB"))
        return get(::names::STOCK::Fld::STRATE());
    return STDISCOUNTEDAMT();
}

namespace kn_stock_ledger {

// The related table held in `slot`, opened by class on first use when its
// owner assigned none.
const Value& related(Value& slot, rt::Symbol cls) {
    // A table the owner has assigned is kept. One opened here is stored in the slot and used again
    // on later calls; if it cannot be opened the slot stays as it was and the next call tries
    // again.
    if (!tables::attached(slot).get()) {
        rt::Ref<DBFSERVER> t = tables::table_by_name(cls);
        if (t && t->used()) slot = Value(t);
    }
    return slot;
}

}  // namespace kn_stock_ledger

std::string STOCK::STSTOCKISTNAME() {
    using namespace kn_stock_ledger;
    const std::string sr = rt::string_or_empty(get(::names::STOCK::Fld::STSR()));
    const Value code = get(::names::STOCK::Fld::STSTOCKIST());
    // Decides in which table the party code is looked up. Sales returns bring stock in yet belong
    // to customers, so the direction of the movement is no guide. Letters not named here, unknown
    // ones included, go to the suppliers.
    if (tables::letter_in(sr, "CSAOKHBLD") || tables::letter_in(sr, replisu()) || tables::letter_in(sr, sret()))
        return rt::string_or_empty(tables::attached_field(related(CUSTTBL, ::names::tables_common::cls::CUSTOMER()),
                                                          code, names::CUSTOMER::Fld::CUNAME()));
    return rt::string_or_empty(tables::attached_field(related(SUPTBL, ::names::tables_common::cls::SUPPLIER()), code,
                                                      names::SUPPLIER::Fld::SUNAME()));
}

// The box-and-loose texts split a quantity by the line's own box size, not the product's. STQTYOUT
// is the ordered quantity, not an outgoing one; charged units are in STQTYIN for issues and
// receipts alike.
std::string STOCK::STBOXLOOSEOQTY() {
    return tables::box_loose_qty(get(::names::STOCK::Fld::STQTYOUT()), get(::names::STOCK::Fld::STBOXSIZE()), 0, 13);
}
std::string STOCK::STBOXLOOSECQTY() {
    return tables::box_loose_qty(get(::names::STOCK::Fld::STQTYIN()), get(::names::STOCK::Fld::STBOXSIZE()), 0, 13);
}
std::string STOCK::STBOXLOOSEFQTY() {
    return tables::box_loose_qty(get(::names::STOCK::Fld::STFREEQTY()), get(::names::STOCK::Fld::STBOXSIZE()), 2, 17);
}
std::string STOCK::STBOXLOOSERQTY() {
    return tables::box_loose_qty(get(::names::STOCK::Fld::STREPLQTY()), get(::names::STOCK::Fld::STBOXSIZE()), 0, 13);
}
std::string STOCK::STBOXLOOSETQTY() {
    // Each part loses its fraction before the addition, so fractions of two parts cannot add up to
    // an extra unit in the text.
    double total = std::trunc(tables::num(get(::names::STOCK::Fld::STQTYIN()))) +
                   std::trunc(tables::num(get(::names::STOCK::Fld::STFREEQTY()))) +
                   std::trunc(tables::num(get(::names::STOCK::Fld::STREPLQTY())));
    return tables::box_loose_qty(Value(total), get(::names::STOCK::Fld::STBOXSIZE()), 0, 13);
}

// Relies on PRODTBL having been assigned by the owner; unlike the party name, nothing is opened
// here on demand.
std::string SIHDRWINDOWDETAIL_STOCK::STPDNAME() {
    return rt::string_or_empty(
        tables::attached_field(PRODTBL, get(::names::STOCK::Fld::STPDCODE()), names::C_PDMST::Fld::PDNAME()));
}

Value SIHDRWINDOWDETAIL_STOCK::STPDPACKING() {
    if (!tables::attached(PRODTBL).get()) return Value("");
    // The line's box size is passed along, so the packing can follow the line rather than the
    // product's present box size. An empty result of try_send means that the class does not answer
    // the message; an answer with empty text is still returned as it is.
    std::optional<Value> text =
        rt::try_send(PRODTBL, names::PRODUCT::Msg::GETPACKSIZE(),
                     {Value(), get(::names::STOCK::Fld::STBOXSIZE()), get(::names::STOCK::Fld::STPDCODE())});
    if (text) return *text;
    // A product class without the packing method: its plain packing text.
    return tables::attached_field(PRODTBL, get(::names::STOCK::Fld::STPDCODE()), names::PRODUCT::Fld::PDPACKING());
}

// Moves the attached batch table to the line's batch as a side effect. The value returned is the
// MRP stored in the line, whether or not the batch is found.
Value SIHDRWINDOWDETAIL_STOCK::STBHMRP() {
    if (DBFSERVER* b = tables::attached(BATCHTBL).get())
        b->seek(Value(tables::batch_key(rt::string_or_empty(get(::names::STOCK::Fld::STPDCODE())),
                                        get(::names::STOCK::Fld::STBHNO()))),
                false);
    return get(::names::STOCK::Fld::STMRP());
}

// A discount of type W is stored multiplied by the product's PDWT and is divided by it for
// display: 50 with a PDWT of 2 shows as 25. A missing or zero PDWT divides by 1. Other types show
// the stored figure.
Value SIHDRWINDOWDETAIL_STOCK::STDISCTPRDISP() {
    Value disc = get(::names::STOCK::Fld::STDISCTPR());
    if (tables::line_disc_type(get(::names::STOCK::Fld::STDISCTYPE())) != "W") return disc;
    Value wt = tables::attached_field(PRODTBL, get(::names::STOCK::Fld::STPDCODE()), names::PRODUCT::Fld::PDWT());
    return Value(tables::num(disc) / tables::at_least_one(wt));
}

// The history class is built on PDBFSERVER and not on STOCK, so it needs its own method. Both go
// through kn_stock::charged_qty, which keeps old and current lines on one rule.
Value STHIST::STCHARGEDQTY() {
    using namespace kn_stock_ledger;
    return Value::number(kn_stock::charged_qty(tables::num(get(::names::STHIST::Fld::STQTYIN())),
                                               tables::num(get(::names::STHIST::Fld::STFREEQTY()))),
                         2);
}

Value SIHDRWINDOWDETAIL_STOCK::PREINIT(rt::Args a) {
    // Set before the base step runs, so that this class, whose own name differs from the table's,
    // works on the ledger's file.
    CNAME = Value("STOCK.DBF");
    return STOCK::PREINIT(a);
}

const rt::Class& STOCK::static_class() {
    using T = STOCK;
    // Built on the first call and kept for the life of the program, so later calls return the same
    // object. The parent's static_class is called while building, which puts the parent in place
    // first.
    static const rt::Class& c = core::table_class<T>("STOCK", PDBFSERVER::static_class(), STOCK_decl::kTable)
                                    .declared()
                                    .build();
    return c;
}

const rt::Class& STHIST::static_class() {
    using T = STHIST;
    static const rt::Class& c = core::table_class<T>("STHIST", PDBFSERVER::static_class(), STHIST_decl::kTable)
                                    .declared()
                                    .build();
    return c;
}

const rt::Class& STEXPORT::static_class() {
    // Built by the shared helper for plain tables: the class adds no methods here, just the export
    // copy's columns and tags.
    static const rt::Class& c = tables::dbf_table_class<STEXPORT>("STEXPORT", STEXPORT_decl::kTable).build();
    return c;
}

const rt::Class& SIHDRWINDOWDETAIL_STOCK::static_class() {
    using T = SIHDRWINDOWDETAIL_STOCK;
    // Names STOCK as its parent and declares no table of its own, so the columns and tags come
    // from the ledger's declaration.
    static const rt::Class& c = rt::ClassDef<T>("SIHDRWINDOWDETAIL_STOCK", STOCK::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}
