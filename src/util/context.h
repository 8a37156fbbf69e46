// What the general utilities read of the program around them: the
// program-wide settings objects and the main window, and the message boxes
// they show. Start-up, the settings store and the window layer fill these in;
// until they do, the utilities fall back to plain defaults, so they can be
// used (and tested) on their own.
#pragma once

#include <functional>
#include <string>

#include "platform/runtime/value.h"

// Program-wide globals of the application. Each holds an object or NIL.
extern rt::Value GOSYSCONST;     // system settings (SYSCONSTCLASS): MULTIPCOMP, ...
extern rt::Value GOGLOBALCONST;  // global settings (GLOBALCONSTCLASS): CURRENTDATE, SDATE,
                                 // LOCKDATE, STARTFY, ENDFY, EPSILON, ...
extern rt::Value GOMAINWINDOW;   // the main window (MAINWINDOW): owner of message boxes,
                                 // GETURFILETABLE for the per-user parameter sets

namespace util {

// A setting of a settings object, read by name; the fallback when the
// holder is not an object or has no such setting.
rt::Value setting_of(const rt::Value& holder, rt::Symbol name, const rt::Value& fallback);

// The settings the utilities read, with their start values as fallbacks.
bool multi_principal();   // GOSYSCONST:MULTIPCOMP (FALSE)
int32_t current_date();   // GOGLOBALCONST:CURRENTDATE (today's date)
double epsilon();         // GOGLOBALCONST:EPSILON (0.01)

// Message boxes. The window layer installs the handler that shows them; by
// default a box is made from the class of that name when one is registered
// (TBERRORBOX(owner, text), TBINFOBOX / TBWARNINGBOX(owner, caption, text),
// then SHOW), and otherwise written to the standard error stream.
enum class BoxKind { Error, Info, Warning };

struct Box {
    BoxKind kind = BoxKind::Error;
    rt::Value owner;
    std::string caption;
    std::string text;
};

using BoxHandler = std::function<void(const Box&)>;

// Installs a handler, returning the previous one (an empty one restores the default).
BoxHandler set_box_handler(BoxHandler h);
void show_box(const Box& box);

// An error box captioned "Error", owned by the main window unless an owner is given.
void error_box(const std::string& text);
void error_box(const std::string& text, const rt::Value& owner);

// Restores the previous box handler when it goes out of scope.
class BoxHandlerScope {
public:
    explicit BoxHandlerScope(BoxHandler h) : prev_(set_box_handler(std::move(h))) {}
    ~BoxHandlerScope() { set_box_handler(std::move(prev_)); }
    BoxHandlerScope(const BoxHandlerScope&) = delete;
    BoxHandlerScope& operator=(const BoxHandlerScope&) = delete;

private:
    BoxHandler prev_;
};

}  // namespace util
