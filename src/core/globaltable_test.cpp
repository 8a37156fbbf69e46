#include "core/globaltable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <set>

#include "core/curcompany.h"
#include "core/globalconst.h"
#include "core/register.h"
#include "core/testkit.h"
#include "platform/dbf/cdx.h"
#include "platform/dbf/table.h"
#include "platform/dbf/workarea.h"
#include "platform/os/writefault/writefault.h"
#include "platform/runtime/strfuncs.h"

using namespace testkit;
using rt::Value;

namespace {

// An entry window as the number table sees it: the numbers of its stored
// documents, and the control that shows the document number.
class TESTFORM : public rt::Object {
    RT_CLASS(TESTFORM)
public:
    std::set<long> stored;
    rt::Value GLOBALNOCTRL;
    rt::Value GLOBALUNIQUECHECK(rt::Args a) {
        return Value(stored.count(static_cast<long>(a[0].as_number())) == 0);
    }
};

const rt::Class& TESTFORM::static_class() {
    static const rt::Class& c = rt::ClassDef<TESTFORM>("TESTFORM")
                                    .creatable()
                                    .ivar("GLOBALNOCTRL", &TESTFORM::GLOBALNOCTRL)
                                    .method("GLOBALUNIQUECHECK", &TESTFORM::GLOBALUNIQUECHECK)
                                    .build();
    return c;
}

class TESTNOCTRL : public rt::Object {
    RT_CLASS(TESTNOCTRL)
public:
    rt::Value VALUE, OWNER;
};

const rt::Class& TESTNOCTRL::static_class() {
    static const rt::Class& c = rt::ClassDef<TESTNOCTRL>("TESTNOCTRL")
                                    .creatable()
                                    .ivar("VALUE", &TESTNOCTRL::VALUE)
                                    .ivar("OWNER", &TESTNOCTRL::OWNER)
                                    .build();
    return c;
}

struct Row {
    std::string trnid, userid, sr, no;
    bool operator==(const Row& o) const { return trnid == o.trnid && userid == o.userid && sr == o.sr && no == o.no; }
};

std::string zeros(long n) { return rt::padl(std::to_string(n), 40, '0'); }
std::string pad15(const std::string& s) { return rt::padr(s, 15); }

class NumberTable : public CoreFixture {
protected:
    TempDir dir;
    rt::Ref<GLOBALCONSTCLASS> settings;
    rt::Ref<TESTFORM> form;
    rt::Ref<TESTNOCTRL> ctrl;
    const std::string window = "PC1          \x81\x81";

    void SetUp() override {
        core::register_classes();
        TESTFORM::static_class();
        TESTNOCTRL::static_class();
        rt::settings().default_dir = dir.win();
        settings = rt::ref_cast<GLOBALCONSTCLASS>(rt::create("GLOBALCONSTCLASS"_sym));
        settings->MACHINEID = Value(pad15("PC1"));
        GOGLOBALCONST = Value(settings);
        form = rt::Ref<TESTFORM>(new TESTFORM);
        ctrl = rt::Ref<TESTNOCTRL>(new TESTNOCTRL);
        ctrl->OWNER = Value(form);
        ctrl->VALUE = Value(1);
    }
    void TearDown() override {
        GLOBALCLOSE();
        if (other_) other_->close();
        CoreFixture::TearDown();
    }

    GLOBALTABLE& table() {
        if (!GOGLOBALTABLE.is_object()) {
            EXPECT_TRUE(GLOBALOPEN());
        }
        return *dynamic_cast<GLOBALTABLE*>(GOGLOBALTABLE.object_value());
    }
    // The rows of the file (not deleted), read through a handle of its own.
    std::vector<Row> rows() {
        std::vector<Row> out;
        auto a = dbf::WorkArea::open(dir.file("GLOBAL.DBF"), dbf::OpenOptions{true, true, false, "CHECKROWS"});
        for (a->go_top(); !a->eof(); a->skip(1))
            out.push_back({std::string(a->get(1).string_value()), std::string(a->get(2).string_value()),
                           std::string(a->get(3).string_value()), std::string(a->get(4).string_value())});
        a->close();
        return out;
    }
    // Another station that has the table open (so this one does not clean it).
    std::shared_ptr<dbf::WorkArea> other_;
    void other_station() {
        if (!other_) other_ = dbf::WorkArea::open(dir.file("GLOBAL.DBF"), dbf::OpenOptions{true, true, false, "OTHERST"});
    }

    // Writes rows straight into the file (the table closed); with `keep`
    // another station keeps the table open afterwards.
    void put_rows(const std::vector<Row>& list, bool keep = true) {
        GLOBALCLOSE();
        if (!dir.exists("GLOBAL.DBF")) {
            GLOBALOPEN();
            GLOBALCLOSE();
        }
        auto a = dbf::WorkArea::open(dir.file("GLOBAL.DBF"), dbf::OpenOptions{false, false, true, "PUTROWS"});
        for (const Row& r : list) {
            a->append();
            a->put(1, Value(r.trnid));
            a->put(2, Value(r.userid));
            a->put(3, Value(r.sr));
            a->put(4, Value(r.no));
        }
        a->close();
        if (keep) other_station();
    }
    bool generate(const std::string& user, long proposed, const char* series = "SI") {
        ctrl->VALUE = Value(proposed);
        return table().GENERATENO(Value(user), Value(ctrl), Value(series));
    }
    long value() const { return static_cast<long>(ctrl->VALUE.number_value()); }
};

}  // namespace

