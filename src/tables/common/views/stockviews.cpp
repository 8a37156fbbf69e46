/*
 * Computes the extra columns of stock and note lists from a line and the tables attached to the
 * view. STOCKEXTENDED adds product, batch and amount values to a stock line, STOCKDETAILSERVER
 * adds adjustment quantities and the matching note line, and C_CNDTLSTOCK goes the other way, from
 * a note line to its stock line. The links are text keys built by the helpers at the top, so these
 * must agree with the orders in which the attached tables are open. Reading a column often seeks
 * in an attached table and so moves its current row. GETLASTSUPPLIER, also used by the batch
 * views, walks the stock lines backwards.
 */
#include "tables/common/views/stockviews.h"

#include <cmath>

#include "core/context.h"
#include "core/tableof.h"
#include "core/ui.h"
#include "platform/runtime/byref.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/text.h"
#include "platform/runtime/transform.h"
#include "settings/sysconst.names.h"
#include "tables/common/batch.names.h"
#include "tables/common/names.fn.h"
#include "tables/common/orderbook.names.h"
#include "tables/common/party.names.h"
#include "tables/common/product.names.h"
#include "tables/common/taxtype.names.h"
#include "tables/exchange/exchange.names.h"
#include "tables/kit/attached.h"
#include "tables/kit/batchkey.h"
#include "tables/kit/docnumbers.h"
#include "tables/kit/linevalues.h"
#include "tables/kit/settings.h"
#include "tables/kit/values.h"
#include "tables/kn-documents/ttran.names.h"
#include "tables/second-edition-sales/returns.names.h"
#include "tables/second-edition-stock/adjust.h"
#include "tables/second-edition-stock/cstock.names.h"
#include "util/context.h"
#include "util/helpers.h"
#include "util/words.h"

using rt::Value;

namespace stockviews_cpp {

using rt::round2;

// The batch key of a line: its product code and its batch number trimmed
// and padded on the left to the batch width.
std::string batch_key_of(core::TableOf<C_STOCK>& line) {
    // Both batch_row and promo_amount seek with this key, so its form must match the order of the
    // attached batch table.
    return tables::field_text(line, names::C_STOCK::Fld::PDCD()) +
           tables::batch_key("", line.get(names::C_STOCK::Fld::BHNO()));
}

// The entry key of a stock line and of a note line.
std::string stock_entry_key(core::TableOf<C_STOCK>& s) {
    // Series, sub-series, number and item number, in that order. note_entry_key joins the same
    // four parts from the note's own fields, which is what lets either line find the other; change
    // both together.
    return tables::field_text(s, names::C_STOCK::Fld::STSR()) + tables::field_text(s, names::C_STOCK::Fld::STSEQSR()) +
           tables::six_digits(s.get(names::C_STOCK::Fld::STSEQNO())) +
           tables::field_text(s, names::C_STOCK::Fld::STISEQNO());
}
std::string note_entry_key(core::TableOf<C_CNDTL>& n) {
    return tables::field_text(n, names::C_CNDTL::Fld::CNSERIES()) +
           tables::field_text(n, names::C_CNDTL::Fld::CDSSR()) +
           tables::six_digits(n.get(names::C_CNDTL::Fld::CDSEQNO())) +
           tables::field_text(n, names::C_CNDTL::Fld::CDISEQNO());
}

std::string strip_tab_text(const Value& strips, const Value& tablets) {
    return TRAN(strips, Value("999999")) + "+" + TRAN(tablets, Value("9999"));
}

std::string scheme_text(const Value& base, const Value& free) {
    // Only the free part is trimmed, so that no blanks follow the plus sign; the base keeps the
    // width of its picture.
    return TRAN(base, Value("99999.99")) + "+" + rt::alltrim(TRAN(free, Value("9999.99")));
}

// The promotion amount on free goods: the tax type's promotion rate of the
// batch's unit MRP on the free quantity.
double promo_amount(core::TableOf<TAXTYPE>* taxes, core::TableOf<BATCH>* batches, double free_qty,
                    const Value& tax_code, const std::string& batch_key) {
    // Without a tax table there is no promotion rate, so the amount is 0.
    if (!taxes || !taxes->used()) return 0;
    taxes->seek(tax_code, false);
    const double rate = tables::num(taxes->get(names::TAXTYPE::Fld::TXPROMORT()));
    // Leaves before the batch table is touched, so its current row stays where it was.
    if (rate == 0 || free_qty == 0) return 0;
    double unit_mrp = 0;
    // The MRP is for a whole box, so it is divided by the box size. When the batch is not found
    // the unit price stays 0, and so does the amount.
    if (batches && batches->used() && batches->seek(Value(batch_key), false))
        unit_mrp = tables::num(batches->get(names::BATCH::Fld::BHMRP())) /
                   tables::at_least_one(batches->get(names::BATCH::Fld::BHBOXSIZE()));
    // The amount per unit is rounded before it is multiplied. With an MRP of 33.33, a box of 10
    // and a rate of 5%, a unit gives 0.16665, rounded to 0.17, so 10 free units give 1.70 and not
    // 1.67.
    return round2(free_qty * round2(unit_mrp * rate / 100));
}

}  // namespace stockviews_cpp

