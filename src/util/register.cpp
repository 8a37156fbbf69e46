#include "util/register.h"

#include <mutex>
#include <vector>

#include "platform/runtime/byref.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/functions.h"
#include "util/arrays.h"
#include "util/arrayscan.h"
#include "util/boxloose.h"
#include "util/files.h"
#include "util/fmtload.h"
#include "util/helpers.h"
#include "util/linekind.h"
#include "util/params.h"
#include "util/savefile.h"
#include "util/seqno.h"
#include "util/words.h"

namespace util {

namespace {

using rt::Args;
using rt::Value;

// Arguments that the routines take by reference go back to a caller that
// passed them by reference (rt::store).
void register_all() {
    auto reg = [](const char* name, rt::NativeFn fn) { rt::register_function(name, fn); };

    // File names and folders
    reg("DEFAULTDIR", [](Args a) {
        Value name(DEFAULTDIR(a[0], a[1], a[2]));
        rt::store(a, 0, name);
        return name;
    });
    reg("EXTENSION", [](Args a) { return Value(EXTENSION(a[0], a[1])); });
    reg("ISDIREXIST", [](Args a) { return Value(ISDIREXIST(a[0])); });
    reg("MAKEDIR", [](Args a) { return Value(MAKEDIR(a[0])); });
    reg("GETPCODE", [](Args a) { return Value(GETPCODE(a[0])); });

    // Saved-value files and report parameters
    reg("SAVEFILE", [](Args a) { return Value(SAVEFILE(a[0], a.tail(1))); });
    reg("RESTOREFILE", [](Args a) { return Value(RESTOREFILE(a[0])); });
    reg("SAVEPARAMSREP", [](Args a) { return Value(SAVEPARAMSREP(a[0], a.tail(1))); });
    reg("RESTPARAMSREP", [](Args a) {
        std::vector<Value> values(a.begin() + (a.empty() ? 0 : 1), a.end());
        std::vector<Value*> variables;
        for (Value& v : values) variables.push_back(&v);
        const bool done = RESTPARAMSREP(a[0], variables);
        for (size_t i = 0; i < values.size(); ++i) rt::store(a, i + 1, values[i]);
        return Value(done);
    });
    reg("SAVEPARAMSUSER", [](Args a) { return Value(SAVEPARAMSUSER(a[0], a.tail(1))); });
    reg("RESTPARAMSOFCLASSUSER", [](Args a) { return Value(RESTPARAMSOFCLASSUSER(a[0], a[1], a.tail(2))); });

    // Financial year, text and small helpers
    reg("SESSION", [](Args a) { return Value(SESSION(a[0])); });
    reg("GETMONTHARRAY", [](Args a) {
        Value table = a[0];
        Value label(GETMONTHARRAY(table));
        rt::store(a, 0, table);
        return label;
    });
    reg("LASTDAYOFMONTH", [](Args a) { return LASTDAYOFMONTH(a[0]); });
    reg("REPL", [](Args a) { return Value(REPL(a[0], a[1])); });
    reg("NPADC", [](Args a) { return Value(NPADC(a[0], a[1], a[2])); });
    reg("DW2I", [](Args a) { return Value(DW2I(a[0])); });
    reg("ONLYALPHA", [](Args a) { return Value(ONLYALPHA(a[0], a[1])); });
    reg("ENCRYPT", [](Args a) { return Value(ENCRYPT(a[0], a[1])); });
    reg("ADVDIV", [](Args a) { return ADVDIV(a[0], a[1]); });
    reg("TRANS", [](Args a) { return Value(TRANS(a[0], a[1])); });
    reg("NOTEPADDISPLAY", [](Args a) {
        NOTEPADDISPLAY(a[0]);
        return Value();
    });

    // Format files
    reg("LOADFMT", [](Args a) { return Value(LOADFMT(a[0], a[1], a[2])); });
    reg("LOADFORMAT", [](Args a) { return Value(LOADFORMAT(a[0], a[1], a[2], a[3])); });
    reg("PARSING", [](Args a) {
        // Cut where the text lies: the token and the rest are the only
        // copies made, each weighed against a stored text's run.
        const Value held = a[0].is_string() ? a[0] : Value("");
        const ParsingCut c = parsing_cut(held.string_value(), a[1], a[2]);
        Value token(c.token);
        rt::store(a, 0, Value(held.string_value().substr(c.rest)));
        return token;
    });

    // Array search
    reg("ARRAYSCAN", [](Args a) { return Value(ARRAYSCAN(a[0], a[1], a[2], a[3])); });

    // Amounts and dates in words, number formatting
    reg("AMTW", [](Args a) { return Value(AMTW(a[0], a[1])); });
    reg("NTOW", [](Args a) { return Value(NTOW(a[0])); });
    reg("NMOD", [](Args a) { return NMOD(a[0], a[1]); });
    reg("DTWORDS", [](Args a) { return Value(DTWORDS(a[0])); });
    reg("DTOC2", [](Args a) { return Value(DTOC2(a[0])); });
    reg("ACCRDRPROMPT", [](Args a) { return Value(ACCRDRPROMPT(a[0])); });
    reg("ACTTRANS", [](Args a) { return Value(ACTTRANS(a[0], a[1])); });
    reg("CACTTRAN", [](Args a) { return Value(CACTTRAN(a[0], a[1])); });
    reg("AMTSTR", [](Args a) { return Value(AMTSTR(a[0], a[1], a[2], a[3], a[4])); });
    reg("TRAN", [](Args a) { return Value(TRAN(a[0], a[1])); });
    reg("TRANSFORMZ", [](Args a) { return Value(TRANSFORMZ(a[0], a[1])); });
    reg("TRANSFORMN", [](Args a) { return Value(TRANSFORMN(a[0], a[1])); });
    reg("NTOCDEC", [](Args a) { return Value(NTOCDEC(a[0])); });
    reg("DECPART", [](Args a) { return DECPART(a[0]); });
    reg("RVAL", [](Args a) { return RVAL(a[0]); });
    reg("NPROPER", [](Args a) { return Value(NPROPER(a[0])); });
    reg("ABSIFNEGATIVE", [](Args a) { return ABSIFNEGATIVE(a[0]); });
    reg("ABSIFPOSITIVE", [](Args a) { return ABSIFPOSITIVE(a[0]); });
    reg("NOOFDAYS", [](Args a) { return Value(NOOFDAYS(a[0], a[1])); });

    // Box and loose quantities, kinds of transaction lines
    reg("GETBOXLOOSEQTY", [](Args a) { return Value(GETBOXLOOSEQTY(a[0], a[1], a[2], a[3])); });
    reg("GETBOXLOOSEFLAG", [](Args a) { return Value(GETBOXLOOSEFLAG(a[0], a[1])); });
    reg("GETBOXQTY", [](Args a) { return GETBOXQTY(a[0], a[1], a[2]); });
    reg("GETLOOSEQTY", [](Args a) { return GETLOOSEQTY(a[0], a[1], a[2]); });
    reg("GETPRNQTYREP", [](Args a) { return Value(GETPRNQTYREP(a[0], a[1], a[2], a[3], a[4], a[5], a[6])); });
    reg("GETSR", [](Args a) { return Value(GETSR(a[0], a[1], a[2])); });
    reg("INCHRSTR", [](Args a) { return Value(INCHRSTR(a[0], a[1])); });

    // Sequence numbers, key counters, duplicate checks, EAN-13
    reg("GENSEQNO", [](Args a) { return GENSEQNO(a[0], a[1], a[2], a[3]); });
    reg("NEXTISNO", [](Args a) { return Value(NEXTISNO(a[0])); });
    reg("UNIQUECHECKNEW", [](Args a) { return Value(UNIQUECHECKNEW(a[0], a[1], a[2], a[3], a[4])); });
    reg("CHECKCODE", [](Args a) { return Value(CHECKCODE(a[0], a[1], a[2], a[3])); });
    reg("VALIDDATE", [](Args a) { return Value(VALIDDATE(a[0])); });
    reg("CANCELED", [](Args a) { return Value(CANCELED(a[0], a[1])); });
    reg("EAN13", [](Args a) { return Value(EAN13(a[0])); });

    // Array helpers and the array text file
    reg("ARRAYCREATE2D", [](Args a) { return Value(ARRAYCREATE2D(a[0], a[1])); });
    reg("AEVALRANGE", [](Args a) { return AEVALRANGE(a[0], a[1], a[2], a[3]); });
    reg("AEVAL2D", [](Args a) { return Value(AEVAL2D(a[0], a[1], a[2], a[3], a.tail(4))); });
    reg("NEVAL", [](Args a) { return Value(NEVAL(a[0], a[1], a[2], a.tail(3))); });
    reg("CTOB", [](Args a) { return CTOB(a[0]); });
    reg("NEVALUATE", [](Args a) { return NEVALUATE(a[0]); });
    reg("ARRAYADD", [](Args a) { return Value(ARRAYADD(a)); });
    reg("COMPARRAYS", [](Args a) { return Value(COMPARRAYS(a[0], a[1])); });
    reg("EMPTYDEFAULT", [](Args a) {
        Value v = a[0];
        const bool done = EMPTYDEFAULT(v, a[1]);
        rt::store(a, 0, v);
        return Value(done);
    });
    reg("NMEMOLINE", [](Args a) { return Value(NMEMOLINE(a[0], a[1], a[2], a[3], a[4])); });
    reg("SAVEARRAY", [](Args a) { return SAVEARRAY(a[0], a[1], a[2]); });
    reg("RESTARRAY", [](Args a) { return Value(RESTARRAY(a[0], a[1])); });
}

}  // namespace

void register_functions() {
    static std::once_flag once;
    std::call_once(once, register_all);
}

}  // namespace util
