// The ledger-link repairs over a distributor's ledger: damaged receipt,
// cheque and link pointers re-pointed to the sound line of the same
// series, date, account, reference number (and amount when one has it),
// the rest marked; LINK rebuilt from the packed links of GLLINK; the main
// window's commands and the account import's sends reach them; under the
// maintenance lock, whole or absent after kill -9. Read back by dbfread.
#include "admin/validation/ledgerlinks.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "accounts/ledgerpost.h"
#include "accounts/register.h"
#include "accounts/transfer/importdata.h"
#include "admin/validation/register.h"
#include "admin/validation/testkit.h"
#include "core/silentrepairs.h"
#include "core/testkit.h"
#include "core/tooltrials.h"
#include "platform/runtime/byref.h"
#include "platform/runtime/faultstep.h"
#include "platform/runtime/functions.h"

namespace {

using namespace validationtest;

const std::string kMark = "\x7f\x7f";

class LedgerLinks : public SecondEdition {
protected:
    void SetUp() override {
        SecondEdition::SetUp();
        auto g = open("GRLEDGER", Value(2));
        auto line = [&](const char* no, const char* is, int day, const char* ac, const char* ref, double amount,
                        double linked) {
            add(*g, {{"GLVTSERIES", Value("SB ")}, {"GLVHNO", Value(no)}, {"GLISNO", Value(is)},
                     {"GLDATE", date(2026, 5, day)}, {"GLACISNO", Value(ac)}, {"GLREFVNO", Value(ref)},
                     {"GLAMOUNT", Value(amount)}, {"GLLINKED", Value(linked)}});
        };
        line("   101", "01", 10, "C0001", "INV12", 500, 0);    // sound
        line("   101", "  ", 10, "C0001", "INV12", 500, 200);  // broken twin, same amount
        line("   102", "01", 11, "C 02", "INV13", 300, 0);     // sound, inner blank in the account
        line("   103", "  ", 11, "C 02", "INV13", 250, 50);    // broken, another amount
        line("   104", "  ", 12, "C0001", "INV99", 90, 10);    // broken, no sound twin
        g->CLOSE();
        auto bills = [&](const char* cls, const char* sr, const char* vn, const char* is) {
            auto t = open(cls, Value(2));
            for (const char* no : {"   101", "   103", "   104", "000105", "   106"})
                add(*t, {{sr, Value("SB ")}, {vn, Value(no)}, {is, Value("  ")}});
            t->CLOSE();
        };
        bills("RCDTL2", "RD2BILLSR", "RD2GLVHNO", "RD2GLISNO");
        bills("PDCDTL", "PD2BILLSR", "PD2GLVHNO", "PD2GLISNO");
        auto l = open("LINK", Value(2));
        add(*l, {{"LINKGLSR", Value("SB ")}, {"LINKGLVN", Value("   202")}, {"LINKGLIS", Value("01")},
                 {"LINKEDGLSR", Value("SB ")}, {"LINKEDGLVN", Value("   101")}, {"LINKEDGLIS", Value("01")},
                 {"LINKAMOUNT", Value(5)}});
        l->CLOSE();
        auto k = open("GLLINK", Value(2));
        // Two entries with a link without amount between them; a line that
        // LINK has already.
        add(*k, {{"GLVHSR", Value("SB ")}, {"GLVHNO", Value("   201")}, {"GLISNO", Value("01")},
                 {"GLLINKDATA", Value("SB   10101200.00\\SB   10301\\SB   10201 50.00\\")}});
        add(*k, {{"GLVHSR", Value("SB ")}, {"GLVHNO", Value("   202")}, {"GLISNO", Value("01")},
                 {"GLLINKDATA", Value("SB   10101  5.00\\SB   10201  7.00\\")}});
        k->CLOSE();
    }
    std::vector<std::string> ledger() { return read("GRLEDGER.DBF", "GLVHNO,GLISNO,GLLINKED"); }
    std::vector<std::string> links() {
        return read("LINK.DBF", "LINKGLVN,LINKGLIS,LINKEDGLSR,LINKEDGLVN,LINKEDGLIS,LINKAMOUNT");
    }
};

TEST_F(LedgerLinks, DamagedPointersTakeTheSoundLineAndTheRestAreMarked) {
    const validation::LinkRepair r = validation::repoint(validation::Pointers::ReceiptBills);
    ASSERT_TRUE(r.done) << r.error;
    EXPECT_EQ(read("RCDTL2.DBF", "RD2GLVHNO,RD2GLISNO"),
              (std::vector<std::string>{"   101|01",  // same amount
                                        "   102|01",  // the first of the same reference
                                        "   104|" + kMark, "000105|",  // not beginning with a blank: untouched
                                        "   106|" + kMark}));  // no ledger line at all
    EXPECT_EQ(ledger(), (std::vector<std::string>{"   101|01|200.0", "   101||200.0", "   102|01|50.0",
                                                  "   103||50.0", "   104||10.0"}));
    EXPECT_EQ(r.marked, 2);
    const auto after = read("RCDTL2.DBF", "RD2GLVHNO,RD2GLISNO");
    EXPECT_EQ(validation::repoint(validation::Pointers::ReceiptBills).changed, 0) << "a marked pointer is left alone";
    EXPECT_EQ(read("RCDTL2.DBF", "RD2GLVHNO,RD2GLISNO"), after);

    // The cheques' bills without marking: repaired, nothing marked.
    EXPECT_EQ(validation::repoint(validation::Pointers::ChequeBills, false).marked, 0);
    EXPECT_EQ(read("PDCDTL.DBF", "PD2GLVHNO,PD2GLISNO"),
              (std::vector<std::string>{"   101|01", "   102|01", "   104|", "000105|", "   106|"}));
}

TEST_F(LedgerLinks, LinkRowsAreRebuiltOnlyForLinesLinkLacks) {
    ASSERT_TRUE(validation::rebuild_links().done);
    EXPECT_TRUE(ui.showed("info", "Link Updated\r\n2 link row(s) added from the ledger's packed links."));
    EXPECT_EQ(links(), (std::vector<std::string>{"   202|01|SB|   101|01|5.0", "   201|01|SB|   101|01|200.0",
                                                 "   201|01|SB|   102|01|50.0"}));
    const auto once = links();
    EXPECT_EQ(validation::rebuild_links().changed, 0);
    EXPECT_EQ(links(), once);
    EXPECT_TRUE(ui.showed("info", "Link Updated\r\nNothing needed changing."));

    std::vector<validation::LinkRow> rows;
    validation::line_links("SB ", "   202", "01", rows);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].linked_voucher, "   102");
    EXPECT_EQ(rows[1].amount, 7);
    // A tail without its separator ends the text.
    EXPECT_EQ(validation::unpack_links("SB   10101  5.00\\SB   10201  7.00", "SB ", "1", "01").size(), 1u);
}

