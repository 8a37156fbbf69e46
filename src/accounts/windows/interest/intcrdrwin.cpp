#include "accounts/windows/interest/intcrdrwin.h"

#include "accounts/interest/latepay.h"
#include "accounts/names.var.h"
#include "accounts/windows/interest/intcrdrwin.names.h"
#include "accounts/windows/interest/names.cls.h"
#include "core/context.h"
#include "core/globalconst.names.h"
#include "platform/dbf/messages.h"
#include "platform/gui/event.h"
#include "platform/gui/messages.h"
#include "platform/gui/model.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "tables/accounts/names.cls.h"
#include "tables/accounts/returns.names.h"
#include "tables/accounts/vouchers.names.h"
#include "trade/vatwork.h"
#include "ui/controls/names.cls.h"
#include "ui/formdecl.h"
#include "ui/lookups/names.cls.h"
#include "util/context.h"
#include "util/params.h"

namespace lkc = names::ui_lookups::cls;
namespace uic = names::ui_controls::cls;

using rt::Value;

namespace INTCRDRWIN_decl {

using gui::ControlKind;
constexpr uint32_t kEdit = gui::ES_AUTOHSCROLL | gui::WS_BORDER;

constexpr ui::ControlDecl kControls[] = {
    {100, "ODCGROUPBOX1", &uic::TBGROUPBOX, ControlKind::GroupBox, "Receipt Date", {6, 4, 230, 30}},
    {101, "ODCDATEFROM", &uic::TBFIXEDTEXT, ControlKind::Text, "From", {12, 17, 22, 10}},
    {102, "ODCMDATEFROM", &uic::TBDATESLE, ControlKind::Edit, "", {36, 15, 60, 12}, kEdit, "From"},
    {103, "ODCDATEUPTO", &uic::TBFIXEDTEXT, ControlKind::Text, "UpTo", {110, 17, 22, 10}},
    {104, "ODCMDATEUPTO", &uic::TBDATESLE, ControlKind::Edit, "", {134, 15, 60, 12}, kEdit, "UpTo"},
    {105, "ODCFIXEDTEXT1", &uic::TBFIXEDTEXT, ControlKind::Text, "Collect Debit Note For", {6, 42, 100, 10}},
    {106, "OCCPBSERIES", &uic::TBPUSHBUTTON, ControlKind::PushButton, "&Series", {110, 40, 50, 14}, 0, "Series"},
    {107, "ODCFIXEDTEXT2", &uic::TBFIXEDTEXT, ControlKind::Text, "Select Debit Note Voucher", {6, 60, 100, 10}},
    {108, "ODCMVHVTNAME", &lkc::EVNTYPENAMESLE, ControlKind::Edit, "", {110, 58, 100, 12}, kEdit, "Debit Note Voucher"},
    {109, "ODCMVHVTSERIES", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {214, 58, 22, 12}, kEdit},
    {110, "ODCFIXEDTEXT3", &uic::TBFIXEDTEXT, ControlKind::Text, "Consider Due Amount  >", {6, 76, 100, 10}},
    {111, "ODCCONDUEAMT", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {110, 74, 60, 12}, kEdit, "Due Amount"},
    {112, "ODCFIXEDTEXT4", &uic::TBFIXEDTEXT, ControlKind::Text, "Interest Rate (Annually)", {6, 92, 100, 10}},
    {113, "ODCMINTRATE", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {110, 90, 30, 12}, kEdit, "Interest Rate"},
    {114, "OCCPBOK", &uic::TBPUSHBUTTON, ControlKind::PushButton, "&Ok", {186, 108, 50, 14}, 0, "Ok"},
};
constexpr ui::WindowDecl kWindow{"IntCrDrWin", {0, 0, 242, 128}, "Interest Debit Note", {"MS Shell Dlg", 8}, kControls};

// The dates and the rate as the interest rows hold them; the amount as a
// bill's amount (13 digits, 2 decimals).
constexpr ui::FieldBinding kBindings[] = {
    {&names::INTCRDRWIN::Ctl::ODCMDATEFROM, &names::INTCRDR::Fld::RCPTDT},
    {&names::INTCRDRWIN::Ctl::ODCMDATEUPTO, &names::INTCRDR::Fld::RCPTDT},
    {&names::INTCRDRWIN::Ctl::ODCCONDUEAMT, &names::INTCRDR::Fld::NETAMT},
    {&names::INTCRDRWIN::Ctl::ODCMINTRATE, &names::INTCRDR::Fld::INTRATE},
};
constexpr ui::FieldsDecl kFields{&names::tables_accounts::cls::INTCRDR, kBindings};

}  // namespace INTCRDRWIN_decl

