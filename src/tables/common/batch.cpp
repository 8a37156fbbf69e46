#include "tables/common/batch.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/context.h"
#include "core/tabledecl.h"
#include "core/ui.h"
#include "platform/dbf/messages.h"
#include "platform/runtime/byref.h"
#include "platform/runtime/compiler.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/ops.h"
#include "platform/runtime/strfuncs.h"
#include "tables/common/crdrarray.h"
#include "tables/kit/batchkey.h"
#include "tables/kit/byname.h"
#include "tables/kit/oldstructure.h"
#include "tables/kit/selftable.h"
#include "tables/kit/settings.h"
#include "tables/kit/status.h"
#include "tables/kit/values.h"
#include "tables/kn-masters/schemetext.h"
#include "tables/qx-masters/batch.h"
#include "util/context.h"
#include "util/words.h"

using rt::Value;

std::string batch_pb_key(DBFSERVER&) { return "BHPDCODE+" + tables::batch_key_part("BHNO"); }

std::string batch_px_key(DBFSERVER&) {
    const bool by_expiry = tables::sys_int("STOCKBASIS"_sym, 2) == 1;
    return std::string("BHPDCODE+DTOS(") + (by_expiry ? "BHEXPIRY" : "BHSTOCKDT") + ")+" +
           tables::batch_key_part("BHNO");
}

