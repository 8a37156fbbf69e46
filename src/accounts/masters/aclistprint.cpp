#include "accounts/masters/aclistprint.h"

#include "accounts/lookups.h"
#include "core/dbfserver.h"
#include "core/paramrows.h"
#include "names/accounts_bank/PDCREPORT.h"
#include "names/accounts_masters/ACLISTPRINT.h"
#include "names/accounts_masters/control.h"
#include "names/core/DBFSERVER.h"
#include "names/core/FONTCONSTCLASS.h"
#include "names/platform_gui/msg.h"
#include "names/reports/TBARRAY.h"
#include "names/reports/msg.h"
#include "names/reports/value.h"
#include "names/reports/var.h"
#include "names/tables_accounts/SCHEDULE.h"
#include "names/tables_accounts/cls.h"
#include "names/util/upper.h"
#include "platform/dbf/messages.h"
#include "platform/gui/messages.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "reports/reportcol.h"
#include "tables/kit/byname.h"

using rt::Value;

namespace ACLISTPRINT_decl {

using reports::ColumnDecl;

// By name and by code the schedule's number ends the row; under schedule
// headings it is left out.
const reports::ReportDecl kListed{
    .title = "Account List",
    .columns = {{.name = "SNOCOL", .caption = "S.No.", .spec = "NUMERICFS(9,0)", .alignment = 2},
                {.name = "CODECOL", .caption = "Code", .spec = "CHARACTERFS(12)", .alignment = 1},
                {.name = "NAMECOL", .caption = "Name", .spec = "CHARACTERFS(51)", .alignment = 1},
                {.name = "STATIONCOL", .caption = "Station", .spec = "CHARACTERFS(34)", .alignment = 1},
                {.name = "CRDAYSCOL", .caption = "Cr.Days", .spec = "NUMERICFS(12,0)", .alignment = 2},
                {.name = "SCHCOL", .caption = "Schedule", .spec = "CHARACTERFS(8)", .alignment = 2}},
    .compressed = true,
};
const reports::ReportDecl kScheduled{
    .title = "Account List",
    .columns = {{.name = "SNOCOL", .caption = "S.No.", .spec = "NUMERICFS(9,0)", .alignment = 2},
                {.name = "CODECOL", .caption = "Code", .spec = "CHARACTERFS(12)", .alignment = 1},
                {.name = "NAMECOL", .caption = "Name", .spec = "CHARACTERFS(51)", .alignment = 1},
                {.name = "STATIONCOL", .caption = "Station", .spec = "CHARACTERFS(34)", .alignment = 1},
                {.name = "CRDAYSCOL", .caption = "Cr.Days", .spec = "NUMERICFS(12,0)", .alignment = 2}},
    .compressed = true,
};

int32_t whole(const Value& v) { return v.is_number() ? static_cast<int32_t>(v.number_value()) : 0; }

}  // namespace ACLISTPRINT_decl

const reports::ReportDecl* ACLISTPRINT::declared_report() const {
    return MORDER == 3 ? &ACLISTPRINT_decl::kScheduled : &ACLISTPRINT_decl::kListed;
}

std::vector<core::ParamRow> ACLISTPRINT::request_rows() {
    using core::ParamKind;
    auto logic = DBFSERVER::spec("LOGICFS");
    // The group over the three buttons follows them: it takes the buttons
    // placed before it.
    return {{.row = 2,
             .col = 2,
             .caption = "Name Wise",
             .caption_width = 10,
             .field = "MNAME",
             .field_width = 1,
             .value = Value(true),
             .spec = logic,
             .kind = ParamKind::RadioButton},
            {.row = 2,
             .col = 14,
             .caption = "Code Wise",
             .caption_width = 10,
             .field = "MCODE",
             .field_width = 1,
             .value = Value(false),
             .spec = logic,
             .kind = ParamKind::RadioButton},
            {.row = 2,
             .col = 26,
             .caption = "Scheduled",
             .caption_width = 10,
             .field = "MSCHEDULED",
             .field_width = 1,
             .value = Value(false),
             .spec = logic,
             .kind = ParamKind::RadioButton},
            {.row = 1,
             .col = 1,
             .caption = "         ",
             .caption_width = 1,
             .field = "SCNO",
             .field_width = 38,
             .value = Value(1),
             .spec = DBFSERVER::spec("NUMERIC1"),
             .kind = ParamKind::RadioGroup,
             .extra = Value(rt::Array{Value(1), Value(2), Value(3)}),
             .extra_lines = 1.1},
            {.row = 3,
             .col = 2,
             .caption = "Schedule Name",
             .caption_width = 12,
             .field = "MSCNAME",
             .field_width = 25,
             .value = Value(std::string(40, ' ')),
             .spec = DBFSERVER::spec("CHARACTER40"),
             .kind = ParamKind::Edit,
             .actual = accounts::account_lookup(accounts::AccountLookup::ScheduleName)}};
}

