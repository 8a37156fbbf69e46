/*
 * Offers three reports over the inquiry's accounts and starts the one picked. SHOW keeps the
 * account server and heading, lays out the parameter rows and hands over to the base dialog.
 * PUSHOKBUTTON reads the choices back by the same field symbols, builds the lists from the kept
 * server and creates the report. SHOW therefore has to run before OK is pushed, as it is what
 * fills OACC and HEADERLINE.
 */
#include "accounts/windows/inquiry/inqbalprint.h"

#include "accounts/inquiry/balanceprint.h"
#include "accounts/inquiry/names.cls.h"
#include "accounts/windows/inquiry/inqbalprint.names.h"
#include "accounts/windows/inquiry/names.upper.h"
#include "core/fieldtypes.h"
#include "core/names.cls.h"
#include "core/paramrows.h"
#include "platform/dbf/names.cls.h"
#include "platform/gui/messages.h"
#include "platform/runtime/convert.h"
#include "ui/dialogs/paramwin.names.h"

using rt::Value;

Value INQBALPRINT::SHOW(rt::Args a) {
    OACC = a[0];
    HEADERLINE = rt::string_or_empty(a[1]);
    Value self(this);
    using core::ParamKind;
    // The starting choice is held twice and has to agree: the Balances button is true and the
    // group value is "B", the first of B, S, L, which follow the order of the three buttons. The
    // group is added last although it stands in row 1.
    core::add_param_rows(self, {{.row = 2,
                                 .col = 2,
                                 .caption = Value("Balances"),
                                 .caption_width = 10,
                                 .field = ::names::INQBALPRINT::Msg::BAL(),
                                 .field_width = 1,
                                 .value = Value(true),
                                 .spec = core::make_field_spec(::names::platform_dbf::cls::LOGICFS()),
                                 .kind = ParamKind::RadioButton},
                                {.row = 2,
                                 .col = 15,
                                 .caption = Value("Statement"),
                                 .caption_width = 10,
                                 .field = ::names::INQBALPRINT::Msg::STMNT(),
                                 .field_width = 1,
                                 .value = Value(false),
                                 .spec = core::make_field_spec(::names::platform_dbf::cls::LOGICFS()),
                                 .kind = ParamKind::RadioButton},
                                {.row = 2,
                                 .col = 28,
                                 .caption = Value("Ledger"),
                                 .caption_width = 8,
                                 .field = ::names::accounts_windows_inquiry::upper::LEDGER(),
                                 .field_width = 1,
                                 .value = Value(false),
                                 .spec = core::make_field_spec(::names::platform_dbf::cls::LOGICFS()),
                                 .kind = ParamKind::RadioButton},
                                {.row = 1,
                                 .col = 2,
                                 .caption = Value(" "),
                                 .caption_width = 1,
                                 .field = ::names::INQBALPRINT::Msg::REPTYPE(),
                                 .field_width = 35,
                                 .value = Value("B"),
                                 .spec = core::make_field_spec(::names::core::cls::CHARACTER1()),
                                 .kind = ParamKind::RadioGroup,
                                 .extra = Value(rt::Array{Value("B"), Value("S"), Value("L")}),
                                 .extra_lines = 1}});
    DRAWPARAM({Value("Inquire Balance"), Value(), Value(), Value(true)});
    // The base gets no arguments: the server and the heading are this class's own and already
    // kept.
    return PARAMETERDATAWINDOW::SHOW({});
}

Value INQBALPRINT::PUSHOKBUTTON(rt::Args a) {
    Value self(this);
    auto value = [this](const rt::Symbol& f) { return param_value(Value(f)); };
    BAL = rt::is_true(value(names::INQBALPRINT::Msg::BAL()));
    STMNT = rt::is_true(value(names::INQBALPRINT::Msg::STMNT()));
    LEDGER = rt::is_true(value(names::INQBALPRINT::Msg::LEDGER()));
    REPTYPE = rt::string_or_empty(value(names::INQBALPRINT::Msg::REPTYPE()));
    // The lists are built at OK, not at SHOW, so they follow the server as it stands now. Building
    // them moves the inquiry's server to its end.
    const accounts::inquiry::PrintLists lists = accounts::inquiry::print_lists(OACC);
    const Value names(lists.names), accounts(lists.accounts);
    // A report that can't be created leaves OREPORT nil and nothing is sent. Otherwise OREPORT
    // holds the report before EXPOSE runs.
    auto start = [&](const rt::Symbol& cls, rt::Args args) {
        rt::Ref<rt::Object> r = rt::try_create(cls, {self, Value(false), Value(false)});
        OREPORT = r ? Value(r) : Value();
        if (r) rt::send(*r, gui::msg::EXPOSE(), args);
    };
    // At most one report starts, as the flags are tried in turn. Each report takes the lists at
    // its own place: the statement has the accounts fourth, the ledger the names fourth and the
    // accounts fifth, the balances report the accounts first and then the heading.
    if (STMNT)
        start(::names::accounts_windows_inquiry::upper::ACST(), {Value(), Value(false), Value(false), accounts});
    else if (LEDGER)
        start(::names::accounts_windows_inquiry::upper::LEDGER(), {Value(), Value(), Value(false), names, accounts});
    else if (BAL)
        start(::names::accounts_inquiry::cls::ACBAL(), {accounts, Value(HEADERLINE)});
    return PARAMETERDATAWINDOW::PUSHOKBUTTON(a);
}

// The class is built once, on the first call. Being creatable lets rt::create make the window from
// its symbol.
const rt::Class& INQBALPRINT::static_class() {
    using W = INQBALPRINT;
    static const rt::Class& c = rt::ClassDef<W>("INQBALPRINT", ui::PARAMETERDATAWINDOW::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}
