// The first edition's pack, quantity and rate columns and the report
// methods that add them.
#include "reports/kn/kncolumns.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/names.cls.h"
#include "platform/dbf/messages.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/names.fn.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/transform.h"
#include "reports/kn/names.cls.h"
#include "reports/tbwinreport.h"
#include "settings/sysconst.names.h"
#include "util/context.h"
#include "util/names.setting.h"

using rt::Value;

namespace kncolumns_cpp {

// Gives 0 for nil, text or any other non-number and cuts a fraction toward zero. Sizes read
// through it can therefore be 0, which is why the formatting code raises box sizes to at least 1
// before dividing.
int32_t int_of(const Value& v) { return v.is_number() ? static_cast<int32_t>(v.number_value()) : 0; }
double number_of(const Value& v) { return v.is_number() ? v.number_value() : 0; }
int32_t spec_part(const Value& spec, const rt::Symbol& part) {
    return spec.is_object() ? int_of(rt::access(spec, part)) : 0;
}
// The box size of the pack column a quantity or rate column is tied to.
int32_t pack_box(const Value& pack) {
    // The box size is read when a quantity or rate is formatted, not when the column is added, so
    // the figure is that of the line whose pack was set last. With no pack column tied the answer
    // is 0, which both callers treat as no boxes.
    auto* p = pack.is_object() ? dynamic_cast<TBREPORTPACKCOL*>(pack.as_object().get()) : nullptr;
    return p ? p->BOXSIZE : 0;
}
// A negative count gives an empty picture; without the clamp the cast to size_t would ask for an
// enormous string.
std::string nines(int n) { return std::string(static_cast<size_t>(std::max(n, 0)), '9'); }

}  // namespace kncolumns_cpp

using namespace kncolumns_cpp;

Value TBREPORTPACKCOL::TRANSFORM(const Value& pack) {
    std::string text = rt::string_or_empty(pack);
    // The strip size goes on first and the box size after it, so the box ends up in front:
    // {"10ML", 6, 10} becomes "6 10ML" and then "10x6 10ML". Sizes of 1 or less add no prefix.
    if (rt::is_true(util::setting_of(GOSYSCONST, names::SYSCONSTCLASS::Msg::SALESINBOX(), Value(false))) &&
        STRIPSIZE > 1)
        text = rt::ltrim(rt::transform(Value(STRIPSIZE), "999")) + " " + text;
    if (REPORTINBOX && BOXSIZE > 1) text = rt::ltrim(rt::transform(Value(BOXSIZE), "9999")) + "x" + text;
    return Value(text);
}

Value TBREPORTPACKCOL::SET_VALUE(const Value& v) {
    if (v.is_array()) {
        const rt::Array& a = v.as_array();
        // The sizes are stored before the base class takes the text, so that TRANSFORM finds this
        // line's sizes rather than those of the line before.
        STRIPSIZE = int_of(a.get(2));
        BOXSIZE = int_of(a.get(3));
        CASELOT = int_of(a.get(4));
        return TBREPORTCOL::SET_VALUE(a.get(1));
    }
    // A plain text puts the sizes back to 1, or the last line's box size would still split the
    // quantities of this one. Nil leaves them as they are.
    if (!v.is_nil()) STRIPSIZE = BOXSIZE = CASELOT = 1;
    return TBREPORTCOL::SET_VALUE(v);
}

Value TBREPORTQTYCOL::TRANSFORM(const Value& quantity) {
    const double q = number_of(quantity);
    const int32_t length = data_width();
    const int32_t box = std::max(pack_box(PACKINGCOL), 1);
    if (REPORTINBOX && box > 1 && q != 0) {
        // For 25 with 10 to a box, trunc(2.5) gives 2 boxes and 25 - 20 leaves 5 loose, printed
        // "2-5"; 20 prints as "2" and 7 as "0-7".
        const double boxes = std::trunc(q / box);
        const double loose = q - box * boxes;
        std::string text = rt::alltrim(rt::transform(Value(boxes), BOXQTYPICT));
        if (loose > 0) text += "-" + rt::alltrim(rt::transform(Value(loose), LOOSEQTYPICT));
        return Value(rt::padl(text, length));
    }
    // The box branch lets zero through to here, so a zero shows as dashes in both modes when
    // ZEROASDESH is set.
    if (ZEROASDESH && q == 0) return Value(rt::padl("--", length));
    const double f = q - std::trunc(q);
    std::string t;
    if (f != 0) t = rt::alltrim(rt::string_or_empty(rt::call_function(names::platform_runtime::fn::STR(), {Value(f)})));
    // The picture keeps the whole width: for 12.5 in ten places, with the fraction written "0.50",
    // it is seven nines, a point and two nines. A whole number gets nines alone.
    const std::string picture =
        t.empty() ? nines(length)
                  : nines(length - (static_cast<int>(t.size()) - 1)) + "." + nines(static_cast<int>(t.size()) - 2);
    return Value(rt::transform(quantity.is_number() ? quantity : Value(0), picture));
}

// A plain rate leaves BOXSIZE from the last array in force: after {25, 2}, a plain 5 is still
// divided by 2.
Value TBREPORTRATECOL::SET_VALUE(const Value& v) {
    if (v.is_array()) {
        BOXSIZE = int_of(v.as_array().get(2));
        return TBREPORTCOL::SET_VALUE(v.as_array().get(1));
    }
    return TBREPORTCOL::SET_VALUE(v);
}

