/*
 * Runs a parameter window that creates discount rows for a master group's customers from one set
 * of typed rates. SHOW builds the window and hands it this object, whose other methods answer its
 * events: POSTINIT opens the tables, PBCUSTOMERLIST keeps the customers picked, and UPDATEPARAM
 * reads the controls into members before UPDATEGROUP does the writing. The picked customers live
 * in CURNGARRAY between the list button and OK. The tables opened for the window are closed both
 * after a completed run and when SHOW ends, so cancelling releases them too.
 */
#include "trade/windows/validation/groupdiscount.h"

#include "core/context.h"
#include "core/dbfserver.h"
#include "core/names.cls.h"
#include "core/names.msg.h"
#include "core/paramrows.h"
#include "core/ui.h"
#include "platform/gui/messages.h"
#include "platform/gui/values.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "reports/kn/pickers.h"
#include "reports/names.msg.h"
#include "tables/common/group.names.h"
#include "tables/common/names.cls.h"
#include "tables/common/party.names.h"
#include "tables/kit/attached.h"
#include "tables/kit/byname.h"
#include "tables/kit/values.h"
#include "tables/kn-masters/discmas.names.h"
#include "tables/kn-masters/names.cls.h"
#include "trade/validation/groupdiscounts.h"
#include "trade/windows/names.absent.h"
#include "trade/windows/validation/groupdiscount.names.h"
#include "ui/dialogs/names.cls.h"
#include "ui/dialogs/paramwin.names.h"
#include "ui/lookups/names.cls.h"
#include "util/context.h"

using rt::Value;

