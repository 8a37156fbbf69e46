#include "trade/labels/barcodecommands.h"

#include <algorithm>

#include "core/context.h"
#include "core/dbfserver.h"
#include "core/paramrows.h"
#include "platform/dbf/messages.h"
#include "platform/gui/messages.h"
#include "platform/gui/values.h"
#include "platform/runtime/byref.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/strfuncs.h"
#include "tables/tablekit.h"
#include "trade/labels/barcodechange.h"
#include "util/arrayscan.h"
#include "util/context.h"
#include "util/ui.h"

using rt::Value;

namespace barcodecommands_cpp {

DBFSERVER* command_server(const Value& v) {
    return v.is_object() ? dynamic_cast<DBFSERVER*>(v.object_value()) : nullptr;
}

Value open(const char* cls, const char* order, bool readonly = false) {
    rt::Ref<DBFSERVER> t =
        tables::open_table(rt::Symbol(cls), {Value(), Value(true), Value(readonly), Value(), Value(order)});
    return t ? Value(t) : Value();
}

void close(Value& table) {
    if (DBFSERVER* t = command_server(table)) t->CLOSE();
    table = Value();
}

bool ticked(const Value& row) { return row.is_array() && rt::is_true(row.array_value().get(2)); }

bool any_ticked(const rt::Array& rows) {
    return std::any_of(rows.begin(), rows.end(), [](const Value& r) { return ticked(r); });
}

// The right edge of the dialog, where the pickers put theirs.
Value beside(const Value& dialog) {
    if (!dialog.is_object()) return gui::make_point({0, 0});
    const gui::Size size = gui::to_size(rt::access(dialog, gui::msg::SIZE()));
    return gui::make_point({size.width, 0});
}

Value arg(rt::Args a, size_t i) { return i < a.size() ? a[i] : Value(); }

}  // namespace barcodecommands_cpp

using namespace barcodecommands_cpp;

Value UPDATEBARCODEINBATCH::SHOW() {
    GROUPTBL = open("GROUP", "GP_CD", true);
    PD1MSTTBL = open("PRODUCT", "PD_CD");
    OPARAMWIN = Value(rt::create("PARAMETERWINDOW"_sym, {GOMAINWINDOW}));
    core::add_param_rows(OPARAMWIN, {{.row = 1,
                                      .col = 2,
                                      .caption = Value("Compa&ny List"),
                                      .caption_width = 12,
                                      .field = "PBCOMPLIST",
                                      .kind = core::ParamKind::PushButton,
                                      .help = Value("Report Parameters, Company List")},
                                     {.row = 2,
                                      .col = 2,
                                      .caption = Value("P&roduct List..."),
                                      .caption_width = 13,
                                      .field = "PBPRODLIST",
                                      .kind = core::ParamKind::PushButton,
                                      .help = Value("Report Parameters, Product List")}});
    rt::send(OPARAMWIN, "DRAWPARAM"_sym,
             {Value("Update Lot No"), gui::make_point({0, 0}), Value(this), Value(), Value(""), Value(), Value(true)});
    const Value result = rt::send(OPARAMWIN, gui::msg::SHOW());
    OPARAMWIN = Value();
    close_tables();
    return result;
}

void UPDATEBARCODEINBATCH::close_tables() {
    close(PD1MSTTBL);
    close(GROUPTBL);
}

bool UPDATEBARCODEINBATCH::PBCOMPLIST(const Value& dialog) {
    MGPNMARR = rt::Array();
    MGPCDARR = rt::Array();
    if (!rt::is_function("GETGPARR"_sym)) return false;
    std::vector<Value> v{GROUPTBL,
                         Value(rt::Array()),
                         Value(rt::Array()),
                         Value(true),
                         Value(true),
                         Value(true),
                         Value(),
                         Value(),
                         beside(dialog),
                         Value(),
                         Value(),
                         dialog};
    Value r;
    {
        rt::ByRefCall call(v, {1, 2});
        r = rt::call_function("GETGPARR"_sym, call.args());
    }
    if (rt::is_true(r)) {
        MGPNMARR = v[1].is_array() ? v[1].array_value() : rt::Array();
        MGPCDARR = v[2].is_array() ? v[2].array_value() : rt::Array();
    }
    return rt::is_true(r);
}

bool UPDATEBARCODEINBATCH::PBPRODLIST(const Value& dialog) {
    MPDCDARR = rt::Array();
    std::vector<Value> v{PD1MSTTBL, Value(rt::Array()), Value(MGPCDARR), Value(true), Value(true), Value(), Value(),
                         Value(),   beside(dialog),     Value(),         Value(),     dialog};
    bool ok = false;
    {
        rt::ByRefCall call(v, {1});
        ok = GETPRODLISTOFBARCODE(call.args());
    }
    if (ok && v[1].is_array()) MPDCDARR = v[1].array_value();
    return true;
}

