// Written by cmake/declared_classes.py from src/tables/kn-stock/ssaledtl.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"

// Declares the table class at global scope so that the specialisation of rt::ClassNames at the end
// can name it before it is defined: ssaledtl.h includes this file ahead of the class. The struct
// of the same name inside names is a type of its own, which is why the class is written ::SSALEDTL
// there.
class SSALEDTL;

namespace names {

// SSALEDTL: its members, its fields, its orders (Tag).
struct SSALEDTL {
    // The names match the RT_ACCESS and RT_METHOD lists of ssaledtl.h one for one. The SET_
    // methods have no names here, since static_class registers them with assign under the name of
    // the property they write.
    struct Msg {
        // Each name is a function returning a reference to a symbol, so a misspelt name fails to
        // compile, where a misspelt text would show up at run time.
        static const ::rt::Symbol& NMONTH() { return "NMONTH"_sym; }
        // One property, two meanings: a read gives the current month's opening, a write goes to
        // the column SSLOPQTY00.
        static const ::rt::Symbol& SSLOPQTY() { return "SSLOPQTY"_sym; }
        // No month in the name: the property leads to one of the twelve columns SSLRCQTY01 to
        // SSLRCQTY12, chosen by NMONTH.
        static const ::rt::Symbol& SSLRCQTY() { return "SSLRCQTY"_sym; }
        static const ::rt::Symbol& SSLISQTY() { return "SSLISQTY"_sym; }
        static const ::rt::Symbol& SSLIFQTY() { return "SSLIFQTY"_sym; }
        static const ::rt::Symbol& SSLSRQTY() { return "SSLSRQTY"_sym; }
        static const ::rt::Symbol& SSLCLQTY() { return "SSLCLQTY"_sym; }
        static const ::rt::Symbol& SSLBOXSIZE() { return "SSLBOXSIZE"_sym; }
        // This and the next two names are read-only properties, worked out as text from a quantity
        // and the box size; no column in Fld stands behind them.
        static const ::rt::Symbol& SSLRCBOXLOOSEQTY() { return "SSLRCBOXLOOSEQTY"_sym; }
        static const ::rt::Symbol& SSLISBOXLOOSEQTY() { return "SSLISBOXLOOSEQTY"_sym; }
        static const ::rt::Symbol& SSLCLBOXLOOSEQTY() { return "SSLCLBOXLOOSEQTY"_sym; }
        static const ::rt::Symbol& POSTCHANGE() { return "POSTCHANGE"_sym; }
    };

