// The cells of a retail record set's rows read by column name, for the
// exports that read many rows of a score of columns each.
#pragma once

#include <cstring>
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

}  // namespace transfer
