#include "util/boxloose.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/text.h"
#include "util/args.h"
#include "util/context.h"
#include "util/helpers.h"
#include "util/names.setting.h"
#include "util/words.h"

using rt::Value;

namespace boxloose_cpp {

// A numeric argument; NIL reads as its default, another kind is the
// runtime's argument error naming the function.
double number_arg(const Value& v, double dflt, const char* fn) { return v.is_nil() ? dflt : v.as_number(fn); }

int int_arg(const Value& v, int dflt, const char* fn) {
    const double d = number_arg(v, dflt, fn);
    return static_cast<int>(std::clamp(std::trunc(d), -1000.0, 1000.0));
}

bool sys_flag(rt::Symbol name) {
    const Value v = util::setting_of(GOSYSCONST, name, Value(false));
    return v.is_logical() && v.logical_value();
}

bool sales_in_box() { return sys_flag(names::util::setting::SALESINBOX()); }
bool purchase_in_box() { return sys_flag(names::util::setting::PURCHINBOX()); }

// The box setting of a type letter: PURCHINBOX for "P", SALESINBOX otherwise.
bool in_box_for(const Value& type, const char* fn) {
    const bool purchase = util::text_arg(type, fn) == "P";
    return purchase ? purchase_in_box() : sales_in_box();
}

// A picture of n nines (at least one, so that a picture is never empty).
std::string nines(int n) { return std::string(static_cast<size_t>(std::max(n, 1)), '9'); }

std::string tran(double n, const std::string& picture) { return TRAN(Value::number(n, 4), Value(picture)); }

// The quantity picture of a text line: width - 2 nines, then "99", or ".9"
// when there is a free fraction; "99" for a width of 2 or less.
std::string qty_picture(int width, bool fraction) {
    if (width <= 2) return "99";
    return std::string(static_cast<size_t>(width - 2), '9') + (fraction ? ".9" : "99");
}

// Whole boxes rounded down and the rest with the sign of the box size.
struct Split {
    double boxes, loose;
};
Split split(double qty, double box) {
    return {std::floor(ADVDIV(Value(qty), Value(box)).as_number()), ADVMOD(Value(qty), Value(box)).as_number()};
}

// The split of GETBOXQTY and GETLOOSEQTY: none unless boxes are counted for
// the type and the box size is above 1.
Split split_for(const Value& qty, const Value& box, const Value& type, const char* fn) {
    const double q = qty.as_number(fn);
    const double b = number_arg(box, 0, fn);
    const bool applies = sales_in_box() || (util::text_arg(type, fn) == "P" && purchase_in_box());
    if (!applies || b <= 1) return {0, q};
    return split(q, b);
}

}  // namespace boxloose_cpp

using namespace boxloose_cpp;

std::string GETBOXLOOSEQTY(const Value& qty, const Value& box, const Value& decimals, const Value& width) {
    const char* fn = "GETBOXLOOSEQTY";
    const double q = qty.as_number(fn);
    const double b = number_arg(box, 0, fn);
    const int dec = std::max(int_arg(decimals, 0, fn), 0);
    int w = int_arg(width, 13, fn);
    if (w % 2 == 0) ++w;
    const int half = std::max((w - 1) / 2, 0);
    const std::string box_pic = nines(half);
    const std::string loose_pic = dec == 0 ? nines(half)
                                           : std::string(static_cast<size_t>(std::max(half - dec - 1, 0)), '9') + "." +
                                                 std::string(static_cast<size_t>(dec), '9');
    if (!sales_in_box() && !purchase_in_box()) return tran(q, box_pic + loose_pic);
    if (b > 1) {
        const Split s = split(q, b);
        return tran(s.boxes, box_pic) + "+" + tran(s.loose, loose_pic);
    }
    return tran(0, box_pic) + "+" + tran(q, loose_pic);
}

std::string GETBOXLOOSEFLAG(const Value& box, const Value& type) {
    const char* fn = "GETBOXLOOSEFLAG";
    if (!box.is_nil()) return box.as_number(fn) > 1 ? "B" : "L";
    if (!in_box_for(type, fn)) return "L";
    const Value dflt = util::setting_of(GOSYSCONST, names::util::setting::BOXLOOSEFLAG(), Value("L"));
    return dflt.is_string() ? std::string(dflt.string_value()) : std::string("L");
}

Value GETBOXQTY(const Value& qty, const Value& box, const Value& type) {
    return Value(split_for(qty, box, type, "GETBOXQTY").boxes);
}

Value GETLOOSEQTY(const Value& qty, const Value& box, const Value& type) {
    return Value(split_for(qty, box, type, "GETLOOSEQTY").loose);
}

std::string GETPRNQTYREP(const Value& qty, const Value& free, const Value& repl, const Value& qty_width,
                         const Value& free_width, const Value& repl_width, const Value& separator) {
    const char* fn = "GETPRNQTYREP";
    const std::string sep(util::text_arg(separator, fn));
    const int qw = int_arg(qty_width, 5, fn);
    int fw = int_arg(free_width, 5, fn);
    if (fw == 0) fw = 5;
    const int rw = int_arg(repl_width, 0, fn);
    double q = qty.as_number(fn);
    double f = number_arg(free, 0, fn);
    const double r = number_arg(repl, 0, fn);
    if (rw <= 0) f += r;

    const double fraction = DECPART(Value(f)).as_number();
    const bool has_fraction = fraction != 0;
    // A free fraction is charged inside the quantity; a quantity without one
    // shows as it stands, its sign kept.
    if (has_fraction) q = q > 0 ? q - fraction : 0;

    std::string text = tran(q, qty_picture(qw, has_fraction)) + sep + tran(f, qty_picture(fw, has_fraction));
    if (rw > 0) text += sep + tran(r, std::string(static_cast<size_t>(rw), '9'));
    return text;
}
