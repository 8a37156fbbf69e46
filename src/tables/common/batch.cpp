/*
 * Declares the batch table, its expired-stock counterpart and its export copy, and implements what
 * batches do: display texts, rates, look-ups, balances, expiry checks and the filling of columns
 * after a change of layout. Many methods read the record the table stands on, so a caller
 * positions it first, for instance with SEEKBATCH. Rates come from GETBHPRICE, which the
 * comparison of batches, the price detail and the expired-stock rows share. EXBATCH derives from
 * BATCH, with its own balance update and a shorter layout step.
 */
#include "tables/common/batch.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "core/context.h"
#include "core/names.cls.h"
#include "core/opentable.h"
#include "core/tabledecl.h"
#include "core/tableof.h"
#include "core/ui.h"
#include "platform/dbf/messages.h"
#include "platform/dbf/names.cls.h"
#include "platform/gui/listbox.names.h"
#include "platform/runtime/byref.h"
#include "platform/runtime/compiler.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/ops.h"
#include "platform/runtime/strfuncs.h"
#include "settings/sysconst.names.h"
#include "tables/common/batch.names.h"
#include "tables/common/crdrarray.h"
#include "tables/common/crdrarray.names.h"
#include "tables/common/names.cls.h"
#include "tables/common/product.names.h"
#include "tables/exchange/exchange.names.h"
#include "tables/exchange/exports.h"
#include "tables/kit/batchkey.h"
#include "tables/kit/byname.h"
#include "tables/kit/declare.h"
#include "tables/kit/linevalues.h"
#include "tables/kit/numbertext.h"
#include "tables/kit/oldstructure.h"
#include "tables/kit/quantities.h"
#include "tables/kit/selftable.h"
#include "tables/kit/settings.h"
#include "tables/kit/status.h"
#include "tables/kit/times.h"
#include "tables/kit/values.h"
#include "tables/kn-masters/schemetext.h"
#include "tables/kn-stock/names.cls.h"
#include "tables/kn-stock/stock.names.h"
#include "tables/kn-stock/stockcheck.h"
#include "tables/names.msg.h"
#include "tables/qx-masters/batch.h"
#include "util/context.h"
#include "util/words.h"

namespace fsc = names::core::cls;
namespace dbfsc = names::platform_dbf::cls;

using rt::Value;

// Look-ups in this order build their search text with batch_key, so that helper and batch_key_part
// have to lay out a batch number alike, or seeks would miss batches that exist.
std::string batch_pb_key(DBFSERVER&) { return "BHPDCODE+" + tables::batch_key_part(::names::BATCH::Fld::BHNO()); }

// Orders a product's batches by date: STOCKBASIS 1 takes BHEXPIRY, any other value, the default 2
// included, takes BHSTOCKDT. DTOS puts the year first, so the text order of the key is date order
// and a walk meets the earliest date first.
std::string batch_px_key(DBFSERVER&) {
    const bool by_expiry = tables::sys_int(names::SYSCONSTCLASS::Msg::STOCKBASIS(), 2) == 1;
    return std::string("BHPDCODE+DTOS(") + (by_expiry ? "BHEXPIRY" : "BHSTOCKDT") + ")+" +
           tables::batch_key_part(::names::BATCH::Fld::BHNO());
}