namespace trade_windows {

// Takes the owner window as its first argument and returns the window's answer. The rows must be
// added before DRAWPARAM, and DRAWPARAM must come before the modal SHOW.
Value CREATEMASTERGROUPDISCOUNT::SHOW(rt::Args a) {
    OPARAMWIN = Value(rt::create(names::ui_dialogs::cls::PARAMETERWINDOW(), {a[0]}));
    // Builds one numeric row; the five rates differ only in row, caption, field, preset and spec.
    // The preset is the member's present value, so the window opens with what the object holds.
    auto number = [](double row, const char* caption, const rt::Symbol& field, double value, const rt::Symbol& spec) {
        return core::ParamRow{.row = row,
                              .col = 2,
                              .caption = Value(caption),
                              .caption_width = 20,
                              .field = field,
                              .field_width = 10,
                              .value = Value(value),
                              .spec = DBFSERVER::spec(spec),
                              .kind = core::ParamKind::Edit};
    };
    // The field symbols are also the keys by which UPDATEPARAM reads the controls back, and the
    // button's symbol is the name of the method that answers it, so renaming one means renaming
    // both.
    core::add_param_rows(
        OPARAMWIN, {{.row = 1,
                     .col = 2,
                     .caption = Value("Master Group"),
                     .caption_width = 20,
                     .field = names::trade_windows::CREATEMASTERGROUPDISCOUNT::Msg::MMGCODE(),
                     .field_width = 22,
                     .value = Value(std::string(7, ' ')),
                     .spec = DBFSERVER::spec(names::core::cls::CHARACTER7()),
                     .kind = core::ParamKind::Edit,
                     .actual = names::ui_lookups::cls::EMSGROUPSLE(),
                     .help = Value("Report Parameters, Master Group Name")},
                    {.row = 2,
                     .col = 2,
                     .caption = Value("&Customer List..."),
                     .caption_width = 11,
                     .field = names::trade_windows::CREATEMASTERGROUPDISCOUNT::Msg::PBCUSTOMERLIST(),
                     .kind = core::ParamKind::PushButton,
                     .help = Value("Report Parameters, Customer List")},
                    number(3, "Cash Discount", names::trade_windows::CREATEMASTERGROUPDISCOUNT::Msg::MCASH(), MCASH,
                           names::core::cls::NUMERIC5_2()),
                    number(4, "Credit Discount", names::trade_windows::CREATEMASTERGROUPDISCOUNT::Msg::MCREDIT(),
                           MCREDIT, names::core::cls::NUMERIC5_2()),
                    number(5, "Less By", names::trade_windows::CREATEMASTERGROUPDISCOUNT::Msg::MLESS(), MLESS,
                           names::core::cls::NUMERIC5_2()),
                    number(6, "Sales Mas Comm.", names::trade_windows::CREATEMASTERGROUPDISCOUNT::Msg::MSPCOMRT(),
                           MSPCOMRT, names::core::cls::NUMERIC5_2()),
                    number(7, "Scheme Discount", names::trade_windows::CREATEMASTERGROUPDISCOUNT::Msg::MSCHDISC(),
                           MSCHDISC, names::core::cls::NUMERIC7_2())});
    rt::send(OPARAMWIN, names::core::msg::DRAWPARAM(),
             {Value("MASTER GROUP WISE DISCOUNT MASTER INFORMATION (**ALL GROUP***)"), gui::make_point({0, 0}),
              Value(this)});
    // The answer is kept first because the tables are closed before returning. After a completed
    // OK they are closed already and this second call finds the members empty; after a cancel it
    // is the only close.
    const Value answer = rt::send(OPARAMWIN, gui::msg::SHOW());
    close_tables();
    return answer;
}

// Opens each table in the order of the tag given and keeps it in a member until close_tables. It
// returns true whatever the state of the edit control.
bool CREATEMASTERGROUPDISCOUNT::POSTINIT(const Value& window) {
    GROUPTBL = Value(tables::open_checked(names::tables_common::cls::GROUP(), names::GROUP::Tag::GP_GP()));
    DISCTBL = Value(tables::open_checked(names::tables_kn_masters::cls::DISCMAS(), names::DISCMAS::Tag::MD_CD()));
    CUSTTBL = Value(tables::open_checked(names::tables_common::cls::CUSTOMER(), names::CUSTOMER::Tag::CU_CD()));
    const Value edit = rt::send(window, names::ui::PARAMETERWINDOW::Msg::GETCONTROL(),
                                {Value(names::trade_windows::CREATEMASTERGROUPDISCOUNT::Msg::MMGCODE())});
    if (edit.is_object()) {
        // The pick list needs the master groups' browse list; without it the
        // edit takes the code typed.
        if (rt::is_class(names::trade_windows::absent::MSGROUPBROWSER()) &&
            rt::is_method(*edit.object_value(), names::reports::msg::CREATETABLE()))
            rt::send(edit, names::reports::msg::CREATETABLE(), {Value(), Value(), Value(true)});
        // Seven blanks match the width of the CHARACTER7 spec and the preset from SHOW, so the
        // edit starts blank with or without a pick list.
        rt::assign(edit, gui::msg::VALUE(), Value(std::string(7, ' ')));
        rt::try_send(edit, gui::msg::SETFOCUS());
    }
    return true;
}

bool CREATEMASTERGROUPDISCOUNT::PBCUSTOMERLIST(const Value& window) {
    // Without an open customer table there is nothing to list, so the button does nothing and the
    // window stays usable.
    if (!tables::table_of(CUSTTBL)) return true;
    rt::Array display, rows;
    reports::kn::Shown w;
    w.show = true;
    w.origin = gui::make_point({0, 0});
    w.owner = window;
    // The picker fills local arrays, and they replace the members only when it reports true. A
    // cancelled picker therefore leaves the earlier choice in force.
    if (reports::kn::GETSCACCU(0, "", "", CUSTTBL, display, rows, w)) {
        CUARRAY = Value(display);
        CURNGARRAY = Value(rows);
    }
    return true;
}

// Copies every control into its member, then lets UPDATEGROUP decide: true closes the window,
// false keeps it open. The members are overwritten even if the run is then refused.
bool CREATEMASTERGROUPDISCOUNT::UPDATEPARAM(const Value& window) {
    auto get = [&](const rt::Symbol& name) {
        return rt::send(window, names::ui::PARAMETERWINDOW::Msg::GETPARAMVALUE(), {Value(name)});
    };
    MCASH = tables::num(get(names::trade_windows::CREATEMASTERGROUPDISCOUNT::Msg::MCASH()));
    MCREDIT = tables::num(get(names::trade_windows::CREATEMASTERGROUPDISCOUNT::Msg::MCREDIT()));
    MLESS = tables::num(get(names::trade_windows::CREATEMASTERGROUPDISCOUNT::Msg::MLESS()));
    MSPCOMRT = tables::num(get(names::trade_windows::CREATEMASTERGROUPDISCOUNT::Msg::MSPCOMRT()));
    MSCHDISC = tables::num(get(names::trade_windows::CREATEMASTERGROUPDISCOUNT::Msg::MSCHDISC()));
    // The code is passed on as the control gives it, with no trimming here.
    MMGCODE = rt::string_or_empty(get(names::trade_windows::CREATEMASTERGROUPDISCOUNT::Msg::MMGCODE()));
    return UPDATEGROUP();
}

// Turns the picked rows into a list of customer codes, runs the update and reports its counts. It
// relies on UPDATEPARAM having filled the rates and the group code just before.
bool CREATEMASTERGROUPDISCOUNT::UPDATEGROUP() {
    std::vector<std::string> customers;
    if (CURNGARRAY.is_array())
        for (const Value& r : CURNGARRAY.array_value().items())
            if (r.is_array() && rt::is_true(r.array_value().get(2)))
                customers.push_back(rt::string_or_empty(r.array_value().get(1)));
    const trade::BatchUpdate r = trade::create_master_group_discounts(
        MMGCODE, customers,
        {.cash = MCASH, .credit = MCREDIT, .less = MLESS, .commission = MSPCOMRT, .scheme = MSCHDISC});
    // A run refused has said why; the window stays for another try.
    if (!r.done) return false;
    // Closed before the message box, so the tables aren't held open while it waits for the user.
    close_tables();
    // What was written, after the closing "Completed".
    std::string said = r.written ? std::to_string(r.written) + " discount row(s) written."
                       : r.held  ? std::string("No discount row was written.")
                                 : std::string("Nothing needed changing.");
    if (r.kept)
        said += "\r\n" + std::to_string(r.kept) +
                " group(s) of the chosen customers had a discount row already: left as they were.";
    if (r.held) said += "\r\n" + std::to_string(r.held) + " discount row(s) could not be added.";
    // The run counts as finished even when some rows were held back, so the window closes and this
    // box is where the user learns of them.
    core::ui().info_box(GOMAINWINDOW, "Information", "Completed\r\n" + said);
    return true;
}

// Empties each member after closing its table, which is what lets SHOW call this again after
// UPDATEGROUP and makes PBCUSTOMERLIST's test for a table meaningful.
void CREATEMASTERGROUPDISCOUNT::close_tables() {
    for (Value* t : {&GROUPTBL, &DISCTBL, &CUSTTBL}) {
        tables::close_table(rt::Ref<DBFSERVER>(tables::table_of(*t)));
        *t = Value();
    }
}

const rt::Class& CREATEMASTERGROUPDISCOUNT::static_class() {
    using C = CREATEMASTERGROUPDISCOUNT;
    // Built once, on the first call; later calls return the same class object.
    static const rt::Class& c = rt::ClassDef<C>("CREATEMASTERGROUPDISCOUNT")
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

}  // namespace trade_windows
