#include "accounts/histupdate.h"

#include <cmath>

#include "core/appid.h"
#include "core/dbfserver.h"
#include "core/paramrows.h"
#include "core/tabletools.h"
#include "core/ui.h"
#include "platform/dbf/messages.h"
#include "platform/gui/messages.h"
#include "platform/gui/values.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "settings/edconst.h"
#include "trade/inquiry/history.h"
#include "trade/inquiry/txnquery.h"
#include "util/context.h"

using rt::Value;

namespace accounts {

namespace histupdate_cpp {

int32_t hu_day(const Value& v) { return v.is_date() ? v.date_value() : 0; }

int32_t marker() { return hu_day(util::setting_of(GOSYSCONST, "HISTORYDT"_sym, Value::empty_date())); }

}  // namespace histupdate_cpp

using namespace histupdate_cpp;

long update_sales_history(int32_t from, int32_t upto) {
    // The history engine of the inquiries writes each day whole through its
    // day journal, so that a run stopped half way counts no day twice.
    if (from <= 0 || from > upto) return 0;
    trade::HistoryUpdate u;
    u.direct = true;
    u.first = Value::date(from);
    u.last = Value::date(upto);
    return trade::update_history(u).days;
}

}  // namespace accounts

Value HISTORYWIN::SHOW(const Value& owner) {
    LDIRECTFLAG = false;
    const Value days = util::setting_of(GOSYSCONST, "HISTNODAYS"_sym, Value(0));
    MNODAYS = days.is_number() && days.number_value() != 0 ? static_cast<int64_t>(days.number_value()) : 3;
    if (!MCOMPANY.is_string()) MCOMPANY = Value("");
    OPARAMWIN = Value(rt::create("PARAMETERWINDOW"_sym, {owner}));
    core::add_param_rows(OPARAMWIN, {
                                        {.row = 1,
                                         .col = 2,
                                         .caption = Value("No. Of Days"),
                                         .caption_width = 20,
                                         .field = "MNODAYS",
                                         .field_width = 4,
                                         .value = Value(MNODAYS),
                                         .spec = Value(rt::create("NUMERIC3"_sym)),
                                         .kind = core::ParamKind::Edit},
                                        {.row = 2,
                                         .col = 2,
                                         .caption = Value("Company Name"),
                                         .caption_width = 20,
                                         .field = "MCOMPANY",
                                         .field_width = 50,
                                         .value = MCOMPANY,
                                         .spec = Value(rt::create("CHARACTER50"_sym)),
                                         .kind = core::ParamKind::Edit,
                                         .actual = rt::is_class("ECOMPANYNAMESLE"_sym) ? "ECOMPANYNAMESLE" : nullptr},
                                    });
    rt::send(OPARAMWIN, "DRAWPARAM"_sym,
             {Value("Company List"), gui::make_point({0, 0}), Value(this), Value(), Value(""), Value(), Value(true)});
    return rt::send(OPARAMWIN, gui::msg::SHOW());
}

bool HISTORYWIN::POSTINIT(const Value& window) {
    if (!window.is_object()) return true;
    OCOMPANY = Value(rt::try_create("COMPANY"_sym, {Value(), Value(), Value(true)}));
    if (OCOMPANY.is_object()) rt::send(OCOMPANY, dbf::msg::SETORDER(), {Value("CO_SR")});
    const Value lookup = rt::send(window, "GETCONTROL"_sym, {Value("MCOMPANY"_sym)});
    if (lookup.is_object() && OCOMPANY.is_object() && rt::is_method(*lookup.object_value(), "CREATETABLE"_sym))
        rt::send(lookup, "CREATETABLE"_sym, {Value(), OCOMPANY});
    return true;
}

bool HISTORYWIN::DESTROY(const Value&) {
    if (OCOMPANY.is_object()) rt::try_send(OCOMPANY, dbf::msg::CLOSE());
    OCOMPANY = Value();
    return true;
}

