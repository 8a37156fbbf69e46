#include "tables/common/views/stockviews.h"

#include <cmath>

#include "core/context.h"
#include "core/ui.h"
#include "platform/runtime/byref.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/text.h"
#include "platform/runtime/transform.h"
#include "tables/kit/batchkey.h"
#include "tables/kit/byname.h"
#include "tables/kit/settings.h"
#include "tables/kit/values.h"
#include "tables/second-edition-stock/adjust.h"
#include "util/context.h"
#include "util/helpers.h"
#include "util/words.h"

using rt::Value;

namespace stockviews_cpp {

double round2(double x) { return rt::round_half_away(x, 2); }

// The batch key of a line: its product code and its batch number trimmed
// and padded on the left to the batch width.
std::string batch_key_of(DBFSERVER& line) {
    return tables::field_text(line, "PDCD"_sym) + tables::batch_key("", line.get("BHNO"_sym));
}

// The entry key of a stock line and of a note line.
std::string stock_entry_key(DBFSERVER& s) {
    return tables::field_text(s, "STSR"_sym) + tables::field_text(s, "STSEQSR"_sym) +
           tables::six_digits(s.get("STSEQNO"_sym)) + tables::field_text(s, "STISEQNO"_sym);
}
std::string note_entry_key(DBFSERVER& n) {
    return tables::field_text(n, "CNSERIES"_sym) + tables::field_text(n, "CDSSR"_sym) +
           tables::six_digits(n.get("CDSEQNO"_sym)) + tables::field_text(n, "CDISEQNO"_sym);
}

std::string strip_tab_text(const Value& strips, const Value& tablets) {
    return TRAN(strips, Value("999999")) + "+" + TRAN(tablets, Value("9999"));
}

std::string scheme_text(const Value& base, const Value& free) {
    return TRAN(base, Value("99999.99")) + "+" + rt::alltrim(TRAN(free, Value("9999.99")));
}

// The promotion amount on free goods: the tax type's promotion rate of the
// batch's unit MRP on the free quantity.
double promo_amount(DBFSERVER* taxes, DBFSERVER* batches, double free_qty, const Value& tax_code,
                    const std::string& batch_key) {
    if (!taxes || !taxes->used()) return 0;
    taxes->seek(tax_code, false);
    const double rate = tables::num(taxes->get("TXPROMORT"_sym));
    if (rate == 0 || free_qty == 0) return 0;
    double unit_mrp = 0;
    if (batches && batches->used() && batches->seek(Value(batch_key), false))
        unit_mrp = tables::num(batches->get("BHMRP"_sym)) / tables::at_least_one(batches->get("BHBOXSIZE"_sym));
    return round2(free_qty * round2(unit_mrp * rate / 100));
}

}  // namespace stockviews_cpp

// ---- STOCKEXTENDED ---------------------------------------------------------------------------

Value STOCKEXTENDED::PREINIT(rt::Args a) {
    CNAME = Value("C_STOCK.DBF");
    return C_STOCK::PREINIT(a);
}

Value STOCKEXTENDED::PDNAME() { return tables::attached_field(PD1MSTTBL, get("PDCD"_sym), "PDNAME"_sym); }
Value STOCKEXTENDED::PACKING() { return tables::attached_field(PD1MSTTBL, get("PDCD"_sym), "PDPACKING"_sym); }

std::string STOCKEXTENDED::STRIPBASEQTY() {
    const double base = tables::num(get("SCHBASEQTY"_sym)), free = tables::num(get("SCHFREEQTY"_sym));
    if (base == 0 && free == 0)
        return rt::padl(rt::alltrim(rt::str(get("TOTQTY1"_sym), 7)) + "-" + rt::alltrim(rt::str(get("TOTQTY2"_sym), 7)),
                        10);
    return TRANS(get("SCHBASEQTY"_sym), Value("99999999.99"));
}

double STOCKEXTENDED::PROMOAMT() {
    const std::string key = stockviews_cpp::batch_key_of(*this);
    if (rt::is_function("GETPROMOAMT"_sym))
        return tables::num(
            rt::call_function("GETPROMOAMT"_sym, {TAXTBL, BATCHTBL, Value(CHARGEQTY()), Value(FREEQTY()),
                                                  get("RATE"_sym), get("TXCD"_sym), get("PDCD"_sym), get("BHNO"_sym)}));
    return stockviews_cpp::promo_amount(tables::table_of(TAXTBL), tables::table_of(BATCHTBL), FREEQTY(),
                                        get("TXCD"_sym), key);
}