namespace BATCH_decl {

constexpr core::FieldDecl kFields[] = {
    {"BHNO", "BHNO", "BNOWIDTHFS", "Batch No."},
    {"BHPDCODE", "BHPDCODE", "CHARACTER12", "Product Code"},
    {"BHSTOCKDT", "BHSTOCKDT", "DATEFS", "Stock Date"},
    {"BHEXPIRY", "BHEXPIRY", "DATEFS", "Expiry Date"},
    {"BHMRP", "BHMRP", "RATEFS", "M.R.P."},
    {"BHLTI", "BHLTI", "LOGICALFS", "Local Tax Incl."},
    {"BHPPRICE", "BHPPRICE", "RATEFS3DEC", "Purchase Price"},
    {"BHTPRICE", "BHTPRICE", "RATEFS", "Trade Price"},
    {"BHSPRICE", "BHSPRICE", "RATEFS", "Sales Price"},
    {"BHIPRICE", "BHIPRICE", "RATEFS", "Inst. Price"},
    {"BHNPRICE", "BHNPRICE", "RATEFS", "Net Price"},
    {"BHOPQTY", "BHOPQTY", "QTYWIDTHFS(3)", "Opening Qty."},
    {"BHOPFRQTY", "BHOPFRQTY", "NUMERIC12_4", "Opening Free Qty."},
    {"BHTRANSFER", "BHTRANSFER", "QTYWIDTHFS(2)", "Transfer"},
    {"BHFRTRANS", "BHFRTRANS", "NUMERIC10_2", "Free Transfer"},
    {"BHCURQTY", "BHCURQTY", "QTYWIDTHFS(3)", "Current Qty."},
    {"BHCURFRQTY", "BHCURFRQTY", "NUMERIC12_4", "Current Free Qty."},
    {"BHEXDUTY", "BHEXDUTY", "NUMERIC11_4", "Excise Duty"},
    {"BHTPR", "BHTPR", "NUMERIC7_2", "TPR"},
    {"BHBOXSIZE", "BHBOXSIZE", "BOXSIZEFS", "Boxsize"},
    {"BHMFG", "BHMFG", "DATEFS", "Manufacturing Date"},
    {"BHINACTIVE", "BHINACTIVE", "LOGICFS", "Inactive Flag"},
    {"BHSTXSEQNO", "BHSTXSEQNO", "CHARACTER7", "Tax Type For Sale"},
    {"BHPTXSEQNO", "BHPTXSEQNO", "CHARACTER7", "Tax Type For Purchase"},
    {"BHPART", "BHPART", "CHARACTER20", "Scheme Qty"},
    {"BHOPQTY2", "BHOPQTY2", "QTYWIDTHFS(2)", "Opening Qty.2"},
    {"BHCURQTY2", "BHCURQTY2", "QTYWIDTHFS(2)", "Current Qty.2"},
    {"LT", "LT", "CHARACTER1", "Local Tax"},
    {"LTRT", "LTRT", "NUMERIC5_2", "Local Tax Rate"},
    {"PURRTINCTX", "PURRTINCTX", "LOGICALFS", "Purchase Rate Includes Tax"},
    {"VATPERUNIT", "VATPERUNIT", "RATEFS", "VAT Per Unit"},
    {"ADJQTY1", "ADJQTY1", "NUMERIC15", "Adjustment Qty."},
    {"ADJQTY2", "ADJQTY2", "NUMERIC15", "Adjustment Qty2"},
    {"LOTNO", "LOTNO", "NUMERIC15", "BarCode"},
    {"BHMFGCD", "BHMFGCD", "CHARACTER7", "Group"},
};
constexpr core::TagDecl kTags[] = {
    {"BH_PX", batch_px_key}, {"BH_PB", batch_pb_key}, {"BH_NO", "BHNO"}, {"BH_BP", "BHNO+PADR(ALLTRIM(BHPDCODE),12)"},
    {"BH_LN", "LOTNO"},
};
constexpr core::IndexDecl kIndexes[] = {{"BATCH.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace BATCH_decl

namespace EXBATCH_decl {

constexpr core::TagDecl kTags[] = {
    {"BH_PX", batch_px_key}, {"BH_PB", batch_pb_key}, {"BH_NO", "BHNO"}, {"EXBH_BP", "BHNO+PADR(ALLTRIM(BHPDCODE),12)"},
    {"BH_LN", "LOTNO"},
};
constexpr core::IndexDecl kIndexes[] = {{"ExBatch.CDX", kTags}};
constexpr core::TableDecl kTable{{}, kIndexes};  // BATCH's fields

}  // namespace EXBATCH_decl

namespace batch_cpp {

// MM/YYYY, or "  /    " for an empty date.
std::string month_year4(const Value& d) {
    if (!d.is_date() || d.date_value() == 0) return "  /    ";
    return rt::substr(rt::dtoc(d.date_value(), "DD/MM/YYYY"), 4);
}

// DD/MM/YY, or "  /  /  " for an empty date.
std::string day_month_year2(const Value& d) {
    if (!d.is_date() || d.date_value() == 0) return "  /  /  ";
    return rt::left(DTOC2(d), 8);
}

// A purchase line that carries a scheme: free goods, or a percentage scheme discount.
bool scheme_purchase(DBFSERVER& stock) {
    const std::string sr = tables::field_text(stock, "STSR"_sym);
    if (sr != "P" && sr != "p") return false;
    const double free = tables::num(stock.get("STFREEQTY"_sym));
    return free > 0 || (free == 0 && tables::field_text(stock, "STSDISCTYP"_sym) == "%" &&
                        tables::num(stock.get("STSDISCOUN"_sym)) > 0);
}

}  // namespace batch_cpp

std::string BATCH::CURQTY() { return tables::pair_text(*this, "BHCURQTY"_sym, 6, "BHCURQTY2"_sym, 6); }
std::string BATCH::OPQTY() { return tables::pair_text(*this, "BHOPQTY"_sym, 6, "BHOPQTY2"_sym, 6); }
std::string BATCH::EXPDT() { return tables::month_year2(get("BHEXPIRY"_sym)); }
std::string BATCH::MFGDT() { return tables::month_year2(get("BHMFG"_sym)); }
std::string BATCH::BHCEXPIRY() { return batch_cpp::month_year4(get("BHEXPIRY"_sym)); }
std::string BATCH::BHCEXPIRYDD() { return batch_cpp::day_month_year2(get("BHEXPIRY"_sym)); }
std::string BATCH::BHCMFG() { return batch_cpp::month_year4(get("BHMFG"_sym)); }
std::string BATCH::BHCMFGDD() { return batch_cpp::day_month_year2(get("BHMFG"_sym)); }
double BATCH::BHLOOSEMRP() { return tables::num(get("BHMRP"_sym)) / tables::at_least_one(get("BHBOXSIZE"_sym)); }
double BATCH::BHLOOSEPPRICE() { return tables::num(get("BHPPRICE"_sym)) / tables::at_least_one(get("BHBOXSIZE"_sym)); }
double BATCH::BHLOOSEOCQTY() {
    return tables::num(get("BHOPQTY"_sym)) -
           static_cast<double>(static_cast<int64_t>(tables::num(get("BHOPFRQTY"_sym))));
}
std::string BATCH::BHBOXLOOSEFLAG() { return tables::num(get("BHBOXSIZE"_sym)) > 1 ? "*" : " "; }
std::string BATCH::BHBOXLOOSECTQTY() { return tables::box_loose_qty(get("BHCURQTY"_sym), get("BHBOXSIZE"_sym), 0, 13); }
std::string BATCH::BHBOXLOOSECFQTY() {
    return tables::box_loose_qty(get("BHCURFRQTY"_sym), get("BHBOXSIZE"_sym), 2, 13);
}
std::string BATCH::BHBOXLOOSEOTQTY() { return tables::box_loose_qty(get("BHOPQTY"_sym), get("BHBOXSIZE"_sym), 0, 13); }
std::string BATCH::BHBOXLOOSEOFQTY() {
    return tables::box_loose_qty(get("BHOPFRQTY"_sym), get("BHBOXSIZE"_sym), 2, 13);
}
std::string BATCH::BHBOXLOOSEOCQTY() {
    return tables::box_loose_qty(Value(BHLOOSEOCQTY()), get("BHBOXSIZE"_sym), 0, 13);
}

// ---- Prices, look-ups and checks -----------------------------------------------------------

namespace batch_cpp {

// Quantities are entered in boxes for sales or purchases.
bool in_boxes() { return tables::sys_flag("SALESINBOX"_sym) || tables::sys_flag("PURCHINBOX"_sym); }

// The order of a table, to be set back.
Value order_of(DBFSERVER& t) { return rt::send(t, dbf::msg::INDEXORD()); }

// Notifications of attached windows stopped while the table moves.
struct QuietMoves {
    DBFSERVER& t;
    explicit QuietMoves(DBFSERVER& table) : t(table) { rt::send(t, dbf::msg::SUSPENDNOTIFICATION()); }
    ~QuietMoves() { rt::send(t, dbf::msg::RESETNOTIFICATION()); }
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
    return false;
}

Value or_default(const Value& v, const Value& dflt) { return empty_value(v) ? dflt : v; }

// The field of a rate code; "" for "U", "K" and codes that name no rate.
const char* rate_field(const std::string& code) {
    if (code.empty() || code == "S") return "BHSPRICE";
    if (code == "T") return "BHTPRICE";
    if (code == "I") return "BHIPRICE";
    if (code == "P") return "BHPPRICE";
    if (code == "N" || code == "W") return "BHNPRICE";
    if (code == "M") return "BHMRP";
    return "";
}

}  // namespace batch_cpp

double BATCH::GETBHPRICE(const Value& code_value, const Value& product, const Value& per_box_value) {
    const std::string code = rt::rtrim(rt::string_or_empty(code_value));
    const bool per_box = per_box_value.is_nil() || rt::is_true(per_box_value);
    DBFSERVER* pd = product.is_object() ? dynamic_cast<DBFSERVER*>(product.object_value()) : nullptr;
    double rate = 0;
    if (code == "K") {
        if (!pd) return 0;
        rate = tables::num(pd->get("PDKTSRATE"_sym));
        if (!per_box && batch_cpp::in_boxes()) rate /= tables::at_least_one(pd->get("PDBOXSIZE"_sym));
        return rate;
    }
    if (code == "U") {
        // The user's rate block is a stored text of the settings (the restricted set).
        rt::CompileOptions options;
        options.stored = rt::stored_origin("the setting REPUSERRATECB");
        Value block(rt::compile(tables::sys_text("REPUSERRATECB"_sym), options));
        if (pd) {
            rate = tables::num(rt::eval(block, {Value(this), product}));
        } else {
            rt::Ref<DBFSERVER> own =
                tables::open_table("PRODUCT"_sym, {Value(), Value(), Value(true), Value(), Value("PD_CD")});
            if (own) {
                batch_cpp::QuietMoves quiet(*own);
                own->seek(get("BHPDCODE"_sym), false);
                rate = tables::num(rt::eval(block, {Value(this), Value(own)}));
            } else {
                rate = tables::num(rt::eval(block, {Value(this), Value()}));
            }
            if (own) own->CLOSE();
        }
    } else {
        const char* field = batch_cpp::rate_field(code);
        if (!*field) return 0;
        rate = tables::num(get(rt::Symbol(field)));
    }
    if (!per_box && batch_cpp::in_boxes()) rate /= tables::at_least_one(get("BHBOXSIZE"_sym));
    return rate;
}

rt::Array BATCH::GETPRICEDETAIL(const Value& code) {
    return rt::Array{Value(GETBHPRICE(code, Value(), Value(true))), get("BHBOXSIZE"_sym)};
}

bool BATCH::check_dbl_rates(const Value& code_value, const Value& batch_no, const Value& rate_code, Value& mrp) {
    const long record = recno();
    const Value order = batch_cpp::order_of(*this);
    const std::string code = rt::string_or_empty(code_value);
    SETORDER(Value("BH_PB"), Value());
    const double reference =
        seek(Value(tables::batch_key(code, batch_no)), false) ? GETBHPRICE(rate_code, Value(), Value(true)) : 0;
    lib_setorder(order);
    bool found = false;
    {
        batch_cpp::QuietMoves quiet(*this);
        seek(Value(code), true);
        while (!eof() && !found && tables::field_text(*this, "BHPDCODE"_sym) == code) {
            if (rt::rtrim(tables::field_text(*this, "BHNO"_sym)) != rt::rtrim(rt::string_or_empty(batch_no)) &&
                tables::num(get("BHCURQTY"_sym)) > 0) {
                const double rate = GETBHPRICE(rate_code, Value(), Value(true));
                const bool other_mrp = !mrp.is_nil() && tables::num(mrp) != tables::num(get("BHMRP"_sym));
                if (rate != reference || other_mrp) {
                    mrp = get("BHMRP"_sym);
                    found = true;
                }
            }
            skip(1);
        }
        go_to(record);
    }
    return found;
}

Value BATCH::CHECKDBLRATES(rt::Args a) {
    Value mrp = a[3];
    const bool other = check_dbl_rates(a[0], a[1], a[2], mrp);
    rt::store(a, 3, mrp);
    return Value(other);
}

bool BATCH::ADDNEWBATCH(rt::Args a) {
    using batch_cpp::or_default;
    const std::string key = rt::padr(rt::string_or_empty(a[0]), 12) + tables::batch_key("", a[1]);
    if (seek(Value(key), false)) return true;  // an existing batch is never changed
    const Value zero(0);
    const Value no_date = Value::empty_date();
    double box = tables::num(a[13]);
    if (a[13].is_nil() || box < 1) box = 1;
    batch_cpp::QuietMoves quiet(*this);
    if (!APPEND(Value())) return true;
    put("BHPDCODE"_sym, a[0]);
    put("BHNO"_sym, a[1]);
    put("BHMRP"_sym, or_default(a[7], zero));
    put("BHPPRICE"_sym, or_default(a[5], zero));
    put("BHTPRICE"_sym, or_default(a[3], zero));
    put("BHSPRICE"_sym, or_default(a[2], zero));
    put("BHIPRICE"_sym, or_default(a[4], zero));
    put("BHNPRICE"_sym, or_default(a[6], zero));
    put("BHLTI"_sym, a[10].is_logical() ? a[10] : Value(true));
    put("BHSTOCKDT"_sym, or_default(a[14], no_date));
    put("BHEXPIRY"_sym, or_default(a[8], no_date));
    put("BHMFG"_sym, or_default(a[9], no_date));
    put("BHEXDUTY"_sym, or_default(a[11], zero));
    put("BHTPR"_sym, or_default(a[12], zero));
    put("BHBOXSIZE"_sym, Value(box));
    if (!a[15].is_nil()) put("BHSTXSEQNO"_sym, a[15]);
    if (!a[16].is_nil()) put("BHPTXSEQNO"_sym, a[16]);
    if (!a[17].is_nil()) put("BHPART"_sym, a[17]);
    if (!a[18].is_nil()) put("BHMFGCD"_sym, a[18]);
    put("LOTNO"_sym, or_default(a[19], zero));
    COMMITANDUNLOCK();
    return true;
}

std::string BATCH::FILLFROMBATCH(const Value& code_value, const Value& batch_no, const Value& list, const Value& all) {
    std::string result = rt::space(tables::bhno_width());
    const std::string code = rt::string_or_empty(code_value);
    const std::string wanted = rt::rtrim(rt::string_or_empty(batch_no));
    const bool stock_control = tables::sys_text("STOCKCTRL"_sym, "1") == "1";
    const bool use_expiry = tables::sys_flag("USEEXPIRY"_sym);
    const int32_t today = util::current_date();
    const Value order = batch_cpp::order_of(*this);
    SETORDER(Value("BH_PX"), Value());
    if (list.is_object()) rt::send(list, "CLEAR"_sym);
    bool first = true;
    seek(Value(code), true);
    while (!eof() && tables::field_text(*this, "BHPDCODE"_sym) == code) {
        const std::string bhno = tables::field_text(*this, "BHNO"_sym);
        if (!rt::is_true(all) && rt::rtrim(bhno) != wanted) {
            const Value expiry = get("BHEXPIRY"_sym);
            const bool no_stock = stock_control && tables::num(get("BHCURQTY"_sym)) <= 0;
            const bool expired =
                use_expiry && expiry.is_date() && expiry.date_value() != 0 && expiry.date_value() < today;
            if (no_stock || expired) {
                skip(1);
                continue;
            }
        }
        if (list.is_object()) rt::send(list, "ADDITEM"_sym, {Value(bhno)});
        if (rt::alltrim(wanted).empty()) {
            if (first) result = bhno;
        } else if (rt::rtrim(bhno) == wanted) {
            result = bhno;
        }
        first = false;
        skip(1);
    }
    lib_setorder(order);
    return result;
}

bool BATCH::SEEKBATCH(const Value& code, const Value& batch_no, const Value& product) {
    const Value order = batch_cpp::order_of(*this);
    batch_cpp::QuietMoves quiet(*this);
    SETORDER(Value("BH_PB"), Value());
    bool found = seek(Value(tables::batch_key(rt::string_or_empty(code), batch_no)), false);
    DBFSERVER* pd = product.is_object() ? dynamic_cast<DBFSERVER*>(product.object_value()) : nullptr;
    if (pd) {
        const Value pd_order = batch_cpp::order_of(*pd);
        pd->SETORDER(Value("PD_CD"), Value());
        if (!pd->seek(code, false)) found = false;
        pd->lib_setorder(pd_order);
    }
    lib_setorder(order);
    return found;
}

bool BATCH::UPDATEBHPDBAL(const Value& product, const Value& qty, const Value& free_qty) {
    if (RECLOCK(Value())) {
        put("BHCURQTY"_sym, Value(tables::num(get("BHCURQTY"_sym)) + tables::num(qty)));
        put("BHCURFRQTY"_sym, Value(tables::num(get("BHCURFRQTY"_sym)) + tables::num(free_qty)));
        COMMITANDUNLOCK();
    }
    DBFSERVER* pd = product.is_object() ? dynamic_cast<DBFSERVER*>(product.object_value()) : nullptr;
    if (pd && pd->RECLOCK(Value())) {
        pd->put("PDCURQTY"_sym, Value(tables::num(pd->get("PDCURQTY"_sym)) + tables::num(qty)));
        pd->put("PDCURFRQTY"_sym, Value(tables::num(pd->get("PDCURFRQTY"_sym)) + tables::num(free_qty)));
        pd->put("PDMODIFYDT"_sym, Value::date(util::current_date()));
        pd->put("PDMODIFYTM"_sym, Value(tables::time_hhmmss()));
        pd->COMMITANDUNLOCK();
    }
    return true;
}

bool EXBATCH::UPDATEBHPDBAL(const Value&, const Value& qty, const Value& free_qty) {
    if (RECLOCK(Value())) {
        put("BHCURQTY"_sym, Value(tables::num(get("BHCURQTY"_sym)) + tables::num(qty)));
        put("BHCURFRQTY"_sym, Value(tables::num(get("BHCURFRQTY"_sym)) + tables::num(free_qty)));
        COMMITANDUNLOCK();
    }
    return true;
}

bool BATCH::CHKNEAREXPIRED(const Value& date, const Value& show) {
    const Value expiry = get("BHEXPIRY"_sym);
    if (!expiry.is_date() || expiry.date_value() == 0) return false;
    const int32_t limit = tables::sys_int("EXPLIMIT"_sym, 93);
    const int32_t day = date.is_date() ? date.date_value() : util::current_date();
    const int32_t exp = expiry.date_value();
    const bool warn = show.is_nil() || rt::is_true(show);
    const std::string word = rt::alltrim(tables::sys_text("BTNAME"_sym));
    if (day < exp - limit) return false;
    if (day - (exp - limit) >= limit) {
        if (warn) core::ui().warning_box(GOMAINWINDOW, "WARNING", "Expired " + word);
        return true;
    }
    if (warn)
        core::ui().warning_box(GOMAINWINDOW, "WARNING",
                               "Near Expiry " + word + "\r\n" + std::to_string(exp - day) + " day's Left for Expiry ");
    return true;
}

bool BATCH::EXPIREDBATCH(const Value& date, const Value& show) {
    const bool expired = ISCEXPIREDBH(get("BHEXPIRY"_sym), date);
    if (expired && rt::is_true(show))
        core::ui().info_box(GOMAINWINDOW, "Expiry",
                            "This " + rt::alltrim(tables::sys_text("BHPRMPT"_sym)) + " Has already Expired");
    return expired;
}

bool BATCH::NEAREXPIREDBATCH(const Value& date, const Value& show) {
    const bool near = ISCNEAREXPIREDBH(get("BHEXPIRY"_sym), date);
    if (near && rt::is_true(show))
        core::ui().info_box(GOMAINWINDOW, "Expiry",
                            "This " + rt::alltrim(tables::sys_text("BHPRMPT"_sym)) + " Has Near Expiry");
    return near;
}

bool BATCH::HAVINGQTY(const Value& show) {
    if (tables::num(get("BHCURQTY"_sym)) > 0 || tables::num(get("BHCURQTY2"_sym)) > 0) return true;
    if (rt::is_true(show))
        core::ui().info_box(GOMAINWINDOW, "Stock", "This " + tables::sys_text("BHPRMPT"_sym) + " Has no Stock");
    return false;
}

bool BATCH::batch_info(Value* out[9]) {
    static const rt::Symbol fields[9] = {"BHMRP"_sym,    "BHNPRICE"_sym, "BHSPRICE"_sym, "BHPPRICE"_sym, "BHIPRICE"_sym,
                                         "BHEXPIRY"_sym, "BHMFG"_sym,    "LT"_sym,       "LTRT"_sym};
    for (int i = 0; i < 9; ++i)
        if (out[i]) *out[i] = get(fields[i]);
    return true;
}

// The nine values go to the arguments passed by reference.
Value BATCH::GETBATCHINFO(rt::Args a) {
    Value v[9];
    Value* out[9];
    for (int i = 0; i < 9; ++i) out[i] = rt::by_ref(a, static_cast<size_t>(i)) ? &v[i] : nullptr;
    batch_info(out);
    for (size_t i = 0; i < 9; ++i)
        if (out[i]) rt::store(a, i, v[i]);
    return Value(true);
}

Value BATCH::QZFIELDPUTCONDITIONAL(const Value& field, const Value& value, const Value& overwrite) {
    if (batch_cpp::empty_value(value)) return value;
    const rt::Symbol name = field.is_symbol() ? field.symbol_value() : rt::Symbol(rt::string_or_name(field));
    const Value current = get(name);
    if (rt::exact_equal(current, value)) return value;
    if (batch_cpp::empty_value(current) || rt::is_true(overwrite)) put(name, value);
    return value;
}

Value EXBATCH::GETEXBATCHEXPBRKARRAY(rt::Args a) {
    DBFSERVER* batches = a[0].is_object() ? dynamic_cast<DBFSERVER*>(a[0].object_value()) : nullptr;
    const Value code = a[1];
    const std::string wanted = rt::alltrim(rt::string_or_empty(code));
    const std::string rate_code = rt::string_or_empty(a[6]);
    const int32_t as_on = a[7].is_date() ? a[7].date_value() : 0;
    if (!a[5].is_array()) return Value(this);
    rt::Array rows = a[5].array_value();
    SETORDER(Value("BH_PX"), Value());
    seek(code, true);
    while (!eof() && tables::trimmed(*this, "BHPDCODE"_sym) == wanted) {
        const Value bhno = get("BHNO"_sym);
        const double qty = std::trunc(tables::num(get("BHCURQTY"_sym)));
        const double free_qty = tables::num(get("BHCURFRQTY"_sym));
        const Value expiry = get("BHEXPIRY"_sym);
        if (qty > 0 || free_qty > 0) {
            double rate = 0, box = 1;
            if (rate_code == "C") {
                rate = tables::num(get("BHPPRICE"_sym));
            } else {
                rate = GETBHPRICE(a[6], Value(), Value(true));
                box = tables::at_least_one(get("BHBOXSIZE"_sym));
            }
            const double amount = box == 0 ? 0 : qty * rate / box;
            Value row;
            for (const Value& r : rows) {
                auto* c = r.is_object() ? dynamic_cast<CRDRARRAY*>(r.object_value()) : nullptr;
                if (c && rt::exact_equal(c->PDCODE, code) && rt::exact_equal(c->BHNO, bhno) &&
                    rt::is_true(c->GDEXPBRK)) {
                    row = r;
                    break;
                }
            }
            if (row.is_nil()) {
                row = Value(rt::create("CRDRARRAY"_sym));
                const Value exp_date = batches ? batches->get("BHEXPIRY"_sym) : expiry;
                rt::send(row, "INITVALUES"_sym,
                         {code, a[2], bhno, exp_date, Value(box), Value(rate), Value(true), get("BHMRP"_sym)});
                rows.add(row);
            }
            const bool broken = !expiry.is_date() || expiry.date_value() == 0 || expiry.date_value() >= as_on;
            rt::send(row, "UPDATEVALUES"_sym, {Value(broken ? "B" : "E"), Value(qty), Value(amount)});
        }
        skip(1);
    }
    return Value(this);
}

void BATCH::fill_after_upgrade(const Value& old, bool whole) {
    rt::Ref<DBFSERVER> product =
        tables::open_table("PRODUCT"_sym, {Value(), Value(), Value(), Value(), Value("PD_CD")});
    if (tables::open_self_natural(*this)) {
        lib_setorder(Value("BH_PX"));
        if (product) {
            // The batches of each product, product by product in code order.
            auto each_batch = [&](const std::function<void(const std::string& code)>& body) {
                tables::each_record(*product, [&] {
                    const std::string code = tables::field_text(*product, "PDCODE"_sym);
                    seek(Value(code), false);
                    while (!eof() && tables::field_text(*this, "BHPDCODE"_sym) == code) {
                        body(code);
                        skip(1);
                    }
                });
            };
            if (!tables::had_field(old, "BHSTXSEQNO")) {
                each_batch([&](const std::string&) {
                    put("BHSTXSEQNO"_sym, product->get("PDSTXSEQNO"_sym));
                    put("BHPTXSEQNO"_sym, product->get("PDPTXSEQNO"_sym));
                });
            }
            if (whole && !tables::had_field(old, "BHMFGCD")) {
                each_batch([&](const std::string& code) {
                    tables::send_status("Update GpCode of Product " + code, 4);
                    put("BHMFGCD"_sym, product->get("PDGPCODE"_sym));
                });
            }
        }
        tables::close_self(*this);
    }
    if (product) product->CLOSE();
    if (!whole || tables::sys_text("PACKAGE"_sym) == "QX") return;

    rt::Ref<DBFSERVER> stock = tables::open_foreign("STOCK"_sym, true, {});
    if (!stock) return;
    if (!tables::had_field(old, "BHPART") && tables::open_self_natural(*this)) {
        lib_setorder(Value("BH_PB"));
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
            const std::string code = tables::field_text(*stock, "STPDCODE"_sym);
            const Value date = stock->get("STDATE"_sym);
            lines.push_back(
                {tables::batch_key(code, stock->get("STBHNO"_sym)) + rt::dtos(date.is_date() ? date.date_value() : 0),
                 code, stock->get("STBHNO"_sym), stock->get("STQTYIN"_sym), stock->get("STFREEQTY"_sym)});
        });
        std::stable_sort(lines.begin(), lines.end(), [](const Line& a, const Line& b) { return a.key < b.key; });
        for (const Line& l : lines) {
            tables::send_status("Generating BhPart For Product: " + l.code + " Batch:" + rt::string_or_empty(l.batch),
                                4);
            if (seek(Value(tables::batch_key(l.code, l.batch)), false))
                put("BHPART"_sym, Value(GETSCHEMESTRING(l.qty, l.free, Value(0), Value("%"))));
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
    const Value rows(b.GETSTOCKDT(a, &qty, &free));
    rt::store(a, 7, Value(qty));
    rt::store(a, 11, Value(free));
    return rows;
}

}  // namespace batch_cpp

const rt::Class& BATCH::static_class() {
    using T = BATCH;
    static const rt::Class& c =
        core::table_class<T>("BATCH", PDBFSERVER::static_class(), BATCH_decl::kTable)
            .access("CURQTY", &T::CURQTY)
            .access("OPQTY", &T::OPQTY)
            .access("EXPDT", &T::EXPDT)
            .access("MFGDT", &T::MFGDT)
            .access("BHCEXPIRY", &T::BHCEXPIRY)
            .access("BHCEXPIRYDD", &T::BHCEXPIRYDD)
            .access("BHCMFG", &T::BHCMFG)
            .access("BHCMFGDD", &T::BHCMFGDD)
            .access("BHLOOSEMRP", &T::BHLOOSEMRP)
            .access("BHLOOSEPPRICE", &T::BHLOOSEPPRICE)
            .access("BHLOOSEOCQTY", &T::BHLOOSEOCQTY)
            .access("BHBOXLOOSEFLAG", &T::BHBOXLOOSEFLAG)
            .access("BHBOXLOOSECTQTY", &T::BHBOXLOOSECTQTY)
            .access("BHBOXLOOSECFQTY", &T::BHBOXLOOSECFQTY)
            .access("BHBOXLOOSEOTQTY", &T::BHBOXLOOSEOTQTY)
            .access("BHBOXLOOSEOFQTY", &T::BHBOXLOOSEOFQTY)
            .access("BHBOXLOOSEOCQTY", &T::BHBOXLOOSEOCQTY)
            .method("GETBHPRICE", &T::GETBHPRICE)
            .method("GETSTOCKDT", std::function<Value(T&, rt::Args)>(batch_cpp::stock_dt_by_name))
            .method("GETPRICEDETAIL", &T::GETPRICEDETAIL)
            .method("CHECKDBLRATES", &T::CHECKDBLRATES)
            .method("ADDNEWBATCH", &T::ADDNEWBATCH)
            .method("FILLFROMBATCH", &T::FILLFROMBATCH)
            .method("SEEKBATCH", &T::SEEKBATCH)
            .method("UPDATEBHPDBAL", &T::UPDATEBHPDBAL)
            .method("CHKNEAREXPIRED", &T::CHKNEAREXPIRED)
            .method("EXPIREDBATCH", &T::EXPIREDBATCH)
            .method("NEAREXPIREDBATCH", &T::NEAREXPIREDBATCH)
            .method("HAVINGQTY", &T::HAVINGQTY)
            .method("GETBATCHINFO", &T::GETBATCHINFO)
            .method("QZFIELDPUTCONDITIONAL", &T::QZFIELDPUTCONDITIONAL)
            .method("POSTCHANGE", &T::POSTCHANGE)
            .build();
    return c;
}

const rt::Class& EXBATCH::static_class() {
    static const rt::Class& c = core::table_class<EXBATCH>("EXBATCH", BATCH::static_class(), EXBATCH_decl::kTable)
                                    .method("GETEXBATCHEXPBRKARRAY", &EXBATCH::GETEXBATCHEXPBRKARRAY)
                                    .method("POSTCHANGE", &EXBATCH::POSTCHANGE)
                                    .build();
    return c;
}