// ---- STOCKEXTENDED ---------------------------------------------------------------------------

Value STOCKEXTENDED::PREINIT(rt::Args a) {
    // The file name is set before the base class runs, so the view opens the stock file. The
    // arguments are passed on unchanged.
    CNAME = Value("C_STOCK.DBF");
    return C_STOCK::PREINIT(a);
}

// Seeks the product by the line's own code on each read, so the caller need not position
// PD1MSTTBL.
Value STOCKEXTENDED::PDNAME() {
    return tables::attached_field(PD1MSTTBL, get(names::C_STOCK::Fld::PDCD()), names::C_PDMST::Fld::PDNAME());
}
Value STOCKEXTENDED::PACKING() {
    return tables::attached_field(PD1MSTTBL, get(names::C_STOCK::Fld::PDCD()), names::PRODUCT::Fld::PDPACKING());
}

std::string STOCKEXTENDED::STRIPBASEQTY() {
    // A line without a scheme shows its two quantities, so 12 and 5 become "12-5" set to the right
    // in ten places. As soon as either scheme quantity is not zero, the scheme's base quantity is
    // shown instead.
    const double base = tables::num(get(names::C_STOCK::Fld::SCHBASEQTY())),
                 free = tables::num(get(names::C_STOCK::Fld::SCHFREEQTY()));
    if (base == 0 && free == 0)
        return rt::padl(rt::alltrim(rt::str(get(names::C_STOCK::Fld::TOTQTY1()), 7)) + "-" +
                            rt::alltrim(rt::str(get(names::C_STOCK::Fld::TOTQTY2()), 7)),
                        10);
    return TRANS(get(names::C_STOCK::Fld::SCHBASEQTY()), Value("99999999.99"));
}

double STOCKEXTENDED::PROMOAMT() {
    const std::string key = stockviews_cpp::batch_key_of(*this);
    // If a function named GETPROMOAMT exists at run time, its result is used in place of the
    // built-in sum. It gets more than the built-in form, including the charged quantity and the
    // rate.
    if (rt::is_function(names::tables_common::fn::GETPROMOAMT()))
        return tables::num(rt::call_function(
            names::tables_common::fn::GETPROMOAMT(),
            {TAXTBL, BATCHTBL, Value(CHARGEQTY()), Value(FREEQTY()), get(names::C_STOCK::Fld::RATE()),
             get(names::C_STOCK::Fld::TXCD()), get(names::C_STOCK::Fld::PDCD()), get(names::C_STOCK::Fld::BHNO())}));
    return stockviews_cpp::promo_amount(tables::table_of(TAXTBL), tables::table_of(BATCHTBL), FREEQTY(),
                                        get(names::C_STOCK::Fld::TXCD()), key);
}

double STOCKEXTENDED::AMOUNT() {
    // Goods and promotion are rounded separately and then added, so the total equals the sum of
    // the two figures as shown. For 10 charged at 12.50 with a promotion of 1.70 it is 126.70.
    return stockviews_cpp::round2(CHARGEQTY() * tables::num(get(names::C_STOCK::Fld::RATE()))) +
           stockviews_cpp::round2(PROMOAMT());
}