Value TBREPORTRATECOL::TRANSFORM(const Value& rate) {
    if (!rate.is_number()) return TBREPORTCOL::TRANSFORM(rate);
    double r = rate.number_value();
    const int32_t box = pack_box(PACKINGCOL);
    if (REPORTINBOX && box > 1) r *= box;
    // BOXSIZE is 0 until an array sets it, so the floor of 1 prevents a division by zero. With 10
    // to a box, {25, 2} gives 25 * 10 / 2 = 125.
    r /= std::max(BOXSIZE, 1);
    return TBREPORTCOL::TRANSFORM(Value::number(r, 2));
}

// ---- the report's adding methods

namespace kncolumns_cpp {

// Passes the caller's first 13 arguments on and puts the column class in the 14th place, where
// ADDCOLUMN expects it. A missing argument stays nil, and the 15th, the pack column, is left for
// tied_pack.
Value add_column(TBWINREPORTKN& r, rt::Args a, const rt::Symbol& cls, const Value& spec, bool drop_width) {
    std::vector<Value> args(14);
    for (size_t i = 0; i < 13 && i < a.size(); ++i) args[i] = a[i];
    if (!spec.is_nil()) args[2] = spec;
    if (drop_width) args[3] = Value();
    args[13] = Value(cls);
    return r.ADDCOLUMN(rt::Args(args.data(), args.size()));
}

// Argument 15: the pack column to tie to, else the report's last one.
Value tied_pack(TBWINREPORTKN& r, rt::Args a, const char* method) {
    const Value given = a.size() > 14 ? a[14] : Value();
    if (given.is_nil()) return r.__PACKINGCOLUMN;
    if (!given.is_object() || !dynamic_cast<TBREPORTPACKCOL*>(given.as_object().get()))
        throw rt::Error::arg(method, {given}, "Argument error: TBREPORTPACKCOL expected");
    return given;
}

}  // namespace kncolumns_cpp

Value TBWINREPORTKN::ADDPACKCOLUMN(rt::Args a) {
    const Value column = add_column(*this, a, names::reports_kn::cls::TBREPORTPACKCOL(), Value(), false);
    // The flag is copied when the column is added, so a later change of the report's REPORTINBOX
    // does not reach columns already there.
    dynamic_cast<TBREPORTPACKCOL&>(*column.as_object()).REPORTINBOX = REPORTINBOX;
    __PACKINGCOLUMN = column;
    return column;
}

Value TBWINREPORTKN::ADDQTYCOLUMN(rt::Args a) {
    Value spec = a[2];
    if (!spec.is_object() || !rt::is_instance_of(*spec.object_value(), dbf::msg::FIELDSPEC()))
        throw rt::Error::arg("ADDQTYCOLUMN", {spec}, "Argument error: FIELDSPEC expected");
    // The pack is checked before the column is added, so a wrong argument throws without leaving a
    // half-set column on the report.
    const Value pack = tied_pack(*this, a, "ADDQTYCOLUMN");
    int32_t length = spec_part(spec, dbf::msg::LENGTH()), decimals = spec_part(spec, dbf::msg::DECIMALS());
    bool replaced = false;
    // Boxes need ten places before the decimals: 8 with no decimals grows to 10, while 12 with 2
    // has exactly ten and stays. A widened spec also drops the caller's width, which was meant for
    // the narrower one.
    if (REPORTINBOX && length - decimals < 10) {
        length = 10 + decimals;
        spec = Value(rt::create(names::core::cls::QTYFS(), {Value(length), Value(decimals)}));
        replaced = true;
    }
    const Value column = add_column(*this, a, names::reports_kn::cls::TBREPORTQTYCOL(), spec, replaced);
    auto& q = dynamic_cast<TBREPORTQTYCOL&>(*column.as_object());
    q.REPORTINBOX = REPORTINBOX;
    q.PACKINGCOL = pack;
    // Six places go to the boxes: five digits and the dash. A length of 10 leaves "9999" for loose
    // units; 12 with 2 decimals leaves 12 - 2 - 1 - 6 = 3 digits, hence "999.99".
    const int n = REPORTINBOX ? 6 : 0;
    q.BOXQTYPICT = REPORTINBOX ? "99999" : "";
    q.LOOSEQTYPICT = decimals > 0 ? nines(length - decimals - 1 - n) + "." + nines(decimals) : nines(length - n);
    return column;
}

Value TBWINREPORTKN::ADDRATECOLUMN(rt::Args a) {
    const Value pack = tied_pack(*this, a, "ADDRATECOLUMN");
    const Value column = add_column(*this, a, names::reports_kn::cls::TBREPORTRATECOL(), Value(), false);
    auto& r = dynamic_cast<TBREPORTRATECOL&>(*column.as_object());
    r.REPORTINBOX = REPORTINBOX;
    r.PACKINGCOL = pack;
    return column;
}

// The class record is built on the first call and kept. Naming the base's static_class inside the
// expression gets the base built first, and the assign entry routes a VALUE assignment made by
// name to SET_VALUE.
const rt::Class& TBREPORTPACKCOL::static_class() {
    using T = TBREPORTPACKCOL;
    static const rt::Class& c = rt::ClassDef<T>("TBREPORTPACKCOL", TBREPORTCOL::static_class())
                                    .creatable()
                                    .declared()
                                    .assign("VALUE", &T::SET_VALUE)
                                    .build();
    return c;
}

const rt::Class& TBREPORTQTYCOL::static_class() {
    using T = TBREPORTQTYCOL;
    static const rt::Class& c = rt::ClassDef<T>("TBREPORTQTYCOL", TBREPORTCOL::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

const rt::Class& TBREPORTRATECOL::static_class() {
    using T = TBREPORTRATECOL;
    static const rt::Class& c = rt::ClassDef<T>("TBREPORTRATECOL", TBREPORTCOL::static_class())
                                    .creatable()
                                    .declared()
                                    .assign("VALUE", &T::SET_VALUE)
                                    .build();
    return c;
}
