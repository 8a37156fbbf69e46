/*
 * Describes the report layout header and column tables as constant data and builds one runtime
 * class from each. In each namespace the fields and tags feed an index list, and a table
 * declaration joins them. static_class() hands that declaration to core::table_class, with
 * DBFSERVER as the parent class.
 */
#include "tables/kn-documents/reportlayout.h"

#include "core/names.cls.h"
#include "core/tabledecl.h"

namespace fsc = names::core::cls;

namespace REPOHDR_decl {

// DBF field names hold at most ten characters, which RPHPRNGPNM already fills, so a new name has
// to fit that length.
constexpr core::FieldDecl kFields[] = {
    {"RPHSEQNO", &fsc::CHARACTER5, "Report Code"},
    {"RPHREPONM", &fsc::CHARACTER40, "Report Name"},
    {"RPHBASIS", &fsc::NUMERIC1, "Report Basis"},
    {"RPHPRNGPNM", &fsc::LOGICALFS, "Print Group Name"},
    {"RPHPGSKIP", &fsc::LOGICALFS, "Page Skip for each Group"},
    {"RPHCOMPFL", &fsc::CHARACTER1, "Report Style"},
    {"RPHRTBASIS", &fsc::CHARACTER1, "Basis to Print Batch No."},
    {"RPHBHSPCOL", &fsc::LOGICALFS, "Batch in Seperate Col."},
    {"RPHBOXTYPE", &fsc::NUMERIC1, "Line Style"},
    {"RPHBLNKLN", &fsc::NUMERIC1, "Blank Line after Product"},
    {"RPHLINE", &fsc::LOGICALFS, "Print Line after Product"},
    {"RPHQTYSUM", &fsc::LOGICALFS, "Print Total of Batch Qty."},
    {"RPHPDQTSUM", &fsc::LOGICALFS, "Print Total of Product Qty."},
    {"RPHAMTSUM", &fsc::LOGICALFS, "Print Amount Total"},
    {"RPHTOPLINE", &fsc::CHARACTER300, "Top Line"},
    {"RPHHDLINE1", &fsc::CHARACTER300, "Header Line 1"},
    {"RPHHDLINE2", &fsc::CHARACTER300, "Header Line 2"},
    {"RPHMIDLINE", &fsc::CHARACTER300, "Mid Line"},
    {"RPHULINE", &fsc::CHARACTER300, "Under Line"},
    {"RPHBLKLINE", &fsc::CHARACTER300, "Blank Line"},
    {"RPHTOTLINE", &fsc::CHARACTER300, "Total Line"},
    {"RPHTWOCOL", &fsc::LOGICALFS, "Print in Two Column."},
    {"RPHNILSTK", &fsc::LOGICALFS, "Print Nil Stock also"},
};
// The name order is built on upper-case text, so a search on RPH_NM needs its argument in upper
// case too.
constexpr core::TagDecl kTags[] = {
    {"RPH_CD", "RPHSEQNO"},
    {"RPH_NM", "UPPER(RPHREPONM)"},
};
// This file name must stay equal to what REPOHDR::INDEXFILENAME() returns, so change both
// together.
constexpr core::IndexDecl kIndexes[] = {{"REPOHR.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace REPOHDR_decl

namespace REPODTL_decl {

constexpr core::FieldDecl kFields[] = {
    {"RPDSEQNO", &fsc::CHARACTER5, "Code"},
    {"RPDSNO", &fsc::CHARACTER2, "S.No."},
    {"RPDCODE", &fsc::CHARACTER5, "Column Name"},
    {"RPDDESC", &fsc::CHARACTER40, "First Line"},
    {"RPDDESC1", &fsc::CHARACTER40, "Second Line"},
    {"RPDLEN", &fsc::NUMERIC2, "Width"},
    {"RPDPRNFLAG", &fsc::LOGICALFS, "Print"},
    {"RPDBLK", &fsc::CHARACTER240, "Code Block"},
    {"RPDWBLK", &fsc::CHARACTER240, "Dos Code Block"},
};
// The key is five characters of layout code and two of column number, so "00001" and "02" give
// "0000102". The number is text: "10" sorts before "2 ", so single digits need a leading zero or
// blank to keep the columns in order.
constexpr core::TagDecl kTags[] = {
    {"Repod_cd", "RPDSEQNO+RPDSNO"},
};
constexpr core::IndexDecl kIndexes[] = {{"REPODTL.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace REPODTL_decl

const rt::Class& REPOHDR::static_class() {
    // The static local is built on the first call and reused afterwards. Asking for the parent's
    // class inside the initialiser makes sure the parent exists first.
    static const rt::Class& c =
        core::table_class<REPOHDR>("REPOHDR", DBFSERVER::static_class(), REPOHDR_decl::kTable).build();
    return c;
}

const rt::Class& REPODTL::static_class() {
    static const rt::Class& c =
        core::table_class<REPODTL>("REPODTL", DBFSERVER::static_class(), REPODTL_decl::kTable).build();
    return c;
}
