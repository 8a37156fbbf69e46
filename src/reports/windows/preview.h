// PREVIEWWINDOW: the text preview, a data window holding one rich-edit
// control CTEXT (Courier New, 9 points) that shows a whole text file.
// CREATE(caption, file, attached object or NIL, editable, with graph) loads
// the file and sizes the window to the screen (at most 800 by 510). A
// read-only preview offers Graph (on request), Print, Email and Exit along
// the bottom (PREVIEWGRAPH, PREVIEWPRINT, PREVIEWEMAIL, PREVIEWDESTROY), an
// editable one Ok (EDITSAVE: save, close, then the attached object's
// EDITSAVE) and Exit (EDITQUIT). Print, Graph and Exit are passed on to the
// attached object (a report) by the same names; without one Print copies
// the file unchanged to the printer port (PORTNAME: the global PRINTERPORT,
// "PRN" when empty). SHOW centres it with the focus in the text; Escape
// closes it; Alt+F1 starts the desktop's calculator.
//
// EMAILFILE(title, subject, file): the file, completed with the default
// folder, handed to the e-mail window (owned by the main window) as its
// attachment, or an error box when the file is not there. Once the window
// closes, "Completed" says that the mail went (the mail window explains one
// that did not).
#pragma once

#include <string>

#include "reports/windows/preview.names.h"
#include "ui/framework/datawin.h"

class PREVIEWWINDOW : public ui::TBDATAWINDOW {
    RT_CLASS(PREVIEWWINDOW)
    RT_IVAR(CFILENAME, LEDITABLE, ATTACHEDCLASS)
    RT_METHOD(CREATE)
    RT_ACCESS(PORTNAME)
    RT_METHOD(PREVIEWGRAPH, PREVIEWPRINT, PREVIEWEMAIL, PREVIEWDESTROY, EDITSAVE, EDITQUIT)
public:
    std::string CFILENAME;
    bool LEDITABLE = false;
    rt::Value ATTACHEDCLASS;  // the object that hears the commands (a report), or nil

    rt::Value INIT(rt::Args a) override;
    rt::Value CREATE(rt::Args a);
    rt::Value SHOW(rt::Args a) override;
    rt::Value KEYDOWN(gui::KEYEVENT* e) override;
    rt::Value KEYUP(gui::KEYEVENT* e) override;
    rt::Value QUERYCLOSE(gui::EVENT* e) override;
    rt::Value EDITFOCUSCHANGE(gui::EVENT* e) override;
    std::string PORTNAME();
    // The toolbar's commands.
    rt::Value PREVIEWGRAPH(rt::Args a);
    rt::Value PREVIEWPRINT(rt::Args a);
    rt::Value PREVIEWEMAIL(rt::Args a);
    rt::Value PREVIEWDESTROY(rt::Args a);
    rt::Value EDITSAVE(rt::Args a);
    rt::Value EDITQUIT(rt::Args a);

private:
    bool closed_ = false;  // an exit path has run: a second does nothing
};

namespace reports {

bool EMAILFILE(const rt::Value& title, const rt::Value& subject, const rt::Value& file);

// Registers the preview window and EMAILFILE
// (reports_windows::register_classes() does).
void register_preview();

}  // namespace reports
