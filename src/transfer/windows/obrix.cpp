#include "transfer/windows/obrix.h"

#include <algorithm>
#include <vector>

#include "core/dbfserver.h"
#include "core/names.cls.h"
#include "core/paramrows.h"
#include "core/tabletools.h"
#include "core/walk.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "tables/common/group.names.h"
#include "transfer/exportrun.h"
#include "transfer/vrqnames.h"
#include "transfer/windows/names.control.h"
#include "transfer/windows/obrix.names.h"
#include "transfer/windows/periodrows.h"
#include "transfer/windows/vrqexport.h"
#include "ui/controls/names.cls.h"
#include "ui/dialogs/paramwin.names.h"
#include "ui/picklists/grouplist.h"
#include "util/context.h"
#include "util/names.msg.h"
#include "util/params.h"
#include "util/ui.h"

namespace transfer {

namespace {

using rt::Value;

bool user_sets() {
    return GOMAINWINDOW.is_object() &&
           rt::is_method(*GOMAINWINDOW.object_value(), ::names::util::msg::GETURFILETABLE());
}

void save_groups(const std::string& list) {
    Value v[] = {Value(list)};
    if (user_sets())
        SAVEPARAMSUSER(Value("OBXMGRP.REP"), rt::Args(v, 1));
    else
        SAVEPARAMSREP(Value("OBXMGRP.REP"), rt::Args(v, 1));
}

}  // namespace

Value OBRIXEXPORTTXTSALESSEP::INIT(rt::Args a) {
    DATEFROM = Value::empty_date();
    DATEUPTO = Value::empty_date();
    return PARAMETERDATAWINDOW::INIT(a);
}

Value OBRIXEXPORTTXTSALESSEP::SHOW(rt::Args a) {
    LRURAL = rt::is_true(a[0]);
    MPACKAGE = rt::string_or_empty(a[1]);
    if (!LRURAL && (MPACKAGE == "U" || MPACKAGE == "C")) {
        if (user_sets()) {
            Value names[] = {Value(names::transfer::OBRIXEXPORTTXTSALESSEP::Msg::MGLIST())};
            RESTPARAMSOFCLASSUSER(Value(this), Value("OBXMGRP.REP"), rt::Args(names, 1));
        } else {
            Value list("");
            RESTPARAMSREP(Value("OBXMGRP.REP"), {&list});
            MGLIST = rt::string_or_empty(list);
        }
    }
    add_entry_rows(false);
    STKCODE = stockist_code();
    DRAWPARAM({Value(LRURAL ? "Export Data to OBRIX Rural Files" : "Export Data to OBRIX Files")});
    return PARAMETERDATAWINDOW::SHOW({});
}

Value OBRIXEXPORTTXTSALESSEP::PBGROUPLIST(rt::Args a) {
    // The button passes the window; only a logical says whether to show.
    const bool show = a.size() == 0 || !a[0].is_logical() || a[0].logical_value();
    const bool select_all = a.size() > 1 && rt::is_true(a[1]);
    rt::Ref<DBFSERVER> group = open_groups();
    if (!group) return Value(false);
    rt::Array display = MGARRAY.is_array() ? MGARRAY.array_value() : rt::Array();
    rt::Array rows;
    if (MGRNGARRAY.is_array())
        for (const Value& r : MGRNGARRAY.array_value()) rows.add(Value(r.array_value().clone()));
    if (display.size() == 0 || rows.size() == 0) {
        struct G {
            std::string code, name;
        };
        std::vector<G> gs;
        core::Walk w(*group);
        for (; w.on(); w.next())
            gs.push_back({rt::string_or_empty(group->get(names::GROUP::Fld::GPCODE())),
                          rt::string_or_empty(group->get(names::GROUP::Fld::GPNAME()))});
        if (w.failed()) {
            // A list read in part would offer only some groups.
            util::ui().error_box(GOMAINWINDOW, core::unfit_index_text(group->area(), "GROUP"));
            group->CLOSE();
            return Value(false);
        }
        std::stable_sort(gs.begin(), gs.end(), [](const G& x, const G& y) { return x.name < y.name; });
        display = rt::Array();
        rows = rt::Array();
        for (const G& g : gs) {
            bool chosen = MGLIST.empty() ? select_all : MGLIST.find("/" + g.code + "/") != std::string::npos;
            rows.add(Value(rt::Array{Value(g.code), Value(chosen), Value(g.name)}));
            display.add(Value(rt::Array{Value(g.name)}));
        }
    }
    group->CLOSE();
    if (show && rows.empty()) {
        ui::tell_no_product_groups(Value(this));
        return Value(false);
    }
    bool ok = !show || util::ui().select_rows_at(Value(this), display, rows, "Group List",
                                                 transfer::beside_the_window(*this), 10, 40);
    if (!ok) return Value(false);
    MGARRAY = Value(display);
    MGRNGARRAY = Value(rows);
    std::string list = "/";
    for (const Value& r : rows) {
        rt::Array row = r.array_value();
        if (rt::is_true(row.get(2))) list += rt::string_or_empty(row.get(1)) + "/";
    }
    MGLIST = list;
    save_groups(MGLIST);
    return Value(true);
}

void OBRIXEXPORTTXTSALESSEP::add_entry_rows(bool with_help) {
    using core::ParamKind;
    const Value self(this);
    const auto range = period_rows(DATEFROM, DATEUPTO, entered_range_layout(with_help));
    core::add_param_rows(self, range);
    if (!LRURAL)
        core::add_param_rows(self, {{.row = 3,
                                     .caption = "Group List...",
                                     .caption_width = 15,
                                     .field = names::transfer::OBRIXEXPORTTXTSALESSEP::Msg::PBGROUPLIST(),
                                     .kind = ParamKind::PushButton},
                                    {.row = 4,
                                     .caption = "Send Through Ombrel",
                                     .caption_width = 15,
                                     .field = names::transfer::OBRIXEXPORTTXTSALESSEP::Msg::LSENDOMBREL(),
                                     .field_width = 1,
                                     .value = Value(LSENDOMBREL),
                                     .spec = DBFSERVER::spec(::names::core::cls::LOGICALFS()),
                                     .kind = ParamKind::CheckBox,
                                     .help = with_help ? Value("Report Parameters, Send Ombrel") : Value()}});
    core::add_param_rows(self, {{.row = 5,
                                 .caption = "Specify Path",
                                 .caption_width = 15,
                                 .field = names::transfer::OBRIXEXPORTTXTSALESSEP::Msg::PATH(),
                                 .field_width = 30,
                                 .value = Value(PATH),
                                 .spec = DBFSERVER::spec(::names::core::cls::CHARACTER40()),
                                 .kind = ParamKind::Edit,
                                 .extra = Value(false),
                                 .actual = rt::is_class(::names::ui_controls::cls::TBFOLDERDIALOGSLE())
                                               ? ::names::ui_controls::cls::TBFOLDERDIALOGSLE()
                                               : core::ParamName()}});
    if (LRURAL)
        core::add_param_rows(self, {{.row = 6,
                                     .caption = "Exporting Invoices, Item wise Detail",
                                     .caption_width = 30,
                                     .field = ::names::transfer_windows::control::MCAPTION(),
                                     .kind = ParamKind::Text,
                                     .help = with_help ? Value("Report PARAMETERS, Casption") : Value()}});
}

void OBRIXEXPORTTXTSALESSEP::read_entries() {
    const EnteredRange range = entered_range(*this);
    DATEFROM = range.from;
    DATEUPTO = range.upto;
    PATH = rt::string_or_empty(param_value(Value(names::transfer::OBRIXEXPORTTXTSALESSEP::Msg::PATH())));
    if (!LRURAL)
        LSENDOMBREL = rt::is_true(param_value(Value(names::transfer::OBRIXEXPORTTXTSALESSEP::Msg::LSENDOMBREL())));
}

bool OBRIXEXPORTTXTSALESSEP::entries_refused() const {
    const char* entered = transfer_refusal(PATH, DATEFROM, DATEUPTO);
    std::string refusal = entered ? entered : "";
    if (refusal.empty() && !LRURAL && MGLIST.empty()) refusal = transfer::select_groups_text();
    if (!refusal.empty()) util::error_box(refusal);
    return !refusal.empty();
}

Value OBRIXEXPORTTXTSALESSEP::PUSHOKBUTTON(rt::Args a) {
    read_entries();
    if (entries_refused()) return Value(false);
    const bool first = MPACKAGE == "U";
    transfer::ExportRun run;
    bool done = false;
    if (LRURAL && first)
        done = EXPORTRURALSALES();
    else if (LRURAL)
        done = EXPORTRURALSALESBRASK();
    else if (first && LSENDOMBREL)
        done = EXPORTSALESOMBREL();
    else if (first)
        done = EXPORTSALES();
    else if (LSENDOMBREL)
        done = EXPORTSALESBRASKOMBREL();
    else
        done = EXPORTSALESBRASK();
    // A refused run keeps the window and its choices.
    if (!done && !run.declined()) return Value(false);
    return PARAMETERDATAWINDOW::PUSHOKBUTTON(a);
}

const rt::Class& OBRIXEXPORTTXTSALESSEP::static_class() {
    using W = OBRIXEXPORTTXTSALESSEP;
    static const rt::Class& c = rt::ClassDef<W>("OBRIXEXPORTTXTSALESSEP", ui::PARAMETERDATAWINDOW::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

}  // namespace transfer
