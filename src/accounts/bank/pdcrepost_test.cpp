// Reposting of post-dated cheques: missing links written again, cheques
// whose voucher is gone made pending again, stale links removed, the link
// totals rebuilt; and a run (or a cheque save) killed half way leaves the
// tables as they were once the next operation has started.
#include "accounts/bank/pdcrepost.h"

#include <dirent.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "accounts/bank/balvalid.h"
#include "accounts/bank/bankkit.h"
#include "accounts/bank/undolog.h"
#include "accounts/ledgerpost.h"
#include "accounts/windows/bank/balvalid.h"
#include "core/locktable.h"
#include "core/maintlock.h"
#include "core/testkit.h"
#include "util/seqno.h"

using namespace banktest;

namespace {

class Repost : public ChequeFixture {
protected:
    void SetUp() override {
        ChequeFixture::SetUp();
        set_global("STARTFY"_sym, date(2024, 4, 1));
        set_global("ENDFY"_sym, date(2025, 3, 31));
    }
    // A cheque row with its lines written as they stand, without links.
    void cheque_rows(const char* series, int number, const Value& day, std::vector<std::vector<Value>> lines,
                     bool presented = false, const char* voucher = "") {
        auto h = open("PDCHDR");
        add(*h, {{"PDCSR", Value(series)},
                 {"PDCSEQNO", Value(number)},
                 {"PDCDATE", day},
                 {"PDCACISNO", Value(rt::alltrim(series) == "Rp" ? "C1" : "P 7")},
                 {"PDCAMTRECD", Value(1000.0)},
                 {"PDCPRESENT", Value(presented)},
                 {"PDCTYPE", Value("B")},
                 {"PDCGLVTSR", Value(*voucher ? "Bp " : "")},
                 {"PDCGLVHNO", Value(voucher)},
                 {"PDCGLISNO", Value(*voucher ? serial(128, 129) : std::string())}});
        h->CLOSE();
        auto d = open("PDCDTL");
        std::string item = "  ";
        for (const auto& l : lines) {
            item = NEXTISNO(Value(item));
            add(*d, {{"PD2SR", Value(series)},
                     {"PD2SEQNO", Value(number)},
                     {"PD2ISNO", Value(item)},
                     {"PD2BILLSR", l[0]},
                     {"PD2GLVHNO", l[1]},
                     {"PD2GLISNO", Value(serial(128, 129))},
                     {"PD2AMTRECD", l[2]},
                     {"PD2REBATE", l[3]},
                     {"PD2INTR", l[4]}});
        }
        d->CLOSE();
    }
    // A sale bill of C1 settled in part by a receipt through its link, the
    // bill's and the receipt line's link totals not written yet, and C1's
    // balance out of step (55 where its lines make -2000).
    void receipt_linked_and_balance_drifted() {
        sale_bill(1, 3000);
        ASSERT_TRUE(LEDGERPOST({Value("Rc "), Value(1), date(2024, 4, 20), Value(rt::Array{Value("C1"), Value("BANK")}),
                                Value(rt::Array{Value(1000.0), Value(-1000.0)})}));
        auto links = open("LINK");
        add(*links, {{"LINKGLSR", Value("Rc ")},
                     {"LINKGLVN", Value("000001")},
                     {"LINKGLIS", Value(serial(128, 129))},
                     {"LINKEDGLSR", Value("SI ")},
                     {"LINKEDGLVN", Value("000001")},
                     {"LINKEDGLIS", Value(serial(128, 129))},
                     {"LINKAMOUNT", Value(-1000.0)}});
        links->CLOSE();
        auto a = open("ACCOUNT");
        a->lib_setorder(Value("AC_SR"));
        ASSERT_TRUE(a->seek(Value("C1     "), false));
        edit(*a, {{"ACCURBAL", Value(55.0)}});
        a->CLOSE();
    }
    bool run(int from_month = 4, int to_month = 12) {
        const accounts::bank::ChequeReposting r{.from = date(2024, from_month, 1), .to = date(2024, to_month, 28)};
        const bool done = accounts::bank::repost_cheques(r);
        EXPECT_EQ(ui.count("info"), 1);
        ui.shown.clear();
        return done;
    }
};

// A main window to receive the cheque commands.
class PDCTESTMAIN : public rt::Object {
    RT_CLASS(PDCTESTMAIN)
public:
    Value CALLCLASS;
};
const rt::Class& PDCTESTMAIN::static_class() {
    static const rt::Class& c =
        rt::ClassDef<PDCTESTMAIN>("PDCTESTMAIN").creatable().ivar("CALLCLASS", &PDCTESTMAIN::CALLCLASS).build();
    return c;
}

std::vector<Value> line(const char* sr, const char* no, double recd, double rebate = 0, double intr = 0) {
    return {Value(sr), Value(no), Value(recd), Value(rebate), Value(intr)};
}

}  // namespace

