#include "transfer/fieldrows.h"

#include <algorithm>
#include <cstring>

#include "core/dbfmaintain.h"
#include "core/dbfserver.h"
#include "platform/dbf/classes.h"
#include "platform/dbf/classes.names.h"
#include "platform/dbf/dbf.h"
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

SourceRow::Record SourceRow::record() {
    dbf::WorkArea* a = t_.area();
    if (!a) return {};
    return {a->record_bytes().data(), &a->table()};
}

double SourceRow::number(const Record& r, const FieldRef& f) {
    double n = 0;
    if (r.bytes && f.pos && numeric_type(f.type)) r.table->number_in(r.bytes, f.pos - 1, n);
    return n;
}

std::string_view SourceRow::text(const Record& r, const FieldRef& f) {
    if (!r.bytes || !f.pos) return {};
    if (f.type == 'C') return r.table->raw(r.bytes, f.pos - 1);
    return text(f);
}

std::string_view SourceRow::bytes(const Record& r, const FieldRef& f) {
    if (!r.bytes || !f.pos) return {};
    return r.table->raw(r.bytes, f.pos - 1);
}

int32_t SourceRow::day(const Record& r, const FieldRef& f) {
    int32_t d = 0;
    if (r.bytes && f.pos && day_type(f.type)) r.table->day_in(r.bytes, f.pos - 1, d);
    return d;
}

const rt::Value& DateMemo::of(SourceRow& row, const SourceRow::Record& r, const FieldRef& f) {
    if (f.type != 'D' || !r.bytes || row.table().eof()) {
        held_ = false;
        return value_ = row.value(f);
    }
    const std::string_view bytes = row.bytes(r, f);
    if (held_ && bytes == bytes_) return value_;
    value_ = row.value(f);
    bytes_.assign(bytes);
    held_ = true;
    return value_;
}

SeekMemo::SeekMemo(DBFSERVER& t, std::initializer_list<rt::Symbol> fields) : t_(t), row_(t) {
    for (const rt::Symbol& f : fields) fields_.push_back(row_.field(f));
}

SeekMemo::Row SeekMemo::seek(const rt::Value& key) {
    Row r;
    r.found = t_.seek(key, false);
    r.at_end = t_.eof();
    r.values.resize(fields_.size());
    if (!r.at_end)
        for (size_t i = 0; i < fields_.size(); ++i)
            r.values[i] = fields_[i].pos ? row_.value(fields_[i]) : t_.get(fields_[i].name);
    return r;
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
    // The field spec FIELDPUT asks the library for, and what it does with it.
    f.spec = core::DbfServerAccess::library(t_, dbf::msg::FIELDSPEC(), {rt::Value(name)});
    if (f.spec.is_object() && rt::string_or_name(rt::access(f.spec, names::FIELDSPEC::Msg::VALTYPE())) == "N") {
        f.numeric = true;
        f.decimals = static_cast<int>(rt::access(f.spec, dbf::msg::DECIMALS()).as_number());
        f.validate = f.spec.object_value()->rt_class().find_method(names::FIELDSPEC::Msg::PERFORMVALIDATIONS());
        // The check of the library's own field type, without a validation
        // block: the value's type, width and range, the same for the same
        // number.
        f.pure = f.validate &&
                 f.validate == FIELDSPEC::static_class().find_method(names::FIELDSPEC::Msg::PERFORMVALIDATIONS()) &&
                 rt::send(f.spec, names::FIELDSPEC::Msg::GETVALIDATION()).is_nil();
    }
    return f;
}

