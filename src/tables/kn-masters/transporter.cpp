#include "tables/kn-masters/transporter.h"

#include "core/dbfserver.names.h"
#include "core/names.cls.h"
#include "core/opentable.h"
#include "core/tabledecl.h"
#include "platform/dbf/names.cls.h"
#include "tables/common/names.cls.h"
#include "tables/common/party.names.h"
#include "tables/kit/byname.h"
#include "tables/kit/declare.h"
#include "tables/kit/selftable.h"
#include "tables/kn-masters/transporter.names.h"

namespace fsc = names::core::cls;
namespace dbfsc = names::platform_dbf::cls;

using rt::Value;

namespace STPART_decl {

constexpr core::FieldDecl kFields[] = {{"STPNAME", &fsc::STPARTFS, ""}};  // caption: the remark prompt
constexpr core::TagDecl kTags[] = {{"STP_NM", "STPNAME", "", core::kKeyBlock}};
constexpr core::IndexDecl kIndexes[] = {{"STPART.CDX", kTags}};
constexpr core::TableDecl kTable{{}, kIndexes};  // fields: FIELDDESC

}  // namespace STPART_decl

namespace TCSINFO_decl {

constexpr core::FieldDecl kFields[] = {
    {"TCSCUCODE", &fsc::CHARACTER7, "Customer Code"},
    {"TCSRATE", &fsc::NUMERIC5_2, "Rate"},
    {"TCSSCRATE", &fsc::NUMERIC5_2, "Surcharge Rate"},
    {"TCSEDUCES", &fsc::NUMERIC5_2, "Education Cess"},
};
constexpr core::TagDecl kTags[] = {{"TC_CU", "TCSCUCODE", "", core::kKeyBlock}};
constexpr core::IndexDecl kIndexes[] = {{"TCSINFO.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace TCSINFO_decl

namespace TGOOD_decl {

constexpr core::FieldDecl kFields[] = {
    {"GTDOCNO", &fsc::NUMERIC6, "Document No."},
    {"GTDATE", &dbfsc::DATEFS, "Date"},
    {"GTPDCODE", &fsc::CHARACTER12, "Product Code"},
    {"GTQTY", &fsc::NUMERIC7, "Quantity"},
};
constexpr core::TagDecl kTags[] = {{"Gt_pd", "GTPDCODE+DTOS(GTDATE)"}};
constexpr core::IndexDecl kIndexes[] = {{"TGOOD.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace TGOOD_decl

namespace TRANMAS_decl {

constexpr core::FieldDecl kFields[] = {
    {"TRANNAME", &fsc::CHARACTER30, "Name"},     {"TRANADD1", &fsc::CHARACTER30, "Address1"},
    {"TRANADD2", &fsc::CHARACTER30, "Address2"}, {"TRANADD3", &fsc::CHARACTER30, "Address3"},
    {"TRANSTN", &fsc::CHARACTER15, "Station"},
};
constexpr core::TagDecl kTags[] = {{"TR_NM", "TRANNAME", "", core::kKeyBlock}};
constexpr core::IndexDecl kIndexes[] = {{"TRANMAS.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace TRANMAS_decl

rt::Array STPART::FIELDDESC() {
    return tables::fields_with_caption(STPART_decl::kFields, names::STPART::Fld::STPNAME(), tables::remark_prompt());
}

// A new transporter table takes every transporter the customers name, with
// the station of the first customer naming it.
Value TRANMAS::POSTCHANGENEWDBF(rt::Args) {
    DBFSERVER::OPEN({names::TRANMAS::Tag::TR_NM()});
    if (!used()) return Value(true);
    if (rt::Ref<DBFSERVER> customers = core::open_table(names::tables_common::cls::CUSTOMER(), {.readonly = true})) {
        tables::each_record(*customers, [&] {
            const Value name = customers->get(names::CUSTOMER::Fld::CUTRANS());
            if (name.is_empty() || seek(name, false) || !APPEND(Value())) return;
            put(names::TRANMAS::Fld::TRANNAME(), name);
            put(names::TRANMAS::Fld::TRANSTN(), customers->get(names::CUSTOMER::Fld::CUSTATION()));
            COMMITANDUNLOCK();
        });
        customers->CLOSE();
    }
    CLOSE();
    return Value(true);
}

const rt::Class& STPART::static_class() {
    static const rt::Class& c = core::table_class<STPART>("STPART", PDBFSERVER::static_class(), STPART_decl::kTable)
                                    .declared()
                                    .build();
    return c;
}

const rt::Class& TCSINFO::static_class() {
    static const rt::Class& c =
        core::table_class<TCSINFO>("TCSINFO", DBFSERVER::static_class(), TCSINFO_decl::kTable).build();
    return c;
}

const rt::Class& TGOOD::static_class() {
    static const rt::Class& c =
        core::table_class<TGOOD>("TGOOD", PDBFSERVER::static_class(), TGOOD_decl::kTable).build();
    return c;
}

const rt::Class& TRANMAS::static_class() {
    static const rt::Class& c = core::table_class<TRANMAS>("TRANMAS", DBFSERVER::static_class(), TRANMAS_decl::kTable)
                                    .declared()
                                    .build();
    return c;
}
