// Post-dated cheques saved, deleted and cancelled: the bills they reserve
// through their links, never beyond what a bill has pending, and given
// back whole.
#include "accounts/bank/pdccheque.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <thread>

#include "accounts/bank/bankkit.h"
#include "accounts/journal.h"
#include "accounts/ledgerpost.h"
#include "accounts/trialkit.h"
#include "accounts/vouchers/billlinks.h"
#include "core/undolog.h"
#include "platform/os/writefault/writefault.h"
#include "platform/runtime/date.h"

using namespace banktest;
using accounts::bank::ChequeBill;

namespace {

class Cheques : public ChequeFixture {
protected:
    void SetUp() override {
        ChequeFixture::SetUp();
        sale_bill(1, 6000, "INV/23/451");
        sale_bill(2, 4000);
        purchase_bill(3, 2500);
    }
    void save(const accounts::bank::Cheque& c, const std::vector<ChequeBill>& bills) {
        std::string error;
        ASSERT_TRUE(accounts::bank::save_new_cheque(c, bills, &error)) << error;
    }
    // Cheque 11 of 5030 refused at its second bill, which has less pending,
    // as a writer's body: 1 when refused.
    static int refused_cheque() {
        return accounts::bank::save_new_cheque(receipt(11, 5030), {bill("SI ", 1, 30), bill("SI ", 2, 5000)}, nullptr)
                   ? 0
                   : 1;
    }
    // Another station's save of the number, and then its removal, while a
    // save of the number is not yet whole: the save is refused for the
    // number, and the removal gives up, on the row's lock or (its writer
    // dead, its log not yet rolled back) on the save not being whole.
    void expect_number_held(int no) {
        const int tries = rt::settings().lock_tries;
        rt::settings().lock_tries = 3;
        std::string error;
        EXPECT_FALSE(accounts::bank::save_new_cheque(receipt(no, 7), {bill("SI ", 2, 7)}, &error));
        EXPECT_EQ(error, "Duplicate Entry No.\r\nNot Allowed");
        EXPECT_FALSE(accounts::bank::delete_cheque("Rp ", no, &error));
        EXPECT_TRUE(error == "The cheque is still being saved: it was not changed." ||
                    ui.showed("yesno", "Keep Trying to lock record ?"))
            << error;
        ui.shown.clear();
        errors.clear();
        rt::settings().lock_tries = tries;
    }
    // No cheque, cheque line or link left, and the two sale bills given back
    // whole.
    void expect_no_cheque_left() {
        EXPECT_EQ(rows("PDCHDR"), 0u);
        EXPECT_EQ(rows("PDCDTL"), 0u);
        EXPECT_EQ(rows("LINK"), 0u);
        EXPECT_DOUBLE_EQ(linked("SI ", 1), 0);
        EXPECT_DOUBLE_EQ(linked("SI ", 2), 0);
        EXPECT_EQ(link_faults(), "");
    }
    // The cheques, their lines and links, the cheque leaves and what each
    // bill reserves.
    std::string cheque_books() {
        std::string out;
        const std::map<const char*, std::vector<const char*>> fields = {
            {"PDCHDR", {"PDCSR", "PDCSEQNO", "PDCACISNO", "PDCAMTRECD", "PDCCHQNO"}},
            {"PDCDTL", {"PD2SR", "PD2SEQNO", "PD2ISNO", "PD2GLVHNO", "PD2AMTRECD"}},
            {"LINK", {"LINKGLSR", "LINKGLVN", "LINKEDGLVN", "LINKAMOUNT"}},
            {"CHQISSUE", {"CHQNO", "CHQFORPDC", "CHQAMOUNT", "CHQPACISNO"}}};
        for (const auto& [cls, names] : fields) {
            auto t = open(cls);
            t->lib_setorder(Value(0));
            for (t->go_top(); !t->eof(); t->skip(1)) {
                out += std::string(cls) + ":";
                for (const char* f : names) out += " " + shown_as_stored(t->get(rt::Symbol(f)));
                out += "\n";
            }
            t->CLOSE();
        }
        for (const auto& [series, n] : std::vector<std::pair<const char*, int>>{{"SI ", 1}, {"SI ", 2}, {"PI ", 3}})
            out += std::string(series) + std::to_string(n) + " reserves " + std::to_string(linked(series, n)) + "\n";
        return out + link_faults();
    }
    void leaf(const char* no) {
        auto r = open("CHQISSUE");
        add(*r, {{"CHQNO", Value(no)}, {"CHQBACISNO", Value("BANK")}, {"CHQSEQNO", Value(1)}});
        r->CLOSE();
    }
};

}  // namespace

TEST_F(Cheques, AReceiptReservesItsBillsAndItsDeletionGivesThemBack) {
    save(receipt(12, 10000), {bill("SI ", 1, 6000), bill("SI ", 2, 4000)});
    auto lines = open("PDCDTL");
    EXPECT_EQ(column(*lines, "PD2SR"), "Rp |Rp ");
    EXPECT_EQ(column(*lines, "PD2SEQNO"), "12|12");
    EXPECT_EQ(column(*lines, "PD2ISNO"), serial(128, 128) + "|" + serial(128, 129));
    EXPECT_EQ(column(*lines, "PD2GLVHNO"), "000001|000002");
    lines->CLOSE();
    auto links = open("LINK");
    EXPECT_EQ(column(*links, "LINKGLSR") + "/" + column(*links, "LINKGLVN"), "Rp |Rp /000012|000012");
    EXPECT_EQ(column(*links, "LINKAMOUNT"), "-6000.00|-4000.00");
    EXPECT_EQ(texts(*links, "LINKREMARK"), (std::vector<std::string>{"Sale bill", "Sale bill"}));
    links->CLOSE();
    EXPECT_DOUBLE_EQ(linked("SI ", 1), 6000);
    EXPECT_DOUBLE_EQ(linked("SI ", 2), 4000);
    EXPECT_EQ(link_faults(), "");
    EXPECT_EQ(ledger_faults(), "");

    std::string error;
    ASSERT_TRUE(accounts::bank::delete_cheque("Rp ", 12, &error)) << error;
    expect_no_cheque_left();
}