TEST_F(NumberTable, FirstNumberOfAnEmptyTable) {
    ASSERT_TRUE(generate(window, 1));
    EXPECT_EQ(value(), 1);
    EXPECT_EQ(rows(), (std::vector<Row>{{"A", window, "SI   ", zeros(1)}}));
    EXPECT_EQ(form->GLOBALNOCTRL.object_value(), ctrl.get());
    EXPECT_TRUE(dir.exists("GLOBAL.CDX"));
}

TEST_F(NumberTable, NumbersBeingEnteredAreNotHandedOutTwice) {
    put_rows({{"A", pad15("OTHER"), "SI   ", zeros(7)}, {"A", pad15("OTHER"), "CM   ", zeros(50)}});
    ASSERT_TRUE(generate(window, 5));
    EXPECT_EQ(value(), 8);
    ASSERT_TRUE(generate("WIN2", 10));
    EXPECT_EQ(value(), 10);
    // The window keeps its number while no document uses it.
    ASSERT_TRUE(generate(window, 3));
    EXPECT_EQ(value(), 8);
    // Once a document was stored with it, the window gets a new one.
    form->stored.insert(8);
    ASSERT_TRUE(generate(window, 9));
    EXPECT_EQ(value(), 11);
    size_t held = 0;
    for (const Row& r : rows()) held += r.trnid == "A" && r.userid == pad15(window);
    EXPECT_EQ(held, 1u);
}

TEST_F(NumberTable, PendingNumbersAreReused) {
    put_rows({{"P", pad15("OLD"), "SI   ", zeros(3)},
              {"P", pad15("OLD"), "SI   ", zeros(9)},
              {"P", pad15("OLD"), "SI   ", zeros(2)}});
    form->stored.insert(2);  // 2 was used by a document meanwhile
    ASSERT_TRUE(generate(window, 8));
    EXPECT_EQ(value(), 3);
    std::vector<Row> r = rows();
    EXPECT_NE(std::find(r.begin(), r.end(), Row{"A", window, "SI   ", zeros(3)}), r.end());
    EXPECT_NE(std::find(r.begin(), r.end(), Row{"P", pad15("OLD"), "SI   ", zeros(9)}), r.end());
    EXPECT_NE(std::find(r.begin(), r.end(), Row{"C", pad15("OLD"), "SI   ", zeros(2)}), r.end());
}

TEST_F(NumberTable, RegisteringAndGivingBackNumbers) {
    GLOBALTABLE& t = table();
    EXPECT_TRUE(t.ADDREC(Value(window), Value(false), Value("SI"), Value(""), Value(ctrl)));
    EXPECT_TRUE(t.ADDREC(Value(window), Value(false), Value("SI"), Value(0), Value(ctrl)));
    EXPECT_TRUE(rows().empty());

    ASSERT_TRUE(t.ADDREC(Value("WIN2"), Value(false), Value("SI"), Value(7), Value(ctrl)));
    EXPECT_FALSE(t.ADDREC(Value(window), Value(true), Value("SI"), Value(7), Value(ctrl)));
    ASSERT_EQ(ui.count("error"), 1u);
    EXPECT_EQ(ui.shown[0].text, "Same Value is being used at other node ; " + pad15("WIN2") + "\r\n" + zeros(7) +
                                    "\r\n" + "Please change it to new Value." + "      8");

    // The same holder moves its row to another number.
    ASSERT_TRUE(t.ADDREC(Value("WIN2"), Value(false), Value("SI"), Value(12), Value(ctrl)));
    EXPECT_EQ(rows(), (std::vector<Row>{{"M", pad15("WIN2"), "SI   ", zeros(12)}}));

    // Given back: an edit frees its slot, an abandoned new document's number waits.
    EXPECT_TRUE(t.DELREC(Value("WIN2"), Value(false), Value("SI"), Value(12), Value(false), Value("T")));
    EXPECT_EQ(rows()[0].trnid, "C");
    ASSERT_TRUE(generate(window, 20));
    EXPECT_EQ(rows().size(), 1u);  // the free slot was used
    EXPECT_TRUE(t.DELREC(Value(window), Value(true), Value("SI"), Value(20), Value(false), Value("T")));
    EXPECT_EQ(rows()[0].trnid, "P");
    EXPECT_TRUE(t.DELREC(Value(window), Value(true), Value("SI"), Value(20), Value(true), Value("T")));
    EXPECT_EQ(rows()[0].trnid, "P");  // no appending row of that number is left
}

