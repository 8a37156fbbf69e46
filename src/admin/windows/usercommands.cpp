/*
 * Adds the user and log commands to the main window's class, so that they can be sent to it as
 * messages. add_main_window_commands binds each handler to a method name, and a handler receives
 * the window as its first argument, which it passes on as owner of its dialogs and messages. The
 * log commands share the test in super_session, and VIEWLOGKN feeds the list built by
 * KNLOGFILEDESCARR to VIEWLOG. Handlers that open a table for their own use close it themselves,
 * while the table accessors hand the open table to their caller.
 */
#include "admin/windows/usercommands.h"

#include "admin/names.cls.h"
#include "admin/names.fn.h"
#include "admin/urfile.h"
#include "admin/users.h"
#include "admin/users.names.h"
#include "admin/windows/names.cls.h"
#include "admin/windows/names.msg.h"
#include "admin/windows/names.upper.h"
#include "admin/windows/names.var.h"
#include "admin/windows/passwords.h"
#include "admin/windows/rights.names.h"
#include "core/companypath.h"
#include "core/context.h"
#include "core/dbfserver.h"
#include "core/dbfserver.names.h"
#include "core/globalconst.names.h"
#include "core/names.cls.h"
#include "core/names.msg.h"
#include "core/opentable.h"
#include "core/serverhelp.h"
#include "core/tableof.h"
#include "core/tabletools.h"
#include "platform/dbf/messages.h"
#include "platform/gui/messages.h"
#include "platform/gui/window.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "settings/knconst.names.h"
#include "settings/sysconst.names.h"
#include "ui/core/names.cls.h"
#include "ui/dialogs/names.cls.h"
#include "ui/dialogs/selection.names.h"
#include "ui/framework/names.msg.h"
#include "util/context.h"
#include "util/files.h"
#include "util/helpers.h"
#include "util/names.msg.h"
#include "util/ui.h"

using rt::Value;