    // The columns in the order of kFields in ssaledtl.cpp: two codes, the year's opening, then six
    // columns for each of twelve months, 75 in all. A column added there needs its name here too,
    // or code that names it through Fld will not compile.
    struct Fld {
        static const ::rt::Symbol& SSLCUCODE() { return "SSLCUCODE"_sym; }
        static const ::rt::Symbol& SSLPDCODE() { return "SSLPDCODE"_sym; }
        // The 00 is no month: the column holds the year's opening, from which SSALEDTL::SSLOPQTY
        // starts its sum.
        static const ::rt::Symbol& SSLOPQTY00() { return "SSLOPQTY00"_sym; }
        // The monthly properties do not go through these functions: month_field builds the same
        // names from a prefix and the stored month, so a renamed column has to be changed in the
        // prefixes too.
        static const ::rt::Symbol& SSLRCQTY04() { return "SSLRCQTY04"_sym; }
        static const ::rt::Symbol& SSLISQTY04() { return "SSLISQTY04"_sym; }
        static const ::rt::Symbol& SSLIFQTY04() { return "SSLIFQTY04"_sym; }
        static const ::rt::Symbol& SSLSRQTY04() { return "SSLSRQTY04"_sym; }
        // Stored on its own and not used by SSLOPQTY, which works out May's opening from the April
        // movements.
        static const ::rt::Symbol& SSLCLQTY04() { return "SSLCLQTY04"_sym; }
        // POSTCHANGE takes this column as the sign that a file already had the box sizes of all
        // the months.
        static const ::rt::Symbol& SSLBOXSZ04() { return "SSLBOXSZ04"_sym; }
        static const ::rt::Symbol& SSLRCQTY05() { return "SSLRCQTY05"_sym; }
        static const ::rt::Symbol& SSLISQTY05() { return "SSLISQTY05"_sym; }
        static const ::rt::Symbol& SSLIFQTY05() { return "SSLIFQTY05"_sym; }
        static const ::rt::Symbol& SSLSRQTY05() { return "SSLSRQTY05"_sym; }
        static const ::rt::Symbol& SSLCLQTY05() { return "SSLCLQTY05"_sym; }
        static const ::rt::Symbol& SSLBOXSZ05() { return "SSLBOXSZ05"_sym; }
        static const ::rt::Symbol& SSLRCQTY06() { return "SSLRCQTY06"_sym; }
        static const ::rt::Symbol& SSLISQTY06() { return "SSLISQTY06"_sym; }
        static const ::rt::Symbol& SSLIFQTY06() { return "SSLIFQTY06"_sym; }
        static const ::rt::Symbol& SSLSRQTY06() { return "SSLSRQTY06"_sym; }
        static const ::rt::Symbol& SSLCLQTY06() { return "SSLCLQTY06"_sym; }
        static const ::rt::Symbol& SSLBOXSZ06() { return "SSLBOXSZ06"_sym; }
        static const ::rt::Symbol& SSLRCQTY07() { return "SSLRCQTY07"_sym; }
        static const ::rt::Symbol& SSLISQTY07() { return "SSLISQTY07"_sym; }
        static const ::rt::Symbol& SSLIFQTY07() { return "SSLIFQTY07"_sym; }
        static const ::rt::Symbol& SSLSRQTY07() { return "SSLSRQTY07"_sym; }
        static const ::rt::Symbol& SSLCLQTY07() { return "SSLCLQTY07"_sym; }
        static const ::rt::Symbol& SSLBOXSZ07() { return "SSLBOXSZ07"_sym; }
        static const ::rt::Symbol& SSLRCQTY08() { return "SSLRCQTY08"_sym; }
        static const ::rt::Symbol& SSLISQTY08() { return "SSLISQTY08"_sym; }
        static const ::rt::Symbol& SSLIFQTY08() { return "SSLIFQTY08"_sym; }
        static const ::rt::Symbol& SSLSRQTY08() { return "SSLSRQTY08"_sym; }
        static const ::rt::Symbol& SSLCLQTY08() { return "SSLCLQTY08"_sym; }
        static const ::rt::Symbol& SSLBOXSZ08() { return "SSLBOXSZ08"_sym; }
        static const ::rt::Symbol& SSLRCQTY09() { return "SSLRCQTY09"_sym; }
        static const ::rt::Symbol& SSLISQTY09() { return "SSLISQTY09"_sym; }
        static const ::rt::Symbol& SSLIFQTY09() { return "SSLIFQTY09"_sym; }
        static const ::rt::Symbol& SSLSRQTY09() { return "SSLSRQTY09"_sym; }
        static const ::rt::Symbol& SSLCLQTY09() { return "SSLCLQTY09"_sym; }
        static const ::rt::Symbol& SSLBOXSZ09() { return "SSLBOXSZ09"_sym; }
        static const ::rt::Symbol& SSLRCQTY10() { return "SSLRCQTY10"_sym; }
        static const ::rt::Symbol& SSLISQTY10() { return "SSLISQTY10"_sym; }
        static const ::rt::Symbol& SSLIFQTY10() { return "SSLIFQTY10"_sym; }
        static const ::rt::Symbol& SSLSRQTY10() { return "SSLSRQTY10"_sym; }
        static const ::rt::Symbol& SSLCLQTY10() { return "SSLCLQTY10"_sym; }
        static const ::rt::Symbol& SSLBOXSZ10() { return "SSLBOXSZ10"_sym; }
        static const ::rt::Symbol& SSLRCQTY11() { return "SSLRCQTY11"_sym; }
        static const ::rt::Symbol& SSLISQTY11() { return "SSLISQTY11"_sym; }
        static const ::rt::Symbol& SSLIFQTY11() { return "SSLIFQTY11"_sym; }
        static const ::rt::Symbol& SSLSRQTY11() { return "SSLSRQTY11"_sym; }
        static const ::rt::Symbol& SSLCLQTY11() { return "SSLCLQTY11"_sym; }
        static const ::rt::Symbol& SSLBOXSZ11() { return "SSLBOXSZ11"_sym; }
        static const ::rt::Symbol& SSLRCQTY12() { return "SSLRCQTY12"_sym; }
        static const ::rt::Symbol& SSLISQTY12() { return "SSLISQTY12"_sym; }
        static const ::rt::Symbol& SSLIFQTY12() { return "SSLIFQTY12"_sym; }
        static const ::rt::Symbol& SSLSRQTY12() { return "SSLSRQTY12"_sym; }
        static const ::rt::Symbol& SSLCLQTY12() { return "SSLCLQTY12"_sym; }
        static const ::rt::Symbol& SSLBOXSZ12() { return "SSLBOXSZ12"_sym; }
        // January to March follow December, as the financial year ends in March, so a column's
        // place is not found from its month number alone: 01 is the tenth month in the list.
        static const ::rt::Symbol& SSLRCQTY01() { return "SSLRCQTY01"_sym; }
        static const ::rt::Symbol& SSLISQTY01() { return "SSLISQTY01"_sym; }
        static const ::rt::Symbol& SSLIFQTY01() { return "SSLIFQTY01"_sym; }
        static const ::rt::Symbol& SSLSRQTY01() { return "SSLSRQTY01"_sym; }
        static const ::rt::Symbol& SSLCLQTY01() { return "SSLCLQTY01"_sym; }
        static const ::rt::Symbol& SSLBOXSZ01() { return "SSLBOXSZ01"_sym; }
        static const ::rt::Symbol& SSLRCQTY02() { return "SSLRCQTY02"_sym; }
        static const ::rt::Symbol& SSLISQTY02() { return "SSLISQTY02"_sym; }
        static const ::rt::Symbol& SSLIFQTY02() { return "SSLIFQTY02"_sym; }
        static const ::rt::Symbol& SSLSRQTY02() { return "SSLSRQTY02"_sym; }
        static const ::rt::Symbol& SSLCLQTY02() { return "SSLCLQTY02"_sym; }
        static const ::rt::Symbol& SSLBOXSZ02() { return "SSLBOXSZ02"_sym; }
        static const ::rt::Symbol& SSLRCQTY03() { return "SSLRCQTY03"_sym; }
        static const ::rt::Symbol& SSLISQTY03() { return "SSLISQTY03"_sym; }
        static const ::rt::Symbol& SSLIFQTY03() { return "SSLIFQTY03"_sym; }
        static const ::rt::Symbol& SSLSRQTY03() { return "SSLSRQTY03"_sym; }
        static const ::rt::Symbol& SSLCLQTY03() { return "SSLCLQTY03"_sym; }
        static const ::rt::Symbol& SSLBOXSZ03() { return "SSLBOXSZ03"_sym; }
    };

    struct Tag {
        // Must match the tag in kTags. It comes as an rt::Value, where Msg and Fld give symbols.
        static ::rt::Value SSL_CP() { return ::rt::Value("SSL_CP"); }
    };

    // Declared without a body, like the two after it: the scope can be named through
    // rt::ClassNames, but using a member of it fails to compile.
    struct Ctl;
    struct Ids;
    struct Var;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::SSALEDTL> : ::names::SSALEDTL {};
