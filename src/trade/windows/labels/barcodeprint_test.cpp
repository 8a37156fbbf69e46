// The bar-code label windows driven by the robot over a distributor's
// second-edition masters (short codes, names with inner blanks, batch
// numbers 9 and 10, a batch out of stock, two shelves that differ only in
// letter case): the list button follows the selection mode, the ticked
// companies give the product list, and OK sends a TSC label job for every
// unit of stock of every batch of the ticked products to the printer port,
// byte for byte as worked out from the default label file.
#include "trade/windows/labels/barcodeprint.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/dbf/messages.h"
#include "platform/gui/headless.h"
#include "platform/gui/messages.h"
#include "platform/gui/model.h"
#include "platform/gui/robot.h"
#include "platform/gui/winconst.h"
#include "platform/gui/window.h"
#include "platform/runtime/dynvars.h"
#include "platform/runtime/ops.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "tables/testkit.h"
#include "trade/labels/labeldevice.h"
#include "trade/labels/labelstreams_testkit.h"
#include "trade/windows/labels/commands.h"
#include "trade/windows/register.h"
#include "ui/dialogs/selection.h"
#include "util/testkit.h"

using gui::test::Dialog;
using gui::test::Match;
using rt::Value;

namespace barcodeprint_test {

using Texts = std::vector<std::string>;
using tablestest::add;
using tablestest::date;

// Drives the label windows on a headless backend and compares the pick lists, the records and the
// bytes sent to the printer. LabelWindowRobot holds the robot, the message-box log and the answers
// to selection windows; the two fixtures derived from it fill their edition's tables and save a
// device set-up. An answer has to be queued before the click that opens its selection window, and
// TearDown checks that none is left over. col turns one place of each row into text, logicals as T
// and F, so that whole lists can be compared at once.
Texts col(const rt::Array& rows, int e) {
    Texts out;
    for (const Value& r : rows) {
        const Value v = r.as_array().get(e);
        out.push_back(v.is_logical() ? (v.logical_value() ? "T" : "F") : rt::rtrim(rt::string_or_empty(v)));
    }
    return out;
}

// One TSC job of the default label file, the supplier left empty.
std::string tsc_job(const std::string& lot, const std::string& batch, const std::string& expiry,
                    const std::string& mrp) {
    // The company name has to equal MCOMPNAME in save_tsc_setup, its two inner blanks included, or
    // no job would match.
    return labelstreams::tsc_job("OM  PHARMA DISTRIBUTORS", lot, batch, expiry, mrp);
}

// The robot and the label set-up of both editions' windows.
class LabelWindowRobot : public tablestest::CheckedTablesFixture {
protected:
    std::unique_ptr<gui::test::Robot> robot;
    std::unique_ptr<testkit::BoxLog> boxes;
    // Titles of the answered selection windows in the order they opened.
    std::vector<std::string> captions;

    void SetUp() override {
        CheckedTablesFixture::SetUp();
        // The tests create windows and devices by class name, so the classes have to be registered
        // first.
        trade_windows::register_classes();
        robot = std::make_unique<gui::test::Robot>();
        boxes = std::make_unique<testkit::BoxLog>();
        rt::settings().date_format = "DD/MM/YYYY";
        // A fixed date keeps the result independent of the day the tests run.
        set_global("IDATE"_sym, date(2026, 4, 1));
        set_global("MACHINEID"_sym, Value("LABEL1"));
        set_global("PRINTERPORT"_sym, Value("LPT1"));
        set_global("PRNSETUPSTR"_sym, Value(""));
    }
    // The label set-up the window's device restores: the TSC printer.
    void save_tsc_setup(const char* device_class) {
        // Saves through a device of its own, so the window's device has to load the set-up back
        // from where SAVEPARAM put it. The class name picks the edition, and the cast to
        // CBARLABELDEVICE holds for both devices.
        auto device = rt::ref_cast<CBARLABELDEVICE>(rt::create(rt::Symbol(device_class), {Value()}));
        device->MCOMPNAME = "OM  PHARMA DISTRIBUTORS";
        device->MPRINTERNAME = "TSC";
        device->LBLFILENAME = "TSC";
        // A failed ASSERT leaves only this helper, though the test is still marked as failed.
        ASSERT_TRUE(device->SAVEPARAM());
    }
    // The expectations are checked while the robot still exists; an answer whose selection window
    // did not open fails the test here. The log and the robot go before the base fixture takes
    // down what lies beneath them.
    void TearDown() override {
        EXPECT_TRUE(robot->all_expectations_met());
        boxes.reset();
        robot.reset();
        CheckedTablesFixture::TearDown();
    }
    gui::HeadlessBackend& headless() { return static_cast<gui::HeadlessBackend&>(gui::Model::get().backend()); }