Value ACLISTPRINT::EXPOSE_(rt::Args) { return EXPOSE({Value("Account List")}); }

void ACLISTPRINT::open_accounts() {
    if (OACCOUNT.is_object()) return;
    OACCOUNT = Value(tables::open_table(names::util::upper::ACCOUNT(), {Value(), Value(), Value(true)}));
    if (OACCOUNT.is_object()) rt::send(OACCOUNT, dbf::msg::SUSPENDNOTIFICATION());
}

void ACLISTPRINT::schedule_edit(bool on) {
    Value edit = GETCONTROL({Value(names::accounts_masters::ACLISTPRINT::MSCNAME())});
    if (!edit.is_object()) return;
    if (!on) rt::assign(edit, gui::msg::VALUE(), Value(std::string(40, ' ')));
    rt::send(edit, on ? gui::msg::ENABLE() : gui::msg::DISABLE());
}

Value ACLISTPRINT::POSTINIT_(rt::Args a) {
    open_accounts();
    Value edit = GETCONTROL({Value(names::accounts_masters::ACLISTPRINT::MSCNAME())});
    if (edit.is_object()) rt::try_send(edit, names::reports::msg::CREATETABLE());
    return POSTINIT(a);
}

Value ACLISTPRINT::SETDEFAULTVALUES_(rt::Args a) {
    MORDER = 1;
    schedule_edit(false);
    MSCNUMBER = 0;
    return SETDEFAULTVALUES(a);
}

Value ACLISTPRINT::BUTTONCLICK_(rt::Args a) {
    Value clicked = a[1];
    if (clicked.is_object()) {
        const std::string name = rt::upper(rt::string_or_text(rt::access(clicked, names::platform_gui::msg::NAME())));
        if (name == "MSCHEDULED")
            schedule_edit(true);
        else if (name == "MCODE" || name == "MNAME")
            schedule_edit(false);
    }
    return BUTTONCLICK(a);
}

void ACLISTPRINT::take_request(const reports::Request& q) {
    MORDER = static_cast<int32_t>(q.number(names::accounts_masters::control::SCNO()));
    if (MORDER < 1 || MORDER > 3) MORDER = 1;
    Value edit = GETCONTROL({Value(names::accounts_masters::ACLISTPRINT::MSCNAME())});
    MSCNAME.clear();
    MSCNUMBER = 0;
    if (edit.is_object()) {
        MSCNAME = rt::string_or_text(rt::access(edit, names::reports::var::DISPLAYVALUE()));
        MSCNUMBER = ACLISTPRINT_decl::whole(rt::access(edit, names::reports::var::RETURNVALUE()));
    }
}

Value ACLISTPRINT::DETAILLINE(rt::Args a) {
    if (!rows_) return Value(false);
    std::vector<Value> values(a.begin(), a.begin() + a.size());
    if (MORDER == 3 && values.size() > 5) values.resize(5);
    rows_->add(std::span<const Value>(values));
    return Value(true);
}

