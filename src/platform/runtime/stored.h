// The one restricted set for texts from stored or typed data: print
// formats and their lines, report and query definitions (notes, relations,
// columns, conditions), code blocks kept in tables (voucher types, day
// books, settings), index keys and FOR conditions read from index files,
// and conditions typed into windows. Such a text runs with the rights of
// whoever prints or opens it, so it may call only what is judged allowed
// here: the format and report functions, the string, number and date
// library, reading the open tables. Starting programs, changing files and
// folders, reading files outside the company's tables, the environment,
// mail and SMS, compiling further text outside this set, writing, locking,
// adding or deleting a table's records (no stored text is given that:
// functions, messages and assignments to fields alike), and making a table
// by the name of its class are refused. The rows of an array server, which
// live in memory for the run, are the one thing a stored text writes
// (class_allowances). A key or FOR condition of an index (StoredUse::Key)
// is held tighter still: functions that compute and fields, nothing else.
//
// Every run is bounded (StoredBounds): past its memory, or past its time
// when no watch lives, the run stops with an error naming the text. No text
// opens a window or shows a box of the program's (refuse_stored_window). What a
// run changes of the thread's settings, of the tables it was handed and of
// the memory variables, and the program's arrays and objects it writes,
// ends with it (StoredRunScope).
//
// The set is an allow-list. Every function of the function table and
// every message a stored text can send is judged once, here: allowed or
// refused. A name judged neither is refused too, and the runtime's test
// of the whole program fails until someone judges it.
//
// Where it holds (compiler.h): a text compiled with CompileOptions::stored,
// or compiled while a stored text is compiled or evaluated on the same
// thread (StoredTextScope, and every evaluation of a block compiled from a
// stored text). A call of a function outside the set, or a message outside
// it, is refused while the text compiles, with an error naming the
// function and where the text came from. Messages reach only objects of
// the classes judged reachable (tables and their fields, the report
// engine's reports, columns and pages, array servers, the settings
// objects), and a message allowed on some classes only only those: any
// other object (a window, the application, a table sent an array
// server's FIELDPUT) refuses them when the text runs.
//
// A text the program writes in its own code needs no restriction. A
// text the user chose to run as a command is not a stored text either.
#pragma once

#include <chrono>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/compiler.h"
#include "platform/runtime/value.h"

