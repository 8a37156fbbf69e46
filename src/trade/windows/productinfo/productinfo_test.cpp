// The product information sheets on the robot over a second-edition
// company: what they show of a product, its batches, the suppliers of its
// group and its schemes; the packing changed with F2 and saved, the
// question declined, the stock recomputed; view mode; the twin dialog.
#include "trade/windows/productinfo/productinfo.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/dbf/messages.h"
#include "platform/gui/control.h"
#include "platform/gui/messages.h"
#include "platform/gui/winconst.h"
#include "tables/kit/batchkey.h"
#include "tables/kit/values.h"
#include "trade/windows/testkit.h"

using namespace tradewintest;

namespace productinfo_wintest {

// Runs both dialogs through a robot and then reads the tables to see what was saved. A test
// registers a handler for the modal dialog first and then sends SHOW, which returns once the
// dialog has closed; the handler does the clicks and checks in between. The fixture keeps its own
// servers open on the product and stock tables, and its helpers refresh before reading so that
// they see what the dialog wrote. One test starts this binary again as a second station, and these
// variables tell that process which folder to open and which file to create once it holds the
// lock.
constexpr const char* kFolderEnv = "PDINFO_STATION_FOLDER";
constexpr const char* kSignalEnv = "PDINFO_STATION_SIGNAL";

// The figures are the stored factor and the contents on screen, 1 and 10 for AM1. The robot
// matches the box by this text, so a change of wording in the dialog has to be made here too.
const char* const kQuestion =
    "Contains in Packing has been changed (1->10)\r\nStock Will be changed according to new packing\r\nAre you sure ?";

// The rows of a grid's server, each as its fields joined by "|".
std::vector<std::string> grid_rows(rt::Object& w, const char* grid, std::initializer_list<const char*> fields) {
    // Walks the server the grid itself uses, so the rows come in the grid's order and under its
    // filter. The walk leaves that server at end of file.
    std::vector<std::string> out;
    const Value server = rt::access(ui::control(w, rt::Symbol(std::string("ODC") + grid)), "SERVER"_sym);
    // A grid without a server gives an empty list, the same result as a server without rows.
    if (!server.is_object()) return out;
    for (rt::send(server, dbf::msg::GOTOP()); !rt::is_true(rt::access(server, dbf::msg::EOF_()));
         rt::send(server, dbf::msg::SKIP())) {
        std::string row;
        for (const char* f : fields) {
            const Value v = rt::send(server, dbf::msg::FIELDGET(), {Value(f)});
            // Text is taken as it is, dates become eight digits such as 20240601, and numbers keep
            // their field's decimals, so 20 in a two-decimal field reads "20.00". Expected rows
            // have to be written that way.
            std::string t = v.is_string() ? std::string(v.string_value())
                            : v.is_date() ? rt::dtos(v.date_value())
                                          : rt::str(v);
            // The bar goes in once the row has text, so a field that is never blank belongs first.
            // Blank fields after it keep their bars: S22 without phone and mobile ends in
            // "WARDHA||".
            row += (row.empty() ? "" : "|") + rt::alltrim(t);
        }
        out.push_back(row);
    }
    return out;
}

// An entry window whose detail line takes over what the dialog showed.
class PDINFOLINE : public rt::Object {
    RT_CLASS(PDINFOLINE)
public:
    // Copies of the control texts, which stay readable after the dialog has been destroyed.
    std::string shelf, packing;
    // Returns the object itself, so one object plays both the entry window given to SHOW and its
    // detail line.
    Value TBDETAILWINDOW() { return Value(this); }
    // Called by the dialog when OK has saved, with the dialog as first argument. The controls must
    // still exist at that moment, as their values are read here.
    Value INITFROMPDINFOWINDOW(rt::Args a) {
        rt::Object& w = *a[0].object_value();
        shelf = rt::alltrim(rt::string_or_empty(rt::access(ui::control(w, "ODCMSHELFID"_sym), "VALUE"_sym)));
        packing = rt::alltrim(rt::string_or_empty(rt::access(ui::control(w, "ODCMPACKING"_sym), "VALUE"_sym)));
        return Value();
    }
};

// AM1 (a code shorter than its field), packed '10TAB' with factor 1 and no
// unit code, in group G1 whose suppliers are S1 and S22 (a blank supplier
// row between them is passed over); AM10 begins like it.
class ProductInfo : public TradeWindowFixture {
protected:
    const char* edition() const override { return "QX"; }
    // Stay open for the whole test next to the servers the dialog opens, so the tests can read the
    // files even while the dialog is up.
    rt::Ref<DBFSERVER> products, cstock;