namespace intcrdrwin_cpp {

Value value_of(rt::Object& w, const rt::Symbol& m) { return rt::access(ui::control(w, m), gui::msg::VALUE()); }
void set_value(rt::Object& w, const rt::Symbol& m, const Value& v) {
    rt::assign(ui::control(w, m), gui::msg::VALUE(), v);
}
double number(const Value& v) { return v.is_number() ? v.number_value() : 0.0; }

}  // namespace intcrdrwin_cpp

using namespace intcrdrwin_cpp;

Value INTCRDRWIN::INIT(rt::Args a) {
    begin(INTCRDRWIN_decl::kWindow, a);
    ui::give_field_specs(*this, INTCRDRWIN_decl::kFields);
    finish(INTCRDRWIN_decl::kWindow, a);
    return Value();
}

Value INTCRDRWIN::POSTINIT(rt::Args a) {
    RESTPARAMSOFCLASSUSER(Value(this), Value("INTCRDR.REP"),
                          {Value(::names::INTCRDRWIN::Msg::MVTSERIES()), Value(::names::INTCRDRWIN::Msg::MVTTYPE()),
                           Value(::names::INTCRDRWIN::Msg::MCONDUEAMT()), Value(::names::INTCRDRWIN::Msg::MINTRATE())});
    intcrdrwin_cpp::set_value(*this, names::INTCRDRWIN::Ctl::ODCMDATEFROM(),
                              core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::STARTFY()));
    intcrdrwin_cpp::set_value(*this, names::INTCRDRWIN::Ctl::ODCMDATEUPTO(), Value::date(util::current_date()));
    intcrdrwin_cpp::set_value(
        *this, names::INTCRDRWIN::Ctl::ODCMINTRATE(),
        number(MINTRATE) != 0 ? MINTRATE
                              : Value(number(core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::INTRATE()))));
    intcrdrwin_cpp::set_value(*this, names::INTCRDRWIN::Ctl::ODCCONDUEAMT(),
                              number(MCONDUEAMT) != 0 ? MCONDUEAMT : Value(100.0));
    Value types = ui::control(*this, ::names::INTCRDRWIN::Ctl::ODCMVHVTNAME());
    if (types.is_object() && rt::is_assign(*types.object_value(), dbf::msg::FILTER()))
        rt::assign(types, dbf::msg::FILTER(), Value("Empty(VTWBLOCK)"));
    intcrdrwin_cpp::set_value(*this, names::INTCRDRWIN::Ctl::ODCMVHVTSERIES(), MVTTYPE);
    return ui::TBDATAWINDOW::POSTINIT(a);
}

Value INTCRDRWIN::SHOW(rt::Args a) {
    SHOWINCENTER({});
    return ui::TBDATAWINDOW::SHOW(a);
}

