#include "tables/kn-masters/userviews.h"

#include "admin/urfile.h"
#include "admin/urmenu.h"
#include "admin/users.h"
#include "admin/users.names.h"
#include "core/companyfiles.h"
#include "core/companypath.h"
#include "core/context.h"
#include "core/dbfserver.names.h"
#include "core/names.cls.h"
#include "core/names.msg.h"
#include "core/names.var.h"
#include "core/opentable.h"
#include "core/tabletools.h"
#include "platform/runtime/convert.h"
#include "settings/knconst.names.h"
#include "tables/exchange/exchange.names.h"
#include "tables/kit/byname.h"
#include "tables/kn-masters/padbfserver.names.h"
#include "util/context.h"
#include "util/files.h"

using rt::Value;

namespace userviews_cpp {

// The second edition's user fields (its old file has no class of its own)
// and the USER fields they fill.
using UserField = rt::NameConstant;
constexpr std::pair<const char*, UserField> kTakenOver[] = {
    {"URCD", names::USERSERVER::Fld::URCODE},         {"URNAME", names::USERSERVER::Fld::URNAME},
    {"PASSWORD", names::USERSERVER::Fld::URPASSWORD}, {"ADDRESS1", names::USERSERVER::Fld::URADDRESS1},
    {"ADDRESS2", names::USERSERVER::Fld::URADDRESS2}, {"STATION", names::USERSERVER::Fld::URSTATION},
    {"PHONE", names::USERSERVER::Fld::URPHONE},       {"DESIG", names::USERSERVER::Fld::URDESIG},
    {"URSSR", names::USERSERVER::Fld::URSSR},         {"URSUPER", names::USERSERVER::Fld::URSUPER},
};

// After an upgrade of the users file: every user of "C_USER.DBF" whose code
// the table lacks is added with the second edition's values as stored
// (passwords stay scrambled as they are).
Value postchange(rt::Object& o, rt::Args) {
    auto& users = dynamic_cast<USER&>(o);
    users.USERSERVER::OPEN({names::USERSERVER::Tag::UR_CD(), Value(), Value()});
    if (!users.used()) return Value(true);
    const std::string old_file = DEFAULTDIR(core::CompanyFiles::C_USER_DBF);
    auto old_users = core::file_exists(old_file) ? core::make_table(::names::core::cls::DBFSERVER(), {.file = old_file})
                                                 : rt::Ref<DBFSERVER>();
    if (old_users && old_users->used()) {
        for (old_users->go_top(); !old_users->eof(); old_users->skip(1)) {
            if (users.seek(old_users->get(names::PIHDRLP::Fld::URCD()), false)) continue;
            if (!users.APPEND(Value())) continue;
            for (const auto& [from, to] : kTakenOver) users.put(to(), old_users->get(rt::Symbol(from)));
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
    URFILE::static_class();
    URMENU::static_class();
    auto& cls = const_cast<rt::Class&>(USER::static_class());
    cls.add_method(names::DBFSERVER::Msg::POSTCHANGE(), userviews_cpp::postchange);
}

}  // namespace tables
