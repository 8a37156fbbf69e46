// The report's printer device on the Qt backend, printing to a queue of a
// print server started for the test (cupsd in a folder of its own): the
// pages come out of the queue as a PDF whose text poppler reads back, and
// a queue that refuses jobs or is gone takes nothing.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/start.h"
#include "core/context.h"
#include "platform/gui/model.h"
#include "platform/gui/qt/cups_test_server.h"
#include "platform/gui/qt/qtbackend.h"
#include "platform/gui/values.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/settings.h"
#include "reports/tbwinreport.h"
#include "util/context.h"

using rt::Value;

namespace {

struct QtPrinterDevice : ::testing::Test {
    static inline cupstest::CupsServer* cups = nullptr;
    rt::SettingsScope settings_scope;

    static void SetUpTestSuite() {
        cups = new cupstest::CupsServer;
        if (cups->start()) {
            cups->add_queue("LASER", true);
            cups->add_queue("COUNTER");
            cups->reject("COUNTER");
        }
    }
    static void TearDownTestSuite() {
        delete cups;
        cups = nullptr;
    }
    void SetUp() override {
        if (!cups->error().empty()) GTEST_SKIP() << "no print server for the test: " << cups->error();
        rt::register_library();
        app::register_start();
        gui::Model::reset(qtgui::make_qt_backend());
        GOGLOBALCONST = Value(rt::create("GLOBALCONSTCLASS"_sym));
    }
    void TearDown() override {
        GOGLOBALCONST = Value();
        gui::Model::reset(gui::make_headless_backend());
    }
    // A report named "STOCK STATEMENT" on the named printer.
    static rt::Ref<TBWINREPORT> report_on(const char* printer) {
        rt::Ref<TBWINREPORT> r = rt::ref_cast<TBWINREPORT>(rt::create("TBWINREPORT"_sym));
        r->REPONAME = "STOCK STATEMENT";
        r->OPRINTINGDEVICE = Value(rt::create("PRINTINGDEVICE"_sym, {Value(printer)}));
        return r;
    }
};

TEST_F(QtPrinterDevice, ThePagesReachTheQueue) {
    rt::Ref<TBWINREPORT> r = report_on("LASER");
    rt::Ref<rt::Object> p = rt::create("TBPRINTER"_sym, {Value(r.get())});
    rt::send(*p, "IDLE"_sym);
    ASSERT_TRUE(rt::is_true(rt::send(*p, "START"_sym)));
    const int top = static_cast<int>(rt::access(*p, "PRINTAREAVERTDPI"_sym).number_value()) - 200;
    for (int page = 1; page <= 2; ++page) {
        if (page > 1) rt::send(*p, "NEWPAGE"_sym);
        Value t(rt::create("TEXTOBJECT"_sym, {gui::make_point({200, top}),
                                              Value("SHAH MEDICALS stock page " + std::to_string(page))}));
        rt::send(*p, "DRAW"_sym, {t});
    }
    rt::send(*p, "DESTROY"_sym);
    const std::string pdf = cups->wait_output("LASER");
    ASSERT_EQ(pdf.substr(0, 5), "%PDF-") << cups->log();
    const std::string text = cupstest::pdf_text(pdf, cups->dir());
    const size_t one = text.find("SHAH MEDICALS stock page 1");
    const size_t two = text.find("SHAH MEDICALS stock page 2");
    ASSERT_NE(one, std::string::npos) << text;
    ASSERT_NE(two, std::string::npos) << text;
    EXPECT_NE(text.substr(one, two - one).find('\f'), std::string::npos);
    EXPECT_NE(cups->completed().find("LASER"), std::string::npos);
    cups->clear_output("LASER");
}

TEST_F(QtPrinterDevice, AQueueThatRefusesOrIsGoneTakesNothing) {
    const int before = cups->jobs_taken();
    for (const char* printer : {"COUNTER", "GONE"}) {
        SCOPED_TRACE(printer);
        rt::Ref<TBWINREPORT> r = report_on(printer);
        rt::Ref<rt::Object> p = rt::create("TBPRINTER"_sym, {Value(r.get())});
        EXPECT_FALSE(rt::is_true(rt::send(*p, "START"_sym)));
        // Drawing on a job that did not begin goes nowhere.
        EXPECT_FALSE(rt::is_true(rt::send(*p, "NEWPAGE"_sym)));
        rt::send(*p, "DESTROY"_sym);
    }
    EXPECT_EQ(cups->jobs_taken(), before);
    EXPECT_FALSE(std::filesystem::exists(cups->output_file("COUNTER")));
    EXPECT_FALSE(std::filesystem::exists(cups->output_file("LASER")));
}

}  // namespace