double STOCKEXTENDED::RATELOOSE() {
    // The line's rate is for a strip and PDLOWUNIT is the number of loose units in it: a rate of
    // 50 with 10 units gives 5. The result is not rounded.
    const Value strip =
        tables::attached_field(PD1MSTTBL, get(names::C_STOCK::Fld::PDCD()), names::PRODUCT::Fld::PDLOWUNIT());
    return tables::num(get(names::C_STOCK::Fld::RATE())) / tables::at_least_one(strip);
}

DBFSERVER* STOCKEXTENDED::batch_row() {
    DBFSERVER* b = tables::table_of(BATCHTBL);
    // Null means that there is no batch table in use. It does not tell whether the batch was
    // found, as the result of the seek is not passed on.
    if (!b || !b->used()) return nullptr;
    b->seek(Value(stockviews_cpp::batch_key_of(*this)), false);
    return b;
}

Value STOCKEXTENDED::LOTNO() {
    core::TableOf<BATCH>* b = batch_row();
    return b ? b->get(names::BATCH::Fld::LOTNO()) : Value();
}
Value STOCKEXTENDED::MRP() {
    core::TableOf<BATCH>* b = batch_row();
    return b ? b->get(names::BATCH::Fld::BHMRP()) : Value();
}
Value STOCKEXTENDED::SALRT() {
    core::TableOf<BATCH>* b = batch_row();
    return b ? b->get(names::BATCH::Fld::BHSPRICE()) : Value();
}

// The common way to value a line in the detail view: the whole quantity as a decimal number, times
// the given rate, rounded to two decimals.
double STOCKEXTENDED::quantity_at(double rate) { return stockviews_cpp::round2(DECIMALTOTQTY() * rate); }

// ---- STOCKDETAILSERVER -----------------------------------------------------------------------

namespace stockviews_cpp {
// The cast drops the fraction towards zero, so 7.9 gives 7 and -7.9 gives -7.
int64_t whole(const Value& v) { return static_cast<int64_t>(tables::num(v)); }
}  // namespace stockviews_cpp

int64_t STOCKDETAILSERVER::ADJQTY1() { return stockviews_cpp::whole(get(names::C_STOCK::Fld::TOTQTY1())); }
int64_t STOCKDETAILSERVER::ADJQTY2() { return stockviews_cpp::whole(get(names::C_STOCK::Fld::TOTQTY2())); }
// The current strips and tablets are kept in the fields RATE and NETRT, so for these members the
// two fields hold quantities and not prices. DETAILAMOUNT reads the same RATE as a price.
int64_t STOCKDETAILSERVER::CURQTY1() { return stockviews_cpp::whole(get(names::C_STOCK::Fld::RATE())); }
int64_t STOCKDETAILSERVER::CURQTY2() { return stockviews_cpp::whole(get(names::C_STOCK::Fld::NETRT())); }
// The setters store the value as given; whole numbers are made only when the quantity is read.
Value STOCKDETAILSERVER::SET_ADJQTY1(const Value& v) { return FIELDPUT(Value(names::C_STOCK::Fld::TOTQTY1()), v); }
Value STOCKDETAILSERVER::SET_ADJQTY2(const Value& v) { return FIELDPUT(Value(names::C_STOCK::Fld::TOTQTY2()), v); }
Value STOCKDETAILSERVER::SET_CURQTY1(const Value& v) { return FIELDPUT(Value(names::C_STOCK::Fld::RATE()), v); }
Value STOCKDETAILSERVER::SET_CURQTY2(const Value& v) { return FIELDPUT(Value(names::C_STOCK::Fld::NETRT()), v); }

