// The main window's command table: the commands that follow one of the
// common forms (commands.h) are rows written in src/app/commandrows/*.rows,
// turned into kCommandRows at build time by cmake/command_rows.py. One
// routine runs a row; a command another area gives the main window in code
// is a row of the form Hand, so that the table names every command the
// main window must answer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/runtime/object.h"

namespace app {

enum class ArgKind : std::uint8_t {
    Nil,
    True,
    False,
    Whole,
    Number,
    Text,
    Sym,
    Self,
    Array,
    Param,
    Choice,
    Setting,
    Join,
    Trimmed,
    SelfField,
    New
};

// An argument as a row writes it: Self stands for the main window, Param
// for the command's own argument (number 1, 2 ...), Choice for the first of
// its two items when the logical setting named by text ("GOSYSCONST.FIELD")
// is on and the second when it is off, Setting for the value of the setting
// named by text, Join for its items' texts joined into one, Trimmed for its
// one item's text without blanks at either end, SelfField for the main
// window's field named by text, New for a new object of the class named by
// text (created without arguments; NIL when the program lacks the class).
struct ArgSpec {
    ArgKind kind;
    const char* text;      // Text, Sym; the name of Choice, Setting, SelfField
    double number;         // Whole, Number; the argument's number of Param
    const ArgSpec* items;  // Array, Choice, Join, Trimmed
    std::uint16_t count;
};

// A message to the new object: a send (name set) or, with a path, an
// assignment of the one argument through the path's accesses.
struct MessageSpec {
    const char* name;
    const ArgSpec* args;
    std::uint8_t nargs;
    const char* const* path;
    std::uint8_t npath;
};

enum class Form : std::uint8_t { Open, Local, Return, Tempclass, Call, Delegate, Notice, Hand };
enum class Result : std::uint8_t { True, Self, Nil, False, Last };
// What must hold of the guard's setting before an open row goes on.
enum class Guard : std::uint8_t { None, On, Off, Positive };

struct CommandRow {
    const char* name;
    Form form;
    const char* target;  // the class, the operation or the sibling
    const ArgSpec* args;
    std::uint8_t nargs;
    const MessageSpec* messages;
    std::uint8_t nmessages;
    Result result;
    const char* caption;  // Notice
    const char* text;     // Notice
    const char* guard;    // the setting, "GOSYSCONST.FIELD"
    Guard guard_kind;
    const char* set;           // a setting written before the class is tested
    const ArgSpec* set_value;  // and its value
};

extern const CommandRow kCommandRows[];
extern const std::size_t kCommandRowCount;

// The value a row's argument stands for on the main window, the command
// called with these arguments.
rt::Value arg_value(const ArgSpec& a, rt::Object& main, rt::Args called = {});
std::vector<rt::Value> arg_values(const ArgSpec* args, std::size_t n, rt::Object& main, rt::Args called = {});

// Runs one row on the main window.
rt::Value run_command_row(const CommandRow& row, rt::Object& main, rt::Args called = {});

// Gives the main window every row's command that it does not answer yet
// (a command an area wrote in code stays as it is). Hand rows add nothing.
void add_command_table(const rt::Class& main_class);

// The rows' commands the main window does not answer (as a method, or as
// an access for the few rows that are read as a property): empty once every
// area has registered its commands.
std::vector<const CommandRow*> unanswered_commands(const rt::Class& main_class);

// The tempclass rows whose operation the command class does not answer:
// empty once every area has given the class its commands. The class learns
// them at start-up, so a misspelt operation is found here, never by its
// command, which would do nothing.
std::vector<const CommandRow*> unanswered_operations(const rt::Class& command_class);

}  // namespace app
