/*
 * Reads one purchase method from its table into a PMINFO object, which callers can then use
 * without going back to the record. GETPMINFO creates the object, which starts from its defaults,
 * and overwrites all eleven values when the name is found. It sets no order itself, so the right
 * one must be selected before the call.
 */
#include "tables/kn-documents/purmas.h"

#include "core/names.cls.h"
#include "core/tabledecl.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "tables/kn-documents/names.cls.h"
#include "tables/kn-documents/purmas.names.h"

namespace fsc = names::core::cls;

using rt::Value;

namespace PURMAS_decl {

constexpr core::FieldDecl kFields[] = {
    {"PMNAME", &fsc::CHARACTER10, "Name"},
    {"PMEXFLAG", &fsc::CHARACTER1, "EXFlag"},
    {"PMTDFLAG", &fsc::CHARACTER1, "TDFlag"},
    {"PMTPFLAG", &fsc::LOGICALFS, "TPFlag"},
    {"PMSPFLAG", &fsc::CHARACTER1, "SPFlag"},
    {"PMTXFLAG", &fsc::LOGICALFS, "TXFlag"},
    {"PMIPFLAG", &fsc::LOGICALFS, "IPFlag"},
    {"PMFREIGHTA", &fsc::CHARACTER7, "Freight A/c"},
    {"PMOTHADJAC", &fsc::CHARACTER7, "Other Adj A/c"},
    {"PMDIFFAC", &fsc::CHARACTER7, "Diff. A/c"},
    {"PMTXDIFFAC", &fsc::CHARACTER7, "Tax Diff.A/c"},
    {"PMDISCAC", &fsc::CHARACTER7, "Discount A/c"},
};
// The key is in upper case, so a name has to be given in upper case to be found in this order.
constexpr core::TagDecl kTags[] = {{"PM_NM", "UPPER(PMNAME)", "", core::kKeyBlock}};
constexpr core::IndexDecl kIndexes[] = {{"PURMAS.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace PURMAS_decl

Value PMINFO::INIT(rt::Args) {
    defaults();
    return Value(this);
}

Value PMINFO::REINIT() {
    defaults();
    return Value(this);
}

void PMINFO::defaults() {
    MEXFLAG = Value("N");
    MTDFLAG = Value("R");
    MTPFLAG = Value(false);
    MSPFLAG = Value("N");
    MTXFLAG = Value(false);
    // Seven blanks, the width of the account fields, so a default account looks the same as one
    // left unfilled in a record.
    MFREIGHTAC = MOTHADJAC = MDIFFAC = MTXDIFFAC = Value(std::string(7, ' '));
}

Value PURMAS::GETPMINFO(const Value& name) {
    auto info = rt::ref_cast<PMINFO>(rt::create(names::tables_kn_documents::cls::PMINFO()));
    const std::string key = rt::string_or_empty(name);
    // The seek runs for a blank name too and can move the record position. Its result counts only
    // together with the test below, since an empty key may match a record that nobody asked for.
    const bool found = seek(Value(key), false);
    if (!rt::alltrim(key).empty() && found) {
        info->MEXFLAG = get(names::PURMAS::Fld::PMEXFLAG());
        info->MTDFLAG = get(names::PURMAS::Fld::PMTDFLAG());
        info->MTPFLAG = get(names::PURMAS::Fld::PMTPFLAG());
        info->MSPFLAG = get(names::PURMAS::Fld::PMSPFLAG());
        info->MTXFLAG = get(names::PURMAS::Fld::PMTXFLAG());
        info->MFREIGHTAC = get(names::PURMAS::Fld::PMFREIGHTA());
        info->MOTHADJAC = get(names::PURMAS::Fld::PMOTHADJAC());
        info->MDIFFAC = get(names::PURMAS::Fld::PMDIFFAC());
        info->MTXDIFFAC = get(names::PURMAS::Fld::PMTXDIFFAC());
        info->MDISCAC = get(names::PURMAS::Fld::PMDISCAC());
        info->MIPFLAG = get(names::PURMAS::Fld::PMIPFLAG());
    }
    return Value(info);
}

const rt::Class& PURMAS::static_class() {
    static const rt::Class& c = core::table_class<PURMAS>("PURMAS", DBFSERVER::static_class(), PURMAS_decl::kTable)
                                    .declared()
                                    .build();
    return c;
}

const rt::Class& PMINFO::static_class() {
    using T = PMINFO;
    // GETPMINFO makes its object by class name through rt::create, so the class has to stay
    // creatable.
    static const rt::Class& c = rt::ClassDef<T>("PMINFO")
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}
