/*
 * Keeps rows for the online ordering grids in memory, with each server's columns declared as a
 * constant table. Each INIT turns its table into a structure and hands it with a row array to
 * BARRAYSERVER, which does the storing. The three UPDATEDATA methods share write_row, which pairs
 * arguments with column names by position and then finds each column by name. Argument order and
 * column order are thus independent, but a name list must follow its method's arguments exactly.
 * Names that are not columns are caught in the NOIVARGET and NOIVARPUT overrides before the base
 * class sees them.
 */
#include "exchange/windows/onlineservers.h"

#include <span>
#include <string_view>
#include <vector>

#include "core/arraydecl.h"
#include "exchange/windows/names.var.h"
#include "exchange/windows/onlineservers.names.h"
#include "platform/runtime/stored.h"

// The servers' columns, {name, type, length, decimals, the spelling the
// structure holds}, in their order.
namespace UPCSERVER_decl {
// An entry without a fifth item has no separate spelling: UPC is held as UPC, while ITEMCODE is
// held as ItemCode.
constexpr core::ArrayFieldDecl kFields[] = {
    {"ITEMCODE", "C", 10, 0, "ItemCode"}, {"UPC", "C", 20, 0}, {"SKU", "C", 250, 0}, {"SELECTED", "C", 1, 0}};
// Checked while compiling, so a spelling that does not fit its name stops the build instead of
// failing at run time.
static_assert(core::spelt_as_named(kFields));
}  // namespace UPCSERVER_decl

namespace PRICESERVER_decl {
// This order is not the order of UPDATEDATA's values: CRDAYS is the third column but the
// nineteenth value, and UPC the last column but the third value.
constexpr core::ArrayFieldDecl kFields[] = {
    {"SUPPLIERID", "C", 20, 0, "SupplierId"},
    {"SUPPLIER", "C", 20, 0, "Supplier"},
    {"CRDAYS", "N", 6, 0, "CrDays"},
    {"MRP", "N", 15, 2},
    {"PRICE", "N", 15, 2, "Price"},
    {"LCOST", "N", 15, 2, "LCost"},
    {"STOCKAVAILABILITY", "C", 15, 0, "StockAvailability"},
    {"INSUF", "C", 1, 0},
    {"SCHEMEQUANTITY", "N", 15, 0, "SchemeQuantity"},
    {"FREEQUANTITY", "N", 10, 2, "FreeQuantity"},
    {"SCHEMEPERCENTAGE", "N", 10, 0, "SchemePercentage"},
    {"SCHEMESTART", "D", 10, 0, "SchemeStart"},
    {"SCHEMEEXPIRES", "D", 10, 0, "SchemeExpires"},
    {"STOCKLASTUPDATED", "D", 10, 0, "StockLastUpdated"},
    {"UPDSTATUS", "C", 3, 0},
    {"UPC", "C", 20, 0},
};
static_assert(core::spelt_as_named(kFields));
}  // namespace PRICESERVER_decl

namespace PRICESERVER1_decl {
// Holds the seven offer values PRICESERVER drops, but has no LCOST, INSUF or UPDSTATUS.
// STOCKAVAILABILITY receives the text from availability_text, whose longest result, "Not
// Applicable", takes 14 of its 15 characters.
constexpr core::ArrayFieldDecl kFields[] = {
    {"SUPPLIERID", "C", 20, 0, "SupplierId"},
    {"SUPPLIER", "C", 20, 0, "Supplier"},
    {"CRDAYS", "N", 6, 0, "CrDays"},
    {"UPC", "C", 20, 0},
    {"SUPPLIERPRODUCTCODE", "C", 20, 0, "SupplierProductCode"},
    {"SUPPLIERPRODUCTNAME", "C", 30, 0, "SupplierProductName"},
    {"SUPPLIERPRODUCTPACK", "C", 20, 0, "SupplierProductPack"},
    {"SCHEMEREMARKS", "C", 40, 0, "SchemeRemarks"},
    {"PRICE", "N", 15, 2, "Price"},
    {"SCHEMEQUANTITY", "N", 15, 0, "SchemeQuantity"},
    {"FREEQUANTITY", "N", 10, 2, "FreeQuantity"},
    {"MINQUANTITY", "N", 10, 2, "MinQuantity"},
    {"SCHEMEPERCENTAGE", "N", 10, 0, "SchemePercentage"},
    {"STOCKAVAILABILITY", "C", 15, 0, "StockAvailability"},
    {"MRP", "N", 15, 2},
    {"STOCKQTY", "N", 10, 2, "StockQty"},
    {"SCHEMESTART", "D", 10, 0, "SchemeStart"},
    {"SCHEMEEXPIRES", "D", 10, 0, "SchemeExpires"},
    {"STOCKLASTUPDATED", "D", 10, 0, "StockLastUpdated"},
    {"PSUPCODE", "C", 7, 0},
};
static_assert(core::spelt_as_named(kFields));
}  // namespace PRICESERVER1_decl

