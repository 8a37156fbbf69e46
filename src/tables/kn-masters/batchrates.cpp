/*
 * Works out the rates of an item from its batch, and the price and amount of a credit or debit
 * note row. GETRATES finds a batch, or the product's last one in its place, and scales the batch's
 * per-box figures to the unit of the item. GETCDPRICE picks one rate by code and turns to GETRATES
 * for some expiry and breakage rows whose batch is not found. Both are also registered as runtime
 * functions taking positional arguments. GETRATES puts order and record back through Keep, while
 * GETCDPRICE leaves the batch table where its seek ended.
 */
#include "tables/kn-masters/batchrates.h"

#include <cmath>
#include <utility>

#include "core/context.h"
#include "core/globalconst.names.h"
#include "core/opentable.h"
#include "core/tableof.h"
#include "platform/dbf/messages.h"
#include "platform/dbf/table.h"
#include "platform/dbf/workarea.h"
#include "platform/runtime/byref.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/text.h"
#include "settings/knconst.names.h"
#include "tables/common/batch.h"
#include "tables/common/batch.names.h"
#include "tables/common/names.cls.h"
#include "tables/common/product.names.h"
#include "tables/kit/attached.h"
#include "tables/kit/batchkey.h"
#include "tables/kit/byname.h"
#include "tables/kit/fieldnumber.h"
#include "tables/kit/linevalues.h"
#include "tables/kit/settings.h"
#include "tables/kit/values.h"
#include "tables/kn-stock/notes.names.h"
#include "util/context.h"

using rt::Value;

namespace batchrates_cpp {

double round_to(double x, int d) { return rt::round_half_away(x, d); }
// A zero divisor gives 0, so a batch without a box size yields rates of 0 and not an infinity.
double div0(double a, double b) { return b == 0 ? 0 : a / b; }
// Nil, a blank string and the number 0 count as empty; a value of another type, such as a date,
// does not.
bool empty_value(const Value& v) {
    if (v.is_nil()) return true;
    if (v.is_string()) return rt::alltrim(v.string_value()).empty();
    if (v.is_number()) return v.number_value() == 0;
    return false;
}
bool global_flag(rt::Symbol name) { return rt::is_true(core::setting(GOGLOBALCONST, name, Value(false))); }

// Order, record and notifications of a table, given back when it goes.
struct Keep {
    DBFSERVER& t;
    Value order;
    long record;
    bool quiet;
    // Reads the order and the record at once, so it must be made before the first move. It holds
    // the table by reference, and the table must outlive it.
    Keep(DBFSERVER& table, bool suspend)
        : t(table), order(Value(table.indexord())), record(table.recno()), quiet(suspend) {
        if (quiet) t.SUSPENDNOTIFICATION({});
    }
    ~Keep() {
        // The order goes back before the record, and notifications are resumed last, so that these
        // two moves are not announced either.
        t.lib_setorder(order);
        t.go_to(record);
        if (quiet) t.RESETNOTIFICATION({});
    }
    // A copy would restore the table a second time, after later code may have moved it.
    Keep(const Keep&) = delete;
    Keep& operator=(const Keep&) = delete;
};

// The key just after the product's rows, as the last-batch look-ups seek it.
std::string after_product(const std::string& code) {
    // Raises the twelfth character by one. A code AB12 is padded with blanks, and its last blank
    // becomes an exclamation mark, the next character; ABCDEFGHIJKL becomes ABCDEFGHIJKM. Either
    // key sorts after all rows of the code itself.
    std::string padded = rt::padr(code, 12);
    std::string key = padded.substr(0, 11);
    key += static_cast<char>(static_cast<unsigned char>(padded[11]) + 1);
    return key;
}

// The product's tax flag, group and lot number.
void from_product(core::TableOf<PRODUCT>& product, const std::string& code, ItemRates& r) {
    // Moves the product table's record, which is why both callers hold a Keep on that table.
    product.seek(Value(code), false);
    r.lti = Value(rt::is_true(product.get(names::PRODUCT::Fld::PDLTI())) ? "I" : "E");
    r.mfgcd = product.get(names::PRODUCT::Fld::PDGPCODE());
    r.lotno = product.get(names::PRODUCT::Fld::LOTNO());
}

// The batch table's fields as GETRATES reads them: where the caller found
// them for this table and work area, in place; else by name.
class BatchReader {
public:
    using Field = BatchRateFields::Field;
    // The caller's positions are taken only if they were made for this very table and its present
    // work area; a table opened again may have another area, and reading then goes by name.
    BatchReader(DBFSERVER& t, const BatchRateFields* fields)
        : b_(t), f_(fields && fields->table == &t && fields->area && fields->area == t.area() ? fields : nullptr) {}
    Value get(Field i, rt::Symbol name) const {
        if (!f_) return b_.get(name);
        // Position 0 marks a field the table does not have: it reads as nil here and as 0 in
        // number.
        return f_->pos[i] ? f_->area->get(f_->pos[i]) : Value();
    }
    double number(Field i, rt::Symbol name) const {
        if (!f_) return tables::num(b_.get(name));
        return f_->pos[i] ? tables::field_num(*f_->area, f_->pos[i], f_->type[i]) : 0;
    }

private:
    DBFSERVER& b_;
    const BatchRateFields* f_;
};

}  // namespace batchrates_cpp

