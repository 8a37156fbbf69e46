#include "util/register.h"

#include "platform/runtime/date.h"
#include "platform/runtime/functions.h"
#include "testkit.h"

using rt::Value;

namespace {

TEST(Register, UtilitiesCallableByName) {
    util::register_functions();
    util::register_functions();  // twice is harmless
    for (const char* name : {"REPL",
                             "TRAN",
                             "TRANS",
                             "ADVDIV",
                             "ARRAYCREATE2D",
                             "CANCELED",
                             "DTOC2",
                             "RVAL",
                             "TRANSFORMZ",
                             "TRANSFORMN",
                             "CACTTRAN",
                             "CTOB",
                             "NEVAL",
                             "NEVALUATE",
                             "AEVALRANGE",
                             "AEVAL2D",
                             "NMEMOLINE",
                             "ENCRYPT",
                             "GENSEQNO",
                             "VALIDDATE",
                             "SESSION",
                             "DEFAULTDIR",
                             "EXTENSION",
                             "NEXTISNO",
                             "DTWORDS",
                             "EMPTYDEFAULT",
                             "CHECKCODE",
                             "MAKEDIR",
                             "ISDIREXIST",
                             "SAVEPARAMSREP",
                             "RESTPARAMSREP",
                             "UNIQUECHECKNEW",
                             "AMTW",
                             "NTOW",
                             "ACCRDRPROMPT",
                             "ACTTRANS",
                             "AMTSTR",
                             "NOOFDAYS",
                             "DW2I",
                             "NPADC",
                             "COMPARRAYS",
                             "SAVEARRAY",
                             "RESTARRAY",
                             "ARRAYADD",
                             "EAN13",
                             "ABSIFNEGATIVE",
                             "ABSIFPOSITIVE",
                             "NMOD",
                             "NPROPER",
                             "NTOCDEC",
                             "ARRAYSCAN",
                             "GETPCODE",
                             "SAVEFILE",
                             "RESTOREFILE",
                             "DECPART",
                             "SAVEPARAMSUSER",
                             "RESTPARAMSOFCLASSUSER",
                             "GETMONTHARRAY",
                             "LASTDAYOFMONTH",
                             "ONLYALPHA",
                             "GETBOXLOOSEQTY",
                             "GETBOXLOOSEFLAG",
                             "GETBOXQTY",
                             "GETLOOSEQTY",
                             "GETPRNQTYREP",
                             "GETSR",
                             "INCHRSTR"})
        EXPECT_TRUE(rt::is_function(rt::Symbol(name))) << name;

    // arguments by position, missing ones NIL
    EXPECT_EQ(rt::call_function("session"_sym, {Value::date(rt::ymd_to_day(2015, 2, 1))}).string_value(), "14-15");
    EXPECT_EQ(rt::call_function("AMTW"_sym, {Value(21), Value(true)}).string_value(), " Twenty One Rupees");
    EXPECT_EQ(rt::call_function("DefaultDir"_sym, {Value("A"), Value("C:\\X")}).string_value(), "C:\\X\\A.PRN");
    EXPECT_EQ(rt::call_function("ARRAYSCAN"_sym, {Value(rt::Array{Value(1), Value(2)}), Value(2)}).long_value(), 2);
    EXPECT_DOUBLE_EQ(rt::call_function("DECPART"_sym, {Value(12.346)}).number_value(), 0.35);
    EXPECT_DOUBLE_EQ(rt::call_function("DECPART"_sym, {Value(-1.25)}).number_value(), -0.25);
    EXPECT_DOUBLE_EQ(rt::call_function("DECPART"_sym, {Value(7)}).number_value(), 0.0);
    EXPECT_EQ(rt::call_function("EMPTYDEFAULT"_sym, {Value(), Value(1)}).logical_value(), true);
}

}  // namespace