namespace ORDERSERVER_decl {
// The caller's rows are read against this list, so moving or inserting a column means changing the
// code that builds those rows: QTY1, for instance, is the tenth item. SELECTED is a logical here,
// whereas UPCSERVER's is a character.
constexpr core::ArrayFieldDecl kFields[] = {
    {"SELECTED", "L", 1, 0, "Selected"},
    {"PDCD", "C", 12, 0},
    {"PDNAME", "C", 40, 0},
    {"PDPACK", "C", 10, 0},
    {"FDSR", "C", 1, 0},
    {"FDSSR", "C", 1, 0},
    {"FDSEQNO", "N", 6, 0},
    {"FDISEQNO", "N", 6, 0},
    {"FDDATE", "D", 10, 0},
    {"QTY1", "N", 10, 2, "Qty1"},
    {"QTY2", "N", 10, 2, "Qty2"},
    {"PRICE", "N", 10, 2},
    {"AMT", "N", 14, 2},
    {"UPC", "C", 20, 0},
    {"SUPPLIERID", "C", 20, 0},
    {"SUPPLIER", "C", 20, 0, "Supplier"},
};
static_assert(core::spelt_as_named(kFields));
}  // namespace ORDERSERVER_decl

namespace exchange_windows {

using rt::Value;

namespace {

Value structure_of(std::span<const core::ArrayFieldDecl> fields) { return Value(core::array_structure(fields)); }

// The 23 values of PRICESERVER:UPDATEDATA, in argument order. The seven
// it keeps no column of are named as the comparison server's columns of
// the same offer.
using P = names::exchange_windows::PRICESERVER::Fld;
using P1 = names::exchange_windows::PRICESERVER1::Fld;
// Entry i names argument i + 1, since argument 0 is the append flag: PRICE, at index 7, takes
// a[8]. The names without a column must stay as placeholders; removing one would shift every later
// value into the wrong column.
constexpr rt::NameConstant kPriceValues[] = {&P::SUPPLIERID,
                                             &P::SUPPLIER,
                                             &P::UPC,
                                             &P1::SUPPLIERPRODUCTCODE,
                                             &P1::SUPPLIERPRODUCTNAME,
                                             &P1::SUPPLIERPRODUCTPACK,
                                             &P1::SCHEMEREMARKS,
                                             &P::PRICE,
                                             &P::SCHEMEQUANTITY,
                                             &P::FREEQUANTITY,
                                             &P1::MINQUANTITY,
                                             &P::SCHEMEPERCENTAGE,
                                             &P::STOCKAVAILABILITY,
                                             &P::MRP,
                                             &P1::STOCKQTY,
                                             &P::SCHEMESTART,
                                             &P::SCHEMEEXPIRES,
                                             &P::STOCKLASTUPDATED,
                                             &P::CRDAYS,
                                             &P1::PSUPCODE,
                                             &P::LCOST,
                                             &P::INSUF,
                                             &P::UPDSTATUS};

// The names among them that have no column.
bool unkept(rt::Symbol name) {
    // Must agree with the P1 entries of kPriceValues: a name given a column in PRICESERVER has to
    // leave this list, or its property would still read as empty.
    for (rt::NameConstant n : {&P1::SUPPLIERPRODUCTCODE, &P1::SUPPLIERPRODUCTNAME, &P1::SUPPLIERPRODUCTPACK,
                               &P1::SCHEMEREMARKS, &P1::MINQUANTITY, &P1::STOCKQTY, &P1::PSUPCODE})
        if (name == n()) return true;
    return false;
}

// Appends a row when asked, writes the values into the current row's
// columns of the given names (a name without a column is passed over) and
// tells the grids.
void write_row(gui::BARRAYSERVER& s, rt::Args a, std::span<const rt::NameConstant> names) {
    // Only a logical true appends. Any other value in the flag's place means the current row is
    // overwritten.
    if (a[0].is_logical() && a[0].logical_value()) s.append(rt::Array());
    // Without an append an empty server has no row to write to; the values are dropped and no
    // notice is sent.
    if (s.eof()) return;
    // field_index gives 0 for a name without a column, so real positions start at 1.
    for (size_t i = 0; i < names.size(); ++i)
        if (int pos = s.field_index(names[i]())) s.set_field(pos, a[i + 1]);
    // Sent after the last column is written, so a grid that answers by reading the row finds it
    // complete.
    s.notify(1);
}

}  // namespace

// Ignores its arguments and starts with no rows, so the first UPDATEDATA must carry a true flag to
// have any effect.
Value UPCSERVER::INIT(rt::Args) {
    return gui::BARRAYSERVER::INIT({structure_of(UPCSERVER_decl::kFields), Value(rt::Array())});
}

Value UPCSERVER::UPDATEDATA(rt::Args a) {
    // In argument order after the flag: (true, "M-17", "8901234567890", ...) puts M-17 in ITEMCODE
    // and the number in UPC.
    static constexpr rt::NameConstant kNames[] = {&Fld::ITEMCODE, &Fld::UPC, &Fld::SKU, &Fld::SELECTED};
    write_row(*this, a, kNames);
    return Value();
}

Value PRICESERVER::INIT(rt::Args) {
    return gui::BARRAYSERVER::INIT({structure_of(PRICESERVER_decl::kFields), Value(rt::Array())});
}

Value PRICESERVER::UPDATEDATA(rt::Args a) {
    // Of the 23 values sixteen reach a column; write_row passes over the rest because their lookup
    // gives 0.
    write_row(*this, a, kPriceValues);
    return Value();
}

// Gives an empty value for the seven names even just after a write, as NOIVARPUT stores nothing
// for them.
Value PRICESERVER::NOIVARGET(rt::Symbol name) {
    if (unkept(name)) return Value();
    return gui::BARRAYSERVER::NOIVARGET(name);
}

Value PRICESERVER::NOIVARPUT(rt::Symbol name, const Value& v) {
    // Hands back the value although it is not kept, so the assignment still yields what was
    // assigned.
    if (unkept(name)) return v;
    return gui::BARRAYSERVER::NOIVARPUT(name, v);
}

// Trims blanks at both ends, so " 1 " gives "Available" and "-1 " gives "Not Applicable".
// Everything else, such as "0", an empty text or a number 1 that is not a string, gives "Not
// Available".
std::string availability_text(const Value& code) {
    std::string_view t = code.is_string() ? code.as_string() : std::string_view();
    while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
    while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
    if (t == "1") return "Available";
    if (t == "-1") return "Not Applicable";
    return "Not Available";
}

Value PRICESERVER1::INIT(rt::Args) {
    return gui::BARRAYSERVER::INIT({structure_of(PRICESERVER1_decl::kFields), Value(rt::Array())});
}

Value PRICESERVER1::UPDATEDATA(rt::Args a) {
    // The arguments after the flag, with the availability code (13th) as
    // its text; the next-fetch flag (21st) has no column.
    static constexpr rt::NameConstant kNames[] = {&Fld::SUPPLIERID,
                                                  &Fld::SUPPLIER,
                                                  &Fld::UPC,
                                                  &Fld::SUPPLIERPRODUCTCODE,
                                                  &Fld::SUPPLIERPRODUCTNAME,
                                                  &Fld::SUPPLIERPRODUCTPACK,
                                                  &Fld::SCHEMEREMARKS,
                                                  &Fld::PRICE,
                                                  &Fld::SCHEMEQUANTITY,
                                                  &Fld::FREEQUANTITY,
                                                  &Fld::MINQUANTITY,
                                                  &Fld::SCHEMEPERCENTAGE,
                                                  &Fld::STOCKAVAILABILITY,
                                                  &Fld::MRP,
                                                  &Fld::STOCKQTY,
                                                  &Fld::SCHEMESTART,
                                                  &Fld::SCHEMEEXPIRES,
                                                  &Fld::STOCKLASTUPDATED,
                                                  &Fld::CRDAYS,
                                                  &Fld::PSUPCODE};
    // Works on a copy, so replacing the code by its text does not change the caller's arguments.
    std::vector<Value> values(a.begin(), a.begin() + a.size());
    // 22 is the append flag, twenty column values and the next-fetch flag. A short call is filled
    // up with empty values and a longer one is cut, which makes indexes 13 and 21 valid below.
    values.resize(22);
    values[13] = Value(availability_text(values[13]));
    write_row(*this, rt::Args(values.data(), values.size()), kNames);
    // Kept once for the whole server, not per row: the latest call wins, even when write_row found
    // no row to write.
    next_fetch_ = values[21];
    return Value();
}

Value PRICESERVER1::NOIVARGET(rt::Symbol name) {
    // Answered from the member because ISNEXTFETCH is not among the columns.
    if (name == ::names::exchange_windows::var::ISNEXTFETCH()) return next_fetch_;
    return gui::BARRAYSERVER::NOIVARGET(name);
}

Value PRICESERVER1::NOIVARPUT(rt::Symbol name, const Value& v) {
    if (name == ::names::exchange_windows::var::ISNEXTFETCH()) {
        // Set by a stored text, it is the program's again when the text's run ends.
        if (rt::stored_keeps(*this) && rt::stored_keeping(&next_fetch_))
            rt::stored_keep(&next_fetch_, [self = rt::Ref<PRICESERVER1>(this), was = next_fetch_] { self->next_fetch_ = was; });
        return next_fetch_ = v;
    }
    return gui::BARRAYSERVER::NOIVARPUT(name, v);
}

// The definition is built on the first call and reused afterwards; asking for the parent's class
// in the same expression ensures that the parent is defined first.
const rt::Class& PRICESERVER1::static_class() {
    static const rt::Class& c =
        rt::ClassDef<PRICESERVER1>("PRICESERVER1", gui::BARRAYSERVER::static_class()).creatable().declared().build();
    return c;
}

Value ORDERSERVER::INIT(rt::Args a) {
    // The array is passed on as it came, so changes made through the server reach the caller's
    // rows. Anything that is not an array gives an empty server instead.
    return gui::BARRAYSERVER::INIT(
        {structure_of(ORDERSERVER_decl::kFields), a[0].is_array() ? a[0] : Value(rt::Array())});
}

const rt::Class& UPCSERVER::static_class() {
    static const rt::Class& c =
        rt::ClassDef<UPCSERVER>("UPCSERVER", gui::BARRAYSERVER::static_class()).creatable().declared().build();
    return c;
}

const rt::Class& PRICESERVER::static_class() {
    static const rt::Class& c =
        rt::ClassDef<PRICESERVER>("PRICESERVER", gui::BARRAYSERVER::static_class()).creatable().declared().build();
    return c;
}

const rt::Class& ORDERSERVER::static_class() {
    static const rt::Class& c =
        rt::ClassDef<ORDERSERVER>("ORDERSERVER", gui::BARRAYSERVER::static_class()).creatable().declared().build();
    return c;
}

}  // namespace exchange_windows
