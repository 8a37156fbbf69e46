#include "accounts/bank/pdclprint.h"

#include "accounts/bank/schedulepicker.h"
#include "accounts/lookups.h"
#include "core/dbfserver.h"
#include "core/paramrows.h"
#include "core/ui.h"
#include "names/accounts/var.h"
#include "names/accounts_bank/PDCLPRINT.h"
#include "names/reports/TBARRAY.h"
#include "names/reports/TBWINREPORT.h"
#include "names/reports/msg.h"
#include "names/reports/var.h"
#include "names/tables_accounts/ACCOUNT.h"
#include "names/tables_accounts/PDCHDR.h"
#include "names/trade/var.h"
#include "platform/gui/messages.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "tables/accounts/walks.h"
#include "tables/kit/values.h"

using rt::Value;

namespace PDCLPRINT_decl {

using reports::ColumnDecl;

// The six columns, with the cheque-date column printed only over a range
// of more than one day and the account name only in the plain list.
std::vector<ColumnDecl> columns(bool dates, bool names) {
    return {{.name = "ENTRYCOL", .caption = "Ent.No.", .spec = "NUMERICFS(6,0)", .alignment = 2},
            {.name = "CHQNOCOL", .caption = "Cheque No.", .spec = "CHARACTER10"},
            {.name = "CHQDTCOL", .caption = "Date", .spec = "DATEFSYY", .printable = dates},
            {.name = "BANKCOL", .caption = "Bank Name & Branch", .spec = "CHARACTERFS(22)"},
            {.name = "ACNAMECOL", .caption = "Account Name", .spec = "CHARACTERFS(30)", .printable = names},
            {.name = "CHQAMTCOL", .caption = "Amount", .spec = "NUMERICFS(13,2)", .total = true, .alignment = 2}};
}

const reports::ReportDecl kDecls[4] = {
    {.title = "Post Dated Cheques List", .columns = columns(false, false), .total_line = false},
    {.title = "Post Dated Cheques List", .columns = columns(false, true), .total_line = false},
    {.title = "Post Dated Cheques List", .columns = columns(true, false), .total_line = false},
    {.title = "Post Dated Cheques List", .columns = columns(true, true), .total_line = false},
};

}  // namespace PDCLPRINT_decl

namespace pdclprint_cpp {

int32_t day_of(const Value& v) { return v.is_date() ? v.date_value() : 0; }
std::string dtoc(const Value& v) { return rt::dtoc(day_of(v), rt::settings().date_format); }

rt::Ref<DBFSERVER> open_list_table(const char* cls, const char* order) {
    return rt::ref_cast<DBFSERVER>(rt::create(
        rt::Symbol(cls), {Value(), Value(), Value(true), Value(), Value(order), Value(), Value(), Value(true)}));
}

// The bank column (the fourth after the engine's own first).
Value bank_column(TBWINREPORT& r) { return rt::send(r.COLUMNLIST, ::names::reports::TBARRAY::GET(), {Value(5)}); }

}  // namespace pdclprint_cpp

using namespace pdclprint_cpp;

const reports::ReportDecl* PDCLPRINT::declared_report() const {
    const bool dates = day_of(DATEFROM) != day_of(DATEUPTO);
    return &PDCLPRINT_decl::kDecls[(dates ? 2 : 0) + (ACCWISE ? 0 : 1)];
}

Value PDCLPRINT::EXPOSE_(rt::Args) {
    LSHOWPARAM = true;
    LGETDATERANGE = true;
    LWIN = true;
    return TBWINREPORT::EXPOSE({Value("Post Dated Cheques List")});
}

std::vector<core::ParamRow> PDCLPRINT::request_rows() {
    if (!LWIN) return {};
    return {{.row = 2,
             .col = 2,
             .caption = Value("Consider Entry Date"),
             .caption_width = 15,
             .field = "CONSENTDT",
             .field_width = 1,
             .value = Value(CONSENTDT),
             .kind = core::ParamKind::CheckBox},
            {.row = 3,
             .col = 2,
             .caption = Value("Account Wise"),
             .caption_width = 15,
             .field = "ACCWISE",
             .field_width = 1,
             .value = Value(ACCWISE),
             .kind = core::ParamKind::CheckBox},
            {.row = 4,
             .col = 2,
             .caption = Value("Schedule Name : "),
             .caption_width = 15,
             .field = "MSCNAME",
             .field_width = 30,
             .value = Value(MSCNAME),
             .spec = DBFSERVER::spec("CHARACTER40"),
             .actual = accounts::account_lookup(accounts::AccountLookup::ScheduleName),
             .help = Value("Report Parameters, Schedule Name")},
            {.row = 5,
             .col = 2,
             .caption = Value("&Account List..."),
             .caption_width = 11,
             .field = "PBACLIST",
             .field_width = 11,
             .kind = core::ParamKind::PushButton,
             .help = Value("Report Parameters, Account List")}};
}

