/*
 * Declares three small tables and builds their runtime classes from constant field, tag and index
 * lists. MSGROUP also has a hook for a newly made table, which enters a default group when the
 * package setting calls for it. The other two are declarations only.
 */
#include "tables/kn-masters/msgroup.h"

#include "core/names.cls.h"
#include "core/tabledecl.h"
#include "platform/dbf/names.cls.h"
#include "settings/sysconst.names.h"
#include "tables/kit/selftable.h"
#include "tables/kit/settings.h"
#include "tables/kn-masters/msgroup.names.h"

namespace fsc = names::core::cls;
namespace dbfsc = names::platform_dbf::cls;

using rt::Value;

namespace MSGROUP_decl {

constexpr core::FieldDecl kFields[] = {
    {"MGCODE", &fsc::CHARACTER7, "Code"},
    {"MGNAME", &fsc::CHARACTER30, "Name"},
};
constexpr core::TagDecl kTags[] = {{"MG_CD", "MGCODE"}};
constexpr core::IndexDecl kIndexes[] = {{"MSGROUP.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace MSGROUP_decl

namespace MSGINFO_decl {

constexpr core::FieldDecl kFields[] = {
    {"MSGSR", &fsc::CHARACTER2, "Series"},
    {"MSGISNO", &fsc::NUMERIC2, "Srno"},
    {"MESSAGE", &fsc::CHARACTER80, "Message"},
};
// The number is padded with zeros to two digits, so series "A " with number 9 gives "A 09", which
// sorts before "A 10". MSG_MSG holds capitals, so a text sought in it must be put in capitals
// first.
constexpr core::TagDecl kTags[] = {{"MSG_SR", "MSGSR+PadL(MSGISNO,2,'0')"}, {"MSG_MSG", "UPPER(MESSAGE)"}};
constexpr core::IndexDecl kIndexes[] = {{"MsgInfo.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace MSGINFO_decl

namespace ZVSPMAS_decl {

constexpr core::FieldDecl kFields[] = {
    {"ZVSPCODE", &fsc::CHARACTER5, "Code"},
    {"ZVSPNAME", &fsc::CHARACTER30, "Name"},
    {"ZVDATE", &dbfsc::DATEFS, "Date"},
    {"ZVCLMADE", &fsc::NUMERIC4, "Client Made"},
    {"ZVCLPROD", &fsc::NUMERIC4, "Product Sold"},
    {"ZVLINESD", &fsc::NUMERIC6, "Lines Sold"},
    {"ZVBEAT", &fsc::CHARACTER15, "Beat Name"},
    {"ZVSVALUE", &fsc::NUMERIC10, "Sale Value"},
};
constexpr core::TagDecl kTags[] = {{"ZVSP_CD", "ZVSPCODE"}};
constexpr core::IndexDecl kIndexes[] = {{"ZVSPMAS.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace ZVSPMAS_decl

// A new master-group table of the second edition gets the default group.
Value MSGROUP::POSTCHANGENEWDBF(rt::Args) {
    // The package is tested first, so for any other package the table is neither opened nor
    // filled. Returning here needs no close_self, as nothing was opened.
    if (tables::sys_text(names::SYSCONSTCLASS::Msg::PACKAGE()) != "QX" || !tables::open_self_natural(*this))
        return Value(true);
    // If no row can be added the table stays without the default group, but it is still closed
    // below.
    if (APPEND(Value())) {
        // Both fields are put before COMMITANDUNLOCK, so the row is committed complete.
        put(names::MSGROUP::Fld::MGCODE(), Value("***"));
        put(names::MSGROUP::Fld::MGNAME(), Value("*DEFAULT*"));
        COMMITANDUNLOCK();
    }
    tables::close_self(*this);
    return Value(true);
}

const rt::Class& MSGROUP::static_class() {
    static const rt::Class& c = core::table_class<MSGROUP>("MSGROUP", PDBFSERVER::static_class(), MSGROUP_decl::kTable)
                                    .declared()
                                    .build();
    return c;
}

const rt::Class& MSGINFO::static_class() {
    static const rt::Class& c =
        core::table_class<MSGINFO>("MSGINFO", PDBFSERVER::static_class(), MSGINFO_decl::kTable).build();
    return c;
}

const rt::Class& ZVSPMAS::static_class() {
    static const rt::Class& c =
        core::table_class<ZVSPMAS>("ZVSPMAS", DBFSERVER::static_class(), ZVSPMAS_decl::kTable).build();
    return c;
}