TEST_F(Repost, ChequeLinksAreWrittenOnceAndStaleOnesRemoved) {
    sale_bill(1, 3000, "INV/23/451");
    sale_bill(2, 2000);
    purchase_bill(3, 2500);
    purchase_bill(4, 800);
    // A received cheque presented into a voucher since deleted.
    cheque_rows("Rp ", 5, date(2024, 5, 3), {line("SI ", "000001", 1200, 30, 0), line("SI ", "000002", 500)}, true,
                "000077");
    // An issued cheque of one line, pending.
    cheque_rows("Ip ", 2, date(2024, 5, 4), {line("PI ", "000003", 1000, 20, 5)});
    // A cheque dated after the range: its missing link stays missing.
    cheque_rows("Ip ", 3, date(2025, 1, 10), {line("PI ", "000004", 300)});
    // A link of a cheque that was deleted, with one of its lines left.
    cheque_rows("Rp ", 9, date(2024, 6, 1), {line("SI ", "000002", 100)});
    {
        auto h = open("PDCHDR");
        h->lib_setorder(Value("PDC_NO"));
        ASSERT_TRUE(h->seek(Value("Rp 000009"), false));
        ASSERT_TRUE(h->RECLOCK(Value()));
        h->delete_record();
        h->COMMITANDUNLOCK();
        h->CLOSE();
        auto links = open("LINK");
        add(*links, {{"LINKGLSR", Value("Rp ")},
                     {"LINKGLVN", Value("000009")},
                     {"LINKGLIS", Value(serial(128, 128))},
                     {"LINKEDGLSR", Value("SI ")},
                     {"LINKEDGLVN", Value("000002")},
                     {"LINKEDGLIS", Value(serial(128, 129))},
                     {"LINKAMOUNT", Value(-100.0)}});
        links->CLOSE();
    }

    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(run());
        auto h = open("PDCHDR");
        h->lib_setorder(Value("PDC_NO"));
        ASSERT_TRUE(h->seek(Value("Rp 000005"), false));
        EXPECT_FALSE(rt::is_true(h->get("PDCPRESENT"_sym)));
        EXPECT_EQ(rt::alltrim(text(*h, "PDCGLVTSR") + text(*h, "PDCGLVHNO") + text(*h, "PDCGLISNO")), "");
        h->CLOSE();
        auto links = open("LINK");
        EXPECT_EQ(column(*links, "LINKGLSR") + "/" + column(*links, "LINKGLVN"), "Rp |Rp |Ip /000005|000005|000002")
            << "round " << round;
        EXPECT_EQ(column(*links, "LINKAMOUNT"), "-1230.00|-500.00|1015.00");
        EXPECT_EQ(texts(*links, "LINKREMARK"),
                  (std::vector<std::string>{"Sales Invoice No :INV/23/451", "Sales Invoice No :", "Purchase Invoice"}));
        links->CLOSE();
        EXPECT_DOUBLE_EQ(linked("SI ", 1), 1230);
        EXPECT_DOUBLE_EQ(linked("SI ", 2), 500);
        EXPECT_DOUBLE_EQ(linked("PI ", 3), -1015);
        EXPECT_DOUBLE_EQ(linked("PI ", 4), 0);
        EXPECT_EQ(rows("PDCDTL"), 4u) << "the deleted cheque's line goes";
        EXPECT_EQ(link_faults(), "");
        EXPECT_EQ(ledger_faults(), "");
    }
}

