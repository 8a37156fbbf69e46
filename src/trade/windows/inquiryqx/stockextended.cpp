/*
 * Works out the extra grid columns of a stock line on each read, from the current row and two
 * lookup tables. Quantities are first brought to whole packs, and the money columns multiply those
 * by a rate and round to 2 decimals. Product and batch columns use the row's PDCD, with BHNO added
 * for a batch, to fetch a field from the attached table.
 */
#include "trade/windows/inquiryqx/stockextended.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/object.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/text.h"
#include "tables/common/batch.names.h"
#include "tables/common/product.names.h"
#include "tables/kit/attached.h"
#include "tables/kit/batchkey.h"
#include "tables/kit/values.h"
#include "tables/second-edition-stock/cstock.names.h"
#include "util/helpers.h"
#include "util/words.h"

using rt::Value;

// Field positions count from 1, so 0 means the table lacks the column and gives a nil value.
Value STOCKEXTENDEDFILTER::column(const rt::Symbol& name) {
    const int i = field_index(name);
    return i ? field(i) : Value();
}

// 10 strips and 5 tabs at 10 tabs a strip give 10 + 5/10 = 10.5.
double STOCKEXTENDEDFILTER::packs() {
    return tables::num(column(names::C_STOCK::Fld::TOTQTY1())) +
           tables::num(ADVDIV(column(names::C_STOCK::Fld::TOTQTY2()), column(names::C_STOCK::Fld::CONVFACTOR())));
}

// With a scheme of 10 + 1 free, 11 packs are charged as 11 * 10/11 = 10.
double STOCKEXTENDEDFILTER::CHARGEQTY() {
    const double base = tables::num(column(names::C_STOCK::Fld::SCHBASEQTY())),
                 free = tables::num(column(names::C_STOCK::Fld::SCHFREEQTY()));
    return packs() * (base > 0 ? base / (base + free) : 1.0);
}

double STOCKEXTENDEDFILTER::AMOUNT() {
    return rt::round_half_away(CHARGEQTY() * tables::num(column(names::C_STOCK::Fld::RATE())), 2);
}

double STOCKEXTENDEDFILTER::STAMOUNT() {
    return rt::round_half_away(packs() * tables::num(column(names::C_STOCK::Fld::NETRT())), 2);
}

// Truncates toward zero, so -2.7 gives -2, not -3.
int64_t STOCKEXTENDEDFILTER::INTQTY1() {
    return static_cast<int64_t>(std::trunc(tables::num(column(names::C_STOCK::Fld::TOTQTY1()))));
}

int64_t STOCKEXTENDEDFILTER::INTQTY2() {
    return static_cast<int64_t>(std::trunc(tables::num(column(names::C_STOCK::Fld::TOTQTY2()))));
}

// Keeps the last five characters of the date text; an empty date gives a blank of the same width.
std::string STOCKEXTENDEDFILTER::EXPDT() {
    const Value expiry = column(names::C_STOCK::Fld::EXPIRY());
    if (!expiry.is_date() || expiry.date_value() == 0) return "  /  ";
    const std::string s = DTOC2(expiry);
    return s.size() > 5 ? s.substr(s.size() - 5) : s;
}

Value STOCKEXTENDEDFILTER::PDNAME() {
    return tables::attached_field(PD1MSTTBL, column(names::C_STOCK::Fld::PDCD()), names::PRODUCT::Fld::PDNAME());
}

// A low unit under 1 counts as 1, which avoids dividing by zero; 12.50 with 10 units gives 1.25.
double STOCKEXTENDEDFILTER::RATELOOSE() {
    const double low = tables::num(
        tables::attached_field(PD1MSTTBL, column(names::C_STOCK::Fld::PDCD()), names::PRODUCT::Fld::PDLOWUNIT()));
    return tables::num(column(names::C_STOCK::Fld::RATE())) / std::max(1.0, low);
}

Value STOCKEXTENDEDFILTER::batch_field(rt::Symbol field) {
    const std::string code = rt::string_or_empty(column(names::C_STOCK::Fld::PDCD()));
    return tables::attached_field(BATCHTBL, Value(tables::batch_key(code, column(names::C_STOCK::Fld::BHNO()))), field);
}

Value STOCKEXTENDEDFILTER::LOTNO() { return batch_field(names::BATCH::Fld::LOTNO()); }
Value STOCKEXTENDEDFILTER::MRP() { return batch_field(names::BATCH::Fld::BHMRP()); }
Value STOCKEXTENDEDFILTER::SALRT() { return batch_field(names::BATCH::Fld::BHSPRICE()); }
Value STOCKEXTENDEDFILTER::TPR() { return batch_field(names::BATCH::Fld::BHTPR()); }

const rt::Class& STOCKEXTENDEDFILTER::static_class() {
    using S = STOCKEXTENDEDFILTER;
    static const rt::Class& c = rt::ClassDef<S>("STOCKEXTENDEDFILTER", ui::FILTERARRAYSERVER::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}