// The packed links cut short by 60 bytes (a copy broken off): the index
// still names the last row, which the file no longer holds. The rebuild
// ends at the move it cannot make and is refused naming the table and
// Indexing, with no link row added; it never stays on one row.
TEST_F(LedgerLinks, APackedLinkTableCutShortRefusesTheRebuildNamingIt) {
    const std::string file = dir.file("GLLINK.DBF");
    std::filesystem::resize_file(file, std::filesystem::file_size(file) - 60);
    const auto before = links();
    errors.clear();
    ::alarm(30);  // a walk that stays on one row never ends: the alarm ends the test
    const validation::LinkRepair r = validation::rebuild_links();
    ::alarm(0);
    EXPECT_FALSE(r.done);
    EXPECT_EQ(r.error,
              "The links were not updated: GLLINK.DBF: the index does not fit the table; run Indexing. "
              "Nothing was changed.");
    EXPECT_TRUE(ui.showed("error", r.error));
    EXPECT_EQ(links(), before);
    EXPECT_LE(errors.size(), 3u) << "the table's count at the open and the one failed move";
    errors.clear();
}

// The main window's commands reach the repairs, and so do the sends of the
// account import (UPDATERCDTL2, UPDATELINK, UPDATEPDC by name).
class COMMANDS_TEMP : public rt::Object {
    RT_CLASS(COMMANDS_TEMP)
};
const rt::Class& COMMANDS_TEMP::static_class() {
    static const rt::Class& c = rt::ClassDef<COMMANDS_TEMP>("COMMANDS_TEMP").creatable().build();
    return c;
}

