// Two stations exporting the same files at once, each a process of its own:
// the second waits for the first or is told and stops; no file is written
// by both, and each run that says it worked left whole files.
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>

#include "core/testkit.h"
#include "platform/dbf/claim.h"
#include "platform/dbf/files.h"
#include "platform/os/writefault/writefault.h"
#include "transfer/fieldrows.h"
#include "transfer/windows/fulltransfer.h"
#include "transfer/textout.h"
#include "transfer/windows/transferwin.h"
#include "transfer/vrqfiles.names.h"
#include "transfer/vrqoutput.h"
#include "transfer/vrqtestkit.h"

using namespace vrqtest;

namespace {

// Holds a child process at a point until the parent lets it go.
class Gate {
public:
    Gate() {
        if (::pipe(arrived_) != 0 || ::pipe(go_) != 0) arrived_[0] = -1;
    }
    ~Gate() {
        for (int fd : {arrived_[0], arrived_[1], go_[0], go_[1]})
            if (fd >= 0) ::close(fd);
    }
    Gate(const Gate&) = delete;
    Gate& operator=(const Gate&) = delete;
    // In the child: tells the parent it got here and waits to be let go.
    void arrive() {
        char c = 'a';
        if (::write(arrived_[1], &c, 1) != 1 || ::read(go_[0], &c, 1) != 1) ::_exit(90);
    }
    bool wait_arrived() {
        char c;
        return arrived_[0] >= 0 && ::read(arrived_[0], &c, 1) == 1;
    }
    void let_go() {
        char c = 'g';
        if (::write(go_[1], &c, 1) != 1) return;
    }

private:
    int arrived_[2] = {-1, -1};
    int go_[2] = {-1, -1};
};

class Stations : public VrqFixture {
protected:
    vrq::SalesRequest march() { return vrq::SalesRequest{"A12", rt::ymd_to_day(2024, 3, 17), true, true, true, "/G01/G02/"}; }

    // The first station: a process that exports the month and stops once
    // its files are made (the second step) until let go. Exits 0 when its
    // export said it worked, 1 when it did not.
    pid_t first_station(Gate& gate) {
        return testkit::spawn([&] {
            int32_t upto = 0;
            const bool ok = vrq::export_sales_kn(march(), upto, [&](int step, int, const std::string&, const std::string&) {
                if (step == 2) gate.arrive();
            });
            return ok ? 0 : 1;
        });
    }