void ACLISTPRINT::produce(reports::Rows& rows) {
    open_accounts();
    auto* accounts = dynamic_cast<DBFSERVER*>(OACCOUNT.object_value());
    if (!accounts || !accounts->used()) return;
    rows_ = &rows;
    auto text = [&](const char* f) { return accounts->get(rt::Symbol(f)); };
    if (MORDER == 3) {
        accounts->lib_setorder(Value("AC_SC"));
        rt::Ref<DBFSERVER> schedules = tables::open_table(names::tables_accounts::cls::SCHEDULE(),
                                                          {Value(), Value(), Value(true), Value(), Value("SC_SR")});
        if (schedules && schedules->used()) {
            rt::send(Value(schedules), dbf::msg::SUSPENDNOTIFICATION());
            if (MSCNUMBER == 0)
                schedules->go_top();
            else
                schedules->seek(Value(MSCNUMBER), false);
            const Value font = rt::access(*this, gui::msg::FONT());
            auto code = [&](rt::Symbol c) {
                return font.is_object() && rt::is_access(*font.object_value(), c)
                           ? rt::string_or_text(rt::access(font, c))
                           : std::string();
            };
            while (rows.going() && !schedules->eof()) {
                rows.heading(
                    code(names::core::FONTCONSTCLASS::DS()) +
                    rt::rtrim(rt::string_or_empty(schedules->get(names::tables_accounts::SCHEDULE::field::SCNAME()))) +
                    code(names::core::FONTCONSTCLASS::DS_OFF()));
                const int32_t number =
                    ACLISTPRINT_decl::whole(schedules->get(names::tables_accounts::SCHEDULE::field::SCISNO()));
                const bool sheet =
                    rt::string_or_empty(schedules->get(names::tables_accounts::SCHEDULE::field::SCCODE())) == "B";
                accounts->seek(Value(rt::padl(std::to_string(number), 3, '0')), true);
                for (int32_t serial = 1;
                     rows.going() && !accounts->eof() && ACLISTPRINT_decl::whole(text("ACSCISNO")) == number;
                     ++serial, accounts->skip(1))
                    DETAILLINE({Value(serial), text("ACISNO"), text("ACPNAME"), sheet ? text("ACSTATION") : Value(),
                                sheet ? text("ACCREDITDY") : Value()});
                if (MSCNUMBER != 0) break;
                schedules->skip(1);
            }
            schedules->CLOSE();
        }
    } else {
        accounts->lib_setorder(Value(MORDER == 2 ? 2 : 1));
        accounts->go_top();
        for (int32_t serial = 1; !accounts->eof() && rows.going(); ++serial, accounts->skip(1))
            DETAILLINE({Value(serial), text("ACISNO"), text("ACPNAME"), text("ACSTATION"), text("ACCREDITDY"),
                        Value(std::to_string(ACLISTPRINT_decl::whole(text("ACSCISNO"))))});
    }
    rows_ = nullptr;
}

Value ACLISTPRINT::DEFINECOLUMNS_(rt::Args a) {
    Value r = DEFINECOLUMNS(a);
    // The serial prints in the small font, the other columns run on in the
    // font before them.
    const Value list = COLUMNLIST;
    const Value count = list.is_array()    ? Value(static_cast<int32_t>(list.array_value().size()))
                        : list.is_object() ? rt::send(list, names::core::DBFSERVER::COUNT())
                                           : Value(0);
    for (int32_t i = 1; i <= ACLISTPRINT_decl::whole(count); ++i) {
        const Value column =
            list.is_array() ? list.array_value().get(i) : rt::send(list, names::reports::TBARRAY::GET(), {Value(i)});
        if (auto* c = dynamic_cast<TBREPORTCOL*>(column.object_value());
            c && c->SYMNAME == names::accounts_bank::PDCREPORT::SNOCOL())
            c->FONTNAME = names::reports::value::FONTSMALL();
    }
    return r;
}

Value ACLISTPRINT::DESTROY_(rt::Args a) {
    if (OACCOUNT.is_object()) rt::send(OACCOUNT, dbf::msg::CLOSE());
    OACCOUNT = Value();
    return DESTROY(a);
}

const rt::Class& ACLISTPRINT::static_class() {
    using R = ACLISTPRINT;
    static const rt::Class& c = rt::ClassDef<R>("ACLISTPRINT", TBWINREPORT::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}
