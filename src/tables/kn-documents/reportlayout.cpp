#include "tables/kn-documents/reportlayout.h"

#include "core/tabledecl.h"

namespace REPOHDR_decl {

constexpr core::FieldDecl kFields[] = {
    {"RPHSEQNO", "RPHSEQNO", "CHARACTER5", "Report Code"},
    {"RPHREPONM", "RPHREPONM", "CHARACTER40", "Report Name"},
    {"RPHBASIS", "RPHBASIS", "NUMERIC1", "Report Basis"},
    {"RPHPRNGPNM", "RPHPRNGPNM", "LOGICALFS", "Print Group Name"},
    {"RPHPGSKIP", "RPHPGSKIP", "LOGICALFS", "Page Skip for each Group"},
    {"RPHCOMPFL", "RPHCOMPFL", "CHARACTER1", "Report Style"},
    {"RPHRTBASIS", "RPHRTBASIS", "CHARACTER1", "Basis to Print Batch No."},
    {"RPHBHSPCOL", "RPHBHSPCOL", "LOGICALFS", "Batch in Seperate Col."},
    {"RPHBOXTYPE", "RPHBOXTYPE", "NUMERIC1", "Line Style"},
    {"RPHBLNKLN", "RPHBLNKLN", "NUMERIC1", "Blank Line after Product"},
    {"RPHLINE", "RPHLINE", "LOGICALFS", "Print Line after Product"},
    {"RPHQTYSUM", "RPHQTYSUM", "LOGICALFS", "Print Total of Batch Qty."},
    {"RPHPDQTSUM", "RPHPDQTSUM", "LOGICALFS", "Print Total of Product Qty."},
    {"RPHAMTSUM", "RPHAMTSUM", "LOGICALFS", "Print Amount Total"},
    {"RPHTOPLINE", "RPHTOPLINE", "CHARACTER300", "Top Line"},
    {"RPHHDLINE1", "RPHHDLINE1", "CHARACTER300", "Header Line 1"},
    {"RPHHDLINE2", "RPHHDLINE2", "CHARACTER300", "Header Line 2"},
    {"RPHMIDLINE", "RPHMIDLINE", "CHARACTER300", "Mid Line"},
    {"RPHULINE", "RPHULINE", "CHARACTER300", "Under Line"},
    {"RPHBLKLINE", "RPHBLKLINE", "CHARACTER300", "Blank Line"},
    {"RPHTOTLINE", "RPHTOTLINE", "CHARACTER300", "Total Line"},
    {"RPHTWOCOL", "RPHTWOCOL", "LOGICALFS", "Print in Two Column."},
    {"RPHNILSTK", "RPHNILSTK", "LOGICALFS", "Print Nil Stock also"},
};
constexpr core::TagDecl kTags[] = {
    {"RPH_CD", "RPHSEQNO"},
    {"RPH_NM", "UPPER(RPHREPONM)"},
};
constexpr core::IndexDecl kIndexes[] = {{"REPOHR.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace REPOHDR_decl

namespace REPODTL_decl {

constexpr core::FieldDecl kFields[] = {
    {"RPDSEQNO", "RPDSEQNO", "CHARACTER5", "Code"},           {"RPDSNO", "RPDSNO", "CHARACTER2", "S.No."},
    {"RPDCODE", "RPDCODE", "CHARACTER5", "Column Name"},      {"RPDDESC", "RPDDESC", "CHARACTER40", "First Line"},
    {"RPDDESC1", "RPDDESC1", "CHARACTER40", "Second Line"},   {"RPDLEN", "RPDLEN", "NUMERIC2", "Width"},
    {"RPDPRNFLAG", "RPDPRNFLAG", "LOGICALFS", "Print"},       {"RPDBLK", "RPDBLK", "CHARACTER240", "Code Block"},
    {"RPDWBLK", "RPDWBLK", "CHARACTER240", "Dos Code Block"},
};
constexpr core::TagDecl kTags[] = {
    {"Repod_cd", "RPDSEQNO+RPDSNO"},
};
constexpr core::IndexDecl kIndexes[] = {{"REPODTL.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace REPODTL_decl

const rt::Class& REPOHDR::static_class() {
    static const rt::Class& c =
        core::table_class<REPOHDR>("REPOHDR", DBFSERVER::static_class(), REPOHDR_decl::kTable).build();
    return c;
}

const rt::Class& REPODTL::static_class() {
    static const rt::Class& c =
        core::table_class<REPODTL>("REPODTL", DBFSERVER::static_class(), REPODTL_decl::kTable).build();
    return c;
}