TEST_F(Cheques, ACheckNeverReservesMoreThanABillHasPending) {
    // Part of bill 1 reserved by a first cheque; a second asks for more
    // than the rest, or for the wrong side of the bill: refused whole.
    save(receipt(1, 5000), {bill("SI ", 2, 1000), bill("SI ", 1, 4000)});
    struct Case {
        const char* what;
        std::vector<ChequeBill> bills;
    } cases[] = {
        {"beyond the rest", {bill("SI ", 2, 3000), bill("SI ", 1, 2000.01)}},
        {"rebate taking it past", {bill("SI ", 1, 1900, 150)}},
        {"the wrong side", {bill("SI ", 1, -500)}},
        {"a bill gone from the ledger", {bill("SI ", 9, 100)}},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(accounts::bank::save_new_cheque(receipt(2, 5000), c.bills, &error)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
        EXPECT_EQ(rows("PDCHDR"), 1u) << c.what;
        EXPECT_EQ(rows("PDCDTL"), 2u) << c.what;
        EXPECT_EQ(rows("LINK"), 2u) << c.what;
        EXPECT_DOUBLE_EQ(linked("SI ", 1), 4000) << c.what;
        EXPECT_DOUBLE_EQ(linked("SI ", 2), 1000) << c.what;
    }
    // Exactly the rest, with rebate and interest, is taken.
    save(receipt(2, 2000), {bill("SI ", 1, 1990, 20, 10)});
    EXPECT_DOUBLE_EQ(linked("SI ", 1), 6000);
    EXPECT_EQ(link_faults(), "");
}

TEST_F(Cheques, AnIssueMarksItsChequeLeafAndItsDeletionFreesIt) {
    leaf("100201");
    leaf("100202");
    auto c = issue(3, 2000, "100201");
    c.rebate = 20, c.interest = 5;
    save(c, {bill("PI ", 3, 2000)});
    EXPECT_DOUBLE_EQ(linked("PI ", 3), -2000);
    auto r = open("CHQISSUE");
    r->lib_setorder(Value("CH_NO"));
    ASSERT_TRUE(r->seek(Value("100201    "), false));
    EXPECT_TRUE(rt::is_true(r->get("CHQFORPDC"_sym)));
    EXPECT_DOUBLE_EQ(number(*r, "CHQAMOUNT"), 2015);
    EXPECT_EQ(text(*r, "CHQPACISNO"), "P 7    ");
    EXPECT_EQ(rt::rtrim(text(*r, "CHQPAYEE")), "Account P 7");
    EXPECT_EQ(text(*r, "CHQVHSR") + text(*r, "CHQVHNO"), "Ip 000003");
    ASSERT_TRUE(r->seek(Value("100202    "), false));
    EXPECT_FALSE(rt::is_true(r->get("CHQFORPDC"_sym)));
    r->CLOSE();

    std::string error;
    ASSERT_TRUE(accounts::bank::delete_cheque("Ip ", 3, &error)) << error;
    r = open("CHQISSUE");
    r->lib_setorder(Value("CH_NO"));
    ASSERT_TRUE(r->seek(Value("100201    "), false));
    EXPECT_FALSE(rt::is_true(r->get("CHQFORPDC"_sym)));
    EXPECT_DOUBLE_EQ(number(*r, "CHQAMOUNT"), 0);
    EXPECT_EQ(text(*r, "CHQPACISNO"), "       ");
    EXPECT_EQ(rt::rtrim(text(*r, "CHQPAYEE") + text(*r, "CHQVHNO") + text(*r, "CHQREMARK")), "");
    r->CLOSE();
    EXPECT_DOUBLE_EQ(linked("PI ", 3), 0);
    EXPECT_EQ(link_faults(), "");
}

TEST_F(Cheques, ACancelledChequeGivesBackOnlyWhatItReserved) {
    // A receipt voucher settles 1,000.00 of bill 1 through its own link.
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
    auto l = open("GRLEDGER");
    l->lib_setorder(Value("GL_SR"));
    ASSERT_TRUE(l->seek(Value("SI 000001" + serial(128, 129)), false));
    edit(*l, {{"GLLINKED", Value(1000.0)}});
    l->CLOSE();

    save(receipt(12, 9000), {bill("SI ", 1, 5000), bill("SI ", 2, 3900, 100)});
    EXPECT_DOUBLE_EQ(linked("SI ", 1), 6000);
    std::string error;
    ASSERT_TRUE(accounts::bank::cancel_cheque("Rp ", 12, &error)) << error;
    EXPECT_DOUBLE_EQ(linked("SI ", 1), 1000);
    EXPECT_DOUBLE_EQ(linked("SI ", 2), 0);
    EXPECT_EQ(rows("PDCDTL"), 0u);
    links = open("LINK");
    EXPECT_EQ(column(*links, "LINKGLSR"), "Rc ");
    links->CLOSE();
    auto h = open("PDCHDR");
    EXPECT_EQ(column(*h, "PDCACISNO") + "/" + column(*h, "PDCCHQNO") + "/" + column(*h, "PDCCHQDT"),
              "CANCL  /          /");
    EXPECT_EQ(column(*h, "PDCAMTRECD"), "9000.00");
    h->CLOSE();
    EXPECT_EQ(link_faults(), "");

    EXPECT_FALSE(accounts::bank::cancel_cheque("Rp ", 12, &error));
    EXPECT_EQ(error, "PDC Already Canceled");
}

TEST_F(Cheques, AnIssueCancelledFreesItsLeafAndKeepsItsRow) {
    leaf("100201");
    save(issue(4, 1500, "100201"), {bill("PI ", 3, 1500)});
    std::string error;
    ASSERT_TRUE(accounts::bank::cancel_cheque("Ip ", 4, &error)) << error;
    auto r = open("CHQISSUE");
    EXPECT_EQ(column(*r, "CHQFORPDC") + "/" + column(*r, "CHQAMOUNT") + "/" + column(*r, "CHQPACISNO"),
              "F/0.00/       ");
    r->CLOSE();
    EXPECT_EQ(rows("PDCHDR"), 1u);
    EXPECT_DOUBLE_EQ(linked("PI ", 3), 0);
}

// A disk full from the n-th write of a cheque's save, deletion or
// cancellation on (n = 1, 2, ...): none throws, each answers FALSE with
// its one word that nothing was changed, and once the next writer has
// rolled back what a write cut short left, the books are as before it:
// the cheques, their lines and links, what each bill reserves and the
// cheque leaves.
// Refused in one word, at each of its writes: the engine's errors met on
// the way are not told beside it.
TEST_F(Cheques, AChequeWriteOnAFullDiskIsRefusedWithNothingChanged) {
    leaf("100201");
    leaf("100202");
    save(receipt(5, 3000), {bill("SI ", 1, 2000), bill("SI ", 2, 1000)});
    save(issue(6, 1500, "100201"), {bill("PI ", 3, 1500)});
    auto books = [&] { return cheque_books(); };
    const std::string start = books();
    accountstest::FolderSnapshot folder(dir.str());
    const char* const saved = "A write failed (the disk may be full): the cheque was not saved. Nothing was changed.";
    const char* const deleted =
        "A write failed (the disk may be full): the cheque was not deleted. Nothing was changed.";
    const char* const cancelled =
        "A write failed (the disk may be full): the cheque was not cancelled. Nothing was changed.";
    const struct {
        const char* name;
        std::function<bool(std::string*)> write;
        const char* refused;
    } writes[] = {
        {"save of a receipt",
         [](std::string* e) {
             return accounts::bank::save_new_cheque(receipt(8, 2500), {bill("SI ", 1, 1500), bill("SI ", 2, 1000)}, e);
         },
         saved},
        {"save of an issue",
         [](std::string* e) {
             return accounts::bank::save_new_cheque(issue(7, 900, "100202"), {bill("PI ", 3, 900)}, e);
         },
         saved},
        {"deletion of a receipt", [](std::string* e) { return accounts::bank::delete_cheque("Rp ", 5, e); }, deleted},
        {"deletion of an issue", [](std::string* e) { return accounts::bank::delete_cheque("Ip ", 6, e); }, deleted},
        {"cancellation of a receipt", [](std::string* e) { return accounts::bank::cancel_cheque("Rp ", 5, e); },
         cancelled},
        {"cancellation of an issue", [](std::string* e) { return accounts::bank::cancel_cheque("Ip ", 6, e); },
         cancelled},
    };
    for (const auto& w : writes) {
        int cuts = 0;
        for (long n = 1; n <= 40; ++n) {
            SCOPED_TRACE(std::string(w.name) + " on a disk full from write " + std::to_string(n));
            folder.restore();
            const std::string said = dir.file("said.txt");
            // 0 refused with its word, 1 answered done, 2 another word, 3 thrown, 10 the disk never filled.
            const int end = testkit::wait_for(testkit::spawn([&] {
                std::string error;
                bool done = false;
                writefault::arm(dir.str(), n, writefault::Mode::Full);
                try {
                    done = w.write(&error);
                } catch (const std::exception& e) {
                    error = e.what();
                    writefault::disarm();
                    FILE* f = std::fopen(said.c_str(), "w");
                    std::fputs(error.c_str(), f);
                    std::fclose(f);
                    return 3;
                }
                const bool filled = writefault::refused();
                writefault::disarm();
                // The refusal is the write's one word: nothing else reached
                // the clerk (no box, no error of the engine's).
                std::string others;
                for (const auto& b : ui.shown) others += "\nshown: " + b.text;
                for (const auto& e : errors) others += "\nerror: " + e.text();
                FILE* f = std::fopen(said.c_str(), "w");
                std::fputs((error + others).c_str(), f);
                std::fclose(f);
                return !filled ? 10 : done ? 1 : !others.empty() ? 4 : error == w.refused ? 0 : 2;
            }));
            std::string error;
            if (FILE* f = std::fopen(said.c_str(), "r")) {
                char buf[1000];
                const size_t got = std::fread(buf, 1, sizeof buf, f);
                error.assign(buf, got);
                std::fclose(f);
                std::remove(said.c_str());
            }
            if (end == 10) break;
            ++cuts;
            EXPECT_NE(end, 3) << "thrown: " << error;
            EXPECT_NE(end, 1) << "answered done";
            EXPECT_NE(end, 2) << "said: " << error;
            EXPECT_NE(end, 4) << "told besides its refusal: " << error;
            // The next writer of the cheques rolls back what the write left.
            core::UndoLog::recover_cut_short();
            EXPECT_EQ(books(), start);
        }
        EXPECT_GE(cuts, 12) << w.name;
    }
    folder.restore();
    errors.clear();
    ui.shown.clear();
}

// A cheque write refused on a disk that stays full, at each of its writes,
// its own rollback refused too: its station keeps what it left half given
// back, and another station's cheque of the same bill is refused in words
// meanwhile, and a bill link there of more than the bill has pending (which
// the half change shows free) too, writing nothing. Once the disk has room
// the first station's next write gives it back first and is made; the
// other station's then too: the books end as when the write had been
// refused with nothing left and the others had then been made.
TEST_F(Cheques, AChangeLeftHalfGivenBackOnAFullDiskStandsWithItsStationTillItGoesBack) {
    leaf("100201");
    leaf("100202");
    save(receipt(5, 3000), {bill("SI ", 1, 2000), bill("SI ", 2, 1000)});
    save(issue(6, 1500, "100201"), {bill("PI ", 3, 1500)});
    // A receipt of 5,000.00 of the customer, to link against bill 1.
    ASSERT_TRUE(LEDGERPOST({Value("Rc "), Value(1), date(2024, 5, 3), Value(rt::Array{Value("C1"), Value("BANK")}),
                            Value(rt::Array{Value(5000.0), Value(-5000.0)}), Value("Receipt")}));
    const std::string start = cheque_books();
    accountstest::FolderSnapshot folder(dir.str());
    // 4,500.00 of the receipt linked to bill 1, which has 4,000.00 pending
    // while receipt 5 reserves 2,000.00 of it.
    auto link = [&](std::string* e) {
        // A bill held elsewhere is given up after one round.
        const int tries = rt::settings().lock_tries;
        rt::settings().lock_tries = 1;
        auto l = open("GRLEDGER");
        auto k = open("LINK");
        bool ok = k->APPEND(Value());
        if (ok) {
            using accounts::vouchers::LineKey;
            ok = accounts::vouchers::save_bill_link(
                *k, *l, LineKey::of(Value("Rc "), Value(1), Value(serial(128, 129))),
                LineKey::of(Value("SI "), Value(1), Value(serial(128, 129))), -4500, "", e);
            if (!ok) k->delete_record();
            k->COMMITANDUNLOCK();
        }
        l->CLOSE();
        k->CLOSE();
        rt::settings().lock_tries = tries;
        return ok;
    };
    using Write = std::function<bool(std::string*)>;
    const Write on_receipts = [](std::string* e) {
        return accounts::bank::save_new_cheque(receipt(9, 500), {bill("SI ", 2, 500), bill("SI ", 1, 0.5)}, e);
    };
    const Write on_issues = [](std::string* e) {
        return accounts::bank::save_new_cheque(issue(9, 100, "100202"), {bill("PI ", 3, 100)}, e);
    };
    const struct {
        const char* name;
        Write write;
        const Write& other;  // another station's write of the same bills
    } writes[] = {
        {"save of a receipt",
         [](std::string* e) {
             return accounts::bank::save_new_cheque(receipt(8, 2500), {bill("SI ", 1, 1500), bill("SI ", 2, 1000)}, e);
         },
         on_receipts},
        {"deletion of a receipt", [](std::string* e) { return accounts::bank::delete_cheque("Rp ", 5, e); },
         on_receipts},
        {"cancellation of a receipt", [](std::string* e) { return accounts::bank::cancel_cheque("Rp ", 5, e); },
         on_receipts},
        {"deletion of an issue", [](std::string* e) { return accounts::bank::delete_cheque("Ip ", 6, e); }, on_issues},
    };
    const char* const held_back =
        "A change another station could not finish is not given back yet (the disk may be full): the cheque was not "
        "saved. Nothing was changed.";
    for (const auto& w : writes) {
        // The write and then the other station's, each whole.
        folder.restore();
        ASSERT_EQ(testkit::wait_for(testkit::spawn([&] { return w.write(nullptr) ? 0 : 1; })), 0) << w.name;
        std::string error;
        ASSERT_TRUE(w.other(&error)) << w.name << ": " << error;
        link(nullptr);
        const std::string uninterrupted = cheque_books();
        int kept = 0;
        for (long n = 1; n <= 40; ++n) {
            SCOPED_TRACE(std::string(w.name) + " on a disk full from write " + std::to_string(n));
            folder.restore();
            int said[2], go[2];
            ASSERT_EQ(::pipe(said), 0);
            ASSERT_EQ(::pipe(go), 0);
            const std::string again = dir.file("again.txt");
            // The first station: 'n' the disk never filled, 'd' answered
            // done, 'k' refused with its change log left, 'r' refused with
            // nothing left; then, the disk freed, 0 when its next write
            // was made, 1 refused (its word in again.txt).
            const pid_t first = testkit::spawn([&] {
                ::close(said[0]);
                ::close(go[1]);
                writefault::arm(dir.str(), n, writefault::Mode::Full);
                const bool done = w.write(nullptr);
                const bool filled = writefault::refused();
                bool left = false;
                for (const auto& f : std::filesystem::directory_iterator(dir.str()))
                    left |= f.path().filename().string().rfind("UNDO", 0) == 0;
                const char state = !filled ? 'n' : done ? 'd' : left ? 'k' : 'r';
                if (::write(said[1], &state, 1) != 1) return 2;
                char c = 0;
                if (::read(go[0], &c, 1) != 1) return 2;
                writefault::disarm();
                std::string e;
                if (w.write(&e)) return 0;
                if (FILE* f = std::fopen(again.c_str(), "w")) {
                    std::fputs(e.c_str(), f);
                    std::fclose(f);
                }
                return 1;
            });
            ::close(said[1]);
            ::close(go[0]);
            char state = 0;
            ASSERT_EQ(::read(said[0], &state, 1), 1);
            ::close(said[0]);
            if (state == 'k') {
                ++kept;
                // Another station meanwhile: refused in words, nothing
                // written.
                const std::string half = cheque_books();
                std::string e;
                EXPECT_FALSE(w.other(&e));
                EXPECT_EQ(e, held_back);
                EXPECT_EQ(cheque_books(), half);
                EXPECT_TRUE(ui.shown.empty()) << ui.shown.front().text;
                EXPECT_FALSE(link(&e)) << "linked on the half change";
                EXPECT_EQ(cheque_books(), half);
            } else if (state == 'r') {
                EXPECT_EQ(cheque_books(), start);
            }
            EXPECT_NE(state, 'd');
            const char c = 'g';
            EXPECT_EQ(::write(go[1], &c, 1), 1);
            ::close(go[1]);
            const int end = testkit::wait_for(first);
            if (state == 'n') break;
            std::string e;
            if (FILE* f = std::fopen(again.c_str(), "r")) {
                char buf[1000];
                e.assign(buf, std::fread(buf, 1, sizeof buf, f));
                std::fclose(f);
                std::remove(again.c_str());
            }
            EXPECT_EQ(end, 0) << "its next write: " << e;
            e.clear();
            EXPECT_TRUE(w.other(&e)) << e;
            link(nullptr);
            EXPECT_EQ(cheque_books(), uninterrupted);
            ui.shown.clear();
            errors.clear();
        }
        EXPECT_GE(kept, 1) << w.name;
    }
    folder.restore();
}

TEST_F(Cheques, TwoStationsNeverReserveMoreOfABillThanItHasPending) {
    // Bill 2 has 4,000.00 pending; two processes enter cheques of 150.00
    // against it at once, 20 each (6,000.00 asked in all).
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    const int first = child == 0 ? 101 : 201;
    int saved = 0;
    for (int n = first; n < first + 20; ++n)
        saved += accounts::bank::save_new_cheque(receipt(n, 150), {bill("SI ", 2, 150)}, nullptr) ? 1 : 0;
    if (child == 0) ::_exit(saved);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    const int both = saved + WEXITSTATUS(status);
    EXPECT_EQ(both, 26) << "4,000.00 takes 26 cheques of 150.00";
    EXPECT_DOUBLE_EQ(linked("SI ", 2), 3900);
    EXPECT_EQ(rows("PDCHDR"), 26u);
    EXPECT_EQ(rows("LINK"), 26u);
    EXPECT_EQ(link_faults(), "");
    EXPECT_EQ(ledger_faults(), "");
    // The last 100.00 still fits.
    std::string error;
    EXPECT_TRUE(accounts::bank::save_new_cheque(receipt(300, 100), {bill("SI ", 2, 100)}, &error)) << error;
    EXPECT_DOUBLE_EQ(linked("SI ", 2), 4000);
}

TEST_F(Cheques, TwoStationsNeverKeepOneEntryNumberTwice) {
    // Both stations wait for each other's locks rather than giving a save
    // up (a slow build would otherwise refuse saves): what is checked is
    // that no number is kept twice. They take the numbers in opposite
    // orders: two saves of one number at the same moment may both give it
    // up, and in step they would do so for every number.
    const int tries = rt::settings().lock_tries;
    rt::settings().lock_tries = 400;
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    for (int i = 1; i <= 15; ++i) {
        const int n = child == 0 ? i : 16 - i;
        auto c = receipt(n, 100);
        c.type = "O";
        accounts::bank::save_new_cheque(c, {}, nullptr);
    }
    if (child == 0) ::_exit(0);
    int status = 0;
    ::waitpid(child, &status, 0);
    auto h = open("PDCHDR");
    std::map<double, int> seen;
    h->lib_setorder(Value(0));
    for (h->go_top(); !h->eof(); h->skip(1)) ++seen[number(*h, "PDCSEQNO")];
    h->CLOSE();
    for (const auto& [no, count] : seen) EXPECT_EQ(count, 1) << "entry " << no;
    EXPECT_GE(seen.size(), 10u);
    rt::settings().lock_tries = tries;
}

// A cheque killed before each of its writes in turn while a second
// station's cheque of the same bills, begun while the first stood there,
// waits for them: once the dead cheque is rolled back as the next station
// does it, each bill reserves what its links do, the second cheque stands
// whole and the dead one wholly or not at all.
TEST_F(Cheques, ACutChequeBesideAnotherOfTheSameBillsLeavesEachBillReservingItsLinks) {
    const int tries = rt::settings().lock_tries;
    rt::settings().lock_tries = 400;
    bool dead_ended = false;
    int cuts = 0;
    for (int cut = 1; !dead_ended && cut < 200; ++cut) {
        SCOPED_TRACE("killed before its write " + std::to_string(cut));
        const int dead_no = 1000 + cut, live_no = 2000 + cut;
        int told[2];
        ASSERT_EQ(::pipe(told), 0);
        pid_t live = -1;
        {
            testkit::SteppedWriter dead(
                [&] {
                    writefault::arm(dir.str(), 1, writefault::Mode::Stop);
                    const bool saved = accounts::bank::save_new_cheque(
                        receipt(dead_no, 30), {bill("SI ", 1, 10), bill("SI ", 2, 20)}, nullptr);
                    writefault::disarm();
                    return saved ? 0 : 1;
                },
                true);
            ASSERT_TRUE(dead.stopped()) << "the cheque wrote nothing";
            for (int w = 1; w < cut && dead.stopped(); ++w) dead.next();
            dead_ended = !dead.stopped();
            if (dead_ended) {
                ASSERT_EQ(dead.result(), 0) << "the cheque left alone was not saved";
            }
            live = testkit::spawn([&] {
                ::close(told[0]);
                if (::write(told[1], "w", 1) != 1) return 3;
                return accounts::bank::save_new_cheque(receipt(live_no, 12), {bill("SI ", 2, 5), bill("SI ", 1, 7)},
                                                       nullptr)
                           ? 0
                           : 1;
            });
            ::close(told[1]);
            char c = 0;
            ASSERT_EQ(::read(told[0], &c, 1), 1);
            ::close(told[0]);
            // The second cheque has begun (its change log found the first
            // one's alive) and waits for what the first holds.
            std::this_thread::sleep_for(std::chrono::milliseconds(60));
        }  // killed where it stands
        ++cuts;
        ASSERT_EQ(testkit::wait_for(live), 0) << "the second cheque was not saved";
        core::UndoLog::recover_cut_short();
        EXPECT_EQ(link_faults(), "");
        auto h = open("PDCHDR");
        h->lib_setorder(Value(0));
        int dead_rows = 0, live_rows = 0;
        for (h->go_top(); !h->eof(); h->skip(1)) {
            dead_rows += number(*h, "PDCSEQNO") == dead_no ? 1 : 0;
            live_rows += number(*h, "PDCSEQNO") == live_no ? 1 : 0;
        }
        h->CLOSE();
        EXPECT_EQ(live_rows, 1);
        EXPECT_EQ(dead_rows, dead_ended ? 1 : 0);
        if (HasFailure()) break;
    }
    EXPECT_TRUE(dead_ended);
    EXPECT_GT(cuts, 10);
    rt::settings().lock_tries = tries;
}

// Two cheques of one bill, each killed after it reserved the bill and
// before its link: the second, begun while the first held the bill, took
// the bill over the first's reservation when that station died. Whichever
// dead cheque is rolled back first, the bill reserves what its links do.
TEST_F(Cheques, TwoCutChequesOfOneBillRolledBackInEitherOrderLeaveItReservingItsLinks) {
    const int tries = rt::settings().lock_tries;
    rt::settings().lock_tries = 400;
    save(receipt(1, 5), {bill("SI ", 1, 5)});
    int number = 10;
    for (const bool first_first : {true, false}) {
        SCOPED_TRACE(first_first ? "the first rolled back first" : "the second rolled back first");
        const int first_no = ++number, second_no = ++number;
        pid_t second = -1;
        {
            testkit::StoppedWriter first("cheque row#1", [&] {
                return accounts::bank::save_new_cheque(receipt(first_no, 30), {bill("SI ", 1, 30)}, nullptr) ? 0 : 1;
            });
            ASSERT_TRUE(first.stopped());
            second = ::fork();
            if (second == 0) {
                ::setenv("VRQ_STOP_AT", "cheque row#1", 1);
                testkit::run_child(
                    [&] {
                        return accounts::bank::save_new_cheque(receipt(second_no, 7), {bill("SI ", 1, 7)}, nullptr) ? 0
                                                                                                                    : 1;
                    },
                    60);
            }
            // The second has begun (its change log found the first alive)
            // and waits for the bill.
            std::this_thread::sleep_for(std::chrono::milliseconds(60));
        }  // the first killed where it stands
        int status = 0;
        ASSERT_EQ(::waitpid(second, &status, WUNTRACED), second);
        ASSERT_TRUE(WIFSTOPPED(status)) << "the second cheque did not reserve the bill";
        ::kill(second, SIGKILL);
        ::waitpid(second, &status, 0);
        // The log to go second set aside while the other is rolled back.
        const std::string mine = "UNDO" + std::to_string(second) + "-";
        std::string later;
        for (const auto& f : std::filesystem::directory_iterator(dir.str())) {
            const std::string name = f.path().filename().string();
            if (name.size() > 4 && name.compare(name.size() - 4, 4, ".UJN") == 0 &&
                (name.rfind(mine, 0) == 0) == first_first)
                later = f.path().string();
        }
        ASSERT_FALSE(later.empty());
        std::filesystem::rename(later, later + ".LATER");
        EXPECT_EQ(core::UndoLog::recover_cut_short(), 1);
        std::filesystem::rename(later + ".LATER", later);
        EXPECT_EQ(core::UndoLog::recover_cut_short(), 1);
        EXPECT_DOUBLE_EQ(linked("SI ", 1), 5);
        EXPECT_EQ(link_faults(), "");
    }
    rt::settings().lock_tries = tries;
}

// The change log a station left in the company folder, by its process.
std::string log_of(const std::string& folder, pid_t pid) {
    const std::string mine = "UNDO" + std::to_string(pid) + "-";
    for (const auto& f : std::filesystem::directory_iterator(folder)) {
        const std::string name = f.path().filename().string();
        if (name.rfind(mine, 0) == 0 && name.size() > 4 && name.compare(name.size() - 4, 4, ".UJN") == 0)
            return f.path().string();
    }
    return "";
}

// A dead cheque's rollback killed after it gave its bill back and before
// its log noted so: the next station to roll the log back does not give
// the bill back a second time, and what a station reserved since stays.
TEST_F(Cheques, ARollbackKilledAsItGaveTheBillBackIsNotGivenBackTwice) {
    const int tries = rt::settings().lock_tries;
    rt::settings().lock_tries = 400;
    save(receipt(1, 5), {bill("SI ", 1, 5)});
    {
        // Killed holding the bill, its reservation written.
        testkit::StoppedWriter dead("cheque row#1", [&] {
            return accounts::bank::save_new_cheque(receipt(11, 30), {bill("SI ", 1, 30)}, nullptr) ? 0 : 1;
        });
        ASSERT_TRUE(dead.stopped());
    }
    {
        testkit::StoppedWriter rollback("total given back", [] { return core::UndoLog::recover_cut_short(); });
        ASSERT_TRUE(rollback.stopped()) << "the rollback gave nothing back";
        EXPECT_DOUBLE_EQ(linked("SI ", 1), 5);
    }
    // The next station's save rolls the log back before its own change.
    save(receipt(12, 7), {bill("SI ", 1, 7)});
    EXPECT_EQ(core::UndoLog::recover_cut_short(), 0);
    EXPECT_DOUBLE_EQ(linked("SI ", 1), 12);
    EXPECT_EQ(link_faults(), "");
    rt::settings().lock_tries = tries;
}

// Two cheques of one bill killed in turn, one as it wrote its reservation
// (before its log noted it written), the other after its reservation and
// before its line; the second took the bill over when the first died. The
// one killed as it wrote is worked out from the links, which the other's
// reservation never reached: it goes after the other when that one came
// later (and waits while the other's log may still be rolled back, its
// writer alive or its rollback under way), before it when that one came
// first (also when a station had begun the other's rollback and waited for
// the bill). Either way the bill ends reserving its links.
TEST_F(Cheques, AReservationWorkedOutFromTheLinksGoesInTurnWithOneWithoutItsLink) {
    const int tries = rt::settings().lock_tries;
    rt::settings().lock_tries = 400;
    save(receipt(1, 5), {bill("SI ", 1, 5)});
    const struct {
        const char* what;
        const char* first_stop;
        const char* second_stop;
        bool first_rolled_back_meanwhile;  // by a station that waits for the bill
    } cases[] = {
        {"the one without its link later", "total written", "cheque row#1", false},
        {"the one without its link first", "cheque row#1", "total written", false},
        {"the one without its link first, its rollback waiting for the bill", "cheque row#1", "total written", true},
    };
    int number = 10;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const int first_no = ++number, second_no = ++number;
        std::string first_log, second_log;
        {
            testkit::StoppedWriter first(c.first_stop, [&] {
                return accounts::bank::save_new_cheque(receipt(first_no, 30), {bill("SI ", 1, 30)}, nullptr) ? 0 : 1;
            });
            ASSERT_TRUE(first.stopped());
            first_log = log_of(dir.str(), first.pid());
        }
        ASSERT_FALSE(first_log.empty());
        // Held as if its station still stood: the second began while the
        // first was alive.
        const int first_held = ::open(first_log.c_str(), O_RDWR | O_CLOEXEC);
        ASSERT_GE(first_held, 0);
        ASSERT_EQ(::flock(first_held, LOCK_EX | LOCK_NB), 0);
        pid_t rollback = -1;
        {
            testkit::StoppedWriter second(c.second_stop, [&] {
                return accounts::bank::save_new_cheque(receipt(second_no, 7), {bill("SI ", 1, 7)}, nullptr) ? 0 : 1;
            });
            ASSERT_TRUE(second.stopped());
            second_log = log_of(dir.str(), second.pid());
            ::close(first_held);
            if (c.first_rolled_back_meanwhile) {
                // It waits for the bill the second holds, which dies.
                rollback = testkit::spawn([] { return core::UndoLog::recover_cut_short(); });
                std::this_thread::sleep_for(std::chrono::milliseconds(150));
            }
        }
        ASSERT_FALSE(second_log.empty());
        if (rollback > 0) {
            EXPECT_EQ(testkit::wait_for(rollback), 0) << "the first was given back before the second";
        }
        if (!c.first_rolled_back_meanwhile) {
            EXPECT_DOUBLE_EQ(linked("SI ", 1), 42);
        }
        if (std::string(c.second_stop) == "cheque row#1") {
            // The second's log held, as its writer or its rollback holds it.
            const int held = ::open(second_log.c_str(), O_RDWR | O_CLOEXEC);
            ASSERT_GE(held, 0);
            ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);
            EXPECT_EQ(testkit::wait_for(testkit::spawn([] { return core::UndoLog::recover_cut_short(); })), 0);
            EXPECT_TRUE(std::filesystem::exists(first_log));
            ::close(held);
        }
        EXPECT_EQ(core::UndoLog::recover_cut_short(), 2);
        EXPECT_DOUBLE_EQ(linked("SI ", 1), 5);
        EXPECT_EQ(link_faults(), "");
    }
    rt::settings().lock_tries = tries;
}

