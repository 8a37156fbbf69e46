// General functions: kind tests, EMPTY, EVAL, GETENV, the runtime switches
// by name, and the "&" expansion of texts.
#include <algorithm>
#include <cstdlib>

#include "platform/runtime/block.h"
#include "platform/runtime/dynvars.h"
#include "platform/runtime/expand.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/libargs.h"
#include "platform/runtime/library.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/text.h"

namespace rt {

namespace {

// Compares ASCII ranges directly: std::isalpha depends on the locale and is undefined for negative
// char values, which bytes above 127 can be.
bool is_name_start(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
bool is_name_char(char c) { return is_name_start(c) || (c >= '0' && c <= '9'); }

// Numbers lose their padding, so 1234.5 with two decimals becomes "1234.50" without leading
// blanks. Strings keep their blanks, and NIL becomes nothing at all.
std::string macro_text(const Value& v) {
    switch (v.kind()) {
        case Kind::String: return std::string(v.string_value());
        case Kind::Long:
        case Kind::Float: return std::string(trim_view(default_number_text(v)));
        case Kind::Nil: return {};
        default: return v.to_text();
    }
}

}  // namespace

// Replaces each & followed by a name with the value of that variable, in one pass from left to
// right. Inserted text goes straight to the output and is not scanned, so a value that contains &
// cannot start another expansion.
std::string expand_macros(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    size_t p = 0;
    while (p < text.size()) {
        size_t amp = text.find('&', p);
        // Leaves p where it is; the append after the loop then copies the rest of the text.
        if (amp == std::string_view::npos) break;
        out.append(text.substr(p, amp - p));
        size_t end = amp + 1;
        if (end < text.size() && is_name_start(text[end])) {
            while (end < text.size() && is_name_char(text[end])) ++end;
            // The name leaves out the &: for "&_PAID;" amp is 0 and end is 6, which gives the 5
            // characters "_PAID".
            std::string_view name = text.substr(amp + 1, end - amp - 1);
            // Looked up without interning: a template may name anything.
            Symbol sym = find_symbol(name);
            // A name that was never interned cannot belong to a variable, so the lookup is
            // skipped. Unknown names stay in the text with their &, while a variable that holds
            // NIL disappears.
            if (const Value* v = sym ? dyn::find(sym) : nullptr) {
                out.append(macro_text(*v));
            } else {
                out.append(text.substr(amp, end - amp));
            }
            // Checked after each name, because a short text that repeats a long value can grow far
            // beyond its own size.
            lib::check_length("expansion", static_cast<int64_t>(out.size()));
            p = end;
        } else {
            out += '&';
            // Only the & is passed over, so the next character is looked at afresh: "&&_PAID" with
            // a true value gives "&.T.".
            p = amp + 1;
        }
    }
    out.append(text.substr(std::min(p, text.size())));
    return out;
}

namespace {

using namespace rt::lib;

Value fn_valtype(Args a) { return Value(kind_letter(a[0].kind())); }
// The answer is the number of the enumerator, for example 7 for a string, so reordering Kind would
// change what programs see.
Value fn_usualtype(Args a) { return Value(static_cast<int>(a[0].kind())); }
Value fn_empty(Args a) { return Value(a[0].is_empty()); }
Value fn_eval(Args a) {
    // Positions in messages count from 1 while a[] counts from 0.
    if (!a[0].is_block()) arg_error("EVAL", a, 1, "must be a code block, " + kind_of(a[0]) + " given");
    // The block receives the arguments after itself, so argument 2 of EVAL becomes its first
    // parameter.
    return eval(a[0], a.tail(1));
}

Value fn_isnil(Args a) { return Value(a[0].is_nil()); }
Value fn_isarray(Args a) { return Value(a[0].is_array()); }
// True for longs and floats alike; ISLONG and ISFLOAT tell the two apart.
Value fn_isnumeric(Args a) { return Value(a[0].is_number()); }
Value fn_islong(Args a) { return Value(a[0].is_long()); }
Value fn_isfloat(Args a) { return Value(a[0].is_float()); }
Value fn_isstring(Args a) { return Value(a[0].is_string()); }
Value fn_islogic(Args a) { return Value(a[0].is_logical()); }
Value fn_isdate(Args a) { return Value(a[0].is_date()); }
Value fn_isobject(Args a) { return Value(a[0].is_object()); }
Value fn_issymbol(Args a) { return Value(a[0].is_symbol()); }
Value fn_iscodeblock(Args a) { return Value(a[0].is_block()); }
Value fn_isptr(Args a) { return Value(a[0].is_pointer()); }

Value fn_getenv(Args a) {
    std::string name(need_string("GETENV", a, 0));
    // An empty name skips the system lookup. An unset variable and one set to empty text both
    // answer "".
    const char* v = name.empty() ? nullptr : std::getenv(name.c_str());
    return Value(v ? v : "");
}

// SETxxx([new]) answers the switch as it was and sets it when given.
Value set_flag(const char* fn, Args a, bool Settings::*flag) {
    // Read before the change, as the answer must be the value from before the call.
    bool old = settings().*flag;
    if (a.has(0)) settings_to_change().*flag = opt_logical(fn, a, 0, old);
    return Value(old);
}

Value fn_setexact(Args a) { return set_flag("SETEXACT", a, &Settings::exact); }
Value fn_setdeleted(Args a) { return set_flag("SETDELETED", a, &Settings::deleted_hidden); }
Value fn_setsoftseek(Args a) { return set_flag("SETSOFTSEEK", a, &Settings::softseek); }
Value fn_setexclusive(Args a) { return set_flag("SETEXCLUSIVE", a, &Settings::exclusive); }

// Works like set_flag for whole numbers, with both bounds allowed. A value outside them raises an
// error before the setting is touched.
Value set_int(const char* fn, Args a, int Settings::*field, int lo, int hi) {
    int old = settings().*field;
    if (a.has(0)) {
        int64_t n = need_int(fn, a, 0);
        // Compared as a 64-bit number, before the cast to int could cut a large value down into
        // the allowed range.
        if (n < lo || n > hi)
            arg_error(fn, a, 1, "must be from " + std::to_string(lo) + " to " + std::to_string(hi) + " (" + std::to_string(n) + ")");
        settings_to_change().*field = static_cast<int>(n);
    }
    return Value(old);
}

Value fn_setdecimal(Args a) { return set_int("SETDECIMAL", a, &Settings::decimals, 0, kMaxNumberDecimals); }
Value fn_setdigit(Args a) { return set_int("SETDIGIT", a, &Settings::digits, 1, 30); }

}  // namespace

namespace lib {

// The two numbers are the fewest and the most arguments, with -1 for no upper limit. Functions
// that read a[0] without asking a.has(0) rely on a minimum of 1.
void register_misc() {
    register_function("VALTYPE", fn_valtype, 1, 1);
    register_function("USUALTYPE", fn_usualtype, 1, 1);
    register_function("EMPTY", fn_empty, 1, 1);
    register_function("EVAL", fn_eval, 1, -1);
    register_function("ISNIL", fn_isnil, 1, 1);
    register_function("ISARRAY", fn_isarray, 1, 1);
    register_function("ISNUMERIC", fn_isnumeric, 1, 1);
    register_function("ISLONG", fn_islong, 1, 1);
    register_function("ISFLOAT", fn_isfloat, 1, 1);
    register_function("ISSTRING", fn_isstring, 1, 1);
    register_function("ISLOGIC", fn_islogic, 1, 1);
    register_function("ISDATE", fn_isdate, 1, 1);
    register_function("ISOBJECT", fn_isobject, 1, 1);
    register_function("ISSYMBOL", fn_issymbol, 1, 1);
    register_function("ISCODEBLOCK", fn_iscodeblock, 1, 1);
    register_function("ISPTR", fn_isptr, 1, 1);
    register_function("GETENV", fn_getenv, 1, 1);
    register_function("SETEXACT", fn_setexact, 0, 1);
    register_function("SETDELETED", fn_setdeleted, 0, 1);
    register_function("SETSOFTSEEK", fn_setsoftseek, 0, 1);
    register_function("SETEXCLUSIVE", fn_setexclusive, 0, 1);
    register_function("SETDECIMAL", fn_setdecimal, 0, 1);
    register_function("SETDIGIT", fn_setdigit, 0, 1);
}

}  // namespace lib

}  // namespace rt
