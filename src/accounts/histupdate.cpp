#include "accounts/histupdate.h"

#include <cmath>

#include "core/dbfserver.h"
#include "core/paramrows.h"
#include "core/tabletools.h"
#include "core/ui.h"
#include "platform/gui/messages.h"
#include "platform/gui/values.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "settings/edconst.h"
#include "tables/tablekit.h"
#include "trade/inquiry/history.h"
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
    MDATEFROM = util::setting_of(GOGLOBALCONST, "STARTFY"_sym, Value::empty_date());
    const int32_t after_marker = accounts::histupdate_cpp::marker() + 1;
    if (MDATEFROM.is_date() && MDATEFROM.date_value() < after_marker) MDATEFROM = Value::date(after_marker);
    MDATEUPTO = util::setting_of(GOGLOBALCONST, "ENDFY"_sym, Value::empty_date());
    OPARAMWIN = Value(rt::create("PARAMETERWINDOW"_sym, {owner}));
    core::add_date_range_rows(OPARAMWIN, MDATEFROM, MDATEUPTO);
    rt::send(OPARAMWIN, "DRAWPARAM"_sym,
             {Value("Sales History Updation"), gui::make_point({0, 0}), Value(this), Value(), Value(""), Value(),
              Value(true)});
    return rt::send(OPARAMWIN, gui::msg::SHOW());
}

bool HISTORYWIN::PBOK(const Value& from, const Value& upto) {
    MDATEFROM = from, MDATEUPTO = upto;
    LDIRECTFLAG = true;
    return UPDATEPARAM(Value());
}

bool HISTORYWIN::UPDATEPARAM(const Value& window) {
    if (window.is_object()) {
        MDATEFROM = rt::send(window, "GETPARAMVALUE"_sym, {Value("MDATEFROM"_sym)});
        MDATEUPTO = rt::send(window, "GETPARAMVALUE"_sym, {Value("MDATEUPTO"_sym)});
    }
    accounts::update_sales_history(accounts::histupdate_cpp::hu_day(MDATEFROM),
                                   accounts::histupdate_cpp::hu_day(MDATEUPTO));
    if (!LDIRECTFLAG) core::ui().info_box(GOMAINWINDOW, "Information", "Updation Completed");
    return true;
}

const rt::Class& HISTORYWIN::static_class() {
    using H = HISTORYWIN;
    static const rt::Class& c = rt::ClassDef<H>("HISTORYWIN")
                                    .creatable()
                                    .ivar("OPARAMWIN", &H::OPARAMWIN)
                                    .ivar("MCOMPANY", &H::MCOMPANY)
                                    .ivar("OCOMPANY", &H::OCOMPANY)
                                    .ivar("MDATEFROM", &H::MDATEFROM)
                                    .ivar("MDATEUPTO", &H::MDATEUPTO)
                                    .ivar("LDIRECTFLAG", &H::LDIRECTFLAG)
                                    .ivar("MNODAYS", &H::MNODAYS)
                                    .method("SHOW", &H::SHOW)
                                    .method("PBOK", &H::PBOK)
                                    .method("UPDATEPARAM", &H::UPDATEPARAM)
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