Value PDCLPRINT::POSTINIT_(rt::Args a) {
    if (LWIN) {
        const Value schedule = rt::send(*this, ::names::reports::TBWINREPORT::GETCONTROL(),
                                        {Value(::names::accounts_bank::PDCLPRINT::MSCNAME())});
        // The schedule list the edit opens, where the program has it.
        const Value list =
            schedule.is_object() && rt::is_access(*schedule.object_value(), ::names::accounts::var::TBTABLESYM())
                ? rt::access(schedule, ::names::accounts::var::TBTABLESYM())
                : Value();
        if (list.is_symbol() && rt::is_class(list.symbol_value())) {
            rt::send(schedule, ::names::reports::msg::CREATETABLE());
            rt::assign(schedule, ::names::reports::var::RETURNVALUE(), Value(MSCISNO));
        }
        const Value wise = rt::send(*this, ::names::reports::TBWINREPORT::GETCONTROL(),
                                    {Value(::names::accounts_bank::PDCLPRINT::ACCWISE())});
        if (wise.is_object()) rt::assign(wise, gui::msg::VALUE(), Value(false));
        for (rt::Symbol m :
             {::names::accounts_bank::PDCLPRINT::MSCNAME(), ::names::accounts_bank::PDCLPRINT::PBACLIST()}) {
            const Value c = rt::send(*this, ::names::reports::TBWINREPORT::GETCONTROL(), {Value(m)});
            if (c.is_object()) rt::send(c, gui::msg::DISABLE());
        }
    }
    return TBWINREPORT::POSTINIT(a);
}

Value PDCLPRINT::BUTTONCLICK_(rt::Args a) {
    const Value wise = rt::send(*this, ::names::reports::TBWINREPORT::GETCONTROL(),
                                {Value(::names::accounts_bank::PDCLPRINT::ACCWISE())});
    const bool on = wise.is_object() && rt::is_true(rt::access(wise, gui::msg::VALUE()));
    for (rt::Symbol m : {::names::accounts_bank::PDCLPRINT::MSCNAME(), ::names::accounts_bank::PDCLPRINT::PBACLIST()}) {
        const Value c = rt::send(*this, ::names::reports::TBWINREPORT::GETCONTROL(), {Value(m)});
        if (c.is_object()) rt::send(c, on ? gui::msg::ENABLE() : gui::msg::DISABLE());
    }
    return TBWINREPORT::BUTTONCLICK(a);
}

bool PDCLPRINT::TBSLEVALID_MSCNAME(rt::Args) {
    const Value schedule = rt::send(*this, ::names::reports::TBWINREPORT::GETCONTROL(),
                                    {Value(::names::accounts_bank::PDCLPRINT::MSCNAME())});
    const Value n = schedule.is_object() ? rt::access(schedule, ::names::reports::var::RETURNVALUE()) : Value();
    MSCISNO = n.is_number() ? static_cast<int32_t>(n.number_value()) : 0;
    return true;
}

Value PDCLPRINT::PBACLIST(rt::Args) {
    rt::Array texts, flags;
    double previous = REPACSC;
    ScheduleAccountPick how;
    how.caption = "Select Accounts";
    how.initial_mark = true;
    how.sub_schedules = true;
    how.owner = PARAMWINDOW();
    if (SCSUBSCARRAY(texts, flags, MSCISNO, previous, how)) {
        ACARRAY = texts;
        ACFLGARRAY = flags;
        REPACSC = MSCISNO;
    }
    return Value(true);
}

void PDCLPRINT::take_request(const reports::Request& q) {
    if (!LWIN) return;
    CONSENTDT = q.flag(::names::accounts_bank::PDCLPRINT::CONSENTDT());
}

Value PDCLPRINT::UPDATEPARAM_(rt::Args a) {
    if (LWIN) {
        ACCWISE = rt::is_true(rt::send(*this, ::names::reports::TBWINREPORT::GETPARAMVALUE(),
                                       {Value(::names::accounts_bank::PDCLPRINT::ACCWISE())}));
        bool any = false;
        for (size_t i = 1; i <= ACFLGARRAY.size(); ++i) {
            const Value& row = ACFLGARRAY.at(i);
            any = any || (row.is_array() && rt::is_true(row.array_value().get(2)));
        }
        if (ACCWISE && !any) {
            core::ui().error_box(PARAMWINDOW(), "Select Account Name From Account List");
            return Value(false);
        }
        const Value schedule = rt::send(*this, ::names::reports::TBWINREPORT::GETCONTROL(),
                                        {Value(::names::accounts_bank::PDCLPRINT::MSCNAME())});
        if (schedule.is_object() && rt::is_access(*schedule.object_value(), ::names::reports::var::DISPLAYVALUE())) {
            MSCNAME = rt::string_or_empty(rt::access(schedule, ::names::reports::var::DISPLAYVALUE()));
            TBSLEVALID_MSCNAME({});
        }
    }
    TBWINREPORT::UPDATEPARAM(a);
    return Value(LSHOWPARAM);
}