BatchRateFields::BatchRateFields(DBFSERVER& batches) : table(&batches), area(batches.area()) {
    using field = names::BATCH::Fld;
    // Must stay in the order of the Field enumerators, since pos and type are filled by place here
    // and read by enumerator in GETRATES.
    const rt::Symbol wanted[COUNT] = {field::BHPDCODE(), field::BHBOXSIZE(), field::BHMRP(),    field::BHEXPIRY(),
                                      field::BHMFG(),    field::BHMFGCD(),   field::LOTNO(),    field::BHTPRICE(),
                                      field::BHSPRICE(), field::BHIPRICE(),  field::BHNPRICE(), field::BHPPRICE(),
                                      field::BHEXDUTY(), field::BHTPR(),     field::BHLTI()};
    for (size_t i = 0; i < COUNT; ++i) {
        // Without a work area all positions become 0.
        pos[i] = area ? batches.field_pos(Value(wanted[i])) : 0;
        // Positions count from 1 and the field list from 0, so position 3 is element 2. The type
        // is set just for fields that were found.
        if (pos[i]) type[i] = area->table().fields()[pos[i] - 1].type;
    }
}

// Takes its input from r and writes its results over it. Every path returns true, so the result
// does not tell whether a batch was found.
bool GETRATES(DBFSERVER* product, DBFSERVER& b, ItemRates& r) {
    using batchrates_cpp::div0;
    using batchrates_cpp::round_to;
    // Unit factors count only when that side's quantities are kept in boxes.
    const bool boxes = batchrates_cpp::global_flag(r.side == "P" ? names::GLOBALCONSTCLASS::Msg::PURCHINBOX()
                                                                 : names::GLOBALCONSTCLASS::Msg::SALESINBOX());
    const double f19 = boxes && r.pfactor.is_number() ? r.pfactor.number_value() : 1;
    const double f21 = boxes && r.sfactor.is_number() ? r.sfactor.number_value() : 1;
    // A missing previous factor counts as equal to the present one and so does not by itself cause
    // a new calculation.
    const double f20 = r.prev_pfactor.is_number() ? r.prev_pfactor.number_value() : f19;
    const double f22 = r.prev_sfactor.is_number() ? r.prev_sfactor.number_value() : f21;
    // With product, batch and both factors unchanged, r is left alone, which keeps rates the user
    // has altered. A nil batch number counts as unchanged.
    if (r.code == r.prev_code &&
        (r.batch_no.is_nil() || rt::string_or_empty(r.batch_no) == rt::string_or_empty(r.prev_batch)) && f19 == f20 &&
        f21 == f22)
        return true;

    // Gives the batch table's order and record back on every return from here on; its
    // notifications stay on.
    batchrates_cpp::Keep keep_batch(b, false);
    using F = BatchRateFields;
    using field = names::BATCH::Fld;
    const batchrates_cpp::BatchReader read(b, r.fields);
    auto code_here = [&] { return rt::alltrim(rt::string_or_empty(read.get(F::PDCODE, field::BHPDCODE()))); };
    // borrowed stays true while the rates come from a batch other than one asked for by number.
    // mrp_matched turns false only when an MRP was given and none of the product's batches has it.
    bool borrowed = true, mrp_matched = true;
    const bool mrp_given = !batchrates_cpp::empty_value(r.line_mrp);
    const double line_mrp = tables::num(r.line_mrp);
    // Reads the batch at the current record, so it follows each move. An MRP of 120 for a box of
    // 10 gives 12.00 at a factor of 1.
    auto unit_mrp = [&] {
        return round_to(div0(read.number(F::MRP, field::BHMRP()) * f21, read.number(F::BOXSIZE, field::BHBOXSIZE())),
                        2);
    };
    // No batch is named: a soft seek goes just past the product's rows and one step back reaches
    // its last row in this order.
    if (r.batch_no.is_nil()) {
        b.SETORDER(names::BATCH::Tag::BH_PX(), Value());
        b.seek(Value(batchrates_cpp::after_product(r.code)), true);
        b.skip(-1);
    } else if (r.batch_record > 0) {
        // Found by the caller as the seek below would find it.
        b.go_to(r.batch_record);
        borrowed = false;
    } else {
        // Looks for the exact product and batch; the code is padded to its full 12 characters so
        // that the batch part starts at its place in the key.
        b.SETORDER(names::BATCH::Tag::BH_PB(), Value());
        if (b.seek(Value(rt::padr(r.code, 12) + tables::batch_key("", r.batch_no)), false)) {
            borrowed = false;
        } else {
            b.SETORDER(names::BATCH::Tag::BH_PX(), Value());
            b.seek(Value(rt::left(r.code, 11) + "z"), true);
            b.skip(-1);
            if (code_here() == rt::alltrim(r.code) && mrp_given) {
                mrp_matched = false;
                const long last = b.recno();
                // Walks back from the product's last batch to the nearest one whose unit MRP
                // equals that of the item. The difference is rounded before it is compared: 12.004
                // against 12.00 gives 0.00 and matches, 12.01 gives 0.01 and does not.
                while (!b.bof() && code_here() == rt::alltrim(r.code)) {
                    if (round_to(std::fabs(unit_mrp() - line_mrp), 2) < 0.01) {
                        mrp_matched = true;
                        break;
                    }
                    b.skip(-1);
                }
                // No batch has this MRP, so the last one serves after all, and its prices are
                // scaled by ratio below.
                if (!mrp_matched) b.go_to(last);
            }
        }
    }

    const double p = tables::num(r.pprice);
    // Having stepped back, the table may stand on another product's row or before the first one,
    // so the code is compared again.
    if (b.eof() || b.bof() || code_here() != rt::alltrim(r.code)) {
        // The product has no batch.
        if (!product) return true;
        batchrates_cpp::Keep keep_product(*product, true);
        batchrates_cpp::from_product(*product, r.code, r);
        // A margin is added to the purchase price passed in: 80 with 25 percent gives 100.00. A
        // margin of 0 leaves the caller's price as it is.
        if (r.trade_margin > 0) r.tprice = Value(round_to(p + p * r.trade_margin / 100, 2));
        if (r.sale_margin > 0) r.sprice = Value(round_to(p + p * r.sale_margin / 100, 2));
        if (r.inst_margin > 0) r.iprice = Value(round_to(p + p * r.inst_margin / 100, 2));
        return true;
    }

    const double box = read.number(F::BOXSIZE, field::BHBOXSIZE());
    // Expiry and manufacture belong to one particular batch, so they are not copied from a
    // borrowed one.
    if (!borrowed) {
        r.expiry = read.get(F::EXPIRY, field::BHEXPIRY());
        r.mfg = read.get(F::MFG, field::BHMFG());
        r.mfgcd = read.get(F::MFGCD, field::BHMFGCD());
        r.lotno = read.get(F::LOTNO, field::LOTNO());
    }
    // Scales a borrowed batch's prices to another MRP. With a box of 10, a batch MRP of 100, an
    // item MRP of 12 and a factor of 1, ratio is 12 * 10 / 100 = 1.2, and a box price of 80
    // becomes 9.60. In that case r.mrp keeps the caller's value.
    double ratio = 1;
    if (!mrp_given || mrp_matched)
        r.mrp = Value(unit_mrp());
    else
        ratio = div0(line_mrp * box, read.number(F::MRP, field::BHMRP()) * f21);
    auto sale_price = [&](F::Field i, rt::Symbol name) {
        return Value(round_to(div0(read.number(i, name) * ratio * f21, box), 2));
    };
    auto with_margin = [&](double margin) { return Value(round_to(div0(p + p * margin / 100 * ratio * f21, box), 2)); };
    // A margin counts only for a borrowed batch; a batch found by its number gives its own stored
    // prices.
    r.tprice = borrowed && r.trade_margin > 0 ? with_margin(r.trade_margin) : sale_price(F::TPRICE, field::BHTPRICE());
    r.sprice = borrowed && r.sale_margin > 0 ? with_margin(r.sale_margin) : sale_price(F::SPRICE, field::BHSPRICE());
    r.iprice = borrowed && r.inst_margin > 0 ? with_margin(r.inst_margin) : sale_price(F::IPRICE, field::BHIPRICE());
    r.nprice = sale_price(F::NPRICE, field::BHNPRICE());
    // Spreads the cost over the free goods as well: in a scheme of 10 with 2 free the share is 10
    // / 12, so a purchase price of 60.00 becomes 50.00.
    const double share =
        r.net_of_free && r.scheme_base > 0 && r.scheme_free > 0 ? r.scheme_base / (r.scheme_base + r.scheme_free) : 1;
    // Two decimals apply if the setting is exactly 2, which is also its default; any other value
    // gives three.
    const int decimals = tables::global_int(names::GLOBALCONSTCLASS::Msg::PR3DECIMAL(), 2) == 2 ? 2 : 3;
    // Purchase price, excise and TPR use the purchase factor f19, whereas the sale prices and the
    // MRP above use f21.
    r.pprice = Value(round_to(div0(read.number(F::PPRICE, field::BHPPRICE()) * ratio * f19, box) * share, decimals));
    r.exduty = Value(round_to(div0(read.number(F::EXDUTY, field::BHEXDUTY()) * f19, box), 4));
    r.tpr = Value(round_to(div0(read.number(F::TPR, field::BHTPR()) * f19, box), 2));
    // The tax flag comes from the batch if it is the one asked for or if there is no product
    // table; otherwise the product supplies flag, group and lot number.
    if (!borrowed || !product) {
        r.lti = Value(rt::is_true(read.get(F::LTI, field::BHLTI())) ? "I" : "E");
        return true;
    }
    batchrates_cpp::Keep keep_product(*product, true);
    batchrates_cpp::from_product(*product, r.code, r);
    return true;
}

