// A field-spec object made from its text: the one thing most windows and
// helpers need of the data-server base, without the base itself.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"

namespace core {

// A field-spec object from its text in a declaration, a class named by
// symbol ("CHARACTER10") with its creation arguments in brackets when it
// takes any ("QTYWIDTHFS(3)"); an argument error for text that does not
// read as one. DBFSERVER::spec is the same for table classes.
rt::Value make_field_spec(std::string_view text);
// The same made from the class's own constant and its creation arguments
// (make_field_spec(cls::QTYWIDTHFS(), {3})): a misspelt class does not compile.
rt::Value make_field_spec(const rt::Symbol& spec_class, rt::Args args = {});

// A field spec of a declaration: its class by the class's constant
// (&names::core::cls::CHARACTER10), with its creation arguments as they
// would stand in brackets when it takes any ({&cls::QTYWIDTHFS, "3,1"},
// {&names::platform_dbf::cls::FIELDSPEC, "#RATE,'N',8,2"}: whole numbers,
// texts in quotes, #symbols, .T. and .F.). A class named by text does not
// compile.
struct SpecDecl {
    rt::NameConstant cls = nullptr;  // nullptr: no spec (SpecDecl{})
    const char* args = nullptr;      // nullptr: no arguments
    // Made from a class. A row's constant check reads this flag: comparing
    // a function's address with null is no constant expression for every
    // compiler setting (the sanitizers' builds refuse it).
    bool given = false;

    constexpr SpecDecl() = default;
    constexpr SpecDecl(rt::NameConstant spec_class, const char* arguments = nullptr)
        : cls(spec_class), args(arguments), given(true) {}
    SpecDecl(std::nullptr_t) = delete;
    constexpr explicit operator bool() const { return given; }

    // The field spec as a class name and its bracketed arguments: "QTYWIDTHFS(3,1)".
    std::string text() const;
};

// A new field-spec object of a declared spec; an argument error for
// arguments that do not read as such, or for no field spec.
rt::Value make_field_spec(const SpecDecl& spec);

}  // namespace core