bool HISTORYWIN::PBOK(const Value& from, const Value& upto) {
    MDATEFROM = from, MDATEUPTO = upto;
    LDIRECTFLAG = true;
    return UPDATEPARAM(Value());
}

bool HISTORYWIN::UPDATEPARAM(const Value& window) {
    if (LDIRECTFLAG || !window.is_object()) {
        accounts::update_sales_history(accounts::histupdate_cpp::hu_day(MDATEFROM),
                                       accounts::histupdate_cpp::hu_day(MDATEUPTO));
        return true;
    }
    // The company chosen: the number the lookup returns (the text itself
    // when the lookup is a plain edit).
    // An edit left blank chooses none, whatever row its list stands on.
    const Value lookup = rt::send(window, "GETCONTROL"_sym, {Value("MCOMPANY"_sym)});
    const Value typed = rt::send(window, "GETPARAMVALUE"_sym, {Value("MCOMPANY"_sym)});
    if (rt::alltrim(rt::string_or_text(typed)).empty())
        MCOMPANY = Value("");
    else if (lookup.is_object() && rt::is_access(*lookup.object_value(), "RETURNVALUE"_sym))
        MCOMPANY = rt::access(lookup, "RETURNVALUE"_sym);
    else
        MCOMPANY = typed;
    const Value days = rt::send(window, "GETPARAMVALUE"_sym, {Value("MNODAYS"_sym)});
    MNODAYS = days.is_number() ? static_cast<int64_t>(days.number_value()) : 0;
    RESKNCONST();
    rt::assign(GOSYSCONST, "HISTNODAYS"_sym, Value(MNODAYS));
    SAVEKNCONST();
    const std::string number = rt::alltrim(rt::string_or_text(MCOMPANY));
    Value folder, start, end;
    if (!number.empty()) trade::SETCOMPANY(Value(number), folder, start, end);
    std::string dir = rt::alltrim(rt::string_or_empty(folder));
    if (dir.empty()) {
        core::ui().error_box(GOMAINWINDOW, "Select Company");
        return false;
    }
    const Value app = util::setting_of(GOGLOBALCONST, "APPID"_sym, Value());
    if (auto* a = app.is_object() ? dynamic_cast<APPLICATIONID*>(app.object_value()) : nullptr)
        if (!a->EXECUTABLEDIR().empty()) dir = a->ADDEXECPATH(Value(dir));
    trade::HistoryUpdate u;
    u.direct = false;
    u.folder = dir;
    u.last = end;
    u.confirm = [](double records) {
        return core::ui().yes_no_box(GOMAINWINDOW, "Warning", trade::history_question(records));
    };
    const bool declined = trade::update_history(u).declined;
    // The run kept its marker in the chosen year's settings; the current
    // company goes on with its own.
    RESKNCONST();
    if (declined) return false;
    core::ui().info_box(GOMAINWINDOW, "Information", "Updation Completed");
    // The next year's dialog, opened before this one closes.
    if (GOMAINWINDOW.is_object() && rt::is_method(*GOMAINWINDOW.object_value(), "HISTORYWINDOW"_sym))
        rt::send(GOMAINWINDOW, "HISTORYWINDOW"_sym);
    else
        HISTORYWINDOW({Value(false)});
    return true;
}

const rt::Class& HISTORYWIN::static_class() {
    using H = HISTORYWIN;
    static const rt::Class& c = rt::ClassDef<H>("HISTORYWIN")
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

Value HISTORYWINDOW(rt::Args a) {
    auto w = rt::ref_cast<HISTORYWIN>(rt::create("HISTORYWIN"_sym));
    if (rt::is_true(a[0])) {
        const Value from = a[1].is_date() ? a[1] : util::setting_of(GOGLOBALCONST, "STARTFY"_sym, Value());
        const Value upto = a[2].is_date() ? a[2] : util::setting_of(GOGLOBALCONST, "ENDFY"_sym, Value());
        w->PBOK(from, upto);
    } else {
        w->SHOW(GOMAINWINDOW);
    }
    return Value();
}
