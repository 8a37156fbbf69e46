// The per-tax-type amounts of a first-edition sales invoice, read from the
// invoice's tax system (SITAXSYSTEM, trade/sales.h) that the invoice print
// publishes in TAXSYS. The tax system is reached by name, so that a format
// naming these functions where no invoice prints stops with the runtime's
// error rather than printing a figure of some other document.
#include <string>

#include "formats/functions/valuefunctions.h"
#include "formats/names.var.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/dynvars.h"
#include "platform/runtime/error.h"
#include "platform/runtime/object.h"
#include "platform/runtime/strfuncs.h"
#include "tables/second-edition-stock/smallstock.names.h"
#include "trade/sales.names.h"
#include "trade/taxline.names.h"

using rt::Args;
using rt::Value;

namespace taxitems_cpp {

// The item's position in TAXSYS for the tax type code of the call (padded
// or cut to the seven characters of a tax type code), 0 when none matches.
int64_t find_item(Args a) {
    const Value system = rt::dyn::get(names::formats::var::TAXSYS());
    const std::string code = rt::padr(rt::string_or_empty(a[0]), 7);
    const Value n = rt::send(system, names::KNTAXSYSTEM::Msg::SCANCURITEM(), {Value(code)});
    return n.is_number() ? n.as_int() : 0;
}

Value current_item() {
    return rt::access(rt::dyn::get(names::formats::var::TAXSYS()), names::KNTAXSYSTEM::Msg::CURITEM());
}

double field(const Value& item, rt::Symbol name) { return rt::access(item, name).as_number(name.name().c_str()); }
double method(const Value& item, rt::Symbol name) { return rt::send(item, name).as_number(name.name().c_str()); }

// One amount of the item of the call's tax type; 0 without one.
template <class F>
Value amount(Args a, F of_item) {
    if (find_item(a) == 0) return Value(0);
    return Value(of_item(current_item()));
}

// The item's element of the named array of per-item values.
Value element(Args a, rt::Symbol array_name) {
    const int64_t n = find_item(a);
    if (n == 0) return Value(0);
    const Value values = rt::dyn::get(array_name);
    if (!values.is_array())
        throw rt::Error::arg(array_name.name(), {values}, "Argument error: " + array_name.name() + " is no array");
    const rt::Array arr = values.array_value();
    if (static_cast<uint64_t>(n) > arr.size()) {
        rt::Error e = rt::Error::make(
            rt::EG_BOUND, "array access",
            "Bound error: array index " + std::to_string(n) + " outside 1.." + std::to_string(arr.size()));
        e.args = rt::Array{values, Value(n)};
        throw e;
    }
    return arr.get(static_cast<size_t>(n));
}

double credit_notes(const Value& i) {
    return field(i, names::KNTAXSYSITEM::Msg::CDVAL()) + method(i, names::KNTAXSYSITEM::Msg::ITXCDNOTVAL());
}

}  // namespace taxitems_cpp

namespace formats {

using taxitems_cpp::amount;
using taxitems_cpp::method;

Value SI_SALEAMT(Args a) {
    return amount(a, [](const Value& i) { return taxitems_cpp::field(i, names::SITAXSYSITEM::Msg::WODISCVAL()); });
}

Value SI_PRODDISCAMT(Args a) {
    return amount(a, [](const Value& i) {
        return taxitems_cpp::field(i, names::SITAXSYSITEM::Msg::WODISCVAL()) -
               taxitems_cpp::field(i, names::SITAXSYSITEM::Msg::DISCTVAL());
    });
}

Value SI_CRNOTEAMT(Args a) { return amount(a, taxitems_cpp::credit_notes); }

Value SI_INVDISCAMT(Args a) {
    return amount(a, [](const Value& i) {
        return taxitems_cpp::field(i, names::SITAXSYSITEM::Msg::DISCTVAL()) - taxitems_cpp::credit_notes(i) -
               taxitems_cpp::field(i, names::SITAXSYSITEM::Msg::DISTDISC());
    });
}

Value SI_TAXAMT(Args a) {
    return amount(a, [](const Value& i) { return taxitems_cpp::field(i, names::C_SVDTL1::Fld::TAXVAL()); });
}

Value SI_SCAMT(Args a) {
    return amount(a, [](const Value& i) { return taxitems_cpp::field(i, names::SITAXSYSITEM::Msg::SCVAL()); });
}

Value SI_ADSCAMT(Args a) {
    return amount(a, [](const Value& i) { return taxitems_cpp::field(i, names::SITAXSYSITEM::Msg::ADSCVAL()); });
}

Value SI_NETAMT(Args a) {
    return amount(a, [](const Value& i) {
        return taxitems_cpp::field(i, names::SITAXSYSITEM::Msg::DISTDISC()) +
               taxitems_cpp::field(i, names::C_SVDTL1::Fld::TAXVAL()) +
               taxitems_cpp::field(i, names::SITAXSYSITEM::Msg::SCVAL()) +
               taxitems_cpp::field(i, names::SITAXSYSITEM::Msg::ADSCVAL());
    });
}

Value SI_TAXABLEAMT(Args a) {
    return amount(a, [](const Value& i) { return method(i, names::SITAXSYSITEM::Msg::STAXABLE()); });
}

Value SI_FTAXABLEAMT(Args a) {
    return amount(a, [](const Value& i) { return method(i, names::SITAXSYSITEM::Msg::STAXABLEOFFREE()); });
}

Value SI_FTAXAMT(Args a) {
    return amount(a, [](const Value& i) { return taxitems_cpp::field(i, names::SITAXSYSITEM::Msg::FTAXVAL()); });
}

Value SI_MRPVALUE(Args a) { return taxitems_cpp::element(a, names::formats::var::AMRPVALUES()); }
Value SI_FMRPVALUE(Args a) { return taxitems_cpp::element(a, names::formats::var::AFMRPVALUES()); }

}  // namespace formats