bool UPDATEBARCODEINBATCH::UPDATEPARAM(const Value&) {
    if (!any_ticked(MGPCDARR) || !any_ticked(MPDCDARR)) {
        util::ui().info_box(GOMAINWINDOW, "Error", "Select At Least a Group ");
        return false;
    }
    UPDATELOT();
    return true;
}

bool UPDATEBARCODEINBATCH::UPDATELOT() {
    Value batches = open("BATCH", "BH_PB");
    DBFSERVER* b = command_server(batches);
    DBFSERVER* p = command_server(PD1MSTTBL);
    if (b && p) {
        const labels::LotWriteResult r = labels::update_lot_in_batches(*p, *b, MPDCDARR);
        const std::string report = labels::lot_write_report(r);
        util::ui().info_box(GOMAINWINDOW, "Information", report.empty() ? "Completed" : "Completed\r\n" + report);
    }
    close(batches);
    close_tables();
    return true;
}

bool GETPRODLISTOFBARCODE(rt::Args a) {
    DBFSERVER* products = command_server(arg(a, 0));
    rt::Array result;
    auto give_back = [&] { rt::store(a, 1, Value(result)); };
    give_back();
    const Value groups = arg(a, 2);
    const Value tick = arg(a, 3).is_logical() ? arg(a, 3) : Value(false);
    const bool show = arg(a, 4).is_logical() ? arg(a, 4).logical_value() : true;
    const bool keep_ticked = arg(a, 5).is_logical() && arg(a, 5).logical_value();
    const bool sort = arg(a, 6).is_nil() || rt::is_true(arg(a, 6));
    const std::string caption =
        arg(a, 7).is_string() ? std::string(arg(a, 7).string_value()) : std::string("PRODUCT LIST");
    const Value at = arg(a, 8).is_nil() ? gui::make_point({200, 15}) : arg(a, 8);
    const int rows = arg(a, 9).is_number() ? static_cast<int>(arg(a, 9).number_value()) : 20;
    const int width = arg(a, 10).is_number() ? static_cast<int>(arg(a, 10).number_value()) : 40;
    const Value owner = arg(a, 11);
    const bool discontinued = rt::is_true(arg(a, 12));
    auto& ui = util::ui();
    const rt::Array group_rows = groups.is_array() ? groups.array_value() : rt::Array();
    if (!any_ticked(group_rows)) {
        ui.info_box(owner, "Product Selection", "First Select Company(s)\r\n To Select Products");
        return false;
    }
    if (!products) return false;
    const Value period_start = core::setting(GOGLOBALCONST, "IDATE"_sym);
    const long start = period_start.is_date() ? period_start.date_value() : 0;
    if (owner.is_object()) rt::try_send(owner, gui::msg::DISABLE());
    const long recno = products->recno();
    const Value order = rt::send(*products, dbf::msg::INDEXORD());
    products->lib_setorder(Value("PD_GP"));
    for (const Value& g : group_rows) {
        if (!ticked(g)) continue;
        const std::string code = rt::string_or_empty(g.array_value().get(1));
        products->seek(Value(code), true);
        while (!products->eof() && tables::field_text(*products, "PDGPCODE"_sym) ==
                                       rt::padr(code, tables::field_text(*products, "PDGPCODE"_sym).size())) {
            const Value off = products->get("PDDISDT"_sym);
            const bool dropped = off.is_date() && off.date_value() != 0 && off.date_value() <= start;
            if (tables::num(products->get("LOTNO"_sym)) != 0 && (discontinued || !dropped))
                result.add(Value(rt::Array{Value(tables::field_text(*products, "PDNAME"_sym) + " " +
                                                 tables::field_text(*products, "PDPACKING"_sym)),
                                           tick, products->get("PDCODE"_sym), products->get("PDGPCODE"_sym)}));
            products->skip(1);
            ui.status_text("Please Wait Adding " + tables::field_text(*products, "PDCODE"_sym));
        }
    }
    products->SETORDER(order, Value());
    products->go_to(recno);
    if (owner.is_object()) rt::try_send(owner, gui::msg::ENABLE());
    if (sort) {
        ui.status_text("Please Wait..Sorting........");
        std::stable_sort(result.begin(), result.end(), [](const Value& x, const Value& y) {
            return rt::string_or_empty(x.array_value().get(1)) < rt::string_or_empty(y.array_value().get(1));
        });
    }
    ui.status_text("");
    bool answer = true;
    if (show) {
        rt::Array display;
        for (const Value& r : result) display.add(Value(rt::Array{r.array_value().get(1)}));
        answer = ui.select_rows_at(owner, display, result, caption, at, rows, width);
    }
    if (keep_ticked) {
        ui.status_text("Please Wait..........");
        rt::Array kept;
        for (const Value& r : result)
            if (ticked(r)) kept.add(r);
        result = kept;
        ui.status_text("");
    }
    give_back();
    return answer;
}

