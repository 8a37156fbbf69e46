// What the posting tests share: a company folder with the accounts tables
// created, a chart of accounts the test fills, and readings of the ledger
// as a whole (every live line, every account's balance against its lines).
#pragma once

#include <signal.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "accounts/bank/balvalid.h"
#include "accounts/ledgerpost.h"
#include "accounts/rewrite.h"
#include "accounts/windows/register.h"
#include "core/testkit.h"
#include "platform/dbf/table.h"
#include "platform/os/paths.h"
#include "platform/runtime/checked.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/object.h"
#include "tables/accounts/ledgercheck.h"
#include "tables/accountsfixture.h"
#include "tables/testkit.h"

namespace accountstest {

using namespace tablestest;

inline std::string serial(int a, int b) { return std::string{static_cast<char>(a), static_cast<char>(b)}; }

class PostingFixture : public AccountsFixture {
protected:
    std::vector<accounts::bank::FindingsList> findings;

    void SetUp() override {
        AccountsFixture::SetUp();
        accounts_windows::register_classes();
        // The balance validation's lists of findings, kept for the test in
        // place of their windows.
        accounts::bank::set_findings_viewer(
            [this](const accounts::bank::FindingsList& list) { findings.push_back(list); });
        // The chart with its schedules, and the tables the accounts' pick
        // lists read: copied from the set the process made first, then
        // opened with the structure check as a fresh case opens them.
        copy_starting_tables();
        for (const char* cls : kStartingTables) check(cls);
    }

    static constexpr const char* kStartingTables[] = {"ACCOUNT", "GRLEDGER", "GLPART",  "LINK",
                                                      "GLLINK",  "ACADDRES", "SCHEDULE"};

    // The starting tables are the same files for every case of an edition
    // (empty, of the declared layouts, dated today in their headers): the
    // first case makes them in a folder of the process, and each case
    // copies them in place of making them again, which is most of a short
    // case's time in the checked build.
    void copy_starting_tables() {
        struct Made {
            std::string folder, edition;
            int32_t day = 0;
            pid_t owner = ::getpid();
            // Left alone by a forked child that exits.
            ~Made() {
                std::error_code ec;
                if (!folder.empty() && ::getpid() == owner) std::filesystem::remove_all(folder, ec);
            }
        };
        static Made made;
        namespace fs = std::filesystem;
        if (made.folder.empty() || made.edition != edition() || made.day != rt::today()) {
            std::error_code ec;
            if (!made.folder.empty()) fs::remove_all(made.folder, ec);
            made.folder =
                (fs::temp_directory_path() / ("vrq_test_" + std::to_string(::getpid()) + "_starting_tables")).string();
            fs::remove_all(made.folder, ec);
            fs::create_directories(made.folder);
            made.edition = edition();
            made.day = rt::today();
            const std::string here = rt::settings().default_dir;
            rt::settings().default_dir = os::to_windows(made.folder) + "\\";
            for (const char* cls : kStartingTables) check(cls);
            rt::settings().default_dir = here;
        }
        for (const fs::directory_entry& e : fs::directory_iterator(made.folder))
            fs::copy_file(e.path(), fs::path(dir.str()) / e.path().filename(), fs::copy_options::skip_existing);
    }

    void account(const char* code, double opening = 0) {
        auto a = open("ACCOUNT");
        add(*a, {{"ACISNO", Value(code)},
                 {"ACNAME", Value(std::string("Account ") + code)},
                 {"ACOPBAL", Value(opening)},
                 {"ACCURBAL", Value(opening)},
                 {"ACSCISNO", Value(1)}});
        a->CLOSE();
    }
    double balance(const char* code) {
        auto a = open("ACCOUNT");
        a->lib_setorder(Value("AC_SR"));
        EXPECT_TRUE(a->seek(Value(rt::padr(code, 7)), false)) << code;
        const double b = number(*a, "ACCURBAL");
        a->CLOSE();
        return b;
    }
    // Every live ledger line in key order: "series|number|serial codes|account|amount|narration|due".
    std::string ledger_text() {
        auto l = open("GRLEDGER");
        l->lib_setorder(Value("GL_SR"));
        std::string out;
        for (l->go_top(); !l->eof(); l->skip(1)) {
            const std::string s = text(*l, "GLISNO");
            char amt[32];
            std::snprintf(amt, sizeof amt, "%.2f", number(*l, "GLAMOUNT"));
            out += text(*l, "GLVTSERIES") + "|" + text(*l, "GLVHNO") + "|" +
                   std::to_string(static_cast<unsigned char>(s[0])) + "," +
                   std::to_string(static_cast<unsigned char>(s[1])) + "|" + rt::rtrim(text(*l, "GLACISNO")) + "|" +
                   amt + "|" + rt::rtrim(rt::string_or_empty(rt::access(*l, "GLNARRATIONDTL"_sym))) + "|" +
                   shown_as_stored(l->get("GLDUEDATE"_sym)) + "\n";
        }
        l->CLOSE();
        return out;
    }
    // Faults of the ledger as a whole (tables/accounts/ledgercheck.h):
    // empty when sound.
    std::string ledger_faults() { return tables::accounts::ledger_faults(); }

