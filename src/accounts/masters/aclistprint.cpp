/*
 * Writes the account list as rows, either straight through the accounts in name or code order, or
 * schedule by schedule with a heading above each. A request is stored first by take, because the
 * order it sets chooses both the column layout and the path through produce. While produce runs it
 * lends its row sink to DETAILLINE, which passes each line on. The account table is opened on
 * first need, kept in OACCOUNT, and closed by DESTROY_.
 */
#include "accounts/masters/aclistprint.h"

#include <iterator>
#include <vector>

#include "accounts/bank/pdcprint.names.h"
#include "accounts/names.value.h"
#include "core/dbfserver.h"
#include "core/dbfserver.names.h"
#include "core/names.cls.h"
#include "core/opentable.h"
#include "core/printcodes.names.h"
#include "platform/dbf/messages.h"
#include "platform/gui/messages.h"
#include "platform/gui/values.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "reports/names.value.h"
#include "reports/reportcol.h"
#include "reports/tbarray.names.h"
#include "tables/accounts/chart.names.h"
#include "tables/accounts/names.cls.h"
#include "tables/kit/byname.h"

namespace fsc = names::core::cls;

using rt::Value;

namespace ACLISTREPORT_decl {

using reports::ColumnDecl;

// The columns both layouts print: serial, code, name, station and credit days.
const ColumnDecl kCommon[] = {
    {.name = &names::accounts::value::SNOCOL, .caption = "S.No.", .spec = {&fsc::NUMERICFS, "9,0"}, .alignment = 2},
    {.name = &names::accounts::value::CODECOL, .caption = "Code", .spec = {&fsc::CHARACTERFS, "12"}, .alignment = 1},
    {.name = &names::accounts::value::NAMECOL, .caption = "Name", .spec = {&fsc::CHARACTERFS, "51"}, .alignment = 1},
    {.name = &names::accounts::value::STATIONCOL,
     .caption = "Station",
     .spec = {&fsc::CHARACTERFS, "34"},
     .alignment = 1},
    {.name = &names::accounts::value::CRDAYSCOL,
     .caption = "Cr.Days",
     .spec = {&fsc::NUMERICFS, "12,0"},
     .alignment = 2},
};

// By name and by code the schedule's number ends the row; under schedule
// headings it is left out.
const reports::ReportDecl kListed{
    .title = "Account List",
    .columns =
        [] {
            // Copies the shared columns and adds the schedule as the sixth, which matches the six
            // values produce passes for these layouts. kCommon has to stand above this, since it
            // is read while kListed is being initialized.
            std::vector<ColumnDecl> c(std::begin(kCommon), std::end(kCommon));
            c.push_back({.name = &names::accounts::value::SCHCOL,
                         .caption = "Schedule",
                         .spec = {&fsc::CHARACTERFS, "8"},
                         .alignment = 2});
            return c;
        }(),
    .compressed = true,
};
const reports::ReportDecl kScheduled{
    .title = "Account List",
    .columns = {std::begin(kCommon), std::end(kCommon)},
    .compressed = true,
};

// Reads a field as a whole number: a fraction is cut off and anything but a number gives 0.
int32_t whole(const Value& v) { return v.is_number() ? static_cast<int32_t>(v.number_value()) : 0; }

}  // namespace ACLISTREPORT_decl

// Follows MORDER, so the request must be taken before the layout is asked for.
const reports::ReportDecl* ACLISTREPORT::declared_report() const {
    return MORDER == 3 ? &ACLISTREPORT_decl::kScheduled : &ACLISTREPORT_decl::kListed;
}

void ACLISTREPORT::open_accounts() {
    // A table already held is used again, so a second call neither reopens it nor loses the first
    // one.
    if (OACCOUNT.is_object()) return;
    OACCOUNT = Value(core::open_table(names::tables_accounts::cls::ACCOUNT(), {.readonly = true}));
    if (OACCOUNT.is_object()) rt::send(OACCOUNT, dbf::msg::SUSPENDNOTIFICATION());
}

void ACLISTREPORT::take(const accounts::masters::AccountListRequest& q) {
    // An order outside 1 to 3 falls back to the name order: 0 and 4 both become 1.
    MORDER = q.order >= 1 && q.order <= 3 ? q.order : 1;
    MSCNAME = q.schedule_name;
    MSCNUMBER = q.schedule;
}

Value ACLISTREPORT::DETAILLINE(rt::Args a) {
    // There is a row sink only while produce runs; a call at another time adds nothing and answers
    // false.
    if (!rows_) return Value(false);
    std::vector<Value> values(a.begin(), a.begin() + a.size());
    // The layout under headings has five columns, so a sixth value, the schedule, is cut off to
    // keep values and columns in step.
    if (MORDER == 3 && values.size() > 5) values.resize(5);
    rows_->add(std::span<const Value>(values));
    return Value(true);
}