TEST_F(NumberTable, SameNumberHeldByTwoWindowsOfOneStation) {
    GLOBALTABLE& t = table();
    ASSERT_TRUE(t.ADDREC(Value("AAA"), Value(true), Value("SI"), Value(5), Value(ctrl)));
    ASSERT_TRUE(t.ADDREC(Value("ZZZ"), Value(true), Value("SI"), Value(6), Value(ctrl)));
    // The window sorting after the holder is refused as well as the one before it.
    EXPECT_FALSE(t.SEEKINGLOBAL(Value("ZZZ"), Value(true), Value("SI"), Value(5), Value(ctrl), Value(false)));
    EXPECT_FALSE(t.SEEKINGLOBAL(Value("A"), Value(true), Value("SI"), Value(6), Value(ctrl), Value(false)));
    EXPECT_TRUE(t.SEEKINGLOBAL(Value("AAA"), Value(true), Value("SI"), Value(5), Value(ctrl), Value(false)));
    EXPECT_TRUE(ui.shown.empty());
}

TEST_F(NumberTable, FirstStationCleansTheTable) {
    put_rows({{"A", pad15("GONE"), "SI   ", zeros(4)},
              {"M", pad15("GONE"), "SI   ", zeros(5)},
              {"C", pad15("GONE"), "SI   ", zeros(6)},
              {"A", "PC1          \x81\x81", "GLBMI", rt::padr("X-WINDOW", 40)},
              {"P", pad15("GONE"), "SI   ", zeros(7)},
              {"P", pad15("GONE"), "SI   ", std::string(40, '9')}},
             false);
    // While another station has it open nothing changes.
    auto other = dbf::WorkArea::open(dir.file("GLOBAL.DBF"), dbf::OpenOptions{true, true, false, "OTHER"});
    ASSERT_TRUE(GLOBALOPEN());
    EXPECT_EQ(rows().size(), 6u);
    GLOBALCLOSE();
    other->close();
    ASSERT_TRUE(GLOBALOPEN());
    EXPECT_EQ(rows(), (std::vector<Row>{{"P", pad15("GONE"), "SI   ", zeros(4)},
                                        {"P", pad15("GONE"), "SI   ", zeros(7)},
                                        {"C", pad15("GONE"), "SI   ", std::string(40, '9')}}));
    EXPECT_TRUE(table().used());
}

TEST_F(NumberTable, RowsShownToTheUser) {
    put_rows({{"A", "PC1          \x81\x82", "SI   ", zeros(120)}, {"X", pad15("PC1"), "SI   ", zeros(0)}});
    GLOBALTABLE& t = table();
    t.go_top();
    EXPECT_EQ(t.NUMBERVALUE(), rt::padr("120", 40));
    EXPECT_EQ(t.TRNIDDESC(), "Appending ");
    EXPECT_EQ(t.USERIDDESC(), "PC1           2");
    t.skip(1);
    EXPECT_EQ(t.NUMBERVALUE(), std::string(40, ' '));
    EXPECT_EQ(t.TRNIDDESC(), std::string(10, ' '));
    EXPECT_EQ(t.USERIDDESC(), "PC1          " + std::string(2, ' '));
    EXPECT_EQ(t.SET_VALUE(Value(12.7)), 12);
    EXPECT_EQ(rt::access(t, "VALUE"_sym).long_value(), 12);
    EXPECT_EQ(rt::access(t, "OWNER"_sym).object_value(), &t);
    EXPECT_EQ(t.GLOBALMIDSR(), "GLBMI");
}

TEST_F(NumberTable, StationLogOffMakesItsRowsPending) {
    put_rows({{"A", pad15("PC1"), "SI   ", zeros(1)},
              {"A", "PC1          \x81\x81", "SI   ", zeros(2)},
              {"A", pad15("PC2"), "SI   ", zeros(3)},
              {"M", pad15("PC1"), "SI   ", zeros(4)}});
    EXPECT_TRUE(table().UPDATEGLOBAL(Value("PC1            ")));
    std::vector<Row> r = rows();
    EXPECT_EQ(r[0].trnid, "P");
    EXPECT_EQ(r[1].trnid, "P");
    EXPECT_EQ(r[2].trnid, "A");
    EXPECT_EQ(r[3].trnid, "M");
    EXPECT_TRUE(table().FILTERUSUAL().is_nil());
    EXPECT_EQ(table().GETFROMGLOBAL(Value(false), Value("SI")), zeros(4));
    EXPECT_EQ(table().GETFROMGLOBAL(Value(true), Value("SI")), "");
}

TEST_F(NumberTable, WindowIds) {
    GLOBALTABLE& t = table();
    const std::string key = rt::padr("SIFORM SIHDR-WINDOW", 40);
    std::string first = t.GENMACHINEID(Value(key));
    EXPECT_EQ(first, "PC1          \x81\x81");
    std::string second = t.GENMACHINEID(Value(key));
    EXPECT_EQ(second, "PC1          \x81\x82");
    EXPECT_EQ(t.GENMACHINEID(Value(rt::padr("OTHER-WINDOW", 40))), first);  // ids count per window key
    EXPECT_TRUE(t.DELMACHINEID(Value(key), Value(first)));
    EXPECT_EQ(t.GENMACHINEID(Value(key)), first);
    size_t rows_now = rows().size();
    EXPECT_EQ(rows_now, 3u);  // the freed slot was taken again
}

