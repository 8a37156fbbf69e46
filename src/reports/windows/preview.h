// PREVIEWWINDOW: the text preview, a data window holding one rich-edit
// control (Courier New, 9 points) that shows a whole text file. CREATE
// (caption, file, report object or NIL, editable, with graph) loads the file
// and sizes the window to the screen (at most 800 by 510); a read-only
// preview offers Graph (on request), Print, Email and Exit along the
// bottom, an editable one Ok (save and exit) and Exit (without saving).
// SHOW centres it with the focus in the text; Escape closes it.
//
// EMAILFILE(title, subject, file): the file, completed with the default
// folder, handed to the e-mail window (owned by the main window) as its
// attachment, or an error box when the file is not there.
#pragma once

#include <string>

#include "ui/framework/datawin.h"

class PREVIEWWINDOW : public ui::TBDATAWINDOW {
    RT_CLASS(PREVIEWWINDOW)
public:
    rt::Value OREPORT;  // the report that produced the file, or nil
    std::string CFILENAME;
    bool LEDITABLE = false;

    rt::Value INIT(rt::Args a) override;
    rt::Value CREATE(rt::Args a);
    rt::Value SHOW(rt::Args a) override;
    rt::Value KEYUP(gui::KEYEVENT* e) override;
    rt::Value QUERYCLOSE(gui::EVENT* e) override;
    // The toolbar's commands.
    rt::Value PBGRAPH(rt::Args a);
    rt::Value PBPRINT(rt::Args a);
    rt::Value PBEMAIL(rt::Args a);
    rt::Value PBOK(rt::Args a);
    rt::Value PBEXIT(rt::Args a);
};

namespace reports {

bool EMAILFILE(const rt::Value& title, const rt::Value& subject, const rt::Value& file);

// Registers the preview window and EMAILFILE
// (reports_windows::register_classes() does).
void register_preview();

}  // namespace reports
