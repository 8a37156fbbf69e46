// The edition constants in the runtime's function table, and the small
// helpers their callers share.
#include "platform/runtime/functions.h"
#include "platform/runtime/strfuncs.h"
#include "settings/edconst.h"

namespace settings {

std::optional<std::string> edition_row_text(const rt::Array& rows, std::string_view name) {
    std::string wanted = rt::upper(rt::alltrim(name));
    for (const rt::Value& r : rows) {
        if (!r.is_array()) continue;
        const rt::Value& n = r.array_value().get(1);
        if (n.is_string() && rt::upper(rt::alltrim(n.string_value())) == wanted) {
            const rt::Value& text = r.array_value().get(4);
            return text.is_string() ? std::string(text.string_value()) : text.to_text();
        }
    }
    return std::nullopt;
}

namespace {

using rt::Args;
using rt::Value;

// A logical argument: TRUE when not passed (NIL), else its value.
bool flag(const Args& a, size_t i) { return !a.has(i) || (a[i].is_logical() && a[i].logical_value()); }

rt::Array list_arg(const Args& a) { return a[0].is_array() ? a[0].array_value() : rt::Array(); }

}  // namespace

void register_edition_constants() {
    auto reg = [](const char* name, rt::NativeFn fn) { rt::register_function(name, fn); };
    reg("SYSTEMKNTABARRAY", [](Args) { return Value(SYSTEMKNTABARRAY()); });
    reg("DEFAULTKNTABARRAY", [](Args) { return Value(DEFAULTKNTABARRAY()); });
    reg("EDITKNTABARRAY", [](Args) { return Value(EDITKNTABARRAY()); });
    reg("POSTINGKNTABARRAY", [](Args) { return Value(POSTINGKNTABARRAY()); });
    reg("PROMPTKNTABARRAY", [](Args) { return Value(PROMPTKNTABARRAY()); });
    reg("OTHERSKNTABARRAY", [](Args) { return Value(OTHERSKNTABARRAY()); });
    reg("FASTKNTABARRAY", [](Args) { return Value(FASTKNTABARRAY()); });
    reg("SYSTEMQXTABARRAY", [](Args) { return Value(SYSTEMQXTABARRAY()); });
    reg("DEFAULTQXTABARRAY", [](Args) { return Value(DEFAULTQXTABARRAY()); });
    reg("POSTINGQXTABARRAY", [](Args) { return Value(POSTINGQXTABARRAY()); });
    reg("SALESQXTABARRAY", [](Args) { return Value(SALESQXTABARRAY()); });
    reg("PURCHASEQXTABARRAY", [](Args) { return Value(PURCHASEQXTABARRAY()); });
    reg("FASTQXTABARRAY", [](Args) { return Value(FASTQXTABARRAY()); });

    reg("GETKNPARAM", [](Args) { return Value(GETKNPARAM()); });
    reg("GETQXPARAM", [](Args) { return Value(GETQXPARAM()); });
    reg("UPDATEKNSYSPARAMETERS", [](Args a) { return Value(UPDATEKNSYSPARAMETERS(list_arg(a), flag(a, 1))); });
    reg("UPDATEQXSYSPARAMETERS", [](Args a) { return Value(UPDATEQXSYSPARAMETERS(list_arg(a), flag(a, 1))); });
    reg("ADDKNSYSPARAMETERS", [](Args) { return Value(ADDKNSYSPARAMETERS()); });
    reg("ADDQXSYSPARAMETERS", [](Args) { return Value(ADDQXSYSPARAMETERS()); });
    reg("COPYCONSTANTFROMKNCONSTFILE",
        [](Args a) { return Value(COPYCONSTANTFROMKNCONSTFILE(flag(a, 0), flag(a, 1))); });
    reg("COPYCONSTANTFROMQXCONSTFILE",
        [](Args a) { return Value(COPYCONSTANTFROMQXCONSTFILE(flag(a, 0), flag(a, 1))); });
    reg("SAVEKNCONST", [](Args a) { return Value(SAVEKNCONST(flag(a, 0))); });
    reg("SAVEQXCONST", [](Args a) { return Value(SAVEQXCONST(flag(a, 0))); });
    reg("SAVEKNPARAM", [](Args) { return Value(SAVEKNPARAM()); });
    reg("SAVEQXPARAM", [](Args) { return Value(SAVEQXPARAM()); });
    reg("RESKNCONST", [](Args a) { return Value(RESKNCONST(flag(a, 0))); });
    reg("RESQXCONST", [](Args a) { return Value(RESQXCONST(flag(a, 0))); });
}

}  // namespace settings
