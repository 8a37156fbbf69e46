/*
 * Holds the ATEST table's column, tag and index file as constant data and builds the runtime class
 * from them. The local static in static_class makes that happen once, on first use.
 */
#include "app/atest.h"

#include "core/names.cls.h"
#include "core/tabledecl.h"

namespace fsc = names::core::cls;

namespace ATEST_decl {

constexpr core::FieldDecl kFields[] = {{"ENTRYNO", "EntryNo", &fsc::NUMERIC12_2}};
constexpr core::TagDecl kTags[] = {{"E_No", "EntryNo", "", core::kKeyBlock}};
constexpr core::IndexDecl kIndexes[] = {{"ATest.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace ATEST_decl

const rt::Class& ATEST::static_class() {
    static const rt::Class& c =
        core::table_class<ATEST>("ATEST", DBFSERVER::static_class(), ATEST_decl::kTable).build();
    return c;
}