namespace {

// Whoever receives the table must close it; order may be an empty value, as when an accessor is
// called without one.
Value open_table(rt::Symbol cls, const Value& order) { return Value(core::create_table(cls, {.order = order})); }

// Both flags must be set; either one alone doesn't open the log commands.
bool super_session() {
    return core::flag(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::SUPERUSER()) &&
           core::flag(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::USERSUPER());
}

// An empty value is passed over, so callers needn't test whether the table was created.
void close_table(const Value& t) {
    if (t.is_object()) rt::send(t, dbf::msg::CLOSE());
}

// A change of user needs at least two records in the user table. With none, one, or a table that
// isn't in use, the message appears and result stays true, so the menu and status bar are
// refreshed all the same. Only a failed login leaves them as they were.
Value CHANGEUSER(rt::Object& main, rt::Args) {
    Value self(&main);
    Value users = open_table(names::admin::cls::USER(), names::USERSERVER::Tag::UR_NM());
    bool result = true;
    Value count = rt::is_true(rt::send(users, dbf::msg::USED())) ? rt::send(users, dbf::msg::RECCOUNT()) : Value(0);
    if (count.number_value() > 1) {
        result = admin::login(self, true);
    } else {
        util::ui().info_box(self, "Change User", "Please define Users from Administrator->User Master Option");
    }
    close_table(users);
    if (result) {
        // Fetched after the login, so that the window gets the menu as it stands for the user now
        // in session.
        Value menu = GETMAINMENU();
        if (auto* window = dynamic_cast<gui::WINDOW*>(&main); window && menu.is_object()) window->set_menu(menu);
        rt::try_send(self, names::core::msg::UPDATESTATUSBAR(), {Value(false)});
    }
    return Value(result);
}

Value CHANGEUSERPASSWORD(rt::Object& main, rt::Args) {
    Value self(&main);
    Value users = open_table(names::admin::cls::USER(), names::USERSERVER::Tag::UR_CD());
    // A bare pointer into the object that users holds; users must outlive each use of t.
    auto* t = dynamic_cast<core::TableOf<USER>*>(users.object_value());
    if (!t || !t->used()) return Value(true);
    Value code(admin::session_user());
    t->seek(code, false);
    // ENCRYPT serves both ways here: on the stored field, to give the dialog the old password, and
    // on the new one before it is stored. A change to it must keep both uses working.
    std::string old = ENCRYPT(t->get(names::USERSERVER::Fld::URPASSWORD()));
    rt::Ref<rt::Object> dlg = rt::create(names::admin_windows::cls::CHANGEPASSWORDWINDOW(), {self});
    Value answer = rt::send(*dlg, gui::msg::SHOW(), {Value(), Value(old)});
    // Nothing is written if the dialog is refused, the user's record wasn't found or the lock
    // fails. The method returns true in these cases too, so the result doesn't tell whether the
    // password changed.
    if (rt::is_true(answer) && !t->eof() && t->RECLOCK(Value())) {
        std::string fresh = rt::string_or_empty(rt::access(*dlg, names::admin_windows::var::NEWPASSWORD()));
        // Padding comes before ENCRYPT: "abc" is encrypted as eight characters, the last five of
        // them blanks. Swapping the two steps would store another value.
        t->put(names::USERSERVER::Fld::URPASSWORD(), Value(ENCRYPT(Value(rt::padr(fresh, 8)))));
        t->COMMITANDUNLOCK();
    }
    t->CLOSE();
    return Value(true);
}

// The password window comes first, and a refusal ends the command. The editor's class is tested
// before the main window is disabled, so a program without that class keeps its main window
// usable.
Value USEROPTIONSELECTION(rt::Object& main, rt::Args) {
    Value self(&main);
    rt::Ref<rt::Object> check = rt::create(names::admin_windows::cls::USERPASSWORDWIN(), {self});
    if (!rt::is_true(rt::send(*check, gui::msg::SHOW()))) return Value(true);
    if (!rt::is_class(names::admin_windows::cls::USEROPTIONSELECTIONWINDOW())) return Value(true);
    if (auto* window = dynamic_cast<gui::WINDOW*>(&main)) window->DISABLE({});
    rt::Ref<rt::Object> editor = rt::create(names::admin_windows::cls::USEROPTIONSELECTIONWINDOW(), {Value(), self});
    rt::send(*editor, gui::msg::SHOW());
    return Value(true);
}

// Arguments are the row limit and the menu option to name in the message; one of the wrong type
// falls back to 1500 or "VIEW LOG". Returns true in every case, so the check only informs and
// never blocks the caller.
Value CHECKLOGTBL(rt::Object& main, rt::Args a) {
    if (!super_session()) return Value(true);
    std::string log = DEFAULTDIR(core::CompanyFile::dbf(::names::core::cls::TRNLOG()));
    // A missing log file ends the check before a table object is created for it.
    if (!core::file_exists(log)) return Value(true);
    const double limit = a[0].is_number() ? a[0].number_value() : 1500;
    const std::string option = a[1].is_string() ? std::string(a[1].string_value()) : "VIEW LOG";
    Value t(rt::create(names::core::cls::TRNLOG()));
    double count = rt::is_true(rt::send(t, dbf::msg::USED())) ? rt::send(t, dbf::msg::RECCOUNT()).number_value() : 0;
    close_table(t);
    Value self(&main);
    // The larger bound must be tested first, since a count above it passes the second test too.
    // With the limit of 1500, 3001 rows ask for a file repair, 1501 to 3000 ask for a look at the
    // entries, and 1500 or fewer show nothing.
    if (count > 2 * limit)
        util::ui().info_box(self, "Log Full", "Please Run File Repair For TRNLOG from System Menu");
    else if (count > limit)
        util::ui().info_box(self, "Log Full", "Please Check Log Entries from " + option + " option");
    return Value(true);
}

// The argument is an array of rows with the caption in element 1; anything else counts as an empty
// list. False is returned only when the session lacks the rights; leaving the choice window
// without a selection gives true.
Value VIEWLOG(rt::Object& main, rt::Args a) {
    Value self(&main);
    if (!super_session()) {
        util::ui().info_box(self, "Information", "No Log to View");
        return Value(false);
    }
    rt::Array kinds = a[0].is_array() ? a[0].array_value() : rt::Array();
    rt::Array captions;
    // One caption per row, in the same order, so that a position in the choice window is also a
    // position in kinds.
    for (const Value& k : kinds) captions.add(Value(rt::Array{k.array_value().get(1)}));
    rt::Ref<rt::Object> choice = rt::create(names::ui_dialogs::cls::CHOICEWINDOW(), {self});
    if (!rt::is_true(rt::send(*choice, names::ui::CHOICEBROWSER::Msg::USEARRAY(),
                              {Value(captions), Value("Select Transcation to ViewLog")})))
        return Value(true);
    Value chosen = rt::send(*choice, gui::msg::SHOW());
    // Positions start at 1, and 0 stands for no choice. The third caption gives 3 and opens the
    // viewer on kinds.get(3); an answer that isn't a number or lies past the end opens nothing.
    const size_t n = chosen.is_number() ? static_cast<size_t>(chosen.number_value()) : 0;
    if (n >= 1 && n <= kinds.size() && rt::is_class(names::ui_core::cls::TRNLOGBROWSER())) {
        rt::Ref<rt::Object> viewer =
            rt::create(names::ui_core::cls::TRNLOGBROWSER(), {self, Value(), Value(), kinds.get(n)});
        rt::send(*viewer, gui::msg::SHOW());
    }
    return Value(true);
}

}  // namespace