double STOCKEXTENDED::AMOUNT() {
    return stockviews_cpp::round2(CHARGEQTY() * tables::num(get("RATE"_sym))) + stockviews_cpp::round2(PROMOAMT());
}

double STOCKEXTENDED::RATELOOSE() {
    const Value strip = tables::attached_field(PD1MSTTBL, get("PDCD"_sym), "PDLOWUNIT"_sym);
    return tables::num(get("RATE"_sym)) / tables::at_least_one(strip);
}

DBFSERVER* STOCKEXTENDED::batch_row() {
    DBFSERVER* b = tables::table_of(BATCHTBL);
    if (!b || !b->used()) return nullptr;
    b->seek(Value(stockviews_cpp::batch_key_of(*this)), false);
    return b;
}

Value STOCKEXTENDED::LOTNO() {
    DBFSERVER* b = batch_row();
    return b ? b->get("LOTNO"_sym) : Value();
}
Value STOCKEXTENDED::MRP() {
    DBFSERVER* b = batch_row();
    return b ? b->get("BHMRP"_sym) : Value();
}
Value STOCKEXTENDED::SALRT() {
    DBFSERVER* b = batch_row();
    return b ? b->get("BHSPRICE"_sym) : Value();
}

double STOCKEXTENDED::quantity_at(double rate) { return stockviews_cpp::round2(DECIMALTOTQTY() * rate); }

// ---- STOCKDETAILSERVER -----------------------------------------------------------------------

namespace stockviews_cpp {
int64_t whole(const Value& v) { return static_cast<int64_t>(tables::num(v)); }
}  // namespace stockviews_cpp

int64_t STOCKDETAILSERVER::ADJQTY1() { return stockviews_cpp::whole(get("TOTQTY1"_sym)); }
int64_t STOCKDETAILSERVER::ADJQTY2() { return stockviews_cpp::whole(get("TOTQTY2"_sym)); }
int64_t STOCKDETAILSERVER::CURQTY1() { return stockviews_cpp::whole(get("RATE"_sym)); }
int64_t STOCKDETAILSERVER::CURQTY2() { return stockviews_cpp::whole(get("NETRT"_sym)); }
Value STOCKDETAILSERVER::SET_ADJQTY1(const Value& v) { return FIELDPUT(Value("TOTQTY1"_sym), v); }
Value STOCKDETAILSERVER::SET_ADJQTY2(const Value& v) { return FIELDPUT(Value("TOTQTY2"_sym), v); }
Value STOCKDETAILSERVER::SET_CURQTY1(const Value& v) { return FIELDPUT(Value("RATE"_sym), v); }
Value STOCKDETAILSERVER::SET_CURQTY2(const Value& v) { return FIELDPUT(Value("NETRT"_sym), v); }