bool STOCKDETAILSERVER::actual_qty(double& strips, double& tablets) {
    // A plus sign adds the adjustment to the current stock; any other text subtracts it.
    const double direction = tables::field_text(*this, names::C_STOCK::Fld::STISEQSR()) == "+" ? 1 : -1;
    const double conv = tables::num(get(names::C_STOCK::Fld::CONVFACTOR()));
    strips = 0;
    // Both quantities are turned into tablets first, so that strips can be broken. With 10 to a
    // strip, 5 strips and 3 tablets less 1 strip and 5 tablets is 53 - 15 = 38.
    tablets = (tables::num(get(names::C_STOCK::Fld::RATE())) * conv + tables::num(get(names::C_STOCK::Fld::NETRT()))) +
              direction * (tables::num(get(names::C_STOCK::Fld::TOTQTY1())) * conv +
                           tables::num(get(names::C_STOCK::Fld::TOTQTY2())));
    // A zero total needs no division, so a line without quantities brings up no message even when
    // its factor is zero.
    if (tablets == 0) return true;
    // Without a positive factor the total cannot be split: after the message strips stays 0 and
    // tablets keeps the undivided total.
    if (conv <= 0) {
        core::ui().error_box(GOMAINWINDOW, "Convfactor Factor " +
                                               TRAN(get(names::C_STOCK::Fld::CONVFACTOR()), Value("9999")) +
                                               "is negative or zero.");
        return true;
    }
    const double total = tablets;
    // 38 tablets become 3 strips and 8 tablets. Cutting towards zero gives both parts the same
    // sign in a shortage: -12 becomes -1 strip and -2 tablets, not -2 and 8.
    strips = std::trunc(total / conv);
    tablets = total - strips * conv;
    return true;
}

// The strips and tablets go to the arguments passed by reference.
bool STOCKDETAILSERVER::GETACTQTY(rt::Args a) {
    double strips = 0, tablets = 0;
    actual_qty(strips, tablets);
    rt::store(a, 0, Value(strips));
    rt::store(a, 1, Value(tablets));
    return true;
}

// Works out the whole quantity again and keeps one half of it, as ACTQTY2 does with the other. The
// message about the factor can therefore come up on each of these reads.
int64_t STOCKDETAILSERVER::ACTQTY1() {
    double strips = 0, tablets = 0;
    actual_qty(strips, tablets);
    return static_cast<int64_t>(strips);
}

int64_t STOCKDETAILSERVER::ACTQTY2() {
    double strips = 0, tablets = 0;
    actual_qty(strips, tablets);
    return static_cast<int64_t>(tablets);
}

// Registered as AMOUNT in the class definition below. Unlike the inherited sum, it values the
// total quantity, not the charged one, and adds no promotion.
double STOCKDETAILSERVER::DETAILAMOUNT() { return quantity_at(tables::num(get(names::C_STOCK::Fld::RATE()))); }

std::string STOCKDETAILSERVER::STRIPTABQTY() {
    return stockviews_cpp::strip_tab_text(get(names::C_STOCK::Fld::TOTQTY1()), get(names::C_STOCK::Fld::TOTQTY2()));
}

double STOCKDETAILSERVER::billing_rate() {
    core::TableOf<BATCH>* b = batch_row();
    // Without a batch table there is no price, so the amounts built on this rate become 0.
    if (!b) return 0;
    // With the setting S the MRP itself is the billing rate; otherwise GETSBILLRATE works it out
    // from the batch's prices and its VAT per unit.
    if (tables::sys_text(names::SYSCONSTCLASS::Msg::BILLRT()) == "S")
        return tables::num(b->get(names::BATCH::Fld::BHMRP()));
    return tables::num(GETSBILLRATE(b->get(names::BATCH::Fld::BHMRP()), b->get(names::BATCH::Fld::BHTPR()),
                                    b->get(names::BATCH::Fld::BHSPRICE()), b->get(names::BATCH::Fld::VATPERUNIT()),
                                    Value(0)));
}

// The sign is put on after rounding, so an increase and a decrease of the same quantity differ
// only in sign. MHOLDAMT gives the same amount without a sign.
double STOCKDETAILSERVER::MADJAMT() {
    const double direction = tables::field_text(*this, names::C_STOCK::Fld::STISEQSR()) == "+" ? 1 : -1;
    return direction * quantity_at(billing_rate());
}

double STOCKDETAILSERVER::MHOLDAMT() { return quantity_at(billing_rate()); }