// The decimals of a quantity count loose units, unit of them to a whole: 5.25 with a unit of 50 is
// 5 + 0.25 / 50 * 100 = 5.5. A unit of 0 counts as 100 and leaves 5.25 unchanged.
double DECCDQTY(const Value& qty, const Value& unit) {
    const double q = batchrates_cpp::round_to(tables::num(qty), 2);
    const double u = tables::num(unit) == 0 ? 100 : tables::num(unit);
    const double whole = std::trunc(q);
    return whole + batchrates_cpp::round_to(q - whole, 2) / u * 100;
}

// Returns the rate per single unit, unrounded, and sets amount and box_out through their
// references.
double GETCDPRICE(core::TableOf<CRDRDTLSERVER>& line, core::TableOf<BATCH>& batches, const Value& rate_code,
                  const Value& less_excise, Value& amount, Value& box_out, core::TableOf<PRODUCT>* product) {
    using batchrates_cpp::div0;
    using batchrates_cpp::round_to;
    // GETBHPRICE needs a BATCH object. For another table an error is raised, and amount and
    // box_out stay as they came.
    auto* batch = dynamic_cast<BATCH*>(&batches);
    if (!batch) {
        rt::Error e = rt::Error::make(1, "GETCDPRICE", "the batch table is not a batch table");
        rt::handle_error(e);
        return 0;
    }
    const std::string code = rate_code.is_nil() ? "C" : rt::string_or_empty(rate_code);
    const bool less = rt::is_true(less_excise);
    const std::string type = tables::field_text(line, names::CRDRDTLSERVER::Fld::CDTYPE());
    const double line_box = tables::at_least_one(line.get(names::CRDRDTLSERVER::Fld::CDBOXSIZE()));
    double rate = 0;
    // The row's own price, and its stored amount without recalculation. For type P the reduction
    // comes off before the division: 110 less 10 in a box of 10 gives 10.
    if (code == "C" || type == "P") {
        box_out = Value(line_box);
        rate = (tables::num(line.get(names::CRDRDTLSERVER::Fld::CDPRICE())) -
                (type == "P" ? tables::num(line.get(names::CRDRDTLSERVER::Fld::CDLESSBY())) : 0)) /
               line_box;
        amount = line.get(names::CRDRDTLSERVER::Fld::CDAMOUNT());
        return rate;
    }
    if (code == "M") {
        box_out = Value(line_box);
        rate = tables::num(line.get(names::CRDRDTLSERVER::Fld::CDMRP())) / line_box;
    } else {
        const std::string key = tables::field_text(line, names::CRDRDTLSERVER::Fld::CDPDCODE()) +
                                tables::batch_key("", line.get(names::CRDRDTLSERVER::Fld::CDBHNO()));
        // Seeks in whatever order the caller has set, so the batch table must already be ordered
        // by product and batch, as BH_PB is.
        const bool found = batches.seek(Value(key), false);
        const bool expiry_or_breakage = type == "E" || type == "B";
        // Only an expiry or breakage row whose batch is not found goes to the other branch.
        if (!expiry_or_breakage || found) {
            const double bbox = tables::at_least_one(batches.get(names::BATCH::Fld::BHBOXSIZE()));
            box_out = Value(bbox);
            rate = batch->GETBHPRICE(Value(code), product ? Value(product) : Value(), Value(true));
            const double excise = tables::kn_flag(names::KNCONSTCLASS::Msg::CNFFLAG()) && less
                                      ? tables::num(batches.get(names::BATCH::Fld::BHEXDUTY()))
                                      : 0;
            // Price and excise are both per box, so the excise comes off before the division: (120
            // - 20) / 10 = 10.
            rate = (rate - excise) / bbox;
        } else {
            // Starts as the row's price, so the excise below is taken in full unless GETRATES
            // supplies another MRP.
            double excise = 0, unit_mrp = tables::num(line.get(names::CRDRDTLSERVER::Fld::CDPRICE()));
            if (code == "K" && product) {
                rate = tables::num(product->get(names::PRODUCT::Fld::PDKTSRATE()));
            } else if (code == "U") {
                // Code U looks for the same key in EXBATCH. If that table does not open, the rate
                // stays 0.
                rt::Ref<DBFSERVER> ex = core::open_table(names::tables_common::cls::EXBATCH(), {.readonly = true});
                if (auto* exb = dynamic_cast<BATCH*>(ex.get())) {
                    exb->SUSPENDNOTIFICATION({});
                    exb->SETORDER(names::BATCH::Tag::BH_PB(), Value());
                    exb->seek(Value(key), false);
                    rate = exb->GETBHPRICE(Value("U"), product ? Value(product) : Value(), Value(true));
                }
                tables::close_table(ex);
            } else {
                ItemRates r;
                r.code = tables::field_text(line, names::CRDRDTLSERVER::Fld::CDPDCODE());
                r.line_mrp = line.get(names::CRDRDTLSERVER::Fld::CDPRICE());
                r.mrp = line.get(names::CRDRDTLSERVER::Fld::CDPRICE());
                r.batch_no = line.get(names::CRDRDTLSERVER::Fld::CDBHNO());
                r.prev_batch = Value("");
                r.exduty = Value(0);
                r.tpr = Value(0);
                // The box size serves as both factors, and the rate is divided by it again further
                // down.
                r.pfactor = line.get(names::CRDRDTLSERVER::Fld::CDBOXSIZE());
                r.prev_pfactor = Value(1);
                r.sfactor = line.get(names::CRDRDTLSERVER::Fld::CDBOXSIZE());
                r.prev_sfactor = Value(1);
                // Zeros to begin with, so a product without any batch ends with a rate of 0.
                for (Value* v : {&r.pprice, &r.tprice, &r.sprice, &r.iprice, &r.nprice}) *v = Value(0);
                // No product table is passed, so GETRATES reads the batches alone and works out no
                // margins.
                GETRATES(nullptr, batches, r);
                // A code outside these five picks nothing and gives a rate of 0.
                const Value* picked = code == "P"   ? &r.pprice
                                      : code == "T" ? &r.tprice
                                      : code == "S" ? &r.sprice
                                      : code == "I" ? &r.iprice
                                      : code == "N" ? &r.nprice
                                                    : nullptr;
                rate = picked ? tables::num(*picked) : 0;
                excise = tables::num(r.exduty);
                unit_mrp = tables::num(r.mrp);
            }
            // The excise shrinks with the row's price in proportion to the MRP: a price of 60
            // against an MRP of 120 takes off half of it.
            if (tables::kn_flag(names::KNCONSTCLASS::Msg::CNFFLAG()) && less)
                rate -= excise *
                        (unit_mrp == 0 ? 1 : tables::num(line.get(names::CRDRDTLSERVER::Fld::CDPRICE())) / unit_mrp);
            box_out = Value(line_box);
            rate /= line_box;
        }
    }
    double q = DECCDQTY(line.get(names::CRDRDTLSERVER::Fld::CDQTY()), line.get(names::CRDRDTLSERVER::Fld::CDLOWUNIT()));
    const double base = tables::num(line.get(names::CRDRDTLSERVER::Fld::CDBASEQTY())),
                 free = tables::num(line.get(names::CRDRDTLSERVER::Fld::CDFREEQTY()));
    // Only the paid part is valued: 12 pieces from a scheme of 10 with 2 free count as 10. With
    // both scheme figures 0 the quantity stands.
    if (base + free > 0) q = q * base / (base + free);
    q = round_to(q, 4);
    amount = Value(round_to(q * rate, 2));
    return rate;
}

