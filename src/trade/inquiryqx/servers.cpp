#include "trade/inquiryqx/servers.h"

#include <functional>
#include <initializer_list>
#include <iterator>

#include "platform/dbf/messages.h"
#include "tables/kit/batchkey.h"

namespace inquiryqx_servers {

struct Column {
    const char* name;
    const char* type;
    int length;
    int decimals;
};

rt::Value columns(std::initializer_list<Column> list) {
    rt::Array s;
    for (const Column& c : list)
        s.add(rt::Value(rt::Array{rt::Value(c.name), rt::Value(c.type), rt::Value(c.length), rt::Value(c.decimals)}));
    return rt::Value(s);
}

rt::Value get_column(gui::BARRAYSERVER& s, rt::Symbol name) {
    const int i = s.field_index(name);
    return i ? s.field(i) : rt::Value();
}

rt::Value put_column(gui::BARRAYSERVER& s, rt::Symbol name, const rt::Value& v) {
    if (const int i = s.field_index(name)) {
        s.set_field(i, v);
        s.notify(1);
    }
    return v;
}

template <class S>
void column_properties(rt::ClassDef<S>& def, std::initializer_list<const char*> names) {
    for (const char* n : names) {
        const rt::Symbol sym(n);
        def.access(n, std::function<rt::Value(S&)>([sym](S& s) { return get_column(s, sym); }));
        def.assign(n, std::function<rt::Value(S&, const rt::Value&)>(
                          [sym](S& s, const rt::Value& v) { return put_column(s, sym, v); }));
    }
}

}  // namespace inquiryqx_servers

namespace trade {

using inquiryqx_servers::columns;
using rt::Value;

Value CSTARRAYSERVER::INIT(rt::Args) {
    return gui::BARRAYSERVER::INIT({columns({{"STSR", "C", 1, 0},
                                             {"TRANTYPE", "C", 10, 0},
                                             {"STSEQSR", "C", 1, 0},
                                             {"STSEQNO", "N", 6, 0},
                                             {"STDATE", "D", 12, 0},
                                             {"STPDNAME", "C", 40, 0},
                                             {"BHNO", "C", tables::bhno_width(), 0},
                                             {"QTY1", "N", 12, 2},
                                             {"QTY2", "N", 12, 2},
                                             {"SCHBASEQTY", "N", 7, 2},
                                             {"SCHFREEQTY", "N", 7, 2},
                                             {"NETRT", "N", 10, 2},
                                             {"AMT", "N", 12, 2},
                                             {"Disc", "N", 5, 2},
                                             {"NetDisc", "N", 5, 2},
                                             {"DueDate", "D", 12, 0}}),
                                    Value(rt::Array())});
}

Value CSTARRAYSERVER::UPDATEDATA(rt::Args a) {
    auto arg = [&](size_t i) { return i < a.size() ? a[i] : Value(); };
    if (arg(0).is_logical() && arg(0).logical_value()) {
        append(rt::Array());
        notify(9);
    }
    // The arguments come in their own order: the type before the series.
    static const char* const kTargets[] = {"TRANTYPE",   "STSR",  "STSEQSR", "STSEQNO", "STDATE",
                                           "STPDNAME",   "BHNO",  "QTY1",    "QTY2",    "SCHBASEQTY",
                                           "SCHFREEQTY", "NETRT", "AMT",     "DISC",    "NETDISC"};
    for (size_t i = 0; i < std::size(kTargets); ++i)
        inquiryqx_servers::put_column(*this, rt::Symbol(kTargets[i]), arg(i + 1));
    rt::send(*this, dbf::msg::COMMIT());
    return Value();
}

Value SUPQRYSERVER::INIT(rt::Args) {
    return gui::BARRAYSERVER::INIT({columns({{"PDSELECTED", "L", 1, 0},
                                             {"PDCD", "C", 7, 0},
                                             {"PDNAME", "C", 40, 0},
                                             {"PDPACKING", "C", 10, 0},
                                             {"PDPQTY", "C", 12, 0},
                                             {"PDPAMT", "N", 15, 2},
                                             {"PDRQTY", "C", 12, 0},
                                             {"PDRAMT", "N", 15, 2}}),
                                    Value(rt::Array())});
}

Value CDATEDETAILSERVER::INIT(rt::Args) {
    return gui::BARRAYSERVER::INIT({columns({{"mDate", "C", 2, 0}, {"Amount", "N", 12, 2}}), Value(rt::Array())});
}

Value CMONTHDETAILSERVER::INIT(rt::Args) {
    return gui::BARRAYSERVER::INIT({columns({{"Month", "C", 20, 0}, {"Amount", "N", 12, 2}}), Value(rt::Array())});
}

const rt::Class& CSTARRAYSERVER::static_class() {
    using S = CSTARRAYSERVER;
    static const rt::Class& c = []() -> const rt::Class& {
        rt::ClassDef<S> def("CSTARRAYSERVER", gui::BARRAYSERVER::static_class());
        def.creatable().declared();
        inquiryqx_servers::column_properties(
            def, {"STSR", "TRANTYPE", "STSEQSR", "STSEQNO", "STDATE", "STPDNAME", "BHNO", "QTY1", "QTY2", "SCHBASEQTY",
                  "SCHFREEQTY", "NETRT", "AMT", "DISC", "NETDISC", "DUEDATE"});
        return def.build();
    }();
    return c;
}

const rt::Class& SUPQRYSERVER::static_class() {
    using S = SUPQRYSERVER;
    static const rt::Class& c = []() -> const rt::Class& {
        rt::ClassDef<S> def("SUPQRYSERVER", gui::BARRAYSERVER::static_class());
        def.creatable().declared();
        inquiryqx_servers::column_properties(
            def, {"PDSELECTED", "PDCD", "PDNAME", "PDPACKING", "PDPQTY", "PDPAMT", "PDRQTY", "PDRAMT"});
        return def.build();
    }();
    return c;
}

const rt::Class& CDATEDETAILSERVER::static_class() {
    using S = CDATEDETAILSERVER;
    static const rt::Class& c = []() -> const rt::Class& {
        rt::ClassDef<S> def("CDATEDETAILSERVER", gui::BARRAYSERVER::static_class());
        def.creatable().declared();
        inquiryqx_servers::column_properties(def, {"MDATE", "AMOUNT"});
        return def.build();
    }();
    return c;
}

const rt::Class& CMONTHDETAILSERVER::static_class() {
    using S = CMONTHDETAILSERVER;
    static const rt::Class& c = []() -> const rt::Class& {
        rt::ClassDef<S> def("CMONTHDETAILSERVER", gui::BARRAYSERVER::static_class());
        def.creatable().declared();
        inquiryqx_servers::column_properties(def, {"MONTH", "AMOUNT"});
        return def.build();
    }();
    return c;
}

}  // namespace trade
