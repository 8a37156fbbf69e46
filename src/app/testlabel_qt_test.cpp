// The label printer's test label on the Qt backend: the command stream
// reaches the default printer's queue of a real print server byte for
// byte, and only then says "Completed".
#include <gtest/gtest.h>

#include "app/mainwindow.h"
#include "app/outside.h"
#include "platform/gui/qt/cups_test_server.h"
#include "ui/qtcompany_testkit.h"

namespace testlabel_qt_test {

TEST(TestLabelOnCups, TheLabelReachesTheDefaultQueueRawAndThenSaysCompleted) {
    cupstest::CupsServer cups;
    if (!cups.start()) GTEST_SKIP() << "no print server for the test: " << cups.error();
    cups.add_queue("LABELS", true);
    qtcompany::Company company;
    const rt::MethodFn* command = MAINWINDOW::static_class().find_method("CREATEBARFMT"_sym);
    ASSERT_NE(command, nullptr);
    EXPECT_TRUE(rt::is_true((*command)(*company.shell, {})));
    EXPECT_EQ(cups.wait_output("LABELS"), app::bar_test_label()) << cups.log();
    ASSERT_EQ(company.quiet.boxes.size(), 1u);
    EXPECT_EQ(company.quiet.boxes[0], "Completed");
}

}  // namespace testlabel_qt_test
