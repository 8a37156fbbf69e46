#include "exchange/windows/onlineservers.h"

#include <string_view>
#include <vector>

#include "exchange/windows/names.var.h"

namespace exchange_windows {

using rt::Value;

namespace {

struct Column {
    const char* name;
    const char* type;
    int len;
    int dec;
};

Value structure_of(std::initializer_list<Column> columns) {
    rt::Array s;
    for (const Column& c : columns) s.add(Value(rt::Array{Value(c.name), Value(c.type), Value(c.len), Value(c.dec)}));
    return Value(s);
}

// The 23 values of PRICESERVER:UPDATEDATA, in argument order.
constexpr const char* kPriceValues[] = {
    "SUPPLIERID",     "SUPPLIER",       "UPC",           "SUPPLIERPRODUCTCODE", "SUPPLIERPRODUCTNAME",
    "SUPPLIERPRODUCTPACK", "SCHEMEREMARKS", "PRICE",     "SCHEMEQUANTITY",      "FREEQUANTITY",
    "MINQUANTITY",    "SCHEMEPERCENTAGE", "STOCKAVAILABILITY", "MRP",           "STOCKQTY",
    "SCHEMESTART",    "SCHEMEEXPIRES",  "STOCKLASTUPDATED", "CRDAYS",           "PSUPCODE",
    "LCOST",          "INSUF",          "UPDSTATUS"};

// The names among them that have no column.
bool unkept(rt::Symbol name) {
    for (std::string_view n : {"SUPPLIERPRODUCTCODE", "SUPPLIERPRODUCTNAME", "SUPPLIERPRODUCTPACK", "SCHEMEREMARKS",
                               "MINQUANTITY", "STOCKQTY", "PSUPCODE"})
        if (name == rt::Symbol(n)) return true;
    return false;
}

// Appends a row when asked, writes the values into the current row's
// columns of the given names (a name without a column is passed over) and
// tells the grids.
void write_row(gui::BARRAYSERVER& s, rt::Args a, const char* const* names, size_t count) {
    if (a[0].is_logical() && a[0].logical_value()) s.append(rt::Array());
    if (s.eof()) return;
    for (size_t i = 0; i < count; ++i)
        if (int pos = s.field_index(rt::Symbol(names[i]))) s.set_field(pos, a[i + 1]);
    s.notify(1);
}

}  // namespace

Value UPCSERVER::INIT(rt::Args) {
    return gui::BARRAYSERVER::INIT({structure_of({{"ItemCode", "C", 10, 0},
                                                  {"UPC", "C", 20, 0},
                                                  {"SKU", "C", 250, 0},
                                                  {"SELECTED", "C", 1, 0}}),
                                    Value(rt::Array())});
}

Value UPCSERVER::UPDATEDATA(rt::Args a) {
    static constexpr const char* kNames[] = {"ITEMCODE", "UPC", "SKU", "SELECTED"};
    write_row(*this, a, kNames, std::size(kNames));
    return Value();
}

Value PRICESERVER::INIT(rt::Args) {
    return gui::BARRAYSERVER::INIT({structure_of({{"SupplierId", "C", 20, 0},
                                                  {"Supplier", "C", 20, 0},
                                                  {"CrDays", "N", 6, 0},
                                                  {"MRP", "N", 15, 2},
                                                  {"Price", "N", 15, 2},
                                                  {"LCost", "N", 15, 2},
                                                  {"StockAvailability", "C", 15, 0},
                                                  {"INSUF", "C", 1, 0},
                                                  {"SchemeQuantity", "N", 15, 0},
                                                  {"FreeQuantity", "N", 10, 2},
                                                  {"SchemePercentage", "N", 10, 0},
                                                  {"SchemeStart", "D", 10, 0},
                                                  {"SchemeExpires", "D", 10, 0},
                                                  {"StockLastUpdated", "D", 10, 0},
                                                  {"UPDSTATUS", "C", 3, 0},
                                                  {"UPC", "C", 20, 0}}),
                                    Value(rt::Array())});
}

Value PRICESERVER::UPDATEDATA(rt::Args a) {
    write_row(*this, a, kPriceValues, std::size(kPriceValues));
    return Value();
}

Value PRICESERVER::NOIVARGET(rt::Symbol name) {
    if (unkept(name)) return Value();
    return gui::BARRAYSERVER::NOIVARGET(name);
}

Value PRICESERVER::NOIVARPUT(rt::Symbol name, const Value& v) {
    if (unkept(name)) return v;
    return gui::BARRAYSERVER::NOIVARPUT(name, v);
}

std::string availability_text(const Value& code) {
    std::string_view t = code.is_string() ? code.as_string() : std::string_view();
    while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
    while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
    if (t == "1") return "Available";
    if (t == "-1") return "Not Applicable";
    return "Not Available";
}

Value PRICESERVER1::INIT(rt::Args) {
    return gui::BARRAYSERVER::INIT({structure_of({{"SupplierId", "C", 20, 0},
                                                  {"Supplier", "C", 20, 0},
                                                  {"CrDays", "N", 6, 0},
                                                  {"UPC", "C", 20, 0},
                                                  {"SupplierProductCode", "C", 20, 0},
                                                  {"SupplierProductName", "C", 30, 0},
                                                  {"SupplierProductPack", "C", 20, 0},
                                                  {"SchemeRemarks", "C", 40, 0},
                                                  {"Price", "N", 15, 2},
                                                  {"SchemeQuantity", "N", 15, 0},
                                                  {"FreeQuantity", "N", 10, 2},
                                                  {"MinQuantity", "N", 10, 2},
                                                  {"SchemePercentage", "N", 10, 0},
                                                  {"StockAvailability", "C", 15, 0},
                                                  {"MRP", "N", 15, 2},
                                                  {"StockQty", "N", 10, 2},
                                                  {"SchemeStart", "D", 10, 0},
                                                  {"SchemeExpires", "D", 10, 0},
                                                  {"StockLastUpdated", "D", 10, 0},
                                                  {"PSUPCODE", "C", 7, 0}}),
                                    Value(rt::Array())});
}

Value PRICESERVER1::UPDATEDATA(rt::Args a) {
    // The arguments after the flag, with the availability code (13th) as
    // its text; the next-fetch flag (21st) has no column.
    static constexpr const char* kNames[] = {
        "SUPPLIERID", "SUPPLIER",  "UPC",           "SUPPLIERPRODUCTCODE", "SUPPLIERPRODUCTNAME", "SUPPLIERPRODUCTPACK",
        "SCHEMEREMARKS", "PRICE",  "SCHEMEQUANTITY", "FREEQUANTITY",       "MINQUANTITY",         "SCHEMEPERCENTAGE",
        "STOCKAVAILABILITY", "MRP", "STOCKQTY",     "SCHEMESTART",         "SCHEMEEXPIRES",       "STOCKLASTUPDATED",
        "CRDAYS",     "PSUPCODE"};
    std::vector<Value> values(a.begin(), a.begin() + a.size());
    values.resize(22);
    values[13] = Value(availability_text(values[13]));
    write_row(*this, rt::Args(values.data(), values.size()), kNames, std::size(kNames));
    next_fetch_ = values[21];
    return Value();
}

Value PRICESERVER1::NOIVARGET(rt::Symbol name) {
    if (name == ::names::exchange_windows::var::ISNEXTFETCH()) return next_fetch_;
    return gui::BARRAYSERVER::NOIVARGET(name);
}

Value PRICESERVER1::NOIVARPUT(rt::Symbol name, const Value& v) {
    if (name == ::names::exchange_windows::var::ISNEXTFETCH()) return next_fetch_ = v;
    return gui::BARRAYSERVER::NOIVARPUT(name, v);
}

const rt::Class& PRICESERVER1::static_class() {
    static const rt::Class& c =
        rt::ClassDef<PRICESERVER1>("PRICESERVER1", gui::BARRAYSERVER::static_class()).creatable().declared().build();
    return c;
}

Value ORDERSERVER::INIT(rt::Args a) {
    return gui::BARRAYSERVER::INIT({structure_of({{"Selected", "L", 1, 0},
                                                  {"PDCD", "C", 12, 0},
                                                  {"PDNAME", "C", 40, 0},
                                                  {"PDPACK", "C", 10, 0},
                                                  {"FDSR", "C", 1, 0},
                                                  {"FDSSR", "C", 1, 0},
                                                  {"FDSEQNO", "N", 6, 0},
                                                  {"FDISEQNO", "N", 6, 0},
                                                  {"FDDATE", "D", 10, 0},
                                                  {"Qty1", "N", 10, 2},
                                                  {"Qty2", "N", 10, 2},
                                                  {"PRICE", "N", 10, 2},
                                                  {"AMT", "N", 14, 2},
                                                  {"UPC", "C", 20, 0},
                                                  {"SUPPLIERID", "C", 20, 0},
                                                  {"Supplier", "C", 20, 0}}),
                                    a[0].is_array() ? a[0] : Value(rt::Array())});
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
