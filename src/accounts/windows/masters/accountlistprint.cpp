/*
 * Asks how the account list is to be ordered and, for a scheduled list, which schedule, then turns
 * the answers into an AccountListRequest. request_rows() describes the form's controls,
 * SETDEFAULTVALUES_ puts it in the name-wise state, and BUTTONCLICK_ keeps the schedule edit
 * usable only under Scheduled. take_request() finally reads the group and the edit and passes the
 * result to take().
 */
#include "accounts/windows/masters/accountlistprint.h"

#include "accounts/masters/aclistprint.names.h"
#include "accounts/windows/masters/names.control.h"
#include "core/dbfserver.h"
#include "core/names.cls.h"
#include "core/names.var.h"
#include "platform/dbf/names.cls.h"
#include "platform/gui/element.names.h"
#include "platform/gui/messages.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "reports/names.msg.h"
#include "reports/names.var.h"
#include "ui/lookups/names.cls.h"

using rt::Value;

// The first button is on and SCNO starts at 1, and both must agree with MORDER = 1 in
// SETDEFAULTVALUES_. The group's values 1, 2 and 3 follow the row order of the buttons, so moving
// a button row changes which order number it stands for.
std::vector<core::ParamRow> ACLISTPRINT::request_rows() {
    using core::ParamKind;
    auto logic = DBFSERVER::spec(::names::platform_dbf::cls::LOGICFS());
    // The group over the three buttons follows them: it takes the buttons
    // placed before it.
    return {{.row = 2,
             .col = 2,
             .caption = "Name Wise",
             .caption_width = 10,
             .field = names::core::var::MNAME(),
             .field_width = 1,
             .value = Value(true),
             .spec = logic,
             .kind = ParamKind::RadioButton},
            {.row = 2,
             .col = 14,
             .caption = "Code Wise",
             .caption_width = 10,
             .field = names::accounts_windows_masters::control::MCODE(),
             .field_width = 1,
             .value = Value(false),
             .spec = logic,
             .kind = ParamKind::RadioButton},
            {.row = 2,
             .col = 26,
             .caption = "Scheduled",
             .caption_width = 10,
             .field = names::accounts_windows_masters::control::MSCHEDULED(),
             .field_width = 1,
             .value = Value(false),
             .spec = logic,
             .kind = ParamKind::RadioButton},
            {.row = 1,
             .col = 1,
             .caption = "         ",
             .caption_width = 1,
             .field = names::accounts_windows_masters::control::SCNO(),
             .field_width = 38,
             .value = Value(1),
             .spec = DBFSERVER::spec(::names::core::cls::NUMERIC1()),
             .kind = ParamKind::RadioGroup,
             .extra = Value(rt::Array{Value(1), Value(2), Value(3)}),
             .extra_lines = 1.1},
            {.row = 3,
             .col = 2,
             .caption = "Schedule Name",
             .caption_width = 12,
             .field = names::ACLISTREPORT::Msg::MSCNAME(),
             .field_width = 25,
             .value = Value(std::string(40, ' ')),
             .spec = DBFSERVER::spec(::names::core::cls::CHARACTER40()),
             .kind = ParamKind::Edit,
             .actual = names::ui_lookups::cls::ESCHEDULENAMESLE()}};
}

// Incoming arguments are ignored; the title is fixed here.
Value ACLISTPRINT::EXPOSE_(rt::Args) { return EXPOSE({Value("Account List")}); }

// Switching off also blanks the edit, so a schedule name typed under Scheduled doesn't linger
// after a change to Code Wise. The 40 spaces match the CHARACTER40 value the row starts with.
// Switching on leaves the text alone, and a form without the edit is left as it is.
void ACLISTPRINT::schedule_edit(bool on) {
    Value edit = GETCONTROL({Value(names::ACLISTREPORT::Msg::MSCNAME())});
    if (!edit.is_object()) return;
    if (!on) rt::assign(edit, gui::msg::VALUE(), Value(std::string(40, ' ')));
    rt::send(edit, on ? gui::msg::ENABLE() : gui::msg::DISABLE());
}

// The accounts are opened before the schedule edit is sent CREATETABLE, and both steps come before
// the general POSTINIT.
Value ACLISTPRINT::POSTINIT_(rt::Args a) {
    open_accounts();
    Value edit = GETCONTROL({Value(names::ACLISTREPORT::Msg::MSCNAME())});
    if (edit.is_object()) rt::try_send(edit, names::reports::msg::CREATETABLE());
    return POSTINIT(a);
}

// The name-wise state is set before the inherited defaults run, with the schedule edit blank and
// disabled and the schedule number 0.
Value ACLISTPRINT::SETDEFAULTVALUES_(rt::Args a) {
    MORDER = 1;
    schedule_edit(false);
    MSCNUMBER = 0;
    return ACLISTREPORT::SETDEFAULTVALUES(a);
}

// Names are compared in upper case. A click on any other control leaves the schedule edit
// unchanged, and each click is still passed on to BUTTONCLICK.
Value ACLISTPRINT::BUTTONCLICK_(rt::Args a) {
    Value clicked = a[1];
    if (clicked.is_object()) {
        const std::string name = rt::upper(rt::string_or_text(rt::access(clicked, names::gui::Element::Msg::NAME())));
        if (name == "MSCHEDULED")
            schedule_edit(true);
        else if (name == "MCODE" || name == "MNAME")
            schedule_edit(false);
    }
    return BUTTONCLICK(a);
}

// The edit is read whatever the order is; under the other two orders schedule_edit(false) has
// already blanked its text. A RETURNVALUE of 12 gives schedule 12, and one that isn't a number
// gives 0. Without the edit, the schedule fields keep the request's own defaults.
void ACLISTPRINT::take_request(const reports::Request& q) {
    accounts::masters::AccountListRequest r{
        .order = static_cast<int32_t>(q.number(names::accounts_windows_masters::control::SCNO()))};
    Value edit = GETCONTROL({Value(names::ACLISTREPORT::Msg::MSCNAME())});
    if (edit.is_object()) {
        r.schedule_name = rt::string_or_text(rt::access(edit, names::reports::var::DISPLAYVALUE()));
        const Value number = rt::access(edit, names::reports::var::RETURNVALUE());
        r.schedule = number.is_number() ? static_cast<int32_t>(number.number_value()) : 0;
    }
    take(r);
}

const rt::Class& ACLISTPRINT::static_class() {
    using R = ACLISTPRINT;
    // Built once, on the first call; asking for the parent's class in the initializer means
    // ACLISTREPORT is built before it.
    static const rt::Class& c =
        rt::ClassDef<R>("ACLISTPRINT", ACLISTREPORT::static_class()).creatable().declared().build();
    return c;
}