TEST_F(LedgerLinks, TheMainWindowsCommandsReachTheRepairs) {
    validation::add_validation_commands(TESTMAINWINDOW::static_class(), COMMANDS_TEMP::static_class());
    for (const char* name : {"UPDATERCDTL2", "UPDATELINK", "UPDATEPDC", "UPDATEGLLINK", "CHKRECPTBYINV", "BAL_VALIDUPDLINK",
                             "DELETEDUPLICATEPRODUCT", "PHPOSTCHECK", "UPDPDLTFROMLASTBH", "UPDATEACSUMHO"})
        ASSERT_TRUE(rt::is_method(*GOMAINWINDOW.object_value(), rt::Symbol(name))) << name;
    rt::send(GOMAINWINDOW, "UPDATERCDTL2"_sym);
    rt::send(GOMAINWINDOW, "UPDATEPDC"_sym);  // without an argument: marks
    EXPECT_EQ(read("RCDTL2.DBF", "RD2GLISNO")[2], kMark);
    EXPECT_EQ(read("PDCDTL.DBF", "PD2GLISNO")[2], kMark);
    rt::send(GOMAINWINDOW, "UPDATEGLLINK"_sym);
    EXPECT_EQ(links().size(), 3u);

    // One line's links by name, handed back through the fourth argument.
    std::vector<Value> slots{Value("SB "), Value("   201"), Value("01"), Value()};
    {
        rt::ByRefCall call(slots, {3});
        EXPECT_TRUE(rt::is_true(rt::call_function("GETGLLINKVHR"_sym, call.args())));
    }
    ASSERT_TRUE(slots[3].is_array());
    EXPECT_EQ(slots[3].array_value().size(), 2u);
}

// Run by hand from the main window, each re-pointing says what it changed
// in its table (one table needing nothing); sent inside another run (the
// account import), the same repairs show nothing and still repair.
TEST_F(LedgerLinks, ARepairRunByHandSaysWhatItChangedOneSentByTheImportIsSilent) {
    validation::add_validation_commands(TESTMAINWINDOW::static_class(), COMMANDS_TEMP::static_class());
    const std::vector<std::string> repaired{"   101|01", "   102|01", "   104|" + kMark, "000105|", "   106|" + kMark};
    {
        const core::SilentRepairs import_run;
        for (const char* name : {"UPDATERCDTL2", "UPDATELINK"}) rt::send(GOMAINWINDOW, rt::Symbol(name));
        EXPECT_TRUE(ui.shown.empty()) << ui.shown[0].text;
        EXPECT_EQ(read("RCDTL2.DBF", "RD2GLVHNO,RD2GLISNO"), repaired);
    }
    const struct {
        const char *command, *caption, *said;
    } runs[] = {
        {"UPDATEPDC", "Update PDC Bills",
         "2 cheque bill line(s) pointed at their ledger lines again.\r\n"
         "2 cheque bill line(s) that cannot be repaired marked."},
        {"UPDATELINK", "Update Link", "Nothing needed changing."},
        {"UPDATERCDTL2", "Update Receipt Bills", "Nothing needed changing."},
        {"UPDATEPDC", "Update PDC Bills", "Nothing needed changing."},
    };
    for (const auto& run : runs) {
        SCOPED_TRACE(run.command);
        ui.shown.clear();
        rt::send(GOMAINWINDOW, rt::Symbol(run.command));
        ASSERT_TRUE(ui.showed_only("info", run.caption, run.said));
    }
    EXPECT_EQ(read("PDCDTL.DBF", "PD2GLVHNO,PD2GLISNO"), repaired);
    EXPECT_EQ(read("RCDTL2.DBF", "RD2GLVHNO,RD2GLISNO"), repaired);
}

