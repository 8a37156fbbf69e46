#include "transfer/fieldrows.h"

#include <algorithm>
#include <cstring>

#include "core/dbfmaintain.h"
#include "names/platform_dbf/FIELDSPEC.h"
#include "platform/dbf/dbf.h"
#include "platform/dbf/messages.h"
#include "platform/dbf/classes.h"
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

// Whether the table layer writes the value into a field of the type without
// refusing it (a memo: never taken here).
bool takes_kind(char t, const rt::Value& v) {
    if (numeric_type(t)) return v.is_number();
    if (day_type(t)) return v.is_date();
    if (t == 'L') return v.is_logical();
    if (t == 'M' || t == 'G' || t == 'P') return false;
    return v.is_string();
}

}  // namespace

FieldRef SourceRow::field(rt::Symbol name) const {
    FieldRef f;
    f.name = name;
    dbf::WorkArea* a = t_.area();
    if (!a) return f;
    f.pos = t_.field_pos(rt::Value(name));
    if (f.pos) {
        const dbf::Field& d = a->table().fields()[f.pos - 1];
        f.type = d.type;
        f.len = static_cast<int>(d.len);
        f.dec = static_cast<int>(d.dec);
    }
    return f;
}

rt::Value SourceRow::value_of(const FieldRef& f, double number) {
    if (f.type == 'N' || f.type == 'F')
        return rt::Value::number(number, f.dec, std::min(f.len, 255));
    return value(f);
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
        // The check of the library's own spec class, without a validation
        // block: the value's type, width and range, the same for the same
        // number.
        f.pure = f.validate &&
                 f.validate == FIELDSPEC::static_class().find_method(names::platform_dbf::FIELDSPEC::PERFORMVALIDATIONS()) &&
                 rt::send(f.spec, names::platform_dbf::FIELDSPEC::GETVALIDATION()).is_nil();
    }
    return f;
}

namespace {

// Whether the spec of a numeric field takes the number (rounded as FIELDPUT
// rounds it): its check, or the answer it gave for the same number.
bool spec_takes(const OutputRow::Field& f, const rt::Value& number) {
    if (f.pure && number.is_number()) {
        const double x = number.number_value();
        uint64_t bits;
        std::memcpy(&bits, &x, sizeof bits);
        auto known = f.answers.find(bits);
        if (known != f.answers.end()) return known->second;
        const rt::Value valid = (*f.validate)(*f.spec.object_value(), {number});
        const bool takes = !valid.is_logical() || valid.logical_value();
        if (f.answers.size() < 4096) f.answers.emplace(bits, takes);
        return takes;
    }
    const rt::Value valid = (*f.validate)(*f.spec.object_value(), {number});
    return !valid.is_logical() || valid.logical_value();
}

}  // namespace

namespace {

// A number as FIELDPUT puts it: rounded to the field's decimals.
rt::Value rounded(const OutputRow::Field& f, const rt::Value& value) {
    if (!value.is_number()) return value;
    return f.decimals > 0 ? rt::Value::number(rt::round_half_away(value.number_value(), f.decimals), f.decimals)
                          : rt::Value(static_cast<int64_t>(rt::round_half_away(value.number_value(), 0)));
}

}  // namespace

bool OutputRow::whole() const {
    dbf::WorkArea* a = t_.area();
    return direct_ && a && !a->table().shared();
}

void OutputRow::set(const Field& f, rt::Value v) {
    if (!f.ref.pos) return;  // no such field: FIELDPUT writes nothing
    if ((f.numeric && !f.validate) || !takes_kind(f.ref.type, v)) plain_ = false;
    if (f.numeric && f.validate) {
        rt::Value r = rounded(f, v);
        if (!spec_takes(f, r)) {
            refused_.emplace_back(&f, std::move(v));
            return;
        }
        v = std::move(r);
    }
    fields_.push_back(&f);
    values_.emplace_back(f.ref.pos, std::move(v));
}

bool OutputRow::append() {
    bool added = false;
    if (plain_ && whole()) {
        try {
            added = t_.area()->append_values(values_);
        } catch (rt::Error& e) {
            // A failed write, told as APPEND tells it; the server's own road
            // below tries again and asks.
            if (e.operation.empty()) e.operation = "DBSERVER:APPEND";
            t_.on_error(e);
            added = false;
        }
        if (added) dbf::set_neterr(false);
    }
    bool ok = true;
    if (!added) {
        // The server's own road: its retries and questions, each field put.
        ok = t_.APPEND(rt::Value());
        if (ok)
            for (size_t i = 0; i < fields_.size(); ++i) put(*fields_[i], values_[i].second);
    }
    // What the specs refused: FIELDPUT says so and leaves the field.
    if (ok)
        for (const auto& [f, v] : refused_) t_.put(f->ref.name, v);
    fields_.clear();
    values_.clear();
    refused_.clear();
    plain_ = true;
    return ok;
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
        const rt::Value v = rounded(f, value);
        if (!spec_takes(f, v)) {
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
