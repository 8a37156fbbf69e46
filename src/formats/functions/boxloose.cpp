// Quantities in boxes and loose units: the unit choices, the conversion
// factors of an entry line and of a change of unit, decimal boxes printed
// as boxes.loose, and the printed text of a quantity with its free and
// replacement parts.
#include <algorithm>
#include <cmath>
#include <string>

#include "formats/functions/linefunctions.h"
#include "formats/functions/stockkit.h"
#include "formats/print/callables.h"
#include "platform/runtime/byref.h"
#include "platform/runtime/dynvars.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/transform.h"
#include "reports/names.value.h"
#include "settings/sysconst.names.h"
#include "tables/common/batch.names.h"
#include "tables/common/product.names.h"
#include "util/words.h"

using rt::Args;
using rt::Value;

namespace boxloose_cpp {

using namespace formats::stockkit;

double decpart(double x) { return DECPART(Value(x)).number_value(); }

// The width of a column printed compressed: 1.7 times as many characters,
// rounded to 2 decimals, its whole part.
int compressed(int width) { return static_cast<int>(std::trunc(round2(width * 1.7))); }

std::string tran(double n, const char* picture) { return rt::transform(Value::number(n, 2), picture); }
std::string trimmed(double n, const char* picture) { return rt::alltrim(tran(n, picture)); }

// A print mode of the format environment (_NORMAL, _COMPRESS).
Value print_mode(rt::Symbol name) { return rt::dyn::exists(name) ? rt::dyn::get(name) : Value(); }

}  // namespace boxloose_cpp