TEST_F(Repost, AConvertedChequeKeepsItsVoucherAndLosesItsOwnLinks) {
    sale_bill(1, 3000);
    ASSERT_TRUE(LEDGERPOST({Value("Bp "), Value(77), date(2024, 6, 15), Value(rt::Array{Value("BANK"), Value("C1")}),
                            Value(rt::Array{Value(-1000.0), Value(1000.0)})}));
    auto v = open("VHEADER");
    add(*v, {{"VHVTSERIES", Value("Bp ")}, {"VHNO", Value("000077")}, {"VHDATE", date(2024, 6, 15)}});
    v->CLOSE();
    cheque_rows("Rp ", 5, date(2024, 5, 3), {line("SI ", "000001", 1000)}, true, "000077");
    auto links = open("LINK");
    add(*links, {{"LINKGLSR", Value("Rp ")},
                 {"LINKGLVN", Value("000005")},
                 {"LINKGLIS", Value(serial(128, 128))},
                 {"LINKEDGLSR", Value("SI ")},
                 {"LINKEDGLVN", Value("000001")},
                 {"LINKEDGLIS", Value(serial(128, 129))},
                 {"LINKAMOUNT", Value(-1000.0)}});
    links->CLOSE();
    ASSERT_TRUE(run());
    EXPECT_EQ(rows("LINK"), 0u);
    auto h = open("PDCHDR");
    EXPECT_EQ(column(*h, "PDCPRESENT") + "/" + column(*h, "PDCGLVHNO"), "T/000077");
    h->CLOSE();
    EXPECT_DOUBLE_EQ(linked("SI ", 1), 0);
    EXPECT_EQ(link_faults(), "");
}

TEST_F(Repost, BalanceValidationRebuildsBalancesAndLinkTotals) {
    ASSERT_NO_FATAL_FAILURE(receipt_linked_and_balance_drifted());
    ASSERT_NE(ledger_faults(), "");
    // Sent to the main window as the reposting sends it.
    accounts_windows::add_balance_commands(PDCTESTMAIN::static_class());
    auto main = rt::create("PDCTESTMAIN"_sym);
    EXPECT_TRUE(rt::is_true(rt::send(*main, "BAL_VALID"_sym, {Value(true), Value(true)})));
    EXPECT_EQ(ui.progress_caption, "Running Balance Validation...");
    EXPECT_EQ(ledger_faults(), "");
    EXPECT_DOUBLE_EQ(balance("C1"), -2000);
    EXPECT_EQ(line_links("SI ", 1), std::make_pair(0.0, 1000.0));
    EXPECT_EQ(line_links("Rc ", 1), std::make_pair(-1000.0, 0.0));
}

// The links-only run (BAL_VALIDUPDLINK's defaults: run now, no reposting,
// links only) rebuilds the link totals and leaves the balances alone.
TEST_F(Repost, TheLinksOnlyRunLeavesTheBalancesAlone) {
    ASSERT_NO_FATAL_FAILURE(receipt_linked_and_balance_drifted());
    accounts_windows::add_balance_commands(PDCTESTMAIN::static_class());
    auto main = rt::create("PDCTESTMAIN"_sym);
    EXPECT_TRUE(rt::is_true(rt::send(*main, "BAL_VALID"_sym, {Value(true), Value(false), Value(true)})));
    EXPECT_DOUBLE_EQ(balance("C1"), 55);
    EXPECT_EQ(line_links("SI ", 1), std::make_pair(0.0, 1000.0));
    EXPECT_EQ(line_links("Rc ", 1), std::make_pair(-1000.0, 0.0));
}

