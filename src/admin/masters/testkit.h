// Tests only: a main window that stops the process half-way, for the
// master maintenance tools' tests.
#pragma once

#include <signal.h>

#include <string>

#include "platform/runtime/convert.h"
#include "platform/runtime/object.h"

namespace masterstest {

// A main window whose status bar ends the process (kill -9) at the first
// text that begins with `kill_at`: a bulk run stopped where it stands.
// With `stop_at_each` the process stops (SIGSTOP) at every text shown
// instead, for a stepped trial to act at each step of the run.
class KILLINGMAINWINDOW : public rt::Object {
    RT_CLASS(KILLINGMAINWINDOW)
public:
    static inline std::string kill_at;
    static inline bool stop_at_each = false;
    rt::Value STATUSMESSAGE(rt::Args a) {
        if (stop_at_each && !rt::string_or_empty(a[0]).empty()) ::raise(SIGSTOP);
        if (!kill_at.empty() && rt::string_or_empty(a[0]).rfind(kill_at, 0) == 0) ::raise(SIGKILL);
        return rt::Value();
    }
};
inline const rt::Class& KILLINGMAINWINDOW::static_class() {
    static const rt::Class& c = rt::ClassDef<KILLINGMAINWINDOW>("KILLINGMAINWINDOW")
                                    .creatable()
                                    .method("STATUSMESSAGE", &KILLINGMAINWINDOW::STATUSMESSAGE)
                                    .build();
    return c;
}

}  // namespace masterstest
