// The parameter rows of a report definition in the windows of its runs
// (the browse runner's REP_PRINTBROWSE and the grid runner GRIDREP_PRINT):
// the entries read from the definition's REPPARAM rows, their controls
// added to a parameter window, their values read back into the variables,
// the lookup edits' tables and the multi-selection buttons. R is the runner
// class, which holds the members of the same names (PARAMARRAY, MREPCODE,
// OOWNER) and reaches its variables by name. Included only by those
// windows' sources.
#pragma once

#include <string>
#include <vector>

#include "core/dbfserver.h"
#include "core/globalconst.names.h"
#include "core/names.cls.h"
#include "core/names.msg.h"
#include "designer/lists.h"
#include "designer/report/names.cls.h"
#include "designer/report/runcore.h"
#include "designer/report/tables.names.h"
#include "designer/windows/paramkit.h"
#include "platform/dbf/names.cls.h"
#include "platform/gui/messages.h"
#include "platform/gui/values.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/stored.h"
#include "platform/runtime/strfuncs.h"
#include "reports/names.msg.h"
#include "reports/names.var.h"
#include "tables/kit/values.h"
#include "util/context.h"
#include "util/ui.h"

namespace designer_windows::runparams {

using designer::str_extract;
using designer::runcore::evaluate;
using designer::runcore::key;
using designer::runcore::number;
using designer::runcore::on;
using designer::runcore::open_table;
using designer::runcore::same_definition;
using designer::runcore::whole;

// The parameter entries of the definition's parameter rows (15 elements
// each), their variables started; each is added to the window through the
// runner's ADDPARAM. Every variable a row names is filled through
// runcore::fill_named: a name of the runner's own members is refused.
template <class R>
void parameter_rows(R& r, const std::string& client) {
    r.PARAMARRAY = rt::Array();
    rt::Ref<DBFSERVER> params = open_table(names::designer_report::cls::REPPARAM(), names::REPPARAM::Tag::REP_CD());
    if (!params || !params->used()) return;
    params->seek(rt::Value(key(client, r.MREPCODE)), false);
    int buttons = 0;
    auto owns_value = [](const std::string& t) {
        return t != "TBPushButton" && t != "TBRadioButtonGroup" && t != "TBGroupBox";
    };
    while (same_definition<REPPARAM>(*params, r.MREPCODE, client)) {
        const std::string type_text = tables::field_text(*params, names::REPPARAM::Fld::VARTYPE());
        const std::string type = rt::alltrim(type_text);
        const std::string spec = rt::alltrim(tables::field_text(*params, names::REPPARAM::Fld::FIELDSPC()));
        const std::string extra = tables::field_text(*params, names::REPPARAM::Fld::UEXTRA());
        const std::string act = rt::alltrim(tables::field_text(*params, names::REPPARAM::Fld::ACTCLASS()));
        std::string name = rt::alltrim(tables::field_text(*params, names::REPPARAM::Fld::VARNAME()));
        if (type == "TBPushButton") name = "PB" + std::to_string(++buttons);
        rt::Value initial;
        if (spec == "DATEFS")
            initial = rt::access(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::CURRENTDATE());
        else if (spec == "LOGICALFS")
            initial = rt::Value(false);
        const rt::Class* spec_class = rt::is_plain_name(spec) ? rt::find_class(rt::Symbol(spec)) : nullptr;
        rt::Value fs = spec_class && spec_class->is(names::platform_dbf::cls::FIELDSPEC())
                           ? rt::Value(rt::try_create(rt::Symbol(spec)))
                           : rt::Value();
        rt::Value choices;
        if ((type == "TBComboBox" || type == "TBRadioButtonGroup") && !rt::alltrim(extra).empty())
            choices = evaluate(rt::alltrim(extra));
        const bool lookup = type == "TBSingleLineEdit" && !act.empty() && paramkit::lookup_edit(act);
        rt::Array entry{rt::Value(whole(params->get(names::REPPARAM::Fld::ROW()))),
                        rt::Value(whole(params->get(names::REPPARAM::Fld::COLUMN()))),
                        rt::Value(rt::alltrim(tables::field_text(*params, names::REPPARAM::Fld::CAPTION()))),
                        rt::Value(name),
                        rt::Value(rt::Symbol(name)),
                        rt::Value(type_text),
                        rt::Value(number(*params, names::REPPARAM::Fld::WIDTH())),
                        initial,
                        fs,
                        choices,
                        lookup ? rt::Value(rt::Symbol(act)) : rt::Value(),
                        rt::Value(extra),
                        lookup ? params->get(names::REPPARAM::Fld::LRETVAL()) : rt::Value(),
                        (type == "TBRadioButtonGroup" || type == "TBGroupBox") ? rt::Value(1.2) : rt::Value(),
                        rt::Value(number(*params, names::REPPARAM::Fld::CAPWIDTH()))};
        r.PARAMARRAY.add(rt::Value(entry));
        if (owns_value(type)) designer::runcore::fill_named(r, name, initial);
        params->skip(1);
    }
    params->CLOSE();
}

// The parameter entries added to a parameter window through target's
// ADDPARAM (the runner's, or the window's own).
inline void add_parameter_rows(const rt::Array& rows, const rt::Value& target) {
    for (const rt::Value& e : rows) {
        const rt::Array p = e.array_value();
        const std::vector<rt::Value> args{
            p.get(1),  p.get(2),  p.get(3),
            p.get(15), p.get(5),  p.get(7),
            p.get(8),  p.get(9),  rt::Value(rt::Symbol(rt::alltrim(rt::string_or_empty(p.get(6))))),
            p.get(10), p.get(14), rt::Value(),
            p.get(11)};
        rt::send(target, names::core::msg::ADDPARAM(), rt::Args(args.data(), args.size()));
    }
}

// The parameter values into their variables (an empty multi-selection is
// taken as it is); a lookup row with its return flag fills its "Ret"
// variable too.
template <class R, class Get, class Control>
void read_parameters(R& r, Get value_of, Control control_of) {
    for (const rt::Value& e : r.PARAMARRAY) {
        const rt::Array p = e.array_value();
        const std::string type = rt::alltrim(rt::string_or_empty(p.get(6)));
        if (type == "TBPushButton" || type == "TBRadioButtonGroup" || type == "TBGroupBox") continue;
        const std::string name = rt::string_or_empty(p.get(4));
        if (!designer::runcore::fill_named(r, name, value_of(p.get(5)))) return;
        if (on(p.get(13))) {
            rt::Value control = control_of(p.get(5));
            if (!designer::runcore::fill_named(
                    r, name + "Ret",
                    control.is_object() ? rt::access(control, names::reports::var::RETURNVALUE()) : rt::Value()))
                return;
        }
    }
}

// The lookup edits of the parameter rows open their tables.
template <class R, class Control>
void create_lookups(R& r, Control control_of) {
    for (const rt::Value& e : r.PARAMARRAY) {
        const rt::Array p = e.array_value();
        if (p.get(11).is_nil() || rt::alltrim(rt::string_or_empty(p.get(6))) != "TBSingleLineEdit") continue;
        rt::Value control = control_of(p.get(5));
        if (control.is_object()) rt::try_send(control, names::reports::msg::CREATETABLE());
    }
}

// The multi-selection button PBn: a check list over the table named by the
// row's first item, all ticked, kept in the variable of its third item.
// Only a table class of the company is opened.
template <class R>
void pick(R& r, const std::string& client, int n, const rt::Value& window) {
    const std::string name = "PB" + std::to_string(n);
    for (const rt::Value& e : r.PARAMARRAY) {
        const rt::Array p = e.array_value();
        if (rt::string_or_empty(p.get(4)) != name) continue;
        const rt::Array items = str_extract(rt::string_or_empty(p.get(12)));
        const std::string cls = rt::alltrim(rt::string_or_empty(items.get(1)));
        const rt::Class* c = cls.empty() ? nullptr : rt::find_class(rt::Symbol(cls));
        if (!c || !c->is(names::core::cls::DBFSERVER())) {
            util::ui().error_box(GOMAINWINDOW, cls + " : Not a Table of the Company");
            return;
        }
        rt::Ref<DBFSERVER> t = rt::ref_cast<DBFSERVER>(rt::create(rt::Symbol(cls)));
        rt::Array display, selection;
        if (t && t->used()) {
            for (t->go_top(); !t->eof(); t->skip(1)) {
                display.add(rt::Value(rt::Array{t->get(rt::Symbol(rt::alltrim(rt::string_or_empty(items.get(4)))))}));
                selection.add(rt::Value(
                    rt::Array{t->get(rt::Symbol(rt::alltrim(rt::string_or_empty(items.get(5))))), rt::Value(true)}));
            }
        }
        int right = 0;
        if (window.is_object()) right = gui::to_size(rt::access(window, gui::msg::SIZE())).width;
        if (!util::ui().select_rows_at(r.OOWNER, display, selection, rt::string_or_empty(p.get(3)),
                                       gui::make_point({right, 0}), 12, 1))
            selection = rt::Array();
        if (t) t->CLOSE();
        auto texts = designer::definition_scope("report", r.MREPCODE, client);
        designer::runcore::fill_named(r, rt::alltrim(rt::string_or_empty(items.get(3))), rt::Value(selection));
        return;
    }
}

}  // namespace designer_windows::runparams
