// What the general utilities read of the program around them: the
// program-wide settings objects and the main window (message boxes go
// through util/ui.h). Start-up, the settings store and the window layer
// fill these in; until they do, the utilities fall back to plain defaults,
// so they can be used (and tested) on their own.
#pragma once

#include <string>
#include <vector>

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

// The company's principals as {code, alias} rows, as the program's
// GETPCOMPANYARRAY lists them (those at the program's version, in code
// order); the main principal alone, {"1", ""}, while the program has no
// such function. When no principal is at the version the list is empty,
// or the main principal alone where the caller asks for it.
enum class NoPrincipal { Empty, Main };
rt::Array principal_rows(NoPrincipal none = NoPrincipal::Empty);
// The codes of those rows, trimmed.
std::vector<std::string> principal_codes(NoPrincipal none = NoPrincipal::Empty);

// An error box captioned "Error" (through ui(), util/ui.h), owned by the
// main window unless an owner is given.
void error_box(const std::string& text);
void error_box(const std::string& text, const rt::Value& owner);

}  // namespace util