    // The month's three files as one whole run writes them.
    void expect_one_whole_month() {
        EXPECT_EQ(dbfread(file("S0A12034.Dbf"), "STK_CODE,INV_NUM"),
                  (std::vector<std::string>{"A12|CA000001", "A12|CA000003", "A12|SB000007", "A12|SB000007",
                                            "A12|AC000009", "9999|"}));
        EXPECT_EQ(dbfread(file("P0A12034.Dbf"), "STK_CODE,PROD_CODE"),
                  (std::vector<std::string>{"A12|P1", "A12|P2", "9999|         3"}));
        EXPECT_EQ(dbfread(file("C0A12034.Dbf"), "STK_CODE,CUST_CODE"),
                  (std::vector<std::string>{"A12|C001", "A12|", "A12|C002", "9999|         4"}));
        for (const char* f : {"S0A12034.Dbf.LCK", "P0A12034.Dbf.LCK", "C0A12034.Dbf.LCK"})
            EXPECT_FALSE(std::filesystem::exists(file(f))) << f;
    }
};

// An output killed at each write of its making (the table and its index
// made, the rows written a stretch at a time, the index built over them)
// leaves the earlier file of its name and its index as they were; a run
// after the kills writes it anew.
TEST_F(Stations, AnOutputKilledAtAnyWriteLeavesTheEarlierFileWhole) {
    const std::string folder = dir.win();
    auto write = [&](int rows) {
        transfer::OutputTable t("VRQPRICE"_sym, "M0A12034.Dbf", folder);
        if (!t.create()) return false;
        rt::Ref<DBFSERVER> table = t.open(true);
        if (!table) return false;
        transfer::TableRows out(*table);
        const auto code = out.field(names::VRQPRICE::Fld::PROD_CODE());
        for (int i = 0; i < rows; ++i) {
            out.text(code, "P" + std::to_string(i % 997));
            if (!out.append()) return false;
        }
        return out.finish() && t.finish();
    };
    ASSERT_TRUE(write(3));
    const std::string earlier = testkit::read_file(file("M0A12034.Dbf"));
    const std::string earlier_index = testkit::read_file(file("M0A12034.CDX"));
    const std::string company = std::filesystem::path(file("M0A12034.Dbf")).parent_path().string();
    constexpr int kRows = 3000;  // some 800 KB: stretches written behind the rows
    int killed = 0;
    for (long n = 1; n < 1000; ++n) {
        const pid_t run = testkit::spawn([&] {
            writefault::arm(company, n, writefault::Mode::Kill);
            return write(kRows) ? 0 : 1;
        });
        const int rc = testkit::wait_for(run);
        if (rc != 128 + SIGKILL) {
            ASSERT_EQ(rc, 0) << "write " << n;
            break;
        }
        ++killed;
        ASSERT_EQ(testkit::read_file(file("M0A12034.Dbf")), earlier) << "killed at write " << n;
        ASSERT_EQ(testkit::read_file(file("M0A12034.CDX")), earlier_index) << "killed at write " << n;
    }
    EXPECT_GT(killed, 3);
    ui.shown.clear();
    ASSERT_TRUE(write(kRows));
    const std::vector<std::string> codes = dbfread(file("M0A12034.Dbf"), "PROD_CODE");
    ASSERT_EQ(codes.size(), size_t(kRows));
    EXPECT_EQ(codes[kRows - 1], "P" + std::to_string((kRows - 1) % 997));
}

TEST_F(Stations, ASecondStationIsToldAndLeavesTheFirstStationsFilesAlone) {
    first_edition_month();
    Gate gate;
    const pid_t first = first_station(gate);
    ASSERT_TRUE(gate.wait_arrived());

    // The second station tries for a while, is asked, and says No.
    int32_t upto = 0;
    EXPECT_FALSE(vrq::export_sales_kn(march(), upto, {}));
    ASSERT_EQ(ui.count("yesno"), 1u);
    EXPECT_EQ(ui.shown[0].caption, "Network Error");
    EXPECT_EQ(ui.shown[0].text, dir.win() + "S0A12034.Dbf is being written on another computer.\r\nKeep Trying ?");
    EXPECT_TRUE(ui.showed("error", "Can not Create " + dir.win() + "S0A12034.Dbf"));
    EXPECT_EQ(ui.slept_ms, 5000u);
    EXPECT_EQ(ui.status, (std::vector<std::string>{"Waiting for " + dir.win() + "S0A12034.Dbf", ""}));

    gate.let_go();
    EXPECT_EQ(testkit::wait_for(first), 0);
    expect_one_whole_month();
}

TEST_F(Stations, ASecondStationThatKeepsTryingRunsWhenTheFirstHasFinished) {
    first_edition_month();
    Gate gate;
    const pid_t first = first_station(gate);
    ASSERT_TRUE(gate.wait_arrived());

    // Yes to the question; the first station finishes during the next wait.
    ui.yes_no_answers = {true};
    int sleeps = 0, first_rc = -1;
    ui.on_sleep = [&] {
        if (++sleeps == 6) {
            gate.let_go();
            first_rc = testkit::wait_for(first);
        }
    };
    int32_t upto = 0;
    EXPECT_TRUE(vrq::export_sales_kn(march(), upto, {}));
    EXPECT_EQ(first_rc, 0);
    EXPECT_EQ(ui.count("yesno"), 1u);
    EXPECT_EQ(ui.count("error"), 0u);
    expect_one_whole_month();
}

// Every kind of writer of the transfers claims its files before it erases
// or writes anything: the VRQ runs (RunGuard), the tables written whole
// (OutputTable: MRP/PTR and the retail exports), the text files (TextOut:
// OBRIX and Hestrel) and the runs that claim their archive (OBRIX sales,
// rural). Another process holds the claim; each writer asks, and on No
// leaves the files as they were.
TEST_F(Stations, EveryWriterWaitsForAClaimAnotherProcessHolds) {
    const std::string folder = dir.win();
    struct Case {
        const char* what;
        std::string claimed;                  // the file the other process holds
        std::function<bool(std::string&)> write;  // FALSE when refused; the error text it keeps
        std::string error_box;                // the box the claim shows ("" when the writer says it)
    };
    const std::vector<Case> cases = {
        {"vrq run", folder + "P0A12034.Dbf",
         [&](std::string&) {
             int32_t upto = 0;
             return vrq::export_sales_kn(march(), upto, {});
         },
         "Can not Create " + folder + "P0A12034.Dbf"},
        {"whole table", folder + "M0A12034.Dbf",
         [&](std::string&) {
             transfer::OutputTable t("VRQPRICE"_sym, "M0A12034.Dbf", folder, false);
             return t.create();
         },
         "Can not Create " + folder + "M0A12034.Dbf"},
        {"text file", folder + "Sales.TXT",
         [&](std::string& error) {
             transfer::TextOut t(folder + "Sales.TXT");
             const bool ok = t.open();
             error = t.error();
             return ok;
         },
         ""},
        {"archive of a run", folder + "R0130044.zip",
         [&](std::string&) {
             transfer::OutputClaim c;
             return c.take({folder + "R0130044", folder + "R0130044.zip"});
         },
         "Can not Create " + folder + "R0130044.zip"},
    };
    // What the other station had written stays as it was.
    for (const char* f : {"P0A12034.Dbf", "M0A12034.Dbf", "Sales.TXT", "R0130044.zip"}) testkit::write_file(file(f), "theirs");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Gate gate;
        const pid_t other = testkit::spawn([&] {
            transfer::OutputClaim claim;
            if (!claim.take({c.claimed})) return 1;
            gate.arrive();
            return 0;
        });
        ASSERT_TRUE(gate.wait_arrived());
        ui.shown.clear();
        std::string error;
        EXPECT_FALSE(c.write(error));
        EXPECT_EQ(ui.count("yesno"), 1u);
        if (c.error_box.empty()) {
            EXPECT_EQ(ui.count("error"), 0u);
            EXPECT_EQ(error, "Can not Create " + c.claimed + ": it is being written on another computer");
        } else {
            EXPECT_TRUE(ui.showed("error", c.error_box));
        }
        for (const char* f : {"P0A12034.Dbf", "M0A12034.Dbf", "Sales.TXT", "R0130044.zip"})
            EXPECT_EQ(testkit::read_file(file(f)), "theirs") << f;
        EXPECT_FALSE(std::filesystem::exists(file("~M0A12034.Dbf")));
        EXPECT_FALSE(std::filesystem::exists(file("~Sales.TXT")));
        gate.let_go();
        EXPECT_EQ(testkit::wait_for(other), 0);
    }

