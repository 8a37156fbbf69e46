#include "tables/accounts/accountname.h"

#include "platform/dbf/messages.h"
#include "platform/runtime/byref.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/object.h"
#include "tables/accounts/chart.names.h"
#include "tables/accounts/names.cls.h"
#include "tables/accounts/places.names.h"

using rt::Args;
using rt::Value;

std::string ACCOUNTNAME(const Value& code, Value* station, Value* tin, Value* tin_date) {
    rt::Ref<rt::Object> account = rt::create(names::tables_accounts::cls::ACCOUNT());
    rt::Ref<rt::Object> address = rt::create(names::tables_accounts::cls::ACADDRES());
    auto field = [&](rt::Object& table, const rt::Symbol& name) {
        return rt::send(table, dbf::msg::FIELDGET(), {Value(name)});
    };
    Value name;
    try {
        rt::send(*account, dbf::msg::SETORDER(), {names::ACCOUNT::Tag::AC_SR()});
        rt::send(*address, dbf::msg::SETORDER(), {names::ACADDRES::Tag::ACADD_SR()});
        rt::send(*account, dbf::msg::SEEK(), {code});
        rt::send(*address, dbf::msg::SEEK(), {code});
        if (station) *station = field(*account, names::ACCOUNT::Fld::ACSTATION());
        if (tin) *tin = field(*address, names::ACADDRES::Fld::ACTIN());
        if (tin_date) *tin_date = field(*address, names::ACADDRES::Fld::ACTINDT());
        name = field(*account, names::ACCOUNT::Fld::ACNAME());
    } catch (...) {
        rt::send(*account, dbf::msg::CLOSE());
        rt::send(*address, dbf::msg::CLOSE());
        throw;
    }
    rt::send(*account, dbf::msg::CLOSE());
    rt::send(*address, dbf::msg::CLOSE());
    return name.is_string() ? std::string(name.string_value()) : std::string();
}

namespace tables {

void register_account_name_function() {
    rt::register_function("ACCOUNTNAME", [](Args a) {
        Value station = a[1], tin = a[2], tin_date = a[3];
        Value name(ACCOUNTNAME(a[0], &station, &tin, &tin_date));
        rt::store(a, 1, station);
        rt::store(a, 2, tin);
        rt::store(a, 3, tin_date);
        return name;
    });
}

}  // namespace tables