void ACLISTREPORT::produce(reports::Rows& rows) {
    open_accounts();
    auto* accounts = dynamic_cast<DBFSERVER*>(OACCOUNT.object_value());
    // Without a usable account table the run ends here with no rows, before rows_ is set.
    if (!accounts || !accounts->used()) return;
    rows_ = &rows;
    // Gives the field's value as stored, numbers included, not a text.
    auto text = [&](const rt::Symbol& f) { return accounts->get(f); };
    if (MORDER == 3) {
        // This order keeps the accounts of one schedule next to each other, which the inner loop
        // relies on to know where the schedule ends.
        accounts->lib_setorder(names::ACCOUNT::Tag::AC_SC());
        rt::Ref<DBFSERVER> schedules = core::open_table(names::tables_accounts::cls::SCHEDULE(),
                                                        {.readonly = true, .order = names::SCHEDULE::Tag::SC_SR()});
        if (schedules && schedules->used()) {
            schedules->SUSPENDNOTIFICATION({});
            // Number 0 starts at the first schedule. A picked number is sought exactly, so one
            // that is not there, such as 77 in the test, leaves the table at its end and the loop
            // gives no heading and no rows.
            if (MSCNUMBER == 0)
                schedules->go_top();
            else
                schedules->seek(Value(MSCNUMBER), false);
            const Value font = FONT;
            // The control text of a font code, or an empty text when the report has no font object
            // or the font lacks that code; the heading then goes out plain.
            auto code = [&](rt::Symbol c) {
                return font.is_object() && rt::is_access(*font.object_value(), c)
                           ? rt::string_or_text(rt::access(font, c))
                           : std::string();
            };
            while (rows.going() && !schedules->eof()) {
                // The heading is written before the accounts are looked up, so a schedule without
                // accounts still gets one.
                rows.heading(code(names::core::FONTCONSTCLASS::Msg::DS()) +
                             rt::rtrim(rt::string_or_empty(schedules->get(names::SCHEDULE::Fld::SCNAME()))) +
                             code(names::core::FONTCONSTCLASS::Msg::DS_OFF()));
                const int32_t number = ACLISTREPORT_decl::whole(schedules->get(names::SCHEDULE::Fld::SCISNO()));
                const bool sheet = rt::string_or_empty(schedules->get(names::SCHEDULE::Fld::SCCODE())) == "B";
                // The index key is the number as three digits with leading zeros: schedule 12 is
                // sought as "012". If it has no accounts, the seek rests on a later key or the
                // end, and the loop below adds no row.
                accounts->seek(Value(rt::padl(std::to_string(number), 3, '0')), true);
                // The serial belongs to this loop and so starts at 1 again under each heading. The
                // walk ends at the first account of another schedule.
                for (int32_t serial = 1; rows.going() && !accounts->eof() &&
                                         ACLISTREPORT_decl::whole(text(names::ACCOUNT::Fld::ACSCISNO())) == number;
                     ++serial, accounts->skip(1))
                    DETAILLINE({Value(serial), text(names::ACCOUNT::Fld::ACISNO()),
                                text(names::ACCOUNT::Fld::ACPNAME()),
                                sheet ? text(names::ACCOUNT::Fld::ACSTATION()) : Value(),
                                sheet ? text(names::ACCOUNT::Fld::ACCREDITDY()) : Value()});
                // A picked schedule is done after one pass; going on would list the schedules that
                // follow it.
                if (MSCNUMBER != 0) break;
                schedules->skip(1);
            }
            schedules->CLOSE();
        }
    } else {
        // Orders are chosen by position here, 2 for the code and 1 for the name. The name order
        // follows ACNAME while the row prints ACPNAME, so the printed names can look unsorted.
        accounts->lib_setorder(Value(MORDER == 2 ? 2 : 1));
        accounts->go_top();
        for (int32_t serial = 1; !accounts->eof() && rows.going(); ++serial, accounts->skip(1))
            DETAILLINE({Value(serial), text(names::ACCOUNT::Fld::ACISNO()), text(names::ACCOUNT::Fld::ACPNAME()),
                        text(names::ACCOUNT::Fld::ACSTATION()), text(names::ACCOUNT::Fld::ACCREDITDY()),
                        Value(std::to_string(ACLISTREPORT_decl::whole(text(names::ACCOUNT::Fld::ACSCISNO()))))});
    }
    // The sink belongs to the caller, so it is let go once the run is over and DETAILLINE refuses
    // again.
    rows_ = nullptr;
}

Value ACLISTREPORT::DEFINECOLUMNS_(rt::Args a) {
    Value r = TBWINREPORT::DEFINECOLUMNS(a);
    // The serial prints in the small font, the other columns run on in the
    // font before them.
    const Value list = COLUMNLIST;
    // The column list may be a plain array or an object that answers COUNT and GET; both are read
    // from 1 up.
    const Value count = list.is_array()    ? Value(static_cast<int32_t>(list.array_value().size()))
                        : list.is_object() ? rt::send(list, names::DBFSERVER::Msg::COUNT())
                                           : Value(0);
    for (int32_t i = 1; i <= ACLISTREPORT_decl::whole(count); ++i) {
        const Value column =
            list.is_array() ? list.array_value().get(i) : rt::send(list, names::TBARRAY::Msg::GET(), {Value(i)});
        // The serial's column is found by its symbol, not by position, and list entries that are
        // not report columns are passed over.
        if (auto* c = dynamic_cast<TBREPORTCOL*>(column.object_value());
            c && c->SYMNAME == names::PDCREPORT::Msg::SNOCOL())
            c->FONTNAME = names::reports::value::FONTSMALL();
    }
    return r;
}

Value ACLISTREPORT::DESTROY_(rt::Args a) {
    // The table is closed and forgotten before the inherited DESTROY runs. With OACCOUNT empty, a
    // repeated call does not close it twice.
    if (OACCOUNT.is_object()) rt::send(OACCOUNT, dbf::msg::CLOSE());
    OACCOUNT = Value();
    return DESTROY(a);
}

const rt::Class& ACLISTREPORT::static_class() {
    using R = ACLISTREPORT;
    // Built once, at the first call. Being creatable lets the report be made by its class name, as
    // the test does with rt::create.
    static const rt::Class& c =
        rt::ClassDef<R>("ACLISTREPORT", TBWINREPORT::static_class()).creatable().declared().build();
    return c;
}