namespace {

// The status bar of a station running the reposting: at the first cheque it
// posts it says so over `up` and waits for a byte on `down`.
class PausingUi : public testkit::RecordingUi {
public:
    int up = -1, down = -1;
    void status_text(const std::string& text) override {
        RecordingUi::status_text(text);
        if (up < 0 || text.rfind("Posting PDC No.", 0) != 0) return;
        char c = 'p';
        if (::write(up, &c, 1) != 1 || ::read(down, &c, 1) != 1) ::_exit(4);
        up = -1;
    }
};

}  // namespace

// Another station with a document open keeps the reposting from starting;
// while it runs, from its first pass on, no station opens a document.
TEST_F(Repost, TheWholeRunHoldsTheMaintenanceLock) {
    sale_bill(1, 3000);
    cheque_rows("Rp ", 5, date(2024, 5, 3), {line("SI ", "000001", 1200, 30, 0)});
    {
        testkit::StationEnteringDocuments entering;
        ASSERT_TRUE(entering.took());
        const accounts::bank::ChequeReposting r{.from = date(2024, 4, 1), .to = date(2024, 12, 31)};
        EXPECT_FALSE(accounts::bank::repost_cheques(r));
        ASSERT_EQ(ui.shown.size(), 1u);
        EXPECT_NE(ui.shown[0].text.find("Repost PDC"), std::string::npos) << ui.shown[0].text;
        EXPECT_EQ(rows("LINK"), 0u);
        ui.shown.clear();
    }
    int up[2], down[2];
    ASSERT_EQ(::pipe(up), 0);
    ASSERT_EQ(::pipe(down), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        PausingUi paused;
        paused.up = up[1], paused.down = down[0];
        core::UiScope scope{paused};
        const accounts::bank::ChequeReposting r{.from = date(2024, 4, 1), .to = date(2024, 12, 31)};
        ::_exit(accounts::bank::repost_cheques(r) ? 0 : 1);
    }
    char c = 0;
    ASSERT_EQ(::read(up[0], &c, 1), 1) << "the reposting never reached its first cheque";
    {
        core::DocumentHold hold;
        EXPECT_FALSE(hold.take()) << "a document opened while the cheques were being reposted";
        EXPECT_NE(hold.refusal().find("Repost PDC"), std::string::npos) << hold.refusal();
    }
    ASSERT_EQ(::write(down[1], "g", 1), 1);
    int status = 0;
    ::waitpid(child, &status, 0);
    for (int fd : {up[0], up[1], down[0], down[1]}) ::close(fd);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(rows("LINK"), 1u);
    EXPECT_DOUBLE_EQ(linked("SI ", 1), 1230);
}