// A number claim's id and a window's at one station: never the same, in
// whichever order they are given, since both register numbers of one
// series (a voucher window's and a voucher writer's).
TEST_F(NumberTable, AClaimsIdIsNoWindowsId) {
    GLOBALTABLE& t = table();
    const std::string window = rt::padr("VOUCHERWINDOW VHEADER", 40);
    const std::string first = t.GENMACHINEID(Value(window));
    const std::string claim = t.GENMACHINEID(Value(GLOBALTABLE::kClaimIdKey));
    EXPECT_NE(claim, first);
    const std::string second = t.GENMACHINEID(Value(window));
    EXPECT_NE(second, claim);
    EXPECT_NE(second, first);
}

TEST_F(NumberTable, MaintenanceMarkers) {
    GLOBALTABLE& t = table();
    EXPECT_TRUE(t.SEEKSTRUINDEXINGLOBAL(Value("INDEX"), Value()));
    EXPECT_TRUE(t.ADDSTRUINDEXINGLOBAL(Value("INDEX"), Value()));
    // Refused even when the marker is this station's own.
    EXPECT_FALSE(t.SEEKSTRUINDEXINGLOBAL(Value("INDEX"), Value()));
    EXPECT_EQ(ui.shown.back().caption, "Warning");
    EXPECT_EQ(ui.shown.back().text, "Software Run Indexing\r\nCan't continue");
    EXPECT_FALSE(t.ADDSTRUINDEXINGLOBAL(Value("STRUC"), Value()));
    EXPECT_EQ(ui.shown.back().text, "Software Run Indexing\r\nCan't continue");
    EXPECT_TRUE(t.SEEKSTRUINDEXINGLOBAL(Value("STRUC"), Value()));
    EXPECT_TRUE(t.DELSTRUINDEXINGLOBAL(Value("INDEX"), Value()));
    EXPECT_TRUE(t.SEEKSTRUINDEXINGLOBAL(Value("INDEX"), Value()));
    EXPECT_TRUE(t.ADDSTRUINDEXINGLOBAL(Value("STRUC"), Value()));
    EXPECT_FALSE(t.ADDSTRUINDEXINGLOBAL(Value("INDEX"), Value()));
    EXPECT_EQ(ui.shown.back().text, "Run Structure Verify on\r\nCan't continue");
    EXPECT_FALSE(t.SEEKSTRUINDEXINGLOBAL(Value("STRUC"), Value()));
    EXPECT_EQ(ui.shown.back().text, "Run Structure Verify on\r\nCan't continue");
    // Nothing to free: nothing changes.
    size_t before = rows().size();
    EXPECT_TRUE(t.DELSTRUINDEXINGLOBAL(Value("BKUP "), Value()));
    EXPECT_EQ(rows().size(), before);
}

TEST_F(NumberTable, BackupMarkers) {
    const std::string here = core::network_name();
    put_rows({{"A", rt::padr("FARPC", 13) + "  ", "BKUP ", zeros(0).substr(0, 35) + "FARPC"}});
    GLOBALTABLE& t = table();
    EXPECT_FALSE(t.SEEKSTRUINDEXINGLOBAL(Value("BKUP "), Value()));
    EXPECT_EQ(ui.shown.back().text, "Please Login Into \r\nMachine : FARPC\r\nelse wait for \r\nBackup to finished on\r\n"
                                    "FARPC        \r\nMachine");
    GLOBALCLOSE();
    // This station's own marker, left from an earlier run, is freed.
    other_->close();
    other_.reset();
    auto a = dbf::WorkArea::open(dir.file("GLOBAL.DBF"), dbf::OpenOptions{false, false, true, "PUTROWS"});
    for (a->go_top(); !a->eof(); a->skip(1)) a->delete_record();
    a->append();
    a->put(1, Value("A"));
    a->put(2, Value(rt::padr(here, 15)));
    a->put(3, Value("BKUP "));
    a->put(4, Value(core::number_key(Value(here))));
    a->close();
    other_station();
    EXPECT_TRUE(table().SEEKSTRUINDEXINGLOBAL(Value("BKUP "), Value()));
    std::vector<Row> r = rows();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].trnid, "C");
    // Registered twice for the same company: one marker.
    EXPECT_TRUE(table().ADDSTRUINDEXINGLOBAL(Value("BKUP "), Value(here)));
    EXPECT_TRUE(table().ADDSTRUINDEXINGLOBAL(Value("BKUP "), Value(here)));
    size_t markers = 0;
    for (const Row& row : rows()) markers += row.trnid == "A" && row.sr == "BKUP ";
    EXPECT_EQ(markers, 1u);
}

