// The transaction inquiry's daily-balances print as a PDF file on the Qt
// backend, read back with poppler's pdftotext: the report name with the
// account, the column captions, each day's row and the totals.
#include <gtest/gtest.h>

#include <cstdio>

#include "accounts/inquiry/tranprint.h"
#include "platform/gui/model.h"
#include "platform/gui/qt/qtbackend.h"
#include "platform/gui/rawport.h"
#include "platform/runtime/strfuncs.h"
#include "reports/kit.h"
#include "tables/testkit.h"
#include "ui/qtcompany_testkit.h"
#include "util/context.h"

namespace tranprint_qt_test {

using rt::Value;

// A failed start of the tool gives an empty text, so the expectations in the test fail instead of
// crashing.
std::string pdf_text(const std::string& file) {
    std::string out;
    FILE* p = popen(("pdftotext -layout '" + file + "' - 2>/dev/null").c_str(), "r");
    if (!p) return out;
    char buf[4096];
    for (size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
    pclose(p);
    return out;
}
// Runs of blanks read as one.
std::string squeezed(const std::string& text) {
    std::string t;
    // Skips a blank that follows a blank, so "Date   Opening" becomes "Date Opening". Line breaks
    // are kept, which means a match still has to lie on one line.
    for (char c : text)
        if (!(c == ' ' && !t.empty() && t.back() == ' ')) t += c;
    return t;
}

class TranPrintPdf : public tablestest::TablesFixture {
protected:
    // The classes must be registered before the test can create the report by name, and the Qt
    // backend must be in place before anything prints.
    void SetUp() override {
        TablesFixture::SetUp();
        rt::register_library();
        qtcompany::register_classes();
        gui::Model::reset(qtgui::make_qt_backend());
        gui::clear_raw_ports();
        for (const char* s : {"MACHINEID", "F2PRINTERPORT", "PRINTERPORT"}) set_global(rt::Symbol(s), Value(""));
        set_global("PRINTMODE"_sym, Value("D"));
        set_global("PGMARGIN"_sym, Value(2));
        set_global("PRINTPAGE"_sym, Value(true));
        set_global("PRINTDATE"_sym, Value(true));
        set_global("LUSEDOTMATRIX"_sym, Value(false));
    }
    // The GUI model is shared state, so the headless backend is put back for the tests that
    // follow.
    void TearDown() override {
        gui::clear_raw_ports();
        gui::Model::reset(gui::make_headless_backend());
        TablesFixture::TearDown();
    }
};

TEST_F(TranPrintPdf, DailyBalancesAsPdf) {
    auto r =
        rt::ref_cast<INQUIRETRANPRINT>(rt::create("INQUIRETRANPRINT"_sym, {GOMAINWINDOW, Value(false), Value(false)}));
    r->PAGELENGTH = 60;
    r->query.option = 2;
    // one_account keeps its default of true, which is why this name ends up in the title.
    r->query.account_name = "Sharma Medical Stores";
    r->summary = {{"03/04/2025", "0.00 Cr", "1180.00", "0.00", "1180.00 Dr"},
                  {"09/04/2025", "1180.00 Dr", "0.00", "500.00", "680.00 Dr"}};
    r->prepare();
    ASSERT_TRUE(reports::run_to(*r, 6, "DAILY.PDF"));
    // A message box during printing turns into a test failure that shows its caption and text.
    for (const auto& s : ui.shown) ADD_FAILURE() << s.caption << ": " << s.text;
    ui.shown.clear();
    const std::string text = squeezed(pdf_text(dir.file("DAILY.PDF")));
    EXPECT_NE(text.find("Daily Balances FOR Sharma Medical Stores"), std::string::npos) << text;
    EXPECT_NE(text.find("Date Opening Bal Total Debit Total Credit Closing Bal."), std::string::npos) << text;
    EXPECT_NE(text.find("03/04/2025 0.00 Cr 1180.00 0.00 1180.00 Dr"), std::string::npos) << text;
    EXPECT_NE(text.find("09/04/2025 1180.00 Dr 0.00 500.00 680.00 Dr"), std::string::npos) << text;
    // Debit adds 1180.00 + 0.00 and credit 0.00 + 500.00; the balance columns have no total.
    EXPECT_NE(text.find("Total 1180.00 500.00"), std::string::npos) << text;
}

}  // namespace tranprint_qt_test
