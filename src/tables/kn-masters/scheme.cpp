#include "tables/kn-masters/scheme.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "core/tabledecl.h"
#include "core/ui.h"
#include "platform/dbf/messages.h"
#include "platform/runtime/byref.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/text.h"
#include "platform/runtime/transform.h"
#include "tables/common/product.names.h"
#include "tables/kit/attached.h"
#include "tables/kit/batchkey.h"
#include "tables/kit/events.h"
#include "tables/kit/oldstructure.h"
#include "tables/kit/selftable.h"
#include "tables/kit/settings.h"
#include "tables/kit/values.h"
#include "tables/kn-masters/names.setting.h"
#include "tables/kn-masters/scheme.names.h"
#include "tables/names.msg.h"
#include "util/context.h"
#include "util/helpers.h"
#include "util/names.setting.h"
#include "util/words.h"

using rt::Value;

namespace SCHMAS_decl {

constexpr core::FieldDecl kFields[] = {
    {"SMSR", "SMSR", "CHARACTER1", "Scheme For"},
    {"SMPDCODE", "SMPDCODE", "CHARACTER12", "Product Code"},
    {"SMIDATE", "SMIDATE", "DATEFS", "Start Date"},
    {"SMFDATE", "SMFDATE", "DATEFS", "End Date"},
    {"SMBASEQTY", "SMBASEQTY", "NUMERIC4", "Base Qty."},
    {"SMFREEQTY", "SMFREEQTY", "NUMERIC6_1", "Free Qty."},
    {"SMBHNO", "SMBHNO", "BNOWIDTHFS", "Batch No."},
    {"SMSDISCOUN", "SMSDISCOUN", "NUMERIC7_2", "Scheme Disc"},
    {"SMSDISCTYP", "SMSDISCTYP", "CHARACTER1", "Discount Type"},
    {"SMSTOCKIST", "SMSTOCKIST", "CHARACTER7", "Stockist Code"},
    {"SMCATEGORY", "SMCATEGORY", "CHARACTER3", "Category"},
    {"SMFRPDCODE", "SMFRPDCODE", "CHARACTER12", "Scheme Product"},
    {"SMAUTO", "SMAUTO", "LOGICFS", "Auto Issue Scheme for Sales"},
};
constexpr core::TagDecl kTags[] = {
    {"SM_CD", "SMSR+SMPDCODE+SMBHNO+DToS(SMIDATE)+Str(SMBASEQTY,4)"},
    {"SM_SI", "SMSTOCKIST+SMSR+SMPDCODE+SMBHNO+DToS(SMIDATE)+Str(SMBASEQTY,4)"},
};
constexpr core::IndexDecl kIndexes[] = {{"SCHMAS.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace SCHMAS_decl

// The general sale schemes carried over by the upgrade that adds the
// categories apply to all three; every scheme carried over by the upgrade
// that adds the automatic-issue flag stays eligible.
Value SCHMAS::POSTCHANGE(rt::Args a) {
    if (!tables::open_self_natural(*this)) return Value(true);
    if (!tables::had_field(a[0], "SMCATEGORY"))
        tables::replace_all(
            *this, SCHMAS::Fld::SMCATEGORY(), [] { return Value("ABC"); },
            [this] {
                return tables::field_text(*this, SCHMAS::Fld::SMSR()) == "S" &&
                       tables::trimmed(*this, SCHMAS::Fld::SMSTOCKIST()).empty();
            });
    go_top();
    if (!tables::had_field(a[0], "SMAUTO"))
        tables::replace_all(*this, SCHMAS::Fld::SMAUTO(), [] { return Value(true); });
    tables::close_self(*this);
    return Value(true);
}

namespace scheme_cpp {

// A code as the keys hold it: padded with blanks to its width.
std::string padded(const Value& v, int width) { return rt::padr(rt::string_or_empty(v), width); }

}  // namespace scheme_cpp

// The last row whose key begins with the prefix: a soft seek for the key just
// above the prefix, one row back.
void SCHMAS::to_last_of(const std::string& prefix) {
    std::string key = prefix;
    if (!key.empty()) key.back() = static_cast<char>(static_cast<unsigned char>(key.back()) + 1);
    seek(Value(key), true);
    skip(-1);
}

bool SCHMAS::dates_pass(int32_t from, int32_t to) {
    const int32_t start = rt::date_or_zero(get(SCHMAS::Fld::SMIDATE()));
    const int32_t end = rt::date_or_zero(get(SCHMAS::Fld::SMFDATE()));
    return (start == 0 || start <= from) && (end == 0 || end >= to) && rt::is_true(get(SCHMAS::Fld::SMAUTO()));
}

bool SCHMAS::quantity_passes(const Value& charged, const Value& total) {
    if (tables::kn_text(names::tables_kn_masters::setting::FREEBASIS1()) == "P") return true;
    const double base = tables::num(get(SCHMAS::Fld::SMBASEQTY()));
    if (!charged.is_nil()) return tables::num(charged) >= base;
    if (!total.is_nil()) return tables::num(total) >= base + tables::num(get(SCHMAS::Fld::SMFREEQTY()));
    return true;
}

bool SCHMAS::category_passes(const std::string& categories) {
    return categories.empty() ||
           tables::trimmed(*this, SCHMAS::Fld::SMCATEGORY()).find(categories) != std::string::npos;
}

bool SCHMAS::SETSCHPTR(const Value& customer, const Value& product, const Value& batch, const Value& from,
                       const Value& to, const Value& letter_arg, const Value& charged, const Value& total,
                       const Value& categories_arg, Value& free_product) {
    const std::string cust = scheme_cpp::padded(customer, 7);
    const std::string pd = scheme_cpp::padded(product, 12);
    const std::string pd_trim = rt::alltrim(pd);
    const std::string letter = letter_arg.is_string() ? std::string(letter_arg.string_value()) : std::string("S");
    const std::string categories =
        categories_arg.is_string() ? std::string(categories_arg.string_value()) : std::string("ABC");
    const bool has_batch = !rt::alltrim(rt::string_or_empty(batch)).empty();
    const std::string bh = scheme_cpp::padded(batch, tables::bhno_width());
    const int32_t day_from = rt::date_or_zero(from), day_to = rt::date_or_zero(to);
    const Value order = rt::send(*this, dbf::msg::INDEXORD());
    bool found = false;

    auto same_product = [&] {
        return tables::field_text(*this, SCHMAS::Fld::SMSR()) == letter &&
               tables::trimmed(*this, SCHMAS::Fld::SMPDCODE()) == pd_trim;
    };
    auto customers_row = [&] { return tables::field_text(*this, SCHMAS::Fld::SMSTOCKIST()) == cust && same_product(); };
    auto row_batch = [&] { return tables::field_text(*this, SCHMAS::Fld::SMBHNO()); };
    auto general = [&] { return tables::trimmed(*this, SCHMAS::Fld::SMSTOCKIST()).empty(); };
    auto own_row_passes = [&] { return dates_pass(day_from, day_to) && quantity_passes(charged, total); };
    auto general_row_passes = [&] {
        return general() && dates_pass(day_from, day_to) && category_passes(categories) &&
               quantity_passes(charged, total);
    };
    // Walks backwards from the current row while the guard holds; a row that
    // passes stays current.
    auto walk = [&](const std::function<bool()>& guard, const std::function<bool()>& passes) {
        for (; !bof() && !eof() && guard(); skip(-1))
            if (passes()) return true;
        return false;
    };

    if (has_batch) {
        // The party's rows for the batch.
        lib_setorder(Value("SM_SI"));
        to_last_of(cust + letter + pd + bh);
        found = walk([&] { return customers_row() && row_batch() == bh; }, own_row_passes);
        if (!found) {
            lib_setorder(Value("SM_SI"));
            to_last_of(cust + letter + pd);
            if (!bof() && !eof() && customers_row()) {
                // The party's other rows of the product: one for the batch or
                // for the whole product keeps the general rows out.
                bool has_own = false;
                found = walk(customers_row, [&] {
                    if (row_batch() != bh && !rt::alltrim(row_batch()).empty()) return false;
                    has_own = true;
                    return own_row_passes();
                });
                if (!found && !has_own) {
                    lib_setorder(Value("SM_CD"));
                    to_last_of(letter + pd);
                    found = walk(same_product, general_row_passes);
                }
            } else {
                lib_setorder(Value("SM_CD"));
                to_last_of(letter + pd + bh);
                found = walk([&] { return same_product() && row_batch() == bh; }, general_row_passes);
            }
        }
    }
    if (!found) {
        lib_setorder(Value("SM_SI"));
        to_last_of(cust + letter + pd);
        if (!bof() && !eof() && customers_row()) {
            found = walk(customers_row, [&] { return rt::alltrim(row_batch()).empty() && own_row_passes(); });
        } else {
            lib_setorder(Value("SM_CD"));
            to_last_of(letter + pd);
            found = walk(same_product, [&] { return rt::alltrim(row_batch()).empty() && general_row_passes(); });
        }
    }
    free_product = found ? get(SCHMAS::Fld::SMFRPDCODE()) : Value(std::string(12, ' '));
    lib_setorder(order);
    return found;
}

void SCHMAS::get_free_qty(std::vector<Value>& a) {
    const bool long_form = a.size() >= 20;
    a.resize(std::max<size_t>(a.size(), 21));
    // Positions as the callers count them (from 1).
    auto arg = [&](int n) -> Value& { return a[static_cast<size_t>(n - 1)]; };
    using tables::num;
    if (arg(18).is_nil()) arg(18) = Value("");
    const std::string letter = rt::string_or_empty(arg(2));
    const double box = num(arg(14));
    const bool box_mode =
        tables::sys_flag(names::util::setting::SALESINBOX()) || tables::sys_flag(names::util::setting::PURCHINBOX());
    const bool percent = tables::kn_text(names::tables_kn_masters::setting::FREEBASIS1()) == "P";
    const double eps = util::epsilon();
    auto same = [](const Value& x, const Value& y) { return rt::string_or_empty(x) == rt::string_or_empty(y); };
    auto whole = [](double x) { return std::trunc(x); };
    auto mod = [](double x, double y) { return tables::num(ADVMOD(Value(x), Value(y))); };
    auto decimal_part = [](double x) { return tables::num(DECPART(Value(x))); };
    double free = 0;

    if (!long_form) {
        const double units = num(arg(8)) * box + num(arg(9));
        if (same(arg(3), arg(4)) && same(arg(5), arg(6)) && units == num(arg(10))) return;
        const bool boxes = (letter == "P" || box_mode) && box > 1;
        if (boxes) arg(9) = Value(units);
        const double qty = num(arg(9));
        if (SETSCHPTR(arg(1), arg(3), arg(5), arg(7), arg(7), arg(2), arg(9), Value(), arg(18), arg(19))) {
            const double base = num(get(SCHMAS::Fld::SMBASEQTY()));
            const double per_slab = num(get(SCHMAS::Fld::SMFREEQTY()));
            if (percent) {
                free = whole(qty * per_slab / 100);
            } else if (qty >= base) {
                const double r = num(ADVDIV(Value(qty), Value(base)));
                free = decimal_part(per_slab) < eps ? whole(r * per_slab) : rt::round_half_away(r * per_slab, 1);
            }
            arg(15) = get(SCHMAS::Fld::SMSDISCOUN());
            arg(16) = get(SCHMAS::Fld::SMSDISCTYP());
        }
        if (boxes) {
            arg(11) = Value(whole(free / box));
            arg(12) = Value(mod(free, box));
        } else {
            arg(12) = Value(free);
        }
        return;
    }

    const double units = num(arg(17)) * box + num(arg(20));
    if (same(arg(3), arg(4)) && same(arg(5), arg(6)) && units == num(arg(21))) return;
    arg(20) = Value(units);
    const double total = units;
    if (SETSCHPTR(arg(1), arg(3), arg(5), arg(7), arg(7), arg(2), Value(), arg(20), arg(18), arg(19))) {
        const double base = num(get(SCHMAS::Fld::SMBASEQTY()));
        const double per_slab = num(get(SCHMAS::Fld::SMFREEQTY()));
        if (percent) {
            free = whole(total * per_slab / (100 + per_slab));
        } else {
            const double slab = base + per_slab;
            if (std::fmod(total, slab) != 0 && rt::alltrim(rt::string_or_empty(arg(19))).empty())
                core::ui().info_box(GOMAINWINDOW, "Scheme Slab",
                                    "Order Qty " + rt::transform(Value(total), "99999") +
                                        " not in Multiple OF Scheme Slab " +
                                        rt::alltrim(rt::transform(get(SCHMAS::Fld::SMBASEQTY()), "99999")) + "+" +
                                        rt::alltrim(rt::transform(get(SCHMAS::Fld::SMFREEQTY()), "9999.99")));
            if (total >= slab) {
                if (decimal_part(per_slab) > 0)
                    free = rt::round_half_away(total / (base + whole(per_slab)) * per_slab, 1);
                else
                    free = whole(total / slab * per_slab);
            }
        }
        arg(15) = get(SCHMAS::Fld::SMSDISCOUN());
        arg(16) = get(SCHMAS::Fld::SMSDISCTYP());
    }
    if (box_mode && box > 1) {
        arg(11) = Value(whole(free / box));
        arg(12) = Value(mod(free, box));
        arg(8) = Value(whole((total - free) / box));
        arg(9) = Value(mod(total - free, box));
    } else {
        arg(12) = Value(free);
        arg(9) = Value(total - free + decimal_part(free));
    }
}

bool SCHMAS::GETFREEQTY(rt::Args a) {
    std::vector<Value> args(a.begin(), a.end());
    get_free_qty(args);
    for (size_t i = 0; i < a.size() && i < args.size(); ++i) rt::store(a, i, args[i]);
    return false;
}

bool SCHMAS::POSITIONED(const Value& product, const Value& batch, const Value& from, const Value& to,
                        const Value& letter_arg) {
    const std::string letter = letter_arg.is_string() ? std::string(letter_arg.string_value()) : std::string("S");
    const std::string bh = rt::string_or_empty(batch);
    const bool batch_ok = (rt::alltrim(bh).empty() && tables::trimmed(*this, SCHMAS::Fld::SMBHNO()).empty()) ||
                          tables::field_text(*this, SCHMAS::Fld::SMBHNO()) == rt::padr(bh, tables::bhno_width());
    const int32_t start = rt::date_or_zero(get(SCHMAS::Fld::SMIDATE()));
    const int32_t end = rt::date_or_zero(get(SCHMAS::Fld::SMFDATE()));
    const int32_t day_from = rt::date_or_zero(from);
    return tables::field_text(*this, SCHMAS::Fld::SMSR()) == letter &&
           tables::field_text(*this, SCHMAS::Fld::SMPDCODE()) == scheme_cpp::padded(product, 12) &&
           tables::trimmed(*this, SCHMAS::Fld::SMSTOCKIST()).empty() && batch_ok &&
           (day_from == 0 || start == 0 || start <= day_from) && (end == 0 || end >= rt::date_or_zero(to));
}

rt::Array SCHMAS::scheme_texts(const Value& letter, const Value& product, const Value* batch, const Value& date) {
    rt::Array out;
    const std::string sr = rt::string_or_empty(letter);
    const std::string pd = scheme_cpp::padded(product, 12);
    const std::string bh = batch ? scheme_cpp::padded(*batch, tables::bhno_width()) : std::string();
    const int32_t day = rt::date_or_zero(date);
    to_last_of(sr + pd);
    for (; !bof() && !eof() && tables::field_text(*this, SCHMAS::Fld::SMSR()) == sr &&
           tables::field_text(*this, SCHMAS::Fld::SMPDCODE()) == pd;
         skip(-1), tables::let_window_events_run()) {
        if (!date.is_nil()) {
            const int32_t start = rt::date_or_zero(get(SCHMAS::Fld::SMIDATE()));
            const int32_t end = rt::date_or_zero(get(SCHMAS::Fld::SMFDATE()));
            if (!(day == 0 || start == 0 || start <= day) || !(end == 0 || end >= day)) continue;
        }
        std::string line = PRNSCHEME(Value(4), Value(3));
        if (batch) {
            const bool product_level = tables::trimmed(*this, SCHMAS::Fld::SMBHNO()).empty();
            if (!product_level && tables::field_text(*this, SCHMAS::Fld::SMBHNO()) != bh) continue;
            if (product_level) line += " (Product)";
        }
        if (date.is_nil()) line += " " + DTOC2(get(SCHMAS::Fld::SMIDATE())) + " " + DTOC2(get(SCHMAS::Fld::SMFDATE()));
        out.add(Value(line));
    }
    return out;
}

rt::Array SCHMAS::GETSCHEMES(const Value& letter, const Value& product, const Value& batch, const Value& date) {
    return scheme_texts(letter, product, &batch, date);
}

rt::Array SCHMAS::GETTOTSCHEMES(const Value& letter, const Value& product, const Value& date) {
    return scheme_texts(letter, product, nullptr, date);
}

std::string SCHMAS::PRNSCHEME(const Value& base_width, const Value& free_width) {
    const int bw = base_width.is_number() ? static_cast<int>(base_width.as_int()) : 5;
    const int fw = free_width.is_number() ? static_cast<int>(free_width.as_int()) : 3;
    return rt::padl(tables::number_text(get(SCHMAS::Fld::SMBASEQTY())), bw) + "+" +
           rt::padr(rt::alltrim(rt::padl(tables::number_text(get(SCHMAS::Fld::SMFREEQTY())), fw)), fw);
}

std::string PDSCHMAS::SMPDNAME() {
    return rt::string_or_empty(tables::attached_field(PRODUCT, get(SCHMAS::Fld::SMPDCODE()), C_PDMST::Fld::PDNAME()));
}

std::string PDSCHMAS::SMFRPDNAME() {
    return rt::string_or_empty(tables::attached_field(PRODUCT, get(SCHMAS::Fld::SMFRPDCODE()), C_PDMST::Fld::PDNAME()));
}

std::string PDSCHMAS::SMPDPACKING() {
    rt::Ref<DBFSERVER> products = tables::attached(PRODUCT);
    if (!products) return std::string();
    return rt::string_or_empty(
        rt::send(*products, names::tables::msg::GETPACKSIZE(), {Value(), Value(), get(SCHMAS::Fld::SMPDCODE())}));
}

Value PDSCHMAS::PREINIT(rt::Args a) {
    CNAME = Value("SCHMAS.DBF");
    return SCHMAS::PREINIT(a);
}

const rt::Class& SCHMAS::static_class() {
    static const rt::Class& c =
        core::table_class<SCHMAS>("SCHMAS", PDBFSERVER::static_class(), SCHMAS_decl::kTable)
            .declared()
            .method("SETSCHPTR", std::function<Value(SCHMAS&, rt::Args)>([](SCHMAS& o, rt::Args a) {
                        Value free_product;
                        return Value(o.SETSCHPTR(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], free_product));
                    }))
            .build();
    return c;
}

const rt::Class& PDSCHMAS::static_class() {
    using T = PDSCHMAS;
    static const rt::Class& c = rt::ClassDef<T>("PDSCHMAS", SCHMAS::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}