    // A station that died holding a claim leaves its claim file behind; the
    // file alone keeps nobody out.
    Gate gate;
    const pid_t dead = testkit::spawn([&] {
        transfer::OutputClaim claim;
        if (!claim.take({folder + "Sales.TXT"})) return 1;
        gate.arrive();
        return 0;
    });
    ASSERT_TRUE(gate.wait_arrived());
    ::kill(dead, SIGKILL);
    testkit::wait_for(dead);
    ASSERT_TRUE(std::filesystem::exists(file("Sales.TXT.LCK")));
    ui.shown.clear();
    {
        transfer::TextOut t(folder + "Sales.TXT");
        ASSERT_TRUE(t.open());
        t.write("ours");
        EXPECT_TRUE(t.finish());
    }
    EXPECT_TRUE(ui.shown.empty());
    EXPECT_EQ(testkit::read_file(file("Sales.TXT")), "ours");
    EXPECT_FALSE(std::filesystem::exists(file("Sales.TXT.LCK")));

    // A run's claim (a text and its archive) is shared with the writer of
    // the text inside the run; both go when the run lets go.
    {
        transfer::OutputClaim run;
        ASSERT_TRUE(run.take({folder + "Sales.TXT", folder + "Sales.zip"}));
        transfer::TextOut t(folder + "Sales.TXT");
        ASSERT_TRUE(t.open());
        t.write("again");
        EXPECT_TRUE(t.finish());
        EXPECT_TRUE(std::filesystem::exists(file("Sales.TXT.LCK")));
    }
    EXPECT_TRUE(ui.shown.empty());
    EXPECT_EQ(testkit::read_file(file("Sales.TXT")), "again");
    EXPECT_FALSE(std::filesystem::exists(file("Sales.TXT.LCK")));
    EXPECT_FALSE(std::filesystem::exists(file("Sales.zip.LCK")));
}