namespace tables {

// Makes both functions callable by name. The numbers in a[...] are the callers' argument
// positions, so a changed position breaks every such call.
void register_batch_rate_functions() {
    rt::register_function("GETRATES", [](rt::Args a) {
        DBFSERVER* batches = table_of(a[1]);
        // Without a batch table the answer is false and no argument is written.
        if (!batches) return Value(false);
        ItemRates r;
        r.code = rt::string_or_empty(a[2]);
        r.prev_code = rt::string_or_empty(a[3]);
        r.pprice = a[4];
        r.line_mrp = a[5];
        r.mrp = a[6];
        r.tprice = a[7];
        r.sprice = a[8];
        r.iprice = a[9];
        r.nprice = a[10];
        r.expiry = a[11];
        r.mfg = a[12];
        r.batch_no = a[13];
        r.prev_batch = a[14];
        r.lti = a[15];
        r.exduty = a[16];
        r.tpr = a[17];
        r.pfactor = a[18];
        r.prev_pfactor = a[19];
        r.sfactor = a[20];
        r.prev_sfactor = a[21];
        r.scheme_base = num(a[22]);
        r.scheme_free = num(a[23]);
        r.net_of_free = rt::is_true(a[24]);
        // A side that is not a string leaves the default of ItemRates in force.
        if (a[25].is_string()) r.side = rt::string_or_empty(a[25]);
        r.sale_margin = num(a[26]);
        r.trade_margin = num(a[27]);
        r.inst_margin = num(a[28]);
        r.mfgcd = a[29];
        r.lotno = a[30];
        const bool done = GETRATES(table_of(a[0]), *batches, r);
        // The arguments written back, each at the position it was read from above. Codes, batch
        // numbers, factors, scheme and margins are input alone and are not stored.
        const std::pair<size_t, const Value*> results[] = {
            {4, &r.pprice},  {6, &r.mrp},     {7, &r.tprice}, {8, &r.sprice}, {9, &r.iprice},
            {10, &r.nprice}, {11, &r.expiry}, {12, &r.mfg},   {15, &r.lti},   {16, &r.exduty},
            {17, &r.tpr},    {29, &r.mfgcd},  {30, &r.lotno}};
        for (const auto& [at, v] : results) rt::store(a, at, *v);
        return Value(done);
    });
    rt::register_function("GETCDPRICE", [](rt::Args a) {
        DBFSERVER* line = table_of(a[0]);
        DBFSERVER* batches = table_of(a[1]);
        if (!line || !batches) return Value(0);
        // Start from the caller's values, so that when GETCDPRICE gives up early the same values
        // are stored back.
        Value amount = a[4], box = a[5];
        const double rate = GETCDPRICE(*line, *batches, a[2], a[3], amount, box, table_of(a[6]));
        rt::store(a, 4, amount);
        rt::store(a, 5, box);
        return Value(rate);
    });
}

}  // namespace tables