    // Returns a window that is already shown. It has no owner, where the main window's command
    // passes the main window itself.
    template <class W>
    rt::Ref<W> open_window(const char* cls) {
        auto w = rt::ref_cast<W>(rt::create(rt::Symbol(cls), {Value(), Value(false), Value(false)}));
        rt::send(*w, gui::msg::EXPOSE());
        return w;
    }
    // The controls sit on the parameter window and not on the label window object, so that is what
    // the robot drives. The cast result is dereferenced unchecked, which makes EXPOSE a
    // precondition.
    Dialog driver(rt::Object& w) {
        return robot->driver(*dynamic_cast<gui::WINDOW*>(rt::access(w, "PARAMWINDOW"_sym).object_value()));
    }
    // The next selection window: the rows given (1-based, ascending) have
    // their tick turned over, then OK.
    void answer(std::vector<int> toggled = {}, bool ok = true) {
        // The handler runs during a later click, after answer has returned, so it holds copies of
        // its arguments.
        robot->on_modal(Match::cls("SELECTIONWINDOW"), [this, toggled, ok](Dialog& d) {
            captions.push_back(d.window().caption());
            auto& list = dynamic_cast<ui::MULTISELECTIONBROWSER&>(d.control("SELECTIONLIST"));
            // Finds the current row by the code in its first place, which works as long as the
            // codes in a list differ; 0 means that no row matched.
            auto position = [&list] {
                const Value cur = rt::access(Value(&list), "CURRENTRETURN"_sym);
                const rt::Array rows = rt::access(Value(&list), "ARETURN"_sym).as_array();
                for (size_t i = 1; i <= rows.size(); ++i)
                    if (rt::exact_equal(rows.get(i).as_array().get(1), cur.as_array().get(1)))
                        return static_cast<int>(i);
                return 0;
            };
            for (int r : toggled) {
                d.focus("SELECTIONLIST");
                // Moves from wherever the cursor stands: from row 1 to row 3 takes two Down keys.
                // The guard ends the loop after 50 keys, so a list that does not move fails the
                // check below and does not hang the test.
                for (int guard = 0; position() != r && guard < 50; ++guard)
                    d.key(position() < r ? gui::VK_DOWN : gui::VK_UP);
                ASSERT_EQ(position(), r);
                d.click("PBSELECT");
            }
            d.click(ok ? "PBOK" : "PBEXIT");
        });
    }
    // The accelerator mark stays in the text, which lets a test tell "Compa&ny List..." from the
    // "Company List..." that VALIDPRINTORD sets.
    static std::string caption_of(Dialog& d, const char* name) {
        return rt::string_or_empty(rt::access(Value(&d.control(name)), gui::msg::CAPTION()));
    }
    // The label window the main window's command showed, NIL when none.
    static gui::WINDOW* shown_label_window() {
        // The command answers only TRUE, so the window it opened has to be found by its caption.
        for (gui::WINDOW* win : gui::model().top_windows())
            if (win->caption() == "Bar Code Labels") return win;
        return nullptr;
    }
};

// The rows are entered in another order than the indexes give, so a list read in file order would
// fail the tests.
class BarcodeLabelWindow : public LabelWindowRobot {
protected:
    const char* edition() const override { return "QX"; }

