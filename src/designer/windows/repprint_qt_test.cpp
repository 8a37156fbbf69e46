// A report definition's parameter window on the Qt backend: the rows the
// definition's parameter rows give (a date, a check box, a combo box and
// an amount) below the report engine's own, drawn whole at 1024 x 768 and
// at 1280 x 1024 and on a real X server; then the definition printed to
// PDF, read back with pdftotext.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>

#include "designer/windows/report/repprint_testkit.h"
#include "designer/windows/report/repprintface.h"
#include "platform/gui/model.h"
#include "platform/gui/qt/layoutprobe.h"
#include "platform/gui/qt/screens_testkit.h"
#include "platform/gui/qt/x11_testkit.h"
#include "platform/gui/window.h"
#include "platform/runtime/convert.h"
#include "reports/kit.h"
#include "ui/qtcompany_testkit.h"

namespace repprint_qt_test {

using rt::Value;

const char* const kScreenEnv = "VRQ_REPPRINT_SCREEN";

using repprinttest::definition;
using screenkit::ChildRun;
using screenkit::expect_drawn_whole;

ChildRun run_child(const char* test, int width, int height, const std::string& x_display = {}) {
    return screenkit::run_at_screen(kScreenEnv, test, width, height, x_display);
}

using qtcompany::pump;

VRQ_AT_TWO_SCREEN_SIZES_AND_AN_X_SERVER(RepPrintOnQt, kScreenEnv, "RepPrintOnQt.ParameterWindowDrawn")

TEST(RepPrintOnQt, ToPdf) {
    if (std::getenv(kScreenEnv)) GTEST_SKIP() << "the child's own run";
    if (std::system("command -v pdftotext >/dev/null 2>&1") != 0) GTEST_SKIP() << "pdftotext is not installed";
    const ChildRun r = run_child("RepPrintOnQt.PrintedToPdf", 1024, 768);
    EXPECT_TRUE(r.passed) << r.output;
}

TEST(RepPrintOnQt, ParameterWindowDrawn) {
    if (!std::getenv(kScreenEnv)) GTEST_SKIP() << "run by AtTwoScreenSizes on each screen size";
    qtcompany::Company company;
    definition();
    auto r = rt::ref_cast<REP_PRINT>(rt::create("REP_PRINT"_sym, {Value(company.shell), Value(false), Value(false)}));
    rt::send(*r, "EXPOSE"_sym, {Value("BAL1"), Value("KN")});
    pump();
    {
        Value page = r->PARAMWINDOW();
        auto* w = page.is_object() ? dynamic_cast<gui::WINDOW*>(page.object_value()) : nullptr;
        ASSERT_NE(w, nullptr);
        const qtgui::DrawnWindow d = qtgui::drawn_window(*w);
        expect_drawn_whole(d);
        EXPECT_EQ(d.title, "Opening Balances");
        std::map<std::string, qtgui::DrawnControl> by_key;
        for (const qtgui::DrawnControl& c : d.controls) by_key[c.key] = c;
        for (const char* key : {"DASON", "NMINAMT", "CKIND", "LDETAIL", "PUSHREPOKBUTTON"})
            EXPECT_TRUE(by_key.count(key) && by_key[key].visible) << key;
        // The rows keep the order of their row numbers.
        EXPECT_LT(by_key["DASON"].rect.y, by_key["NMINAMT"].rect.y);
        EXPECT_LT(by_key["NMINAMT"].rect.y, by_key["CKIND"].rect.y);
        EXPECT_LT(by_key["CKIND"].rect.y, by_key["LDETAIL"].rect.y);
    }
    rt::send(*r, "DESTROY"_sym, {r->PARAMWINDOW()});
    pump();
    EXPECT_TRUE(company.quiet.boxes.empty()) << company.quiet.boxes.front();
}

TEST(RepPrintOnQt, PrintedToPdf) {
    if (!std::getenv(kScreenEnv)) GTEST_SKIP() << "run by ToPdf";
    qtcompany::Company company;
    definition();
    auto r = rt::ref_cast<REP_PRINT>(rt::create("REP_PRINT"_sym, {Value(company.shell), Value(false), Value(false)}));
    rt::send(*r, "EXPOSE"_sym, {Value("BAL1"), Value("KN")});
    pump();
    // The amount as the window hands it over on OK.
    rt::assign(*r, "NMINAMT"_sym, Value(100.0));
    const std::string pdf = company.folder.file("BAL.PDF");
    ASSERT_TRUE(reports::run_to(*r, 6, company.folder.win() + "BAL.PDF"));
    const std::string txt = company.folder.file("BAL.TXT");
    ASSERT_EQ(std::system(("pdftotext -layout '" + pdf + "' '" + txt + "'").c_str()), 0);
    std::ostringstream s;
    s << std::ifstream(txt).rdbuf();
    const std::string text = s.str();
    // C1 and C10 have 100.00 and more, C2 has not; in code order C1, C10.
    const size_t shree = text.find("SHREE BALAJI MEDICOS");
    const size_t ab = text.find("A B AGENCIES");
    EXPECT_NE(shree, std::string::npos) << text;
    EXPECT_NE(ab, std::string::npos) << text;
    EXPECT_LT(shree, ab);
    EXPECT_EQ(text.find("DISTRIBUTORS"), std::string::npos) << text;
    EXPECT_NE(text.find("1250.50"), std::string::npos) << text;
    EXPECT_NE(text.find("310.75"), std::string::npos) << text;
    EXPECT_NE(text.find("Opening Balances"), std::string::npos) << text;
    rt::send(*r, "DESTROY"_sym, {r->PARAMWINDOW()});
    pump();
    EXPECT_TRUE(company.quiet.boxes.empty()) << company.quiet.boxes.front();
}

}  // namespace repprint_qt_test
