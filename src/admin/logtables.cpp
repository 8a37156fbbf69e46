/*
 * Declares the fields, indexes and tags of three tables and gives them one way of opening. Each
 * static_class registers its class with its own kTable, and each OPEN passes its main tag to
 * LOGTABLE::open_on. That routine creates, opens, compares and, if needed, repairs the file before
 * it sets the caller's order.
 */
#include "admin/logtables.h"

#include "admin/logtables.names.h"
#include "core/names.cls.h"
#include "core/order.h"
#include "core/tabledecl.h"
#include "platform/dbf/names.cls.h"
#include "platform/gui/messages.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/settings.h"

namespace fsc = names::core::cls;
namespace dbfsc = names::platform_dbf::cls;

using rt::Value;

namespace LOGDTL_decl {

// The tag expressions below name these fields as text, so a renamed field must be changed there
// too.
constexpr core::FieldDecl kFields[] = {
    {"LOGID", &fsc::NUMERIC6},
    {"USERID", &fsc::CHARACTER5},
    {"LOGINDATE", &dbfsc::DATEFS},
    {"LOGINTIME", &fsc::CHARACTER8},
    {"LOGOFFDATE", &dbfsc::DATEFS},
    {"LOGOFFTIME", &fsc::CHARACTER8},
    {"LOGMACHID", &fsc::CHARACTER100},
    {"LOGSTATUS", &fsc::CHARACTER1},
    {"LASTUPDDT", &dbfsc::DATEFS},
    {"LASTUPDTM", &fsc::CHARACTER8},
};
// LG_ID turns the number 42 into "000042", so text order matches number order and a seek needs the
// padded form. LG_UR puts the status before the machine, so user id plus status is enough to seek
// by; a short user id must be padded to its field width first.
constexpr core::TagDecl kTags[] = {
    {"LG_ID", "PADL(LOGID,6,'0')", "", core::kKeyBlock},
    {"LG_UR", "USERID+LOGSTATUS+LOGMACHID", "", core::kKeyBlock},
};
constexpr core::IndexDecl kIndexes[] = {{"LOGDTL.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace LOGDTL_decl

namespace LOGHIS_decl {

constexpr core::FieldDecl kFields[] = {
    {"LOGID", &fsc::NUMERIC6},
    {"USERID", &fsc::CHARACTER5},
    {"LOGINDATE", &dbfsc::DATEFS},
    {"LOGINTIME", &fsc::CHARACTER8},
    {"LOGOFFDATE", &dbfsc::DATEFS},
    {"LOGOFFTIME", &fsc::CHARACTER8},
    {"LOGMACHID", &fsc::CHARACTER100},
};
// LH_UR has no status in it, so a key built for LG_UR does not fit here.
constexpr core::TagDecl kTags[] = {
    {"LH_ID", "PADL(LOGID,6,'0')", "", core::kKeyBlock},
    {"LH_UR", "USERID+LOGMACHID", "", core::kKeyBlock},
};
constexpr core::IndexDecl kIndexes[] = {{"LOGHIS.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace LOGHIS_decl

namespace GLBMSG_decl {

// The tag uses the name in the first column (RECDMACHID), not the text in the third (recdmacid).
constexpr core::FieldDecl kFields[] = {
    {"MESSAGE", &fsc::CHARACTER255, "Message"},
    {"SENDERURID", &fsc::CHARACTER5, "senderid"},
    {"RECDURID", &fsc::CHARACTER5, "recdurid"},
    {"RECDMACHID", &fsc::CHARACTER100, "recdmacid"},
    {"MSGSTATUS", &fsc::CHARACTER1, "Msgstatus"},
};
constexpr core::TagDecl kTags[] = {
    {"GL_URID", "RECDURID+RECDMACHID+MSGSTATUS", "", core::kKeyBlock},
};
constexpr core::IndexDecl kIndexes[] = {{"GLBMSG.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace GLBMSG_decl

// Takes the order in a[0], shared in a[1] and read-only in a[2]. The result is true only if the
// table is open at the end.
Value LOGTABLE::open_on(rt::Args a, const core::Order& primary) {
    CREATEIFNOTEXIST();
    DBFSERVER::OPEN({primary.value(), a[1], a[2]});
    if (!used()) return Value(false);
    // When the caller does not say, the program's exclusive setting decides. Only a shared opening
    // goes on to compare the structure.
    const bool shared = a[1].is_logical() ? a[1].logical_value() : !rt::settings().exclusive;
    if (shared && ISSTRUCTURECHANGED(Value(GETDBSTRUCT()))) {
        // Closed first, so that this object does not hold the file while the runners work on it.
        CLOSE();
        rt::Array rows{Value(rt::Array{Value(class_name().name()), Value(PCOMP())})};
        // The two steps run in this order, each with a new TBFILESYSTEM over the same single row
        // of class name and PCOMP.
        for (const char* op : {"V", "I"}) {
            rt::Ref<rt::Object> runner = rt::create(names::core::cls::TBFILESYSTEM(), {Value(rows)});
            rt::send(*runner, gui::msg::SHOW(), {Value(op), Value(true), Value(false)});
        }
        DBFSERVER::OPEN({primary.value(), a[1], a[2]});
    } else {
        SETORDER(primary, Value());
    }
    // Comes last so that the caller's order replaces the main one. It is skipped if the reopening
    // failed.
    if (!a[0].is_nil() && used()) SETORDER(a[0], Value());
    return Value(used());
}

Value LOGDTL::OPEN(rt::Args a) { return open_on(a, names::LOGDTL::Tag::LG_ID()); }

Value LOGHIS::OPEN(rt::Args a) { return open_on(a, names::LOGHIS::Tag::LH_ID()); }

Value GLBMSG::OPEN(rt::Args a) { return open_on(a, names::GLBMSG::Tag::GL_URID()); }

const rt::Class& LOGDTL::static_class() {
    // The parent given is DBFSERVER because LOGTABLE is a plain C++ base with no runtime class of
    // its own.
    static const rt::Class& c = core::table_class<LOGDTL>("LOGDTL", DBFSERVER::static_class(), LOGDTL_decl::kTable)
                                    .declared()
                                    .build();
    return c;
}

const rt::Class& LOGHIS::static_class() {
    static const rt::Class& c = core::table_class<LOGHIS>("LOGHIS", DBFSERVER::static_class(), LOGHIS_decl::kTable)
                                    .declared()
                                    .build();
    return c;
}

const rt::Class& GLBMSG::static_class() {
    static const rt::Class& c = core::table_class<GLBMSG>("GLBMSG", DBFSERVER::static_class(), GLBMSG_decl::kTable)
                                    .declared()
                                    .build();
    return c;
}