// Three cheques of one bill, each killed in turn holding it, either after
// its reservation was noted written (given back by what it moved the bill)
// or as it wrote it (worked out from the links); each later one began while
// the ones before stood alive. Once rolled back by one recovery, whatever
// the order of the kills, the bill reserves what its links do.
TEST_F(Cheques, ThreeCutChequesOfOneBillLeaveItReservingItsLinksInAnyOrderOfTheirKills) {
    const int tries = rt::settings().lock_tries;
    rt::settings().lock_tries = 400;
    save(receipt(1, 5), {bill("SI ", 1, 5)});
    constexpr const char* noted = "cheque row#1";
    constexpr const char* writing = "total written";
    const struct {
        const char* what;
        const char* stops[3];  // in the order the cheques were killed
    } cases[] = {
        {"one worked out from the links between two noted", {noted, writing, noted}},
        {"one worked out from the links before two noted", {writing, noted, noted}},
        {"one worked out from the links after two noted", {noted, noted, writing}},
        {"two worked out from the links around one noted", {writing, noted, writing}},
        {"two worked out from the links after one noted", {noted, writing, writing}},
    };
    const double amounts[3] = {30, 7, 9};
    int number = 10;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<int> held;
        for (int k = 0; k < 3; ++k) {
            const int no = ++number;
            std::string log;
            {
                testkit::StoppedWriter w(c.stops[k], [&] {
                    return accounts::bank::save_new_cheque(receipt(no, amounts[k]), {bill("SI ", 1, amounts[k])},
                                                           nullptr)
                               ? 0
                               : 1;
                });
                ASSERT_TRUE(w.stopped());
                log = log_of(dir.str(), w.pid());
            }  // killed where it stands
            ASSERT_FALSE(log.empty());
            // Held as if its station still stood, so that the next one's
            // start rolls nothing back.
            const int fd = ::open(log.c_str(), O_RDWR | O_CLOEXEC);
            ASSERT_GE(fd, 0);
            ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
            held.push_back(fd);
        }
        EXPECT_DOUBLE_EQ(linked("SI ", 1), 5 + 30 + 7 + 9);
        for (const int fd : held) ::close(fd);
        EXPECT_EQ(core::UndoLog::recover_cut_short(), 3);
        EXPECT_DOUBLE_EQ(linked("SI ", 1), 5);
        EXPECT_EQ(link_faults(), "");
        if (HasFailure()) break;
    }
    rt::settings().lock_tries = tries;
}

