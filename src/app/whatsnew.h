// The release notes of the two editions and the file they are written to.
#pragma once

#include <string>
#include <vector>

namespace app {

// The lines of each edition's notes, in file order.
std::vector<std::string> kestrune_notes();
std::vector<std::string> brask_notes();
// "WhatsNew.txt" in the program folder.
std::string whatsnew_file();

// The main window's commands: the notes written (TRUE whatever happens)
// and shown.
bool CREATEWHATSNEW();
bool CCREATEWHATSNEW();
bool WHATSNEW();

}  // namespace app