TEST_F(NumberTable, TwoProcessesNeverGetTheSameNumber) {
    ASSERT_TRUE(GLOBALOPEN());
    GLOBALCLOSE();
    const int per_child = 25;
    int go[2];
    ASSERT_EQ(::pipe(go), 0);
    auto worker = [&](const char* tag) {
        return spawn([&, tag] {
            char c;
            if (::read(go[0], &c, 1) != 1) return 3;
            core::register_classes();
            if (!GLOBALOPEN()) return 1;
            auto* t = dynamic_cast<GLOBALTABLE*>(GOGLOBALTABLE.object_value());
            for (int i = 0; i < per_child; ++i) {
                ctrl->VALUE = Value(1);
                std::string user = std::string(tag) + std::to_string(i);
                if (!t->GENERATENO(Value(user), Value(ctrl), Value("SI"))) return 2;
            }
            GLOBALCLOSE();
            return 0;
        });
    };
    pid_t a = worker("A"), b = worker("B");
    // This station has the table open, as the first station of a company does.
    auto mine = dbf::WorkArea::open(dir.file("GLOBAL.DBF"), dbf::OpenOptions{true, true, false, "MINE"});
    ASSERT_EQ(::write(go[1], "gg", 2), 2);
    EXPECT_EQ(wait_for(a), 0);
    EXPECT_EQ(wait_for(b), 0);
    mine->close();
    std::set<std::string> numbers;
    for (const Row& r : rows()) {
        EXPECT_EQ(r.trnid, "A");
        numbers.insert(r.no);
    }
    EXPECT_EQ(numbers.size(), 2u * per_child);
    EXPECT_EQ(*numbers.rbegin(), zeros(2 * per_child));
}

TEST_F(NumberTable, FileLockHeldElsewhereAllotsNothing) {
    put_rows({{"A", pad15("PC2"), "SI   ", zeros(3)}});
    ASSERT_TRUE(other_->flock());
    EXPECT_FALSE(generate(window, 5));
    EXPECT_TRUE(ui.showed("error", "Could not lock Global Table to generate new no.\r\n"
                                   "Please retry the operation\r\nelse reload the program"));
    EXPECT_EQ(value(), 5);  // the control keeps its value
    other_->unlock();
    EXPECT_EQ(rows().size(), 1u);
    EXPECT_TRUE(generate(window, 5));
    EXPECT_EQ(value(), 5);
}

// Another station holds the whole table for a moment (it hands out a
// number): the lock is waited for in rounds, the clerk asked after each
// whether to keep trying, and the number given once the table is free.
TEST_F(NumberTable, AFileLockHeldElsewhereForAWhileIsWaitedFor) {
    put_rows({{"A", pad15("PC2"), "SI   ", zeros(3)}});
    ASSERT_TRUE(other_->flock());
    int sleeps = 0;
    ui.on_sleep = [&] {
        if (++sleeps == 3) other_->unlock();
    };
    EXPECT_TRUE(generate(window, 5));
    EXPECT_EQ(value(), 5);
    EXPECT_EQ(ui.count("error"), 0u);
    EXPECT_EQ(ui.count("yesno"), 0u);
    // Held through a whole round: the clerk keeps trying once.
    ASSERT_TRUE(other_->flock());
    sleeps = 0;
    ui.on_sleep = [&] {
        if (++sleeps == 25) other_->unlock();
    };
    ui.yes_no_answers.push_back(true);
    ctrl->VALUE = Value(9);
    EXPECT_TRUE(table().GENERATENO(Value(pad15("PC3")), Value(ctrl), Value("SI")));
    EXPECT_EQ(value(), 9);
    EXPECT_TRUE(ui.showed("yesno", "Keep Trying to lock Global Table ?"));
    EXPECT_EQ(ui.count("error"), 0u);
    ui.on_sleep = nullptr;
}

TEST_F(NumberTable, NoWindowIdWhenNoRowCanBeAdded) {
    GLOBALTABLE& t = table();
    const std::string key = rt::padr("SIFORM SIHDR-WINDOW", 40);
    // Another station holds the append lock; there is no free slot.
    testkit::OtherStation other(dir.file("GLOBAL.DBF"), true);
    ASSERT_TRUE(other.ready());
    EXPECT_EQ(t.GENMACHINEID(Value(key)), pad15("PC1"));  // the machine id: no window id allotted
    EXPECT_TRUE(ui.showed("error", "Machine Id not generated\r\nQuit from all nodes\r\nand reload the program"));
    EXPECT_TRUE(rows().empty());
    EXPECT_EQ(other.release(), 0);
    // With the lock gone the id is allotted.
    EXPECT_EQ(t.GENMACHINEID(Value(key)), "PC1          \x81\x81");
}

