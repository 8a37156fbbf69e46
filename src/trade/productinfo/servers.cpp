#include "trade/productinfo/servers.h"

#include <functional>
#include <initializer_list>
#include <utility>

namespace productinfo_servers {

struct Column {
    const char* name;
    const char* type;
    int length;
    int decimals;
};

rt::Value column_list(std::initializer_list<Column> list) {
    rt::Array s;
    for (const Column& c : list)
        s.add(rt::Value(rt::Array{rt::Value(c.name), rt::Value(c.type), rt::Value(c.length), rt::Value(c.decimals)}));
    return rt::Value(s);
}

// Setters named `property`, each writing the column `field` of the current
// row.
template <class S>
void setters(rt::ClassDef<S>& def, std::initializer_list<std::pair<const char*, const char*>> names) {
    for (const auto& [property, field] : names) {
        const rt::Symbol sym(field);
        def.assign(property, std::function<rt::Value(S&, const rt::Value&)>([sym](S& s, const rt::Value& v) {
                       if (const int i = s.field_index(sym)) {
                           s.set_field(i, v);
                           s.notify(1);
                       }
                       return v;
                   }));
    }
}

}  // namespace productinfo_servers

namespace trade {

using productinfo_servers::column_list;

rt::Value PDSUPARRSERVER::INIT(rt::Args) {
    return gui::BARRAYSERVER::INIT({column_list({{"SUPCD", "C", 7, 0},
                                                 {"SUNAME", "C", 35, 0},
                                                 {"STATION", "C", 15, 0},
                                                 {"PHONE", "C", 20, 0},
                                                 {"MOBILENO", "C", 15, 0}}),
                                    rt::Value(rt::Array())});
}

rt::Value SCHEMEARRSERVER::INIT(rt::Args) {
    return gui::BARRAYSERVER::INIT(
        {column_list({{"IDATE", "D", 8, 0}, {"FDATE", "D", 8, 0}, {"BASEQTY", "N", 7, 2}, {"FREEQTY", "N", 7, 2}}),
         rt::Value(rt::Array())});
}

const rt::Class& PDSUPARRSERVER::static_class() {
    using S = PDSUPARRSERVER;
    static const rt::Class& c = []() -> const rt::Class& {
        rt::ClassDef<S> def("PDSUPARRSERVER", gui::BARRAYSERVER::static_class());
        def.creatable().declared();
        productinfo_servers::setters(def, {{"SUPCD", "SUPCD"},
                                           {"SUPNAME", "SUNAME"},
                                           {"STATION", "STATION"},
                                           {"PHONE", "PHONE"},
                                           {"MOBILENO", "MOBILENO"}});
        return def.build();
    }();
    return c;
}

const rt::Class& SCHEMEARRSERVER::static_class() {
    using S = SCHEMEARRSERVER;
    static const rt::Class& c = []() -> const rt::Class& {
        rt::ClassDef<S> def("SCHEMEARRSERVER", gui::BARRAYSERVER::static_class());
        def.creatable().declared();
        productinfo_servers::setters(
            def, {{"IDATE", "IDATE"}, {"FDATE", "FDATE"}, {"BASEQTY", "BASEQTY"}, {"FREEQTY", "FREEQTY"}});
        return def.build();
    }();
    return c;
}

}  // namespace trade