    void SetUp() override {
        TradeWindowFixture::SetUp();
        // The year runs from 1 April 2024 to 31 March 2025, and the stock entry of 1 May 2024 that
        // the recomputation has to count lies inside it.
        set_global("STARTFY"_sym, date(2024, 4, 1));
        set_global("ENDFY"_sym, date(2025, 3, 31));
        set_sys("STRIPPRMPT"_sym, Value("Strip     "));
        set_sys("TABPRMPT"_sym, Value("Tab       "));
        set_sys("BHPRMPT"_sym, Value("Batch No. "));
        set_sys("LTABRV"_sym, Value("L.T."));
        // Two codes for each flag, so that a test can move the product to another one: PV12
        // replaces PV5 in the test that saves without touching the packing.
        tax("VAT5", {{"TXFLAG", Value("S")}});
        tax("VAT12", {{"TXFLAG", Value("S")}});
        tax("PV5", {{"TXFLAG", Value("P")}});
        tax("PV12", {{"TXFLAG", Value("P")}});
        fill("CATMST", {{{"PDCATCD", Value("T")}, {"PDCATNAME", Value("TABLET")}}});
        fill("GROUP", {{{"GPCODE", Value("G1")}, {"GPNAME", Value("CIPRA GROUP")}}});
        fill("GENMAST", {{{"GENCODE", Value("AML")}, {"GENNAME", Value("AMLODIPINE")}}});
        fill("SUPPLIER",
             {{{"SUCODE", Value("S1")},
               {"SUNAME", Value("SHREE MEDICALS")},
               {"SUSTATION", Value("NAGPUR")},
               {"SUPHONE", Value("0712 2551")},
               {"SUMOBILE", Value("98220 11111")}},
              {{"SUCODE", Value("S22")}, {"SUNAME", Value("OM AGENCIES")}, {"SUSTATION", Value("WARDHA")}}});
        // Entered with S22 before S1 to show that the grid sorts by supplier code. The G2 row
        // names S1 again and must not give a second line for a product of group G1.
        fill("C_DISMST", {{{"GPCD", Value("G1")}, {"SUPCD", Value("S22")}},
                          {{"GPCD", Value("G1")}, {"SUPCD", Value("")}},
                          {{"GPCD", Value("G1")}, {"SUPCD", Value("S1")}},
                          {{"GPCD", Value("G2")}, {"SUPCD", Value("S1")}}});
        // Two schemes start on the same day and are entered with 5 before 20. The grid shows the
        // latest start first and, within 1 June, the 20 before the 5. AM10's scheme must stay out
        // although its code begins with AM1.
        fill("C_SCHMST", {{{"PDCD", Value("AM1")},
                           {"IDATE", date(2024, 4, 1)},
                           {"FDATE", date(2024, 4, 30)},
                           {"BASEQTY", Value(10)},
                           {"FREEQTY", Value(1)}},
                          {{"PDCD", Value("AM1")},
                           {"IDATE", date(2024, 6, 1)},
                           {"FDATE", date(2024, 6, 30)},
                           {"BASEQTY", Value(5)},
                           {"FREEQTY", Value(0.5)}},
                          {{"PDCD", Value("AM1")},
                           {"IDATE", date(2024, 6, 1)},
                           {"FDATE", date(2024, 6, 30)},
                           {"BASEQTY", Value(20)},
                           {"FREEQTY", Value(3)}},
                          {{"PDCD", Value("AM10")}, {"IDATE", date(2024, 7, 1)}, {"BASEQTY", Value(1)}}});
        products = open("PRODUCT");
        // The order by product code, which the seek in product() relies on.
        products->lib_setorder(Value("PD_CD"));
        // The packing text says 10 while the stored factor is 1. That mismatch lets the tests
        // reach the question "1->10" without typing a new figure. The blank LT is there to be
        // shown, and later saved, as "E".
        add(*products, {{"PDCODE", Value("AM1")},
                        {"PDNAME", Value("AMLOSAFE 5 TAB")},
                        {"PDPACKING", Value("10TAB")},
                        {"PDCATCD", Value("T")},
                        {"PDGPCODE", Value("G1")},
                        {"PDGENCODE", Value("AML")},
                        {"PDSTXSEQNO", Value("VAT5")},
                        {"PDPTXSEQNO", Value("PV5")},
                        {"LT", Value("")},
                        {"LTRT", Value(2)},
                        {"PDLOWUNIT", Value(1)},
                        {"PDSHELFID", Value("R2")},
                        {"PDCURQTY", Value(55)},
                        {"PDDISDT", date(2025, 1, 31)}});
        add(*products, {{"PDCODE", Value("AM10")},
                        {"PDNAME", Value("AMLO 10")},
                        {"PDLOWUNIT", Value(1)},
                        {"LT", Value("I")},
                        {"PDGPCODE", Value("G9")}});
        // The current quantities 99 and 50 do not follow from the openings and the stock entry, so
        // a recomputation shows up at once: B 01 turns into 10/1, while 99/0 proves that none took
        // place.
        batch("AM1", "B 01",
              {{"BHOPQTY", Value(5)}, {"BHOPQTY2", Value(3)}, {"BHCURQTY", Value(99)}, {"BHMRP", Value(32.5)}});
        batch("AM1", "", {{"BHOPQTY2", Value(25)}, {"BHCURQTY", Value(50)}});
        batch("AM10", "B 01", {{"BHOPQTY", Value(3)}, {"BHCURQTY", Value(77)}});
        cstock = open("C_STOCK");
        // Adds 4 packs and 8 loose to batch B 01 when the stock is recomputed.
        add(*cstock, {{"STSR", Value("P")},
                      {"STSEQSR", Value(" ")},
                      {"STISEQSR", Value(" ")},
                      {"STDATE", date(2024, 5, 1)},
                      {"PDCD", Value("AM1")},
                      {"BHNO", Value("B 01")},
                      {"TOTQTY1", Value(4)},
                      {"TOTQTY2", Value(8)}});
    }
    void TearDown() override {
        // Closed before the base class takes the company down. The checks cover a SetUp that
        // stopped before a table was opened.
        for (auto* t : {&products, &cstock})
            if (*t && (*t)->used()) (*t)->CLOSE();
        TradeWindowFixture::TearDown();
    }
    void fill(const char* cls, std::initializer_list<Row> rows) {
        auto t = open(cls);
        // A fatal assertion leaves this helper but not SetUp, so the test goes on without the
        // table's rows and the message names the table.
        ASSERT_TRUE(t->used()) << cls;
        for (const Row& r : rows) add(*t, r);
        t->CLOSE();
    }
    // Reads one field of AM1 as trimmed text with the field's decimals: the factor 10 reads
    // "10.000" and the quantity 7 reads "7". The refresh comes first because another server did
    // the writing.
    std::string product(const char* field) {
        products->refresh();
        // An EXPECT and not an ASSERT, since a fatal assertion needs a function that returns void.
        EXPECT_TRUE(products->seek(Value("AM1"), false));
        const Value v = products->get(rt::Symbol(field));
        return rt::alltrim(v.is_string() ? std::string(v.string_value()) : rt::str(v));
    }
    // The batch's current stock as packs, a slash and loose units. The key needs the product code
    // padded to 12 characters before the batch number; an empty batch number finds the batch
    // without one.
    std::string current(const char* bh) {
        batches->refresh();
        EXPECT_TRUE(batches->seek(Value(tables::batch_key(rt::padr("AM1", 12), Value(bh))), false));
        return rt::alltrim(rt::str(batches->get("BHCURQTY"_sym))) + "/" +
               rt::alltrim(rt::str(batches->get("BHCURQTY2"_sym)));
    }
    // Each test makes its own dialog, because closing it destroys the object.
    rt::Ref<QZPRODUCTINFO> vat_info() { return make<QZPRODUCTINFO>("QZPRODUCTINFO", {Value()}); }
    // Another station of this binary that holds AM1's record lock until it
    // is killed; its pid once it holds it.
    pid_t holding_station() {
        // The name is built before the fork, so that parent and child agree on the same file.
        const std::string signal = dir.file("held");
        pid_t pid = ::fork();
        if (pid == 0) {
            ::setenv(kFolderEnv, dir.win().c_str(), 1);
            ::setenv(kSignalEnv, signal.c_str(), 1);
            // Finds this binary's path. If that fails the path is empty, the exec fails and the
            // child leaves with 127; the parent then sees no signal file and gives up after its
            // wait.
            std::error_code ec;
            const std::string exe = std::filesystem::read_symlink("/proc/self/exe", ec).string();
            ::execl(exe.c_str(), exe.c_str(), "--gtest_filter=ProductInfoStation.HoldsTheProduct", nullptr);
            ::_exit(127);
        }
        // Waits up to 30 seconds, 3000 times 10 milliseconds, for the file the station writes once
        // the lock is held.
        for (int i = 0; i < 3000 && !std::filesystem::exists(signal); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        // A negative pid means the lock was not reported in time. The child may still be running,
        // so the number is kept for the caller to kill and reap it.
        return std::filesystem::exists(signal) ? pid : -pid;
    }
};

// The second process's fixture. It adds no rows of its own, because the station works on the
// folder the first process has filled.
class ProductInfoStation : public TradeFixture {
protected:
    const char* edition() const override { return "QX"; }
};

}  // namespace productinfo_wintest

const rt::Class& productinfo_wintest::PDINFOLINE::static_class() {
    using O = productinfo_wintest::PDINFOLINE;
    // The static local registers the class on the first call and not again. A test has to call
    // this before it creates the object by name.
    static const rt::Class& c = rt::ClassDef<O>("PDINFOLINE")
                                    .creatable()
                                    .method("TBDETAILWINDOW", &O::TBDETAILWINDOW)
                                    .method("INITFROMPDINFOWINDOW", &O::INITFROMPDINFOWINDOW)
                                    .build();
    return c;
}

using namespace productinfo_wintest;

// Opens AM1 in edit mode and checks what is shown, what is locked and what stays hidden, then
// leaves without saving.
TEST_F(ProductInfo, ShowsTheProductItsBatchesSuppliersAndSchemes) {
    auto w = vat_info();
    robot->on_modal(Match::cls("QZPRODUCTINFO"), [&](Dialog& d) {
        EXPECT_EQ(d.window().caption(), "Product Information");
        EXPECT_EQ(rt::alltrim(d.text("MGPNAME")), "CIPRA GROUP");
        EXPECT_EQ(rt::alltrim(d.text("MPDCATNAME")), "TABLET");
        EXPECT_EQ(rt::alltrim(d.text("MPDNAME")), "AMLOSAFE 5 TAB");
        EXPECT_EQ(rt::alltrim(d.text("MGENNAME")), "AMLODIPINE");
        // Taken from the text '10TAB', as the stored factor is 1. The lower unit TAB comes from
        // the same text, and with no unit code the upper unit falls back to "Pack".
        EXPECT_EQ(num(d.peek("MCONTAINS")), 10);
        EXPECT_FALSE(rt::is_true(d.peek("MSELL_LOOSE")));
        EXPECT_EQ(rt::alltrim(rt::string_or_empty(d.peek("MUNIT1"))), "Pack");
        EXPECT_EQ(rt::alltrim(rt::string_or_empty(d.peek("MUNIT2"))), "TAB");
        EXPECT_EQ(rt::string_or_empty(d.peek("MLT")), "E");  // a blank local tax shows as Extra
        EXPECT_EQ(num(d.peek("MLTRT")), 2);
        EXPECT_TRUE(d.control("MLTRT").enabled());
        EXPECT_EQ(num(d.peek("MCURQTY1")), 55);
        EXPECT_EQ(rt::alltrim(rt::string_or_empty(d.peek("MTXSCD"))), "VAT5");
        EXPECT_EQ(rt::alltrim(rt::string_or_empty(d.peek("MTXPCD"))), "PV5");
        for (const char* n : {"MUNIT1", "MCONTAINS", "MUNIT2", "MSELL_LOOSE", "MGPNAME", "MPDNAME"})
            EXPECT_FALSE(d.control(n).enabled()) << n;
        for (const char* n : {"MSHELFID", "MTXSCD", "MTXPCD"}) EXPECT_TRUE(d.control(n).enabled()) << n;
        EXPECT_FALSE(d.control("CUSTSCHEMEBROWSER").visible());
        EXPECT_FALSE(d.control("GROUPCUSTSCHEME").visible());
        EXPECT_FALSE(d.control("MPACKING").visible());
        EXPECT_EQ(
            grid_rows(*w, "PDSUPDISPBROWSER", {"SUPCD", "SUNAME", "STATION", "PHONE", "MOBILENO"}),
            (std::vector<std::string>{"S1|SHREE MEDICALS|NAGPUR|0712 2551|98220 11111", "S22|OM AGENCIES|WARDHA||"}));
        EXPECT_EQ(grid_rows(*w, "SUPSCHEMEBROWSER", {"IDATE", "BASEQTY", "FREEQTY"}),
                  (std::vector<std::string>{"20240601|20.00|3.00", "20240601|5.00|0.50", "20240401|10.00|1.00"}));
        // The batch grid holds AM1's two batches, not AM10's.
        const Value server = rt::access(ui::control(*w, "ODCBATCHDISPBROWSER"_sym), "SERVER"_sym);
        // Counts rows and reads no field; a search for codes that merely begin with AM1 would also
        // find AM10's batch and give 3.
        int n = 0;
        for (rt::send(server, dbf::msg::GOTOP()); !rt::is_true(rt::access(server, dbf::msg::EOF_()));
             rt::send(server, dbf::msg::SKIP()))
            ++n;
        EXPECT_EQ(n, 2);
        // Inclusive local tax carries no rate of its own here: the 2 turns into 0 and the field
        // locks until Extra is chosen again.
        d.click("RDINC");
        EXPECT_EQ(num(d.peek("MLTRT")), 0);
        EXPECT_FALSE(d.control("MLTRT").enabled());
        d.click("RDEXC");
        EXPECT_TRUE(d.control("MLTRT").enabled());
        // Shift with F2 must not unlock the packing; the plain key does.
        d.key(gui::VK_F2, gui::test::kShift);
        EXPECT_FALSE(d.control("MCONTAINS").enabled());
        d.click("DESTROY");
    });
    rt::send(*w, gui::msg::SHOW(), {Value("AM1"), Value(true), Value(), Value(false)});
    EXPECT_EQ(product("PDSHELFID"), "R2");
}

// Contents are not typed here: after F2 the 10 on screen is compared with the stored 1, and that
// alone brings up the question.
TEST_F(ProductInfo, PackingChangedWithF2IsAskedSavedAndTheStockRecomputed) {
    auto w = vat_info();
    robot->on_modal(Match::cls("QZPRODUCTINFO"), [&](Dialog& d) {
        // Declined first: nothing written, the dialog stays; then accepted.
        robot->answer_box(Match::cls("TBYESNOBOX").text(kQuestion), "&No");
        // Answers are used in the order given, so No meets the first click on OK and Yes the
        // second.
        robot->answer_box(Match::cls("TBYESNOBOX").text(kQuestion), "&Yes");
        d.key(gui::VK_F2);
        for (const char* n : {"MUNIT1", "MCONTAINS", "MUNIT2", "MSELL_LOOSE"}) EXPECT_TRUE(d.control(n).enabled()) << n;
        d.set("MUNIT1", "Strip");
        d.click("MSELL_LOOSE");
        d.set("MSHELFID", "R 7");
        d.type("\t");
        d.click("PBOK");
        EXPECT_TRUE(d.is_open());
        // Read while the dialog is still open: a declined question leaves the file with its old
        // factor.
        EXPECT_EQ(product("PDLOWUNIT"), "1.000");
        d.click("PBOK");
    });
    rt::send(*w, gui::msg::SHOW(), {Value("AM1"), Value(true), Value(), Value(false)});
    EXPECT_EQ(product("PDLOWUNIT"), "10.000");
    // Rebuilt from contents and lower unit with a blank between them, where the stored text was
    // "10TAB".
    EXPECT_EQ(product("PDPACKING"), "10 TAB");
    // SetUp puts nothing into the unit master, so the pair Strip and TAB with factor 10 is added
    // and gets the first code.
    EXPECT_EQ(product("UNITCD"), "00001");
    EXPECT_EQ(product("PDSHELFID"), "R 7");
    EXPECT_EQ(product("PDSTXSEQNO"), "VAT5");
    EXPECT_EQ(product("LT"), "E");
    // By hand with the factor 10: B 01 5/3 + 4/8 = 9/11 -> 10/1; blank 0/25 -> 2/5;
    // opening 5/28 -> 7/8, current 12/6.
    EXPECT_EQ(current("B 01"), "10/1");
    // The 25 loose units make 2 packs of 10 with 5 left over, and the earlier 50 is discarded.
    EXPECT_EQ(current(""), "2/5");
    EXPECT_EQ(product("PDOPQTY") + " " + product("PDOPQTY2"), "7 8");
    // The sum of the two batches, 10/1 and 2/5, which replaces the 55 stored before.
    EXPECT_EQ(product("PDCURQTY") + " " + product("PDCURQTY2"), "12 6");
    auto units = open("C_UNIT");
    units->lib_setorder(Value("UN_CD"));
    ASSERT_TRUE(units->seek(Value("00001"), false));
    EXPECT_EQ(tables::trimmed(*units, "UNIT1"_sym), "Strip");
    EXPECT_EQ(tables::trimmed(*units, "UNIT2"_sym), "TAB");
    EXPECT_EQ(tables::num(units->get("CONVFACTOR"_sym)), 10);
    units->CLOSE();
}

// Without F2 the gap between factor 1 and contents 10 is left alone: the factor stays, no box
// comes up and the batches keep their figures. The packing text still gets its blank.
TEST_F(ProductInfo, OkWithoutTouchingThePackingRebuildsItsTextAndAsksNothing) {
    auto w = vat_info();
    robot->on_modal(Match::cls("QZPRODUCTINFO"), [&](Dialog& d) {
        d.select("MTXPCD", "PV12");
        d.click("PBOK");
    });
    rt::send(*w, gui::msg::SHOW(), {Value("AM1"), Value(true), Value(), Value(false)});
    EXPECT_EQ(product("PDPACKING"), "10 TAB");
    EXPECT_EQ(product("PDLOWUNIT"), "1.000");
    EXPECT_EQ(product("PDPTXSEQNO"), "PV12");
    EXPECT_EQ(current("B 01"), "99/0");  // no recomputation
}

TEST_F(ProductInfo, DetailLineTakesWhatTheDialogSaved) {
    // Registers the class, without which the creation by name on the next line has nothing to
    // find.
    PDINFOLINE::static_class();
    auto line = rt::ref_cast<PDINFOLINE>(rt::create("PDINFOLINE"_sym));
    auto w = vat_info();
    robot->on_modal(Match::cls("QZPRODUCTINFO"), [&](Dialog& d) {
        d.set("MSHELFID", "RACK 4");
        d.type("\t");
        d.click("PBOK");
    });
    rt::send(*w, gui::msg::SHOW(), {Value("AM1"), Value(true), Value(line), Value(true)});
    EXPECT_EQ(line->shelf, "RACK 4");
    // The line already gets the rebuilt text, so the dialog hands over after it has composed the
    // packing and not before.
    EXPECT_EQ(line->packing, "10 TAB");
    EXPECT_EQ(product("PDSHELFID"), "RACK 4");
}

// Runs only when the test below starts this binary again.
TEST_F(ProductInfoStation, HoldsTheProduct) {
    const char* folder = std::getenv(kFolderEnv);
    // In a normal run the variable is not set and the test is skipped; without this it would never
    // end.
    if (!folder) GTEST_SKIP() << "runs only as the other station of the ProductInfo tests";
    // Has to be set before the table is opened, so that the station locks the record in the first
    // process's files and not in its own.
    rt::settings().default_dir = folder;
    auto products = make_server("PRODUCT", Value(true), Value("PD_CD"));
    ASSERT_TRUE(products->seek(Value("AM1"), false));
    ASSERT_TRUE(products->RECLOCK(Value()));
    // Written after the lock is held, because the other process takes the file's existence as
    // proof of it. The temporary stream closes at the end of the statement.
    std::ofstream(std::getenv(kSignalEnv)).put('1');
    // Keeps the process alive, and with it the lock, until the other side kills it.
    for (;;) std::this_thread::sleep_for(std::chrono::seconds(1));
}

// Two boxes follow one click on OK: No ends the attempts to lock the record, the second box
// reports that nothing was saved, and then the dialog closes by itself.
TEST_F(ProductInfo, ProductHeldElsewhereIsNotChangedAndTheDialogCloses) {
    const pid_t pid = holding_station();
    auto w = vat_info();
    robot->on_modal(Match::cls("QZPRODUCTINFO"), [&](Dialog& d) {
        robot->answer_box(Match::any().text("Keep Trying to lock record ?"), "&No");
        robot->answer_box(Match::any().text("Transaction not Saved properly"), Box::Ok);
        d.set("MSHELFID", "RACK 9");
        d.type("\t");
        d.click("PBOK");
    });
    rt::send(*w, gui::msg::SHOW(), {Value("AM1"), Value(true), Value(), Value(false)});
    ::kill(pid < 0 ? -pid : pid, SIGKILL);
    ::waitpid(pid < 0 ? -pid : pid, nullptr, 0);
    // Comes after the kill and the wait, so a failure here leaves no station behind. A negative
    // pid shows that the lock was never reported, in which case the test proves nothing.
    ASSERT_GT(pid, 0) << "the other station did not lock the product";
    EXPECT_FALSE(w->alive());
    EXPECT_EQ(product("PDSHELFID"), "R2");
}

// Uses AM10, which has no packing text and a group that is not in the group table, so the sheet
// also has to open with such blanks. OK neither saves nor closes in this mode.
TEST_F(ProductInfo, ViewModeLeavesTheProductAloneAndEscCloses) {
    auto w = vat_info();
    robot->on_modal(Match::cls("QZPRODUCTINFO"), [&](Dialog& d) {
        for (const char* n : {"MTXSCD", "MTXPCD", "MSHELFID"}) EXPECT_FALSE(d.control(n).enabled()) << n;
        d.click("PBOK");
        EXPECT_TRUE(d.is_open());
        // F2 unlocks the packing in view mode as well.
        d.key(gui::VK_F2);
        EXPECT_TRUE(d.control("MCONTAINS").enabled());
        d.type("\x1b");
    });
    rt::send(*w, gui::msg::SHOW(), {Value("AM10"), Value(false)});
    EXPECT_FALSE(w->alive());
}

// The twin takes the factor as a plain number, so 1 becomes 12 with no question, while the packing
// text and the batch stock stay as they were.
TEST_F(ProductInfo, TwinSavesTheFactorAsTypedWithoutRecomputing) {
    set_sys("USEEXPIRY"_sym, Value(false));
    auto w = make<ZPRODUCTINFO>("ZPRODUCTINFO", {Value()});
    robot->on_modal(Match::cls("ZPRODUCTINFO"), [&](Dialog& d) {
        EXPECT_EQ(rt::alltrim(d.text("MPACKING")), "10TAB");
        EXPECT_EQ(d.text("MLT"), "L.T.");
        EXPECT_EQ(num(d.peek("MCONVFACTOR")), 1);
        EXPECT_TRUE(d.control("MLTRT").enabled());
        // AM1 has three schemes on file, yet this grid yields no rows in the twin. The suppliers
        // below are listed as in the VAT sheet.
        EXPECT_TRUE(grid_rows(*w, "SUPSCHEMEBROWSER", {"IDATE"}).empty());
        EXPECT_EQ(grid_rows(*w, "PDSUPDISPBROWSER", {"SUPCD"}), (std::vector<std::string>{"S1", "S22"}));
        d.click("RDINC");
        // The twin leaves the rate open after Inclusive, which lets the 4 typed next be saved
        // together with "I".
        EXPECT_TRUE(d.control("MLTRT").enabled());
        d.set("MLTRT", "4");
        d.set("MCONVFACTOR", "12");
        d.type("\t");
        d.click("PBOK");
    });
    rt::send(*w, gui::msg::SHOW(), {Value("AM1"), Value(true), Value(), Value(false)});
    EXPECT_EQ(product("PDLOWUNIT"), "12.000");
    EXPECT_EQ(product("LT"), "I");
    EXPECT_EQ(product("LTRT"), "4.00");
    EXPECT_EQ(product("PDPACKING"), "10TAB");
    EXPECT_EQ(current("B 01"), "99/0");

    // A new dialog for view mode, as the first one is gone. Here the local tax, its rate and the
    // factor are locked too, along with the tax types and the shelf id.
    auto view = make<ZPRODUCTINFO>("ZPRODUCTINFO", {Value()});
    robot->on_modal(Match::cls("ZPRODUCTINFO"), [&](Dialog& d) {
        for (const char* n : {"MTXSCD", "MTXPCD", "MLT", "MLTRT", "MCONVFACTOR", "MSHELFID"})
            EXPECT_FALSE(d.control(n).enabled()) << n;
        d.click("DESTROY");
    });
    rt::send(*view, gui::msg::SHOW(), {Value("AM1"), Value(false)});
}