// A dead cheque's rollback killed after it took out its link and before it
// gave the bill back, while a later cheque of the bill, dead too, holds a
// reservation without its link: the next rollback gives the bill back by
// what the first reserved (its link was taken out by its own rollback, not
// by another station's removal), and the later one's reservation stays
// till its own log is rolled back.
TEST_F(Cheques, ARollbackKilledAfterItTookOutItsLinkGivesTheBillBackByWhatItReserved) {
    const int tries = rt::settings().lock_tries;
    rt::settings().lock_tries = 400;
    save(receipt(1, 5), {bill("SI ", 1, 5)});
    // Held as if its station still stood.
    auto hold = [](const std::string& log) {
        const int fd = ::open(log.c_str(), O_RDWR | O_CLOEXEC);
        EXPECT_GE(fd, 0);
        EXPECT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
        return fd;
    };
    std::string linked_log, later_log;
    {
        // Killed after its link, before its own row.
        testkit::StoppedWriter dead("cheque row#3", [&] {
            return accounts::bank::save_new_cheque(receipt(11, 30), {bill("SI ", 1, 30)}, nullptr) ? 0 : 1;
        });
        ASSERT_TRUE(dead.stopped());
        linked_log = log_of(dir.str(), dead.pid());
    }
    ASSERT_FALSE(linked_log.empty());
    const int linked_held = hold(linked_log);
    {
        testkit::StoppedWriter later("cheque row#1", [&] {
            return accounts::bank::save_new_cheque(receipt(12, 7), {bill("SI ", 1, 7)}, nullptr) ? 0 : 1;
        });
        ASSERT_TRUE(later.stopped());
        later_log = log_of(dir.str(), later.pid());
    }
    ASSERT_FALSE(later_log.empty());
    const int later_held = hold(later_log);
    ::close(linked_held);
    {
        testkit::StoppedWriter rollback("row taken out", [] { return core::UndoLog::recover_cut_short(); });
        ASSERT_TRUE(rollback.stopped()) << "the rollback took nothing out";
    }
    EXPECT_DOUBLE_EQ(linked("SI ", 1), 5 + 30 + 7);
    EXPECT_EQ(core::UndoLog::recover_cut_short(), 1);
    EXPECT_DOUBLE_EQ(linked("SI ", 1), 5 + 7);
    ::close(later_held);
    EXPECT_EQ(core::UndoLog::recover_cut_short(), 1);
    EXPECT_DOUBLE_EQ(linked("SI ", 1), 5);
    EXPECT_EQ(link_faults(), "");
    rt::settings().lock_tries = tries;
}

