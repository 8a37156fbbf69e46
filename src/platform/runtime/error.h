// Error objects of the runtime, thrown as C++ exceptions. The fields are
// those the program reads from the runtime's error class.
#pragma once

#include <exception>
#include <functional>
#include <string>

#include "platform/runtime/value.h"

namespace rt {

// General error codes.
enum GenCode : int {
    EG_ARG = 1,
    EG_BOUND = 2,
    EG_STROVERFLOW = 3,
    EG_NUMOVERFLOW = 4,
    EG_ZERODIV = 5,
    EG_NUMERR = 6,
    EG_SYNTAX = 7,
    EG_COMPLEXITY = 8,
    EG_MEM = 11,
    EG_NOFUNC = 12,
    EG_NOMETHOD = 13,
    EG_NOVAR = 14,
    EG_NOALIAS = 15,
    EG_NOVARMETHOD = 16,
    EG_BADALIAS = 17,
    EG_DUPALIAS = 18,
    EG_CREATE = 20,
    EG_OPEN = 21,
    EG_CLOSE = 22,
    EG_READ = 23,
    EG_WRITE = 24,
    EG_PRINT = 25,
    EG_BREAK = 28,
    EG_UNSUPPORTED = 30,
    EG_LIMIT = 31,
    EG_CORRUPTION = 32,
    EG_DATATYPE = 33,
    EG_DATAWIDTH = 34,
    EG_NOTABLE = 35,
    EG_NOORDER = 36,
    EG_SHARED = 37,
    EG_UNLOCKED = 38,
    EG_READONLY = 39,
    EG_APPENDLOCK = 40,
    EG_LOCK = 41,
};

// Severity levels.
enum Severity : int { ES_WARNING = 1, ES_ERROR = 2, ES_CATASTROPHIC = 3 };

// The runtime's text for a general code ("Argument error", "Open error", ...).
const char* gencode_text(int gencode);

class Error : public std::exception {
public:
    Error() = default;

    // An error with its general code, the operation that failed and a description.
    static Error make(int gencode, std::string operation, std::string description);
    // An argument error of the named function or operator over these arguments.
    static Error arg(std::string operation, Args args, std::string description = {});
    // An error of the file layer naming the file.
    static Error file(int gencode, std::string filename, std::string description, int oscode = 0);

    int gencode = 0;
    int subcode = 0;
    int oscode = 0;
    int severity = ES_ERROR;
    std::string subsystem = "BASE";
    std::string subcodetext;
    std::string operation;
    std::string description;
    std::string filename;
    Array args;
    Symbol funcsym;
    Symbol callfuncsym;
    int argnum = 0;
    int tries = 0;
    int filehandle = -1;
    int maxsize = 0;
    Kind argtype = Kind::Nil;
    Kind argtypereq = Kind::Nil;
    Kind substitutetype = Kind::Nil;
    bool candefault = false;
    bool canretry = false;
    bool cansubstitute = false;
    // Position in expression text (1-based; 0 when not from text).
    int position = 0;
    // The expression text that position points into.
    std::string source;
    std::string stack;
    // A value carried by BREAK through to the recovery point.
    Value cargo;

    // One line for messages: description, operation and file.
    std::string text() const;
    const char* what() const noexcept override;

private:
    mutable std::string what_;
};

// The program-wide error handler. It receives every error that reaches an
// event loop, a job thread's top or a script evaluator; its answer is the
// runtime's: TRUE retry, FALSE default, another value a substitute. Without
// a handler the error is rethrown.
using ErrorHandler = std::function<Value(Error&)>;

// Installs a handler for the current thread, returning the previous one.
ErrorHandler set_error_handler(ErrorHandler h);
const ErrorHandler& error_handler();

// Passes an error to the current thread's handler (rethrows when there is none).
Value handle_error(Error& e);
// The count of errors passed to the handler on this thread so far: a
// writer that goes on after an answered error (a write that failed) sees
// that part of its work may be missing.
unsigned long errors_handled() noexcept;
// Of those, the write and create errors alone: a run that also opens
// tables it can do without (an absent batch table) tells a failed write
// from an open it answered itself.
unsigned long write_errors_handled() noexcept;

// The first error of the file layer (Error::file) with a system error
// number made on this thread while the watch lives, whether or not it
// reaches a handler: a caller that words a failure in its own terms (a
// table that could not be made) adds its cause. Watches may nest; each sees
// the errors made in its own life.
class FileErrorWatch {
public:
    FileErrorWatch();
    ~FileErrorWatch();
    FileErrorWatch(const FileErrorWatch&) = delete;
    FileErrorWatch& operator=(const FileErrorWatch&) = delete;
    // The system error number (errno) of the first, 0 when none came.
    int oscode() const { return oscode_; }
    // Its file, as the file layer names it.
    const std::string& filename() const { return filename_; }
    // Forgets what it saw.
    void clear() {
        oscode_ = 0;
        filename_.clear();
    }

private:
    friend class Error;
    int oscode_ = 0;
    std::string filename_;
};

// Restores the previous handler when it goes out of scope.
class ErrorHandlerScope {
public:
    explicit ErrorHandlerScope(ErrorHandler h) : prev_(set_error_handler(std::move(h))) {}
    ~ErrorHandlerScope() { set_error_handler(std::move(prev_)); }
    ErrorHandlerScope(const ErrorHandlerScope&) = delete;
    ErrorHandlerScope& operator=(const ErrorHandlerScope&) = delete;

private:
    ErrorHandler prev_;
};

// BREAK to the nearest recovery point: thrown as an exception carrying the
// value; an error value travels as it is.
struct Break {
    Value value;
};

// Recovery points: protected sections that a BREAK leaves, carrying a value.
// They are counted per thread, so that a handler can ask whether a BREAK has
// anywhere to go.
bool recovery_active() noexcept;

// Marks a recovery point for as long as it lives.
class RecoveryScope {
public:
    RecoveryScope() noexcept;
    ~RecoveryScope();
    RecoveryScope(const RecoveryScope&) = delete;
    RecoveryScope& operator=(const RecoveryScope&) = delete;
};

// Runs body inside a recovery point: its value, or the value a BREAK out of
// it carried. Errors pass on to the caller.
Value recover(const std::function<Value()>& body);

// The call stack of named routines, per thread. A routine that error
// dialogs and logs should name keeps a CallFrame while it runs; names are
// static texts (the routine's name as the program writes it).
class CallFrame {
public:
    explicit CallFrame(const char* name, int line = 0);
    ~CallFrame();
    CallFrame(const CallFrame&) = delete;
    CallFrame& operator=(const CallFrame&) = delete;
    // The line the routine has reached.
    void set_line(int line) noexcept;

private:
    size_t index_;
};

// Name and line of the routine at level n: 0 is the innermost frame, 1 the
// routine that called it, and so on; "" and 0 beyond the outermost.
std::string proc_name(int level);
int proc_line(int level);

// BREAK with a value: to the nearest recovery point. With none active the
// value goes to the thread's handler as the "Break" error (general code 28)
// carrying it.
[[noreturn]] void break_with(const Value& v);

}  // namespace rt
