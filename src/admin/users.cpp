#include "admin/users.h"

#include "admin/names.cls.h"
#include "admin/names.file.h"
#include "admin/users.names.h"
#include "core/context.h"
#include "core/curcompany.names.h"
#include "core/names.cls.h"
#include "core/opentable.h"
#include "core/tabledecl.h"
#include "core/tabletools.h"
#include "platform/dbf/messages.h"
#include "platform/dbf/names.cls.h"
#include "platform/dbf/openserver.h"
#include "platform/gui/messages.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "settings/inifile.h"
#include "settings/knconst.names.h"
#include "util/context.h"
#include "util/helpers.h"

namespace fsc = names::core::cls;
namespace dbfsc = names::platform_dbf::cls;

using rt::Value;

namespace USERSERVER_decl {

constexpr core::FieldDecl kFields[] = {
    {"URCODE", &fsc::CHARACTER5, "Code"},
    {"URNAME", &fsc::CHARACTER25, "Name"},
    {"URPASSWORD", &fsc::CHARACTER8, "Password"},
    {"URADDRESS1", &fsc::CHARACTER30, "Address 1"},
    {"URADDRESS2", &fsc::CHARACTER30, "Address 2"},
    {"URSTATION", &fsc::CHARACTER15, "Station"},
    {"URPHONE", &fsc::CHARACTER15, "Phone"},
    {"URDESIG", &fsc::CHARACTER20, "Designation"},
    {"URSUPER", &fsc::LOGICALFS, "Superwiser"},
    {"URLOCKDATE", &dbfsc::DATEFS, "Lock Date"},
    {"URLOCKDAYS", &fsc::NUMERIC3, "Lock Days"},
    {"URSSR", &fsc::CHARACTER1, "Preferred Series"},
    {"URMACHINE", &fsc::CHARACTER15, "Machine ID"},
    {"URMENUHIDE", &fsc::LOGICALFS, "Menu Hide"},
    {"URSSRP", &fsc::CHARACTER1, "Preferred Series(Purchase)"},
    {"URMOBILE", &fsc::CHARACTER50, "Mobile"},
    {"UREMAIL", &fsc::CHARACTER100, "Email"},
    {"URSHOWEXP", &fsc::LOGICALFS, "Show Expiry"},
    {"URNETCHK", &fsc::LOGICALFS, "Check Net Connection"},
    {"URMAXLIMIT", &fsc::NUMERIC8_2, "User Limit"},
    {"URSOFTCODE", &fsc::CHARACTER2, "Software Code"},
};
constexpr core::TagDecl kTags[] = {
    {"UR_CD", "URCODE", "", core::kKeyBlock},
    {"UR_NM", "Upper(URNAME)", "", core::kKeyBlock},
};
constexpr core::IndexDecl kIndexes[] = {{"USER.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace USERSERVER_decl

namespace {

// The company's stored password for a built-in user, else the
// installation's initial one scrambled as stored.
Value built_in_password(const char* user) {
    const bool super = std::string(user) != "USER";
    Value company = core::setting(
        GOCURCOMPANY, super ? names::CURCOMPANYCLASS::Msg::SUPERPWD() : names::CURCOMPANYCLASS::Msg::PASSWORD());
    if (!rt::alltrim(rt::string_or_empty(company)).empty()) return company;
    return Value(ENCRYPT(Value(rt::padr(admin::initial_password(user), 8))));
}

void maintain_user_table(const std::string& prefix) {
    rt::Array rows{Value(rt::Array{Value("USER"), Value(prefix)})};
    for (const char* op : {"V", "I"}) {
        rt::Ref<rt::Object> runner = rt::create(names::core::cls::TBFILESYSTEM(), {Value(rows)});
        rt::send(*runner, gui::msg::SHOW(), {Value(op), Value(true), Value(false)});
    }
}

}  // namespace

Value USERSERVER::PREINIT(rt::Args a) {
    CNAME = Value("USER.DBF");
    return DBFSERVER::PREINIT(a);
}

Value USER::PREINIT(rt::Args) {
    SET_PCOMP(core::setting(GOKNCONST, names::KNCONSTCLASS::Msg::PCOMP()));
    USEURSSR = true;
    return USERSERVER::PREINIT({});
}

Value USERSERVER::OPEN(rt::Args a) {
    CREATEIFNOTEXIST();
    DBFSERVER::OPEN({::names::USERSERVER::Tag::UR_CD(), a[1], a[2]});
    if (!used()) return Value(false);
    Value shared = a[1].is_logical() ? a[1] : Value(!rt::settings().exclusive);
    if (rt::is_true(shared) && ISSTRUCTURECHANGED(Value(GETDBSTRUCT()))) {
        CLOSE();
        maintain_user_table(PCOMP());
        DBFSERVER::OPEN({::names::USERSERVER::Tag::UR_CD(), a[1], a[2]});
    } else {
        SETORDER(::names::USERSERVER::Tag::UR_CD(), Value());
        for (const char* user : {"ADMIN", "ACCNT", "USER"}) {
            if (seek(Value(rt::padr(user, 5)), rt::settings().softseek)) continue;
            if (!APPEND(Value())) continue;
            put(::names::USERSERVER::Fld::URNAME(), Value(user));
            put(::names::USERSERVER::Fld::URCODE(), Value(user));
            put(::names::USERSERVER::Fld::URPASSWORD(), built_in_password(user));
            put(::names::USERSERVER::Fld::URSUPER(), Value(std::string(user) != "USER"));
            COMMITANDUNLOCK();
        }
    }
    if (!a[0].is_nil() && used()) SETORDER(a[0], Value());
    return Value(used());
}

Value USERSERVER::POSTCHANGE(rt::Args a) {
    bool had_purchase_series = false;
    if (a[0].is_array())
        for (const Value& row : a[0].array_value())
            if (row.is_array() && rt::upper(rt::alltrim(rt::string_or_name(row.array_value().get(1)))) == "URSSRP")
                had_purchase_series = true;
    if (!had_purchase_series) {
        rt::Ref<DBFSERVER> fresh = core::make_table(class_name(), {.order = ::names::USERSERVER::Tag::UR_CD()});
        DBFSERVER* t = fresh.get();
        if (t && t->used()) {
            t->SETORDER(Value(0), Value());
            for (t->go_top(); !t->eof(); t->skip(1)) {
                if (!rt::alltrim(rt::string_or_empty(t->get(::names::USERSERVER::Fld::URSSRP()))).empty() ||
                    !t->RECLOCK(Value()))
                    continue;
                t->put(::names::USERSERVER::Fld::URSSRP(), t->get(::names::USERSERVER::Fld::URSSR()));
                t->COMMITANDUNLOCK();
            }
            t->CLOSE();
        }
    }
    return Value(true);
}

Value USER::POSTCHANGE(rt::Args) {
    rt::Ref<DBFSERVER> fresh =
        core::make_table(names::admin::cls::USER(), {.order = ::names::USERSERVER::Tag::UR_CD()});
    DBFSERVER* t = fresh.get();
    if (!t || !t->used()) return Value(true);
    const std::string old_name = DBFPATH() + "C_USER.DBF";
    if (core::file_exists(old_name)) {
        Value old(dbf::open_server(old_name, {.shared = true, .readonly = true}));
        if (rt::is_true(rt::send(old, dbf::msg::USED()))) {
            struct Pair {
                rt::Symbol from;
                rt::Symbol to;
            };
            const Pair pairs[] = {{names::admin::file::C_USER::URCD(), ::names::USERSERVER::Fld::URCODE()},
                                  {names::admin::file::C_USER::URNAME(), ::names::USERSERVER::Fld::URNAME()},
                                  {names::admin::file::C_USER::PASSWORD(), ::names::USERSERVER::Fld::URPASSWORD()},
                                  {names::admin::file::C_USER::ADDRESS1(), ::names::USERSERVER::Fld::URADDRESS1()},
                                  {names::admin::file::C_USER::ADDRESS2(), ::names::USERSERVER::Fld::URADDRESS2()},
                                  {names::admin::file::C_USER::STATION(), ::names::USERSERVER::Fld::URSTATION()},
                                  {names::admin::file::C_USER::PHONE(), ::names::USERSERVER::Fld::URPHONE()},
                                  {names::admin::file::C_USER::DESIG(), ::names::USERSERVER::Fld::URDESIG()},
                                  {names::admin::file::C_USER::URSSR(), ::names::USERSERVER::Fld::URSSR()},
                                  {names::admin::file::C_USER::URSUPER(), ::names::USERSERVER::Fld::URSUPER()}};
            for (rt::send(old, dbf::msg::GOTOP()); !rt::is_true(rt::send(old, dbf::msg::EOF_()));
                 rt::send(old, dbf::msg::SKIP(), {Value(1)})) {
                Value code = rt::send(old, dbf::msg::FIELDGET(), {Value(names::admin::file::C_USER::URCD())});
                if (t->seek(code, false) || !t->APPEND(Value())) continue;
                for (const Pair& p : pairs) t->put(p.to, rt::send(old, dbf::msg::FIELDGET(), {Value(p.from)}));
                t->COMMITANDUNLOCK();
            }
        }
        rt::send(old, dbf::msg::CLOSE());
    }
    t->CLOSE();
    return Value(true);
}

namespace admin {

Value open_user_table(const Value& order) {
    return Value(core::make_table(names::admin::cls::USER(), {.order = order}));
}

bool same_password(const std::string& kept, const std::string& typed) {
    return rt::upper(rt::alltrim(kept)) == rt::upper(rt::alltrim(typed));
}

std::string initial_password(const std::string& user) {
    auto* ini = GOINIFILE.is_object() ? dynamic_cast<INIFILESPEC*>(GOINIFILE.object_value()) : nullptr;
    if (!ini) return std::string();
    return rt::alltrim(ini->GETSTRING(Value("Users"), Value(user + "Password"), Value(std::string(8, ' '))));
}

}  // namespace admin

const rt::Class& USERSERVER::static_class() {
    using U = USERSERVER;
    static const rt::Class& c = core::table_class<U>("USERSERVER", DBFSERVER::static_class(), USERSERVER_decl::kTable)
                                    .declared()
                                    .build();
    return c;
}

const rt::Class& USER::static_class() {
    static const rt::Class& c = rt::ClassDef<USER>("USER", USERSERVER::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}