// A cheque's writer (a save, a removal, a deposit) locks its cheque's row
// before it takes the balances' turn, and waits at the turn's door while
// the reposting holds it alone: the reposting meeting that row gives way
// within its few seconds, in its words and without a question (a question
// would leave both stations waiting on each other till a clerk answers),
// nothing changed; the writer then goes on, and the run once more is made.
TEST_F(Repost, ARunMeetingAChequeRowHeldByItsWriterGivesWayInWords) {
    sale_bill(1, 3000);
    // Presented into a voucher since deleted: the run makes it pending again.
    cheque_rows("Rp ", 5, date(2024, 5, 3), {line("SI ", "000001", 1200, 30, 0)}, true, "000077");
    int up[2], down[2];
    ASSERT_EQ(::pipe(up), 0);
    ASSERT_EQ(::pipe(down), 0);
    const pid_t writer = ::fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
        auto h = open("PDCHDR");
        h->go_top();
        char c = h->rlock_current() ? 'l' : 'x';
        if (::write(up[1], &c, 1) != 1 || ::read(down[0], &c, 1) != 1) ::_exit(4);
        // As a cheque's writer takes its turn with its row held (the
        // exception of core/locktable.h).
        const core::locks::RowsFirst rows_first("a cheque's writer");
        const accounts::BalanceTurn turn(accounts::BalanceTurn::Kind::Writer);
        ::_exit(turn.held() ? 0 : 1);
    }
    char c = 0;
    ASSERT_EQ(::read(up[0], &c, 1), 1);
    ASSERT_EQ(c, 'l');
    const accounts::bank::ChequeReposting r{.from = date(2024, 4, 1), .to = date(2024, 12, 31)};
    EXPECT_FALSE(accounts::bank::repost_cheques(r));
    std::string boxes;
    for (const auto& b : ui.shown) boxes += "\n" + b.kind + ": " + b.text;
    EXPECT_EQ(ui.count("yesno"), 0u) << boxes;
    EXPECT_EQ(ui.count("logerror"), 0u) << boxes;
    EXPECT_TRUE(ui.showed("error", "A cheque could not be locked: nothing was changed.")) << boxes;
    ui.shown.clear();
    {
        auto h = open("PDCHDR");
        h->go_top();
        EXPECT_TRUE(rt::is_true(h->get("PDCPRESENT"_sym)));
        EXPECT_EQ(rt::alltrim(rt::string_or_empty(h->get("PDCGLVHNO"_sym))), "000077");
        h->CLOSE();
    }
    ASSERT_EQ(::write(down[1], "g", 1), 1);
    int status = 0;
    ::waitpid(writer, &status, 0);
    for (int fd : {up[0], up[1], down[0], down[1]}) ::close(fd);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the writer never had its turn";
    EXPECT_TRUE(run());
    auto h = open("PDCHDR");
    h->go_top();
    EXPECT_FALSE(rt::is_true(h->get("PDCPRESENT"_sym)));
}

namespace {

// A child process runs an operation of the cheques and is killed while it
// changes the tables; the next operation's start rolls it back.
class KilledHalfWay : public Repost {
protected:
    // The bytes of the undo logs in the company folder; -1 when there is none.
    long undo_log_bytes() {
        long bytes = -1;
        if (DIR* d = ::opendir(dir.str().c_str())) {
            while (const dirent* e = ::readdir(d)) {
                const std::string name = e->d_name;
                if (name.find(".UJN") == std::string::npos) continue;
                struct stat st {};
                if (::stat(dir.file(name).c_str(), &st) == 0)
                    bytes = std::max(bytes, 0L) + static_cast<long>(st.st_size);
            }
            ::closedir(d);
        }
        return bytes;
    }
    bool undo_log_present() { return undo_log_bytes() >= 0; }
    // The cheque tables' live rows and the bills' linked totals.
    std::string state() {
        std::string out;
        for (const char* cls : {"PDCHDR", "PDCDTL", "LINK"})
            out += std::string(cls) + " " + std::to_string(rows(cls)) + "\n";
        auto l = open("GRLEDGER");
        l->lib_setorder(Value("GL_SR"));
        for (l->go_top(); !l->eof(); l->skip(1))
            out +=
                text(*l, "GLVTSERIES") + text(*l, "GLVHNO") + " " + rt::alltrim(rt::str(l->get("GLLINKED"_sym))) + "\n";
        l->CLOSE();
        return out;
    }
};

constexpr int kBills = 60;

}  // namespace

