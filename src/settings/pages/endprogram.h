// Ending the program from the system parameters dialogs when a company
// still has no constants file.
#pragma once

namespace settings_pages {

// Ends the program through the application's quit (TBQUIT), which closes the
// number table and quits. The application object owns the main window; a
// main window without one ends the program through its own quit.
void end_program();

}  // namespace settings_pages