Value INTCRDRWIN::EDITFOCUSCHANGE(gui::EVENT* e) {
    Value r = ui::TBDATAWINDOW::EDITFOCUSCHANGE(e);
    // The voucher type chosen by name gives its series.
    Value name = ui::control(*this, ::names::INTCRDRWIN::Ctl::ODCMVHVTNAME());
    if (name.is_object() && rt::is_access(*name.object_value(), names::accounts::var::TBSERVER())) {
        Value s = rt::access(name, names::accounts::var::TBSERVER());
        if (s.is_object() &&
            !rt::alltrim(rt::string_or_empty(intcrdrwin_cpp::value_of(*this, names::INTCRDRWIN::Ctl::ODCMVHVTNAME())))
                 .empty())
            intcrdrwin_cpp::set_value(*this, names::INTCRDRWIN::Ctl::ODCMVHVTSERIES(),
                                      rt::send(s, dbf::msg::FIELDGET(), {Value(names::VNTYPE::Fld::VTSERIES())}));
    }
    return r;
}

Value INTCRDRWIN::KEYUP(gui::KEYEVENT* e) {
    Value r = ui::TBDATAWINDOW::KEYUP(e);
    gui::Model& m = gui::model();
    if (e && e->KEYCODE() == gui::VK_ESCAPE && !m.key_down(gui::VK_MENU) && !m.key_down(gui::VK_CONTROL) &&
        !m.key_down(gui::VK_SHIFT) && alive())
        DESTROY({});
    return r;
}

Value INTCRDRWIN::PBSERIES(rt::Args) {
    std::string choice = rt::string_or_empty(MVTSERIES);
    rt::Array rows;
    trade::VoucherSeriesPicker o;
    o.position = Value(rt::Array{Value(0), Value(0)});
    o.owner = Value(this);
    if (GETVTSERIES(choice, rows, o)) {
        MVTSERIES = Value(choice);
        MVTSRRNGARRAY = Value(rows);
    }
    return Value(true);
}

bool INTCRDRWIN::CREATEDATA() {
    accounts::interest::Collection c;
    const Value from = intcrdrwin_cpp::value_of(*this, names::INTCRDRWIN::Ctl::ODCMDATEFROM()),
                upto = intcrdrwin_cpp::value_of(*this, names::INTCRDRWIN::Ctl::ODCMDATEUPTO());
    c.from = from.is_date() ? from.date_value() : 0;
    c.upto = upto.is_date() ? upto.date_value() : 0;
    c.series = rt::string_or_empty(MVTSERIES);
    c.threshold = number(intcrdrwin_cpp::value_of(*this, names::INTCRDRWIN::Ctl::ODCCONDUEAMT()));
    c.rate = number(intcrdrwin_cpp::value_of(*this, names::INTCRDRWIN::Ctl::ODCMINTRATE()));
    accounts::interest::collect(c);
    return true;
}

Value INTCRDRWIN::PBOK(rt::Args) {
    rt::Ref<INTCRDRWIN> keep(this);
    CREATEDATA();
    MVTTYPE = Value(rt::string_or_empty(intcrdrwin_cpp::value_of(*this, names::INTCRDRWIN::Ctl::ODCMVHVTSERIES())));
    SAVEPARAMSUSER(
        Value("INTCRDR.REP"),
        {MVTSERIES, MVTTYPE, Value(number(intcrdrwin_cpp::value_of(*this, names::INTCRDRWIN::Ctl::ODCCONDUEAMT()))),
         Value(number(intcrdrwin_cpp::value_of(*this, names::INTCRDRWIN::Ctl::ODCMINTRATE())))});
    const Value series = MVTTYPE;
    DESTROY({});
    Value list(rt::create(names::accounts_windows_interest::cls::INTCRDRBROWSER(), {GOMAINWINDOW}));
    if (list.is_object()) rt::send(list, gui::msg::SHOW(), {Value(), series});
    return Value(true);
}

const rt::Class& INTCRDRWIN::static_class() {
    using W = INTCRDRWIN;
    static const rt::Class& c =
        ui::window_class<W>("INTCRDRWIN", ui::TBDATAWINDOW::static_class(), INTCRDRWIN_decl::kWindow)
            .declared()
            .build();
    return c;
}
