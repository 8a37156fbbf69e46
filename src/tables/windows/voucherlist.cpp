#include "tables/windows/voucherlist.h"

#include "core/browsecolumn.h"
#include "core/context.h"
#include "core/dbfserver.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "tables/tablekit.h"
#include "ui/grid/browser.h"
#include "util/context.h"

using rt::Value;

Value VOUCHERBROWSER::POSTINIT(rt::Args a) {
    TBWINDOWSYM = Value("VOUCHERWINDOW"_sym);
    Value vouchers = a[2];
    if (!vouchers.is_object()) {
        vouchers =
            Value(tables::open_table("VHEADER"_sym, {Value(), Value(), Value(READONLY), Value(), Value("VH_SR")}));
        if (vouchers.is_object()) rt::send(vouchers, "GOTOP"_sym);
    }
    rt::assign(Value(this), "CAPTION"_sym, Value("Voucher Information"));
    if (ui::TBBROWSER* g = grid(); g && vouchers.is_object())
        g->USEWITHFS(
            {vouchers, Value(), Value(), Value(),
             Value(rt::Array{
                 core::browse_column("Type", "VHVTSERIES", 6), core::browse_column("Voucher No.", "VHNO", 12),
                 core::browse_column("Date", "VHDATE", 12), core::browse_column("A/c Code", "VHACISNO", 10),
                 core::browse_column("Amount", "VHAMOUNT", 15), core::browse_column("Ref.V.No.", "VHREFVNO", 12),
                 core::browse_column("Date", "VHREFDATE", 12)})});
    TBDIRECTADDFLAG = rt::is_true(core::setting(GOGLOBALCONST, "DIRECTADDMODE"_sym));
    // Vouchers are viewed here; entering, changing and removing them (with
    // their ledger lines) is not part of the list yet.
    ui::TBTABLE::POSTINIT({a[0], a[1], vouchers, Value(), Value(), Value(), Value(), Value(), Value(), Value(false),
                           Value(false), Value(false)});
    if (a[3].is_string() && a[3].string_value().size() == 2) DEFAULTVTSERIES = std::string(a[3].string_value());
    return Value(true);
}

const rt::Class& VOUCHERBROWSER::static_class() {
    using B = VOUCHERBROWSER;
    static const rt::Class& c = rt::ClassDef<B>("VOUCHERBROWSER", ui::TBTABLE::static_class())
                                    .creatable()
                                    .ivar("DEFAULTVTSERIES", &B::DEFAULTVTSERIES)
                                    .method("POSTINIT", &B::POSTINIT)
                                    .build();
    return c;
}
