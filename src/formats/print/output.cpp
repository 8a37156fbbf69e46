// The page geometry, rules, box characters, raw values and the table and
// object access of format lines, and the table that enters every print
// function under its name.
#include "formats/print/output.h"

#include <vector>

#include "formats/names.fn.h"
#include "formats/print/callables.h"
#include "platform/dbf/messages.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/object.h"
#include "platform/runtime/stored.h"
#include "reports/fmtreport.h"
#include "reports/fmtreport.names.h"
#include "reports/tbwinreport.names.h"
#include "util/context.h"
#include "util/helpers.h"

using rt::Args;
using rt::Value;

namespace output_cpp {

// Shared by the three page functions: the reference lets one body read or set whichever field is
// passed. NIL leaves the field alone, and the answer is its value after a change, so
// PageLength(66.9) stores and returns 66.
Value page_field(int32_t& field, const Value& v) {
    if (!v.is_nil()) field = v.as_long("PAGEWIDTH");
    return Value(field);
}

// A row of values as text, each at its own length.
void values_on_row(TBWINFMTREPORT& r, Args a) {
    // Text goes out untouched; other values are converted first, so a NIL prints as the word NIL.
    // No width is passed, hence no padding or cutting to a column.
    for (const Value& v : a) r.QQOUTROW({Value(v.is_string() ? v : Value(v.to_text()))});
}

// The number is how many arguments the function reads by index. The two entries with 0 loop over
// whatever they are given instead.
const formats::Callable kPrintFunctions[] = {
    {"ROUT", &formats::ROUT, 6},
    {"RROUT", &formats::RROUT, 7},
    {"PAGEWIDTH", &formats::PAGEWIDTH, 1},
    {"PAGECOUNT", &formats::PAGECOUNT, 1},
    {"PAGELENGTH", &formats::PAGELENGTH, 1},
    {"ROUTUNDERLINE", &formats::ROUTUNDERLINE, 6},
    {"FV", &formats::FV, 2},
    {"CV", &formats::CV, 3},
    {"BAROUT", &formats::BAROUT, 6},
    {"_ROUT", &formats::ROUT_VALUES, 0},
    {"_RROUT", &formats::RROUT_VALUES, 0},
    {"_DBSEEK", &formats::DBSEEK, 3},
};

}  // namespace output_cpp

namespace formats {

Value PAGEWIDTH(Args a) { return output_cpp::page_field(running_report().PAGEWIDTH, a[0]); }
Value PAGELENGTH(Args a) { return output_cpp::page_field(running_report().PAGELENGTH, a[0]); }
Value PAGECOUNT(Args a) { return output_cpp::page_field(running_report().PAGECOUNT, a[0]); }

Value ROUTUNDERLINE(Args a) {
    TBWINFMTREPORT& r = running_report();
    std::vector<Value> rule{a[0], a[1], a[2], a[3], a[4], a[5]};
    // An attribute written as text becomes a Symbol before it is passed on.
    if (rule[5].is_string()) rule[5] = Value(rt::Symbol(rule[5].string_value()));
    // The empty output puts the normal attribute back first: after a _COMPRESS row its off codes
    // are written before the rule begins.
    RROUT({Value("")});
    rt::send(r, names::TBWINFMTREPORT::Msg::QOUTHZLINE(), Args(rule));
    return Value(true);
}

Value BAROUT(Args a) {
    TBWINFMTREPORT& r = running_report();
    if (a[0].is_string() && a[0].string_value().size() > 1)
        util::error_box("Syntex Error:\r\nDO Not Use Replicate Function in Bar Out\r\nUse Length (Second Param)");
    // The message does not stop the print. With the length left out, a replicated text of five
    // characters is cut to one; a NIL width would let all five through.
    const Value length = a[1].is_nil() ? Value(1) : a[1];
    if (r.DOSBASED) {
        const Value text = a[0].is_string() ? Value(REPL(a[0], length)) : a[0];
        RROUT({text, length, a[2], a[3], a[4], a[5]});
    } else {
        // The closing FALSE marks a box-drawing character, which is blanked in the text and kept
        // as a bar point.
        RROUT({a[0], length, a[2], a[3], a[4], a[5], Value(false)});
    }
    r.WITHBARS = true;
    return Value(true);
}

Value ROUT_VALUES(Args a) {
    TBWINFMTREPORT& r = running_report();
    // An empty text of width 0 opens the new row, so the first value starts at its left edge.
    rt::send(r, names::TBWINREPORT::Msg::QOUTROW(), {Value(""), Value(0)});
    output_cpp::values_on_row(r, a);
    return Value(true);
}

Value RROUT_VALUES(Args a) {
    output_cpp::values_on_row(running_report(), a);
    return Value(true);
}

Value FV(Args a) { return rt::send(a[0], dbf::msg::FIELDGET(), {a[1]}); }

Value CV(Args a) {
    const Value name = a[1].is_string() ? Value(rt::Symbol(a[1].string_value())) : a[1];
    const rt::Symbol property = name.as_symbol("CV");
    // For a stored text, as obj:NAME and obj:NAME := v would be.
    rt::check_stored_member(names::formats::fn::CV(), a[0], property, !a[2].is_nil());
    // NIL means read, so a property cannot be set to NIL through CV.
    if (a[2].is_nil()) return rt::access(a[0], property);
    return rt::assign(a[0], property, a[2]);
}

Value DBSEEK(Args a) { return rt::send(a[0], dbf::msg::SEEK(), {a[1], a[2]}); }

void register_print_functions() { add_callables(output_cpp::kPrintFunctions); }

}  // namespace formats