namespace admin {

// Each row holds caption, table name, prefix, series and an empty fifth element. The list is built
// anew on each call, so a changed setting shows the next time.
rt::Array KNLOGFILEDESCARR() {
    std::string pcomp = rt::alltrim(rt::string_or_empty(core::setting(GOKNCONST, names::KNCONSTCLASS::Msg::PCOMP())));
    std::string prefix = rt::string_or_empty(Value(GETPCODE(Value(pcomp))));
    rt::Array out;
    namespace tables = names::admin_windows::upper;
    auto add = [&out](const std::string& caption, const rt::Symbol& table, const std::string& pre, const char* series) {
        out.add(Value(rt::Array{Value(caption), Value(table.name()), Value(pre), Value(series), Value("")}));
    };
    auto setting = [](rt::Symbol s) { return rt::string_or_empty(core::setting(GOSYSCONST, s)); };
    std::string wsale = setting(names::SYSCONSTCLASS::Msg::WSALEPRMPT()),
                dist = setting(names::SYSCONSTCLASS::Msg::DISTPRMPT()),
                pk = setting(names::SYSCONSTCLASS::Msg::PKINVNAME()),
                to = setting(names::SYSCONSTCLASS::Msg::TOINVNAME());
    // These four captions come from settings, and a blank one leaves its row out. The list
    // therefore has 13 to 17 rows, and a table has no fixed position: with all four blank,
    // "Packing Slip/Challan" is first.
    if (!rt::alltrim(wsale).empty()) add(wsale, tables::CMHDR(), prefix, "C");
    if (!rt::alltrim(dist).empty()) add(dist, tables::SIHDR(), prefix, "S");
    if (!rt::alltrim(pk).empty()) add(rt::alltrim(pk), tables::SI2HDR(), prefix, "A");
    if (!rt::alltrim(to).empty()) add(rt::alltrim(to), tables::TOHDR(), prefix, "O");
    add("Packing Slip/Challan", tables::PKHDR(), prefix, "K");
    add("Cr/Dr Note/Repl Note", tables::CRDRHDR(), prefix, "o/m");
    // Case matters in the series: "P" here and "p" in the next row belong to different tables.
    // Some rows join several codes with slashes.
    add("Purchase Invoice", tables::PIHDR(), prefix, "P");
    add("Purchase Challan", tables::CHLNHDR(), prefix, "p");
    add("Transfer In", tables::TIHDR(), prefix, "I");
    add("Purchase Return", tables::CR2HDR(), prefix, "t");
    add("Adjustment Entries", tables::ADJHDR(), prefix, "H/U/B/L/D");
    add("Order Form/Scheme Circular", tables::FRFMHDR(), prefix, "FO/FF");
    // Receipts, customers and vouchers get an empty prefix, unlike the other rows.
    add("Receipt Entry", tables::RCHDR(), "", "Rc");
    add("Product Master", tables::PRODUCT(), prefix, "PD");
    add("Customer Master", tables::CUSTOMER(), "", "CU");
    add("TaxType Master", tables::TAXTYPE(), prefix, "TX");
    add("Voucher Entry", tables::VHEADER(), "", "V");
    return out;
}

void add_main_window_commands(const rt::Class& main_window) {
    // The cast is valid only while the class object itself isn't const; the methods are added to
    // that object in place.
    rt::Class& c = const_cast<rt::Class&>(main_window);
    struct Accessor {
        rt::NameConstant method;
        rt::NameConstant cls;
    };
    static constexpr Accessor accessors[] = {{&names::util::msg::GETURFILETABLE, &names::admin::cls::URFILE},
                                             {&names::ui_framework::msg::GETURMENUTABLE, &names::admin::cls::URMENU},
                                             {&names::admin_windows::msg::GETLOGDTLTABLE, &names::admin::cls::LOGDTL},
                                             {&names::admin_windows::msg::GETLOGHISTABLE, &names::admin::cls::LOGHIS},
                                             {&names::admin_windows::msg::GETGLBMSGTABLE, &names::admin::cls::GLBMSG}};
    for (const Accessor& acc : accessors) {
        const rt::Symbol cls = acc.cls();
        // The symbol is captured by value, because the method runs long after this loop has ended.
        // Its first argument is the order to open the table with.
        c.add_method(acc.method(), [cls](rt::Object&, rt::Args a) { return open_table(cls, a[0]); });
    }
    c.add_method(names::USERACCESSWINDOW::Msg::CHANGEUSER(), CHANGEUSER);
    c.add_method(names::admin_windows::msg::CHANGEUSERPASSWORD(), CHANGEUSERPASSWORD);
    c.add_method(names::admin_windows::msg::USEROPTIONSELECTION(), USEROPTIONSELECTION);
    c.add_method(names::admin_windows::msg::CHECKLOGTBL(), CHECKLOGTBL);
    c.add_method(names::admin_windows::msg::VIEWLOG(), VIEWLOG);
    c.add_method(names::admin_windows::msg::KNLOGFILEDESCARR(),
                 [](rt::Object&, rt::Args) { return Value(KNLOGFILEDESCARR()); });
    // Ignores its own arguments and builds the list at the time of the call, not when the method
    // is added.
    c.add_method(names::admin_windows::msg::VIEWLOGKN(),
                 [](rt::Object& m, rt::Args) { return VIEWLOG(m, {Value(KNLOGFILEDESCARR())}); });
}

}  // namespace admin
