// IMPORTFILEWIN, "Import File": one file copied into a folder. The source
// is a file picked or typed (its name is what follows the last folder
// separator), the folder is preloaded with the company folder; "C&OPY"
// copies, says "File Copied" when the copy is there, and closes the window
// whatever the outcome. Opened by class name.
//
// The copy is written beside its target under a passing name and renamed
// over it only when whole, so a station stopped half-way leaves the old
// file (or none) and never a part-written one. A file of the company folder
// is replaced only under the maintenance lock: no table is swapped while
// another station has documents open.
#pragma once

#include <string>

#include "admin/corruption/windows/importfile.names.h"
#include "ui/framework/datawin.h"

namespace corruption_windows {

class IMPORTFILEWIN : public ui::TBDATAWINDOW {
    RT_CLASS(IMPORTFILEWIN)
    RT_METHOD(INIT, SHOW)
public:
    rt::Value INIT(rt::Args a) override;
    rt::Value SHOW(rt::Args a) override;
    rt::Value KEYUP(gui::KEYEVENT* e) override;
    void PBCOPY();
    void PBEXIT();
};

// The copy itself: `source` (a Windows or Linux name; the file name is what
// follows its last backslash or slash) into `folder` (a trailing separator
// or none). TRUE when the copy is in place. Refused without a word (FALSE):
// a source without a folder, a name that is no plain file name, a source
// that is no file, a folder that does not exist, a file copied onto itself;
// a file of the company folder that another station holds (the maintenance
// lock's refusal is said).
bool import_file(const std::string& source, const std::string& folder);

}  // namespace corruption_windows
