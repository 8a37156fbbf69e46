#include "exchange/windows/mailing/ownimport.h"

#include "core/names.msg.h"
#include "core/paramrows.h"
#include "exchange/mailing/imports.h"
#include "exchange/windows/mailing/ownimport.names.h"
#include "exchange/windows/names.control.h"
#include "platform/gui/messages.h"
#include "platform/gui/values.h"
#include "platform/runtime/strfuncs.h"
#include "ui/dialogs/names.cls.h"
#include "util/context.h"
#include "util/ui.h"
#include "util/windowhooks.h"

using rt::Value;

Value PAIMPORTDATA::SHOW(rt::Args a) {
    OOWNER = a[0];
    DBARRAY = a[1].is_array() ? a[1].array_value() : rt::Array();
    DBRNGARRAY = rt::Array();
    OPARAMWIN = Value(rt::create(names::ui_dialogs::cls::PARAMETERWINDOW(), {OOWNER}));
    core::add_param_rows(OPARAMWIN, {{.row = 1,
                                      .col = 2,
                                      .caption = Value("Select Tables"),
                                      .caption_width = 25,
                                      .field = names::PAIMPORTDATA::Msg::PBDBLIST(),
                                      .kind = core::ParamKind::PushButton},
                                     {.row = 2,
                                      .col = 2,
                                      .caption = Value(" "),
                                      .caption_width = 25,
                                      .field = names::exchange_windows::control::FIXTEXT(),
                                      .kind = core::ParamKind::Text}});
    rt::send(OPARAMWIN, names::core::msg::DRAWPARAM(), {Value("Import Data"), gui::make_point({0, 0}), Value(this)});
    return rt::send(OPARAMWIN, gui::msg::SHOW());
}

Value PAIMPORTDATA::PBDBLIST(rt::Args) {
    rt::Array display, rows;
    for (const Value& r : DBARRAY) {
        const rt::Array row = r.is_array() ? r.array_value() : rt::Array();
        display.add(Value(rt::Array{row.get(1)}));
        rows.add(Value(rt::Array{row.get(2), Value(false), row.get(1)}));
    }
    const Value win = util::selection_window(OPARAMWIN);
    if (!win.is_object()) return Value(false);
    int width = 0;
    if (OPARAMWIN.is_object() && rt::is_access(*OPARAMWIN.object_value(), gui::msg::SIZE())) {
        const Value size = rt::access(OPARAMWIN, gui::msg::SIZE());
        if (size.is_object() || size.is_array()) width = gui::to_size(size).width;
    }
    const bool ok = rt::is_true(rt::send(win, gui::msg::SHOW(),
                                         {Value(), Value(display), Value(rows), Value("Import Data List"),
                                          gui::make_point({width, 0})}));
    if (ok) DBRNGARRAY = rows;
    return Value(ok);
}

Value PAIMPORTDATA::UPDATEPARAM(rt::Args) {
    IMPORTSTART({});
    return Value(true);
}

Value PAIMPORTDATA::IMPORTSTART(rt::Args) {
    std::vector<std::string> classes;
    for (const Value& r : DBRNGARRAY) {
        const rt::Array row = r.is_array() ? r.array_value() : rt::Array();
        if (rt::is_true(row.get(2))) classes.push_back(rt::upper(rt::alltrim(rt::string_or_empty(row.get(1)))));
    }
    if (classes.empty()) {
        last_report = "No table was selected: nothing was imported.";
    } else {
        const mailing::ImportReport r = mailing::import_own_masters(classes);
        last_report = r.ran ? mailing::report_text(r) : r.failure;
    }
    util::ui().info_box(OPARAMWIN.is_object() ? OPARAMWIN : GOMAINWINDOW, "Import Data", last_report);
    return Value(true);
}

const rt::Class& PAIMPORTDATA::static_class() {
    static const rt::Class& c = rt::ClassDef<PAIMPORTDATA>("PAIMPORTDATA").creatable().declared().build();
    return c;
}