namespace labels {

bool resequence_command() {
    rt::Ref<DBFSERVER> stock =
        tables::open_table("C_STOCK"_sym, {Value(), Value(true), Value(false), Value(), Value("ST_PB")});
    rt::Ref<DBFSERVER> batches =
        tables::open_table("BATCH"_sym, {Value(), Value(true), Value(false), Value(), Value("BH_PB")});
    const double first = tables::num(core::setting(GOSYSCONST, "FIRSTLOTNO"_sym));
    auto& ui = util::ui();
    if (stock && batches && ui.yes_no_box(GOMAINWINDOW, "Resequence Barcode", "Are You Sure To Resequence Barcode?")) {
        const LotWriteResult r = resequence_barcodes(*batches, *stock, first);
        const std::string report = lot_write_report(r);
        ui.info_box(GOMAINWINDOW, "Information", report.empty() ? "Completed" : "Completed\r\n" + report);
    }
    if (stock) stock->CLOSE();
    if (batches) batches->CLOSE();
    return true;
}

void add_barcode_commands(const rt::Class& main_window, const rt::Class& command_class) {
    rt::Class& main = const_cast<rt::Class&>(main_window);
    rt::Class& commands = const_cast<rt::Class&>(command_class);
    if (!commands.find_method("CRESEQUENCEBARCODE"_sym))
        commands.add_method("CRESEQUENCEBARCODE"_sym,
                            [](rt::Object&, rt::Args) { return Value(resequence_command()); });
    const rt::Symbol command_cls(command_class.name());
    if (!main.find_method("CRESEQUENCEBARCODE"_sym))
        main.add_method("CRESEQUENCEBARCODE"_sym, [command_cls](rt::Object& m, rt::Args) {
            rt::Ref<rt::Object> o = rt::try_create(command_cls);
            if (!o) return Value(true);
            if (rt::is_access(m, "CALLCLASS"_sym)) rt::assign(m, "CALLCLASS"_sym, Value(o));
            return rt::send(*o, "CRESEQUENCEBARCODE"_sym);
        });
    if (!main.find_method("UPDATEBARCODEINBATCH"_sym))
        main.add_method("UPDATEBARCODEINBATCH"_sym, [](rt::Object&, rt::Args) {
            rt::Ref<rt::Object> o = rt::try_create("UPDATEBARCODEINBATCH"_sym);
            if (!o) return Value(true);
            return rt::send(*o, gui::msg::SHOW());
        });
    if (!main.find_method("CHANGEBATCHLOTNO"_sym))
        main.add_method("CHANGEBATCHLOTNO"_sym, [](rt::Object& m, rt::Args) {
            rt::Ref<rt::Object> w = rt::try_create("CHANGELOTNOWINDOW"_sym, {Value(&m)});
            if (!w) return Value(true);
            return rt::send(*w, gui::msg::SHOW());
        });
}

}  // namespace labels

const rt::Class& UPDATEBARCODEINBATCH::static_class() {
    using T = UPDATEBARCODEINBATCH;
    static const rt::Class& c = rt::ClassDef<T>("UPDATEBARCODEINBATCH")
                                    .creatable()
                                    .ivar("OPARAMWIN", &T::OPARAMWIN)
                                    .ivar("MPDCDARR", &T::MPDCDARR)
                                    .ivar("MGPCDARR", &T::MGPCDARR)
                                    .ivar("MGPNMARR", &T::MGPNMARR)
                                    .ivar("PD1MSTTBL", &T::PD1MSTTBL)
                                    .ivar("GROUPTBL", &T::GROUPTBL)
                                    .method("SHOW", &T::SHOW)
                                    .method("PBCOMPLIST", &T::PBCOMPLIST)
                                    .method("PBPRODLIST", &T::PBPRODLIST)
                                    .method("UPDATEPARAM", &T::UPDATEPARAM)
                                    .method("UPDATELOT", &T::UPDATELOT)
                                    .build();
    return c;
}
