/*
 * Declares the tables ATTRIBS and ATLIST, each by its fields, one index file and a class
 * description built at the first call of static_class. ATLIST joins the two sides of a
 * many-to-many relation, holding just an attribute code and a product code in each row.
 */
#include "tables/kn-masters/attribs.h"

#include "core/names.cls.h"
#include "core/tabledecl.h"

namespace fsc = names::core::cls;

namespace ATTRIBS_decl {

constexpr core::FieldDecl kFields[] = {
    {"ATCODE", &fsc::CHARACTER3, "Code"},
    {"ATNAME", &fsc::CHARACTER40, "Name"},
    {"ATDESC", &fsc::CHARACTER255, "Description"},
};
constexpr core::TagDecl kTags[] = {{"AT_CD", "ATCODE"}};
constexpr core::IndexDecl kIndexes[] = {{"ATTRIBS.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace ATTRIBS_decl

namespace ATLIST_decl {

constexpr core::FieldDecl kFields[] = {
    {"ALATCODE", &fsc::CHARACTER3, "Attribute code"},
    {"ALPDCODE", &fsc::CHARACTER12, "Product Code"},
};
// The same two codes in both orders: the first tag groups the products of an attribute, the second
// the attributes of a product. ALATCODE and ALPDCODE have fixed widths, so the joined keys stay
// aligned.
constexpr core::TagDecl kTags[] = {{"AL_ATPD", "ALATCODE+ALPDCODE"}, {"AL_PDAT", "ALPDCODE+ALATCODE"}};
constexpr core::IndexDecl kIndexes[] = {{"ATLIST.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace ATLIST_decl

const rt::Class& ATTRIBS::static_class() {
    static const rt::Class& c =
        core::table_class<ATTRIBS>("ATTRIBS", PDBFSERVER::static_class(), ATTRIBS_decl::kTable).build();
    return c;
}

const rt::Class& ATLIST::static_class() {
    static const rt::Class& c =
        core::table_class<ATLIST>("ATLIST", PDBFSERVER::static_class(), ATLIST_decl::kTable).build();
    return c;
}