namespace rt {

class Class;
class Error;

enum class Reach : uint8_t { Unjudged, Allowed, Refused };

// How a function called by name stands for stored texts.
Reach function_reach(Symbol name);
// How a message (obj:NAME(...)) stands: allowed when it is allowed on
// some class (message_allowed_on tells which).
Reach message_reach(Symbol name);
// Whether an allowed message may be sent to an object of this class: a
// message allowed on some classes only (an array server's FIELDPUT) is
// refused on the others (a table's), and one that some classes refuse (a
// table's CLOSE) on those.
bool message_allowed_on(Symbol name, const Class& c);
// Whether a key or FOR condition of an index may call the function.
bool key_function(Symbol name);
// Whether objects of this class take messages and accesses from stored
// texts, and whether their members take assignments.
bool class_reachable(const Class& c);
bool class_assignable(const Class& c);

// The judged names, upper case.
const std::vector<std::string_view>& allowed_functions();
const std::vector<std::string_view>& refused_functions();
const std::vector<std::string_view>& allowed_messages();
const std::vector<std::string_view>& refused_messages();
// The messages allowed on some classes only, with the class that takes
// each one and the reason.
struct ClassAllowance {
    std::string_view message, cls, reason;
};
const std::vector<ClassAllowance>& class_allowances();
// The messages allowed elsewhere that some classes refuse (a table's CLOSE:
// a table handed to a text is given back open), with the class and reason.
const std::vector<ClassAllowance>& class_refusals();
// The functions of keys and FOR conditions.
const std::vector<std::string_view>& key_functions();
// The classes (with every class derived from them) whose objects stored
// texts may reach.
const std::vector<std::string_view>& reachable_classes();

// The stored text compiled or evaluated on this thread now, the innermost
// one; null when none is.
StoredOrigin* stored_text_running() noexcept;

// While it lives, every text compiled on this thread is a stored text of
// this origin (unless its options name another one), and routines that
// act for stored texts hold to the set (check_stored_class).
class StoredTextScope {
public:
    explicit StoredTextScope(Ref<StoredOrigin> origin) noexcept;
    explicit StoredTextScope(std::string what);
    ~StoredTextScope();
    StoredTextScope(const StoredTextScope&) = delete;
    StoredTextScope& operator=(const StoredTextScope&) = delete;

private:
    Ref<StoredOrigin> origin_;
    StoredOrigin* saved_;
};

// The bounds of the runs of stored texts. A run (StoredRunScope; without
// one, each outermost evaluation of a stored text) has one memory budget
// for all its texts make: every text and array the runtime makes while
// one of them is evaluated is weighed against it before it is made, and
// given back when it is freed within the run. An evaluation that nobody
// watches (StoredWatchScope) may last at most `time`, counted from the
// start of the outermost one or of a StoredSpan. Past either the run stops
// with a runtime error naming the text (EG_MEM or EG_LIMIT).
struct StoredBounds {
    size_t memory = size_t(256) << 20;
    std::chrono::milliseconds time{60000};
};
StoredBounds stored_bounds() noexcept;
// Sets the bounds for every thread while it lives (a run takes them when
// it begins).
class StoredBoundsScope {
public:
    explicit StoredBoundsScope(const StoredBounds& b) noexcept;
    ~StoredBoundsScope();
    StoredBoundsScope(const StoredBoundsScope&) = delete;
    StoredBoundsScope& operator=(const StoredBoundsScope&) = delete;

private:
    StoredBounds saved_;
};

// One run of the stored texts of a whole piece of work: a document's print
// (its format's lines, evaluated once a record), a definition's run, a
// letter's script. While it lives on the thread the texts evaluated there
// share its memory budget, and when it ends what they changed is put back:
// the thread's settings (stored_keep_settings), what the program handed
// them (stored_keep: a table's order, filter, scopes and relations) and the
// memory variables (rt::dyn: one a text made is gone, one it assigned has
// its value again) and the arrays and members of objects it wrote that it
// had not made (stored_keep_member). Runs nest: an inner one is part of the outer. A
// caller that reads what its texts set (a format's counts, a rule's
// result) reads it before the run ends.
class StoredRunScope {
public:
    StoredRunScope() noexcept;
    ~StoredRunScope();
    StoredRunScope(const StoredRunScope&) = delete;
    StoredRunScope& operator=(const StoredRunScope&) = delete;
};
// Whether a run of stored texts lives on this thread; what its budget has
// left (0 without one).
bool stored_run_active() noexcept;
size_t stored_run_room() noexcept;

// Before a routine changes the thread's settings (SET DELETED, EXACT,
// EXCLUSIVE, SOFTSEEK, DECIMALS, the date format, century, epoch and
// country ...): while a stored text runs, the settings as they are are
// kept, and the run's end puts them back.
void stored_keep_settings();
// Before a routine changes something of the program's that a stored text
// was handed (a table's order, filter, scopes, relations): while a stored
// text runs, `restore` is kept under `key` (the first for each key in a
// run) and called when the run ends, the last kept first. A restore that
// raises leaves that object as it is.
void stored_keep(const void* key, std::function<void()> restore);
// Whether stored_keep would keep something under `key` now: a stored text
// runs and nothing is kept under it yet.
bool stored_keeping(const void* key) noexcept;

// What a stored text's run writes of what it did not make itself (the
// program's array, an object the program handed it) is kept the first time
// it is written in the run and put back when the run ends, also when it
// ends in an error; an array or object the run made needs nothing. An
// array keeps itself in its own mutators (value.h, stored_keeps), an
// object's declared member in rt::assign, an object's own state where its
// class changes it (stored_keeps(const Object&), stored_keep). Before a
// declared member of an object is assigned while stored_keeps(o) (its
// value read through its access; a name the class takes through
// NOIVARPUT is the class's to keep):
void stored_keep_member(Object& o, Symbol member);
// The same for the declared members a class's own code is about to write
// (its methods a stored text calls): each kept while stored_keeps(o).
void stored_keep_members(Object& o, std::initializer_list<Symbol> members);

// While it lives, what the program's code writes within a stored text's
// evaluation is the program's and stays after the run: a designer's runner
// storing the value of a variable its definition declared, which lives
// with the runner for the definition's later runs and events.
class StoredProgramWrite {
public:
    StoredProgramWrite() noexcept : saved_(budget::t_state.keeping) { budget::t_state.keeping = false; }
    ~StoredProgramWrite() { budget::t_state.keeping = saved_; }
    StoredProgramWrite(const StoredProgramWrite&) = delete;
    StoredProgramWrite& operator=(const StoredProgramWrite&) = delete;

private:
    bool saved_;
};

// What a holder keeps of its stored texts' values past their runs, for its
// own life (a designer runner's declared variables, which its definition's
// later runs and events read and write): each run that reaches it is
// charged for what it holds (stored_weight), as if the run had made it, so
// that what the holder keeps and what one run makes stay within one
// budget, however many runs add to it (the weight: weight.h).
class StoredHolding {
public:
    StoredHolding() noexcept = default;
    // A copy is a holder of its own, reached by no run yet.
    StoredHolding(const StoredHolding&) noexcept {}
    StoredHolding& operator=(const StoredHolding&) noexcept { return *this; }