// The first station's clean-up killed at each of its steps (the table layer's
// pack among them): every later opening finds a table and an index it can
// use, and the next first station cleans it to the end.
namespace {

class NumberTableCutShort : public NumberTable {
protected:
    // The table and its index as they are now, put back for each trial.
    std::vector<std::pair<std::string, std::string>> files() {
        std::vector<std::pair<std::string, std::string>> out;
        for (const char* f : {"GLOBAL.DBF", "GLOBAL.CDX"}) out.push_back({f, read_file(dir.file(f))});
        return out;
    }
    void put_back(const std::vector<std::pair<std::string, std::string>>& kept) {
        for (const auto& e : std::filesystem::directory_iterator(dir.str())) std::filesystem::remove_all(e.path());
        for (const auto& [name, bytes] : kept) std::ofstream(dir.file(name), std::ios::binary) << bytes;
    }
    // The rows in the index's order, each with its record read by number.
    std::string index_faults() {
        auto a = dbf::WorkArea::open(dir.file("GLOBAL.DBF"), dbf::OpenOptions{true, true, true, "INDEXCHECK"});
        std::string out;
        size_t keyed = 0;
        a->set_order(1);
        for (a->go_top(); !a->eof(); a->skip(1)) ++keyed;
        a->set_order(0);
        size_t live = 0;
        for (a->go_top(); !a->eof(); a->skip(1)) ++live;
        if (keyed != live) out = "the index holds " + std::to_string(keyed) + " rows of " + std::to_string(live);
        a->close();
        return out;
    }
    std::string listing() {
        std::string out;
        for (const Row& r : rows()) out += r.trnid + "|" + rt::rtrim(r.userid) + "|" + rt::rtrim(r.sr) + "|" + r.no.substr(34) + "\n";
        return out;
    }
    // The company of this folder made current as the company list does
    // (the number table is the first of its tables it opens): TRUE when it
    // holds the number table open afterwards.
    bool open_company() {
        auto company = rt::ref_cast<CURCOMPANYCLASS>(rt::create("CURCOMPANYCLASS"_sym));
        company->DIR = Value(dir.win());
        if (!company->SETASCURRENT(Value(), Value(), Value(false))) return false;
        auto* t = dynamic_cast<GLOBALTABLE*>(GOGLOBALTABLE.is_object() ? GOGLOBALTABLE.object_value() : nullptr);
        return t && t->used();
    }
    // Rows stations left: numbers held and released, rows of no kind, and
    // window ids, the last rows of the table and the first of its order
    // (an index left from before the pack names records the packed table
    // no longer has from its first key on).
    void dirty_rows() {
        std::vector<Row> list;
        for (int n = 1; n <= 5; ++n) {
            list.push_back({"A", pad15("GONE"), "SI   ", zeros(n)});
            list.push_back({"M", pad15("GONE"), "PI   ", zeros(n)});
            list.push_back({"P", pad15("GONE"), "CM   ", zeros(n)});
        }
        for (int n = 1; n <= 5; ++n)
            list.push_back({"A", "PC1          \x81\x81", "GLBMI", rt::padr("W" + std::to_string(n), 40)});
        put_rows(list, false);
    }
};

}  // namespace

TEST_F(NumberTableCutShort, AFirstOpeningKilledAtAnyStepLeavesTheTableUsable) {
    dirty_rows();
    const auto start = files();
    const auto began = std::chrono::steady_clock::now();
    ASSERT_TRUE(open_company());
    const long took_us = static_cast<long>(
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - began).count());
    GLOBALCLOSE();
    ASSERT_EQ(rows().size(), 10u);
    ASSERT_TRUE(generate(window, 1));
    GLOBALCLOSE();
    ASSERT_TRUE(open_company());
    GLOBALCLOSE();
    // The rows the stations leave: those of the cleaned table; when the
    // kills fall at random moments, also those of a table no first station
    // had begun to clean (a kill before the clean-up began leaves it so).
    std::vector<std::string> results{listing()};
    auto first_open = [&] {
        core::register_classes();
        return open_company() ? 0 : 1;
    };
    // What the killed open left is met on two roads: the company opened
    // again as the program does, by the next station alone; and stations
    // that waited for the killed one, which open the table shared and
    // number with it, then the next first station, which cleans it to the
    // end. The rows each road leaves.
    std::vector<std::string> left_rows;
    auto stations_after_kill = [&] {
        std::string out;
        left_rows.clear();
        const auto left = files();
        if (!open_company()) out += "the company's open leaves it without the number table\n";
        else if (!generate(window, 1)) out += "after the company's open no number is given\n";
        GLOBALCLOSE();
        if (const std::string f = index_faults(); !f.empty()) out += "after the company's open: " + f + "\n";
        if (!open_company()) out += "the company's next open leaves it without the number table\n";
        GLOBALCLOSE();
        left_rows.push_back(listing());
        put_back(left);
        {
            auto waiting = dbf::WorkArea::open(dir.file("GLOBAL.DBF"), dbf::OpenOptions{true, false, true, "WAITED"});
            if (!GLOBALOPEN()) out += "a waiting station cannot open the table\n";
            else if (!generate(window, 1)) out += "a waiting station gets no number\n";
            GLOBALCLOSE();
            waiting->close();
        }
        if (const std::string f = index_faults(); !f.empty()) out += "after the waiting station: " + f + "\n";
        if (!open_company()) out += "the next first station cannot open the table\n";
        GLOBALCLOSE();
        if (const std::string f = index_faults(); !f.empty()) out += "after the next first station: " + f + "\n";
        left_rows.push_back(listing());
        for (const auto& shown : ui.shown) out += "shown: " + shown.text + "\n";
        for (const auto& e : errors) out += "error: " + e.text() + "\n";
        ui.shown.clear();
        errors.clear();
        return out;
    };
    auto faults_after_kill = [&] {
        std::string out;
        try {
            out = stations_after_kill();
        } catch (const std::exception& e) {
            GLOBALCLOSE();
            return std::string("a station after the kill ended at: ") + e.what() + "\n";
        }
        for (const std::string& now : left_rows)
            if (std::find(results.begin(), results.end(), now) == results.end())
                out += "the rows differ:\n" + now + "---\n" + results[0];
        return out;
    };
    // Killed at random moments (the randomised trials, core/testkit.h).
    if (const int n = random_trials(); n > 0) {
        put_back(start);
        ASSERT_EQ(stations_after_kill(), "");
        results.insert(results.end(), left_rows.begin(), left_rows.end());
        int trials = 0, faulty = 0;
        for (int attempt = 0; trials < n && attempt < 4 * n; ++attempt) {
            put_back(start);
            const long delay = draw(took_us + took_us / 5);
            if (!killed_after(delay, first_open)) continue;
            ++trials;
            const std::string faults = faults_after_kill();
            if (!faults.empty() && ++faulty <= 3) ADD_FAILURE() << "killed after " << delay << " us:\n" << faults;
        }
        report_random_trials(trials, faulty);
        return;
    }
    int trials = 0;
    for (int k = 1;; ++k) {
        put_back(start);
        StoppedWriter w("#" + std::to_string(k), first_open);
        if (!w.stopped()) {
            EXPECT_EQ(w.result(), 0);
            break;
        }
        w.kill();
        ++trials;
        EXPECT_EQ(faults_after_kill(), "") << "killed at step " << k;
        if (HasFailure()) break;
    }
    EXPECT_GT(trials, 20);
}