// Both transfer windows hold the month's files from before they check them
// until the archive has been read back: a station exporting the month at
// that moment makes the transfer wait or stop, and an export started while
// the transfer holds them waits for it; no file changes under the packing.
TEST_F(Stations, TheTransferWindowsHoldTheMonthsFilesWhileTheyCheckAndPackThem) {
    first_edition_month();
    int32_t upto = 0;
    ASSERT_TRUE(vrq::export_sales_kn(march(), upto, {}));
    const std::string folder = dir.win();
    const std::vector<std::string> names = {"S0A12034.Dbf", "P0A12034.Dbf", "C0A12034.Dbf"};
    std::vector<std::string> before;
    for (const std::string& n : names) before.push_back(testkit::read_file(file(n)));

    struct Case {
        const char* what;
        const char* out;  // the target folder under the company's
        std::function<bool(const std::string& target)> transfer;
    };
    const std::vector<Case> cases = {
        {"transfer window", "SEP",
         [&](const std::string& target) {
             auto t = rt::ref_cast<TRANSFERFILESSEP>(rt::create("TRANSFERFILESSEP"_sym));
             t->LSALEFLAG = Value(true);
             t->MSTKCODE = Value("A12");
             t->MPACKAGE = Value("U");
             t->MTRANDATE = date(2024, 3, 1);
             t->PATH = Value(target);
             t->DRIVEL = Value("Z");
             return t->RUN();
         }},
        {"full products' transfer window", "FULL",
         [&](const std::string& target) {
             auto t = rt::ref_cast<transfer::TRANSFERFILESVRQ>(rt::create("TRANSFERFILESVRQ"_sym));
             t->LSALEFLAG = true;
             t->MSTKCODE = "A12";
             t->MTRANDATE = date(2024, 3, 1);
             t->PATH = target;
             t->DRIVEL = "Z";
             return t->RUN();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string target = folder + c.out;
        const std::string zip = dir.file(std::string(c.out) + "/0A12034S.zip");
        // Another station exporting the month holds its customer file (the
        // last the transfer claims); a third starts an export when let go.
        Gate holder, exporter;
        const pid_t other = testkit::spawn([&] {
            transfer::OutputClaim claim;
            if (!claim.take({folder + "C0A12034.Dbf"})) return 1;
            holder.arrive();
            return 0;
        });
        ASSERT_TRUE(holder.wait_arrived());
        const pid_t third = testkit::spawn([&] {
            exporter.arrive();
            ui.shown.clear();
            ui.on_sleep = nullptr;
            int32_t upto = 0;
            if (vrq::export_sales_kn(march(), upto, {})) return 1;
            return ui.count("yesno") == 1 &&
                           ui.showed("yesno",
                                     folder + "S0A12034.Dbf is being written on another computer.\r\nKeep Trying ?")
                       ? 0
                       : 2;
        });
        ASSERT_TRUE(exporter.wait_arrived());

        // Told and No: nothing packed, nothing held.
        ui.shown.clear();
        EXPECT_FALSE(c.transfer(target));
        ASSERT_EQ(ui.count("yesno"), 1u);
        EXPECT_EQ(ui.shown[0].text, folder + "C0A12034.Dbf is being written on another computer.\r\nKeep Trying ?");
        EXPECT_TRUE(ui.showed("error", "Can not Create " + folder + "C0A12034.Dbf"));
        EXPECT_FALSE(std::filesystem::exists(zip));
        for (const char* n : {"S0A12034.Dbf.LCK", "P0A12034.Dbf.LCK"})
            EXPECT_FALSE(std::filesystem::exists(file(n))) << n;

        // Again: while it waits, holding the sales and product files, the
        // third station's export is told and stops; then the other station
        // finishes and the transfer packs the month as it was.
        ui.shown.clear();
        int third_rc = -1, other_rc = -1, sleeps = 0;
        ui.on_sleep = [&] {
            if (++sleeps != 1) return;
            exporter.let_go();
            third_rc = testkit::wait_for(third);
            holder.let_go();
            other_rc = testkit::wait_for(other);
        };
        EXPECT_TRUE(c.transfer(target));
        ui.on_sleep = nullptr;
        EXPECT_EQ(third_rc, 0);
        EXPECT_EQ(other_rc, 0);
        EXPECT_EQ(ui.count("yesno"), 0u);
        ASSERT_FALSE(ui.shown.empty());
        EXPECT_EQ(ui.shown.back().text, "Completed\r\nThe archive 0A12034S.zip is in " + target + ".");
        int status = -1;
        const std::string tested = run("unzip -t '" + zip + "' 2>&1", &status);
        EXPECT_EQ(status, 0) << tested;
        for (size_t i = 0; i < names.size(); ++i) {
            EXPECT_EQ(testkit::read_file(file(names[i])), before[i]) << names[i];
            // The entry as it was checked (the windows spell ".Dbf" and ".DBF").
            EXPECT_EQ(run("unzip -Cp '" + zip + "' " + names[i]), before[i]) << names[i];
            EXPECT_FALSE(std::filesystem::exists(file(names[i] + ".LCK"))) << names[i];
        }
    }
}

// Another station keeps the index lock of the stock ledger (an update that
// never ends): the run does not wait without end; after the wait's limit
// it asks, and on No stops, says why and leaves no file behind.
TEST_F(Stations, AnIndexLockKeptElsewhereEndsInTheQuestion) {
    first_edition_month();
    const std::string cdx = file("STOCK.CDX");
    ASSERT_TRUE(std::filesystem::exists(cdx));
    Gate gate;
    const pid_t other = testkit::spawn([&] {
        int fd = ::open(cdx.c_str(), O_RDWR);
        struct flock l = {};
        l.l_type = F_WRLCK;
        l.l_whence = SEEK_SET;
        l.l_start = off_t(dbf::lockmap::kIndex);
        l.l_len = 1;
        if (fd < 0 || ::fcntl(fd, F_OFD_SETLK, &l) != 0) return 1;
        gate.arrive();
        return 0;
    });
    ASSERT_TRUE(gate.wait_arrived());
    dbf::set_lock_wait_ms(300);
    const auto start = std::chrono::steady_clock::now();
    int32_t upto = 0;
    EXPECT_FALSE(vrq::export_sales_kn(march(), upto, {}));
    const auto took =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
    dbf::set_lock_wait_ms(10000);
    EXPECT_GE(took, 280);
    EXPECT_LT(took, 5000);
    EXPECT_EQ(ui.count("yesno"), 1u);
    EXPECT_TRUE(ui.showed("yesno", "Keep Trying to lock record ?"));
    ASSERT_EQ(ui.count("error"), 1u);
    EXPECT_NE(ui.shown.back().text.find("STOCK"), std::string::npos) << ui.shown.back().text;
    for (const char* f : {"S0A12034.Dbf", "P0A12034.Dbf", "C0A12034.Dbf", "S0A12034.Dbf.LCK"})
        EXPECT_FALSE(std::filesystem::exists(file(f))) << f;
    gate.let_go();
    EXPECT_EQ(testkit::wait_for(other), 0);
}

}  // namespace
