// The cells of a retail record set's rows read by column name, for the
// exports that read many rows of a score of columns each.
#pragma once

#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ado/classes.h"
#include "platform/dbf/messages.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/object.h"
#include "platform/runtime/value.h"

namespace transfer {

// The cells of a record set's rows by column name, each name looked up once
// for the record set: a row's columns are asked for in the same order every
// row, so the next name's entry is tried first. A record set of another
// class is asked by message.
class RetailRow {
public:
    explicit RetailRow(const rt::Value& rs)
        : rs_(rs), set_(rs.is_object() ? dynamic_cast<ADORECORDSET*>(rs.object_value()) : nullptr) {}
    rt::Value col(const char* name) {
        if (!set_) return rt::send(rs_, dbf::msg::FIELDGET(), {rt::Value(name)});
        return set_->field(number_of(name));
    }
    // The cell's text, no value made (see ADORECORDSET::text): false for
    // NULL. A record set of another class gives its value's text (NIL is
    // NULL); direct() tells which.
    bool text(const char* name, std::string_view& out) {
        if (set_) return set_->text(number_of(name), out);
        const rt::Value v = col(name);
        if (v.is_nil()) {
            out = {};
            return false;
        }
        made_ = rt::string_or_text(v);
        out = made_;
        return true;
    }
    bool direct() const { return set_ != nullptr; }
    // The number from 1 of a column by name (0 when the record set lacks
    // it); for a record set read directly.
    int number(const char* name) { return number_of(name); }
    ADORECORDSET* direct_set() const { return set_; }

private:
    struct Known {
        const char* name;
        int number;
    };
    int number_of(const char* name) {
        const size_t n = known_.size();
        for (size_t k = 0; k < n; ++k) {
            const Known& at = known_[(next_ + k) % n];
            if (at.name == name || std::strcmp(at.name, name) == 0) {
                next_ = (next_ + k + 1) % n;
                return at.number;
            }
        }
        // A name the record set lacks is 0: field() refuses it as FIELDGET does.
        known_.push_back({name, set_->column_number(name)});
        next_ = known_.size();
        return known_.back().number;
    }
    rt::Value rs_;
    ADORECORDSET* set_;
    std::vector<Known> known_;
    size_t next_ = 0;
    std::string made_;
};

// The cells of a row's columns named once, all read as texts in one call
// a row (ADORECORDSET::texts): a reader of many rows asks for the same
// columns on every row. A record set of another class gives each value's
// text (NIL is NULL), each in a room of its own.
class RetailTexts {
public:
    RetailTexts(RetailRow& row, std::initializer_list<const char*> names)
        : row_(row), names_(names), cells_(names.size()) {
        if (row.direct())
            for (const char* name : names_) numbers_.push_back(row.number(name));
    }
    // Reads the current row's cells.
    void read() {
        if (ADORECORDSET* set = row_.direct_set()) {
            set->texts(numbers_, cells_);
            return;
        }
        values_.resize(names_.size());
        for (size_t k = 0; k < names_.size(); ++k) {
            ado::CellText& cell = cells_[k];
            values_[k] = row_.col(names_[k]);
            cell.null = values_[k].is_nil();
            cell.room = cell.null ? std::string() : rt::string_or_text(values_[k]);
            cell.text = cell.room;
        }
    }
    // The k-th column's cell as read: its text, empty for NULL.
    const ado::CellText& operator[](size_t k) const { return cells_[k]; }
    // The k-th column's value on the current row, as field() gives it.
    rt::Value value(size_t k) {
        if (ADORECORDSET* set = row_.direct_set()) return set->field(numbers_[k]);
        return values_.size() > k ? values_[k] : row_.col(names_[k]);
    }
    const char* name(size_t k) const { return names_[k]; }
    bool direct() const { return row_.direct(); }

private:
    RetailRow& row_;
    std::vector<const char*> names_;
    std::vector<int> numbers_;
    std::vector<ado::CellText> cells_;
    std::vector<rt::Value> values_;
};

}  // namespace transfer