// The account import's pending bills from last year's company: after the
// walk its sends reach the repairs through the main window, which re-point
// the receipt bills without a box of their own; the import's closing box is
// the only one shown.
TEST_F(LedgerLinks, TheAccountImportsSendsReachTheRepairsAndOnlyTheImportSpeaks) {
    accounts::register_classes();
    validation::add_validation_commands(TESTMAINWINDOW::static_class(), COMMANDS_TEMP::static_class());
    testkit::TempDir last_year;
    auto source = [&](const char* cls) {
        return rt::ref_cast<DBFSERVER>(rt::create(
            rt::Symbol(cls),
            {Value(), Value(), Value(), Value(), Value(), Value(), Value(), Value(2), Value(last_year.win())}));
    };
    for (const char* cls : {"ACCOUNT", "GLPART", "LINK"}) source(cls)->CLOSE();
    auto old = source("GRLEDGER");
    add(*old, {{"GLVTSERIES", Value("SB ")},
               {"GLVHNO", Value("000050")},
               {"GLISNO", Value("01")},
               {"GLDATE", date(2026, 3, 5)},
               {"GLACISNO", Value("C0001")},
               {"GLREFVNO", Value("INV50")},
               {"GLAMOUNT", Value(700)},
               {"GLLINKED", Value(0)},
               {"GLDUEDATE", date(2026, 3, 5)}});
    old->CLOSE();
    check("GLPART");
    auto accounts = open("ACCOUNT", Value(2));
    add(*accounts, {{"ACISNO", Value("C0001")}, {"ACNAME", Value("ASHA MEDICALS")}, {"ACCREDITDY", Value(30)}});
    accounts->CLOSE();
    set_global("SDATE"_sym, date(2026, 4, 1));
    set_global("STARTFY"_sym, date(2026, 4, 1));
    accounts::transfer::ImportRequest im{.kind = "P",
                                         .folder = Value(last_year.win()),
                                         .from = date(2025, 4, 1),
                                         .upto = date(2026, 3, 31),
                                         .series = Value("SB")};
    EXPECT_TRUE(accounts::transfer::import_pending_bills(im));
    std::vector<std::string> boxes;
    for (const testkit::Shown& b : ui.shown) boxes.push_back(b.kind + ": " + b.caption + ": " + b.text);
    EXPECT_EQ(boxes, (std::vector<std::string>{"info: Information: Please First Run Update Outstanding and Payments "
                                               "Option and Secondly Accounts Balance Validation Option."}));
    EXPECT_EQ(read("RCDTL2.DBF", "RD2GLVHNO,RD2GLISNO"),
              (std::vector<std::string>{"   101|01", "   102|01", "   104|" + kMark, "000105|", "   106|" + kMark}));
    const auto lines = read("GRLEDGER.DBF", "GLVHNO,GLISNO,GLAMOUNT");
    EXPECT_NE(std::find(lines.begin(), lines.end(), " 00050|01|700.0"), lines.end()) << "the bill came over";
}

TEST_F(LedgerLinks, NothingIsRepairedWhileAnotherStationEntersDocuments) {
    const auto before = read("RCDTL2.DBF", "RD2GLVHNO,RD2GLISNO");
    testkit::StationEnteringDocuments entering;
    ASSERT_TRUE(entering.took());
    EXPECT_FALSE(validation::repoint(validation::Pointers::ReceiptBills).done);
    EXPECT_FALSE(validation::rebuild_links().done);
    EXPECT_EQ(read("RCDTL2.DBF", "RD2GLVHNO,RD2GLISNO"), before);
    EXPECT_EQ(links().size(), 1u);
}

