// The voucher transfer: the three files written from a company's vouchers
// of a series and date range, and read back into the company, vouchers
// skipped or replaced, missing accounts created, all or nothing.
#include "accounts/transfer/vouchertransfer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "accounts/bank/balvalid.h"
#include "accounts/journal.h"
#include "accounts/ledgerpost.h"
#include "accounts/rewrite.h"
#include "accounts/testkit.h"
#include "accounts/transfer/vouchertransfer_testkit.h"
#include "accounts/trialkit.h"
#include "accounts/vouchers/trialkit.h"
#include "core/maintlock.h"
#include "core/testkit.h"
#include "platform/dbf/messages.h"
#include "tables/accounts/vouchers.h"

namespace vouchertransfer_test {

TEST_F(ByHeaders, ExportGoesByTheHeadersAndTheFirstLinesFlag) {
    const auto r = accounts::transfer::export_vouchers(choice("JV ", "20250401", "20250430"));
    ASSERT_EQ(r.error, "");
    // 13 is out of range, 14 has no header; 12's lines are exported already.
    EXPECT_EQ(header_rows(), (std::vector<std::string>{"000011|20250405", "000012|20250410"}));
    EXPECT_EQ(ledger_rows(), (std::vector<std::string>{"000011|C1|-1500.00", "000011|SALES|1500.00"}));
    // Each narration piece once: 11's header, its two lines (the first in
    // three pieces), 12's header.
    const auto parts = part_rows();
    ASSERT_EQ(parts.size(), 6u);
    EXPECT_EQ(parts[0], "000011|001|April");
    EXPECT_EQ(parts.back(), "000012|001|Cash paid");
    EXPECT_EQ(said, (std::vector<std::string>{"Please Wait... Exporting Data To " + out.win(), "Completed..."}));

    // With the option the exported voucher's lines come too; the folder
    // written without its closing backslash gives the same files.
    auto c = choice("JV ", "20250401", "20250430", true);
    c.folder = out.win().substr(0, out.win().size() - 1);
    ASSERT_EQ(accounts::transfer::export_vouchers(c).error, "");
    EXPECT_EQ(ledger_rows().size(), 4u);
}

TEST_F(ByHeaders, ExportOfAnEmptyRangeOrAMissingFolder) {
    ASSERT_EQ(accounts::transfer::export_vouchers(choice("JV ", "20250501", "20250430")).error, "");
    EXPECT_TRUE(header_rows().empty());
    EXPECT_TRUE(ledger_rows().empty());
    EXPECT_TRUE(part_rows().empty());
    auto c = choice("JV ", "20250401", "20250430");
    c.folder = out.win() + "NOSUCH";
    EXPECT_NE(accounts::transfer::export_vouchers(c).error, "");
    EXPECT_FALSE(out.exists("NOSUCH"));
}

// The header table cut short by 60 bytes (a copy broken off): its index
// still names the last header, which the file no longer holds, between two
// headers of the series. The export ends at the move it cannot make, names
// the table and Indexing, and leaves no file holding part of the vouchers.
TEST_F(ByHeaders, AHeaderTableCutShortExportsNothing) {
    {
        // Headers up to record 99 numbered 2 and twice their record, then
        // the lost record 100 right after record 50's number.
        auto h = open("VHEADER");
        auto add_header = [&](long n) {
            add(*h, {{"VHVTSERIES", Value("JV ")},
                     {"VHNO", Value("2" + rt::padl(std::to_string(n), 5, '0'))},
                     {"VHDATE", day("20250415")}});
        };
        add_header(0);  // first, to learn the next record's number
        long r = h->recno();
        while (++r < 100) add_header(2 * r);
        add_header(101);
        ASSERT_EQ(h->recno(), 100);
        h->CLOSE();
    }
    const std::string path = dbf::table_path("VHEADER", ".DBF");
    std::filesystem::resize_file(path, std::filesystem::file_size(path) - 60);
    ::alarm(30);  // a walk that stays on one row never ends: the alarm ends the test
    const auto r = accounts::transfer::export_vouchers(choice("JV ", "20250401", "20250430"));
    ::alarm(0);
    EXPECT_EQ(r.error, "The vouchers were not exported: VHEADER.DBF: the index does not fit the table; run Indexing.");
    EXPECT_EQ(r.headers + r.lines + r.parts, 0);
    for (const char* name : {"GRLEDGER.Trn", "GLPART.Trn", "VHEADER.Trn"}) EXPECT_FALSE(out.exists(name)) << name;
    EXPECT_TRUE(std::find(said.begin(), said.end(), "Completed...") == said.end());
    errors.clear();  // the damage reported as the table opened, and the one failed move
}

class ByLines : public VoucherTransfer {};

TEST_F(ByLines, LinesOutsideTheRangeStayAndNarrationsComeOnce) {
    // Two vouchers without headers; one line of 21 is dated after the range.
    voucher("Cr ", "000021", day("20250402"), {{"C1", -300, "Freight"}, {"CASH", 100}, {"SALES", 200}});
    voucher("Cr ", "000022", day("20250403"), {{"C1", -40}, {"CASH", 40}});
    for (const char* no : {"000021", "000022"}) drop_header("Cr ", no);
    auto g = open("GRLEDGER");
    g->lib_setorder(Value("GL_SR"));
    ASSERT_TRUE(g->seek(Value("Cr 000021" + item(3)), false));
    edit(*g, {{"GLDATE", day("20250505")}});
    g->CLOSE();
    ASSERT_EQ(accounts::transfer::export_vouchers(choice("Cr ", "20250401", "20250430")).error, "");
    EXPECT_EQ(ledger_rows(), (std::vector<std::string>{"000021|C1|-300.00", "000021|CASH|100.00", "000022|C1|-40.00",
                                                       "000022|CASH|40.00"}));
    EXPECT_EQ(part_rows(), (std::vector<std::string>{"000021|001|Freight"}));
    EXPECT_TRUE(header_rows().empty());
}

// The ledger cut short by 60 bytes (a copy broken off): its index still
// names the last line, which the file no longer holds. The export ends at
// the move it cannot make and says so, naming the table and Indexing; it
// never copies one line into the file again and again, and leaves no file.
TEST_F(ByLines, ALedgerCutShortEndsTheExportNamingIt) {
    voucher("Cr ", "000021", day("20250402"), {{"C1", -300}, {"CASH", 300}});
    voucher("Cr ", "000022", day("20250403"), {{"C1", -40}, {"CASH", 40}});
    for (const char* no : {"000021", "000022"}) drop_header("Cr ", no);
    const std::string file = dir.file("GRLEDGER.DBF");
    std::filesystem::resize_file(file, std::filesystem::file_size(file) - 60);
    errors.clear();
    ::alarm(30);  // a walk that stays on one row never ends: the alarm ends the test
    const auto r = accounts::transfer::export_vouchers(choice("Cr ", "20250401", "20250430"));
    ::alarm(0);
    EXPECT_EQ(r.error, "The vouchers were not exported: GRLEDGER.DBF: the index does not fit the table; run Indexing.");
    EXPECT_EQ(r.lines, 0);
    EXPECT_NE(said.back(), "Completed...");
    // No file holds part of the vouchers.
    for (const char* name : {"GRLEDGER.Trn", "GLPART.Trn", "VHEADER.Trn"}) EXPECT_FALSE(out.exists(name)) << name;
    for (const rt::Error& e : errors) EXPECT_NE(e.text().find("Corrupt"), std::string::npos) << e.text();
    EXPECT_LE(errors.size(), 3u) << "the table's count at the open and the one failed move";
    errors.clear();
}

TEST_F(ByHeaders, ImportBringsBackVouchersTheCompanyLacks) {
    const std::string ledger = ledger_text(), balances = dump("ACCOUNT"), headers = dump("VHEADER");
    ASSERT_EQ(accounts::transfer::export_vouchers(choice("JV ", "20250401", "20250430", true)).error, "");
    forget("JV ", {"000011", "000012"});
    said.clear();
    const auto r = accounts::transfer::import_vouchers(choice("JV ", "20250401", "20250430"));
    ASSERT_EQ(r.error, "");
    EXPECT_EQ(r.vouchers, 2);
    EXPECT_EQ(r.headers, 2);
    EXPECT_TRUE(r.missing.empty());
    // The long narration arrives whole, the balances are as they were.
    EXPECT_EQ(ledger_text(), ledger);
    EXPECT_NE(ledger.find(kLong), std::string::npos);
    EXPECT_EQ(dump("ACCOUNT"), balances);
    EXPECT_EQ(faults(), "");
    auto h = rt::ref_cast<VHEADER>(open("VHEADER"));
    EXPECT_EQ(rt::rtrim(h->GETNARRATION(Value("JV "), Value("000011"))), "April");
    h->CLOSE();
    EXPECT_EQ(said.back(), "Completed...");
    EXPECT_EQ(said.front(), "Please Wait... Importing Data from " + out.win());
    (void)headers;
}

TEST_F(ByHeaders, AVoucherHeldIsPassedOverOrReplaced) {
    ASSERT_EQ(accounts::transfer::export_vouchers(choice("JV ", "20250401", "20250430", true)).error, "");
    const std::string as_exported = ledger_text(), balances = dump("ACCOUNT");
    // The company changes voucher 12 after the export.
    voucher("JV ", "000012", day("20250410"), {{"B 12", -900}, {"SALES", 900, "Changed"}});
    drop_header("JV ", "000012");  // the helper added a second header
    const std::string changed = dump_all();

    // Option off: nothing of a held voucher changes.
    auto r = accounts::transfer::import_vouchers(choice("JV ", "20250401", "20250430"));
    ASSERT_EQ(r.error, "");
    EXPECT_EQ(r.skipped, 2);
    EXPECT_EQ(r.vouchers, 0);
    EXPECT_EQ(dump_all(), changed);

    // Option on: the file's lines replace the company's, balances follow,
    // the company's header stays.
    const std::string header = dump("VHEADER");
    r = accounts::transfer::import_vouchers(choice("JV ", "20250401", "20250430", true));
    ASSERT_EQ(r.error, "");
    EXPECT_EQ(r.vouchers, 2);
    EXPECT_EQ(ledger_text(), as_exported);
    EXPECT_EQ(dump("ACCOUNT"), balances);
    EXPECT_EQ(dump("VHEADER"), header);
    EXPECT_EQ(faults(), "");
}

TEST_F(ByHeaders, AnUnknownAccountBecomesAPlaceholderInGroup99) {
    ASSERT_EQ(accounts::transfer::export_vouchers(choice("JV ", "20250401", "20250430", true)).error, "");
    forget("JV ", {"000011", "000012"});
    forget("JV ", {"000013"});
    forget("JV ", {"000014"}, false);
    // C1 goes from the chart; both of its imported lines name it.
    drop_account("C1");
    voucher("JV ", "000015", day("20250406"), {{"CASH", -5}, {"SALES", 5}});
    const auto r = accounts::transfer::import_vouchers(choice("JV ", "20250401", "20250430", true));
    ASSERT_EQ(r.error, "");
    EXPECT_EQ(r.missing, (std::vector<std::string>{rt::padr("C1", 7)}));
    EXPECT_DOUBLE_EQ(balance("C1"), -1500);
    auto a = open("ACCOUNT");
    a->lib_setorder(Value("AC_SR"));
    ASSERT_TRUE(a->seek(Value(rt::padr("C1", 7)), false));
    EXPECT_EQ(rt::rtrim(text(*a, "ACNAME")), std::string(1, static_cast<char>(255)) + "To be updated");
    EXPECT_EQ(number(*a, "ACSCISNO"), 99);
    a->CLOSE();
    auto s = open("SCHEDULE");
    s->lib_setorder(Value("SC_SR"));
    ASSERT_TRUE(s->seek(Value(99), false));
    EXPECT_EQ(rt::rtrim(text(*s, "SCNAME")), "To be updated");
    EXPECT_EQ(text(*s, "SCCODE"), "B");
    s->CLOSE();
    EXPECT_NE(std::find(said.begin(), said.end(), "C1      not found in A/c Master File"), said.end());
    EXPECT_NE(std::find(said.begin(), said.end(), "    1 a/c codes not found in master file."), said.end());
    EXPECT_EQ(faults(), "");
}

TEST_F(ByHeaders, AnUnbalancedVoucherInTheFileIsLeftOut) {
    ASSERT_EQ(accounts::transfer::export_vouchers(choice("JV ", "20250401", "20250430", true)).error, "");
    forget("JV ", {"000011", "000012"});
    {
        auto t = dbf::Table::open(file("GRLEDGER.Trn"), false, false);
        std::vector<char> buf(t->record_length());
        t->read_record(1, buf.data());
        t->put(buf.data(), t->field_pos("GLAMOUNT") - 1, Value(-1499.0));
        t->write_record(1, buf.data());
        t->close();
    }
    const auto r = accounts::transfer::import_vouchers(choice("JV ", "20250401", "20250430"));
    ASSERT_EQ(r.error, "");
    EXPECT_EQ(r.unbalanced, (std::vector<std::string>{"JV-000011"}));
    EXPECT_EQ(r.vouchers, 1);
    EXPECT_EQ(faults(), "");
}

TEST_F(ByHeaders, AMissingFileOrSeriesImportsNothing) {
    ASSERT_EQ(accounts::transfer::export_vouchers(choice("JV ", "20250401", "20250430", true)).error, "");
    const std::string before = dump_all();
    auto r = accounts::transfer::import_vouchers(choice("Sa ", "20250401", "20250430", true));
    ASSERT_EQ(r.error, "");
    EXPECT_EQ(r.vouchers + r.headers, 0);
    EXPECT_EQ(said.back(), "Completed...");
    std::filesystem::remove(file("GLPART.Trn"));
    r = accounts::transfer::import_vouchers(choice("JV ", "20250401", "20250430", true));
    EXPECT_NE(r.error.find("GLPART.Trn"), std::string::npos);
    EXPECT_EQ(dump_all(), before);
}

TEST_F(ByHeaders, ANewHeaderOutsideTheRangeComesWithoutItsLines) {
    ASSERT_EQ(accounts::transfer::export_vouchers(choice("JV ", "20250401", "20250531", true)).error, "");
    forget("JV ", {"000013"});
    const std::string ledger = ledger_text();
    const auto r = accounts::transfer::import_vouchers(choice("JV ", "20250401", "20250430"));
    ASSERT_EQ(r.error, "");
    EXPECT_EQ(r.headers, 1);
    EXPECT_EQ(r.vouchers, 0);
    EXPECT_EQ(r.skipped, 2);  // 11 and 12 are held
    EXPECT_EQ(ledger_text(), ledger);
    auto h = open("VHEADER");
    h->lib_setorder(Value("VH_SR"));
    EXPECT_TRUE(h->seek(Value("JV 000013"), false));
    h->CLOSE();
    EXPECT_EQ(faults(), "");
}

TEST_F(ByHeaders, AnImportKilledHalfWayLeavesTheCompanyAsItWas) {
    ASSERT_EQ(accounts::transfer::export_vouchers(choice("JV ", "20250401", "20250430", true)).error, "");
    forget("JV ", {"000011"});
    voucher("JV ", "000012", day("20250410"), {{"B 12", -900}, {"SALES", 900, "Changed"}});
    drop_header("JV ", "000012");
    const std::string before = dump_all();
    const bool killed = killed_after(1000000, [&] {
        accounts::transfer::set_import_post_hook([](long posted) {
            if (posted >= 1) ::raise(SIGKILL);
        });
        accounts::transfer::import_vouchers(choice("JV ", "20250401", "20250430", true));
    });
    ASSERT_TRUE(killed);
    EXPECT_NE(dump_all(), before);
    // The next opening of the company undoes the run.
    accounts::finish_cut_short_on_opening();
    EXPECT_EQ(accounts::undo_cut_short_rewrites(), 1);
    EXPECT_EQ(dump_all(), before);
    EXPECT_EQ(faults(), "");
    // And the import then runs whole.
    const auto r = accounts::transfer::import_vouchers(choice("JV ", "20250401", "20250430", true));
    EXPECT_EQ(r.vouchers, 2);
    EXPECT_EQ(faults(), "");
}

// An import killed at each step and at its writes, then a voucher saved
// at another station, with its header and narrations, on accounts whose
// balances the import took back, before the company is opened again. The
// undo at the opening put back the balances it had noted, over the
// voucher's moves, and removed every header and narration past the ends it
// had noted, the voucher's among them; now a writer has the run undone
// before it writes, and the undo removes only the rows the run appended.
TEST_F(ByHeaders, AKilledImportIsUndoneBeforeAnotherStationWrites) {
    ASSERT_EQ(accounts::transfer::export_vouchers(choice("JV ", "20250401", "20250430", true)).error, "");
    forget("JV ", {"000011"});
    voucher("JV ", "000012", day("20250410"), {{"B 12", -900}, {"SALES", 900, "Changed"}});
    drop_header("JV ", "000012");
    Beside b;
    b.run = [&] {
        return accounts::transfer::import_vouchers(choice("JV ", "20250401", "20250430", true)).error.empty();
    };
    b.beside = [] { return voucher_beside("B 12", "SALES"); };
    b.open_company = [] { vouchertrials::open_company(); };
    EXPECT_EQ(cut_beside(b), 0);
    ui.shown.clear();
    errors.clear();
}

// Rows another station appends, outside the balances' turn (an account
// and a schedule added in their masters), to the tables a killed import
// appended to: the opening's undo removes the import's placeholder account
// and group 99 and leaves the others. It removed every row past the ends it
// had noted.
TEST_F(ByHeaders, TheUndoOfAKilledImportLeavesTheRowsOthersAppended) {
    ASSERT_EQ(accounts::transfer::export_vouchers(choice("JV ", "20250401", "20250430", true)).error, "");
    forget("JV ", {"000011", "000012", "000013"});
    forget("JV ", {"000014"}, false);
    drop_account("C1");
    GLOBALCLOSE();
    const FolderSnapshot start(dir.str());
    auto others_append = [&] {
        return testkit::wait_for(testkit::spawn([&] {
            account("NEW 1");
            auto s = open("SCHEDULE");
            add(*s, {{"SCISNO", Value(50)}, {"SCNAME", Value("Creditors")}});
            s->CLOSE();
            return ::testing::Test::HasFailure() ? 1 : 0;
        }));
    };
    ASSERT_EQ(others_append(), 0);
    const std::string expected = books();
    ASSERT_NE(expected.find("NEW 1"), std::string::npos);
    GLOBALCLOSE();
    start.restore();
    ASSERT_TRUE(killed_after(1000000, [&] {
        accounts::transfer::set_import_post_hook([](long posted) {
            if (posted >= 1) ::raise(SIGKILL);
        });
        accounts::transfer::import_vouchers(choice("JV ", "20250401", "20250430", true));
    }));
    ASSERT_NE(books().find("To be updated"), std::string::npos) << "the import added its placeholders";
    GLOBALCLOSE();
    ASSERT_EQ(others_append(), 0);
    vouchertrials::open_company();
    EXPECT_EQ(books(), expected);
    EXPECT_EQ(faults(), "");
}

// The journal of a killed import as an earlier build wrote it: each
// table's end before the run, without the keys of the rows to be appended.
// The undo still takes every row the import appended away (as that build
// did, every row past the end). A journal of this build keeps those ends
// beside the keys, so that a station of the earlier build takes them too.
TEST_F(ByHeaders, AJournalWithoutTheKeysOfTheAppendedRowsStillHasThemGo) {
    ASSERT_EQ(accounts::transfer::export_vouchers(choice("JV ", "20250401", "20250430", true)).error, "");
    forget("JV ", {"000011", "000012", "000013"});
    forget("JV ", {"000014"}, false);
    drop_account("C1");
    const std::string before = books();
    ASSERT_TRUE(killed_after(1000000, [&] {
        accounts::transfer::set_import_post_hook([](long posted) {
            if (posted >= 1) ::raise(SIGKILL);
        });
        accounts::transfer::import_vouchers(choice("JV ", "20250401", "20250430", true));
    }));
    ASSERT_NE(books().find("To be updated"), std::string::npos) << "the import added its placeholders";
    const std::filesystem::path path = std::filesystem::path(dir.str()) / "REWRITE.JNL";
    std::string text;
    {
        std::ifstream in(path, std::ios::binary);
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // Its fields, each "length:text" and a line end: the head, the count,
    // eight to an entry, the end mark.
    std::vector<std::string> fields;
    for (size_t at = 0; at < text.size();) {
        const size_t colon = text.find(':', at);
        ASSERT_NE(colon, std::string::npos);
        const size_t len = std::stoul(text.substr(at, colon - at));
        fields.push_back(text.substr(colon + 1, len));
        at = colon + len + 2;
    }
    ASSERT_GE(fields.size(), 3u);
    std::vector<std::vector<std::string>> entries;
    int ends = 0;
    for (size_t i = 2; i + 8 < fields.size(); i += 8) {
        if (fields[i] == "A") ++ends;
        if (fields[i] != "K")
            entries.emplace_back(fields.begin() + static_cast<long>(i), fields.begin() + static_cast<long>(i) + 8);
    }
    EXPECT_EQ(ends, 4) << "an end for each table the import appends to";
    auto put = [](std::string& out, const std::string& f) { out += std::to_string(f.size()) + ":" + f + "\n"; };
    std::string earlier;
    put(earlier, fields.front());
    put(earlier, std::to_string(entries.size()));
    for (const auto& e : entries)
        for (const std::string& f : e) put(earlier, f);
    put(earlier, fields.back());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << earlier;
    EXPECT_EQ(accounts::undo_cut_short_rewrites(), 1);
    EXPECT_EQ(books(), before);
    EXPECT_EQ(faults(), "");
    EXPECT_FALSE(std::filesystem::exists(path));
}

// Two stations import at once: while the first stands after its first
// voucher, the second's import is refused naming the first, as is another
// maintenance tool; the first then ends, and each voucher stands once.
TEST_F(ByHeaders, TwoStationsImportingAtOncePostEachVoucherOnce) {
    const std::string ledger = ledger_text(), balances = dump("ACCOUNT");
    ASSERT_EQ(accounts::transfer::export_vouchers(choice("JV ", "20250401", "20250430", true)).error, "");
    forget("JV ", {"000011", "000012"});
    int halfway[2], go_on[2];
    ASSERT_EQ(::pipe(halfway), 0);
    ASSERT_EQ(::pipe(go_on), 0);
    const pid_t first = testkit::spawn([&] {
        accounts::transfer::set_import_post_hook([&](long posted) {
            char c = 'h';
            if (posted != 1 || ::write(halfway[1], &c, 1) != 1 || ::read(go_on[0], &c, 1) != 1) return;
        });
        return accounts::transfer::import_vouchers(choice("JV ", "20250401", "20250430")).error.empty() ? 0 : 1;
    });
    char c = 0;
    ASSERT_EQ(::read(halfway[0], &c, 1), 1) << "the first station posted its first voucher";
    const pid_t second = testkit::spawn([&] {
        const auto r = accounts::transfer::import_vouchers(choice("JV ", "20250401", "20250430"));
        if (r.error.find("(Import Transaction) is already running") == std::string::npos || r.vouchers != 0) return 1;
        core::MaintenanceLock tool("Balance Validation");
        return tool.held() ? 2 : 0;
    });
    EXPECT_EQ(testkit::wait_for(second), 0) << "1: the import was not refused naming the other, 2: a tool ran";
    ASSERT_EQ(::write(go_on[1], &c, 1), 1);
    EXPECT_EQ(testkit::wait_for(first), 0);
    for (int fd : {halfway[0], halfway[1], go_on[0], go_on[1]}) ::close(fd);
    EXPECT_EQ(ledger_text(), ledger);
    EXPECT_EQ(dump("ACCOUNT"), balances);
    EXPECT_EQ(faults(), "");
}

// The import that replaces a voucher takes the balances of its old lines
// back from the accounts: beside each writer of balances, at another
// station, both ways round. A voucher written while the import stood
// between its plan and its writes was lost from SALES (the import wrote the
// balance it had read before it); now the writer waits at the door, and an
// import that meets a writer half way through waits for it.
TEST_F(ByHeaders, AnImportAndEachWriterOfBalancesTakeTurns) {
    OtherWriters others;
    ASSERT_EQ(accounts::transfer::export_vouchers(choice("JV ", "20250401", "20250430", true)).error, "");
    voucher("JV ", "000012", day("20250410"), {{"B 12", -900}, {"SALES", 900, "Changed"}});
    drop_header("JV ", "000012");
    GLOBALCLOSE();
    const FolderSnapshot start(dir.str());
    // Each stopped half way at `inside`.
    struct Writer {
        const char* name;
        const char* inside;
        std::function<bool()> body;
    };
    const Writer writers[] = {
        {"a voucher written", "journal",
         [] {
             return LEDGERPOST({Value("JV "), Value("000020"), day("20250420"),
                                Value(rt::Array{Value("SALES"), Value("CASH")}), Value(rt::Array{Value(-50), Value(50)})});
         }},
        {"a voucher removed", "balance off", [] { return DELETEGLVOUCHER(Value("JV "), Value("000013")); }},
    };
    auto import = [&] {
        return accounts::transfer::import_vouchers(choice("JV ", "20250401", "20250430", true)).error.empty() ? 0 : 1;
    };
    for (const Writer& w : writers) {
        auto body = [&w] { return w.body() ? 0 : 1; };
        start.restore();
        {
            testkit::StoppedWriter importing("the import's first write", [&] {
                accounts::set_rewrite_write_hook([](long written) {
                    if (written == 1) ::raise(SIGSTOP);
                });
                return import();
            });
            ASSERT_TRUE(importing.stopped()) << w.name;
            testkit::StoppedWriter writer("balances recounted", body);
            EXPECT_TRUE(writer.stopped()) << w.name << ": the writer wrote beside the import";
            EXPECT_EQ(importing.go_on(), 0) << w.name;
            EXPECT_EQ(writer.go_on(), 0) << w.name;
            EXPECT_EQ(faults(), "") << w.name;
        }
        GLOBALCLOSE();
        start.restore();
        testkit::StoppedWriter writer(w.inside, body);
        ASSERT_TRUE(writer.stopped()) << w.name;
        testkit::StoppedWriter importing("balances awaited", import);
        EXPECT_TRUE(importing.stopped()) << w.name << ": the import ran beside the writer";
        EXPECT_EQ(writer.go_on(), 0) << w.name;
        EXPECT_EQ(importing.go_on(), 0) << w.name;
        EXPECT_EQ(faults(), "") << w.name;
        GLOBALCLOSE();
    }
}

// An import killed half way is undone at the next opening, putting back
// the balances and the lines it took: beside the balance validation at
// another station, both ways round. The validation that summed the ledger
// while the undo stood between the balances it put back and the lines it
// brought back left B 12 and SALES off by voucher 12; now the validation
// waits for the undo, and one that comes first undoes the import itself
// before it sums, leaving the opening nothing to undo.
TEST_F(ByHeaders, TheUndoOfAKilledImportAndTheBalanceValidationTakeTurns) {
    OtherWriters others;
    ASSERT_EQ(accounts::transfer::export_vouchers(choice("JV ", "20250401", "20250430", true)).error, "");
    voucher("JV ", "000012", day("20250410"), {{"B 12", -900}, {"SALES", 900, "Changed"}});
    drop_header("JV ", "000012");
    const std::string before = ledger_text();
    ASSERT_TRUE(killed_after(1000000, [&] {
        accounts::transfer::set_import_post_hook([](long posted) {
            if (posted >= 1) ::raise(SIGKILL);
        });
        accounts::transfer::import_vouchers(choice("JV ", "20250401", "20250430", true));
    }));
    accounts::finish_cut_short_on_opening();
    GLOBALCLOSE();
    const FolderSnapshot start(dir.str());
    auto undo = [] { return accounts::undo_cut_short_rewrites(); };
    auto validation = [] { return accounts::bank::balance_validation(true, false) ? 0 : 1; };
    {
        testkit::StoppedWriter undoing("rewrite row recalled", undo);
        ASSERT_TRUE(undoing.stopped());
        testkit::StoppedWriter validating("balances awaited", validation);
        EXPECT_TRUE(validating.stopped()) << "the validation ran beside the undo";
        EXPECT_EQ(undoing.go_on(), 1);
        EXPECT_EQ(validating.go_on(), 0);
        EXPECT_EQ(ledger_text(), before);
        EXPECT_EQ(faults(), "");
    }
    GLOBALCLOSE();
    start.restore();
    testkit::StoppedWriter validating("recount under way", validation);
    ASSERT_TRUE(validating.stopped());
    EXPECT_EQ(ledger_text(), before) << "the validation reads the import half undone";
    testkit::StoppedWriter undoing("balances awaited", undo);
    EXPECT_FALSE(undoing.stopped()) << "the opening waited for an undo already done";
    EXPECT_EQ(undoing.result(), 0);
    EXPECT_EQ(validating.go_on(), 0);
    EXPECT_EQ(ledger_text(), before);
    EXPECT_EQ(faults(), "");
}

}  // namespace vouchertransfer_test
