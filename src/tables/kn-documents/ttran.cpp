/*
 * Declares the transaction list TTRAN, builds its runtime class on first use and writes its rows.
 * APPENDINTRAN appends a row if asked, locks it, puts the values by position, then commits and
 * unlocks.
 */
#include "tables/kn-documents/ttran.h"

#include "core/names.cls.h"
#include "core/tabledecl.h"
#include "platform/runtime/convert.h"
#include "tables/kn-documents/ttran.names.h"

namespace fsc = names::core::cls;

using rt::Value;

namespace TTRAN_decl {

constexpr core::FieldDecl kFields[] = {
    {"SRNO", &fsc::NUMERIC6, "SrNo"},
    {"TRANSR", &fsc::CHARACTER2, "TranSr"},
    {"TRANNAME", &fsc::CHARACTER40, "PartyName"},
    {"TRANNO", &fsc::NUMERIC6, "Seqno"},
    {"PARTYCD", "PARYTCD", &fsc::CHARACTER7, "PartyCode"},
    {"PARTYNAME", "PARYTNAME", &fsc::CHARACTER40, "PartyName"},
    {"AMOUNT", &fsc::NUMERIC13_2, "Amount"},
};
// Serial number 12, series "SA" and number 345 give the key "000012SA000345"; the zeros keep
// numbers in numeric order within a text key.
constexpr core::TagDecl kTags[] = {
    {"TTR_NO", "PadL(SRNO,6,'0')+TRANSR+PadL(TRANNO,6,'0')", "", core::kKeyBlock},
};
constexpr core::IndexDecl kIndexes[] = {{"TTRAN.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace TTRAN_decl

Value TTRAN::APPENDINTRAN(rt::Args a) {
    // A failed append or lock ends the call before any value is written, yet still returns TRUE.
    if (rt::is_true(a[0]) && !APPEND(Value())) return Value(true);
    if (!RECLOCK(Value())) return Value(true);
    // The order is the contract with the callers: entry i receives argument i + 1, since a[0] is
    // the append flag.
    static const rt::NameConstant kOrder[] = {&Fld::SRNO,    &Fld::TRANSR,    &Fld::TRANNAME, &Fld::TRANNO,
                                              &Fld::PARTYCD, &Fld::PARTYNAME, &Fld::AMOUNT};
    // Arguments left off at the end are put as an empty Value, so on an existing row they replace
    // what was stored.
    for (size_t i = 0; i < 7; ++i) FIELDPUT(Value(kOrder[i]()), i + 1 < a.size() ? a[i + 1] : Value());
    COMMITANDUNLOCK();
    return Value(true);
}

const rt::Class& TTRAN::static_class() {
    static const rt::Class& c = core::table_class<TTRAN>("TTRAN", PDBFSERVER::static_class(), TTRAN_decl::kTable)
                                    .declared()
                                    .build();
    return c;
}