// A cheque stopped at its second bill while another station tries its
// number (its save refused, its removal given up) and a later cheque of the
// first bill dies after its reservation, before its link: the first goes
// on and stands whole; what the later one reserved is given back once, by
// its own log, once its station is gone.
TEST_F(Cheques, AChequeUnderWayKeepsItsNumberBesideALaterChequeDeadWithoutItsLink) {
    const int tries = rt::settings().lock_tries;
    rt::settings().lock_tries = 400;
    save(receipt(1, 5), {bill("SI ", 1, 5)});
    int number = 10;
    for (const bool later_dead : {false, true}) {
        SCOPED_TRACE(later_dead ? "a later cheque of the bill dead without its link" : "alone");
        const int no = ++number, later_no = ++number;
        const double was = linked("SI ", 1), was_2 = linked("SI ", 2);
        // Stopped at its second bill, the first free again.
        testkit::StoppedWriter first("cheque row#4", [&] {
            return accounts::bank::save_new_cheque(receipt(no, 50), {bill("SI ", 1, 30), bill("SI ", 2, 20)}, nullptr)
                       ? 0
                       : 1;
        });
        ASSERT_TRUE(first.stopped());
        expect_number_held(no);
        int held = -1;
        if (later_dead) {
            std::string later_log;
            {
                testkit::StoppedWriter later("cheque row#1", [&] {
                    return accounts::bank::save_new_cheque(receipt(later_no, 4), {bill("SI ", 1, 4)}, nullptr) ? 0 : 1;
                });
                ASSERT_TRUE(later.stopped());
                later_log = log_of(dir.str(), later.pid());
            }
            ASSERT_FALSE(later_log.empty());
            // Held as if its station still stood.
            held = ::open(later_log.c_str(), O_RDWR | O_CLOEXEC);
            ASSERT_GE(held, 0);
            ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);
        }
        EXPECT_EQ(first.go_on(), 0) << "the cheque under way was refused";
        EXPECT_DOUBLE_EQ(linked("SI ", 1), was + 30 + (later_dead ? 4 : 0));
        EXPECT_DOUBLE_EQ(linked("SI ", 2), was_2 + 20);
        if (later_dead) {
            ::close(held);
            EXPECT_EQ(core::UndoLog::recover_cut_short(), 1);
            EXPECT_DOUBLE_EQ(linked("SI ", 1), was + 30);
        }
        EXPECT_EQ(rows("PDCDTL"), static_cast<size_t>(1 + 2 * (later_dead ? 2 : 1)));
        EXPECT_EQ(link_faults(), "");
        if (HasFailure()) break;
    }
    rt::settings().lock_tries = tries;
}