    // Before what the holder keeps (`held`) is read or written while a run
    // of stored texts is charged: the first time in the run, the run is
    // charged for its weight; when other runs reached it since (the runs
    // of its pause), for what their runs added meanwhile. Past the run's
    // room the memory error naming the text, and the run is charged
    // nothing. What the run drops of it stays charged until the run ends.
    void reach(const Value& held);

private:
    // The runs charged last (a paused run and the runs of its pause), each
    // with the weight it was charged for (what it made itself left out).
    struct Charged {
        uint64_t run = 0;
        size_t weight = 0;
    };
    Charged runs_[4] = {};
    // The run that reached it last.
    uint64_t last_ = 0;
};

// One run of a stored text that C++ code drives step by step (a script's
// statements, a DO WHILE evaluated pass by pass): while it lives, the
// steps count as one evaluation for the bounds, and are one run.
class StoredSpan {
public:
    StoredSpan() noexcept;
    ~StoredSpan();
    StoredSpan(const StoredSpan&) = delete;
    StoredSpan& operator=(const StoredSpan&) = delete;
};

// While the user is asked (a modal window's loop): the stored run that
// opened the window is paused, its time does not count, and what the
// window's events evaluate is bounded as runs of their own.
class StoredPause {
public:
    StoredPause();
    ~StoredPause();
    StoredPause(const StoredPause&) = delete;
    StoredPause& operator=(const StoredPause&) = delete;

private:
    struct Saved;
    std::unique_ptr<Saved> saved_;
};

// Before the runtime takes `bytes` at once while a stored text is
// evaluated (a whole array of arrays): the memory error when they would
// not fit in the run's budget. Nothing is charged.
void stored_reserve(size_t bytes);

// Long runs of stored texts. While a watch lives on this thread, the
// evaluation of stored texts asks it about every 50 ms whether to go on
// (a run's watch lets the window events in, so that the Quit of its
// progress window is seen). When it answers false the run ends: a BREAK
// (rt::Break) carrying stored_stop() to the run's recovery point. What the
// watch raises itself goes on to the run as well.
class StoredWatchScope {
public:
    explicit StoredWatchScope(std::function<bool()> keep_going);
    ~StoredWatchScope();
    StoredWatchScope(const StoredWatchScope&) = delete;
    StoredWatchScope& operator=(const StoredWatchScope&) = delete;
    // Whether the watch ended a run.
    bool stopped() const noexcept { return stopped_; }

private:
    friend void stored_watch_tick(const StoredOrigin* next);
    friend class StoredLoop;
    static void look_at_the_run(const StoredOrigin* next);
    std::function<bool()> keep_going_;
    StoredWatchScope* saved_;
    bool stopped_ = false;
};

// The value of the BREAK that ends a stopped run.
Symbol stored_stop();
// Called on every evaluation of a stored text (the one about to run): asks
// the watch and looks at the bounds when due.
void stored_watch_tick(const StoredOrigin* next = nullptr);

// A long loop inside a routine a stored text calls (a text cut into its
// pieces, a list walked, a file read): every kSteps steps, while a stored
// text is evaluated, the run's time is looked at and its watch asked, as
// between the evaluations of its texts, so that one call meets the run's
// time bound and the Quit of its progress window. The routine holds what
// it walks (a watch's events may run meanwhile). For the program's own
// calls it costs a count.
class StoredLoop {
public:
    static constexpr uint32_t kSteps = 4096;
    // One step of the loop.
    void step() {
        if (++steps_ == kSteps) [[unlikely]]
            look();
    }
    // `n` steps at once (a stretch of bytes scanned).
    void steps(size_t n) {
        if (n >= kSteps - steps_) [[unlikely]]
            look();
        else
            steps_ += static_cast<uint32_t>(n);
    }

private:
    void look();
    uint32_t steps_ = 0;
};

// Whether a name read from a file (a column, an order field) may stand in
// an expression as a name: letters, digits and _, a digit not first. Any
// other text is data and goes into no expression.
bool is_plain_name(std::string_view name) noexcept;

// The refusals: the "Operation not supported" error (EG_UNSUPPORTED, of
// the subsystem "STORED") naming the function or message in its operation
// and description: "DOSEXEC is not allowed in report definition SALES01".
bool is_stored_refusal(const Error& e) noexcept;
[[noreturn]] void refuse_function(Symbol name, const StoredOrigin& origin);
[[noreturn]] void refuse_message(Symbol name, const StoredOrigin& origin, const Class* target = nullptr);
// An assignment refused: to a field of a table (named by field), or any
// assignment in an index key (field empty).
[[noreturn]] void refuse_assignment(std::string_view field, const StoredOrigin& origin);

// Whether a stored text's assignment of the member to an object of the
// class is refused: a name refused as a message, or an outlet of the class
// (Class::is_outlet: a file, folder, device, port or spool).
bool stored_assignment_refused(const Class& c, Symbol member);

// A message, access (assign false) or assignment of a stored text of that
// origin to target: refused unless the target is no object or one stored
// texts may reach (and assign), and, for an assignment, when the member's
// name is refused or the member is an outlet of the target's class
// (Class::is_outlet: a file, folder, device, port or spool).
void check_stored_target(const Value& target, Symbol member, bool assign, const StoredOrigin& origin);
// A message sent by a stored text: check_stored_target, and the message
// must be allowed on the target's class.
void check_stored_send(const Value& target, Symbol message, const StoredOrigin& origin);
// The same for a routine that reads or assigns a member named by its
// caller (CV), while a stored text runs; the refusal names the routine.
void check_stored_member(Symbol routine, const Value& target, Symbol member, bool assign);

// For a routine that would create an object of a class its caller names
// by symbol: while a stored text runs, refused, naming the routine and the
// class.
void refuse_stored_creation(Symbol routine, Symbol cls);

// For a routine that would do for its caller what no stored text is given
// (close a table it was handed): while a stored text runs, refused,
// naming the routine and what: "CLOSEIT of a table it was handed is not
// allowed in print format 12, block Lines".
void refuse_stored_use(Symbol routine, std::string_view what);

// Whether a stored text is evaluated on this thread now, with the routines
// it calls (not the program's own code between a run's texts).
inline bool stored_text_evaluated() noexcept { return budget::t_state.keeping; }
// For the table engine before it makes, replaces or removes a file or
// writes an index (a table, its memo, an index): while a stored text is
// evaluated, refused, naming what and the file in the program's form
// ("Making the table C:\KN\STOCK.DBF is not allowed in print format 12,
// block Lines"), so that no file a run makes outlives it.
void refuse_stored_file(std::string_view what, std::string_view file);

// For a routine that creates an object of a class named by its caller
// (a browser, a table): while a stored text runs, the class must be
// `base` or derive from it, else the routine's name is refused.
void check_stored_class(Symbol routine, const Class& c, Symbol base);

// Stored texts open no window and show no box of the program's: what a
// text cannot do is its run's error. A routine about to open a window or
// show a box (a report's window, a list, a message box, a dialog) calls
// this first: while a stored text is evaluated on this thread, the run's
// error (the refusal) names the routine and what it would have shown, and
// the text's origin: "CMVATSUMMARY opening the register report
// CMVATSUMMARY is not allowed in print format 12, block Lines" (without a
// routine, `what` alone: "The message box ..."). What the program shows of
// its own work is not refused: while no stored text is evaluated (a run's
// progress window between its texts), while the user is asked (a modal
// window's events, a run's watch: StoredPause), the program's error handler
// (rt::handle_error), and the windows of a text the program runs for the
// window it names (StoredWindowScope).
void refuse_stored_window(Symbol routine, std::string_view what);
// Whether refuse_stored_window refuses now.
bool stored_window_refused() noexcept;

// The program runs the stored text of `origin` for the window it names (a
// day book's block names the register report to open, a voucher type's
// block the list of its documents or the routine that prints it): while
// the scope lives, that text's windows and boxes are shown, and those of
// any other text are refused all the same.
class StoredWindowScope {
public:
    explicit StoredWindowScope(const StoredOrigin* origin) noexcept;
    ~StoredWindowScope();
    StoredWindowScope(const StoredWindowScope&) = delete;
    StoredWindowScope& operator=(const StoredWindowScope&) = delete;

private:
    const StoredOrigin* saved_;
};

}  // namespace rt
