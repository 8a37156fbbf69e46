/*
 * Fills a read-only grid with recent purchase or sale lines and ties its visibility to a group box
 * of the owner window. INIT fixes the columns, attaches an empty row server and hides the grid;
 * show_last later collects lines into a temporary server, copies them into the attached one and
 * shows or hides grid and box together. Both steps read the box setting to choose between two
 * pairs of quantity fields, so they must agree on it.
 */
#include "trade/windows/inquiry/lasttrans.h"

#include <string>
#include <vector>

#include "platform/gui/arrayserver.h"
#include "platform/gui/element.h"
#include "platform/gui/grid.names.h"
#include "platform/gui/messages.h"
#include "platform/gui/values.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/object.h"
#include "platform/runtime/strfuncs.h"
#include "settings/sysconst.names.h"
#include "tables/kit/batchkey.h"
#include "trade/inquiry/names.cls.h"
#include "trade/inquiry/rows.h"
#include "trade/inquiry/rows.names.h"
#include "trade/names.value.h"
#include "trade/windows/names.control.h"
#include "trade/windows/names.value.h"
#include "ui/formdecl.h"
#include "util/context.h"
#include "util/names.setting.h"

using rt::Value;

namespace lasttrans_cpp {

// Counts as false when the setting is absent, which selects the plain quantity fields.
bool boxes() {
    return rt::is_true(util::setting_of(GOSYSCONST, names::SYSCONSTCLASS::Msg::SALESINBOX(), Value(false)));
}

}  // namespace lasttrans_cpp

using namespace lasttrans_cpp;

Value LASTTRNBROWSER::INIT(rt::Args a) {
    ui::TBBROWSER::INIT(a);
    const bool b = boxes();
    // Static, so the characters behind batch.c_str() outlive INIT; each later INIT overwrites this
    // one string, which all grids of the class share.
    static std::string batch;
    batch =
        rt::alltrim(rt::string_or_text(util::setting_of(GOSYSCONST, names::SYSCONSTCLASS::Msg::BTNAME(), Value(""))));
    // The columns' fields are the transaction rows' own.
    using F = names::trade::STSERVER::Fld;
    // With boxes on, the two quantity columns take the STC fields and widen from 9 to 13. The
    // batch column takes its heading from the settings and its width from bhno_width.
    const ui::ColumnDecl cols[] = {{"Type", &F::STTRNTYPE, 7, 0},
                                   {"No.", &F::STSEQNO, 6, 0},
                                   {"Date", &F::STDATE, 11, 0},
                                   {"Party Name", &F::STNAME, 11, 0},
                                   {batch.c_str(), &F::STBHNO, tables::bhno_width(), 0},
                                   {"MRP", &F::STMRP, 9, 0},
                                   {"ChrgQty", b ? &F::STCQTYIN : &F::STQTYIN, b ? 13 : 9, 0},
                                   {"FreeQty", b ? &F::STCFREEQTY : &F::STFREEQTY, b ? 13 : 9, 0},
                                   {"Rate", &F::STRATE, 9, 0},
                                   {"Disc.", &F::STDISCOUNT, 6, 0},
                                   {"Amount", &F::STAMT, 10, 0}};
    // The server attached here is the one show_last refills, so INIT has to come first.
    ui::use_columns(Value(this), Value(rt::create(names::trade_inquiry::cls::LASTTRNARRSERVER())), cols);
    HIDE({});
    set_option(20, true);  // read-only
    return Value();
}

// Takes party and product from a[0] and a[1], passes a[2] through, and returns true whether or not
// lines were found.
bool LASTTRNBROWSER::show_last(rt::Args a, rt::Symbol kind) {
    Value collected(rt::create(names::trade_inquiry::cls::LASTTRNARRSERVER()));
    trade::GETLASTSIPIDTL({a[0], a[1], a[2], collected, Value(kind)});
    // A failed cast gives null, which is handled like an empty result.
    auto* rows = dynamic_cast<gui::BARRAYSERVER*>(collected.object_value());
    const Value group = rt::access(owner(), names::trade_windows::control::ODCLASTRCPTGROUP());
    if (rows && rows->last_rec() > 0) {
        const bool b = boxes();
        rt::Array shown;
        // Copies each row as eleven values in the order of INIT's columns; a column added, dropped
        // or moved there needs the same change here.
        for (rows->go_top(); !rows->eof(); rows->skip(1)) {
            auto f = [&](const rt::Symbol& name) { return rows->NOIVARGET(name); };
            shown.add(Value(
                rt::Array{f(names::trade::STSERVER::Fld::STTRNTYPE()), f(names::trade::STSERVER::Fld::STSEQNO()),
                          f(names::trade::STSERVER::Fld::STDATE()), f(names::trade::STSERVER::Fld::STNAME()),
                          f(names::trade::STSERVER::Fld::STBHNO()), f(names::trade::STSERVER::Fld::STMRP()),
                          f(b ? names::trade::STSERVER::Fld::STCQTYIN() : names::trade::STSERVER::Fld::STQTYIN()),
                          f(b ? names::trade::STSERVER::Fld::STCFREEQTY() : names::trade::STSERVER::Fld::STFREEQTY()),
                          f(names::trade::STSERVER::Fld::STRATE()), f(names::trade::STSERVER::Fld::STDISCOUNT()),
                          f(names::trade::STSERVER::Fld::STAMT())}));
        }
        // The rows must be in place before REFRESH, which redraws from the attached server.
        if (auto* own = dynamic_cast<gui::BARRAYSERVER*>(server_object().object_value())) own->use(shown);
        REFRESH({});
        // Without a usable group box the grid keeps its present size and place. The height is ten
        // less than the box's and never below zero: 70 gives 60, and 6 gives 0.
        if (auto* g = dynamic_cast<gui::Element*>(group.is_object() ? group.object_value() : nullptr)) {
            // Sized first, then placed on the group box's origin (a change of
            // size after it would move the grid off it).
            SIZE_set(gui::make_dimension({g->size().width, std::max(g->size().height - 10, 0)}));
            ORIGIN_set(rt::access(group, gui::msg::ORIGIN()));
        }
        // The box is shown before the grid that lies over it.
        if (group.is_object()) rt::try_send(group, gui::msg::SHOW());
        SHOW({});
    } else {
        // Lines from an earlier product stay in the server here, but the grid holding them is
        // hidden.
        if (group.is_object()) rt::try_send(group, gui::msg::HIDE());
        HIDE({});
    }
    return true;
}

// The two entry points differ only in the kind of transaction they ask for.
bool LASTTRNBROWSER::SHOWLASTPIDTL(rt::Args a) { return show_last(a, names::trade_windows::value::PURCHASE()); }
bool LASTTRNBROWSER::SHOWLASTSIDTL(rt::Args a) { return show_last(a, names::trade::value::SALES()); }

const rt::Class& LASTTRNBROWSER::static_class() {
    using B = LASTTRNBROWSER;
    // Marked creatable because code makes the grid by its class name, as the test does.
    static const rt::Class& c = rt::ClassDef<B>("LASTTRNBROWSER", ui::TBBROWSER::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}