// A cheque refused at its second bill keeps its number through its
// rollback: at each row the rollback comes to take out while the cheque's
// row holds the number, another station's save of the number is refused
// and its removal gives up, and neither takes a row of the refused cheque;
// once the rollback is over the bill is given back once and the number is
// free again.
TEST_F(Cheques, AChequeRefusedAtABillKeepsItsNumberThroughItsRollback) {
    const int tries = rt::settings().lock_tries;
    rt::settings().lock_tries = 400;
    save(receipt(1, 5), {bill("SI ", 1, 5)});
    // Refused at its second bill, which has less pending; stopped at each
    // row its rollback comes to take out (its link first).
    testkit::SteppedWriter refused(refused_cheque, false, "row to take out#*");
    ASSERT_TRUE(refused.stopped());
    EXPECT_DOUBLE_EQ(linked("SI ", 1), 5 + 30);
    // Its row keeps the number until the rollback gives the row's fields
    // back, after its link and line have gone.
    auto numbered = [&] {
        const auto rows = testkit::rows_by_dbfread(dir.file("PDCHDR.DBF"), "PDCSEQNO");
        return rows && std::count(rows->begin(), rows->end(), "11") > 0;
    };
    int held = 0;
    while (refused.stopped()) {
        if (numbered()) {
            expect_number_held(11);
            ++held;
        }
        if (HasFailure()) break;
        refused.next();
    }
    EXPECT_GE(held, 2) << "the number was free before the link and the line were taken out";
    EXPECT_EQ(refused.result(), 1) << "the cheque was kept";
    EXPECT_DOUBLE_EQ(linked("SI ", 1), 5);
    EXPECT_DOUBLE_EQ(linked("SI ", 2), 0);
    save(receipt(11, 7), {bill("SI ", 1, 7)});
    EXPECT_DOUBLE_EQ(linked("SI ", 1), 5 + 7);
    EXPECT_EQ(rows("PDCHDR"), 2u);
    EXPECT_EQ(link_faults(), "");
    rt::settings().lock_tries = tries;
}

