/*
 * Shows the interest statements in a table window and prints the one under the cursor. Set-up
 * opens the statements' table read-only, gives the grid its columns, moves to the last record and
 * then hands the table to the base window as its server. Printing reads the statement number from
 * the window's server and passes it to a newly created INTRPRINT.
 */
#include "accounts/windows/interest/interestlist.h"

#include "accounts/windows/interest/names.cls.h"
#include "core/context.h"
#include "core/dbfserver.h"
#include "core/globalconst.names.h"
#include "platform/dbf/messages.h"
#include "platform/gui/messages.h"
#include "tables/accounts/names.cls.h"
#include "tables/accounts/returns.names.h"
#include "tables/kit/byname.h"
#include "ui/formdecl.h"
#include "ui/grid/browser.h"
#include "util/context.h"

using rt::Value;

namespace INTERESTCALCBROWSER_decl {

// Each entry keeps the address of the function that gives the field's symbol, not the symbol
// itself, so the array can be constexpr.
constexpr ui::ColumnDecl kColumns[] = {
    {"No.", &names::IHEADER::Fld::IHNO, 10},
    {"Date", &names::IHEADER::Fld::IHDATE, 15},
    {"S.No.", &names::IHEADER::Fld::IHSCISNO, 10},
    {"Code", &names::IHEADER::Fld::IHACISNO, 11},
    {"Rate", &names::IHEADER::Fld::IHRATE, 10},
    {"Date From", &names::IHEADER::Fld::IHDATEFROM, 12},
    {"UpTo", &names::IHEADER::Fld::IHDATEUPTO, 12},
    {"Total Product", &names::IHEADER::Fld::IHPRODUCT, 15},
    {"Total Interest", &names::IHEADER::Fld::IHINTEREST, 15},
};

}  // namespace INTERESTCALCBROWSER_decl

Value INTERESTCALCBROWSER::POSTINIT(rt::Args a) {
    TBWINDOWSYM = Value(names::accounts_windows_interest::cls::INTERESTCALCWINDOW());
    set_list_caption("Interest Calculation");
    Value headers(tables::open_table(names::tables_accounts::cls::IHEADER(),
                                     {Value(), Value(), Value(READONLY), Value(), names::IHEADER::Tag::IH_SR()}));
    // Without a grid or an opened table no columns are set; the base set-up below still runs.
    if (ui::TBBROWSER* g = grid(); g && headers.is_object())
        ui::use_columns(Value(g), headers, INTERESTCALCBROWSER_decl::kColumns);
    if (headers.is_object()) rt::send(headers, dbf::msg::GOBOTTOM());
    // Any other type, or a fourth argument left empty, keeps the default of false.
    if (a[3].is_logical()) LBANKRECON = a[3].logical_value();
    TBDIRECTADDFLAG = core::flag(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::DIRECTADDMODE());
    // The table opened above goes in the server's place; a[2] from the caller is not read.
    return ui::TBTABLE::POSTINIT({a[0], a[1], headers, Value()});
}

Value INTERESTCALCBROWSER::TBPRINT(rt::Args) {
    Value s = server();
    // With no server or no current record there is nothing to print, and the answer is still true.
    if (!s.is_object() || rt::is_true(rt::send(s, dbf::msg::EOF_()))) return Value(true);
    const Value number = rt::send(s, dbf::msg::FIELDGET(), {Value(names::IHEADER::Fld::IHNO())});
    rt::Ref<rt::Object> report =
        rt::try_create(names::accounts_windows_interest::cls::INTRPRINT(), {Value(this), Value(false), Value(false)});
    if (report) rt::send(*report, gui::msg::EXPOSE(), {number});
    return Value(true);
}

const rt::Class& INTERESTCALCBROWSER::static_class() {
    using B = INTERESTCALCBROWSER;
    static const rt::Class& c = rt::ClassDef<B>("INTERESTCALCBROWSER", ui::TBTABLE::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}