// A first open killed while it created the index leaves the index file
// without its order (an empty compound file, marked as cut short when the
// order was being added) or shorter than a compound file's header: the
// next first station builds it again, and numbers as from a whole index.
TEST_F(NumberTableCutShort, AnIndexLeftWithoutItsOrderIsBuiltAgainAtTheFirstOpen) {
    struct Case {
        bool with_rows;
        bool cut_short;  // else an empty compound file
        bool marked;     // the empty file marked "update in progress"
    } cases[] = {{true, false, false}, {false, false, false}, {true, true, false}, {false, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.with_rows ? "rows left by earlier stations" : "a table just created") +
                     (c.cut_short ? ", the index cut short"
                      : c.marked  ? ", the index marked and without its order"
                                  : ", the index without its order"));
        put_back({});
        if (c.with_rows) {
            dirty_rows();
        } else {
            ASSERT_TRUE(GLOBALOPEN());
            GLOBALCLOSE();
        }
        const auto start = files();
        ASSERT_TRUE(GLOBALOPEN());
        ASSERT_TRUE(generate(window, 1));
        GLOBALCLOSE();
        const std::string whole = listing();
        put_back(start);
        const std::string index = dir.file("GLOBAL.CDX");
        std::filesystem::remove(index);
        ASSERT_NE(dbf::CdxFile::create(index), nullptr);
        if (c.cut_short) std::filesystem::resize_file(index, 700);
        if (c.marked) {
            // The "update in progress" mark (byte 24 of the header, "UPDP").
            std::fstream f(index, std::ios::in | std::ios::out | std::ios::binary);
            f.seekp(24);
            f.write("UPDP", 4);
        }
        ASSERT_TRUE(GLOBALOPEN());
        EXPECT_TRUE(generate(window, 1));
        GLOBALCLOSE();
        EXPECT_EQ(index_faults(), "");
        EXPECT_EQ(listing(), whole);
        EXPECT_TRUE(errors.empty()) << errors[0].text();
        EXPECT_TRUE(ui.shown.empty()) << ui.shown[0].text;
        errors.clear();
        ui.shown.clear();
    }
}

