// The progress windows of long jobs: SCROLLBARPROCESS with one bar and
// MULTISCROLLBARWINDOW with a bar for the whole job and one for the step in
// hand. Both are modeless dialogs: the job runs on the window thread and
// every update lets the pending window events run, so the window repaints
// and its buttons can be pressed during the job.
//
// Driven use: SHOW(), then UPDATEVALUE (and UPDATEMAINVALUE) from the job's
// loop, then DESTROY. Hosted use: SHOW(show state, work block, v2, v3, v4,
// v5, Quit allowed) shows the window, evaluates the block at once with the
// window and the four values, and closes the window when it returns.
//
// While shown, the owner window (unless it is the application object) is
// disabled. "OK" closes the window (in driven use; in hosted use it runs
// the work); "Quit" (offered when SHOW's last argument is TRUE) asks
// "Abort" and, on Yes, turns ISOK FALSE for the rest of the job: the jobs
// that watch ISOK stop early.
#pragma once

#include <string>

#include "ui/dialogs/progress.names.h"
#include "ui/framework/dialogwin.h"

namespace ui {

class SCROLLBARPROCESS : public TBDIALOGWINDOW {
    RT_CLASS(SCROLLBARPROCESS)
    RT_METHOD(INIT, SHOW, UPDATEVALUE, OK, PBABORT, DESTROY)
public:
    rt::Value CBFUNCTION;
    rt::Value UARG2, UARG3, UARG4, UARG5;
    std::string CAPTIONSTR;
    bool ISOK = true;

    // INIT(owner, extra).
    rt::Value INIT(rt::Args a) override;
    rt::Value SHOW(rt::Args a) override;
    // UPDATEVALUE(done, total, text, text only, unused, detail).
    virtual rt::Value UPDATEVALUE(rt::Args a);
    rt::Value OK(rt::Args a);
    rt::Value PBABORT(rt::Args a);
    rt::Value DESTROY(rt::Args a) override;
    void set_caption_text(const std::string& t);
    void running_message(const std::string& t);

protected:
    void make(rt::Args a, const WindowDecl& w);
    void start(rt::Args a, bool two_bars);
    // The step bar and its texts; shows the percentage in the caption when
    // asked to.
    void update_step(rt::Args a, bool caption_percent, bool hide_percent);
};

class MULTISCROLLBARWINDOW : public SCROLLBARPROCESS {
    RT_CLASS(MULTISCROLLBARWINDOW)
    RT_METHOD(INIT, SHOW, UPDATEVALUE, UPDATEMAINVALUE)
public:
    rt::Value INIT(rt::Args a) override;
    rt::Value SHOW(rt::Args a) override;
    // UPDATEVALUE(done, total, text, text only, unused, detail, hide the
    // step's percentage).
    rt::Value UPDATEVALUE(rt::Args a) override;
    // UPDATEMAINVALUE(done, total, text, text only).
    rt::Value UPDATEMAINVALUE(rt::Args a);
};

// "[ 14.29% ]": a share of a total as the windows show it (0 for a total
// of 0); the percentage itself in pct.
std::string percent_text(double done, double total, double* pct = nullptr);

}  // namespace ui