// Finds the note line with the same entry key as this stock line. As with batch_row, null means
// only that the table is not there; each note column below seeks anew.
DBFSERVER* STOCKDETAILSERVER::note_line() {
    DBFSERVER* n = tables::table_of(CDTBL);
    if (!n || !n->used()) return nullptr;
    n->seek(Value(stockviews_cpp::stock_entry_key(*this)), false);
    return n;
}

Value STOCKDETAILSERVER::CDAMOUNT() {
    core::TableOf<C_CNDTL>* n = note_line();
    // The sign of the note's amount is dropped, so the column shows its size only.
    return n ? Value(std::fabs(tables::num(n->get(names::C_CNDTL::Fld::AMOUNT())))) : Value();
}
Value STOCKDETAILSERVER::CDINVNO() {
    core::TableOf<C_CNDTL>* n = note_line();
    return n ? n->get(names::C_CNDTL::Fld::CDINVNO()) : Value();
}
Value STOCKDETAILSERVER::CDINVSSR() {
    core::TableOf<C_CNDTL>* n = note_line();
    return n ? n->get(names::C_CNDTL::Fld::CDINVSSR()) : Value();
}
Value STOCKDETAILSERVER::CDLESSBY() {
    core::TableOf<C_CNDTL>* n = note_line();
    return n ? n->get(names::C_CNDTL::Fld::LESSBY()) : Value();
}
std::string STOCKDETAILSERVER::CDSCHEMEQTY() {
    core::TableOf<C_CNDTL>* n = note_line();
    // This column is a string, so a missing note table gives an empty text here and not an empty
    // value as in the columns above.
    return n ? stockviews_cpp::scheme_text(n->get(names::C_CNDTL::Fld::BASEQTY()),
                                           n->get(names::C_CNDTL::Fld::FREEQTY()))
             : std::string();
}

// ---- C_CNDTLSTOCK ----------------------------------------------------------------------------

Value C_CNDTLSTOCK::PREINIT(rt::Args) {
    // Opens the note file under its own name; the caller's arguments are dropped, unlike in
    // STOCKEXTENDED.
    CNAME = Value("C_CNDTL.DBF");
    return C_CNDTL::PREINIT({});
}

// The reverse of note_line: the note's key is sought in the attached STOCK table, and the field is
// read from there.
Value C_CNDTLSTOCK::stock_field(rt::Symbol field) {
    return tables::attached_field(STOCK, Value(stockviews_cpp::note_entry_key(*this)), field);
}

// The symbols in this group come from the name lists of several other tables. Only the field name
// counts, since each value is read from the stock line.
Value C_CNDTLSTOCK::PDCD() { return stock_field(names::C_FDDTL::Fld::PDCD()); }
Value C_CNDTLSTOCK::BHNO() { return stock_field(names::BATCH::Fld::BHNO()); }
Value C_CNDTLSTOCK::RATE() { return stock_field(names::C_FDDTL::Fld::RATE()); }
Value C_CNDTLSTOCK::DISCRT() { return stock_field(names::EXPIHDR::Fld::DISCRT()); }
Value C_CNDTLSTOCK::DISCTYPE() { return stock_field(names::EXINVDTL::Fld::DISCTYPE()); }
Value C_CNDTLSTOCK::CDISCBASIS() { return stock_field(names::EXSTOCK::Fld::CDISCBASIS()); }
Value C_CNDTLSTOCK::EXPIRY() { return stock_field(names::EXINVDTL::Fld::EXPIRY()); }
Value C_CNDTLSTOCK::STISEQSR() { return stock_field(names::EXSTOCK::Fld::STISEQSR()); }
Value C_CNDTLSTOCK::TOTQTY1() { return stock_field(names::EXINVDTL::Fld::TOTQTY1()); }
Value C_CNDTLSTOCK::TOTQTY2() { return stock_field(names::EXINVDTL::Fld::TOTQTY2()); }
std::string C_CNDTLSTOCK::EXPDT() { return rt::right(DTOC2(EXPIRY()), 5); }
std::string C_CNDTLSTOCK::STRIPTABQTY() { return stockviews_cpp::strip_tab_text(TOTQTY1(), TOTQTY2()); }
// Two lookups in a row: the stock line gives the product code, and that code finds the product's
// name.
Value C_CNDTLSTOCK::PDNAME() { return tables::attached_field(PD1MSTTBL, PDCD(), names::C_PDMST::Fld::PDNAME()); }
std::string C_CNDTLSTOCK::CDSCHEMEQTY() {
    return stockviews_cpp::scheme_text(get(names::C_CNDTL::Fld::BASEQTY()), get(names::C_CNDTL::Fld::FREEQTY()));
}

