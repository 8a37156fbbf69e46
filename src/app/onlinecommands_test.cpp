// The online service's commands of the main window: the values each hands
// to the companion program, the forwarders, the order download's modes,
// and the jobs the real timer starts, whose commands all run on the window
// thread.
#include "app/onlinecommands.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <set>
#include <mutex>
#include <thread>

#include "app/mainwindow.h"
#include "app/notify.h"
#include "app/start.h"
#include "core/context.h"
#include "platform/gui/app.h"
#include "platform/gui/robot.h"
#include "platform/os/config.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/settings.h"
#include "util/context.h"
#include "util/testkit.h"

using rt::Value;

namespace {

// One recorded hand-over: the values joined by commas, and the thread on which OMBRELMAIN was
// called.
struct HandOver {
    std::string values;
    std::thread::id thread;
};
// Guards the list below, which is filled from whichever thread calls OMBRELMAIN and read by the
// test.
std::mutex g_mutex;
std::vector<HandOver> g_handed;

// The main window with its hand-over to the companion noted instead.
class RECORDINGMAIN : public MAINWINDOW {
    RT_CLASS(RECORDINGMAIN)
public:
    // Takes the place of the main window's own OMBRELMAIN, so no file is written and no program
    // started. A nil value is noted as "NIL", so in the expected strings it looks the same as the
    // text "NIL".
    Value OMBRELMAIN(rt::Args a) {
        std::string s;
        for (size_t i = 0; i < a.size(); ++i) s += (i ? "," : "") + (a[i].is_nil() ? "NIL" : rt::string_or_empty(a[i]));
        std::lock_guard<std::mutex> lock(g_mutex);
        g_handed.push_back({s, std::this_thread::get_id()});
        return Value(true);
    }
};

// The class is built at the first call, and SetUp makes that call before it creates the window by
// the name "RECORDINGMAIN". The entry under "OMBRELMAIN" is what leads messages sent by name to
// the recording method.
const rt::Class& RECORDINGMAIN::static_class() {
    static const rt::Class& c = rt::ClassDef<RECORDINGMAIN>("RECORDINGMAIN", MAINWINDOW::static_class())
                                    .creatable()
                                    .method("OMBRELMAIN", &RECORDINGMAIN::OMBRELMAIN)
                                    .build();
    return c;
}

// Sends commands to a recording main window and reads back what would have gone to the companion.
// The setting objects are globals of the process and are emptied again after the test.
class OmbrelCommands : public ::testing::Test {
protected:
    rt::SettingsScope settings_scope;
    std::unique_ptr<gui::test::Robot> robot;
    std::unique_ptr<testkit::BoxLog> boxes;
    rt::Ref<MAINWINDOW> main;

