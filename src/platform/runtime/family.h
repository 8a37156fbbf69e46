// A family: one C++ class behind many run-time classes that its code makes
// from a table, each with some of its members. RT_FAMILY(FOO) stands where
// RT_CLASS would; the members every class of the family has are marked as
// object.h describes, and each group that only some of them have is a set,
// declared in a public section:
//
//   class FOO : public BAR {
//       RT_FAMILY(FOO)
//   public:
//       RT_METHOD(INIT)
//       RT_SET(Returns, RT_IVAR(MRETSR) RT_METHOD(FILLRETURN))
//       ...
//   };
//
// The build (cmake/declared_classes.py) writes FOO::rt_members(d), which
// enters the members for all, and FOO::rt_members(d, FOO::Returns) for the
// set. The registration adds them with d.declared() and, for the classes its
// table gives the set, rt::declared(d, FOO::Returns{}): a misspelt set fails
// to compile.
#pragma once

#include "platform/runtime/object.h"

#define RT_FAMILY(NAME)                              \
public:                                              \
    using rt_family = NAME;                          \
    static void rt_members(::rt::ClassDef<NAME>& d); \
                                                     \
private:

#define RT_SET(SET, ...) \
    struct SET {};       \
    static void rt_members(::rt::ClassDef<rt_family>& d, SET);

namespace rt {

// The members of one set of T's family, entered at this point of d's chain.
template <class T, class Set>
ClassDef<T>& declared(ClassDef<T>& d, Set set) {
    T::rt_members(d, set);
    return d;
}

}  // namespace rt
