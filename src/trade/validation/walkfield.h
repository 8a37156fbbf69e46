// A field of a table found by name once, before a walk over many rows, and
// read at each row without the look-up by name.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/dbfserver.h"
#include "core/tabletools.h"
#include "platform/dbf/table.h"
#include "platform/dbf/workarea.h"
#include "platform/runtime/error.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/value.h"
#include "tables/kit/fieldnumber.h"

namespace trade::validation {

// The answer of a walk's move: a move that cannot be made (a table cut
// short, its index naming rows the file no longer holds) ends the run with
// an error naming the table, which the run gives back, instead of leaving
// the walk on one row.
inline void checked_move(DBFSERVER& t, bool moved) {
    if (!moved) throw rt::Error::file(0, "", core::unfit_index_text(t));
}

// A field of a table found by name once, before a walk, and read at each
// record where the work area holds it: a character field's bytes and a
// number's or a date's value without a value made, read as get() reads
// them (a field the table lacks reads as NIL: blank, 0, no day).
class WalkField {
public:
    WalkField(DBFSERVER& t, rt::Symbol field) : area_(t.area()) {
        pos_ = area_ ? t.field_pos(rt::Value(field)) : 0;
        if (pos_) type_ = area_->table().fields()[pos_ - 1].type;
    }
    rt::Value get() const { return pos_ ? area_->get(pos_) : rt::Value(); }
    // The text field_text reads: a character field's bytes in place (valid
    // until the table moves or its record changes), else the value's text
    // made in `room`.
    std::string_view text(std::string& room) const {
        if (type_ == 'C') return area_->field_bytes(pos_);
        room = rt::string_or_empty(get());
        return room;
    }
    // The text of the field's value when it is a text (a character field's
    // bytes in place, valid as text() says), else nothing: what a batch key
    // takes of a batch number.
    std::string_view text_value(std::string& room) const {
        if (type_ == 'C') return area_->field_bytes(pos_);
        const rt::Value v = get();
        room.assign(v.is_string() ? v.string_value() : std::string_view());
        return room;
    }
    // The number num() reads.
    double number() const { return pos_ ? tables::field_num(*area_, pos_, type_) : 0; }
    // The day date_of() reads.
    int32_t day() const { return type_ == 'D' || type_ == 'T' ? area_->field_day(pos_) : date_of(get()); }

    // The same read from the current record's bytes `rec` (the work area's
    // record_bytes(), taken once for the fields of a record), where the
    // field's bytes are what is read; other reads as above.
    std::string_view text(const char* rec, std::string& room) const {
        return type_ == 'C' ? area_->table().raw(rec, pos_ - 1) : text(room);
    }
    std::string_view text_value(const char* rec, std::string& room) const {
        return type_ == 'C' ? area_->table().raw(rec, pos_ - 1) : text_value(room);
    }
    double number(const char* rec) const {
        double n = 0;
        if (tables::number_in_place(type_) && area_->table().number_in(rec, pos_ - 1, n)) return n;
        return number();
    }
    // Whether number(rec) is above 0, and whether it is 0: a number
    // field's sign told from its digits in place, without reading it.
    bool positive(const char* rec) const {
        int sign = 0;
        if (pos_ && area_->table().sign_in(rec, pos_ - 1, sign)) return sign > 0;
        return number(rec) > 0;
    }
    bool zero(const char* rec) const {
        int sign = 0;
        if (pos_ && area_->table().sign_in(rec, pos_ - 1, sign)) return sign == 0;
        return number(rec) == 0;
    }
    int32_t day(const char* rec) const {
        int32_t d = 0;
        if ((type_ == 'D' || type_ == 'T') && area_->table().day_in(rec, pos_ - 1, d)) return d;
        return day();
    }

protected:
    static int32_t date_of(const rt::Value& v) { return v.is_date() ? v.date_value() : 0; }

    dbf::WorkArea* area_;
    size_t pos_ = 0;
    char type_ = 0;  // 0: no such field
};

}  // namespace trade::validation
