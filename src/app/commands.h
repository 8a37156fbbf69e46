// The common forms of the main window's commands: a window or report opened
// by class name only when the program carries that class (kept in the main
// window's CALLCLASS, or only for the command), a fixed notice, a sibling
// command; and the market-research transfer commands built on them.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/runtime/object.h"

namespace app {

// Where the opened object is kept.
enum class Keep { CallClass, Local };

// Opens class cls when the program carries it: created with the arguments
// (the main window first, unless owner_first is false), kept as asked,
// then sent SHOW with show_args. TRUE in every case.
rt::Value open_command(rt::Object& main, rt::Symbol cls, std::vector<rt::Value> create_args,
                       std::vector<rt::Value> show_args, Keep keep, bool owner_first = true);
// The notice of an option not in this program: an information box owned by
// the main window; NIL.
rt::Value notice_command(const std::string& caption, const std::string& text);
// Calls the main window's command y when it has one; FALSE when that
// answers FALSE, else TRUE.
rt::Value sibling_command(rt::Object& main, rt::Symbol y);

// ---- the further forms ---------------------------------------------------------------------

// A message sent to a newly opened object: EXPOSE(args) to a report, SHOW(args)
// to a window, SETSCOPE(...) to a list; or, with a path, an assignment
// through the object (the path's accesses, then its last name assigned the
// first argument: {ODCBROWSER, SERVER, FILTER} sets the grid server's filter).
struct Message {
    rt::Symbol name;
    std::vector<rt::Value> args;
    std::vector<rt::Symbol> path;  // empty: a send
};
inline Message send_msg(rt::Symbol name, std::vector<rt::Value> args = {}) { return {name, std::move(args), {}}; }
inline Message assign_msg(std::vector<rt::Symbol> path, rt::Value v) {
    return {rt::Symbol(), {std::move(v)}, std::move(path)};
}

// Guarded open with its messages: when the program carries cls, the object
// is created (the main window first, unless owner_first is false), kept as
// asked and sent the messages in order. The answer: TRUE, or the last
// send's answer with last_result; TRUE when cls is not carried.
rt::Value open_with_messages(rt::Object& main, rt::Symbol cls, std::vector<rt::Value> create_args,
                             const std::vector<Message>& messages, Keep keep, bool owner_first = true,
                             bool last_result = false);
// The same, the messages made only once the object has been created (their
// arguments may read settings its creation writes).
rt::Value open_with_messages(rt::Object& main, rt::Symbol cls, std::vector<rt::Value> create_args,
                             const std::function<std::vector<Message>()>& messages, Keep keep, bool owner_first,
                             bool last_result);
// Open and return: the new object, created with exactly these arguments,
// neither kept nor sent anything; TRUE when cls is not carried.
rt::Value open_return_command(rt::Symbol cls, std::vector<rt::Value> create_args);
// Forwarding to the command class: a new TEMPCLASS, created without
// arguments and kept in CALLCLASS (on the window thread only), is sent op
// with the arguments; its answer (TRUE when the command class lacks op).
rt::Value tempclass_command(rt::Object& main, rt::Symbol op, std::vector<rt::Value> args = {});
// Forwarding to a sibling command with fixed arguments; TRUE.
rt::Value sibling_call(rt::Object& main, rt::Symbol y, std::vector<rt::Value> args);
// A setting written first (object by its global, field by name), then the
// guarded open.
rt::Value setting_then_open(rt::Object& main, const rt::Value& settings, rt::Symbol field, const rt::Value& value,
                            rt::Symbol cls, std::vector<rt::Value> create_args, const std::vector<Message>& messages,
                            Keep keep = Keep::CallClass);

// The conditions of the conditional forms.
// The version-text test: the trimmed CVERSION of the application object
// begins with "C".
bool version_text_is_c();
// The answer to a question box (TBYESNOBOX or TBOKCANCELBOX) owned by the
// main window.
bool question_answer(rt::Symbol box, const std::string& caption, const std::string& question);

// Gives the main window a command, unless another area has given it one
// of that name already.
using CommandFn = std::function<rt::Value(rt::Object& main, rt::Args a)>;
void add_main_command(rt::Symbol name, CommandFn fn);

// VRQFILENAME(date): the stockist code GCSTOCKIST padded with "0" to four
// characters (cut to four), the month in two digits, the last digit of the
// year and ".Dbf".
std::string VRQFILENAME(const rt::Value& date);
// The market-research command that reads the stockist code, and VRQFILENAME
// (the other transfer commands are rows of the command table).
void add_market_research_commands();

}  // namespace app
