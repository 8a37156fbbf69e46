#include "tables/qx-masters/note.h"

#include "core/tabledecl.h"
#include "tables/second-edition-stock/entrynumbers.h"

using rt::Value;

namespace C_NOTE_decl {

constexpr core::FieldDecl kFields[] = {
    {"NTSR", "NTSR", "CHARACTER1", "Series"},
    {"NTSSR", "NTSSR", "CHARACTER1", "Invoice Series"},
    {"NTNO", "NTNO", "NUMERIC6", "Invoice No."},
    {"NOTE", "NOTE", "CHARACTER80", "Note"},
};
constexpr core::TagDecl kTags[] = {{"NT_NO", "NTSR+NTSSR+PadL(NTNO,6,'0')", "", core::kKeyBlock}};
constexpr core::IndexDecl kIndexes[] = {{"C_NOTE.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

const tables::EntryNumbers kNumbers{
    "SEQNOT.DBF", {"NTNO"}, "Appending C_NOTE Invoice No Please Wait ", "Updating C_NOTE Invoice No Please Wait.... "};

}  // namespace C_NOTE_decl

Value C_NOTE::PRECHANGE(rt::Args a) {
    tables::save_entry_numbers("C_NOTE"_sym, C_NOTE_decl::kNumbers, a[0]);
    return Value(true);
}

Value C_NOTE::POSTCHANGE(rt::Args a) {
    tables::restore_entry_numbers(*this, C_NOTE_decl::kNumbers, a[0]);
    return Value(true);
}

const rt::Class& C_NOTE::static_class() {
    static const rt::Class& c = core::table_class<C_NOTE>("C_NOTE", DBFSERVER::static_class(), C_NOTE_decl::kTable)
                                    .method("PRECHANGE", &C_NOTE::PRECHANGE)
                                    .method("POSTCHANGE", &C_NOTE::POSTCHANGE)
                                    .build();
    return c;
}
