/*
 * Asks for the page width of one statement's print and turns the answer into the report's request.
 * EXPOSE keeps the statement number in IHNO before the base opens the dialogue, request_rows
 * describes the width choice, and take_request joins the kept number with the width chosen.
 */
#include "accounts/windows/interest/statementprint.h"

#include "accounts/windows/interest/names.control.h"
#include "core/fieldtypes.h"
#include "core/names.cls.h"
#include "platform/dbf/names.cls.h"

using rt::Value;

Value INTRPRINT::EXPOSE(rt::Args a) {
    // Anything but a number gives statement 0; a fraction is cut off, so 7.9 becomes 7.
    IHNO = a[0].is_number() ? static_cast<int64_t>(a[0].number_value()) : 0;
    PGMARGIN = 4;
    return TBWINREPORT::EXPOSE({Value("Interest Calc. Printing")});
}

Value INTRPRINT::POSTINIT(rt::Args a) {
    // The tables are opened before the base set-up runs.
    open_tables();
    return TBWINREPORT::POSTINIT(a);
}

std::vector<core::ParamRow> INTRPRINT::request_rows() {
    std::vector<core::ParamRow> rows;
    // The buttons start from NPGWIDTH: 1 lights this one, 2 the next one, and any other value
    // neither.
    rows.push_back({.row = 2,
                    .col = 2,
                    .caption = Value("80 Col  "),
                    .caption_width = 8,
                    .field = names::accounts_windows_interest::control::MCOL1(),
                    .field_width = 2,
                    .value = Value(NPGWIDTH == 1),
                    .spec = core::make_field_spec(::names::platform_dbf::cls::LOGICFS()),
                    .kind = core::ParamKind::RadioButton});
    rows.push_back({.row = 2,
                    .col = 12,
                    .caption = Value("132 Col "),
                    .caption_width = 8,
                    .field = names::accounts_windows_interest::control::MCOL2(),
                    .field_width = 2,
                    .value = Value(NPGWIDTH == 2),
                    .spec = core::make_field_spec(::names::platform_dbf::cls::LOGICFS()),
                    .kind = core::ParamKind::RadioButton});
    // The group carries the answer as 1 or 2; take_request reads PGWIDTH and leaves the buttons'
    // own fields MCOL1 and MCOL2 alone.
    rows.push_back({.row = 1,
                    .col = 2,
                    .caption = Value("Print in "),
                    .caption_width = 8,
                    .field = names::accounts_windows_interest::control::PGWIDTH(),
                    .field_width = 20,
                    .value = Value(NPGWIDTH),
                    .spec = core::make_field_spec(::names::core::cls::NUMERIC1()),
                    .kind = core::ParamKind::RadioGroup,
                    .extra = Value(rt::Array{Value(1), Value(2)}),
                    .extra_lines = 1});
    return rows;
}

void INTRPRINT::take_request(const reports::Request& q) {
    // Just the number 2 asks for the wide page; any other answer falls back to 1, the 80 columns.
    take({.statement = IHNO, .width = q.number(names::accounts_windows_interest::control::PGWIDTH()) == 2 ? 2 : 1});
}

const rt::Class& INTRPRINT::static_class() {
    using R = INTRPRINT;
    static const rt::Class& c = rt::ClassDef<R>("INTRPRINT", INTRREPORT::static_class()).creatable().declared().build();
    return c;
}
