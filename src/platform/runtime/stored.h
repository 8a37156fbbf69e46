// The one restricted set for texts from stored or typed data: print
// formats and their lines, report and query definitions (notes, relations,
// columns, conditions), code blocks kept in tables (voucher types, day
// books, settings), index keys and FOR conditions read from index files,
// and conditions typed into windows. Such a text runs with the rights of
// whoever prints or opens it, so it may call only what is judged allowed
// here: the format and report functions, the string, number and date
// library, field access of the open tables. Starting programs, changing
// files and folders, reading files outside the company's tables, the
// environment, mail and SMS, and compiling further text outside this set
// are refused.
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
// objects): any other object (a window, the application) refuses them
// when the text runs.
//
// A text the program writes in its own code needs no restriction. A
// text the user chose to run as a command is not a stored text either.
#pragma once

#include <functional>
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
// How a message (obj:NAME(...)) stands.
Reach message_reach(Symbol name);
// Whether objects of this class take messages and accesses from stored
// texts, and whether their members take assignments.
bool class_reachable(const Class& c);
bool class_assignable(const Class& c);

// The judged names, upper case.
const std::vector<std::string_view>& allowed_functions();
const std::vector<std::string_view>& refused_functions();
const std::vector<std::string_view>& allowed_messages();
const std::vector<std::string_view>& refused_messages();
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
    friend void stored_watch_tick();
    std::function<bool()> keep_going_;
    StoredWatchScope* saved_;
    bool stopped_ = false;
};

// The value of the BREAK that ends a stopped run.
Symbol stored_stop();
// Called on every evaluation of a stored text: asks the watch when due.
void stored_watch_tick();

// The refusals: the "Operation not supported" error (EG_UNSUPPORTED, of
// the subsystem "STORED") naming the function or message in its operation
// and description: "DOSEXEC is not allowed in report definition SALES01".
bool is_stored_refusal(const Error& e) noexcept;
[[noreturn]] void refuse_function(Symbol name, const StoredOrigin& origin);
[[noreturn]] void refuse_message(Symbol name, const StoredOrigin& origin, const Class* target = nullptr);

// A message, access (assign false) or assignment of a stored text of that
// origin to target: refused unless the target is no object or one stored
// texts may reach (and assign), and, for an assignment, unless the member's
// name is refused.
void check_stored_target(const Value& target, Symbol member, bool assign, const StoredOrigin& origin);
// The same for a routine that reads or assigns a member named by its
// caller (CV), while a stored text runs; the refusal names the routine.
void check_stored_member(Symbol routine, const Value& target, Symbol member, bool assign);

// For a routine that creates an object of a class named by its caller
// (a browser, a table): while a stored text runs, the class must be
// `base` or derive from it, else the routine's name is refused.
void check_stored_class(Symbol routine, const Class& c, Symbol base);

}  // namespace rt
