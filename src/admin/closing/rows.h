// The year closing's way through a table: read record by record with its
// fields by name, a new year's table made like an old one, records pruned
// or rewritten in place (memory flat in the table's size).
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/companyfile.h"
#include "platform/dbf/table.h"
#include "platform/os/files.h"
#include "platform/os/pathjoin.h"
#include "platform/os/paths.h"
#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"

namespace closing::rows {

using rt::Value;

// One table read record by record, its fields by name (a field the table
// lacks reads empty and takes no value).
class Rows {
public:
    bool open(const std::string& path, bool write = false) {
        const std::string real = os::resolve(path);
        if (!os::is_file(real)) return false;
        t_ = dbf::Table::open(real, !write, !write);
        return true;
    }
    bool used() const { return t_ != nullptr; }
    dbf::Table& table() { return *t_; }
    const dbf::Table& table() const { return *t_; }
    size_t pos(const rt::Symbol& field) const { return pos(field.name()); }
    Value get(const char* rec, const rt::Symbol& field) const {
        const size_t p = pos(field);
        return p ? t_->get(rec, p - 1) : Value();
    }
    void put(std::string& rec, const rt::Symbol& field, const Value& v) {
        const size_t p = pos(field);
        if (p) t_->put(rec.data(), p - 1, v);
    }
    // Each record not deleted, in record order, in chunks of about a
    // megabyte (memory flat in the table's size).
    template <class F>
    void each(F fn) const {
        if (!t_) return;
        const uint32_t len = t_->record_length(), count = t_->count();
        const uint32_t chunk = std::max<uint32_t>(1, (1u << 20) / len);
        std::vector<char> buf(size_t(chunk) * len);
        for (uint32_t r = 1; r <= count; r += chunk) {
            const uint32_t n = t_->read_records(r, std::min(chunk, count - r + 1), buf.data());
            for (uint32_t k = 0; k < n; ++k) {
                const char* rec = buf.data() + size_t(k) * len;
                if (rec[0] != dbf::Table::kDeleted) fn(r + k, rec);
            }
        }
    }
    std::string record(uint32_t recno) const {
        std::string rec(t_->record_length(), ' ');
        t_->read_record(recno, rec.data());
        return rec;
    }
    void write(uint32_t recno, const std::string& rec) { t_->write_record(recno, rec.data()); }
    void append(const std::string& rec) { t_->append_record(rec.data()); }
    // A record of another table in this table's layout: the fields of the
    // same name, in this table's field order.
    std::string from(const Rows& other, const char* rec) const {
        std::string out(t_->record_length(), ' ');
        if (other.t_->record_length() == t_->record_length() && same_fields(other)) {
            out.assign(rec, t_->record_length());
            out[0] = ' ';
            return out;
        }
        t_->blank_record(out.data());
        for (size_t i = 0; i < t_->fields().size(); ++i)
            if (const size_t p = other.pos(t_->fields()[i].name)) t_->put(out.data(), i, other.t_->get(rec, p - 1));
        return out;
    }
    void close() {
        if (t_) t_->close();
        t_.reset();
    }
    ~Rows() {
        try {
            close();
        } catch (...) {
        }
    }

private:
    // By the field's name as the table spells it (another table's layout).
    size_t pos(const std::string& field) const {
        auto it = pos_.find(field);
        if (it != pos_.end()) return it->second;
        return pos_[field] = t_ ? t_->field_pos(field) : 0;
    }
    bool same_fields(const Rows& o) const {
        const auto& a = t_->fields();
        const auto& b = o.t_->fields();
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i)
            if (a[i].name != b[i].name || a[i].type != b[i].type || a[i].len != b[i].len) return false;
        return true;
    }
    std::unique_ptr<dbf::Table> t_;
    mutable std::unordered_map<std::string, size_t> pos_;
};

// A file of the company in a folder (the old year's, the new year's).
inline std::string file_in(const std::string& folder, const core::CompanyFile& file) {
    return os::join_path(folder, file.name());
}
// A table class's file in a folder.
inline std::string table_in(const std::string& folder, const rt::Symbol& cls) {
    return file_in(folder, core::CompanyFile::dbf(cls));
}

// The new year's table, made empty with the old one's structure when the
// lists gave it none.
inline bool open_new(Rows& out, const std::string& path, const Rows& like) {
    if (out.open(path, true)) return true;
    if (!like.used()) return false;
    std::vector<dbf::FieldDef> fields;
    for (const dbf::Field& f : like.table().fields())
        fields.push_back({f.name, f.type, static_cast<int>(f.len), f.dec});
    dbf::Table::create(os::resolve(path), fields);
    return out.open(path, true);
}

// Deletes, in the new year's table, the records a test picks out, and packs
// it: the number deleted.
template <class F>
long prune(const std::string& path, F drops) {
    Rows t;
    if (!t.open(path, true)) return 0;
    std::vector<uint32_t> gone;
    t.each([&](uint32_t r, const char* rec) {
        if (drops(t, rec)) gone.push_back(r);
    });
    for (uint32_t r : gone) {
        std::string rec = t.record(r);
        rec[0] = dbf::Table::kDeleted;
        t.write(r, rec);
    }
    if (!gone.empty()) t.table().pack();
    t.close();
    return static_cast<long>(gone.size());
}

// Rewrites every record of the new year's table through an edit.
template <class F>
void rewrite(Rows& t, F edit) {
    std::vector<std::pair<uint32_t, std::string>> changed;
    t.each([&](uint32_t r, const char* rec) {
        std::string now(rec, t.table().record_length());
        if (edit(now)) changed.emplace_back(r, std::move(now));
    });
    for (auto& [r, rec] : changed) t.write(r, rec);
}

}  // namespace closing::rows