// ---- GETLASTSUPPLIER -------------------------------------------------------------------------

std::string GETLASTSUPPLIER(const Value& purchases, const Value& challans, const Value& stock, const Value& suppliers,
                            const Value& code_value, const Value& batch_no) {
    core::TableOf<C_STOCK>* lines = tables::table_of(stock);
    if (!lines || !lines->used()) return std::string();
    const std::string code = rt::string_or_empty(code_value);
    // Seeks to just behind the product's lines and steps back one, which lands on its last line.
    // The stock table must therefore be open in an order that starts with the product code.
    lines->seek(Value(tables::after_code(code)), true);
    lines->skip(-1);
    // The batch number is compared as given, without trimming, while the product code is trimmed
    // on both sides. Callers should pass the batch field's own text.
    const std::string wanted = rt::string_or_empty(batch_no);
    // Stops at the top of the file or at the first line of another product, so only this product's
    // lines are read.
    while (!lines->bof() && tables::trimmed(*lines, names::C_STOCK::Fld::PDCD()) == rt::alltrim(code)) {
        const std::string sr = tables::field_text(*lines, names::C_STOCK::Fld::STSR());
        if ((sr == "P" || sr == "K") && tables::field_text(*lines, names::C_STOCK::Fld::BHNO()) == wanted) {
            // The header key has no STSR and no item number, because that letter already chooses
            // the table and all items of a document share one header.
            const Value entry(tables::field_text(*lines, names::C_STOCK::Fld::STSEQSR()) +
                              tables::six_digits(lines->get(names::C_STOCK::Fld::STSEQNO())));
            DBFSERVER* header = tables::table_of(sr == "P" ? purchases : challans);
            Value party;
            if (header && header->used()) {
                header->seek(entry, false);
                // Read by name because the header can be either a purchase or a challan table.
                party = rt::access(*header, names::TTRAN::Fld::PARTYCD());
            }
            // The newest matching line decides. If its header table is not in use or no supplier
            // is found, the result is empty text and older lines are not tried.
            return rt::string_or_empty(tables::attached_field(suppliers, party, names::SUPPLIER::Fld::SUNAME()));
        }
        lines->skip(-1);
    }
    return std::string();
}

// ---- Classes ---------------------------------------------------------------------------------

const rt::Class& STOCKEXTENDED::static_class() {
    using T = STOCKEXTENDED;
    // Built once, on the first call, on top of the C_STOCK class, so the members of the stock
    // table stay available by name.
    static const rt::Class& c = rt::ClassDef<T>("STOCKEXTENDED", C_STOCK::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

const rt::Class& STOCKDETAILSERVER::static_class() {
    using T = STOCKDETAILSERVER;
    // The assigns give the quantity members their setters under the same public names. The access
    // entry makes AMOUNT, read by name, run DETAILAMOUNT; a direct C++ call to AMOUNT still runs
    // the method of STOCKEXTENDED.
    static const rt::Class& c = rt::ClassDef<T>("STOCKDETAILSERVER", STOCKEXTENDED::static_class())
                                    .creatable()
                                    .declared()
                                    .assign("ADJQTY1", &T::SET_ADJQTY1)
                                    .assign("ADJQTY2", &T::SET_ADJQTY2)
                                    .assign("CURQTY1", &T::SET_CURQTY1)
                                    .assign("CURQTY2", &T::SET_CURQTY2)
                                    .access("AMOUNT", &T::DETAILAMOUNT)
                                    .build();
    return c;
}

const rt::Class& C_CNDTLSTOCK::static_class() {
    using T = C_CNDTLSTOCK;
    static const rt::Class& c = rt::ClassDef<T>("C_CNDTLSTOCK", C_CNDTL::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}