    void SetUp() override {
        LabelWindowRobot::SetUp();
        // The trailing blanks must not reach the captions, which the tests expect as "Salt
        // List..." and "Salt LIST".
        set_sys("GENERICPRMPT"_sym, Value("Salt           "));
        // Pairs class and file name as POSTINIT does, so the rows land in the file the window
        // opens.
        auto products = open("C_PD1MST", Value(2), Value("PRODUCT"));
        // P3 has no shelf, P6 no generic name and P10 no category, so each of these modes leaves
        // out a different product. P7 and P10 share a group, and their shelves differ only in
        // case.
        struct P {
            const char* code;
            const char* name;
            const char* group;
            const char* shelf;
            const char* generic;
            const char* category;
        } rows[] = {{"P7", "PARA  500 TAB", "G1", "r 4", "GN1", "C1"},
                    {"P10", "AMOXY 250 CAP", "G1", "R 4", "GN2", ""},
                    {"P3", "CROCIN  DROPS", "G2", "", "GN1", "C2"},
                    {"P6", "DOLO  650", "G3", "A1", "", "C1"}};
        for (const P& p : rows)
            add(*products, {{"PDCODE", Value(p.code)},
                            {"PDNAME", Value(p.name)},
                            {"PDPACKING", Value("10'S")},
                            {"PDGPCODE", Value(p.group)},
                            {"PDSHELFID", Value(p.shelf)},
                            {"PDGENCODE", Value(p.generic)},
                            {"PDCATCD", Value(p.category)}});
        products->CLOSE();
        auto groups = open("GROUP");
        for (auto [code, name] :
             {std::pair{"G2", "CIPLA  LTD"}, std::pair{"G1", "ALKEM LABS"}, std::pair{"G3", "BHARAT SERUMS"}})
            add(*groups, {{"GPCODE", Value(code)}, {"GPNAME", Value(name)}});
        groups->CLOSE();
        auto batches = open("C_BATCH", Value(2), Value("BATCH"));
        // The stock gives the number of labels: two for B1, one each for 10 and 9, none for B0 and
        // Z1. The five of X1 must not show up when P10 is left unticked. Batch 10 is entered
        // before 9, so the order of the labels has to come from the index.
        struct B {
            const char* product;
            const char* number;
            double stock;
            int lot;
            double mrp;
            Value expiry;
        } lots[] = {{"P7", "B1", 2, 1234, 45, date(2027, 3, 31)},
                    {"P3", "10", 1, 77, 30.5, date(2026, 12, 31)},
                    {"P3", "9", 1, 76, 30.5, date(2026, 11, 30)},
                    {"P3", "B0", 0, 78, 30.5, date(2026, 11, 30)},
                    {"P10", "X1", 5, 90, 12, date(2027, 1, 31)},
                    {"P6", "Z1", 0, 91, 20, date(2027, 1, 31)}};
        for (const B& b : lots)
            add(*batches, {{"BHPDCODE", Value(b.product)},
                           {"BHNO", Value(b.number)},
                           {"BHCURQTY", Value(b.stock)},
                           {"BHSTOCKDT", date(2026, 3, 10)},
                           {"LOTNO", Value(b.lot)},
                           {"BHMRP", Value(b.mrp)},
                           {"BHEXPIRY", b.expiry}});
        batches->CLOSE();
        for (const char* t : {"SUPPLIER", "C_PDMST"}) check(t);
        auto generics = open("GENMAST");
        // Entered as GN2, GN1; the names differ in letter case as well, which matters for the
        // order expected later.
        for (auto [code, name] : {std::pair{"GN2", "amoxycillin"}, std::pair{"GN1", "PARACETAMOL"}})
            add(*generics, {{"GENCODE", Value(code)}, {"GENNAME", Value(name)}});
        generics->CLOSE();
        auto categories = open("CATMST");
        for (auto [code, name] : {std::pair{"C2", "DROPS"}, std::pair{"C1", "TABLETS"}})
            add(*categories, {{"PDCATCD", Value(code)}, {"PDCATNAME", Value(name)}});
        categories->CLOSE();
        save_tsc_setup("CBARLABELDEVICE");
    }
    rt::Ref<CBARCODEPRINT> open_window() { return LabelWindowRobot::open_window<CBARCODEPRINT>("CBARCODEPRINT"); }
};

TEST_F(BarcodeLabelWindow, OkPrintsALabelForEveryUnitOfStockOfEachBatchOfThePickedProducts) {
    auto w = open_window();
    Dialog d = driver(*w);
    EXPECT_EQ(d.window().caption(), "Bar Code Labels");
    EXPECT_EQ(rt::string_or_empty(d.peek("PRINTBY")), "G");
    // The companies by name, none ticked: tick ALKEM and CIPLA.
    answer({1, 3});
    d.click("PBCOMPLIST");
    // By name the groups are G1, G3, G2, so toggling rows 1 and 3 picks G1 and G2 and leaves out
    // G3 with its product P6.
    EXPECT_EQ(col(w->MGPNMARR, 1), (Texts{"ALKEM LABS", "BHARAT SERUMS", "CIPLA  LTD"}));
    EXPECT_EQ(col(w->MGPCDARR, 2), (Texts{"T", "F", "T"}));
    // Their products by text; tick CROCIN and PARA.
    answer({2, 3});
    d.click("PBPRODLIST");
    // Sorted by text, AMOXY, CROCIN and PARA. Toggling rows 2 and 3 leaves P10 listed but
    // unticked, so its batch gives no record.
    EXPECT_EQ(col(w->MPDCDARR, 3), (Texts{"P10", "P3", "P7"}));
    EXPECT_EQ(col(w->MPDCDARR, 2), (Texts{"F", "T", "T"}));
    EXPECT_EQ(captions, (Texts{"COMPANY LIST", "PRODUCT LIST"}));
    // The records: batches in index order (9 before 10), the empty batch too.
    const rt::Array records = w->label_records();
    EXPECT_EQ(col(records, 2), (Texts{"9", "10", "B0", "B1"}));
    EXPECT_EQ(col(records, 1), (Texts{"P3", "P3", "P3", "P7"}));
    Texts counts;
    for (const Value& r : records) counts.push_back(std::to_string(r.as_array().get(5).as_long()));
    // Adds up to four labels, the number of jobs expected below; B0 keeps its record but gives no
    // label.
    EXPECT_EQ(counts, (Texts{"1", "1", "0", "2"}));

    // DESTROY sets the window's fields to NIL, while these copies still refer to the table objects
    // and can be asked afterwards whether they are in use.
    const Value products = w->PD1MSTTBL;
    const Value batches = w->BATCHTBL;
    const Value groups = w->GROUPTBL;
    // Leaves only what the following OK sends.
    headless().raw_printed.clear();
    // The run's variables end with the run: none is left to the session.
    const size_t publics = rt::dyn::public_count();
    d.click("PUSHREPOKBUTTON");
    EXPECT_EQ(rt::dyn::public_count(), publics);
    // The run closes the window, and its tables go with it.
    EXPECT_FALSE(d.is_open());
    for (const Value& t : {products, batches, groups}) EXPECT_FALSE(rt::is_true(rt::send(t, "USED"_sym)));
    // The labels go to the port in one piece, the single jobs joined end to end.
    ASSERT_EQ(headless().raw_printed.size(), 1u);
    // The lot is filled up to twelve digits and the batch to ten places, and the expiry shows
    // month and year: lot 76 of batch 9 gives 000000000076. B1 comes twice for its stock of 2.
    const std::string expected = tsc_job("000000000076", "9         ", "11/2026", "30.50") +
                                 tsc_job("000000000077", "10        ", "12/2026", "30.50") +
                                 tsc_job("000000001234", "B1        ", "03/2027", "45.00") +
                                 tsc_job("000000001234", "B1        ", "03/2027", "45.00");
    EXPECT_EQ(headless().raw_printed[0].bytes, expected);
    // The streamed text is evaluated only when the check fails, and then there is a box whose text
    // can be read.
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->boxes.front().text;
}

TEST_F(BarcodeLabelWindow, TheListButtonFollowsTheModeAndAChangeDropsTheTicks) {
    auto w = open_window();
    Dialog d = driver(*w);
    // Before any change of mode the button shows the caption from DRAWWINDOW with its mark;
    // choosing "Group Wise" again in the last case below gives it without.
    EXPECT_EQ(caption_of(d, "PBCOMPLIST"), "Compa&ny List...");
    answer({1});
    d.click("PBCOMPLIST");
    answer({1});
    d.click("PBPRODLIST");
    // Place 3 lists every row, ticked or not: both products of ALKEM, AMOXY before PARA.
    ASSERT_EQ(col(w->MPDCDARR, 3), (Texts{"P10", "P7"}));
    struct Case {
        const char* mode;
        const char* caption;
    } cases[] = {{"Shelf Wise", "Shelf List..."},
                 {"Gen.Name Wise", "Salt List..."},
                 {"Category Wise", "Category List..."},
                 {"Group Wise", "Company List..."}};
    // "Group Wise" comes last, so each step is a real change of mode. The first step is the one
    // with ticks to drop; the later ones check that the list stays empty.
    for (const Case& c : cases) {
        d.select("PRINTBY", c.mode);
        EXPECT_EQ(caption_of(d, "PBCOMPLIST"), c.caption) << c.mode;
        EXPECT_TRUE(w->MGPCDARR.empty()) << c.mode;
        // The products picked before stay.
        EXPECT_EQ(col(w->MPDCDARR, 3), (Texts{"P10", "P7"})) << c.mode;
    }
    // Shelves: "r 4" and "R 4" are one shelf in upper case, ticked at once;
    // the products listed are the one whose shelf is exactly "R 4".
    d.select("PRINTBY", "Shelf Wise");
    answer();
    d.click("PBCOMPLIST");
    // This edition reads the shelves in product code order, and as text P10 comes before P6 and
    // P7, so "R 4" leads. P3 has no shelf and adds no row.
    EXPECT_EQ(col(w->MGPNMARR, 1), (Texts{"R 4", "A1"}));
    EXPECT_EQ(col(w->MGPCDARR, 2), (Texts{"T", "T"}));
    answer({1});
    d.click("PBPRODLIST");
    EXPECT_EQ(col(w->MPDCDARR, 3), (Texts{"P10", "P6"}));
    EXPECT_EQ(captions.back(), "PRODUCT LIST");
    EXPECT_EQ(captions[captions.size() - 2], "SHELF LIST");
    // Generic names by name, each ticked, under the system's prompt.
    d.select("PRINTBY", "Gen.Name Wise");
    answer();
    d.click("PBCOMPLIST");
    EXPECT_EQ(captions.back(), "Salt LIST");
    // In plain byte order a capital P comes before a small a, so this result also shows that the
    // index does not go by letter case.
    EXPECT_EQ(col(w->MGPNMARR, 1), (Texts{"amoxycillin", "PARACETAMOL"}));
    EXPECT_EQ(col(w->MGPCDARR, 1), (Texts{"GN2", "GN1"}));
    EXPECT_EQ(col(w->MGPCDARR, 2), (Texts{"T", "T"}));
    answer();
    d.click("PBPRODLIST");
    // P6 has no generic name and is missing although every name is ticked.
    EXPECT_EQ(col(w->MPDCDARR, 3), (Texts{"P10", "P3", "P7"}));
    // Categories by code; the one unticked in the dialog gives no products.
    d.select("PRINTBY", "Category Wise");
    answer({2});
    d.click("PBCOMPLIST");
    EXPECT_EQ(captions.back(), "CATEGORY LIST");
    // Code order puts C1 TABLETS first, where order by name would begin with DROPS.
    EXPECT_EQ(col(w->MGPNMARR, 1), (Texts{"TABLETS", "DROPS"}));
    EXPECT_EQ(col(w->MGPCDARR, 2), (Texts{"T", "F"}));
    answer();
    d.click("PBPRODLIST");
    // C1 alone is ticked, which gives DOLO and PARA. P3 belongs to the unticked C2, and P10 has no
    // category.
    EXPECT_EQ(col(w->MPDCDARR, 3), (Texts{"P6", "P7"}));
    d.click("PUSHREPEXITBUTTON");
}

// OK without a product list, and OK with a product whose one batch has no
// stock: no labels, which the window says, and no job goes to the printer.
TEST_F(BarcodeLabelWindow, OkWithNoLabelsToPrintSaysSoAndSendsNoJob) {
    for (bool pick : {false, true}) {
        SCOPED_TRACE(pick ? "a product without stock" : "no product list");
        // The log lives as long as the fixture, so the box of the first pass has to go before the
        // second is counted.
        boxes->boxes.clear();
        auto w = open_window();
        Dialog d = driver(*w);
        if (pick) {
            // Row 2 by name is BHARAT SERUMS, whose one product is P6.
            answer({2});
            d.click("PBCOMPLIST");
            answer({1});
            d.click("PBPRODLIST");
            ASSERT_EQ(col(w->MPDCDARR, 3), (Texts{"P6"}));
            // Shows that a record did reach the device, so this pass tests a quantity of 0 and not
            // an empty list once more.
            ASSERT_EQ(w->label_records().size(), 1u);
        }
        headless().raw_printed.clear();
        d.click("PUSHREPOKBUTTON");
        EXPECT_TRUE(headless().raw_printed.empty()) << headless().raw_printed.front().bytes;
        ASSERT_EQ(boxes->boxes.size(), 1u);
        EXPECT_EQ(boxes->boxes[0].text, "There are no labels to print.");
        // Covers both outcomes, a window left open and one closed by the run, so the next pass
        // starts with no window of this one.
        if (d.is_open()) d.click("PUSHREPEXITBUTTON");
    }
}

TEST_F(BarcodeLabelWindow, TheMainWindowCommandOpensTheWindow) {
    const rt::Class& main = tablestest::TESTMAINWINDOW::static_class();
    // The class outlives this test, so the added commands stay on it for tests that run later in
    // the same process.
    trade_windows::add_label_commands(main);
    EXPECT_TRUE(rt::is_true(rt::send(GOMAINWINDOW, "CBARCODEPRINT"_sym)));
    gui::WINDOW* shown = shown_label_window();
    // Fatal on purpose of the lines below, which dereference the pointer.
    ASSERT_NE(shown, nullptr);
    // The parameter window belongs to a second-edition label window.
    EXPECT_NE(dynamic_cast<CBARCODEPRINT*>(rt::access(Value(shown), "EVENTTARGET"_sym).object_value()), nullptr);
    Dialog d = robot->driver(*shown);
    EXPECT_TRUE(d.has("PBBARCODESETUP"));
    d.click("PUSHREPEXITBUTTON");
}

// The first edition's window over its own product, batch and group tables:
// short codes, a blank batch number, shelves that differ in letter case.
class FirstEditionLabelWindow : public LabelWindowRobot {
protected:
    void SetUp() override {
        LabelWindowRobot::SetUp();
        auto products = open("PRODUCT", Value(2));
        // P1 is the beginning of P12, so a walk over the batches that compared only leading
        // characters would run on into the batch of P12.
        struct P {
            const char* code;
            const char* name;
            const char* group;
            const char* shelf;
        } rows[] = {{"P1", "PARA  500 TAB", "G1", "R 4"},
                    {"P12", "COMBIFLAM TAB", "G1", "r 4"},
                    {"P5", "DOLO  650", "G2", "A1"}};
        for (const P& p : rows)
            add(*products, {{"PDCODE", Value(p.code)},
                            {"PDNAME", Value(p.name)},
                            {"PDPACKING", Value("10'S")},
                            {"PDGPCODE", Value(p.group)},
                            {"PDSHELFID", Value(p.shelf)}});
        products->CLOSE();
        auto groups = open("GROUP", Value(2));
        for (auto [code, name] : {std::pair{"G2", "CIPLA  LTD"}, std::pair{"G1", "ALKEM LABS"}})
            add(*groups, {{"GPCODE", Value(code)}, {"GPNAME", Value(name)}});
        groups->CLOSE();
        auto batches = open("BATCH", Value(2));
        // P1 has three units in two batches, one of them without a number, entered here in the
        // reverse of the index order.
        struct B {
            const char* product;
            const char* number;
            double stock;
            int lot;
            Value expiry;
        } lots[] = {{"P1", "7", 1, 502, date(2027, 5, 31)},
                    {"P1", "", 2, 501, date(2027, 2, 28)},
                    {"P12", "X 1", 3, 610, date(2027, 1, 31)}};
        for (const B& b : lots)
            add(*batches, {{"BHPDCODE", Value(b.product)},
                           {"BHNO", Value(b.number)},
                           {"BHCURQTY", Value(b.stock)},
                           {"BHSTOCKDT", date(2026, 3, 10)},
                           {"LOTNO", Value(b.lot)},
                           {"BHMRP", Value(18.0)},
                           {"BHEXPIRY", b.expiry}});
        batches->CLOSE();
        check("SUPPLIER");
        // The first edition's device class saves the set-up here, matching the one its window
        // creates.
        save_tsc_setup("BARLABELDEVICE");
    }
    rt::Ref<BARCODEPRINT> open_window() { return LabelWindowRobot::open_window<BARCODEPRINT>("BARCODEPRINT"); }
};

TEST_F(FirstEditionLabelWindow, OkPrintsTheStockOfThePickedProductsThroughTheFirstEditionsDevice) {
    auto w = open_window();
    // Asks the runtime class by name, because a C++ cast to CBARLABELDEVICE would hold for either
    // edition's device.
    EXPECT_TRUE(w->OBLD.is_object() && rt::is_instance_of(*w->OBLD.object_value(), "BARLABELDEVICE"_sym));
    Dialog d = driver(*w);
    EXPECT_EQ(d.window().caption(), "Bar Code Labels");
    // The groups by name with their names in the pick rows, none ticked.
    answer({1});
    d.click("PBCOMPLIST");
    EXPECT_EQ(col(w->MGPNMARR, 1), (Texts{"ALKEM LABS", "CIPLA  LTD"}));
    EXPECT_EQ(col(w->MGPCDARR, 1), (Texts{"G1", "G2"}));
    EXPECT_EQ(col(w->MGPCDARR, 2), (Texts{"T", "F"}));
    // Only this edition's group rows carry the name in a third place.
    EXPECT_EQ(col(w->MGPCDARR, 3), (Texts{"ALKEM LABS", "CIPLA  LTD"}));
    // ALKEM's products by text; tick PARA only.
    answer({2});
    d.click("PBPRODLIST");
    // COMBIFLAM comes before PARA by text, so row 2 is P1 although its code is the smaller one.
    EXPECT_EQ(col(w->MPDCDARR, 3), (Texts{"P12", "P1"}));
    EXPECT_EQ(captions, (Texts{"GROUP LIST", "PRODUCT LIST"}));
    // The blank batch comes first in the index, then batch 7.
    const rt::Array records = w->label_records();
    EXPECT_EQ(col(records, 2), (Texts{"", "7"}));

    headless().raw_printed.clear();
    // The run's variables end with the run: none is left to the session.
    const size_t publics = rt::dyn::public_count();
    d.click("PUSHREPOKBUTTON");
    EXPECT_EQ(rt::dyn::public_count(), publics);
    EXPECT_FALSE(d.is_open());
    ASSERT_EQ(headless().raw_printed.size(), 1u);
    // The batch without a number prints as ten blanks, twice for its stock of 2, followed by batch
    // 7 once. The three units of P12 are absent because it was not ticked, and a price of 18
    // prints as 18.00.
    const std::string expected = tsc_job("000000000501", "          ", "02/2027", "18.00") +
                                 tsc_job("000000000501", "          ", "02/2027", "18.00") +
                                 tsc_job("000000000502", "7         ", "05/2027", "18.00");
    EXPECT_EQ(headless().raw_printed[0].bytes, expected);
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->boxes.front().text;
}

TEST_F(FirstEditionLabelWindow, ShelvesComeInShelfOrderAndTheGenericButtonKeepsItsOwnCaption) {
    auto w = open_window();
    Dialog d = driver(*w);
    d.select("PRINTBY", "Gen.Name Wise");
    EXPECT_EQ(caption_of(d, "PBCOMPLIST"), "Genric List...");
    d.select("PRINTBY", "Shelf Wise");
    answer();
    d.click("PBCOMPLIST");
    EXPECT_EQ(captions.back(), "SHELF LIST");
    // Shelf order starts with A1, where code order P1, P12, P5 would start with "R 4". The "r 4"
    // of P12 joins the "R 4" row.
    EXPECT_EQ(col(w->MGPNMARR, 1), (Texts{"A1", "R 4"}));
    EXPECT_EQ(col(w->MGPCDARR, 2), (Texts{"T", "T"}));
    d.click("PUSHREPEXITBUTTON");
}

TEST_F(FirstEditionLabelWindow, TheMainWindowCommandOpensTheFirstEditionsWindow) {
    trade_windows::add_label_commands(tablestest::TESTMAINWINDOW::static_class());
    EXPECT_TRUE(rt::is_true(rt::send(GOMAINWINDOW, "BARCODEPRINT"_sym)));
    gui::WINDOW* shown = shown_label_window();
    ASSERT_NE(shown, nullptr);
    // Both editions use the same caption, so the type of the event target is what shows which
    // window was opened.
    EXPECT_NE(dynamic_cast<BARCODEPRINT*>(rt::access(Value(shown), "EVENTTARGET"_sym).object_value()), nullptr);
    Dialog d = robot->driver(*shown);
    EXPECT_TRUE(d.has("PBBARCODESETUP"));
    d.click("PUSHREPEXITBUTTON");
}

}  // namespace barcodeprint_test