Value PDCLPRINT::START_(rt::Args a) {
    PRINTDT = day_of(DATEFROM) != day_of(DATEUPTO);
    HEADLINE = rt::Array();
    HEADLINE.add(Value(std::string(ACCWISE ? "List OF" : "List Of") + " Pending Post Dated Cheques For " +
                       dtoc(DATEFROM) + " UPTO " + dtoc(DATEUPTO)));
    return TBWINREPORT::START(a);
}

bool PDCLPRINT::qualifies(DBFSERVER& cheques) const {
    if (rt::is_true(cheques.get(::names::tables_accounts::PDCHDR::field::PDCPRESENT()))) return false;
    if (day_of(DATEUPTO) == 0) return true;
    const int32_t d = day_of(cheques.get(CONSENTDT ? ::names::tables_accounts::PDCHDR::field::PDCDATE()
                                                   : ::names::tables_accounts::PDCHDR::field::PDCCHQDT()));
    return day_of(DATEFROM) <= d && d <= day_of(DATEUPTO);
}

void PDCLPRINT::produce(reports::Rows& rows) {
    auto cheques = open_list_table("PDCHDR", "PDC_CHDT");
    auto accounts = open_list_table("ACCOUNT", "AC_SR");
    if (!cheques || !cheques->used() || !accounts || !accounts->used()) return;
    tables::accounts::Quiet quiet_cheques(*cheques), quiet_accounts(*accounts);
    LPRINTLINE = false;
    auto row = [&](const std::string& name) {
        rows.add({cheques->get(::names::tables_accounts::PDCHDR::field::PDCSEQNO()),
                  cheques->get(::names::tables_accounts::PDCHDR::field::PDCCHQNO()),
                  cheques->get(::names::tables_accounts::PDCHDR::field::PDCCHQDT()),
                  cheques->get(::names::tables_accounts::PDCHDR::field::PDCBANK()), Value(name),
                  cheques->get(::names::tables_accounts::PDCHDR::field::PDCAMTRECD())});
    };
    auto name_of = [&](const Value& code) {
        return accounts->seek(code, false)
                   ? rt::rtrim(tables::field_text(*accounts, ::names::tables_accounts::ACCOUNT::field::ACNAME()))
                   : std::string();
    };
    if (!ACCWISE) {
        for (cheques->go_top(); !cheques->eof() && rows.going(); cheques->skip(1))
            if (qualifies(*cheques)) row(name_of(cheques->get(::names::tables_accounts::PDCHDR::field::PDCACISNO())));
        if (!rt::is_true(rt::send(*this, ::names::reports::TBWINREPORT::COLTOTALAREZERO(), {Value(1)}))) rows.totals(1);
    } else {
        cheques->lib_setorder(Value("PDC_AC"));
        for (size_t i = 1; i <= ACFLGARRAY.size() && rows.going(); ++i) {
            const Value& flag = ACFLGARRAY.at(i);
            if (!flag.is_array() || !rt::is_true(flag.array_value().get(2))) continue;
            const Value code = Value(rt::padr(rt::string_or_empty(flag.array_value().get(1)), 7));
            const std::string name = name_of(code);
            bool first = true;
            for (cheques->seek(code, false);
                 !cheques->eof() &&
                 tables::field_text(*cheques, ::names::tables_accounts::PDCHDR::field::PDCACISNO()) ==
                     code.string_value();
                 cheques->skip(1)) {
                if (!qualifies(*cheques)) continue;
                if (first) rows.heading("Account Name : " + name);
                first = false;
                row(name);
            }
            if (const Value bank = bank_column(*this); bank.is_object())
                rt::assign(bank, ::names::trade::var::FOOTER(), Value("TOTAL"));
            if (!rt::is_true(rt::send(*this, ::names::reports::TBWINREPORT::COLTOTALAREZERO(), {Value(1)})))
                rows.totals(1);
        }
        if (const Value bank = bank_column(*this); bank.is_object())
            rt::assign(bank, ::names::trade::var::FOOTER(), Value("GRAND TOTAL"));
        if (!rt::is_true(rt::send(*this, ::names::reports::TBWINREPORT::COLTOTALAREZERO(), {Value(2)}))) rows.totals(2);
    }
    cheques->CLOSE();
    accounts->CLOSE();
}

const rt::Class& PDCLPRINT::static_class() {
    using R = PDCLPRINT;
    static const rt::Class& c = rt::ClassDef<R>("PDCLPRINT", TBWINREPORT::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}
