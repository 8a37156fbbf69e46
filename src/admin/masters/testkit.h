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
class KILLINGMAINWINDOW : public rt::Object {
    RT_CLASS(KILLINGMAINWINDOW)
public:
    static inline std::string kill_at;
    rt::Value STATUSMESSAGE(rt::Args a) {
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
