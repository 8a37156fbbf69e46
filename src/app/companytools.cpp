#include "app/companytools.h"

#include <mutex>

#include "app/backup.h"
#include "app/infowin.h"
#include "app/mainwindow.h"
#include "app/principals.h"
#include "app/restore.h"
#include "app/splash.h"
#include "app/tempclass.h"
#include "app/whatsnew.h"
#include "core/context.h"
#include "platform/gui/messages.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/functions.h"
#include "settings/edconst.h"
#include "tables/kn-masters/padbfserver.h"

using rt::Value;

namespace app {

bool create_company_tables() {
    if (!rt::is_class("TBFILESYSTEM"_sym)) return false;
    rt::Ref<rt::Object> all = rt::create("TBFILESYSTEM"_sym, {Value(), core::setting(GOKNCONST, "PCOMP"_sym)});
    // Only the tables whose classes this program carries.
    rt::Array rows;
    Value list = rt::access(*all, "AFILELIST"_sym);
    if (list.is_array())
        for (const Value& r : list.array_value())
            if (r.is_array() && rt::is_class(rt::Symbol(rt::string_or_empty(r.array_value().get(1))))) rows.add(r);
    rt::Ref<rt::Object> runner = rt::create("TBFILESYSTEM"_sym, {Value(rows)});
    return rt::is_true(
        rt::send(*runner, gui::msg::SHOW(), {Value("D"), Value(true), Value(false), Value(""), Value(false)}));
}

void register_company_tools() {
    static std::once_flag once;
    std::call_once(once, [] {
        register_backup();
        register_restore();
        register_principals();
        register_info_windows();
        register_splash();
        // The second edition's constants restored on demand.
        auto& t = const_cast<rt::Class&>(TEMPCLASS::static_class());
        t.add_method("RESQXCONST"_sym, [](rt::Object&, rt::Args) { return Value(RESQXCONST()); });
        auto& w = const_cast<rt::Class&>(MAINWINDOW::static_class());
        w.add_method("RESQXCONST"_sym, [](rt::Object& o, rt::Args) {
            auto* m = dynamic_cast<MAINWINDOW*>(&o);
            if (!m || !rt::is_class("TEMPCLASS"_sym)) return Value();
            m->CALLCLASS = Value(rt::create("TEMPCLASS"_sym));
            return rt::send(m->CALLCLASS, "RESQXCONST"_sym);
        });
        // The principal list, after the windows of the principal in use
        // have closed and its start marker is gone.
        w.add_method("CHANGEPRINCIPLE"_sym, [](rt::Object& o, rt::Args) {
            auto* m = dynamic_cast<MAINWINDOW*>(&o);
            if (!m || !m->CLOSEALLWINDOW()) return Value(false);
            if (rt::is_function("UPDATELOG"_sym))
                rt::call_function("UPDATELOG"_sym, {Value(true), core::setting(GOKNCONST, "PCOMP"_sym)});
            rt::Ref<rt::Object> list = rt::create("PCOMPANYBROWSER"_sym, {Value(&o)});
            return rt::send(*list, gui::msg::SHOW());
        });
        // The company's missing tables created with their indexes.
        w.add_method("CREATEDBF"_sym, [](rt::Object&, rt::Args) { return Value(create_company_tables()); });
        // The release notes.
        w.add_method("CREATEWHATSNEW"_sym, [](rt::Object&, rt::Args) { return Value(CREATEWHATSNEW()); });
        w.add_method("CCREATEWHATSNEW"_sym, [](rt::Object&, rt::Args) { return Value(CCREATEWHATSNEW()); });
        w.add_method("WHATSNEW"_sym, [](rt::Object&, rt::Args) { return Value(WHATSNEW()); });
        // The sales-history update offered at company open.
        t.add_method("HISTORYWINDOW"_sym, [](rt::Object&, rt::Args) {
            if (rt::is_function("HISTORYWINDOW"_sym)) rt::call_function("HISTORYWINDOW"_sym, {Value(false)});
            return Value(true);
        });
        // The letter types' data tables re-indexed; the address book's
        // files the year closing carries (the main window answers the list
        // its command object gives).
        t.add_method("PACLOSINGFILELIST"_sym,
                     [](rt::Object&, rt::Args) { return Value(tables::address_book_closing_list()); });
        t.add_method("CREATEPADATACDX"_sym, [](rt::Object& o, rt::Args) {
            tables::index_letter_data_tables();
            return Value(&o);
        });
        w.add_method("CREATEPADATACDX"_sym, [](rt::Object& o, rt::Args) {
            auto* m = dynamic_cast<MAINWINDOW*>(&o);
            if (!m || !rt::is_class("TEMPCLASS"_sym)) return Value();
            m->CALLCLASS = Value(rt::create("TEMPCLASS"_sym));
            return rt::send(m->CALLCLASS, "CREATEPADATACDX"_sym);
        });
        w.add_method("PACLOSINGFILELIST"_sym, [](rt::Object& o, rt::Args a) {
            auto* m = dynamic_cast<MAINWINDOW*>(&o);
            if (!m || !rt::is_class("TEMPCLASS"_sym)) return Value();
            m->CALLCLASS = Value(rt::create("TEMPCLASS"_sym));
            return rt::send(m->CALLCLASS, "PACLOSINGFILELIST"_sym, {a[0]});
        });
        w.add_method("HISTORYWINDOW"_sym, [](rt::Object& o, rt::Args) {
            auto* m = dynamic_cast<MAINWINDOW*>(&o);
            if (!m) return Value(true);
            m->CALLCLASS = Value(rt::create("TEMPCLASS"_sym));
            return rt::send(m->CALLCLASS, "HISTORYWINDOW"_sym);
        });
    });
}

}  // namespace app