    // Each voucher number the headers or the ledger lines hold, in key
    // order: "series|number|header rows|reference of the header|the
    // accounts of its lines" a line, so that a test tells whose lines stand
    // under whose header.
    std::string vouchers_by_number() {
        struct Seen {
            int headers = 0;
            std::string ref;
            std::set<std::string> accounts;
        };
        std::map<std::string, Seen> seen;
        auto h = open("VHEADER");
        for (h->go_top(); !h->eof(); h->skip(1)) {
            Seen& s = seen[text(*h, "VHVTSERIES") + "|" + text(*h, "VHNO")];
            ++s.headers;
            s.ref = rt::rtrim(text(*h, "VHREFVNO"));
        }
        h->CLOSE();
        auto l = open("GRLEDGER");
        for (l->go_top(); !l->eof(); l->skip(1))
            seen[text(*l, "GLVTSERIES") + "|" + text(*l, "GLVHNO")].accounts.insert(rt::rtrim(text(*l, "GLACISNO")));
        l->CLOSE();
        std::string out;
        for (const auto& [key, s] : seen) {
            std::string accounts;
            for (const std::string& a : s.accounts) accounts += (accounts.empty() ? "" : ",") + a;
            out += key + "|" + std::to_string(s.headers) + "|" + s.ref + "|" + accounts + "\n";
        }
        return out;
    }

    // A merge of one account into another, as the account code merge
    // writes it (the lines onto the survivor, the account removed, its
    // balances added to the survivor's), killed (-9) after its writes and
    // before its end, in a station process of its own: its journal is left
    // with its writer dead. TRUE when the kill landed there.
    bool merge_killed(const char* from, const char* into) {
        const int end = testkit::wait_for(testkit::spawn([&] {
            const auto turn = accounts::recount_turn();
            if (!turn) return 1;
            accounts::Rewrite run;
            auto l = open("GRLEDGER");
            l->lib_setorder(Value(0));
            for (l->go_top(); !l->eof(); l->skip(1))
                if (rt::rtrim(text(*l, "GLACISNO")) == from) run.change(*l, "GLACISNO"_sym, Value(rt::padr(into, 7)));
            auto a = open("ACCOUNT");
            a->lib_setorder(Value("AC_SR"));
            if (!a->seek(Value(rt::padr(from, 7)), false)) return 2;
            const double current = number(*a, "ACCURBAL"), opening = number(*a, "ACOPBAL");
            run.remove(*a);
            if (!a->seek(Value(rt::padr(into, 7)), false)) return 3;
            run.change(*a, "ACCURBAL"_sym, Value(number(*a, "ACCURBAL") + current));
            run.change(*a, "ACOPBAL"_sym, Value(number(*a, "ACOPBAL") + opening));
            if (!run.apply(nullptr)) return 4;
            ::raise(SIGKILL);
            return 5;
        }));
        return end == 128 + SIGKILL;
    }

    // The boxes shown and the errors met since they were last taken, each
    // told; they are taken.
    std::string shown_and_errors() {
        std::string out;
        for (const auto& shown : ui.shown) out += "shown: " + shown.text + "\n";
        for (const auto& e : errors) out += "error: " + e.text() + "\n";
        ui.shown.clear();
        errors.clear();
        return out;
    }
};

// While it lives, the checked build's ledger check leaves alone what other
// processes write meanwhile (a second station, or the half-made voucher of
// one that was killed); a child made while it lives inherits it.
class OtherWriters {
public:
    OtherWriters() { VRQ_CHECKED_ONLY(was_ = rt::checked::other_writers(); rt::checked::other_writers() = true;) }
    ~OtherWriters() { VRQ_CHECKED_ONLY(rt::checked::other_writers() = was_;) }
    OtherWriters(const OtherWriters&) = delete;
    OtherWriters& operator=(const OtherWriters&) = delete;

private:
    [[maybe_unused]] bool was_ = false;
};

// Another station: a child process in which `body` takes something (a
// lock, a journal) and tells through `held` whether it has it; `held`
// returns once release() is called or the scope ends, and the child lets
// it go as `body` ends.
class OtherStation {
public:
    using Body = std::function<void(const std::function<void(bool)>& held)>;
    explicit OtherStation(const Body& body) {
        if (::pipe(hold_) != 0 || ::pipe(release_) != 0) return;
        child_ = testkit::spawn([&] {
            int rc = 0;
            body([&](bool has) {
                char c = has ? 'h' : 'n';
                if (::write(hold_[1], &c, 1) != 1 || ::read(release_[0], &c, 1) != 1) rc = 2;
            });
            return rc;
        });
        char c = 0;
        ready_ = child_ > 0 && ::read(hold_[0], &c, 1) == 1 && c == 'h';
    }
    ~OtherStation() { release(); }
    OtherStation(const OtherStation&) = delete;
    OtherStation& operator=(const OtherStation&) = delete;
    // Whether the child has what it took.
    bool ready() const { return ready_; }
    // The child's exit status (0 when all went as it should).
    int release() {
        if (child_ <= 0) return -1;
        char c = 'r';
        if (::write(release_[1], &c, 1) != 1) return -2;
        const int rc = testkit::wait_for(child_);
        child_ = -1;
        for (int fd : {hold_[0], hold_[1], release_[0], release_[1]}) ::close(fd);
        return rc;
    }

private:
    int hold_[2] = {-1, -1}, release_[2] = {-1, -1};
    pid_t child_ = -1;
    bool ready_ = false;
};

// One row of a table locked at another station.
class HeldRow : public OtherStation {
public:
    HeldRow(const std::string& path, uint32_t rec)
        : OtherStation([&](const std::function<void(bool)>& held) {
              auto t = dbf::Table::open(path, true, false);
              held(t->lock_record(rec, 1));
          }) {}
};

}  // namespace accountstest