// An earlier cheque of the bill, dead after its reservation and before its
// link, is rolled back by a third station while a later cheque of the bill
// stands after its link, its number tried meanwhile by another station:
// the earlier reservation is given back once, by its move, and the later
// cheque goes on and stands whole.
TEST_F(Cheques, AReservationOfADeadChequeIsGivenBackBesideALaterChequeUnderWay) {
    const int tries = rt::settings().lock_tries;
    rt::settings().lock_tries = 400;
    save(receipt(1, 5), {bill("SI ", 1, 5)});
    std::string earlier_log;
    {
        testkit::StoppedWriter earlier("cheque row#1", [&] {
            return accounts::bank::save_new_cheque(receipt(11, 7), {bill("SI ", 1, 7)}, nullptr) ? 0 : 1;
        });
        ASSERT_TRUE(earlier.stopped());
        earlier_log = log_of(dir.str(), earlier.pid());
    }
    ASSERT_FALSE(earlier_log.empty());
    // Held as if its station still stood, until the later cheque stands.
    const int held = ::open(earlier_log.c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);
    testkit::StoppedWriter later("cheque row#4", [&] {
        ::close(held);  // the hold is the test's, not this station's
        return accounts::bank::save_new_cheque(receipt(12, 50), {bill("SI ", 1, 30), bill("SI ", 2, 20)}, nullptr) ? 0
                                                                                                                   : 1;
    });
    ASSERT_TRUE(later.stopped());
    expect_number_held(12);
    EXPECT_DOUBLE_EQ(linked("SI ", 1), 5 + 7 + 30);
    ::close(held);
    EXPECT_EQ(core::UndoLog::recover_cut_short(), 1);
    EXPECT_DOUBLE_EQ(linked("SI ", 1), 5 + 30) << "the earlier reservation was not given back once";
    EXPECT_EQ(later.go_on(), 0) << "the later cheque was refused";
    EXPECT_DOUBLE_EQ(linked("SI ", 1), 5 + 30);
    EXPECT_DOUBLE_EQ(linked("SI ", 2), 20);
    EXPECT_EQ(link_faults(), "");
    rt::settings().lock_tries = tries;
}

