/*
 * Attaches the company commands to two runtime classes, TEMPCLASS and MAINWINDOW, and builds the
 * current company's tables. A command on the main window either does its work directly or creates
 * a TEMPCLASS object, keeps it in CALLCLASS and sends it the same message, so for those commands
 * the real body is the method of that name on TEMPCLASS. The commands exist only after
 * register_company_tools() has run; a message sent earlier would not find them.
 */
#include "app/companytools.h"

#include <mutex>

#include "admin/closing/names.msg.h"
#include "app/backup.h"
#include "app/infowin.h"
#include "app/mainwindow.h"
#include "app/names.cls.h"
#include "app/names.command.h"
#include "app/names.fn.h"
#include "app/names.msg.h"
#include "app/principals.h"
#include "app/restore.h"
#include "app/splash.h"
#include "app/tempclass.h"
#include "app/whatsnew.h"
#include "core/context.h"
#include "core/filesystem.names.h"
#include "core/names.cls.h"
#include "core/names.fn.h"
#include "exchange/mailing/letters/bankletter.h"
#include "platform/gui/messages.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/functions.h"
#include "settings/edconst.h"
#include "settings/knconst.names.h"
#include "tables/kn-masters/padbfserver.h"
#include "transfer/windows/names.upper.h"

using rt::Value;

