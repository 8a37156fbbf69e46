// Named dynamic variables, public and private, kept per thread. A private
// variable lives for the frame that declared it and hides an outer variable
// of the same name meanwhile; compiled text reads and assigns them by name.
// What a stored text makes or assigns, directly or through a routine it
// calls, lasts until its run ends (stored.h, StoredRunScope).
#pragma once

#include <vector>

#include "platform/runtime/value.h"

namespace rt::dyn {

// Is there a visible variable of this name?
bool exists(Symbol name);
// Its value; the "Variable does not exist" error (general code 14) when none.
Value get(Symbol name);
// Pointer to the visible variable, or null.
Value* find(Symbol name);
// Assigns the visible variable; creates a public one when none is visible.
void set(Symbol name, const Value& v);
// Declares (or replaces) a public variable.
void set_public(Symbol name, const Value& v);
// Releases a public variable (hidden privates are not touched).
void release_public(Symbol name);
// Numbers of variables, for the memory report.
size_t public_count();
size_t private_count();

// A frame of private variables; they end when the frame ends.
class PrivateFrame {
public:
    PrivateFrame();
    ~PrivateFrame();
    PrivateFrame(const PrivateFrame&) = delete;
    PrivateFrame& operator=(const PrivateFrame&) = delete;

    // Declares a private variable in this frame (NIL unless given).
    void declare(Symbol name, const Value& v = Value());

private:
    size_t mark_;
};

}  // namespace rt::dyn

// RT_PRIVATE(FIRST, LAST), in the body of a class declared with RT_CLASS,
// names the private variables the class's runs declare for the texts they
// run (a print run's format lines read its range as FIRST and LAST). It
// expands to nothing and registers nothing: the build writes each as the
// class's names::FOO::Var::FIRST() in the header beside the class's
// (foo.names.h, cmake/declared_classes.py), the class's scope Var, so that
// the run's owner spells its own variables and a misspelt one does not
// compile. It is written among the member markers.
#define RT_PRIVATE(...)
