// Family property names: tables of one document family answer the same
// property names over their own fields (INVSSR, INVSEQNO, PARTYCD, RETSEQNO,
// CHLNSEQNO ...), so that code handling several tables needs no field
// names. Each is an access reading one field and an assign writing it
// through FIELDPUT. A row spells its name as "RETSSR"_sym, so that the
// class's name header declares it (names::C_RETHDR::Msg::RETSSR()) and the code
// that asks for it names it through that constant.
#pragma once

#include "platform/runtime/object.h"
#include "tables/kit/docnumbers.h"

namespace tables {

enum class Family {
    kField,         // reads the field, stores the value
    kNumber,        // reads the field as a whole number; stores the value padded
                    // on the left with "0" to six characters and read as a number
    kStoredNumber,  // reads the field as stored; stores the value as kNumber does
};

template <class T>
void family_name(rt::ClassDef<T>& def, const rt::Symbol& name, const rt::Symbol& field, Family kind = Family::kField) {
    const rt::Symbol f = field;
    if (kind == Family::kNumber)
        def.access(name.view(), std::function<rt::Value(T&)>([f](T& t) {
                       rt::Value v = t.get(f);
                       return rt::Value(v.is_number() ? v.as_int() : int64_t{0});
                   }));
    else
        def.access(name.view(), std::function<rt::Value(T&)>([f](T& t) { return t.get(f); }));
    if (kind == Family::kField)
        def.assign(name.view(), std::function<rt::Value(T&, const rt::Value&)>(
                                    [f](T& t, const rt::Value& v) { return t.FIELDPUT(rt::Value(f), v); }));
    else
        def.assign(name.view(), std::function<rt::Value(T&, const rt::Value&)>([f](T& t, const rt::Value& v) {
                       return t.FIELDPUT(rt::Value(f), entry_number(v));
                   }));
}

}  // namespace tables