namespace app {

// Works in two passes over the same class: a first object, made for the current PCOMP, supplies
// the catalogue, and a second one, made from the filtered rows, does the run. Returns false
// without starting anything when TBFILESYSTEM is not registered.
bool create_company_tables() {
    if (!rt::is_class(names::core::cls::TBFILESYSTEM())) return false;
    rt::Ref<rt::Object> all = rt::create(names::core::cls::TBFILESYSTEM(),
                                         {Value(), core::setting(GOKNCONST, names::KNCONSTCLASS::Msg::PCOMP())});
    // Only the tables whose classes this program carries.
    rt::Array rows;
    // Each catalogue row is itself an array whose element 1 names the table's class. Rows that are
    // not arrays, or whose class is not registered, are dropped. If the catalogue is not an array,
    // rows stays empty and the run below is still started with it.
    Value list = rt::access(*all, names::TBFILESYSTEM::Msg::AFILELIST());
    if (list.is_array())
        for (const Value& r : list.array_value())
            if (r.is_array() && rt::is_class(rt::Symbol(rt::string_or_empty(r.array_value().get(1))))) rows.add(r);
    rt::Ref<rt::Object> runner = rt::create(names::core::cls::TBFILESYSTEM(), {Value(rows)});
    // The answer of SHOW is turned into the result, so false can mean either that the class is
    // absent or that the run itself did not report success.
    return rt::is_true(
        rt::send(*runner, gui::msg::SHOW(), {Value("D"), Value(true), Value(false), Value(""), Value(false)}));
}

void register_company_tools() {
    // The flag lets callers register as often as they like while the methods are added once per
    // process. If a registration throws, call_once leaves the flag unset and the next call runs
    // the whole block again.
    static std::once_flag once;
    std::call_once(once, [] {
        register_backup();
        register_restore();
        register_principals();
        register_info_windows();
        register_splash();
        // The second edition's constants restored on demand.
        auto& t = const_cast<rt::Class&>(TEMPCLASS::static_class());
        // The method and the free function share a name: the names:: constant is the message
        // symbol, the call inside the lambda is the function that does the work.
        t.add_method(names::app::msg::RESQXCONST(), [](rt::Object&, rt::Args) { return Value(RESQXCONST()); });
        auto& w = const_cast<rt::Class&>(MAINWINDOW::static_class());
        // The pattern the other forwarding commands follow: check the receiver, create the
        // TEMPCLASS object, send it the same message and return its answer. A receiver that is no
        // MAINWINDOW, or an unregistered TEMPCLASS, gives an empty Value instead of an error.
        w.add_method(names::app::msg::RESQXCONST(), [](rt::Object& o, rt::Args) {
            auto* m = dynamic_cast<MAINWINDOW*>(&o);
            if (!m || !rt::is_class(names::app::cls::TEMPCLASS())) return Value();
            // Held in the window's member and not in a local, so the helper outlives this call;
            // the next forwarded command replaces it.
            m->CALLCLASS = Value(rt::create(names::app::cls::TEMPCLASS()));
            return rt::send(m->CALLCLASS, names::app::msg::RESQXCONST());
        });
        // The principal list, after the windows of the principal in use
        // have closed and its start marker is gone.
        w.add_method(names::app::msg::CHANGEPRINCIPLE(), [](rt::Object& o, rt::Args) {
            // Closing comes first because it can be refused: when CLOSEALLWINDOW() answers false,
            // the command stops here with the log untouched and no list opened.
            auto* m = dynamic_cast<MAINWINDOW*>(&o);
            if (!m || !m->CLOSEALLWINDOW()) return Value(false);
            // UPDATELOG is looked up by name and skipped when it is not registered. PCOMP is read
            // before the list is shown, so the call gets the principal being left and not one
            // picked afterwards.
            if (rt::is_function(names::core::fn::UPDATELOG()))
                rt::call_function(names::core::fn::UPDATELOG(),
                                  {Value(true), core::setting(GOKNCONST, names::KNCONSTCLASS::Msg::PCOMP())});
            rt::Ref<rt::Object> list = rt::create(names::transfer_windows::upper::PCOMPANYBROWSER(), {Value(&o)});
            return rt::send(*list, gui::msg::SHOW());
        });
        // The company's missing tables created with their indexes.
        w.add_method(names::app::msg::CREATEDBF(),
                     [](rt::Object&, rt::Args) { return Value(create_company_tables()); });
        // The release notes.
        w.add_method(names::app::msg::CREATEWHATSNEW(), [](rt::Object&, rt::Args) { return Value(CREATEWHATSNEW()); });
        w.add_method(names::app::msg::CCREATEWHATSNEW(),
                     [](rt::Object&, rt::Args) { return Value(CCREATEWHATSNEW()); });
        w.add_method(names::app::msg::WHATSNEW(), [](rt::Object&, rt::Args) { return Value(WHATSNEW()); });
        // The sales-history update offered at company open.
        t.add_method(names::app::fn::HISTORYWINDOW(), [](rt::Object&, rt::Args) {
            // The function's own answer is dropped and TRUE returned in every case, so a caller
            // cannot tell from the result whether the function was there to run.
            if (rt::is_function(names::app::fn::HISTORYWINDOW()))
                rt::call_function(names::app::fn::HISTORYWINDOW(), {Value(false)});
            return Value(true);
        });
        // The letter types' data tables re-indexed; the address book's
        // files the year closing carries (the main window answers the list
        // its command object gives).
        t.add_method(names::admin_closing::msg::PACLOSINGFILELIST(),
                     [](rt::Object&, rt::Args) { return Value(tables::address_book_closing_list()); });
        // The bank covering letter's template opened for editing.
        t.add_method(names::app::command::EDITBANKLETTER(),
                     [](rt::Object&, rt::Args) { return Value(mailing::letters::EDITBANKLETTER()); });
        // Answers with the receiver itself, so the main window's command of the same name returns
        // the TEMPCLASS object it has just put in CALLCLASS.
        t.add_method(names::app::msg::CREATEPADATACDX(), [](rt::Object& o, rt::Args) {
            tables::index_letter_data_tables();
            return Value(&o);
        });
        w.add_method(names::app::msg::CREATEPADATACDX(), [](rt::Object& o, rt::Args) {
            auto* m = dynamic_cast<MAINWINDOW*>(&o);
            if (!m || !rt::is_class(names::app::cls::TEMPCLASS())) return Value();
            m->CALLCLASS = Value(rt::create(names::app::cls::TEMPCLASS()));
            return rt::send(m->CALLCLASS, names::app::msg::CREATEPADATACDX());
        });
        // The first argument travels on with the message, but the list comes from
        // address_book_closing_list(), which takes none.
        w.add_method(names::admin_closing::msg::PACLOSINGFILELIST(), [](rt::Object& o, rt::Args a) {
            auto* m = dynamic_cast<MAINWINDOW*>(&o);
            if (!m || !rt::is_class(names::app::cls::TEMPCLASS())) return Value();
            m->CALLCLASS = Value(rt::create(names::app::cls::TEMPCLASS()));
            return rt::send(m->CALLCLASS, names::admin_closing::msg::PACLOSINGFILELIST(), {a[0]});
        });
        w.add_method(names::app::fn::HISTORYWINDOW(), [](rt::Object& o, rt::Args) {
            auto* m = dynamic_cast<MAINWINDOW*>(&o);
            // Answers TRUE here, unlike the empty Value of the other forwarders, which matches
            // what the TEMPCLASS method returns.
            if (!m) return Value(true);
            m->CALLCLASS = Value(rt::create(names::app::cls::TEMPCLASS()));
            return rt::send(m->CALLCLASS, names::app::fn::HISTORYWINDOW());
        });
    });
}

}  // namespace app
