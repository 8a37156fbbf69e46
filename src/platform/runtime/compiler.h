// The expression compiler: turns expression text (index keys, FOR
// conditions, filters, print-format lines, report scripts, code blocks kept
// in tables) into code blocks that evaluate without parsing again.
//
//   Ref<Block> b = rt::compile("PadL(FMTID,3,'0')+Upper(FMTBLOCK)");
//   Value key = b->eval({});
//   Ref<Block> f = rt::compile("{|S| S:FIELDGET('CFLAG') == 'N'}");
//   Value v = rt::macro("{ {'Cash', 1}, {'Credit', 2} }");
//
// Text is either one code block "{|a,b| e1, e2}" (the block itself, with its
// parameters) or an expression list "e1, e2" (a block of no parameters that
// gives the value of the last expression). The compiled block keeps the text
// (Block::text()).
//
// How a bare NAME in the text is found, first match wins:
//   1. a parameter of an enclosing code block of the same text;
//   2. a variable claimed by the Resolver given at compile time;
//   3. a field of the table given at compile time (compile_for; bound once,
//      no lookup when evaluated);
//   4. when evaluated: a field of the current work area, then a visible
//      dynamic variable (rt::dyn); otherwise the "Variable does not exist"
//      error (general code 14).
// Assigning NAME := v goes to the same place by the same order; when no
// parameter, claimed variable, field or dynamic variable of that name
// exists, the assignment creates a public dynamic variable (rt::dyn::set),
// so that the caller reads it by name afterwards (a stored text's until
// its run ends, stored.h).
//   M->NAME, MEMVAR->NAME     the claimed variable or dynamic variable only
//   FIELD->NAME, _FIELD->NAME a field of the current work area only
//   ALIAS->NAME               a field of the area open under ALIAS
//   ALIAS->(e1, e2)           evaluated with ALIAS's area selected, the
//                             previous selection restored afterwards
// Function calls NAME(...) go to a function claimed by the Resolver, else to
// the function table (rt::find_function, looked up when called, so
// functions registered after compiling are found). IIF(c,a,b) and IF(c,a,b)
// evaluate only the branch chosen.
//
// The macro operator &NAME / &(expr) compiles the text value of NAME or expr
// when evaluated and evaluates it (or assigns through it: &NAME := v). The
// macro text sees the Resolver, fields and dynamic variables, but not the
// parameters of the block it stands in.
//
// A text from stored or typed data (a print format, a report or query
// definition, a code block kept in a table, an index key read from a file,
// a condition typed into a window) compiles only through the restricted set
// of stored.h: CompileOptions::stored names where it came from, and a text
// compiled while such a text is compiled or evaluated on the same thread
// (the & operator, NEVALUATE, CTOB, a filter it sets ...) is held to the
// same set under the same name. A call or message outside the set is
// refused while compiling, naming the function and the origin.
//
// Errors: text that does not compile raises an Error of general code
// EG_SYNTAX (EG_COMPLEXITY when nested deeper than kMaxNesting or longer
// than kMaxTextLength) with the 1-based position of the fault in
// Error::position and the text in Error::source. Errors raised while
// evaluating carry the position of the operator, name or call that failed
// and the text as well. Code blocks evaluating code blocks (EVAL, macros)
// deeper than kMaxEvalDepth raise EG_COMPLEXITY instead of exhausting the
// stack.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/runtime/block.h"
#include "platform/runtime/value.h"

