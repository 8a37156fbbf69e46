/*
 * Shows a product's last purchase receipts in a grid laid over a group box of the owner window.
 * INIT binds the columns to an empty receipts server and leaves the grid hidden. SHOWLASTPIDTL
 * then fetches rows, puts them into that same server and shows or hides grid and group box
 * together, so INIT must have run first.
 */
#include "trade/windows/inquiryqx/lastreceipts.h"

#include <algorithm>
#include <string>

#include "platform/gui/arrayserver.h"
#include "platform/gui/element.h"
#include "platform/gui/grid.names.h"
#include "platform/gui/messages.h"
#include "platform/gui/values.h"
#include "platform/runtime/object.h"
#include "platform/runtime/strfuncs.h"
#include "settings/sysconst.names.h"
#include "trade/inquiryqx/lastpurchases.h"
#include "trade/inquiryqx/lastpurchases.names.h"
#include "trade/inquiryqx/names.cls.h"
#include "trade/windows/names.control.h"
#include "ui/formdecl.h"
#include "util/context.h"

using rt::Value;

Value LASTRCPTBROWSER::INIT(rt::Args a) {
    ui::TBBROWSER::INIT(a);
    // A column declaration keeps only a pointer to its caption, so the trimmed batch prompt needs
    // storage that outlives cols. The one string is shared and written anew by each INIT.
    static std::string batch;
    batch =
        rt::alltrim(rt::string_or_text(util::setting_of(GOSYSCONST, names::SYSCONSTCLASS::Msg::BHPRMPT(), Value(""))));
    // The columns' fields are the receipts server's own.
    using F = names::LASTRCPTARRSERVER::Fld;
    const ui::ColumnDecl cols[] = {{"Qty1", &F::LRQTY1, 5, 0},
                                   {"Qty2", &F::LRQTY2, 5, 0},
                                   {"ChrgQty", &F::LRBASEQTY, 7, 0},
                                   {"Free Qty", &F::LRFREEQTY, 7, 0},
                                   {batch.c_str(), &F::LRBATCH, 8, 0},
                                   {"Disc%", &F::LRDISCRT, 6, 0},
                                   {"Rate", &F::LRRATE, 7, 0},
                                   {"Mrp", &F::LRMRP, 7, 0},
                                   {"Lessby", &F::LRLES, 7, 0},
                                   {"Net", &F::LRNET, 7, 0},
                                   {"Entry No.", &F::LRENTRYNO, 9, 0},
                                   {"Date", &F::LRDATE, 11, 0},
                                   {"Supplier Name", &F::LRSUPNAME, 20, 0}};
    ui::use_columns(Value(this), Value(rt::create(names::trade_inquiryqx::cls::LASTRCPTARRSERVER())), cols);
    HIDE({});
    set_option(20, true);  // read-only
    return Value();
}

bool LASTRCPTBROWSER::SHOWLASTPIDTL(rt::Args a) {
    std::vector<Value> args(a.begin(), a.end());
    // A shorter call is filled up with nil values to seven. If the seventh is not a logical, it
    // becomes true, so a call with six arguments asks for free lines only.
    args.resize(7);
    if (!args[6].is_logical()) args[6] = Value(true);
    const rt::Array rows = trade::GETLASTPIDTL(rt::Args(args));
    const Value group = rt::access(owner(), names::trade_windows::control::ODCLASTRCPTGROUP());
    // Stays null when the owner has no such group box. The grid is then still filled and shown,
    // but keeps its own place and size.
    auto* g = dynamic_cast<gui::Element*>(group.is_object() ? group.object_value() : nullptr);
    if (rows.size() > 0) {
        // The rows are exchanged inside the bound server, so the columns stay bound and need no
        // new setup.
        if (auto* own = dynamic_cast<gui::BARRAYSERVER*>(server_object().object_value())) own->use(rows);
        REFRESH({});
        if (g) {
            // Sized first, then placed on the group box's origin (a change of
            // size after it would move the grid off it).
            SIZE_set(gui::make_dimension({g->size().width, std::max(g->size().height - 10, 0)}));
            ORIGIN_set(rt::access(group, gui::msg::ORIGIN()));
        }
        if (group.is_object()) rt::try_send(group, gui::msg::SHOW());
        SHOW({});
    } else {
        if (group.is_object()) rt::try_send(group, gui::msg::HIDE());
        HIDE({});
    }
    // True in both cases, so the answer does not tell whether receipts were found.
    return true;
}

const rt::Class& LASTRCPTBROWSER::static_class() {
    using B = LASTRCPTBROWSER;
    static const rt::Class& c = rt::ClassDef<B>("LASTRCPTBROWSER", ui::TBBROWSER::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}
