/*
 * Prepares a browse window on voucher headers before the base class takes it over. POSTINIT
 * settles which server to show, binds the columns to the grid and passes the server on to the base
 * POSTINIT with its last three flags false. static_class registers the class under the name by
 * which it can be created.
 */
#include "tables/windows/voucherlist.h"

#include "core/context.h"
#include "core/dbfserver.h"
#include "platform/dbf/messages.h"
#include "platform/gui/messages.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "tables/tablekit.h"
#include "ui/formdecl.h"
#include "ui/grid/browser.h"
#include "util/context.h"

using rt::Value;

namespace VOUCHERBROWSER_decl {

constexpr ui::ColumnDecl kColumns[] = {
    {"Type", "VHVTSERIES", 6}, {"Voucher No.", "VHNO", 12},    {"Date", "VHDATE", 12},     {"A/c Code", "VHACISNO", 10},
    {"Amount", "VHAMOUNT", 15}, {"Ref.V.No.", "VHREFVNO", 12}, {"Date", "VHREFDATE", 12},
};

}  // namespace VOUCHERBROWSER_decl

Value VOUCHERBROWSER::POSTINIT(rt::Args a) {
    TBWINDOWSYM = Value("VOUCHERWINDOW"_sym);
    Value vouchers = a[2];
    if (!vouchers.is_object()) {
        vouchers =
            Value(tables::open_table("VHEADER"_sym, {Value(), Value(), Value(READONLY), Value(), Value("VH_SR")}));
        // A server handed in by the caller is not moved, so it keeps the row the caller left it
        // on.
        if (vouchers.is_object()) rt::send(vouchers, dbf::msg::GOTOP());
    }
    rt::assign(Value(this), gui::msg::CAPTION(), Value("Voucher Information"));
    if (ui::TBBROWSER* g = grid(); g && vouchers.is_object())
        ui::use_columns(Value(g), vouchers, VOUCHERBROWSER_decl::kColumns);
    TBDIRECTADDFLAG = rt::is_true(core::setting(GOGLOBALCONST, "DIRECTADDMODE"_sym));
    // Vouchers are viewed here; entering, changing and removing them (with
    // their ledger lines) is not part of the list yet.
    ui::TBTABLE::POSTINIT({a[0], a[1], vouchers, Value(), Value(), Value(), Value(), Value(), Value(), Value(false),
                           Value(false), Value(false)});
    // A series is taken at exactly two characters; a shorter, longer or missing one leaves
    // DEFAULTVTSERIES as it was.
    if (a[3].is_string() && a[3].string_value().size() == 2) DEFAULTVTSERIES = std::string(a[3].string_value());
    return Value(true);
}

const rt::Class& VOUCHERBROWSER::static_class() {
    using B = VOUCHERBROWSER;
    // Built once, on the first call, after the base class's own static_class has run.
    static const rt::Class& c = rt::ClassDef<B>("VOUCHERBROWSER", ui::TBTABLE::static_class())
                                    .creatable()
                                    .ivar("DEFAULTVTSERIES", &B::DEFAULTVTSERIES)
                                    .method("POSTINIT", &B::POSTINIT)
                                    .build();
    return c;
}
