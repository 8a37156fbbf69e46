// Conversions between kinds: the general value text, texts and symbols, and
// the casts to long, logical and pointer.
#include <cmath>

#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/libargs.h"
#include "platform/runtime/library.h"
#include "platform/runtime/text.h"

namespace rt {

namespace {

using namespace rt::lib;

// ASSTRING: the runtime's general value text (Value::to_text): strings as
// they are, numbers in their default number text, dates in the current
// format, logicals ".T."/".F.", NIL "NIL", symbols by name.
Value fn_asstring(Args a) { return a[0].is_string() ? a[0] : Value(a[0].to_text()); }

Symbol symbol_of(const char* fn, Args a) {
    std::string_view name = trim_view(need_string(fn, a, 0));
    if (name.empty()) arg_error(fn, a, 1, "is empty and names no symbol");
    return Symbol(name);
}

// ASSYMBOL: a symbol as it is, a text as the symbol of that name (upper case).
Value fn_assymbol(Args a) {
    if (a[0].is_symbol()) return a[0];
    if (!a[0].is_string()) arg_error("ASSYMBOL", a, 1, "must be a string or a symbol, " + kind_of(a[0]) + " given");
    return Value(symbol_of("ASSYMBOL", a));
}

Value fn_string2symbol(Args a) { return Value(symbol_of("STRING2SYMBOL", a)); }

Value fn_symbol2string(Args a) {
    if (!a[0].is_symbol()) arg_error("SYMBOL2STRING", a, 1, "must be a symbol, " + kind_of(a[0]) + " given");
    return Value(a[0].symbol_value().name());
}

// LONG: numbers cut toward zero to a 32-bit whole number, logicals 1 or 0,
// NIL 0.
Value fn_long(Args a) {
    const Value& v = a[0];
    if (v.is_nil()) return Value(0);
    if (v.is_logical()) return Value(v.logical_value() ? 1 : 0);
    double d = std::trunc(need_number("LONG", a, 0));
    if (d < INT32_MIN || d > INT32_MAX) {
        Error e = Error::arg("LONG", a, "Numeric overflow: LONG: the number does not fit 32 bits");
        e.gencode = EG_NUMOVERFLOW;
        throw e;
    }
    return Value(static_cast<int32_t>(d));
}

// LOGIC: logicals as they are, numbers TRUE when not zero, NIL FALSE.
Value fn_logic(Args a) {
    const Value& v = a[0];
    if (v.is_nil()) return Value(false);
    if (v.is_logical()) return v;
    return Value(need_number("LOGIC", a, 0) != 0.0);
}

// PTR: pointers as they are; NIL and the number 0 give the null pointer.
Value fn_ptr(Args a) {
    const Value& v = a[0];
    if (v.is_pointer()) return v;
    if (v.is_nil() || (v.is_number() && v.number_value() == 0.0)) return Value::pointer(nullptr);
    arg_error("PTR", a, 1, "must be a pointer, NIL or 0, " + kind_of(v) + " given");
}

}  // namespace

namespace lib {

void register_conversions() {
    register_function("ASSTRING", fn_asstring, 1, 1);
    register_function("ASSYMBOL", fn_assymbol, 1, 1);
    register_function("STRING2SYMBOL", fn_string2symbol, 1, 1);
    register_function("SYMBOL2STRING", fn_symbol2string, 1, 1);
    register_function("LONG", fn_long, 1, 1);
    register_function("LOGIC", fn_logic, 1, 1);
    register_function("PTR", fn_ptr, 1, 1);
}

}  // namespace lib

}  // namespace rt