TEST_F(KilledHalfWay, ARepostCutShortLeavesTheTablesAsTheyWere) {
    for (int n = 1; n <= kBills; ++n) sale_bill(n, 100.0 * n);
    for (int n = 1; n <= kBills; ++n) {
        const std::string no = six(n);
        cheque_rows("Rp ", n, date(2024, 5, 1 + n % 28), {line("SI ", no.c_str(), 50.0 * n, 1, 0)});
    }
    const std::string before = state();
    ASSERT_TRUE(run());
    const std::string after = state();
    ASSERT_NE(before, after);
    // Back to the cheques without links, written as they stand.
    const auto unlinked = [&] {
        auto links = open("LINK");
        links->lib_setorder(Value(0));
        for (links->go_top(); !links->eof(); links->skip(1)) {
            ASSERT_TRUE(links->RECLOCK(Value()));
            links->delete_record();
            links->COMMITANDUNLOCK();
        }
        links->CLOSE();
        std::string error;
        ASSERT_TRUE(accounts::bank::balance_validation(true, true, &error)) << error;
        ASSERT_EQ(state(), before);
    };
    const auto repost = [] {
        const accounts::bank::ChequeReposting r{.from = date(2024, 4, 1), .to = date(2024, 12, 31)};
        return accounts::bank::repost_cheques(r) ? 0 : 1;
    };

    // The steps of a whole run, counted in a child stopped at each of them.
    unlinked();
    ASSERT_FALSE(HasFatalFailure());
    int steps = 0;
    {
        testkit::SteppedWriter w(repost);
        while (w.stopped()) w.next();
        steps = w.steps();
        ASSERT_EQ(w.result(), 0);
        ASSERT_EQ(state(), after);
    }
    ASSERT_GT(steps, 3);

    // A run stopped at its n-th step and killed there: its first steps, a
    // spread of its middle ones and its last.
    std::vector<int> stops;
    for (int n = 1, previous = 0; n < steps; std::tie(n, previous) = std::pair{n + std::max(previous, 1), n})
        stops.push_back(n);
    stops.push_back(steps);
    int cut_short = 0;
    for (const int n : stops) {
        const std::string at = "step " + std::to_string(n) + " of " + std::to_string(steps);
        unlinked();
        ASSERT_FALSE(HasFatalFailure()) << at;
        testkit::StoppedWriter w("#" + std::to_string(n), repost);
        ASSERT_TRUE(w.stopped()) << at;
        w.kill();
        const bool left = undo_log_bytes() > 0;  // killed after its first change
        EXPECT_GE(accounts::bank::UndoLog::recover_cut_short(), left ? 1 : 0) << at;
        EXPECT_FALSE(undo_log_present()) << at;
        const std::string now = state();
        EXPECT_TRUE(now == before || now == after) << at << "\n" << now;
        cut_short += left && now == before;
        EXPECT_EQ(link_faults(), "") << at;
        EXPECT_EQ(ledger_faults(), "") << at;
    }
    EXPECT_GT(cut_short, 0) << "no run was killed half way";
}

