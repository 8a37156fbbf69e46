/*
 * Defines two in-memory tables that grids can load. Each INIT gives the base class a column
 * structure made from a constant field list plus an empty array, and each static_class registers
 * the class with one assign handler per column. Handlers find their column by symbol when they
 * run, so the names in the field lists and in the registrations must agree.
 */
#include "trade/productinfo/servers.h"

#include <functional>
#include <initializer_list>
#include <utility>

#include "core/arraydecl.h"

// The columns of the two servers.
namespace PDSUPARRSERVER_decl {

constexpr core::ArrayFieldDecl kFields[] = {{"SUPCD", "C", 7, 0},
                                            {"SUNAME", "C", 35, 0},
                                            {"STATION", "C", 15, 0},
                                            {"PHONE", "C", 20, 0},
                                            {"MOBILENO", "C", 15, 0}};

}  // namespace PDSUPARRSERVER_decl

namespace SCHEMEARRSERVER_decl {

// By the DBF convention N 7,2 is seven characters including the point, so 9999.99 is the largest
// quantity that fits.
constexpr core::ArrayFieldDecl kFields[] = {
    {"IDATE", "D", 8, 0}, {"FDATE", "D", 8, 0}, {"BASEQTY", "N", 7, 2}, {"FREEQTY", "N", 7, 2}};

}  // namespace SCHEMEARRSERVER_decl

namespace productinfo_servers {

// A setter that writes the column `field` of the current row.
template <class S>
std::function<rt::Value(S&, const rt::Value&)> column_setter(rt::Symbol field) {
    // The symbol is captured by value because the handler outlives this call.
    return [field](S& s, const rt::Value& v) {
        // An index of 0 means the row has no such column; then nothing is stored or notified, yet
        // the assignment still yields the value.
        if (const int i = s.field_index(field)) {
            s.set_field(i, v);
            s.notify(1);
        }
        return v;
    };
}

// A setter for each of the columns, named as the column.
template <class S>
void setters(rt::ClassDef<S>& def, std::initializer_list<rt::NameConstant> fields) {
    // Each entry is a function returning the symbol, hence the call: once for the registered name,
    // once for the column to write.
    for (rt::NameConstant f : fields) def.assign(f().name(), column_setter<S>(f()));
}

}  // namespace productinfo_servers

namespace trade {

rt::Value PDSUPARRSERVER::INIT(rt::Args) {
    return gui::BARRAYSERVER::INIT(
        {rt::Value(core::array_structure(PDSUPARRSERVER_decl::kFields)), rt::Value(rt::Array())});
}

rt::Value SCHEMEARRSERVER::INIT(rt::Args) {
    return gui::BARRAYSERVER::INIT(
        {rt::Value(core::array_structure(SCHEMEARRSERVER_decl::kFields)), rt::Value(rt::Array())});
}

const rt::Class& PDSUPARRSERVER::static_class() {
    using S = PDSUPARRSERVER;
    // The static local builds the class once, on first use, after its base class.
    static const rt::Class& c = []() -> const rt::Class& {
        rt::ClassDef<S> def("PDSUPARRSERVER", gui::BARRAYSERVER::static_class());
        def.creatable().declared();
        productinfo_servers::setters(def, {&Fld::SUPCD});
        // Registered separately because setters() would name the handler after the column, SUNAME.
        def.assign("SUPNAME", productinfo_servers::column_setter<S>(Fld::SUNAME()));
        productinfo_servers::setters(def, {&Fld::STATION, &Fld::PHONE, &Fld::MOBILENO});
        return def.build();
    }();
    return c;
}

const rt::Class& SCHEMEARRSERVER::static_class() {
    using S = SCHEMEARRSERVER;
    static const rt::Class& c = []() -> const rt::Class& {
        rt::ClassDef<S> def("SCHEMEARRSERVER", gui::BARRAYSERVER::static_class());
        def.creatable().declared();
        productinfo_servers::setters(def, {&Fld::IDATE, &Fld::FDATE, &Fld::BASEQTY, &Fld::FREEQTY});
        return def.build();
    }();
    return c;
}

}  // namespace trade
