// A sale line as the sales tax engine reads it from the 14-value item
// calculation array (STOCK::SICALCARRAY): its numbers, whether its
// discounts go by unit ("R" or "W"), and the product, batch, date and MRP
// the price rules are given, made only when a rule asks for them. A ledger
// fills it from the line's record (STOCK::sale_line); of_array() reads it
// from an array.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>

#include "platform/runtime/convert.h"
#include "platform/runtime/value.h"
#include "tables/kit/values.h"

struct SaleItemLine {
    double qty = 0, free = 0, rate = 0, disc = 0, sdisc = 0, sign = 0, lot = 0, mrp = 0;
    // The rate as the line's record holds it (for its box; `rate` is a
    // unit's), when no array stands behind the line.
    double box_rate = 0;
    bool disc_per_unit = false, sdisc_per_unit = false;
    // The product's and batch's codes as stored and the date's day number,
    // when no array stands behind the line.
    std::string_view pdcode, bhno;
    int32_t day = 0;
    // The array read, when the line came from one: its elements 8, 9, 10
    // and 13 go to the rules as they stand.
    const rt::Array* array = nullptr;
    // The EPSILON setting as a caller read it once for its run of lines
    // (SITAXSYSTEM::epsilon()); NaN: the engine reads it for the line.
    double epsilon = std::numeric_limits<double>::quiet_NaN();

    static bool per_unit(std::string_view type) { return type == "R" || type == "W"; }

    // The line keeps a pointer to the array: a temporary would leave it
    // pointing at nothing.
    static SaleItemLine of_array(const rt::Array&& arr) = delete;
    static SaleItemLine of_array(const rt::Array& arr) {
        auto el = [&](size_t i) { return i <= arr.size() ? arr.at(i) : rt::Value(); };
        SaleItemLine l;
        l.qty = tables::num(el(1));
        l.free = tables::num(el(2));
        l.rate = tables::num(el(3));
        l.disc = tables::num(el(4));
        l.disc_per_unit = per_unit(rt::string_or_empty(el(5)));
        l.sdisc = tables::num(el(6));
        l.sdisc_per_unit = per_unit(rt::string_or_empty(el(7)));
        l.lot = tables::num(el(11));
        l.sign = tables::num(el(12));
        l.array = &arr;
        return l;
    }

    // Element 8 (product), 9 (batch), 10 (date) or 13 (MRP a unit) of the
    // line's array.
    rt::Value element(size_t i) const {
        if (array) return i <= array->size() ? array->at(i) : rt::Value();
        switch (i) {
            case 8:
                return rt::Value(pdcode);
            case 9:
                return rt::Value(bhno);
            case 10:
                return rt::Value::date(day);
            default:
                return rt::Value(mrp);
        }
    }
};