// Two cheques of the same two bills taken in turn (the first reserves bill
// 1, the second bill 2, then the first bill 2 and the second bill 1), both
// dead after their second reservation, their numbers tried by another
// station while their logs are held (each save refused for the number, each
// removal refused for a save not whole): neither rollback waits for ever,
// and each bill is given back what each cheque reserved, once.
TEST_F(Cheques, TwoDeadChequesOfTheSameBillsTakenInTurnAreBothGivenBack) {
    const int tries = rt::settings().lock_tries;
    rt::settings().lock_tries = 400;
    save(receipt(1, 5), {bill("SI ", 1, 5)});
    auto cheque = [](int no, double first, int first_bill, double second, int second_bill) {
        return [=] {
            return accounts::bank::save_new_cheque(receipt(no, first + second),
                                                   {bill("SI ", first_bill, first), bill("SI ", second_bill, second)},
                                                   nullptr)
                       ? 0
                       : 1;
        };
    };
    std::vector<int> held;
    {
        // Each stops at its rows: the reservation, the line, the link.
        testkit::SteppedWriter first(cheque(21, 30, 1, 20, 2), false, "cheque row#*");
        first.next();
        first.next();
        testkit::SteppedWriter second(cheque(22, 40, 2, 10, 1), false, "cheque row#*");
        second.next();
        second.next();
        // The second waits for bill 1 while the first, let go, reserves bill 2.
        second.resume();
        first.next();
        second.wait_for_stop();
        ASSERT_TRUE(first.stopped() && second.stopped());
        EXPECT_DOUBLE_EQ(linked("SI ", 1), 5 + 30 + 10);
        EXPECT_DOUBLE_EQ(linked("SI ", 2), 40 + 20);
        // Held as if their stations still stood while their numbers are tried.
        for (pid_t pid : {first.pid(), second.pid()}) {
            const std::string log = log_of(dir.str(), pid);
            ASSERT_FALSE(log.empty());
            held.push_back(::open(log.c_str(), O_RDWR | O_CLOEXEC));
        }
    }
    for (const int fd : held) ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
    for (const int no : {21, 22}) expect_number_held(no);
    EXPECT_DOUBLE_EQ(linked("SI ", 1), 5 + 30 + 10);
    EXPECT_DOUBLE_EQ(linked("SI ", 2), 40 + 20);
    for (const int fd : held) ::close(fd);
    EXPECT_EQ(core::UndoLog::recover_cut_short(), 2);
    EXPECT_DOUBLE_EQ(linked("SI ", 1), 5);
    EXPECT_DOUBLE_EQ(linked("SI ", 2), 0);
    EXPECT_EQ(rows("PDCHDR"), 1u);
    EXPECT_EQ(link_faults(), "");
    rt::settings().lock_tries = tries;
}

// Two stations removing the same cheques at once, in the same order: each
// bill gets back what the cheques reserved once, never twice.
TEST_F(Cheques, TwoStationsRemovingTheSameChequesGiveEachBillBackOnce) {
    const int tries = rt::settings().lock_tries;
    rt::settings().lock_tries = 400;
    for (int n = 1; n <= 12; ++n) save(receipt(n, 30), {bill("SI ", 1, 10), bill("SI ", 2, 20)});
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    for (int n = 1; n <= 12; ++n) accounts::bank::delete_cheque("Rp ", n, nullptr);
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    expect_no_cheque_left();
    rt::settings().lock_tries = tries;
}

// A bill written again (its amount changed) while another station saves a
// cheque against it: the bill's new line reserves what the cheque and the
// earlier one do, whether its writer goes on to the end or is killed and
// its voucher finished from its journal.
TEST_F(Cheques, ABillWrittenAgainWhileAChequeReservesItKeepsTheReservation) {
    save(receipt(1, 10), {bill("SI ", 1, 10)});
    int cheque = 1;
    for (const bool killed : {false, true}) {
        SCOPED_TRACE(killed ? "killed after its journal" : "gone on to its end");
        const double amount = killed ? 6600 : 6500;
        testkit::StoppedWriter w("journal#1", [&] {
            return LEDGERPOST({Value("SI "), Value(1), date(2024, 4, 1), Value(rt::Array{Value("C1"), Value("SALES")}),
                               Value(rt::Array{Value(-amount), Value(amount)}), Value("Sale bill")})
                       ? 0
                       : 1;
        });
        ASSERT_TRUE(w.stopped());
        save(receipt(++cheque, 7), {bill("SI ", 1, 7)});
        if (killed) {
            w.kill();
            accounts::LedgerSession session;
            EXPECT_EQ(accounts::finish_cut_short(session), 1);
        } else {
            EXPECT_EQ(w.go_on(), 0);
        }
        EXPECT_DOUBLE_EQ(linked("SI ", 1), 10 + 7 * (cheque - 1));
        EXPECT_EQ(link_faults(), "");
        EXPECT_EQ(ledger_faults(), "");
    }
}

// A cheque saved under a number while another station's save of the same
// number has written its bill row and not yet the rest of its own row: the
// other station's save is refused (the number is taken), its removal of the
// number waits for the first save's lock and gives up, and the first cheque
// stands whole once saved with its bill row.
TEST_F(Cheques, ASaveOfANumberUnderWayKeepsTheNumberAndItsBillRowsFromAnotherStation) {
    testkit::StoppedWriter first("cheque row#2", [] {
        return accounts::bank::save_new_cheque(receipt(11, 30), {bill("SI ", 1, 30)}, nullptr) ? 0 : 1;
    });
    ASSERT_TRUE(first.stopped());
    expect_number_held(11);
    EXPECT_EQ(first.go_on(), 0);
    EXPECT_EQ(rows("PDCHDR"), 1u);
    EXPECT_EQ(rows("PDCDTL"), 1u);
    EXPECT_DOUBLE_EQ(linked("SI ", 1), 30);
    EXPECT_DOUBLE_EQ(linked("SI ", 2), 0);
    EXPECT_EQ(link_faults(), "");
}
