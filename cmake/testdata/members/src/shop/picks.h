// One C++ class behind the shop's pick lists, made from a table: the members
// every list has, and sets that only some lists add.
#pragma once

#include "platform/runtime/family.h"

namespace shop {

class PICK : public rt::Object {
    RT_FAMILY(PICK)
public:
    RT_METHOD(SEEK, FILL_)
    RT_SET(Returns, RT_IVAR(RETSR, RETOPT) RT_METHOD(FILLRETURN))
    // A member in two sets: each set enters it.
    RT_SET(Orders,
           RT_IVAR(OWNER, RETSR)
           RT_ACCESS(TOTAL))
    rt::Value SEEK(rt::Args a);
    rt::Value FILL_(rt::Args a);
    rt::Value FILLRETURN(rt::Args a);
    rt::Value TOTAL();
    rt::Value RETSR, RETOPT, OWNER;
};

// A family whose lists share nothing but their sets.
class BARE : public rt::Object {
    RT_FAMILY(BARE)
public:
    RT_SET(Only, RT_METHOD(SEEK))
    rt::Value SEEK(rt::Args a);
};

}  // namespace shop
