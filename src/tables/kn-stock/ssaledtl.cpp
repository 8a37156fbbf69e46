/*
 * Declares the columns and index of the SSALEDTL table and implements the class that works on one
 * month of a record at a time. SET_NMONTH stores the month as two digits and month_field joins a
 * column prefix to it, so the month has to be set before the monthly getters and setters are used.
 * SSLOPQTY instead starts from the year's opening and adds up the earlier months, borrowing the
 * stored month while it does so. POSTCHANGE fills the box sizes of older files, and static_class
 * ties columns and setters to the runtime's class.
 */
#include "tables/kn-stock/ssaledtl.h"

#include <cstdio>

#include "core/names.cls.h"
#include "core/tabledecl.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/transform.h"
#include "tables/kit/oldstructure.h"
#include "tables/kit/quantities.h"
#include "tables/kit/selftable.h"
#include "tables/kn-stock/ssaledtl.names.h"

namespace fsc = names::core::cls;

using rt::Value;

namespace SSALEDTL_decl {

// The year's opening, then per month from April to March the receipt, sale,
// free-issue, sale-return and closing quantities and the box size.
constexpr core::FieldDecl kFields[] = {
    {"SSLCUCODE", &fsc::CHARACTER7, "Customer Code"},
    {"SSLPDCODE", &fsc::CHARACTER12, "Product Code"},
    {"SSLOPQTY00", &fsc::QTYWIDTHFS, "Opening Qty"},
    {"SSLRCQTY04", &fsc::QTYWIDTHFS, "Rcpt Qty."},
    {"SSLISQTY04", &fsc::QTYWIDTHFS, "Sale Qty."},
    {"SSLIFQTY04", &fsc::QTYWIDTHFS, "Issue Free Qty."},
    {"SSLSRQTY04", &fsc::QTYWIDTHFS, "Sale Rtn Qty."},
    {"SSLCLQTY04", &fsc::QTYWIDTHFS, "Closing Qty."},
    {"SSLBOXSZ04", &fsc::BOXSIZEFS, "Box Size"},
    {"SSLRCQTY05", &fsc::QTYWIDTHFS, "Rcpt Qty."},
    {"SSLISQTY05", &fsc::QTYWIDTHFS, "Sale Qty."},
    {"SSLIFQTY05", &fsc::QTYWIDTHFS, "Issue Free Qty."},
    {"SSLSRQTY05", &fsc::QTYWIDTHFS, "Sale Rtn Qty."},
    {"SSLCLQTY05", &fsc::QTYWIDTHFS, "Closing Qty."},
    {"SSLBOXSZ05", &fsc::BOXSIZEFS, "Box Size"},
    {"SSLRCQTY06", &fsc::QTYWIDTHFS, "Rcpt Qty."},
    {"SSLISQTY06", &fsc::QTYWIDTHFS, "Sale Qty."},
    {"SSLIFQTY06", &fsc::QTYWIDTHFS, "Issue Free Qty."},
    {"SSLSRQTY06", &fsc::QTYWIDTHFS, "Sale Rtn Qty."},
    {"SSLCLQTY06", &fsc::QTYWIDTHFS, "Closing Qty."},
    {"SSLBOXSZ06", &fsc::BOXSIZEFS, "Box Size"},
    {"SSLRCQTY07", &fsc::QTYWIDTHFS, "Rcpt Qty."},
    {"SSLISQTY07", &fsc::QTYWIDTHFS, "Sale Qty."},
    {"SSLIFQTY07", &fsc::QTYWIDTHFS, "Issue Free Qty."},
    {"SSLSRQTY07", &fsc::QTYWIDTHFS, "Sale Rtn Qty."},
    {"SSLCLQTY07", &fsc::QTYWIDTHFS, "Closing Qty."},
    {"SSLBOXSZ07", &fsc::BOXSIZEFS, "Box Size"},
    {"SSLRCQTY08", &fsc::QTYWIDTHFS, "Rcpt Qty."},
    {"SSLISQTY08", &fsc::QTYWIDTHFS, "Sale Qty."},
    {"SSLIFQTY08", &fsc::QTYWIDTHFS, "Issue Free Qty."},
    {"SSLSRQTY08", &fsc::QTYWIDTHFS, "Sale Rtn Qty."},
    {"SSLCLQTY08", &fsc::QTYWIDTHFS, "Closing Qty."},
    {"SSLBOXSZ08", &fsc::BOXSIZEFS, "Box Size"},
    {"SSLRCQTY09", &fsc::QTYWIDTHFS, "Rcpt Qty."},
    {"SSLISQTY09", &fsc::QTYWIDTHFS, "Sale Qty."},
    {"SSLIFQTY09", &fsc::QTYWIDTHFS, "Issue Free Qty."},
    {"SSLSRQTY09", &fsc::QTYWIDTHFS, "Sale Rtn Qty."},
    {"SSLCLQTY09", &fsc::QTYWIDTHFS, "Closing Qty."},
    {"SSLBOXSZ09", &fsc::BOXSIZEFS, "Box Size"},
    {"SSLRCQTY10", &fsc::QTYWIDTHFS, "Rcpt Qty."},
    {"SSLISQTY10", &fsc::QTYWIDTHFS, "Sale Qty."},
    {"SSLIFQTY10", &fsc::QTYWIDTHFS, "Issue Free Qty."},
    {"SSLSRQTY10", &fsc::QTYWIDTHFS, "Sale Rtn Qty."},
    {"SSLCLQTY10", &fsc::QTYWIDTHFS, "Closing Qty."},
    {"SSLBOXSZ10", &fsc::BOXSIZEFS, "Box Size"},
    {"SSLRCQTY11", &fsc::QTYWIDTHFS, "Rcpt Qty."},
    {"SSLISQTY11", &fsc::QTYWIDTHFS, "Sale Qty."},
    {"SSLIFQTY11", &fsc::QTYWIDTHFS, "Issue Free Qty."},
    {"SSLSRQTY11", &fsc::QTYWIDTHFS, "Sale Rtn Qty."},
    {"SSLCLQTY11", &fsc::QTYWIDTHFS, "Closing Qty."},
    {"SSLBOXSZ11", &fsc::BOXSIZEFS, "Box Size"},
    {"SSLRCQTY12", &fsc::QTYWIDTHFS, "Rcpt Qty."},
    {"SSLISQTY12", &fsc::QTYWIDTHFS, "Sale Qty."},
    {"SSLIFQTY12", &fsc::QTYWIDTHFS, "Issue Free Qty."},
    {"SSLSRQTY12", &fsc::QTYWIDTHFS, "Sale Rtn Qty."},
    {"SSLCLQTY12", &fsc::QTYWIDTHFS, "Closing Qty."},
    {"SSLBOXSZ12", &fsc::BOXSIZEFS, "Box Size"},
    {"SSLRCQTY01", &fsc::QTYWIDTHFS, "Rcpt Qty."},
    {"SSLISQTY01", &fsc::QTYWIDTHFS, "Sale Qty."},
    {"SSLIFQTY01", &fsc::QTYWIDTHFS, "Issue Free Qty."},
    {"SSLSRQTY01", &fsc::QTYWIDTHFS, "Sale Rtn Qty."},
    {"SSLCLQTY01", &fsc::QTYWIDTHFS, "Closing Qty."},
    {"SSLBOXSZ01", &fsc::BOXSIZEFS, "Box Size"},
    {"SSLRCQTY02", &fsc::QTYWIDTHFS, "Rcpt Qty."},
    {"SSLISQTY02", &fsc::QTYWIDTHFS, "Sale Qty."},
    {"SSLIFQTY02", &fsc::QTYWIDTHFS, "Issue Free Qty."},
    {"SSLSRQTY02", &fsc::QTYWIDTHFS, "Sale Rtn Qty."},
    {"SSLCLQTY02", &fsc::QTYWIDTHFS, "Closing Qty."},
    {"SSLBOXSZ02", &fsc::BOXSIZEFS, "Box Size"},
    {"SSLRCQTY03", &fsc::QTYWIDTHFS, "Rcpt Qty."},
    {"SSLISQTY03", &fsc::QTYWIDTHFS, "Sale Qty."},
    {"SSLIFQTY03", &fsc::QTYWIDTHFS, "Issue Free Qty."},
    {"SSLSRQTY03", &fsc::QTYWIDTHFS, "Sale Rtn Qty."},
    {"SSLCLQTY03", &fsc::QTYWIDTHFS, "Closing Qty."},
    {"SSLBOXSZ03", &fsc::BOXSIZEFS, "Box Size"},
};
// The key is the customer code followed by the product code, so a customer's records stand
// together in product order.
constexpr core::TagDecl kTags[] = {{"SSL_CP", "SSLCUCODE+SSLPDCODE"}};
constexpr core::IndexDecl kIndexes[] = {{"SSALEDTL.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

// The months of the financial year, April first.
constexpr int kMonths[] = {4, 5, 6, 7, 8, 9, 10, 11, 12, 1, 2, 3};

}  // namespace SSALEDTL_decl

namespace kn_ssaledtl {

// Pads to match the column names: 7 gives "07", 12 gives "12". The range is not checked: 13 gives
// "13", for which kFields has no column.
std::string two_digits(int64_t m) {
    char buf[24];
    std::snprintf(buf, sizeof buf, "%02lld", static_cast<long long>(m));
    return buf;
}

}  // namespace kn_ssaledtl

// The column name is put together at run time, SSLRCQTY and "07" giving SSLRCQTY07, so the
// compiler does not check it: a prefix has to match kFields letter for letter.
rt::Symbol SSALEDTL::month_field(const char* prefix) const { return rt::Symbol(std::string(prefix) + month_); }

Value SSALEDTL::NMONTH() { return rt::val(month_); }

Value SSALEDTL::SET_NMONTH(const Value& month) {
    // A number is taken as it is, other values are turned into text and read as a number, so 7,
    // "7" and "07" all store "07".
    month_ = kn_ssaledtl::two_digits(month.is_number() ? month.as_int() : rt::val(rt::string_or_empty(month)).as_int());
    return month;
}

// Works from the movement columns, not from the stored closing quantities. With a year's opening
// of 100 and, in April, receipts 50, sales 30, free issues 5 and returns 2, May opens with 100 +
// 50 - 30 - 5 + 2 = 117. For April the loop does not run and the result is the year's opening.
Value SSALEDTL::SSLOPQTY() {
    // The loop changes month_ so that month_field names the earlier columns; the caller's month is
    // kept here and put back before the return.
    const std::string keep = month_;
    const int64_t m = rt::val(keep).as_int();
    const int64_t place = m <= 3 ? m + 12 : m;  // April is 4, March 15
    // Cuts off a fraction (2.75 counts as 2) and takes a value that is not a number as 0.
    auto whole = [](const Value& v) { return v.is_number() ? static_cast<int64_t>(v.number_value()) : 0; };
    int64_t q = whole(get(::names::SSALEDTL::Fld::SSLOPQTY00()));
    // Stops before the current month, whose own movements are not part of its opening. For
    // February place is 14, so i runs from 4 to 13.
    for (int64_t i = 4; i < place; ++i) {
        // Past December the count goes back to calendar months: 13 reads the columns ending in 01.
        month_ = kn_ssaledtl::two_digits(i > 12 ? i - 12 : i);
        q += whole(get(month_field("SSLRCQTY"))) - whole(get(month_field("SSLISQTY"))) -
             whole(get(month_field("SSLIFQTY"))) + whole(get(month_field("SSLSRQTY")));
    }
    month_ = keep;
    return Value(q);
}

// Writes the year's opening whatever the month, so a value read in a later month is not one to
// write back: with an opening of 100 and a net 17 in April, May reads 117, and storing that would
// make May read 134.
Value SSALEDTL::SET_SSLOPQTY(const Value& v) { return FIELDPUT(Value(::names::SSALEDTL::Fld::SSLOPQTY00()), v); }
Value SSALEDTL::SSLRCQTY() { return get(month_field("SSLRCQTY")); }
Value SSALEDTL::SET_SSLRCQTY(const Value& v) { return FIELDPUT(Value(month_field("SSLRCQTY")), v); }
Value SSALEDTL::SSLISQTY() { return get(month_field("SSLISQTY")); }
Value SSALEDTL::SET_SSLISQTY(const Value& v) { return FIELDPUT(Value(month_field("SSLISQTY")), v); }
Value SSALEDTL::SSLIFQTY() { return get(month_field("SSLIFQTY")); }
Value SSALEDTL::SET_SSLIFQTY(const Value& v) { return FIELDPUT(Value(month_field("SSLIFQTY")), v); }
Value SSALEDTL::SSLSRQTY() { return get(month_field("SSLSRQTY")); }
Value SSALEDTL::SET_SSLSRQTY(const Value& v) { return FIELDPUT(Value(month_field("SSLSRQTY")), v); }
Value SSALEDTL::SSLCLQTY() { return get(month_field("SSLCLQTY")); }
Value SSALEDTL::SET_SSLCLQTY(const Value& v) { return FIELDPUT(Value(month_field("SSLCLQTY")), v); }
// The property is named SSLBOXSIZE but its columns begin with SSLBOXSZ, so month_field must get
// the shorter form.
Value SSALEDTL::SSLBOXSIZE() { return get(month_field("SSLBOXSZ")); }
Value SSALEDTL::SET_SSLBOXSIZE(const Value& v) { return FIELDPUT(Value(month_field("SSLBOXSZ")), v); }
std::string SSALEDTL::SSLRCBOXLOOSEQTY() { return tables::box_loose_qty(SSLRCQTY(), SSLBOXSIZE()); }
std::string SSALEDTL::SSLISBOXLOOSEQTY() { return tables::box_loose_qty(SSLISQTY(), SSLBOXSIZE()); }
std::string SSALEDTL::SSLCLBOXLOOSEQTY() { return tables::box_loose_qty(SSLCLQTY(), SSLBOXSIZE()); }

// One column, SSLBOXSZ04, stands for the twelve. If it was there before, or the table does not
// open, no record is changed and the answer is still TRUE.
Value SSALEDTL::POSTCHANGE(rt::Args a) {
    // A file made before the box-size columns: one unit per box in every month.
    if (tables::had_field(a[0], ::names::SSALEDTL::Fld::SSLBOXSZ04()) || !tables::open_self_ordered(*this, false))
        return Value(true);
    // One pass over the records per month, twelve in all; the column name is built once per pass
    // and month_ is not touched.
    for (int m : SSALEDTL_decl::kMonths) {
        rt::Symbol field("SSLBOXSZ" + kn_ssaledtl::two_digits(m));
        tables::each_record_natural(*this, [&] { put(field, Value(1)); });
    }
    CLOSE();
    return Value(true);
}

const rt::Class& SSALEDTL::static_class() {
    using T = SSALEDTL;
    // Built on the first call and kept from then on. The names given to assign are those of the
    // properties, not of the SET_ methods; the three BOXLOOSEQTY properties have no assign and so
    // no setter.
    static const rt::Class& c = core::table_class<T>("SSALEDTL", DBFSERVER::static_class(), SSALEDTL_decl::kTable)
                                    .declared()
                                    .assign("NMONTH", &T::SET_NMONTH)
                                    .assign("SSLOPQTY", &T::SET_SSLOPQTY)
                                    .assign("SSLRCQTY", &T::SET_SSLRCQTY)
                                    .assign("SSLISQTY", &T::SET_SSLISQTY)
                                    .assign("SSLIFQTY", &T::SET_SSLIFQTY)
                                    .assign("SSLSRQTY", &T::SET_SSLSRQTY)
                                    .assign("SSLCLQTY", &T::SET_SSLCLQTY)
                                    .assign("SSLBOXSIZE", &T::SET_SSLBOXSIZE)
                                    .build();
    return c;
}
