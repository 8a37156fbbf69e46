// Long walks: the window system's waiting events handled now and then, so
// the screen stays responsive.
#pragma once

namespace tables {

// Lets the window system handle its waiting events once (on the window
// thread only), so the screen stays responsive while a method walks many
// records.
void let_window_events_run();

}  // namespace tables
