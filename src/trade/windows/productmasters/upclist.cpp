/*
 * Lays three fixed columns over the bar-code table, opened read-only, and hands it to the
 * framework's table window with Add, Modify and Remove switched off. POSTINIT reworks the argument
 * list it receives and passes the result to its base, so its defaults must be in place before that
 * last call. The second window fills in its own layout when the caller gives none and leaves the
 * rest to the data window beneath it.
 */
#include "trade/windows/productmasters/upclist.h"

#include "core/dbfserver.h"
#include "platform/dbf/messages.h"
#include "platform/gui/messages.h"
#include "platform/gui/values.h"
#include "tables/common/medicine.names.h"
#include "tables/common/names.cls.h"
#include "tables/kit/byname.h"
#include "trade/windows/names.absent.h"
#include "trade/windows/productmasters/names.cls.h"
#include "ui/formdecl.h"
#include "ui/grid/browser.h"
#include "ui/windecl.h"

using rt::Value;

namespace UPCBROWSER_decl {

constexpr ui::ColumnDecl kColumns[] = {
    {"Product Name", &names::UPC::Fld::SKU, 20, 0},
    {"Group Name", &names::UPC::Fld::MFGNAME, 50, 0},
    {"UPC", &names::UPC::Fld::UPC, 20, 0},
};

}  // namespace UPCBROWSER_decl

namespace UPCWIN_decl {

constexpr ui::WindowDecl kWindow{"UPCWIN", {0, 0, 240, 120}, "Upc Window", {"MS Shell Dlg", 8}, {}};

}  // namespace UPCWIN_decl

Value UPCBROWSER::POSTINIT(rt::Args a) {
    set_list_caption("UPC List");
    // No entry form: the catalogue is not kept here.
    TBWINDOWSYM = Value(names::trade_windows::absent::UPCWINDOW());
    std::vector<Value> args(a.begin(), a.begin() + a.size());
    // Noted before the resize, which hides how many arguments came. A call with fewer than four
    // gets both BROWSERPOS 10 and the default array below; an explicit nil as the fourth gets the
    // 10 but stays nil.
    const bool missing = args.size() < 4;
    args.resize(std::max<size_t>(args.size(), 4));
    if (args[3].is_nil() || (args[3].is_array() && args[3].array_value().size() == 0)) BROWSERPOS = 10;
    if (missing) args[3] = Value(rt::Array{Value(true), Value(false), Value(), names::UPC::Tag::UPC_SKU()});
    Value server(tables::open_table(names::tables_common::cls::UPC(),
                                    {Value(), Value(), Value(READONLY), Value(), names::UPC::Tag::UPC_SKU()}));
    if (ui::TBBROWSER* g = grid()) ui::use_columns(Value(g), server, UPCBROWSER_decl::kColumns);
    if (server.is_object()) rt::send(server, dbf::msg::GOTOP());
    if (args[2].is_nil()) args[2] = server;
    // Width, height, frozen columns, grid mode and search column as the
    // framework has them; no Add, Modify or Remove.
    args.resize(4);
    // The resize has cut off whatever the caller passed past the fourth, so the nils land at
    // positions 4 to 8 and the refusals at 9 to 11, twelve arguments in all.
    for (int i = 0; i < 5; ++i) args.push_back(Value());
    for (int i = 0; i < 3; ++i) args.push_back(Value(false));
    return ui::TBTABLE::POSTINIT(rt::Args(args));
}

const rt::Class& UPCBROWSER::static_class() {
    static const rt::Class& c = rt::ClassDef<UPCBROWSER>("UPCBROWSER", ui::TBTABLE::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

Value UPCWIN::INIT(rt::Args a) {
    std::vector<Value> args(a.begin(), a.begin() + a.size());
    // Makes args[1] readable when the caller passes fewer; arguments past the fourth are kept.
    args.resize(std::max<size_t>(args.size(), 4));
    if (args[1].is_nil()) args[1] = Value(UPCWIN_decl::kWindow.layout);
    gui::DATAWINDOW::INIT(rt::Args(args));
    set_hyperlabel(gui::make_hyperlabel(names::trade_windows_productmasters::cls::UPCWIN(), "Upc Window"));
    return Value(this);
}

const rt::Class& UPCWIN::static_class() {
    static const rt::Class& c =
        ui::window_class<UPCWIN>("UPCWIN", gui::DATAWINDOW::static_class(), UPCWIN_decl::kWindow).build();
    return c;
}
