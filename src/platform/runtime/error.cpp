#include "platform/runtime/error.h"

#include <vector>

#include "platform/runtime/stored.h"

namespace rt {

const char* gencode_text(int g) {
    switch (g) {
        case EG_ARG: return "Argument error";
        case EG_BOUND: return "Bound error";
        case EG_STROVERFLOW: return "String overflow";
        case EG_NUMOVERFLOW: return "Numeric overflow";
        case EG_ZERODIV: return "Zero divisor";
        case EG_NUMERR: return "Numeric error";
        case EG_SYNTAX: return "Syntax error";
        case EG_COMPLEXITY: return "Operation too complex";
        case EG_MEM: return "Memory low";
        case EG_NOFUNC: return "Undefined function";
        case EG_NOMETHOD: return "No exported method";
        case EG_NOVAR: return "Variable does not exist";
        case EG_NOALIAS: return "Alias does not exist";
        case EG_NOVARMETHOD: return "No exported variable";
        case EG_BADALIAS: return "Illegal characters in alias";
        case EG_DUPALIAS: return "Alias already in use";
        case EG_CREATE: return "Create error";
        case EG_OPEN: return "Open error";
        case EG_CLOSE: return "Close error";
        case EG_READ: return "Read error";
        case EG_WRITE: return "Write error";
        case EG_PRINT: return "Print error";
        case EG_BREAK: return "Break";
        case EG_UNSUPPORTED: return "Operation not supported";
        case EG_LIMIT: return "Limit exceeded";
        case EG_CORRUPTION: return "Corruption detected";
        case EG_DATATYPE: return "Data type error";
        case EG_DATAWIDTH: return "Data width error";
        case EG_NOTABLE: return "Workarea not in use";
        case EG_NOORDER: return "Workarea not indexed";
        case EG_SHARED: return "Exclusive required";
        case EG_UNLOCKED: return "Lock required";
        case EG_READONLY: return "Write not allowed";
        case EG_APPENDLOCK: return "Append lock failed";
        case EG_LOCK: return "Lock failure";
        default: return "Unknown error";
    }
}

Error Error::make(int gencode, std::string operation, std::string description) {
    Error e;
    e.gencode = gencode;
    e.operation = std::move(operation);
    e.description = description.empty() ? gencode_text(gencode) : std::move(description);
    return e;
}

Error Error::arg(std::string operation, Args args, std::string description) {
    Error e = make(EG_ARG, std::move(operation), std::move(description));
    e.args = Array(std::vector<Value>(args.begin(), args.end()));
    return e;
}

namespace {

thread_local std::vector<FileErrorWatch*> t_file_watches;

}  // namespace

FileErrorWatch::FileErrorWatch() { t_file_watches.push_back(this); }

FileErrorWatch::~FileErrorWatch() {
    for (auto it = t_file_watches.begin(); it != t_file_watches.end(); ++it)
        if (*it == this) {
            t_file_watches.erase(it);
            break;
        }
}

Error Error::file(int gencode, std::string filename, std::string description, int oscode) {
    Error e = make(gencode, {}, std::move(description));
    e.filename = std::move(filename);
    e.oscode = oscode;
    if (oscode != 0)
        for (FileErrorWatch* w : t_file_watches)
            if (w->oscode_ == 0) {
                w->oscode_ = oscode;
                w->filename_ = e.filename;
            }
    return e;
}

std::string Error::text() const {
    std::string t = description.empty() ? gencode_text(gencode) : description;
    if (!operation.empty()) t += " (" + operation + ")";
    if (!filename.empty()) t += ": " + filename;
    if (position > 0) t += " at position " + std::to_string(position);
    return t;
}

const char* Error::what() const noexcept {
    try {
        what_ = text();
        return what_.c_str();
    } catch (...) {
        return "runtime error";
    }
}

namespace {
thread_local ErrorHandler t_handler;
}

ErrorHandler set_error_handler(ErrorHandler h) {
    ErrorHandler prev = std::move(t_handler);
    t_handler = std::move(h);
    return prev;
}

const ErrorHandler& error_handler() { return t_handler; }

namespace {
thread_local unsigned long t_handled = 0;
thread_local unsigned long t_writes_handled = 0;
}

Value handle_error(Error& e) {
    ++t_handled;
    if (e.gencode == EG_WRITE || e.gencode == EG_CREATE) ++t_writes_handled;
    if (!t_handler) throw e;
    // The handler is the program's: what it asks and shows (its dialog of
    // the error) is its own work, not a stored text's that raised it.
    StoredPause paused;
    return t_handler(e);
}

unsigned long errors_handled() noexcept { return t_handled; }
unsigned long write_errors_handled() noexcept { return t_writes_handled; }

namespace {
thread_local int t_recovery_depth = 0;
}

namespace {
struct Frame {
    const char* name;
    int line;
};
thread_local std::vector<Frame> t_frames;

const Frame* frame_at(int level) {
    if (level < 0 || static_cast<size_t>(level) >= t_frames.size()) return nullptr;
    return &t_frames[t_frames.size() - 1 - static_cast<size_t>(level)];
}
}  // namespace

CallFrame::CallFrame(const char* name, int line) : index_(t_frames.size()) {
    t_frames.push_back({name ? name : "", line});
}

CallFrame::~CallFrame() { t_frames.resize(index_); }

void CallFrame::set_line(int line) noexcept {
    if (index_ < t_frames.size()) t_frames[index_].line = line;
}

std::string proc_name(int level) {
    const Frame* f = frame_at(level);
    return f ? f->name : "";
}

int proc_line(int level) {
    const Frame* f = frame_at(level);
    return f ? f->line : 0;
}

bool recovery_active() noexcept { return t_recovery_depth > 0; }

RecoveryScope::RecoveryScope() noexcept { ++t_recovery_depth; }
RecoveryScope::~RecoveryScope() { --t_recovery_depth; }

Value recover(const std::function<Value()>& body) {
    RecoveryScope scope;
    try {
        return body();
    } catch (const Break& b) {
        return b.value;
    }
}

void break_with(const Value& v) {
    if (recovery_active()) throw Break{v};
    Error e = Error::make(EG_BREAK, "BREAK", "Break without a recovery point");
    e.cargo = v;
    handle_error(e);
    // The handler answered instead of leaving: nowhere is left to go.
    throw e;
}

}  // namespace rt
