// TEMPCLASS: the command class of the main window. A main-window command
// kept out of the window's own class creates a new TEMPCLASS, keeps it in
// the window's CALLCLASS and sends it the command of the same name. Other
// areas add their commands to the class at start-up.
#pragma once

#include "platform/runtime/object.h"

class TEMPCLASS : public rt::Object {
    RT_CLASS(TEMPCLASS)
public:
    // The company-selection hook: resets the constants object of the
    // edition in force and installs the company caption routine.
    bool COMPANYTBSELECT(rt::Args a);
};

namespace app {

// The main window's caption while a company is open.
rt::Value company_heading();

}  // namespace app