namespace formats {

using namespace boxloose_cpp;

Value BOXLOOSEARR(Args) {
    return Value(rt::Array{Value(rt::Array{Value("Loose"), Value("L")}), Value(rt::Array{Value("Box  "), Value("B")})});
}

Value ASSIGNBOXSIZE(Args a) {
    const char* fn = "ASSIGNBOXSIZE";
    double qty_factor = 1, box_factor = 1;
    const bool sales = tables::sys_flag(names::SYSCONSTCLASS::Msg::SALESINBOX()),
               purchase = tables::sys_flag(names::SYSCONSTCLASS::Msg::PURCHINBOX());
    if (sales || purchase) {
        const bool first = rt::is_true(a[2]), second = rt::is_true(a[3]);
        const std::string unit = rt::string_or_empty(a[6]), unit2 = rt::string_or_empty(a[7]);
        // The box size of the batch in sales, of the product in purchases only.
        auto master_box = [&] {
            return sales ? field_number(a[1], names::BATCH::Fld::BHBOXSIZE())
                         : field_number(a[0], names::PRODUCT::Fld::PDBOXSIZE());
        };
        if (first && second) {
            const double box = number(a, 4, fn);
            qty_factor = unit == "B" ? box : 1;
            box_factor = unit2 == "B" ? box : 1;
        } else if (first) {
            const double master = master_box();
            qty_factor = unit == "B" ? (master == 1 ? number(a, 4, fn) : master) : 1;
            box_factor = master;
        } else {
            const double count = number(a, 9, fn);
            const double size = second ? number(a, 4, fn) : master_box();
            if (unit == "B" && count == 1)
                qty_factor = size;
            else if (unit == "L")
                qty_factor = 1;
            else
                qty_factor = number(a, 5, fn);
            if (!second)
                box_factor = size;
            else if (unit2 == "L")
                box_factor = 1;
            else if (unit == "B" && count > 1)
                box_factor = number(a, 5, fn);
            else
                box_factor = size;
        }
    }
    rt::store(a, 8, Value(qty_factor));
    rt::store(a, 10, Value(box_factor));
    return Value(true);
}

Value GETPSFACTOR(Args a) {
    double factor = 1;
    if (boxes_in_use()) {
        const std::string from = rt::string_or_empty(a[0]), to = rt::string_or_empty(a[1]);
        if (from == "B" && to == "L")
            factor = 1 / std::max(tables::num(a[2]), 1.0);
        else if (from == "L" && to == "B")
            factor = number(a, 3, "GETPSFACTOR");
    }
    // The fifth argument is the function's working value.
    rt::store(a, 4, Value(factor));
    return Value(factor);
}

Value PRNCDQTY(Args a) {
    double box = tables::num(a[1]);
    if (box == 0) box = 100;
    double qty = round2(number(a, 0, "PRNCDQTY"));
    const double fraction = decpart(qty);
    qty = std::trunc(qty);
    if (fraction != 0) qty += box * fraction / 100;
    return Value::number(round2(qty), 2);
}

Value GETPRNQTYFMT(Args a) {
    const char* fn = "GETPRNQTYFMT";
    const double qty = number(a, 0, fn);
    const double free = number_or(a, 1, 0, fn), repl = number_or(a, 2, 0, fn);
    // Rests are taken of the box size as divisions are: at least 1.
    const double box = std::max(number(a, 3, fn), 1.0);
    const int width = static_cast<int>(number_or(a, 4, 10, fn));

    double boxes = std::trunc(qty / box), loose = 0;
    const double free_part = decpart(free);
    // Loose units print trimmed: with a free fraction in tenths, as many
    // whole places as a box size may need (a picture of one place would
    // print 11.5 units of a box of 12 as "*.*"). The empty parts keep the
    // width of the pictures of one, "@Z 999" and "@Z 9.9".
    const char* loose_pic = "@Z 999";
    const int pic_len = 6;
    if (free_part > 0) {
        const double rest = std::fmod(qty, box);
        if (rest > 0) {
            loose = rest - free_part;
        } else {
            boxes -= 1;
            loose = box - free_part;
        }
        loose_pic = "@Z 999.9";
    } else {
        loose = std::fmod(qty, box);
    }

    const double extra = free + repl;
    std::string sep;
    double free_boxes = 0, free_loose = 0;
    if (extra > 0) {
        sep = free > 0 ? "+" : " ";
        free_boxes = std::trunc(extra / box);
        free_loose = std::fmod(extra, box);
    }
    const std::string r = repl > 0 ? "R" : "";

    const std::string boxes_text = tran(boxes, "999") + (loose > 0 ? "-" : "") + trimmed(loose, loose_pic);
    const std::string free_text =
        trimmed(free_boxes, "99") + (free_loose > 0 ? "-" : "") + trimmed(free_loose, loose_pic);
    const std::string mixed = (boxes == 0 && loose == 0 ? rt::space(pic_len + 3) : boxes_text) + sep +
                              (free_boxes == 0 && free_loose == 0 ? rt::space(pic_len + 2) : free_text) + r;

    if (tables::sys_flag(names::SYSCONSTCLASS::Msg::SALESINBOX()))
        rt::store(a, 9, Value(rt::padr(mixed, compressed(width))));

    std::string text, box_part, loose_part;
    Value mode;
    if (boxes == 0 && free_boxes == 0) {
        text = rt::padr(tran(loose, "9999") + sep + trimmed(free_loose, loose_pic) + r, width);
        box_part = rt::padr(tran(loose, "9999"), 5);
        loose_part = rt::padr(trimmed(free_loose, loose_pic) + r, 4);
        mode = print_mode(names::reports::value::_NORMAL());
    } else if (loose == 0 && free_loose == 0) {
        text = rt::padr("*" + tran(boxes, "999") + sep + trimmed(free_boxes, loose_pic) + r, width);
        box_part = rt::padr("*" + tran(boxes, "999"), 5);
        loose_part = rt::padr(trimmed(free_boxes, loose_pic) + r, 4);
        mode = print_mode(names::reports::value::_NORMAL());
    } else {
        text = rt::padr(mixed, compressed(width));
        box_part = rt::padr(boxes_text, 8);
        loose_part = rt::padr(free_text + r, 6);
        mode = print_mode(names::reports::value::_COMPRESS());
    }
    rt::store(a, 5, Value(text));
    rt::store(a, 6, Value(box_part));
    rt::store(a, 7, Value(loose_part));
    rt::store(a, 8, mode);
    return Value(text);
}

namespace detail {

void add_box_loose() {
    static const Callable kBoxLoose[] = {
        {"BOXLOOSEARR", &BOXLOOSEARR, 0},    {"ASSIGNBOXSIZE", &ASSIGNBOXSIZE, 11},
        {"GETPRNQTYFMT", &GETPRNQTYFMT, 10}, {"GETPSFACTOR", &GETPSFACTOR, 5},
        {"PRNCDQTY", &PRNCDQTY, 2},
    };
    add_callables(kBoxLoose);
}

}  // namespace detail

}  // namespace formats
