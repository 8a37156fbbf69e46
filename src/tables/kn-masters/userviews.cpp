#include "tables/kn-masters/userviews.h"

#include "admin/urfile.h"
#include "admin/urmenu.h"
#include "admin/users.h"
#include "core/context.h"
#include "core/tabletools.h"
#include "names/core/DBFSERVER.h"
#include "names/core/cls.h"
#include "names/core/msg.h"
#include "names/tables_exchange/PIHDRLP.h"
#include "names/tables_kn_masters/PADBFSERVER.h"
#include "platform/runtime/convert.h"
#include "tables/kit/byname.h"
#include "util/context.h"
#include "util/files.h"

using rt::Value;

namespace userviews_cpp {

// The second edition's user fields and the USER fields they fill.
constexpr std::pair<const char*, const char*> kTakenOver[] = {
    {"URCD", "URCODE"},         {"URNAME", "URNAME"},     {"PASSWORD", "URPASSWORD"}, {"ADDRESS1", "URADDRESS1"},
    {"ADDRESS2", "URADDRESS2"}, {"STATION", "URSTATION"}, {"PHONE", "URPHONE"},       {"DESIG", "URDESIG"},
    {"URSSR", "URSSR"},         {"URSUPER", "URSUPER"},
};

// The principal's file "USER.DBF", the preferred-series entries on.
Value preinit(rt::Object& o, rt::Args) {
    auto& users = dynamic_cast<USER&>(o);
    users.SET_PCOMP(core::setting(GOKNCONST, ::names::core::DBFSERVER::PCOMP()));
    users.USEURSSR = true;
    users.CNAME = Value("USER.DBF");
    return users.USERSERVER::PREINIT({});
}

// The principal's "URFILE.DBF" and "URMENU.DBF": the view's file name, then
// the table's own set-up (which names the same file).
Value urfile_preinit(rt::Object& o, rt::Args) {
    auto& t = dynamic_cast<URFILE&>(o);
    t.SET_PCOMP(core::setting(GOKNCONST, ::names::core::DBFSERVER::PCOMP()));
    t.CNAME = Value("URFILE.DBF");
    return t.URFILESERVER::PREINIT({});
}

Value urmenu_preinit(rt::Object& o, rt::Args) {
    auto& t = dynamic_cast<URMENU&>(o);
    t.SET_PCOMP(core::setting(GOKNCONST, ::names::core::DBFSERVER::PCOMP()));
    t.CNAME = Value("URMENU.DBF");
    return t.URMENUSERVER::PREINIT({});
}

// After an upgrade of the users file: every user of "C_USER.DBF" whose code
// the table lacks is added with the second edition's values as stored
// (passwords stay scrambled as they are).
Value postchange(rt::Object& o, rt::Args) {
    auto& users = dynamic_cast<USER&>(o);
    users.USERSERVER::OPEN({Value("UR_CD"), Value(), Value()});
    if (!users.used()) return Value(true);
    const std::string old_file = DEFAULTDIR(Value("C_USER.DBF"));
    auto old_users = core::file_exists(old_file)
                         ? rt::ref_cast<DBFSERVER>(rt::create(::names::core::cls::DBFSERVER(), {Value(old_file)}))
                         : rt::Ref<DBFSERVER>();
    if (old_users && old_users->used()) {
        for (old_users->go_top(); !old_users->eof(); old_users->skip(1)) {
            if (users.seek(old_users->get(::names::tables_exchange::PIHDRLP::field::URCD()), false)) continue;
            if (!users.APPEND(Value())) continue;
            for (const auto& [from, to] : kTakenOver) users.put(rt::Symbol(to), old_users->get(rt::Symbol(from)));
            users.COMMITANDUNLOCK();
        }
    }
    tables::close_table(old_users);
    users.CLOSE();
    return Value(true);
}

}  // namespace userviews_cpp

namespace tables {

void register_user_views() {
    auto& cls = const_cast<rt::Class&>(USER::static_class());
    cls.add_method(::names::tables_kn_masters::PADBFSERVER::PREINIT(), userviews_cpp::preinit);
    cls.add_method(::names::core::msg::POSTCHANGE(), userviews_cpp::postchange);
    const_cast<rt::Class&>(URFILE::static_class())
        .add_method(::names::tables_kn_masters::PADBFSERVER::PREINIT(), userviews_cpp::urfile_preinit);
    const_cast<rt::Class&>(URMENU::static_class())
        .add_method(::names::tables_kn_masters::PADBFSERVER::PREINIT(), userviews_cpp::urmenu_preinit);
}

}  // namespace tables
