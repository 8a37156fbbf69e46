// The cells of a retail record set's rows read by column name, for the
// exports that read many rows of a score of columns each.
#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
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

// What a reader makes of one column's cells (a code's padded text, a
// number's value), made from the cell's value once for each text the column
// holds and once for NULL; a later cell of the same text is only read as
// text, so that what is made is the value road's by construction. At most
// `held` texts are kept (past them the memo starts again), so that its
// memory does not grow with the rows: kHeld for a master's codes and the
// numbers and days lines repeat, kDocuments for a document's number (lines
// in the order of their day alone give a day's documents mixed, each met
// on that day only). A record set whose cells are not read directly has
// each made from its value. What is given holds until the next call.
template <class T>
class RetailByText {
public:
    using Make = std::function<T(const rt::Value&)>;
    static constexpr size_t kHeld = 4096, kDocuments = 1024;
    RetailByText(size_t column, Make make, size_t held = kHeld)
        : column_(column), make_(std::move(make)), held_(held < 1 ? 1 : held) {}
    const T& operator()(RetailTexts& row) {
        if (!row.direct()) return made_ = make_(row.value(column_));
        const ado::CellText& cell = row[column_];
        if (cell.null) {
            if (!has_null_) {
                null_ = make_(row.value(column_));
                has_null_ = true;
            }
            return null_;
        }
        // Runs of rows share a day, an entry: the last text is tried first.
        if (last_ && last_->first == cell.text) return last_->second;
        auto it = texts_.find(cell.text);
        if (it == texts_.end()) {
            if (texts_.size() >= held_) texts_.clear();
            it = texts_.emplace(std::string(cell.text), make_(row.value(column_))).first;
        }
        last_ = &*it;
        return it->second;
    }

private:
    struct Hash {
        using is_transparent = void;
        // The texts are short (numbers, days, codes): FNV-1a.
        size_t operator()(std::string_view t) const noexcept {
            uint64_t h = 14695981039346656037ull;
            for (char c : t) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
            return static_cast<size_t>(h);
        }
    };
    size_t column_;
    Make make_;
    size_t held_;
    std::unordered_map<std::string, T, Hash, std::equal_to<>> texts_;
    const std::pair<const std::string, T>* last_ = nullptr;
    T null_{}, made_{};
    bool has_null_ = false;
};

}  // namespace transfer
