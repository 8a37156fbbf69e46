#include "transfer/fieldrows.h"

#include "core/dbfmaintain.h"
#include "names/platform_dbf/FIELDSPEC.h"
#include "platform/dbf/messages.h"
#include "platform/dbf/table.h"
#include "platform/dbf/workarea.h"
#include "platform/runtime/error.h"
#include "platform/runtime/object.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/text.h"

namespace transfer {

namespace {

bool numeric_type(char t) { return t == 'N' || t == 'F' || t == 'I' || t == 'B' || t == 'Y'; }
bool day_type(char t) { return t == 'D' || t == 'T'; }

}  // namespace

FieldRef SourceRow::field(rt::Symbol name) const {
    FieldRef f;
    f.name = name;
    dbf::WorkArea* a = t_.area();
    if (!a) return f;
    f.pos = t_.field_pos(rt::Value(name));
    if (f.pos) f.type = a->table().fields()[f.pos - 1].type;
    return f;
}

rt::Value SourceRow::value(const FieldRef& f) {
    dbf::WorkArea* a = t_.area();
    if (!f.pos || !a) return rt::Value();
    return a->get(f.pos);
}

std::string_view SourceRow::text(const FieldRef& f) {
    dbf::WorkArea* a = t_.area();
    if (!f.pos || !a) return {};
    if (f.type == 'C') return a->field_bytes(f.pos);
    const rt::Value v = a->get(f.pos);
    if (!v.is_string()) return {};
    scratch_ = v.string_value();
    return scratch_;
}

double SourceRow::number(const FieldRef& f) {
    dbf::WorkArea* a = t_.area();
    if (!f.pos || !a || !numeric_type(f.type)) return 0;
    return a->field_number(f.pos);
}

int32_t SourceRow::day(const FieldRef& f) {
    dbf::WorkArea* a = t_.area();
    if (!f.pos || !a || !day_type(f.type)) return 0;
    return a->field_day(f.pos);
}

Access::Access(rt::Symbol name, DBFSERVER& t) : t_(t), name_(name), getter_(t.rt_class().find_getter(name)) {}

rt::Value Access::operator()() {
    if (getter_) return (*getter_)(t_);
    return t_.NOIVARGET(name_);
}

OutputRow::OutputRow(DBFSERVER& t) : t_(t) {
    const rt::Value clients = t.clients();
    direct_ = t.suspended() == 0 && (!clients.is_array() || clients.array_value().size() == 0);
}

OutputRow::Field OutputRow::field(rt::Symbol name) const {
    Field f;
    f.ref.name = name;
    dbf::WorkArea* a = t_.area();
    if (!a) return f;
    f.ref.pos = t_.field_pos(rt::Value(name));
    if (!f.ref.pos) return f;
    f.ref.type = a->table().fields()[f.ref.pos - 1].type;
    // The spec FIELDPUT asks the library for, and what it does with it.
    f.spec = core::DbfServerAccess::library(t_, dbf::msg::FIELDSPEC(), {rt::Value(name)});
    if (f.spec.is_object() &&
        rt::string_or_name(rt::access(f.spec, names::platform_dbf::FIELDSPEC::VALTYPE())) == "N") {
        f.numeric = true;
        f.decimals = static_cast<int>(rt::access(f.spec, dbf::msg::DECIMALS()).as_number());
        f.validate = f.spec.object_value()->rt_class().find_method(names::platform_dbf::FIELDSPEC::PERFORMVALIDATIONS());
    }
    return f;
}

void OutputRow::put(const Field& f, const rt::Value& value) {
    if (!direct_ || (f.numeric && !f.validate)) {
        t_.put(f.ref.name, value);
        return;
    }
    if (!f.ref.pos) return;  // no such field: FIELDPUT writes nothing
    dbf::WorkArea* a = t_.area();
    if (!a) {
        t_.put(f.ref.name, value);
        return;
    }
    if (f.numeric) {
        rt::Value v = value;
        if (v.is_number())
            v = f.decimals > 0 ? rt::Value::number(rt::round_half_away(v.number_value(), f.decimals), f.decimals)
                               : rt::Value(static_cast<int64_t>(rt::round_half_away(v.number_value(), 0)));
        const rt::Value valid = (*f.validate)(*f.spec.object_value(), {v});
        if (valid.is_logical() && !valid.logical_value()) {
            // Refused: FIELDPUT says so and leaves the field as it was.
            t_.put(f.ref.name, value);
            return;
        }
        try {
            a->put(f.ref.pos, v);
        } catch (rt::Error& e) {
            if (e.operation.empty()) e.operation = "DBSERVER:FIELDPUT";
            t_.on_error(e);
        }
        return;
    }
    try {
        a->put(f.ref.pos, value);
    } catch (rt::Error& e) {
        if (e.operation.empty()) e.operation = "DBSERVER:FIELDPUT";
        t_.on_error(e);
    }
}

}  // namespace transfer