TEST_F(KilledHalfWay, AChequeSaveCutShortIsTakenOutWhole) {
    for (int n = 1; n <= kBills; ++n) sale_bill(n, 100.0 * n);
    std::vector<accounts::bank::ChequeBill> bills;
    double total = 0;
    for (int n = 1; n <= kBills; ++n) {
        bills.push_back(bill("SI ", n, 100.0 * n));
        total += 100.0 * n;
    }
    const auto save = [&] {
        std::string error;
        return accounts::bank::save_new_cheque(receipt(7, total), bills, &error) ? 0 : 1;
    };
    const auto take_out = [] {
        std::string error;
        return accounts::bank::delete_cheque("Rp ", 7, &error) ? 0 : 1;
    };
    // No cheque at all, or the whole cheque with every bill reserved.
    const std::string before = state();
    ASSERT_EQ(save(), 0);
    const std::string saved = state();
    EXPECT_EQ(rows("PDCHDR"), 1u) << saved;
    EXPECT_EQ(rows("PDCDTL"), static_cast<size_t>(kBills)) << saved;
    EXPECT_EQ(rows("LINK"), static_cast<size_t>(kBills)) << saved;
    ASSERT_EQ(take_out(), 0);
    ASSERT_EQ(state(), before);

    // The save, and the deletion of the saved cheque, each stopped at its
    // n-th step and killed there: its first steps, a spread of its middle
    // ones and its last.
    struct Operation {
        const char* name;
        std::function<int()> body;
        const std::string &from, &to;
    } operations[] = {{"save", save, before, saved}, {"deletion", take_out, saved, before}};
    for (const Operation& op : operations) {
        // The tables as the operation finds them.
        const auto set_out = [&] {
            if (state() == op.from) return;
            ASSERT_EQ(state() == before ? save() : take_out(), 0) << op.name;
            ASSERT_EQ(state(), op.from) << op.name;
        };
        // The steps of a whole run, counted in a child stopped at each.
        set_out();
        ASSERT_FALSE(HasFatalFailure());
        int steps = 0;
        {
            testkit::SteppedWriter w(op.body);
            while (w.stopped()) w.next();
            steps = w.steps();
            ASSERT_EQ(w.result(), 0) << op.name;
            ASSERT_EQ(state(), op.to) << op.name;
        }
        ASSERT_GT(steps, 3) << op.name;
        std::vector<int> stops;
        for (int n = 1, previous = 0; n < steps; std::tie(n, previous) = std::pair{n + std::max(previous, 1), n})
            stops.push_back(n);
        stops.push_back(steps);
        int cut_short = 0;
        for (const int n : stops) {
            const std::string at = std::string(op.name) + " step " + std::to_string(n) + " of " + std::to_string(steps);
            set_out();
            ASSERT_FALSE(HasFatalFailure()) << at;
            testkit::StoppedWriter w("#" + std::to_string(n), op.body);
            ASSERT_TRUE(w.stopped()) << at;
            w.kill();
            const bool left = undo_log_bytes() > 0;  // killed after its first change
            EXPECT_GE(accounts::bank::UndoLog::recover_cut_short(), left ? 1 : 0) << at;
            EXPECT_FALSE(undo_log_present()) << at;
            const std::string now = state();
            EXPECT_TRUE(now == op.from || now == op.to) << at << "\n" << now;
            cut_short += left && now == op.from;
            EXPECT_EQ(link_faults(), "") << at;
        }
        EXPECT_GT(cut_short, 0) << "no " << op.name << " was killed half way";
    }
    EXPECT_EQ(ledger_faults(), "");
}

// A cheque save killed once its bill's reserved total, its line and its
// link are written; its change log is being rolled back at another station
// (the killed station's restart), stopped once the link is taken out and
// before the bill gets back what it reserved, when a third station
// re-posts the cheques: the re-posting waits for the rollback rather than
// summing the links of a write half given back, and once both have ended
// every bill reserves what its links do and the cheque is gone.
TEST_F(KilledHalfWay, ARepostingWaitsForTheRollbackOfAKilledChequeSave) {
    sale_bill(1, 3000);
    sale_bill(2, 2000);
    std::string error;
    ASSERT_TRUE(accounts::bank::save_new_cheque(receipt(4, 500), {bill("SI ", 2, 500)}, &error)) << error;
    const std::string before = state();
    {
        testkit::StoppedWriter save("cheque row#3", [&] {
            std::string error;
            return accounts::bank::save_new_cheque(receipt(7, 1200), {bill("SI ", 1, 1200)}, &error) ? 0 : 1;
        });
        ASSERT_TRUE(save.stopped());
        save.kill();
    }
    ASSERT_TRUE(undo_log_present());
    OtherWriters others;
    testkit::StoppedWriter rollback("row taken out", [] { return accounts::bank::UndoLog::recover_cut_short(); });
    ASSERT_TRUE(rollback.stopped());
    testkit::StoppedWriter repost("balances awaited", [] {
        const accounts::bank::ChequeReposting r{.from = date(2024, 4, 1), .to = date(2025, 3, 31)};
        return accounts::bank::repost_cheques(r) ? 0 : 1;
    });
    EXPECT_TRUE(repost.stopped()) << "the re-posting ran to its end beside the rollback";
    EXPECT_EQ(rollback.go_on(), 1);
    EXPECT_EQ(repost.go_on(), 0);
    EXPECT_FALSE(undo_log_present());
    EXPECT_EQ(link_faults(), "");
    EXPECT_EQ(ledger_faults(), "");
    EXPECT_EQ(state(), before);
}