TEST_F(LedgerLinks, RepairsKilledHalfWayAreUndoneWhole) {
    const auto bills = read("RCDTL2.DBF", "RD2GLVHNO,RD2GLISNO");
    const auto lines = ledger();
    ASSERT_TRUE(killed_at_step("link repoint#2", [] { validation::repoint(validation::Pointers::ReceiptBills); }));
    EXPECT_NE(read("RCDTL2.DBF", "RD2GLVHNO,RD2GLISNO"), bills);
    EXPECT_EQ(core::UndoLog::recover_cut_short(), 1);
    EXPECT_EQ(read("RCDTL2.DBF", "RD2GLVHNO,RD2GLISNO"), bills);
    EXPECT_EQ(ledger(), lines);

    ASSERT_TRUE(killed_at_step("link rebuild#1", [] { validation::rebuild_links(); }));
    EXPECT_EQ(links().size(), 2u);
    EXPECT_EQ(core::UndoLog::recover_cut_short(), 1);
    EXPECT_EQ(links().size(), 1u);
}

// The repairs read and move links and reserved totals: each waits for a
// writer of them half way at another station (every writer of links holds
// the balances' turn shared while it writes them), and a writer meeting a
// repair under way waits for it.
TEST_F(LedgerLinks, ARepairAndAWriterOfLinksAtAnotherStationTakeTurns) {
    struct Case {
        const char* name;
        std::function<int()> repair;
    };
    const Case cases[] = {
        {"links rebuilt", [] { return validation::rebuild_links().done ? 0 : 1; }},
        {"link pointers repaired", [] { return validation::repoint(validation::Pointers::Link).done ? 0 : 1; }},
        {"receipt bills re-pointed",
         [] { return validation::repoint(validation::Pointers::ReceiptBills).done ? 0 : 1; }},
        {"cheque bills re-pointed", [] { return validation::repoint(validation::Pointers::ChequeBills).done ? 0 : 1; }},
    };
    const auto writer = [] {
        const accounts::BalanceTurn turn(accounts::BalanceTurn::Kind::Writer);
        if (!turn.held()) return 1;
        rt::fault_step("links written");
        return 0;
    };
    for (const Case& c : cases) {
        {
            testkit::StoppedWriter w("links written", writer);
            ASSERT_TRUE(w.stopped()) << c.name;
            testkit::StoppedWriter repair("balances awaited", c.repair);
            EXPECT_TRUE(repair.stopped()) << c.name << ": the repair ran beside the writer";
            EXPECT_EQ(w.go_on(), 0) << c.name;
            EXPECT_EQ(repair.go_on(), 0) << c.name;
        }
        testkit::StoppedWriter repair("recount under way", c.repair);
        ASSERT_TRUE(repair.stopped()) << c.name;
        testkit::StoppedWriter w("balances recounted", writer);
        EXPECT_TRUE(w.stopped()) << c.name << ": the writer wrote beside the repair";
        EXPECT_EQ(repair.go_on(), 0) << c.name;
        EXPECT_EQ(w.go_on(), 0) << c.name;
    }
}

}  // namespace

// Each repair killed at each of its steps and at its writes, and given a
// full disk from its writes on: once the company is opened its table is as
// before it or as one whole repair leaves it, and the repair done again
// ends whole.
TEST_F(LedgerLinks, EachRepairKilledAtEachStepOrOnAFullDiskIsWholeOrAbsent) {
    struct Case {
        const char* name;
        std::function<validation::LinkRepair()> repair;
        std::function<std::vector<std::string>()> rows;
    };
    const Case cases[] = {
        {"receipt bills re-pointed", [] { return validation::repoint(validation::Pointers::ReceiptBills); },
         [this] { return read("RCDTL2.DBF", "RD2GLVHNO,RD2GLISNO"); }},
        {"links rebuilt", [] { return validation::rebuild_links(); }, [this] { return links(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tooltrials::Tool tool;
        tool.folder = dir.str();
        tool.run = [&] { return c.repair().done; };
        tool.books = [&] {
            std::string out;
            for (const std::string& r : c.rows()) out += r + "\n";
            for (const std::string& r : ledger()) out += r + "\n";
            return out;
        };
        tool.cuts = 20;
        const tooltrials::Counts n = tooltrials::run_trials(tool);
        EXPECT_GT(n.kills + n.fulls, 3);
        testkit::report_random_trials(n.steps + n.kills + n.fulls, n.faulty);
        ui.shown.clear();
        errors.clear();
    }
}
