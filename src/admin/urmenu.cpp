#include "admin/urmenu.h"

#include <vector>

#include "admin/oldfile.h"
#include "admin/urmenu.names.h"
#include "core/context.h"
#include "core/names.cls.h"
#include "core/tabledecl.h"
#include "core/tabletools.h"
#include "platform/dbf/messages.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "settings/knconst.names.h"
#include "util/helpers.h"

namespace fsc = names::core::cls;

using rt::Value;

namespace URMENUSERVER_decl {

constexpr core::FieldDecl kFields[] = {
    {"UMURCODE", &fsc::CHARACTER5, "User Code"},
    {"UMMENUID", &fsc::CHARACTER80, "Menu ID"},
};
constexpr core::TagDecl kTags[] = {{"UM_CD", "UMURCODE", "", core::kKeyBlock}};
constexpr core::IndexDecl kIndexes[] = {{"URMENU.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace URMENUSERVER_decl

namespace admin {

std::string menu_id_text(long id) { return rt::padl(std::to_string(id), 5, '0'); }

void copy_menu_rights(DBFSERVER& t, const std::string& from, const std::string& to) {
    // The rows are read first: the copies are appended to the same order.
    std::vector<Value> rows;
    if (t.seek(Value(from), false))
        for (; !t.eof() && rt::string_or_empty(t.get(::names::URMENUSERVER::Fld::UMURCODE())) == from; t.skip(1))
            rows.push_back(t.get(::names::URMENUSERVER::Fld::UMMENUID()));
    for (const Value& ids : rows) {
        if (!t.APPEND(Value())) continue;
        t.put(::names::URMENUSERVER::Fld::UMURCODE(), Value(to));
        t.put(::names::URMENUSERVER::Fld::UMMENUID(), ids);
        t.COMMITANDUNLOCK();
    }
}

}  // namespace admin

Value URMENUSERVER::PREINIT(rt::Args a) {
    CNAME = Value("URMENU.DBF");
    return DBFSERVER::PREINIT(a);
}

Value URMENU::PREINIT(rt::Args) {
    SET_PCOMP(core::setting(GOKNCONST, names::KNCONSTCLASS::Msg::PCOMP()));
    return URMENUSERVER::PREINIT({});
}

Value URMENUSERVER::OPEN(rt::Args a) {
    CREATEIFNOTEXIST();
    return DBFSERVER::OPEN(a);
}

Value URMENUSERVER::POSTCHANGENEWDBF(rt::Args) {
    admin::take_over_old_rows(*this, "USERMENU.DBF", {Fld::UMURCODE(), Fld::UMMENUID()});
    return Value(true);
}

rt::Array URMENUSERVER::GETMENUID(const Value& user) {
    rt::Array out;
    const std::string key = ENCRYPT(Value(rt::string_or_empty(user)));
    if (key.empty()) return out;
    seek(Value(key), true);
    while (!eof() && rt::string_or_empty(get(::names::URMENUSERVER::Fld::UMURCODE())) == key) {
        std::string ids = ENCRYPT(Value(rt::alltrim(rt::string_or_empty(get(::names::URMENUSERVER::Fld::UMMENUID())))));
        for (size_t i = 0; i < ids.size(); i += 5) out.add(Value(rt::Array{Value(ids.substr(i, 5)), Value(true)}));
        skip(1);
    }
    return out;
}

bool URMENUSERVER::UPDATEMENUID(const Value& user, const Value& ids) {
    const std::string key = ENCRYPT(Value(rt::string_or_empty(user)));
    std::string text = ENCRYPT(Value(rt::string_or_empty(ids)));
    if (key.empty()) return true;
    auto ours = [&] { return !eof() && rt::string_or_empty(get(::names::URMENUSERVER::Fld::UMURCODE())) == key; };
    seek(Value(key), true);
    while (ours() && !text.empty()) {
        if (RECLOCK(Value())) {
            put(::names::URMENUSERVER::Fld::UMURCODE(), Value(key));
            put(::names::URMENUSERVER::Fld::UMMENUID(), Value(text.substr(0, 80)));
            COMMITANDUNLOCK();
        }
        text.erase(0, std::min<size_t>(80, text.size()));
        skip(1);
    }
    long last = 0;
    while (!text.empty()) {
        // A failed append (the base has asked for retries) ends the update
        // rather than trying the same piece for ever.
        if (!APPEND(Value())) break;
        put(::names::URMENUSERVER::Fld::UMURCODE(), Value(key));
        put(::names::URMENUSERVER::Fld::UMMENUID(), Value(text.substr(0, 80)));
        COMMITANDUNLOCK();
        last = recno();
        text.erase(0, std::min<size_t>(80, text.size()));
    }
    if (last) {
        go_to(last);
        skip(1);
    }
    while (ours()) {
        if (RECLOCK(Value())) {
            delete_record();
            COMMITANDUNLOCK();
        }
        skip(1);
    }
    commit();
    return true;
}

const rt::Class& URMENUSERVER::static_class() {
    using U = URMENUSERVER;
    static const rt::Class& c =
        core::table_class<U>("URMENUSERVER", DBFSERVER::static_class(), URMENUSERVER_decl::kTable)
            .declared()
            .method("GETMENUID",
                    std::function<Value(U&, rt::Args)>([](U& u, rt::Args a) { return Value(u.GETMENUID(a[0])); }))
            .method("UPDATEMENUID", std::function<Value(U&, rt::Args)>(
                                        [](U& u, rt::Args a) { return Value(u.UPDATEMENUID(a[0], a[1])); }))
            .build();
    return c;
}

const rt::Class& URMENU::static_class() {
    static const rt::Class& c = rt::ClassDef<URMENU>("URMENU", URMENUSERVER::static_class()).creatable().declared().build();
    return c;
}