TEST_F(NumberTableCutShort, AStationOpeningWhileTheFirstCleansWaitsForIt) {
    dirty_rows();
    for (const char* at : {"global cleaned", "dbf packed", "global packed", "indexes deleted"}) {
        SCOPED_TRACE(at);
        StoppedWriter first(at, [&] {
            core::register_classes();
            const bool opened = GLOBALOPEN();
            return opened && ui.shown.empty() ? 0 : 1;
        });
        if (std::string(at) == "indexes deleted" && !first.stopped()) continue;  // the clean-up keeps its index
        ASSERT_TRUE(first.stopped());
        // The second station keeps the table open until the first is done.
        int opened[2], done[2];
        ASSERT_EQ(::pipe(opened), 0);
        ASSERT_EQ(::pipe(done), 0);
        const pid_t second = spawn([&] {
            core::register_classes();
            const bool ok = GLOBALOPEN() && generate(window, 1);
            char c = 'o';
            if (::write(opened[1], &c, 1) != 1 || ::read(done[0], &c, 1) != 1) return 2;
            GLOBALCLOSE();
            return ok && ui.shown.empty() ? 0 : 1;
        });
        ::usleep(200 * 1000);
        EXPECT_EQ(first.go_on(), 0);
        char c = 0;
        EXPECT_EQ(::read(opened[0], &c, 1), 1);
        EXPECT_EQ(::write(done[1], "d", 1), 1);
        EXPECT_EQ(wait_for(second), 0);
        for (int fd : {opened[0], opened[1], done[0], done[1]}) ::close(fd);
        EXPECT_EQ(index_faults(), "");
        dirty_rows();
    }
}

// Two stations opening a new company at once, neither finding the number
// table: the first stopped while it makes the table and its index, the
// second waits for it instead of making them over its work. Both then
// number from the one table, with no box and no error, and the index holds
// the table's rows.
TEST_F(NumberTableCutShort, TwoStationsOpeningANewCompanyAtOnceMakeOneTable) {
    for (const char* at : {"global made", "indexes deleted"}) {
        SCOPED_TRACE(at);
        put_back({});
        int numbers[2], done[2];
        ASSERT_EQ(::pipe(numbers), 0);
        ASSERT_EQ(::pipe(done), 0);
        // A station's number, told before it closes the table.
        auto station = [&](const std::string& user) {
            core::register_classes();
            const bool ok = GLOBALOPEN() && generate(user, 1) && ui.shown.empty() && errors.empty();
            const char c = ok ? static_cast<char>('0' + value()) : 'x';
            if (::write(numbers[1], &c, 1) != 1 || ::read(done[0], const_cast<char*>(&c), 1) != 1) return 2;
            GLOBALCLOSE();
            return ok ? 0 : 1;
        };
        StoppedWriter first(at, [&] { return station(window); });
        ASSERT_TRUE(first.stopped());
        const pid_t second = spawn([&] { return station("PC2          \x81\x81"); });
        ::usleep(300 * 1000);
        first.resume();
        std::set<char> got;
        for (int i = 0; i < 2; ++i) {
            char c = 0;
            EXPECT_EQ(::read(numbers[0], &c, 1), 1);
            got.insert(c);
        }
        EXPECT_EQ(got, (std::set<char>{'1', '2'}));
        EXPECT_EQ(::write(done[1], "dd", 2), 2);
        EXPECT_EQ(first.go_on(), 0);
        EXPECT_EQ(wait_for(second), 0);
        for (int fd : {numbers[0], numbers[1], done[0], done[1]}) ::close(fd);
        EXPECT_EQ(index_faults(), "");
        EXPECT_EQ(rows().size(), 2u);
    }
}

// The first station's clean-up on a disk full from each of its writes on,
// its errors answered with the default or the first one breaking the open
// off as the program's handler does: the open ends (it never stands on a
// row it cannot write), and the stations after it find a table and an
// index they can use, the rows those of the cleaned table or of a table no
// first station had begun to clean.
TEST_F(NumberTableCutShort, AFirstOpeningOnAFullDiskEndsAndLeavesTheTableUsable) {
    dirty_rows();
    const auto start = files();
    writefault::arm(dir.str(), 0, writefault::Mode::Count);
    ASSERT_TRUE(GLOBALOPEN());
    const long writes = writefault::writes();
    writefault::disarm();
    GLOBALCLOSE();
    ASSERT_GT(writes, 3);
    const std::string cleaned = listing();
    put_back(start);
    const std::string untouched = listing();
    for (bool breaking : {false, true}) {
        for (long k = 1; k <= writes; ++k) {
            SCOPED_TRACE(std::string(breaking ? "broken off" : "answered") + " from write " + std::to_string(k));
            put_back(start);
            const int rc = wait_for(spawn([&] {
                ::alarm(20);  // an open that stands on the same row for ever is ended here
                core::register_classes();
                rt::ErrorHandlerScope handler([breaking](rt::Error& e) -> Value {
                    if (breaking) throw e;
                    return Value(false);
                });
                writefault::arm(dir.str(), k, writefault::Mode::Full);
                try {
                    GLOBALOPEN();
                } catch (const rt::Error&) {
                }
                writefault::disarm();
                return 0;
            }));
            ASSERT_EQ(rc, 0) << (rc == 128 + SIGALRM ? "the open never ended" : "the open ended the program");
            // The next stations: one that opens and numbers, then a first
            // station with room again.
            const std::string now = listing();
            EXPECT_TRUE(now == cleaned || now == untouched) << now;
            ASSERT_TRUE(GLOBALOPEN());
            EXPECT_TRUE(generate(window, 1));
            GLOBALCLOSE();
            EXPECT_EQ(index_faults(), "");
            errors.clear();
            ui.shown.clear();
            if (HasFailure()) return;
        }
    }
}
