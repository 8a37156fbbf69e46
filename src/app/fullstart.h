// The start methods of the full products on the application object APP,
// beside the transfer edition's own START: the first edition's KNSTART(agent
// edition, ZVT variant, reports only), the accounting-only VELTSTART and
// the second edition's QXSTART, which opens the company list on the company
// of the last session (LASTSELC.DBF) and records the one current at its end.
// Each builds the settings objects and the application object of its
// product and hands over to MAINSCREEN. The program's entry sends START;
// these are reached by their names only, and the full products' own menus
// (MAINMENU, QZMAINMENU, ZVTMAINMENU) and the agent edition's set-up
// (INITFORCNF) are not part of this edition, so a company made current
// under them gets no menu.
#pragma once

#include "platform/runtime/object.h"

namespace app {

// Adds KNSTART, VELTSTART and QXSTART to the application class.
void add_full_starts(rt::Class& app_class);

// The caption of the first edition's full start: the company centred in 45
// characters, the session, and the user's connection and rights.
rt::Value full_start_heading();

}  // namespace app