    void SetUp() override {
        rt::register_library();
        app::register_start();
        RECORDINGMAIN::static_class();
        robot = std::make_unique<gui::test::Robot>();
        boxes = std::make_unique<testkit::BoxLog>();
        rt::settings().default_dir = "C:\\KN\\0001\\";
        GOSYSCONST = Value(rt::create("SYSCONSTCLASS"_sym, {Value("KN")}));
        GOKNCONST = Value(rt::create("KNCONSTCLASS"_sym));
        GOGLOBALCONST = Value(rt::create("GLOBALCONSTCLASS"_sym, {Value(rt::create("APPLICATIONID"_sym))}));
        // With the edition KN and the several-principals flag off, this explains the start
        // "KN,2,FALSE," of the expected strings.
        rt::assign(GOKNCONST, "PCOMP"_sym, Value("2"));
        main = rt::ref_cast<MAINWINDOW>(rt::create("RECORDINGMAIN"_sym, {Value()}));
        GOMAINWINDOW = Value(main);
        // Emptied once the window stands, so that neither an earlier test nor the window's
        // creation leaves an entry behind.
        std::lock_guard<std::mutex> lock(g_mutex);
        g_handed.clear();
    }
    void TearDown() override {
        // A window that is still alive is destroyed while the setting objects and the robot exist;
        // the globals are emptied after that, and the robot goes last.
        if (main && main->alive()) rt::send(*main, "DESTROY"_sym);
        for (Value* g : {&GOSYSCONST, &GOKNCONST, &GOGLOBALCONST, &GOMAINWINDOW}) *g = Value();
        boxes.reset();
        robot.reset();
    }
    void put(const char* f, const Value& v) { rt::assign(GOGLOBALCONST, rt::Symbol(f), v); }
    // Reading also empties the list, so a call reports what came in since the one before.
    std::vector<std::string> handed() {
        std::lock_guard<std::mutex> lock(g_mutex);
        std::vector<std::string> out;
        for (const HandOver& h : g_handed) out.push_back(h.values);
        g_handed.clear();
        return out;
    }
    // An empty result means that nothing was handed over. Two hand-overs would come back joined by
    // ";", so a command that sent its job twice fails the comparison.
    std::string command(const char* name, std::vector<Value> args = {}) {
        rt::send(*main, rt::Symbol(name), rt::Args(args.data(), args.size()));
        const auto h = handed();
        std::string s;
        for (const std::string& v : h) s += (s.empty() ? "" : ";") + v;
        return s;
    }
};

TEST_F(OmbrelCommands, EachHandsOverItsTextAndValues) {
    struct Case {
        const char* command;
        const char* values;
    } cases[] = {
        {"OMBRELSTOCK", "KN,2,FALSE,UPLOADS_STOCKS,FALSE"},
        {"OMBRELSTOCKONETIME", "KN,2,FALSE,UPLOADS_STOCKS,TRUE"},
        {"OMBRELPRICELIST", "KN,2,FALSE,UPLOADS_PRICES,TRUE"},
        {"OMBRELUSERCATMAP", "KN,2,FALSE,UPLOADS_USERCATEGORYMAPPING,TRUE"},
        {"RELOADSALEINV", "KN,2,FALSE,UPLOADS_SALESINVBULK,TRUE"},
        {"OMBRELUPLOADBRASKORDER", "KN,2,FALSE,ORDERS_UPLOADORDERBULK"},
        {"OMBRELPURCHASECSVDOWNLOAD", "KN,2,FALSE,INVOICE_INVOICETOUSER"},
        {"OMBRELUPLOADPURCHASERETURN", "KN,2,FALSE,CRDRNOTE_DEBITNOTESFROMUSER"},
        {"OMBRELDOWNLOADINPURCHASEINVOICE", "KN,2,FALSE,MTDFILEUPLOADS_DOWNLOADINVINCSV,TRUE,NIL,C:\\KN\\0001"},
        // The forwarders reach the command they name.
        {"CRESTARTSERVICE", "KN,2,FALSE,MTDFILEUPLOADS_DOWNLOADINVINCSV,TRUE,NIL,C:\\KN\\0001"},
        {"OMBRELCUSTOMERIDDOWNLOAD", "KN,2,FALSE,UPCMAPPING_PARTNERSUPDBYCODE,TRUE"},
        {"UPCMAPPING", "KN,2,FALSE,UPCMAPPING_UPLOADSFORUPCMAPPING,TRUE,BID,NIL"},
        {"OMBRELDOWNLOADORDER", "KN,2,FALSE,ORDERS_ORDERSTOUSER,TRUE"},
    };
    // Sent without arguments, so the defaults count as well: the order download takes mode E, and
    // UPCMAPPING passes the text NIL for its file.
    for (const Case& c : cases) EXPECT_EQ(command(c.command), c.values) << c.command;
    // Arguments the command ignores are not passed on.
    EXPECT_EQ(command("OMBRELUPLOADBRASKORDER", {Value(false), Value("x")}), "KN,2,FALSE,ORDERS_UPLOADORDERBULK");
    EXPECT_EQ(command("UPCMAPPING", {Value("/opt/PDMas_UPCMapping.CSV")}),
              "KN,2,FALSE,UPCMAPPING_UPLOADSFORUPCMAPPING,TRUE,BID,/opt/PDMas_UPCMapping.CSV");
    // The settings are read at each call.
    rt::assign(GOSYSCONST, "MULTIPCOMP"_sym, Value(true));
    // The same command on the same window as in the first case; just the third value has changed,
    // which shows that the flag was not kept from an earlier call.
    EXPECT_EQ(command("OMBRELSTOCK"), "KN,2,TRUE,UPLOADS_STOCKS,FALSE");
}

TEST_F(OmbrelCommands, TheOrderDownloadImportsNothingButInModeEAndSaysSo) {
    EXPECT_EQ(command("OMBRELDOWNLOADORDER", {Value(false)}), "KN,2,FALSE,ORDERS_ORDERSTOUSER,TRUE");
    EXPECT_TRUE(boxes->boxes.empty());
    // "e" and "E " are there to show that the mode must match exactly, in case and in length.
    for (const char* mode : {"M", "e", "E "}) {
        EXPECT_EQ(command("OMBRELDOWNLOADORDER", {Value(true), Value(mode)}), "") << mode;
        ASSERT_EQ(boxes->boxes.size(), 1u) << mode;
        EXPECT_EQ(boxes->boxes[0].caption, "Download Orders");
        EXPECT_EQ(boxes->boxes[0].text, "No Orders for Download");
        // The log keeps growing otherwise, and the check for exactly one box would fail at the
        // next mode.
        boxes->boxes.clear();
    }
    // Without the box, the status bar says it.
    EXPECT_EQ(command("OMBRELDOWNLOADORDER", {Value(false), Value("M")}), "");
    EXPECT_TRUE(boxes->boxes.empty());
    EXPECT_EQ(main->status_bar->message(), "No Orders for Download");
}

TEST_F(OmbrelCommands, TheUpcMappingListIsWrittenAndHandedOverOnlyWhenTheServiceIsOn) {
    testkit::TempDir program, data;
    // The program folder is a setting of the whole process. The checks here are EXPECTs, which go
    // on after a failure, so the line that restores it is still reached.
    const std::string saved = os::program_dir();
    os::set_program_dir(program.str());
    rt::settings().default_dir = data.win();
    EXPECT_EQ(command("TOPUPCMAPPING", {Value(1000)}), "");  // service off: the file alone
    EXPECT_TRUE(program.exists("PDMas_UPCMapping.CSV"));
    // Removed so that finding the file again proves that the second run wrote it.
    std::filesystem::remove(program.file("PDMas_UPCMapping.CSV"));
    put("OMBRELFLAG", Value(true));
    put("LACTIVECONNECTION", Value(true));
    const std::string handed_over = command("TOPUPCMAPPING", {Value(1000)});
    // rfind with position 0 tests the start alone. The rest is a path in a temporary folder that
    // differs from run to run, so just the file name is looked for in it.
    EXPECT_EQ(handed_over.rfind("KN,2,FALSE,UPCMAPPING_UPLOADSFORUPCMAPPING,TRUE,BID,", 0), 0u) << handed_over;
    EXPECT_NE(handed_over.find("PDMas_UPCMapping.CSV"), std::string::npos) << handed_over;
    EXPECT_TRUE(program.exists("PDMas_UPCMapping.CSV"));
    // A file that cannot be written is not handed over.
    std::filesystem::remove(program.file("PDMas_UPCMapping.CSV"));
    // A folder under the file's name makes the writing fail for root as well, where taking away
    // permissions would not.
    std::filesystem::create_directory(program.file("PDMas_UPCMapping.CSV"));
    EXPECT_EQ(command("TOPUPCMAPPING", {Value(1000)}), "");
    EXPECT_NE(main->status_bar->message().find("nothing was handed to the online service"), std::string::npos)
        << main->status_bar->message();
    os::set_program_dir(saved);
}

TEST_F(OmbrelCommands, TheTimersJobsRunTheirCommandsOnTheWindowThread) {
    for (const char* f : {"USERNETCONNECT", "LACTIVECONNECTION", "STARTTIMER", "OMBRELFLAG"}) put(f, Value(true));
    put("DOWNLOADMEDICSVTIMER", Value(0));
    for (const char* f : {"STOCKTIMER", "PARTNERCATTIMER", "INVOICEUPLOADTIMER", "SCHEMETIMER"}) put(f, Value(5));
    ASSERT_TRUE(app::GETNEAREXP(Value(30), Value(false)));
    robot->advance(5);  // one tick: four jobs due at once
    // A limit in real time: if a command never arrives, the loop ends after ten seconds and the
    // count below fails, instead of the test hanging.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    std::vector<HandOver> got;
    // The window thread takes the jobs' commands as it runs its events (no
    // time passes meanwhile, so no further tick comes).
    while (std::chrono::steady_clock::now() < end) {
        // Must run without the lock. The events call OMBRELMAIN on this very thread, where it
        // takes g_mutex itself; std::mutex cannot be taken twice by one thread, so holding it here
        // would block for good.
        gui::pump_events();
        std::lock_guard<std::mutex> lock(g_mutex);
        got = g_handed;
        if (got.size() >= 8) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_EQ(got.size(), 8u);
    // The jobs may arrive in a different order from run to run, so the texts are compared without
    // order. It is a multiset because UPLOADS_SALESINVBULK,TRUE is expected twice, and a plain set
    // would not notice if one were missing.
    std::multiset<std::string> texts;
    for (const HandOver& h : got) {
        // This thread runs the window's events, so an equal id shows that the command was passed
        // to the window and not carried out on a job's own thread.
        EXPECT_EQ(h.thread, std::this_thread::get_id()) << h.values;
        // Cuts off the leading values: in "KN,2,FALSE,UPLOADS_STOCKS,FALSE" the first ",FALSE," is
        // found at 4, and seven characters further on "UPLOADS_STOCKS,FALSE" begins.
        texts.insert(h.values.substr(h.values.find(",FALSE,") + 7));
    }
    EXPECT_EQ(texts, (std::multiset<std::string>{"UPLOADS_STOCKS,FALSE", "UPLOADS_SCHEMEOFFERS,TRUE",
                                                 "UPLOADS_USERCATEGORYMAPPING,TRUE", "UPCMAPPING_PARTNERSUPDBYCODE,TRUE",
                                                 "MTDFILEUPLOADS_DOWNLOADINVINCSV,TRUE,NIL,C:\\KN\\0001",
                                                 "CRDRNOTE_DEBITNOTESTOUSER,TRUE", "UPLOADS_SALESINVBULK,TRUE",
                                                 "UPLOADS_SALESINVBULK,TRUE"}));
}

}  // namespace