namespace {

// Whether the field-spec object of a numeric field takes the number (rounded as FIELDPUT
// rounds it): its check, or the answer it gave for the same number.
uint64_t bits_of(double x) {
    uint64_t bits;
    std::memcpy(&bits, &x, sizeof bits);
    return bits;
}

// At most this many numbers of a field are kept known.
constexpr size_t kKnownNumbers = 4096;

bool spec_takes(const OutputRow::Field& f, const rt::Value& number) {
    if (f.pure && number.is_number()) {
        const uint64_t bits = bits_of(number.number_value());
        auto known = f.takes.find(bits);
        if (known != f.takes.end()) return known->second;
        const rt::Value valid = (*f.validate)(*f.spec.object_value(), {number});
        const bool takes = !valid.is_logical() || valid.logical_value();
        if (f.takes.size() < kKnownNumbers) f.takes.emplace(bits, takes);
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

TableRows::TableRows(DBFSERVER& t) : t_(t), out_(t) {
    // A new table written front to back: its rows go out a stretch at a
    // time, written whole by finish().
    if (dbf::WorkArea* a = t.area()) a->table().gather_appends(true);
}

char* TableRows::start() {
    table_ = &t_.area()->table();
    rec_.resize(table_->record_length());
    table_->blank_record(rec_.data());
    started_ = true;
    return rec_.data();
}

void TableRows::text(const Field& f, std::string_view bytes) {
    if (!f.ref.pos) return;
    if (f.ref.type != 'C') {
        set(f, rt::Value(bytes));
        return;
    }
    // As the table layer writes a text: cut to the field, padded with blanks.
    char* rec = record();
    const dbf::Field& d = table_->fields()[f.ref.pos - 1];
    char* p = rec + d.offset;
    const size_t n = std::min<size_t>(bytes.size(), d.len);
    std::memcpy(p, bytes.data(), n);
    if (n < d.len) std::memset(p + n, ' ', d.len - n);
}

void TableRows::set(const Field& f, const rt::Value& v) {
    if (!f.ref.pos) return;  // no such field: FIELDPUT writes nothing
    const rt::Value* value = &v;
    rt::Value r;
    if (f.numeric) {
        // FIELDPUT's road for a spec of value type N: rounded and checked.
        r = rounded(f, v);
        if (!f.validate || !spec_takes(f, r)) {
            deferred_.emplace_back(&f, v);
            return;
        }
        value = &r;
    }
    if (!takes_kind(f.ref.type, *value)) {
        deferred_.emplace_back(&f, v);
        return;
    }
    if (f.ref.type == 'C') {
        text(f, value->string_value());
        return;
    }
    char* rec = record();
    dbf::Table& table = *table_;
    if (f.ref.type == 'N' || f.ref.type == 'F') {
        // A number written before in this field: the same bytes again.
        const uint64_t bits = bits_of(value->number_value());
        const dbf::Field& d = table.fields()[f.ref.pos - 1];
        auto known = f.written.find(bits);
        if (known != f.written.end()) {
            std::memcpy(rec + d.offset, known->second.data(), d.len);
            return;
        }
        table.put(rec, f.ref.pos - 1, *value);
        if (f.written.size() < kKnownNumbers) f.written.emplace(bits, std::string(table.raw(rec, f.ref.pos - 1)));
        return;
    }
    table.put(rec, f.ref.pos - 1, *value);
}

bool TableRows::keep(std::string& part, std::initializer_list<const Field*> vary) {
    if (!deferred_.empty()) return false;
    const dbf::Table& table = t_.area()->table();
    const char* rec = record();
    part.assign(rec, rec_.size());
    std::vector<char> blank(table.record_length());
    table.blank_record(blank.data());
    for (const Field* f : vary) {
        if (!f->ref.pos) continue;
        const dbf::Field& d = table.fields()[f->ref.pos - 1];
        std::memcpy(part.data() + d.offset, blank.data() + d.offset, d.len);
    }
    return true;
}

void TableRows::start_from(const std::string& part) {
    table_ = &t_.area()->table();
    rec_.assign(part.begin(), part.end());
    started_ = true;
}

bool TableRows::append() {
    record();
    dbf::Table& table = *table_;
    started_ = false;
    try {
        table.append_record(rec_.data());
    } catch (rt::Error& e) {
        if (e.operation.empty()) e.operation = "DBSERVER:APPEND";
        t_.on_error(e);
        deferred_.clear();
        return false;
    }
    ++rows_;
    rec_.swap(last_);
    if (!deferred_.empty()) {
        // The row as the current record, each put made through the server,
        // then the record written before the next row is added.
        t_.go_to(static_cast<long>(table.count()));
        for (const auto& [f, v] : deferred_) t_.put(f->ref.name, v);
        deferred_.clear();
        t_.commit();
        const std::string_view now = t_.area()->record_bytes();
        last_.assign(now.begin(), now.end());
    }
    return true;
}

bool TableRows::finish() {
    if (!t_.commit()) return false;
    dbf::WorkArea* a = t_.area();
    if (!a || a->order_count() == 0) return true;
    return rt::is_true(core::DbfServerAccess::library(t_, names::DBSERVER::Msg::REINDEX()));
}

std::string_view TableRows::stored(const Field& f) const {
    if (!f.ref.pos || last_.empty()) return {};
    return t_.area()->table().raw(last_.data(), f.ref.pos - 1);
}

const std::string& NumberTexts::made(double v, int decimals) {
    std::string& text = scratch_[next_];
    next_ = (next_ + 1) % scratch_.size();
    text = rt::format_number(v, 0, decimals);
    return text;
}

const std::string& NumberTexts::fixed(double v, int decimals) {
    if (decimals < 0 || decimals >= static_cast<int>(texts_.size())) return made(v, decimals);
    const uint64_t bits = bits_of(v);
    Recent& r = recent_[((bits ^ static_cast<uint64_t>(decimals)) * 0x9E3779B97F4A7C15ULL) >> 56];
    if (r.text && r.bits == bits && r.decimals == decimals) return *r.text;
    auto& texts = texts_[static_cast<size_t>(decimals)];
    auto known = texts.find(bits);
    if (known == texts.end()) {
        if (texts.size() >= kKnownNumbers) return made(v, decimals);
        known = texts.emplace(bits, rt::format_number(v, 0, decimals)).first;
    }
    // (A text in the map stays where it is while the map lives.)
    r = {bits, decimals, &known->second};
    return known->second;
}

}  // namespace transfer
