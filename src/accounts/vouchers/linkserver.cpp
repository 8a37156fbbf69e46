/*
 * Works out two display values for the current link row by looking up its linking line in a ledger
 * supplied from outside. Both getters first check that ledger, and give blanks if it is unusable
 * or the row is at end of file.
 */
#include "accounts/vouchers/linkserver.h"

#include "platform/runtime/object.h"
#include "platform/runtime/strfuncs.h"
#include "tables/accounts/ledger.h"
#include "tables/accounts/ledger.names.h"
#include "tables/accounts/links.names.h"
#include "tables/accounts/walks.h"

using rt::Value;

Value LINKBROWSERSERVER::PREINIT(rt::Args a) {
    // Set before the base PREINIT runs, so the name is already in place there.
    CNAME = Value("LINK.DBF");
    return LINK::PREINIT(a);
}

namespace linkserver_cpp {

GRLEDGER* ledger_of(const Value& held) {
    auto* l = held.is_object() ? dynamic_cast<GRLEDGER*>(held.object_value()) : nullptr;
    return l && l->used() ? l : nullptr;
}

}  // namespace linkserver_cpp

Value LINKBROWSERSERVER::LINKDATE() {
    GRLEDGER* l = linkserver_cpp::ledger_of(GRLEDGER_);
    if (!l || eof()) return Value::empty_date();
    // The seek below searches the current order, so this comes first; the ledger keeps this order
    // and its new position afterwards.
    l->lib_setorder(names::GRLEDGER::Tag::GL_SR());
    const std::string key = tables::field_text(*this, names::LINK::Fld::LINKGLSR()) +
                            tables::field_text(*this, names::LINK::Fld::LINKGLVN()) +
                            tables::field_text(*this, names::LINK::Fld::LINKGLIS());
    l->seek(Value(key), true);
    return l->eof() ? Value::empty_date() : l->get(names::GRLEDGER::Fld::GLDATE());
}

std::string LINKBROWSERSERVER::LINKPART() {
    GRLEDGER* l = linkserver_cpp::ledger_of(GRLEDGER_);
    if (!l || eof()) return std::string(35, ' ');
    const std::string text = l->GETNARRATION({get(names::LINK::Fld::LINKGLSR()), get(names::LINK::Fld::LINKGLVN()),
                                              get(names::LINK::Fld::LINKGLIS()), Value(false)});
    // Fixed width: 10 characters gain 25 spaces, 50 lose the last 15.
    return rt::padr(text, 35).substr(0, 35);
}

const rt::Class& LINKBROWSERSERVER::static_class() {
    using S = LINKBROWSERSERVER;
    static const rt::Class& c = rt::ClassDef<S>("LINKBROWSERSERVER", LINK::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}
