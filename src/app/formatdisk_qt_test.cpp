// The main window's "Format Disk" window on the Qt backend, over a
// removable drive that is a folder here: drawn whole at 1024 x 768 and at
// 1280 x 1024, offscreen and on a real X server, and its OK answered with
// the notice naming the folder of the drive.
#include <gtest/gtest.h>

#include "app/formatdisk.h"
#include "app/mainwindow.h"
#include "platform/gui/model.h"
#include "platform/gui/qt/layoutprobe.h"
#include "platform/gui/qt/screens_testkit.h"
#include "platform/gui/shell.h"
#include "platform/os/drives.h"
#include "ui/qtcompany_testkit.h"
#include "util/testkit.h"

namespace formatdisk_qt_test {

using rt::Value;

const char* const kScreenEnv = "VRQ_FORMATDISK_SCREEN";

using namespace qtcompany;

VRQ_AT_TWO_SCREEN_SIZES(FormatDiskOnQt, kScreenEnv, "FormatDiskOnQt.DrawnAndAnswered")

TEST(FormatDiskOnQt, DrawnAndAnswered) {
    if (!std::getenv(kScreenEnv)) GTEST_SKIP() << "run by AtTwoScreenSizes on each screen size";
    Company company;
    testkit::TempDir floppy;
    os::set_drive('A', floppy.str(), os::DriveType::Removable);
    for (char l = 'B'; l <= 'Z'; ++l)
        if (os::drive_type(l) == os::DriveType::Removable) os::set_drive(l, "", os::DriveType::Removable);
    // The main window's command, over the company's main window.
    const rt::MethodFn* command = MAINWINDOW::static_class().find_method("FORMATDISK"_sym);
    ASSERT_NE(command, nullptr);
    EXPECT_TRUE(rt::is_true((*command)(*company.shell, {})));
    pump();
    gui::WINDOW* f = screenkit::window_of_class("PARAMETERDATAWINDOW"_sym, company.shell.get());
    ASSERT_TRUE(f);
    const qtgui::DrawnWindow d = qtgui::drawn_window(*f);
    screenkit::expect_drawn_whole(d);
    EXPECT_EQ(d.title, "Format Disk");
    rt::send(*f, "PUSHOKBUTTON"_sym);
    pump();
    ASSERT_EQ(company.quiet.boxes.size(), 1u);
    EXPECT_EQ(company.quiet.boxes[0], app::format_notice('A'));
}

}  // namespace formatdisk_qt_test