namespace BATCH_decl {

// The other two tables build on this list: EXBATCH takes it whole and BHEXPORT with two entries
// replaced, so a column changed here changes their layouts too.
constexpr core::FieldDecl kFields[] = {
    {"BHNO", &fsc::BNOWIDTHFS, "Batch No."},
    {"BHPDCODE", &fsc::CHARACTER12, "Product Code"},
    {"BHSTOCKDT", &dbfsc::DATEFS, "Stock Date"},
    {"BHEXPIRY", &dbfsc::DATEFS, "Expiry Date"},
    {"BHMRP", &fsc::RATEFS, "M.R.P."},
    {"BHLTI", &fsc::LOGICALFS, "Local Tax Incl."},
    {"BHPPRICE", &fsc::RATEFS3DEC, "Purchase Price"},
    {"BHTPRICE", &fsc::RATEFS, "Trade Price"},
    {"BHSPRICE", &fsc::RATEFS, "Sales Price"},
    {"BHIPRICE", &fsc::RATEFS, "Inst. Price"},
    {"BHNPRICE", &fsc::RATEFS, "Net Price"},
    {"BHOPQTY", {&fsc::QTYWIDTHFS, "3"}, "Opening Qty."},
    {"BHOPFRQTY", &fsc::NUMERIC12_4, "Opening Free Qty."},
    {"BHTRANSFER", {&fsc::QTYWIDTHFS, "2"}, "Transfer"},
    {"BHFRTRANS", &fsc::NUMERIC10_2, "Free Transfer"},
    {"BHCURQTY", {&fsc::QTYWIDTHFS, "3"}, "Current Qty."},
    {"BHCURFRQTY", &fsc::NUMERIC12_4, "Current Free Qty."},
    {"BHEXDUTY", &fsc::NUMERIC11_4, "Excise Duty"},
    {"BHTPR", &fsc::NUMERIC7_2, "TPR"},
    {"BHBOXSIZE", &fsc::BOXSIZEFS, "Boxsize"},
    {"BHMFG", &dbfsc::DATEFS, "Manufacturing Date"},
    {"BHINACTIVE", &dbfsc::LOGICFS, "Inactive Flag"},
    {"BHSTXSEQNO", &fsc::CHARACTER7, "Tax Type For Sale"},
    {"BHPTXSEQNO", &fsc::CHARACTER7, "Tax Type For Purchase"},
    {"BHPART", &fsc::CHARACTER20, "Scheme Qty"},
    {"BHOPQTY2", {&fsc::QTYWIDTHFS, "2"}, "Opening Qty.2"},
    {"BHCURQTY2", {&fsc::QTYWIDTHFS, "2"}, "Current Qty.2"},
    {"LT", &fsc::CHARACTER1, "Local Tax"},
    {"LTRT", &fsc::NUMERIC5_2, "Local Tax Rate"},
    {"PURRTINCTX", &fsc::LOGICALFS, "Purchase Rate Includes Tax"},
    {"VATPERUNIT", &fsc::RATEFS, "VAT Per Unit"},
    {"ADJQTY1", &fsc::NUMERIC15, "Adjustment Qty."},
    {"ADJQTY2", &fsc::NUMERIC15, "Adjustment Qty2"},
    {"LOTNO", &fsc::NUMERIC15, "BarCode"},
    {"BHMFGCD", &fsc::CHARACTER7, "Group"},
};
// The first two tags name functions because their keys are put together at run time; the others
// are fixed expressions.
constexpr core::TagDecl kTags[] = {
    {"BH_PX", batch_px_key}, {"BH_PB", batch_pb_key}, {"BH_NO", "BHNO"}, {"BH_BP", "BHNO+PADR(ALLTRIM(BHPDCODE),12)"},
    {"BH_LN", "LOTNO"},
};
constexpr core::IndexDecl kIndexes[] = {{"BATCH.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace BATCH_decl

namespace EXBATCH_decl {

// The tag led by the batch number has another name here than in BATCH. Methods inherited from
// BATCH select BH_PX and BH_PB by name, so those two have to stay the same in both lists.
constexpr core::TagDecl kTags[] = {
    {"BH_PX", batch_px_key}, {"BH_PB", batch_pb_key}, {"BH_NO", "BHNO"}, {"EXBH_BP", "BHNO+PADR(ALLTRIM(BHPDCODE),12)"},
    {"BH_LN", "LOTNO"},
};
constexpr core::IndexDecl kIndexes[] = {{"ExBatch.CDX", kTags}};
constexpr core::TableDecl kTable{{}, kIndexes};  // BATCH's fields

}  // namespace EXBATCH_decl

// The export copy of the batches (BHEXPORT, and EXBHEXPO over it): the
// batches' columns, the excise duty narrower and the inactive flag a plain
// logical, and their tags.
namespace BHEXPORT_decl {

constexpr core::FieldDecl kChanged[] = {
    {"BHEXDUTY", &fsc::NUMERIC9_4, "Excise Duty"},
    {"BHINACTIVE", &fsc::LOGICALFS, "Inactive Flag"},
};
constexpr auto kFields = core::fields_changed(BATCH_decl::kFields, kChanged);
// The batch table's index file; the tags go into BHEXPORT.CDX (and
// EXBHEXPO.CDX) all the same.
constexpr core::IndexDecl kIndexes[] = {{"BATCH.CDX", BATCH_decl::kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace BHEXPORT_decl

namespace batch_cpp {

// MM/YYYY, or "  /    " for an empty date.
std::string month_year4(const Value& d) {
    if (!d.is_date() || d.date_value() == 0) return "  /    ";
    // The month starts at the fourth character: 15/08/2025 gives "08/2025". The blank form above
    // has the same seven characters.
    return rt::substr(rt::dtoc(d.date_value(), "DD/MM/YYYY"), 4);
}

// DD/MM/YY, or "  /  /  " for an empty date.
std::string day_month_year2(const Value& d) {
    if (!d.is_date() || d.date_value() == 0) return "  /  /  ";
    return rt::left(DTOC2(d), 8);
}

// A purchase line that carries a scheme: free goods, or a percentage scheme discount.
bool scheme_purchase(DBFSERVER& stock) {
    const std::string sr = tables::field_text(stock, names::STOCK::Fld::STSR());
    if (sr != "P" && sr != "p") return false;
    // The discount counts only where the free quantity is exactly 0, so a line with a negative
    // free quantity is no scheme purchase.
    const double free = tables::num(stock.get(names::STOCK::Fld::STFREEQTY()));
    return free > 0 || (free == 0 && tables::field_text(stock, names::STOCK::Fld::STSDISCTYP()) == "%" &&
                        tables::num(stock.get(names::STOCK::Fld::STSDISCOUN())) > 0);
}

}  // namespace batch_cpp

std::string BATCH::CURQTY() {
    return tables::pair_text(*this, ::names::BATCH::Fld::BHCURQTY(), 6, ::names::BATCH::Fld::BHCURQTY2(), 6);
}
std::string BATCH::OPQTY() {
    return tables::pair_text(*this, ::names::BATCH::Fld::BHOPQTY(), 6, ::names::BATCH::Fld::BHOPQTY2(), 6);
}
std::string BATCH::EXPDT() { return tables::month_year2(get(::names::BATCH::Fld::BHEXPIRY())); }
std::string BATCH::MFGDT() { return tables::month_year2(get(::names::BATCH::Fld::BHMFG())); }
std::string BATCH::BHCEXPIRY() { return batch_cpp::month_year4(get(::names::BATCH::Fld::BHEXPIRY())); }
std::string BATCH::BHCEXPIRYDD() { return batch_cpp::day_month_year2(get(::names::BATCH::Fld::BHEXPIRY())); }
std::string BATCH::BHCMFG() { return batch_cpp::month_year4(get(::names::BATCH::Fld::BHMFG())); }
std::string BATCH::BHCMFGDD() { return batch_cpp::day_month_year2(get(::names::BATCH::Fld::BHMFG())); }
// The price of one piece from that of a box: an MRP of 50 with a box size of 10 gives 5. An empty
// box size counts as 1, which keeps the division defined.
double BATCH::BHLOOSEMRP() {
    return tables::num(get(::names::BATCH::Fld::BHMRP())) / tables::at_least_one(get(::names::BATCH::Fld::BHBOXSIZE()));
}
double BATCH::BHLOOSEPPRICE() {
    return tables::num(get(::names::BATCH::Fld::BHPPRICE())) /
           tables::at_least_one(get(::names::BATCH::Fld::BHBOXSIZE()));
}
// Only the whole part of the free quantity is taken off: 100 opened with 12.5 free gives 88, not
// 87.5.
double BATCH::BHLOOSEOCQTY() {
    return tables::num(get(::names::BATCH::Fld::BHOPQTY())) -
           static_cast<double>(static_cast<int64_t>(tables::num(get(::names::BATCH::Fld::BHOPFRQTY()))));
}
std::string BATCH::BHBOXLOOSEFLAG() { return tables::num(get(::names::BATCH::Fld::BHBOXSIZE())) > 1 ? "*" : " "; }
std::string BATCH::BHBOXLOOSECTQTY() {
    return tables::box_loose_qty(get(::names::BATCH::Fld::BHCURQTY()), get(::names::BATCH::Fld::BHBOXSIZE()), 0, 13);
}
std::string BATCH::BHBOXLOOSECFQTY() {
    return tables::box_loose_qty(get(::names::BATCH::Fld::BHCURFRQTY()), get(::names::BATCH::Fld::BHBOXSIZE()), 2, 13);
}
std::string BATCH::BHBOXLOOSEOTQTY() {
    return tables::box_loose_qty(get(::names::BATCH::Fld::BHOPQTY()), get(::names::BATCH::Fld::BHBOXSIZE()), 0, 13);
}
std::string BATCH::BHBOXLOOSEOFQTY() {
    return tables::box_loose_qty(get(::names::BATCH::Fld::BHOPFRQTY()), get(::names::BATCH::Fld::BHBOXSIZE()), 2, 13);
}
std::string BATCH::BHBOXLOOSEOCQTY() {
    return tables::box_loose_qty(Value(BHLOOSEOCQTY()), get(::names::BATCH::Fld::BHBOXSIZE()), 0, 13);
}

// ---- Prices, look-ups and checks -----------------------------------------------------------

namespace batch_cpp {

// Quantities are entered in boxes for sales or purchases.
bool in_boxes() {
    // Either setting is enough. With both off, GETBHPRICE returns the rates undivided even when a
    // price per piece is asked for.
    return tables::sys_flag(names::SYSCONSTCLASS::Msg::SALESINBOX()) ||
           tables::sys_flag(names::SYSCONSTCLASS::Msg::PURCHINBOX());
}

// The order of a table, to be set back.
Value order_of(DBFSERVER& t) { return Value(t.indexord()); }

// Notifications of attached windows stopped while the table moves.
struct QuietMoves {
    DBFSERVER& t;
    explicit QuietMoves(DBFSERVER& table) : t(table) { t.SUSPENDNOTIFICATION({}); }
    // Resuming in the destructor covers early exits too, such as the one in ADDNEWBATCH when
    // APPEND fails. A copy would resume the notifications while the first object still counts on
    // silence, hence no copying.
    ~QuietMoves() { t.RESETNOTIFICATION({}); }
    QuietMoves(const QuietMoves&) = delete;
    QuietMoves& operator=(const QuietMoves&) = delete;
};

// The value is empty in the sense of the defaults: NIL, 0, blanks, an
// empty date, FALSE.
bool empty_value(const Value& v) {
    if (v.is_nil()) return true;
    if (v.is_string()) return rt::alltrim(v.string_value()).empty();
    if (v.is_number()) return v.number_value() == 0;
    if (v.is_date()) return v.date_value() == 0;
    if (v.is_logical()) return !v.logical_value();
    // Kinds not tested above, such as arrays and objects, never count as empty.
    return false;
}

Value or_default(const Value& v, const Value& dflt) { return empty_value(v) ? dflt : v; }

// The field of a rate code; "" for "U", "K" and codes that name no rate.
const rt::Symbol* rate_field(const std::string& code) {
    // An empty code means the sales price. The caller has cut trailing blanks, so "T " arrives as
    // "T", but the comparison minds case and "t" names no rate.
    if (code.empty() || code == "S") return &::names::BATCH::Fld::BHSPRICE();
    if (code == "T") return &::names::BATCH::Fld::BHTPRICE();
    if (code == "I") return &::names::BATCH::Fld::BHIPRICE();
    if (code == "P") return &::names::BATCH::Fld::BHPPRICE();
    if (code == "N" || code == "W") return &::names::BATCH::Fld::BHNPRICE();
    if (code == "M") return &::names::BATCH::Fld::BHMRP();
    return nullptr;
}

}  // namespace batch_cpp

// Picks the rate by its code and, when per_box is FALSE and quantities are entered in boxes,
// divides it by the box size: BHSPRICE 120 with BHBOXSIZE 10 gives 12. A NIL per_box counts as
// TRUE. The code "K" needs a product table that already stands on the right product, since it is
// not sought here; without one the result is 0, as it is for an unknown code.
double BATCH::GETBHPRICE(const Value& code_value, const Value& product, const Value& per_box_value) {
    const std::string code = rt::rtrim(rt::string_or_empty(code_value));
    const bool per_box = per_box_value.is_nil() || rt::is_true(per_box_value);
    core::TableOf<PRODUCT>* pd = product.is_object() ? dynamic_cast<DBFSERVER*>(product.object_value()) : nullptr;
    double rate = 0;
    if (code == "K") {
        if (!pd) return 0;
        rate = tables::num(pd->get(names::PRODUCT::Fld::PDKTSRATE()));
        // This rate belongs to the product, so the product's box size divides it. Returning here
        // keeps the batch's box size from dividing it again below.
        if (!per_box && batch_cpp::in_boxes()) rate /= tables::at_least_one(pd->get(names::PRODUCT::Fld::PDBOXSIZE()));
        return rate;
    }
    if (code == "U") {
        // The user's rate block is a stored text of the settings (the restricted set).
        rt::CompileOptions options;
        options.stored = rt::stored_origin("the setting REPUSERRATECB");
        Value block(rt::compile(tables::sys_text(names::SYSCONSTCLASS::Msg::REPUSERRATECB()), options));
        // A product table given by the caller goes to the block where it stands. Otherwise one is
        // opened for this single evaluation and placed on the batch's product; if it cannot be
        // opened, the block gets NIL as its second argument and has to allow for that.
        if (pd) {
            rate = tables::num(rt::eval(block, {Value(this), product}));
        } else {
            rt::Ref<DBFSERVER> own = core::open_table(names::tables_common::cls::PRODUCT(),
                                                      {.readonly = true, .order = names::PRODUCT::Tag::PD_CD()});
            if (own) {
                // Ends with this block, so the notifications are resumed while the table is still
                // open.
                batch_cpp::QuietMoves quiet(*own);
                own->seek(get(::names::BATCH::Fld::BHPDCODE()), false);
                rate = tables::num(rt::eval(block, {Value(this), Value(own)}));
            } else {
                rate = tables::num(rt::eval(block, {Value(this), Value()}));
            }
            if (own) own->CLOSE();
        }
    } else {
        const rt::Symbol* field = batch_cpp::rate_field(code);
        if (!field) return 0;
        rate = tables::num(get(*field));
    }
    // The result of the user's block passes through here as well, so it has to be a rate per box
    // like the stored ones.
    if (!per_box && batch_cpp::in_boxes()) rate /= tables::at_least_one(get(::names::BATCH::Fld::BHBOXSIZE()));
    return rate;
}

// The price stays per box and the box size goes with it, so the receiver can work out the price
// per piece. No product is passed on, so the code "K" gives 0 here.
rt::Array BATCH::GETPRICEDETAIL(const Value& code) {
    return rt::Array{Value(GETBHPRICE(code, Value(), Value(true))), get(::names::BATCH::Fld::BHBOXSIZE())};
}

// Tells whether another batch of the product with stock in hand differs in rate or, unless mrp is
// NIL, in MRP. With both batches at rate 100, a given mrp of 110 and the other batch's MRP at 120,
// the answer is TRUE and mrp becomes 120. When no batch differs, mrp keeps its value.
bool BATCH::check_dbl_rates(const Value& code_value, const Value& batch_no, const Value& rate_code, Value& mrp) {
    const long record = recno();
    const Value order = batch_cpp::order_of(*this);
    const std::string code = rt::string_or_empty(code_value);
    SETORDER(::names::BATCH::Tag::BH_PB(), Value());
    // A batch that is not found gives the reference 0, so a stocked batch with any other rate then
    // counts as different.
    const double reference =
        seek(Value(tables::batch_key(code, batch_no)), false) ? GETBHPRICE(rate_code, Value(), Value(true)) : 0;
    // The walk below runs in the order the caller had, not in BH_PB, so that order has to begin
    // with the product code.
    lib_setorder(order);
    bool found = false;
    {
        batch_cpp::QuietMoves quiet(*this);
        seek(Value(code), true);
        // Codes are compared as stored, trailing blanks included, so the code has to come at the
        // full width of its field. The same test ends the loop at once when the seek found no
        // batch of the product.
        while (!eof() && !found && tables::field_text(*this, ::names::BATCH::Fld::BHPDCODE()) == code) {
            if (rt::rtrim(tables::field_text(*this, ::names::BATCH::Fld::BHNO())) !=
                    rt::rtrim(rt::string_or_empty(batch_no)) &&
                tables::num(get(::names::BATCH::Fld::BHCURQTY())) > 0) {
                const double rate = GETBHPRICE(rate_code, Value(), Value(true));
                const bool other_mrp =
                    !mrp.is_nil() && tables::num(mrp) != tables::num(get(::names::BATCH::Fld::BHMRP()));
                if (rate != reference || other_mrp) {
                    mrp = get(::names::BATCH::Fld::BHMRP());
                    found = true;
                }
            }
            skip(1);
        }
        // Puts back the caller's record while the notifications are still stopped, so attached
        // windows do not follow the walk.
        go_to(record);
    }
    return found;
}

Value BATCH::CHECKDBLRATES(rt::Args a) {
    Value mrp = a[3];
    const bool other = check_dbl_rates(a[0], a[1], a[2], mrp);
    // The fourth argument carries the MRP both ways: the given one in, the differing batch's out.
    rt::store(a, 3, mrp);
    return Value(other);
}

// Turns the positional arguments into field values, so the indexes here are the calling
// convention: 2 to 6 are the sales, trade, institutional, purchase and net prices, 7 the MRP, 8
// and 9 the expiry and manufacturing dates. The stock quantities are not among the fields and have
// to be posted separately.
std::vector<std::pair<rt::Symbol, Value>> BATCH::new_batch_fields(rt::Args a) {
    using batch_cpp::or_default;
    using f = ::names::BATCH::Fld;
    const Value zero(0);
    const Value no_date = Value::empty_date();
    double box = tables::num(a[13]);
    // NIL, 0 and 0.5 all become 1, so the stored box size can always serve as a divisor.
    if (a[13].is_nil() || box < 1) box = 1;
    std::vector<std::pair<rt::Symbol, Value>> out{
        {f::BHPDCODE(), a[0]},
        {f::BHNO(), a[1]},
        {f::BHMRP(), or_default(a[7], zero)},
        {f::BHPPRICE(), or_default(a[5], zero)},
        {f::BHTPRICE(), or_default(a[3], zero)},
        {f::BHSPRICE(), or_default(a[2], zero)},
        {f::BHIPRICE(), or_default(a[4], zero)},
        {f::BHNPRICE(), or_default(a[6], zero)},
        {f::BHLTI(), a[10].is_logical() ? a[10] : Value(true)},
        {f::BHSTOCKDT(), or_default(a[14], no_date)},
        {f::BHEXPIRY(), or_default(a[8], no_date)},
        {f::BHMFG(), or_default(a[9], no_date)},
        {f::BHEXDUTY(), or_default(a[11], zero)},
        {f::BHTPR(), or_default(a[12], zero)},
        {f::BHBOXSIZE(), Value(box)},
    };
    // These four are written only when given; NIL leaves the field as the append made it.
    if (!a[15].is_nil()) out.emplace_back(f::BHSTXSEQNO(), a[15]);
    if (!a[16].is_nil()) out.emplace_back(f::BHPTXSEQNO(), a[16]);
    if (!a[17].is_nil()) out.emplace_back(f::BHPART(), a[17]);
    if (!a[18].is_nil()) out.emplace_back(f::BHMFGCD(), a[18]);
    out.emplace_back(f::LOTNO(), or_default(a[19], zero));
    return out;
}

// The seek uses the order in force, so the caller has to have set the one by product and batch
// number, or an existing batch would not be recognised. TRUE comes back whether the batch was
// there, was added or could not be appended, so the result does not tell if a row was written.
bool BATCH::ADDNEWBATCH(rt::Args a) {
    const std::string key = rt::padr(rt::string_or_empty(a[0]), 12) + tables::batch_key("", a[1]);
    if (seek(Value(key), false)) return true;  // an existing batch is never changed
    // Collected before the append, so all arguments are converted by the time a new row exists.
    const auto fields = new_batch_fields(a);
    batch_cpp::QuietMoves quiet(*this);
    if (!APPEND(Value())) return true;
    for (const auto& [field, v] : fields) put(field, v);
    COMMITANDUNLOCK();
    return true;
}

// Offers the product's batches in date order and returns the number to preselect: the wanted batch
// if it is met, blanks if not, and the first one offered when no number is wanted. The order is
// put back but the record is not: the table is left behind the product's last batch.
std::string BATCH::FILLFROMBATCH(const Value& code_value, const Value& batch_no, const Value& list, const Value& all) {
    std::string result = rt::space(tables::bhno_width());
    const std::string code = rt::string_or_empty(code_value);
    const std::string wanted = rt::rtrim(rt::string_or_empty(batch_no));
    const bool stock_control = tables::sys_text(names::SYSCONSTCLASS::Msg::STOCKCTRL(), "1") == "1";
    const bool use_expiry = tables::sys_flag(names::SYSCONSTCLASS::Msg::USEEXPIRY());
    const int32_t today = util::current_date();
    const Value order = batch_cpp::order_of(*this);
    SETORDER(::names::BATCH::Tag::BH_PX(), Value());
    if (list.is_object()) rt::send(list, names::gui::LISTBOX::Msg::CLEAR());
    bool first = true;
    seek(Value(code), true);
    while (!eof() && tables::field_text(*this, ::names::BATCH::Fld::BHPDCODE()) == code) {
        const std::string bhno = tables::field_text(*this, ::names::BATCH::Fld::BHNO());
        // The wanted batch is exempt from the filter, since skipping it when sold out or expired
        // would return blanks for a batch that exists. With all TRUE nothing is filtered. A batch
        // still counts as good on its expiry day.
        if (!rt::is_true(all) && rt::rtrim(bhno) != wanted) {
            const Value expiry = get(::names::BATCH::Fld::BHEXPIRY());
            const bool no_stock = stock_control && tables::num(get(::names::BATCH::Fld::BHCURQTY())) <= 0;
            const bool expired =
                use_expiry && expiry.is_date() && expiry.date_value() != 0 && expiry.date_value() < today;
            if (no_stock || expired) {
                skip(1);
                continue;
            }
        }
        if (list.is_object()) rt::send(list, names::gui::LISTBOX::Msg::ADDITEM(), {Value(bhno)});
        if (rt::alltrim(wanted).empty()) {
            if (first) result = bhno;
        } else if (rt::rtrim(bhno) == wanted) {
            result = bhno;
        }
        // Reached only by rows that were offered, so skipped batches before them do not use up the
        // first place.
        first = false;
        skip(1);
    }
    lib_setorder(order);
    return result;
}

// Leaves the table on the batch it found, as only the order is put back. With a product table
// given, the product has to exist as well, and that table stays on the product sought; without one
// the batch alone decides.
bool BATCH::SEEKBATCH(const Value& code, const Value& batch_no, const Value& product) {
    const Value order = batch_cpp::order_of(*this);
    batch_cpp::QuietMoves quiet(*this);
    SETORDER(::names::BATCH::Tag::BH_PB(), Value());
    bool found = seek(Value(tables::batch_key(rt::string_or_empty(code), batch_no)), false);
    core::TableOf<PRODUCT>* pd = product.is_object() ? dynamic_cast<DBFSERVER*>(product.object_value()) : nullptr;
    if (pd) {
        const Value pd_order = batch_cpp::order_of(*pd);
        pd->SETORDER(names::PRODUCT::Tag::PD_CD(), Value());
        if (!pd->seek(code, false)) found = false;
        pd->lib_setorder(pd_order);
    }
    lib_setorder(order);
    return found;
}

// Adds signed quantities to the batch and its product, so a negative one takes stock out: 50 in
// hand with qty -8 leaves 42. Both tables have to stand on their rows already, because nothing is
// sought here. The old balance has to be read under the lock, or two users posting at once would
// start from the same figure and one posting would be lost.
bool BATCH::UPDATEBHPDBAL(const Value& product, const Value& qty, const Value& free_qty) {
    core::TableOf<PRODUCT>* pd = product.is_object() ? dynamic_cast<DBFSERVER*>(product.object_value()) : nullptr;
    // The checked build: the batch and the product join the posting open,
    // else they are held to each other over this call.
    VRQ_CHECKED_ONLY(std::optional<kn_stock::StockPosting> alone;
                     kn_stock::StockPosting::balance_step(alone, *this, pd);)
    if (RECLOCK(Value())) {
        put(::names::BATCH::Fld::BHCURQTY(),
            Value(tables::num(get(::names::BATCH::Fld::BHCURQTY())) + tables::num(qty)));
        put(::names::BATCH::Fld::BHCURFRQTY(),
            Value(tables::num(get(::names::BATCH::Fld::BHCURFRQTY())) + tables::num(free_qty)));
        COMMITANDUNLOCK();
    } else {
        VRQ_CHECKED_ONLY(kn_stock::StockPosting::row_left_out();)
    }
    // The product's row has a lock and a commit of its own, and its date and time of change are
    // written together with the totals.
    if (pd && pd->RECLOCK(Value())) {
        pd->put(names::PRODUCT::Fld::PDCURQTY(),
                Value(tables::num(pd->get(names::PRODUCT::Fld::PDCURQTY())) + tables::num(qty)));
        pd->put(names::PRODUCT::Fld::PDCURFRQTY(),
                Value(tables::num(pd->get(names::PRODUCT::Fld::PDCURFRQTY())) + tables::num(free_qty)));
        pd->put(names::PRODUCT::Fld::PDMODIFYDT(), Value::date(util::current_date()));
        pd->put(names::PRODUCT::Fld::PDMODIFYTM(), Value(tables::time_hhmmss()));
        pd->COMMITANDUNLOCK();
    } else if (pd) {
        VRQ_CHECKED_ONLY(kn_stock::StockPosting::row_left_out();)
    }
    return true;
}

// Ignores the product argument: movements of expired stock change this table's balances and leave
// the product's current quantities as they are.
bool EXBATCH::UPDATEBHPDBAL(const Value&, const Value& qty, const Value& free_qty) {
    if (RECLOCK(Value())) {
        put(::names::BATCH::Fld::BHCURQTY(),
            Value(tables::num(get(::names::BATCH::Fld::BHCURQTY())) + tables::num(qty)));
        put(::names::BATCH::Fld::BHCURFRQTY(),
            Value(tables::num(get(::names::BATCH::Fld::BHCURFRQTY())) + tables::num(free_qty)));
        COMMITANDUNLOCK();
    }
    return true;
}

// TRUE from limit days before the expiry date onward. With expiry on day 1000 and the default
// limit of 93, day 906 gives FALSE, day 907 warns that 93 days are left, and day 1000 itself
// already counts as expired. A batch without expiry date gives FALSE. The warning is shown unless
// show is given and not true; a missing date means today.
bool BATCH::CHKNEAREXPIRED(const Value& date, const Value& show) {
    const Value expiry = get(::names::BATCH::Fld::BHEXPIRY());
    if (!expiry.is_date() || expiry.date_value() == 0) return false;
    const int32_t limit = tables::sys_int(names::SYSCONSTCLASS::Msg::EXPLIMIT(), 93);
    const int32_t day = date.is_date() ? date.date_value() : util::current_date();
    const int32_t exp = expiry.date_value();
    const bool warn = show.is_nil() || rt::is_true(show);
    const std::string word = rt::alltrim(tables::sys_text(names::SYSCONSTCLASS::Msg::BTNAME()));
    if (day < exp - limit) return false;
    // The limit cancels out, so this is the same as day >= exp.
    if (day - (exp - limit) >= limit) {
        if (warn) core::ui().warning_box(GOMAINWINDOW, "WARNING", "Expired " + word);
        return true;
    }
    if (warn)
        core::ui().warning_box(GOMAINWINDOW, "WARNING",
                               "Near Expiry " + word + "\r\n" + std::to_string(exp - day) + " day's Left for Expiry ");
    return true;
}

// The box appears only when show is true; CHKNEAREXPIRED, by contrast, also warns when show is
// NIL.
bool BATCH::EXPIREDBATCH(const Value& date, const Value& show) {
    const bool expired = ISCEXPIREDBH(get(::names::BATCH::Fld::BHEXPIRY()), date);
    if (expired && rt::is_true(show))
        core::ui().info_box(
            GOMAINWINDOW, "Expiry",
            "This " + rt::alltrim(tables::sys_text(names::SYSCONSTCLASS::Msg::BHPRMPT())) + " Has already Expired");
    return expired;
}

bool BATCH::NEAREXPIREDBATCH(const Value& date, const Value& show) {
    const bool near = ISCNEAREXPIREDBH(get(::names::BATCH::Fld::BHEXPIRY()), date);
    if (near && rt::is_true(show))
        core::ui().info_box(
            GOMAINWINDOW, "Expiry",
            "This " + rt::alltrim(tables::sys_text(names::SYSCONSTCLASS::Msg::BHPRMPT())) + " Has Near Expiry");
    return near;
}

// Either of the two current quantities is enough. Free stock is not looked at, so a batch with
// only BHCURFRQTY left counts as having none.
bool BATCH::HAVINGQTY(const Value& show) {
    if (tables::num(get(::names::BATCH::Fld::BHCURQTY())) > 0 || tables::num(get(::names::BATCH::Fld::BHCURQTY2())) > 0)
        return true;
    if (rt::is_true(show))
        core::ui().info_box(GOMAINWINDOW, "Stock",
                            "This " + tables::sys_text(names::SYSCONSTCLASS::Msg::BHPRMPT()) + " Has no Stock");
    return false;
}

// The order of the fields is the order of GETBATCHINFO's arguments and cannot change without its
// callers. A null entry in out means that the value is not wanted.
bool BATCH::batch_info(Value* out[9]) {
    static const rt::Symbol fields[9] = {
        ::names::BATCH::Fld::BHMRP(),    ::names::BATCH::Fld::BHNPRICE(), ::names::BATCH::Fld::BHSPRICE(),
        ::names::BATCH::Fld::BHPPRICE(), ::names::BATCH::Fld::BHIPRICE(), ::names::BATCH::Fld::BHEXPIRY(),
        ::names::BATCH::Fld::BHMFG(),    ::names::BATCH::Fld::LT(),       ::names::BATCH::Fld::LTRT()};
    for (int i = 0; i < 9; ++i)
        if (out[i]) *out[i] = get(fields[i]);
    return true;
}

// The nine values go to the arguments passed by reference.
Value BATCH::GETBATCHINFO(rt::Args a) {
    Value v[9];
    Value* out[9];
    // An argument not passed by reference gets no slot, so its field is neither read nor stored
    // back.
    for (int i = 0; i < 9; ++i) out[i] = rt::by_ref(a, static_cast<size_t>(i)) ? &v[i] : nullptr;
    batch_info(out);
    for (size_t i = 0; i < 9; ++i)
        if (out[i]) rt::store(a, i, v[i]);
    return Value(true);
}

// Fills a gap without disturbing what is there: for the value 55, a BHMRP of 0 becomes 55, while
// one of 50 stays unless overwrite is true. An empty value, which includes 0 and FALSE, never
// clears a field. The value comes back whether or not it was written, and locking and committing
// are left to the caller.
Value BATCH::QZFIELDPUTCONDITIONAL(const Value& field, const Value& value, const Value& overwrite) {
    if (batch_cpp::empty_value(value)) return value;
    const rt::Symbol name = field.is_symbol() ? field.symbol_value() : rt::Symbol(rt::string_or_name(field));
    const Value current = get(name);
    if (rt::exact_equal(current, value)) return value;
    if (batch_cpp::empty_value(current) || rt::is_true(overwrite)) put(name, value);
    return value;
}

// Puts the expired stock of one product into the rows of the array a[5], one row for each batch
// number. Without an array nothing happens, and the table itself is the return value either way.
// The table is left in the order BH_PX behind the product's rows, so a caller that needs its old
// place has to save it.
Value EXBATCH::GETEXBATCHEXPBRKARRAY(rt::Args a) {
    DBFSERVER* batches = a[0].is_object() ? dynamic_cast<DBFSERVER*>(a[0].object_value()) : nullptr;
    const Value code = a[1];
    const std::string wanted = rt::alltrim(rt::string_or_empty(code));
    const std::string rate_code = rt::string_or_empty(a[6]);
    const int32_t as_on = a[7].is_date() ? a[7].date_value() : 0;
    if (!a[5].is_array()) return Value(this);
    rt::Array rows = a[5].array_value();
    BatchRows listed(rows, code, true);
    SETORDER(names::EXBATCH::Tag::BH_PX(), Value());
    seek(code, true);
    while (!eof() && tables::trimmed(*this, ::names::BATCH::Fld::BHPDCODE()) == wanted) {
        const Value bhno = get(::names::BATCH::Fld::BHNO());
        const double qty = std::trunc(tables::num(get(::names::BATCH::Fld::BHCURQTY())));
        const double free_qty = tables::num(get(::names::BATCH::Fld::BHCURFRQTY()));
        const Value expiry = get(::names::BATCH::Fld::BHEXPIRY());
        // Free goods alone are enough for a row, but only qty is valued below. As qty was cut to
        // whole units, 0.5 in hand without free goods gives no row.
        if (qty > 0 || free_qty > 0) {
            double rate = 0, box = 1;
            // With "C" the box stays 1 and the purchase price multiplies the quantity directly.
            // Other rates are per box: 25 pieces at 120 for a box of 10 make 300.
            if (rate_code == "C") {
                rate = tables::num(get(::names::BATCH::Fld::BHPPRICE()));
            } else {
                rate = GETBHPRICE(a[6], Value(), Value(true));
                box = tables::at_least_one(get(::names::BATCH::Fld::BHBOXSIZE()));
            }
            const double amount = box == 0 ? 0 : qty * rate / box;
            Value row;
            // A batch number already listed reuses its row; a new row is entered in listed, so a
            // later record of the same number can find it.
            if (CRDRARRAY* c = listed.find(bhno)) row = Value(c);
            if (row.is_nil()) {
                row = Value(rt::create(names::tables_common::cls::CRDRARRAY()));
                const Value exp_date = batches ? batches->get(::names::BATCH::Fld::BHEXPIRY()) : expiry;
                rt::send(row, names::CRDRARRAY::Msg::INITVALUES(),
                         {code, a[2], bhno, exp_date, Value(box), Value(rate), Value(true),
                          get(::names::BATCH::Fld::BHMRP())});
                listed.add(row);
            }
            // A batch without expiry date, or expiring on or after as_on, goes under "B", an
            // earlier one under "E". Without a date in a[7], as_on is 0 and dated batches go under
            // "B" too.
            const bool broken = !expiry.is_date() || expiry.date_value() == 0 || expiry.date_value() >= as_on;
            rt::send(row, names::CRDRARRAY::Msg::UPDATEVALUES(),
                     {Value(broken ? "B" : "E"), Value(qty), Value(amount)});
        }
        skip(1);
    }
    return Value(this);
}

// A column is filled only where the old layout lacked it, so values kept from before are not
// overwritten. With whole FALSE the work ends after the tax types. A table that cannot be opened
// only leaves out the steps that need it.
void BATCH::fill_after_upgrade(const Value& old, bool whole) {
    rt::Ref<DBFSERVER> product =
        core::open_table(names::tables_common::cls::PRODUCT(), {.order = names::PRODUCT::Tag::PD_CD()});
    if (tables::open_self_natural(*this)) {
        lib_setorder(::names::BATCH::Tag::BH_PX());
        if (product) {
            // The batches of each product, product by product in code order.
            auto each_batch = [&](const std::function<void(const std::string& code)>& body) {
                tables::each_record(*product, [&] {
                    const std::string code = tables::field_text(*product, names::PRODUCT::Fld::PDCODE());
                    // BH_PX begins with the product code, so the seek lands on the product's first
                    // batch. The bodies may write only fields outside that key, because changing
                    // the code or the date in it would move rows during the walk and make it miss
                    // or repeat some.
                    seek(Value(code), false);
                    while (!eof() && tables::field_text(*this, ::names::BATCH::Fld::BHPDCODE()) == code) {
                        body(code);
                        skip(1);
                    }
                });
            };
            // The absence of BHSTXSEQNO decides for both tax types; BHPTXSEQNO is not tested by
            // itself.
            if (!tables::had_field(old, ::names::BATCH::Fld::BHSTXSEQNO())) {
                each_batch([&](const std::string&) {
                    put(::names::BATCH::Fld::BHSTXSEQNO(), product->get(names::PRODUCT::Fld::PDSTXSEQNO()));
                    put(::names::BATCH::Fld::BHPTXSEQNO(), product->get(names::PRODUCT::Fld::PDPTXSEQNO()));
                });
            }
            if (whole && !tables::had_field(old, ::names::BATCH::Fld::BHMFGCD())) {
                each_batch([&](const std::string& code) {
                    tables::send_status("Update GpCode of Product " + code, 4);
                    put(::names::BATCH::Fld::BHMFGCD(), product->get(names::PRODUCT::Fld::PDGPCODE()));
                });
            }
        }
        tables::close_self(*this);
    }
    if (product) product->CLOSE();
    if (!whole || tables::sys_text(names::SYSCONSTCLASS::Msg::PACKAGE()) == "QX") return;

    rt::Ref<DBFSERVER> stock = tables::open_foreign(names::tables_kn_stock::cls::STOCK(), true, {});
    if (!stock) return;
    if (!tables::had_field(old, ::names::BATCH::Fld::BHPART()) && tables::open_self_natural(*this)) {
        lib_setorder(::names::BATCH::Tag::BH_PB());
        // The purchase lines with a scheme in product, batch and date order
        // (lines of one key in record order): the latest purchase of a batch
        // writes its text last.
        struct Line {
            std::string key, code;
            Value batch, qty, free;
        };
        std::vector<Line> lines;
        stock->lib_setorder(Value(0));
        tables::each_record(*stock, [&] {
            if (!batch_cpp::scheme_purchase(*stock)) return;
            const std::string code = tables::field_text(*stock, names::STOCK::Fld::STPDCODE());
            const Value date = stock->get(names::STOCK::Fld::STDATE());
            // With the date last and its year first, a plain text sort gives product, batch, then
            // date. For purchases of 10+1 in May and 20+3 in June of one batch, June's text is
            // written last and stays.
            lines.push_back({tables::batch_key(code, stock->get(names::STOCK::Fld::STBHNO())) +
                                 rt::dtos(date.is_date() ? date.date_value() : 0),
                             code, stock->get(names::STOCK::Fld::STBHNO()), stock->get(names::STOCK::Fld::STQTYIN()),
                             stock->get(names::STOCK::Fld::STFREEQTY())});
        });
        // Has to be a stable sort: purchases of one batch on one day have equal keys, and only
        // stability keeps them in the record order they were read in.
        std::stable_sort(lines.begin(), lines.end(), [](const Line& a, const Line& b) { return a.key < b.key; });
        for (const Line& l : lines) {
            tables::send_status("Generating BhPart For Product: " + l.code + " Batch:" + rt::string_or_empty(l.batch),
                                4);
            // A purchase whose batch is no longer in the table is passed over; no batch is created
            // for it.
            if (seek(Value(tables::batch_key(l.code, l.batch)), false))
                put(::names::BATCH::Fld::BHPART(), Value(GETSCHEMESTRING(l.qty, l.free, Value(0), Value("%"))));
        }
        tables::close_self(*this);
    }
    stock->CLOSE();
}

// Fills what the older layout lacked: the tax types from the product, the
// group code and, in the first edition, the scheme text of the batch's
// purchase with a scheme.
Value BATCH::POSTCHANGE(rt::Args a) {
    fill_after_upgrade(a[0], true);
    return Value(true);
}

// The expired-stock table takes only the tax types from the product.
Value EXBATCH::POSTCHANGE(rt::Args a) {
    fill_after_upgrade(a[0], false);
    return Value(true);
}

namespace batch_cpp {

// GETSTOCKDT by name: the quantities left go back through the 8th and 12th
// arguments.
Value stock_dt_by_name(BATCH& b, rt::Args a) {
    double qty = tables::num(a[7]), free = tables::num(a[11]);
    // A call by name cannot pass the two pointers, so locals carry the quantities in and out. They
    // can be stored back only after the call, which changes them.
    const Value rows(b.GETSTOCKDT(a, &qty, &free));
    rt::store(a, 7, Value(qty));
    rt::store(a, 11, Value(free));
    return rows;
}

}  // namespace batch_cpp

const rt::Class& BATCH::static_class() {
    using T = BATCH;
    // Built on the first call and kept for the rest of the run. GETSTOCKDT is registered
    // separately, through the wrapper that handles its two pointer parameters.
    static const rt::Class& c =
        core::table_class<T>("BATCH", PDBFSERVER::static_class(), BATCH_decl::kTable)
            .declared()
            .method("GETSTOCKDT", std::function<Value(T&, rt::Args)>(batch_cpp::stock_dt_by_name))
            .build();
    return c;
}

const rt::Class& EXBATCH::static_class() {
    // Asking for BATCH's class here makes sure the parent is built before the child, whichever of
    // the two is needed first.
    static const rt::Class& c = core::table_class<EXBATCH>("EXBATCH", BATCH::static_class(), EXBATCH_decl::kTable)
                                    .declared()
                                    .build();
    return c;
}

const rt::Class& BHEXPORT::static_class() {
    static const rt::Class& c = tables::dbf_table_class<BHEXPORT>("BHEXPORT", BHEXPORT_decl::kTable).build();
    return c;
}