namespace rt {

class Error;

// ---- Tables seen from expression text ---------------------------------------

// One open table (work area) as compiled text sees it: fields by 1-based
// number. The table engine implements it for every open table; get_field and
// put_field work on the table's current record.
class FieldSource {
public:
    virtual ~FieldSource() = default;
    // The 1-based number of the field of that name, 0 when there is none.
    virtual int field_index(Symbol name) = 0;
    // Reads field `index` (a number from field_index) of the current record.
    virtual Value get_field(int index) = 0;
    // Writes it; raises the engine's errors (locks, kinds, widths).
    virtual void put_field(int index, const Value& v) = 0;
};

// The work areas of the running thread: which table is current and which
// is open under an alias. The table engine implements it and installs it
// with set_workareas (process-wide, answering for the calling thread) or
// set_thread_workareas (for one thread).
class WorkAreas {
public:
    virtual ~WorkAreas() = default;
    // The table in the current work area, null when none is open there.
    virtual FieldSource* current() = 0;
    // The table open under alias (case-insensitive symbol), null when none.
    virtual FieldSource* find(Symbol alias) = 0;
    // Makes the area open under alias current and returns a token of the
    // previous selection for restore(); -1 (nothing selected) when no area
    // has that alias.
    virtual int select(Symbol alias) = 0;
    // Selects again what select() returned.
    virtual void restore(int previous) = 0;
};

// Installs the work areas for every thread (null: none).
void set_workareas(WorkAreas* areas) noexcept;
// Installs work areas for the calling thread only; they take precedence over
// the process-wide ones (null: back to those).
void set_thread_workareas(WorkAreas* areas) noexcept;
// What compiled text uses on this thread: the thread's, else the process-wide.
WorkAreas* workareas() noexcept;

// ---- Names claimed by the caller ---------------------------------------------

// A variable of a caller's scope: reads and assignments of its name go here.
class Variable : public RefCounted {
public:
    virtual Value get() = 0;
    virtual void set(const Value& v) = 0;
};

// A scope of names given at compile time (print formats, report runners).
// It is asked once per distinct name while compiling and may claim it;
// names it does not claim follow the rules above. Compiled blocks keep the
// resolver (for & macros) and what it returned.
class Resolver : public RefCounted {
public:
    // A variable for NAME (bare or M->NAME), or null to leave the name.
    virtual Ref<Variable> variable(Symbol name);
    // A function for NAME(...): evaluated with the arguments by position,
    // or null to leave the name to the function table.
    virtual Ref<Block> function(Symbol name);
    // Told of every message the text sends (obj:NAME(...)); may raise an
    // Error to refuse the text.
    virtual void message(Symbol name);
};

// ---- Texts from stored or typed data -------------------------------------------

// What a text from stored or typed data is, which decides what it may do
// (stored.h).
enum class StoredUse : uint8_t {
    // A print format, a report or query definition, a code block kept in a
    // table, a condition typed into a window: the restricted set.
    Text,
    // A key or FOR condition of an index: it computes a value from fields
    // and functions alone. No message, no assignment, and only the
    // functions that neither write, lock, move a record pointer nor open.
    Key,
};

// Where a text from stored or typed data came from, as a refusal names it
// ("report definition SALES01", "print format 12, block FirstLine").
class StoredOrigin : public RefCounted {
public:
    explicit StoredOrigin(std::string what, StoredUse use = StoredUse::Text) : what_(std::move(what)), use_(use) {}
    const std::string& what() const noexcept { return what_; }
    StoredUse use() const noexcept { return use_; }

private:
    std::string what_;
    StoredUse use_;
};

inline Ref<StoredOrigin> stored_origin(std::string what, StoredUse use = StoredUse::Text) {
    return make<StoredOrigin>(std::move(what), use);
}

// ---- Compiling -----------------------------------------------------------------

struct CompileOptions {
    Ref<Resolver> resolver;
    // Binds field names of this table once, at compile time (index keys and
    // FOR conditions): evaluation reads them by number from this table
    // whatever area is current. Must outlive the compiled block.
    FieldSource* fields = nullptr;
    // Set for a text from stored or typed data: it compiles through the
    // restricted set only (stored.h). Unset, the text is restricted all the
    // same when a stored text is compiled or evaluated on the thread.
    Ref<StoredOrigin> stored;
};

constexpr size_t kMaxTextLength = 65535;  // bytes of text
constexpr int kMaxNesting = 256;          // nested parentheses, calls, operators
constexpr int kMaxEvalDepth = 256;        // code blocks evaluating code blocks

// Compiles text; raises an Error when it does not compile.
Ref<Block> compile(std::string_view text, const CompileOptions& options = {});
// The quiet form: null when the text does not compile (the error goes to
// *error when given).
Ref<Block> try_compile(std::string_view text, const CompileOptions& options = {},
                       Error* error = nullptr) noexcept;
// Compiles a key or condition against a table (fields bound by number).
Ref<Block> compile_for(std::string_view text, FieldSource& table);
// Evaluates an expression text once and returns its value ("{|x| x}" gives
// the code block itself).
Value macro(std::string_view text, const CompileOptions& options = {});

// ---- Limits of evaluation -------------------------------------------------------

// Limits for evaluating untrusted text (tests, fuzzing); 0 is no limit. Steps
// count code-block evaluations, function calls and messages.
struct EvalLimits {
    uint64_t max_steps = 0;
    size_t max_string = 0;  // bytes of a text made by an operator or a call
};

// Sets limits for the calling thread while it lives (the step count starts
// at 0); breaking one raises EG_LIMIT.
class EvalLimitsScope {
public:
    explicit EvalLimitsScope(const EvalLimits& limits);
    ~EvalLimitsScope();
    EvalLimitsScope(const EvalLimitsScope&) = delete;
    EvalLimitsScope& operator=(const EvalLimitsScope&) = delete;

private:
    EvalLimits saved_;
    uint64_t saved_steps_;
};

}  // namespace rt
