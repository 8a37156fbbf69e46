// The start of work in a company, as the benchmarks that open companies
// through the program's own road answer it.
#pragma once

#include <string>

#include "app/backup.h"
#include "core/context.h"
#include "platform/gui/robot.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "platform/runtime/date.h"
#include "platform/runtime/strfuncs.h"
#include "util/context.h"

namespace benchkit {

// The question about a back-up, answered "Yes" (the clerk has one). When the
// day's archive is not in the folder yet, the program writes it all the same
// and says where it went: that box is answered too.
inline void answer_backup_prompt(gui::test::Robot& robot) {
    using gui::test::Dialog;
    using gui::test::Match;
    robot.on_modal(Match::cls("BACKUPDATAATSTART").caption("Do You Have Back Up?"), [&robot](Dialog& d) {
        const rt::Value day = core::setting(GOGLOBALCONST, "CURRENTDATE"_sym);
        const std::string folder = rt::alltrim(d.text("MPATH"));
        const std::string name = app::backup_date_name(day.is_date() ? day.date_value() : rt::today(), ".ZIP");
        if (!os::is_file(os::resolve(folder + "\\" + name)))
            robot.on_modal_next(Match::cls("TBINFOBOX").text("The backup " + name + " was written in " + folder + "."),
                                [](Dialog& m) { m.click("PBYES"); });
        d.click("PBYES");
    });
}

}  // namespace benchkit
