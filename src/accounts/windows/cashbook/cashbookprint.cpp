/*
 * Collects the settings for a cash book print: one date from the caller starts both ends of the
 * period, and a checkbox asks about page breaks. request_rows offers the checkbox, and
 * take_request hands its answer to the report together with the period.
 */
#include "accounts/windows/cashbook/cashbookprint.h"

#include "accounts/cashbook/cashbookprint.names.h"
#include "core/fieldtypes.h"
#include "core/names.cls.h"
#include "platform/dbf/names.cls.h"

using rt::Value;

std::vector<core::ParamRow> CASHBOOKPRINT::request_rows() {
    return {{.row = 1,
             .col = 2,
             .caption = Value("Each Date on seperate Page "),
             .caption_width = 20,
             .field = names::CASHBOOKREPORT::Msg::PGSKIP(),
             .field_width = 1,
             .value = Value(PGSKIP),
             .spec = core::make_field_spec(::names::platform_dbf::cls::LOGICFS()),
             .kind = core::ParamKind::CheckBox}};
}

// The period is the engine's date range, read back after these rows.
void CASHBOOKPRINT::take_request(const reports::Request& q) {
    take({.from = DATEFROM, .upto = DATEUPTO, .each_date_on_a_page = q.flag(names::CASHBOOKREPORT::Msg::PGSKIP())});
}

Value CASHBOOKPRINT::EXPOSE(rt::Args a) {
    // An argument that is not a date becomes the empty date, so the two ends of the period still
    // start equal and the window opens with no day filled in.
    DATEFROM = a[0].is_date() ? a[0] : Value::empty_date();
    DATEUPTO = DATEFROM;
    return TBWINREPORT::EXPOSE({Value("Cash Book Printing")});
}

Value CASHBOOKPRINT::POSTINIT(rt::Args a) {
    open_tables();
    return TBWINREPORT::POSTINIT(a);
}

const rt::Class& CASHBOOKPRINT::static_class() {
    using T = CASHBOOKPRINT;
    static const rt::Class& c =
        rt::ClassDef<T>("CASHBOOKPRINT", CASHBOOKREPORT::static_class()).creatable().declared().build();
    return c;
}