bool STOCKDETAILSERVER::actual_qty(double& strips, double& tablets) {
    const double direction = tables::field_text(*this, "STISEQSR"_sym) == "+" ? 1 : -1;
    const double conv = tables::num(get("CONVFACTOR"_sym));
    strips = 0;
    tablets = (tables::num(get("RATE"_sym)) * conv + tables::num(get("NETRT"_sym))) +
              direction * (tables::num(get("TOTQTY1"_sym)) * conv + tables::num(get("TOTQTY2"_sym)));
    if (tablets == 0) return true;
    if (conv <= 0) {
        core::ui().error_box(
            GOMAINWINDOW, "Convfactor Factor " + TRAN(get("CONVFACTOR"_sym), Value("9999")) + "is negative or zero.");
        return true;
    }
    const double total = tablets;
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

double STOCKDETAILSERVER::DETAILAMOUNT() { return quantity_at(tables::num(get("RATE"_sym))); }

std::string STOCKDETAILSERVER::STRIPTABQTY() {
    return stockviews_cpp::strip_tab_text(get("TOTQTY1"_sym), get("TOTQTY2"_sym));
}

double STOCKDETAILSERVER::billing_rate() {
    DBFSERVER* b = batch_row();
    if (!b) return 0;
    if (tables::sys_text("BILLRT"_sym) == "S") return tables::num(b->get("BHMRP"_sym));
    return tables::num(GETSBILLRATE(b->get("BHMRP"_sym), b->get("BHTPR"_sym), b->get("BHSPRICE"_sym),
                                    b->get("VATPERUNIT"_sym), Value(0)));
}

double STOCKDETAILSERVER::MADJAMT() {
    const double direction = tables::field_text(*this, "STISEQSR"_sym) == "+" ? 1 : -1;
    return direction * quantity_at(billing_rate());
}

double STOCKDETAILSERVER::MHOLDAMT() { return quantity_at(billing_rate()); }

DBFSERVER* STOCKDETAILSERVER::note_line() {
    DBFSERVER* n = tables::table_of(CDTBL);
    if (!n || !n->used()) return nullptr;
    n->seek(Value(stockviews_cpp::stock_entry_key(*this)), false);
    return n;
}

Value STOCKDETAILSERVER::CDAMOUNT() {
    DBFSERVER* n = note_line();
    return n ? Value(std::fabs(tables::num(n->get("AMOUNT"_sym)))) : Value();
}
Value STOCKDETAILSERVER::CDINVNO() {
    DBFSERVER* n = note_line();
    return n ? n->get("CDINVNO"_sym) : Value();
}
Value STOCKDETAILSERVER::CDINVSSR() {
    DBFSERVER* n = note_line();
    return n ? n->get("CDINVSSR"_sym) : Value();
}
Value STOCKDETAILSERVER::CDLESSBY() {
    DBFSERVER* n = note_line();
    return n ? n->get("LESSBY"_sym) : Value();
}
std::string STOCKDETAILSERVER::CDSCHEMEQTY() {
    DBFSERVER* n = note_line();
    return n ? stockviews_cpp::scheme_text(n->get("BASEQTY"_sym), n->get("FREEQTY"_sym)) : std::string();
}

// ---- C_CNDTLSTOCK ----------------------------------------------------------------------------

Value C_CNDTLSTOCK::PREINIT(rt::Args) {
    CNAME = Value("C_CNDTL.DBF");
    return C_CNDTL::PREINIT({});
}

Value C_CNDTLSTOCK::stock_field(rt::Symbol field) {
    return tables::attached_field(STOCK, Value(stockviews_cpp::note_entry_key(*this)), field);
}

Value C_CNDTLSTOCK::PDCD() { return stock_field("PDCD"_sym); }
Value C_CNDTLSTOCK::BHNO() { return stock_field("BHNO"_sym); }
Value C_CNDTLSTOCK::RATE() { return stock_field("RATE"_sym); }
Value C_CNDTLSTOCK::DISCRT() { return stock_field("DISCRT"_sym); }
Value C_CNDTLSTOCK::DISCTYPE() { return stock_field("DISCTYPE"_sym); }
Value C_CNDTLSTOCK::CDISCBASIS() { return stock_field("CDISCBASIS"_sym); }
Value C_CNDTLSTOCK::EXPIRY() { return stock_field("EXPIRY"_sym); }
Value C_CNDTLSTOCK::STISEQSR() { return stock_field("STISEQSR"_sym); }
Value C_CNDTLSTOCK::TOTQTY1() { return stock_field("TOTQTY1"_sym); }
Value C_CNDTLSTOCK::TOTQTY2() { return stock_field("TOTQTY2"_sym); }
std::string C_CNDTLSTOCK::EXPDT() { return rt::right(DTOC2(EXPIRY()), 5); }
std::string C_CNDTLSTOCK::STRIPTABQTY() { return stockviews_cpp::strip_tab_text(TOTQTY1(), TOTQTY2()); }
Value C_CNDTLSTOCK::PDNAME() { return tables::attached_field(PD1MSTTBL, PDCD(), "PDNAME"_sym); }
std::string C_CNDTLSTOCK::CDSCHEMEQTY() { return stockviews_cpp::scheme_text(get("BASEQTY"_sym), get("FREEQTY"_sym)); }

// ---- GETLASTSUPPLIER -------------------------------------------------------------------------

std::string GETLASTSUPPLIER(const Value& purchases, const Value& challans, const Value& stock, const Value& suppliers,
                            const Value& code_value, const Value& batch_no) {
    DBFSERVER* lines = tables::table_of(stock);
    if (!lines || !lines->used()) return std::string();
    const std::string code = rt::string_or_empty(code_value);
    lines->seek(Value(tables::after_code(code)), true);
    lines->skip(-1);
    const std::string wanted = rt::string_or_empty(batch_no);
    while (!lines->bof() && tables::trimmed(*lines, "PDCD"_sym) == rt::alltrim(code)) {
        const std::string sr = tables::field_text(*lines, "STSR"_sym);
        if ((sr == "P" || sr == "K") && tables::field_text(*lines, "BHNO"_sym) == wanted) {
            const Value entry(tables::field_text(*lines, "STSEQSR"_sym) +
                              tables::six_digits(lines->get("STSEQNO"_sym)));
            DBFSERVER* header = tables::table_of(sr == "P" ? purchases : challans);
            Value party;
            if (header && header->used()) {
                header->seek(entry, false);
                party = rt::access(*header, "PARTYCD"_sym);
            }
            return rt::string_or_empty(tables::attached_field(suppliers, party, "SUNAME"_sym));
        }
        lines->skip(-1);
    }
    return std::string();
}

// ---- Classes ---------------------------------------------------------------------------------

const rt::Class& STOCKEXTENDED::static_class() {
    using T = STOCKEXTENDED;
    static const rt::Class& c = rt::ClassDef<T>("STOCKEXTENDED", C_STOCK::static_class())
                                    .creatable()
                                    .ivar("PD1MSTTBL", &T::PD1MSTTBL)
                                    .ivar("BATCHTBL", &T::BATCHTBL)
                                    .ivar("TAXTBL", &T::TAXTBL)
                                    .method("PREINIT", &T::PREINIT)
                                    .access("PDNAME", &T::PDNAME)
                                    .access("PACKING", &T::PACKING)
                                    .access("STRIPBASEQTY", &T::STRIPBASEQTY)
                                    .access("AMOUNT", &T::AMOUNT)
                                    .access("PROMOAMT", &T::PROMOAMT)
                                    .access("RATELOOSE", &T::RATELOOSE)
                                    .access("LOTNO", &T::LOTNO)
                                    .access("MRP", &T::MRP)
                                    .access("SALRT", &T::SALRT)
                                    .build();
    return c;
}

const rt::Class& STOCKDETAILSERVER::static_class() {
    using T = STOCKDETAILSERVER;
    static const rt::Class& c = rt::ClassDef<T>("STOCKDETAILSERVER", STOCKEXTENDED::static_class())
                                    .creatable()
                                    .ivar("CDTBL", &T::CDTBL)
                                    .access("ADJQTY1", &T::ADJQTY1)
                                    .assign("ADJQTY1", &T::SET_ADJQTY1)
                                    .access("ADJQTY2", &T::ADJQTY2)
                                    .assign("ADJQTY2", &T::SET_ADJQTY2)
                                    .access("CURQTY1", &T::CURQTY1)
                                    .assign("CURQTY1", &T::SET_CURQTY1)
                                    .access("CURQTY2", &T::CURQTY2)
                                    .assign("CURQTY2", &T::SET_CURQTY2)
                                    .access("ACTQTY1", &T::ACTQTY1)
                                    .access("ACTQTY2", &T::ACTQTY2)
                                    .method("GETACTQTY", &T::GETACTQTY)
                                    .access("AMOUNT", &T::DETAILAMOUNT)
                                    .access("STRIPTABQTY", &T::STRIPTABQTY)
                                    .access("MADJAMT", &T::MADJAMT)
                                    .access("MHOLDAMT", &T::MHOLDAMT)
                                    .access("CDAMOUNT", &T::CDAMOUNT)
                                    .access("CDINVNO", &T::CDINVNO)
                                    .access("CDINVSSR", &T::CDINVSSR)
                                    .access("CDLESSBY", &T::CDLESSBY)
                                    .access("CDSCHEMEQTY", &T::CDSCHEMEQTY)
                                    .build();
    return c;
}

const rt::Class& C_CNDTLSTOCK::static_class() {
    using T = C_CNDTLSTOCK;
    static const rt::Class& c = rt::ClassDef<T>("C_CNDTLSTOCK", C_CNDTL::static_class())
                                    .creatable()
                                    .ivar("STOCK", &T::STOCK)
                                    .ivar("PD1MSTTBL", &T::PD1MSTTBL)
                                    .ivar("BATCHTBL", &T::BATCHTBL)
                                    .method("PREINIT", &T::PREINIT)
                                    .access("PDCD", &T::PDCD)
                                    .access("BHNO", &T::BHNO)
                                    .access("RATE", &T::RATE)
                                    .access("DISCRT", &T::DISCRT)
                                    .access("DISCTYPE", &T::DISCTYPE)
                                    .access("CDISCBASIS", &T::CDISCBASIS)
                                    .access("EXPIRY", &T::EXPIRY)
                                    .access("STISEQSR", &T::STISEQSR)
                                    .access("TOTQTY1", &T::TOTQTY1)
                                    .access("TOTQTY2", &T::TOTQTY2)
                                    .access("EXPDT", &T::EXPDT)
                                    .access("STRIPTABQTY", &T::STRIPTABQTY)
                                    .access("PDNAME", &T::PDNAME)
                                    .access("CDSCHEMEQTY", &T::CDSCHEMEQTY)
                                    .build();
    return c;
}
