#include "app/companytools.h"

#include <mutex>

#include "app/backup.h"
#include "app/mainwindow.h"
#include "app/principals.h"
#include "app/restore.h"
#include "app/tempclass.h"
#include "platform/runtime/functions.h"
#include "settings/edconst.h"

using rt::Value;

namespace app {

void register_company_tools() {
    static std::once_flag once;
    std::call_once(once, [] {
        register_backup();
        register_restore();
        register_principals();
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
    });
}

}  // namespace app
