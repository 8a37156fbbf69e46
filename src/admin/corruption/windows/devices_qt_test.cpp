// The report's printer device on the Qt backend, printing to a queue of a
// print server started for the test (cupsd in a folder of its own): the
// pages come out of the queue as a PDF whose text poppler reads back, and
// a queue that refuses jobs or is gone takes nothing.
#include <gtest/gtest.h>

#include <filesystem>

#include "admin/corruption/windows/netuse.h"
#include "core/context.h"
#include "platform/gui/model.h"
#include "platform/gui/qt/cups_test_server.h"
#include "platform/gui/qt/qtbackend.h"
#include "platform/gui/rawport.h"
#include "platform/gui/values.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/settings.h"
#include "reports/tbwinreport.h"
#include "ui/qtcompany_testkit.h"
#include "util/context.h"
#include "util/testkit.h"

namespace devices_qt_test {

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
            cups->add_queue("BILLING");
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
        qtcompany::register_classes();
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

// The dialog as the LPT1 setting reads its answer.
class LPT1ANSWER : public rt::Object {
    RT_CLASS(LPT1ANSWER)
public:
    std::string queue;
    Value GETPARAMVALUE(rt::Args) { return Value(queue); }
};

const rt::Class& LPT1ANSWER::static_class() {
    static const rt::Class& c =
        rt::ClassDef<LPT1ANSWER>("LPT1ANSWER").creatable().method("GETPARAMVALUE", &LPT1ANSWER::GETPARAMVALUE).build();
    return c;
}

// The main window as the user's saved parameters reach it.
class LPT1MAIN : public rt::Object {
    RT_CLASS(LPT1MAIN)
public:
    Value GETURFILETABLE(rt::Args) { return Value(rt::create("URFILESERVER"_sym)); }
};

const rt::Class& LPT1MAIN::static_class() {
    static const rt::Class& c =
        rt::ClassDef<LPT1MAIN>("LPT1MAIN").creatable().method("GETURFILETABLE", &LPT1MAIN::GETURFILETABLE).build();
    return c;
}

// The printer port LPT1 set to a queue of the print server (not its default
// one): what a report sends raw to LPT1 comes out of that queue, byte for
// byte.
TEST_F(QtPrinterDevice, Lpt1TakesTheQueueItIsSetTo) {
    testkit::TempDir company;
    rt::settings().default_dir = company.str() + "/";
    LPT1MAIN::static_class();
    GOMAINWINDOW = Value(rt::create("LPT1MAIN"_sym));
    LPT1ANSWER::static_class();
    auto answer = rt::ref_cast<LPT1ANSWER>(rt::create("LPT1ANSWER"_sym));
    answer->queue = "BILLING";
    auto setting = rt::create("NETUSEWIN"_sym);
    ASSERT_TRUE(rt::is_true(rt::send(*setting, "UPDATEPARAM"_sym, {Value(answer.get())})));
    const std::string bytes = "\x1b@SHAH MEDICALS\r\nDay Book\r\n\x0c";
    EXPECT_EQ(gui::send_raw("LPT1:", bytes, "Day Book"), "");
    EXPECT_EQ(cups->wait_output("BILLING"), bytes) << cups->log();
    EXPECT_FALSE(std::filesystem::exists(cups->output_file("LASER"))) << "not the default queue";
    cups->clear_output("BILLING");
    gui::clear_raw_ports();
    GOMAINWINDOW = Value();
}

}  // namespace

}  // namespace devices_qt_test
