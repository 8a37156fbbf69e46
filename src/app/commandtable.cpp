/*
 * Carries out main window commands that are described as data. add_command_table attaches a method
 * for a row, and when that method is called run_command_row picks the action by the row's form,
 * turns the argument descriptions into values and passes them to the helpers of commands.h.
 * Settings are read from the global objects at that moment, so a changed setting counts from the
 * next call on. Commands written in code must be registered before the table is added, since a
 * name already answered is left alone.
 */
#include "app/commandtable.h"

#include "app/commands.h"
#include "core/context.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "util/context.h"

using rt::Value;

namespace app {

namespace {

// A name matching none of the three prefixes means GOGLOBALCONST, a misspelt prefix included.
const Value& settings_object(std::string_view global) {
    return global == "GOSYSCONST"  ? GOSYSCONST
           : global == "GOKNCONST" ? GOKNCONST
           : global == "GOQXCONST" ? GOQXCONST
                                   : GOGLOBALCONST;
}

// A setting named "GOSYSCONST.FIELD".
Value setting_named(const char* name) {
    const std::string_view s(name);
    // The name needs a dot: "GOSYSCONST.UPDATETAX" splits at position 10 into the object
    // GOSYSCONST and the field UPDATETAX.
    const size_t dot = s.find('.');
    return core::setting(settings_object(s.substr(0, dot)), rt::Symbol(std::string(s.substr(dot + 1))));
}

bool setting_is_on(const char* name) { return rt::is_true(setting_named(name)); }

void write_setting(const char* name, const Value& v) {
    const std::string_view s(name);
    const size_t dot = s.find('.');
    rt::assign(settings_object(s.substr(0, dot)), rt::Symbol(std::string(s.substr(dot + 1))), v);
}

bool guard_holds(const CommandRow& row) {
    switch (row.guard_kind) {
        case Guard::None:
            return true;
        case Guard::On:
            return setting_is_on(row.guard);
        case Guard::Off:
            return !setting_is_on(row.guard);
        // The type is tested before the comparison, so a setting that is NIL or text fails the
        // guard instead of being read as a number: 1 passes, 0 does not.
        case Guard::Positive: {
            const Value v = setting_named(row.guard);
            return v.is_number() && v.number_value() > 0;
        }
    }
    return true;
}

}  // namespace

// Calls itself for kinds that hold items, so a row can nest them, such as a trimmed setting inside
// a joined title.
Value arg_value(const ArgSpec& a, rt::Object& main, rt::Args called) {
    switch (a.kind) {
        case ArgKind::Nil:
            return Value();
        case ArgKind::True:
            return Value(true);
        case ArgKind::False:
            return Value(false);
        case ArgKind::Whole:
            // The row stores its numbers as doubles; the cast makes a whole number of it and would
            // drop a fraction.
            return Value(static_cast<long>(a.number));
        case ArgKind::Number:
            return Value(a.number);
        case ArgKind::Text:
            return Value(a.text);
        case ArgKind::Sym:
            return Value(rt::Symbol(a.text));
        case ArgKind::Self:
            return Value(&main);
        case ArgKind::Array:
            return Value(rt::Array(arg_values(a.items, a.count, main, called)));
        case ArgKind::Param: {
            // Parameters count from 1, so number 1 reads called[0]. An argument the caller left
            // out gives NIL, and a number of 0 wraps to a huge index and gives NIL too.
            const size_t i = static_cast<size_t>(a.number) - 1;
            return i < called.size() ? called[i] : Value();
        }
        case ArgKind::Join: {
            std::string joined;
            for (std::size_t i = 0; i < a.count; ++i)
                joined += rt::string_or_empty(arg_value(a.items[i], main, called));
            return Value(joined);
        }
        case ArgKind::Trimmed:
            // Reads the first item without looking at the count, so a Trimmed row must have one.
            return Value(rt::alltrim(rt::string_or_empty(arg_value(a.items[0], main, called))));
        case ArgKind::SelfField:
            return rt::access(main, rt::Symbol(a.text));
        case ArgKind::Setting:
            return setting_named(a.text);
        case ArgKind::New: {
            const rt::Symbol cls(a.text);
            return rt::is_class(cls) ? Value(rt::create(cls)) : Value();
        }
        case ArgKind::Choice:
            // Evaluates just the chosen item, so a New in the other one creates nothing. Both
            // items must be present.
            return arg_value(a.items[setting_is_on(a.text) ? 0 : 1], main, called);
    }
    return Value();
}

std::vector<Value> arg_values(const ArgSpec* args, std::size_t n, rt::Object& main, rt::Args called) {
    std::vector<Value> out;
    out.reserve(n);
    for (std::size_t i = 0; i < n; ++i) out.push_back(arg_value(args[i], main, called));
    return out;
}

namespace {

std::vector<Message> messages_of(const CommandRow& row, rt::Object& main, rt::Args called) {
    std::vector<Message> out;
    out.reserve(row.nmessages);
    for (std::size_t i = 0; i < row.nmessages; ++i) {
        const MessageSpec& m = row.messages[i];
        std::vector<Value> args = arg_values(m.args, m.nargs, main, called);
        // Without a path the message is a send with all its arguments. With one, HYPERLABEL and
        // HELPCONTEXT for example, it assigns to the last name, reached through those before it.
        if (m.npath == 0) {
            out.push_back(send_msg(rt::Symbol(m.name), std::move(args)));
            continue;
        }
        std::vector<rt::Symbol> path;
        for (std::size_t k = 0; k < m.npath; ++k) path.emplace_back(m.path[k]);
        // An assignment takes one value: the first argument, or NIL when the row gives none.
        out.push_back(assign_msg(std::move(path), args.empty() ? Value() : args.front()));
    }
    return out;
}

Value result_of(Result r, rt::Object& main, Value last) {
    switch (r) {
        case Result::True:
            return Value(true);
        case Result::Self:
            return Value(&main);
        case Result::Nil:
            return Value();
        case Result::False:
            return Value(false);
        case Result::Last:
            return last;
    }
    return Value(true);
}

}  // namespace

Value run_command_row(const CommandRow& row, rt::Object& main, rt::Args called) {
    // Forms such as Notice may have no target, and a symbol must not be built from a null name.
    const rt::Symbol target = row.target ? rt::Symbol(row.target) : rt::Symbol();
    switch (row.form) {
        case Form::Open:
        case Form::Local: {
            // A failed guard leaves the setting unwritten and creates nothing. A row that answers
            // with its last result then gives TRUE, as no message was sent.
            if (!guard_holds(row)) return result_of(row.result, main, Value(true));
            // Written before the arguments are worked out, so an argument that reads the same
            // setting sees the new value. It is written even when the class turns out to be
            // missing.
            if (row.set) write_setting(row.set, arg_value(*row.set_value, main, called));
            Value last = open_with_messages(
                main, target, arg_values(row.args, row.nargs, main, called),
                [&] { return messages_of(row, main, called); }, row.form == Form::Open ? Keep::CallClass : Keep::Local,
                /*owner_first=*/false, /*last_result=*/row.result == Result::Last);
            return result_of(row.result, main, last);
        }
        case Form::Return:
            // The row's result is not consulted here: the caller gets what the helper answers.
            return open_return_command(target, arg_values(row.args, row.nargs, main, called));
        case Form::Tempclass:
            return result_of(row.result, main,
                             tempclass_command(main, target, arg_values(row.args, row.nargs, main, called)));
        case Form::Call: {
            std::vector<Value> args = arg_values(row.args, row.nargs, main, called);
            // Sends directly so that the target's own answer comes back. The arguments stay in a
            // named vector because rt::Args is built from a pointer into it.
            if (row.result == Result::Last) return rt::send(main, target, rt::Args(args.data(), args.size()));
            return result_of(row.result, main, sibling_call(main, target, std::move(args)));
        }
        case Form::Delegate:
            return sibling_command(main, target);
        case Form::Notice:
            return notice_command(row.caption, row.text);
        case Form::Hand:
            break;
    }
    return Value(true);
}

void add_command_table(const rt::Class& main_class) {
    auto& cls = const_cast<rt::Class&>(main_class);
    for (std::size_t i = 0; i < kCommandRowCount; ++i) {
        const CommandRow& row = kCommandRows[i];
        // The lookup also makes a second call harmless, and of two rows with the same name the
        // first one stands.
        if (row.form == Form::Hand || cls.find_method(rt::Symbol(row.name))) continue;
        // The method keeps a reference to the row, not a copy; the table exists for the whole run,
        // so the reference stays good.
        cls.add_method(rt::Symbol(row.name), [&row](rt::Object& o, rt::Args a) { return run_command_row(row, o, a); });
    }
}

// Hand rows are checked as well, which is how a command that no area has registered comes to
// light. The pointers returned lead into the table itself.
std::vector<const CommandRow*> unanswered_commands(const rt::Class& main_class) {
    std::vector<const CommandRow*> out;
    for (std::size_t i = 0; i < kCommandRowCount; ++i)
        if (!main_class.find_method(rt::Symbol(kCommandRows[i].name)) &&
            !main_class.find_getter(rt::Symbol(kCommandRows[i].name)))
            out.push_back(&kCommandRows[i]);
    return out;
}

std::vector<const CommandRow*> unanswered_operations(const rt::Class& command_class) {
    std::vector<const CommandRow*> out;
    for (std::size_t i = 0; i < kCommandRowCount; ++i)
        if (kCommandRows[i].form == Form::Tempclass && !command_class.find_method(rt::Symbol(kCommandRows[i].target)))
            out.push_back(&kCommandRows[i]);
    return out;
}

}  // namespace app
