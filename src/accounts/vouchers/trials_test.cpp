// A voucher of each family (journal, payment, receipt) saved new, changed
// and removed by a child process stopped and killed at every step of the
// voucher writer, killed at every write, or given a full disk at every
// write: the company opened as the program opens it holds whole books
// (trialkit.h), as before the write or as a run without fault leaves them,
// and the write done again completes them. A write that met a full disk
// told the user the truth about what the opening then found: a voucher the
// opening completed was never called unsaved and was said to be completed
// then, one left as before was never promised.
#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "accounts/testkit.h"
#include "accounts/vouchers/trialkit.h"
#include "core/ui.h"

using namespace accountstest;
namespace vt = vouchertrials;

namespace trials_test {

// The child's end of the pipe that tells the step it stops at.
int step_told = -1;
void tell_and_stop(const char* step) {
    const size_t len = std::min<size_t>(std::strlen(step), 63);
    if (::write(step_told, step, len) != static_cast<ssize_t>(len)) ::_exit(3);
    testkit::SteppedWriter::stop_here();
}

// The name under `to` of a path under `from`; "" when it is not under it.
std::string moved_name(const std::string& path, const std::string& from, const std::string& to) {
    if (path == from) return to;
    if (path.size() > from.size() && path.compare(0, from.size(), from) == 0 && path[from.size()] == '/')
        return to + path.substr(from.size());
    return "";
}

// In a child forked while files under `from` were open: each descriptor
// and each shared mapping of such a file opened again from the same name
// under `to` (a copy of the folder), at the same number, offset and
// address. The child's writes then reach the copy alone, and it no longer
// shares its parent's open files (their offsets and locks). FALSE when one
// could not be moved (a file removed while open has no name in the copy).
bool move_open_files(const std::string& from, const std::string& to) {
    std::vector<int> fds;
    if (DIR* d = ::opendir("/proc/self/fd")) {
        while (const dirent* e = ::readdir(d))
            if (e->d_name[0] >= '0' && e->d_name[0] <= '9') fds.push_back(std::atoi(e->d_name));
        ::closedir(d);
    }
    for (int fd : fds) {
        char link[64], path[4096];
        std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
        const ssize_t n = ::readlink(link, path, sizeof path - 1);
        if (n <= 0) continue;
        const std::string there = moved_name(std::string(path, static_cast<size_t>(n)), from, to);
        if (there.empty()) continue;
        const int flags = ::fcntl(fd, F_GETFL), fd_flags = ::fcntl(fd, F_GETFD);
        const off_t at = ::lseek(fd, 0, SEEK_CUR);
        const int again = ::open(there.c_str(), flags & ~(O_CREAT | O_EXCL | O_TRUNC));
        if (again < 0 || ::dup2(again, fd) < 0) return false;
        ::close(again);
        ::fcntl(fd, F_SETFD, fd_flags);
        if (at >= 0) ::lseek(fd, at, SEEK_SET);
    }
    // The mappings, read whole before any is replaced.
    std::vector<std::string> maps;
    if (FILE* f = std::fopen("/proc/self/maps", "r")) {
        char line[4096 + 256];
        while (std::fgets(line, sizeof line, f)) maps.emplace_back(line);
        std::fclose(f);
    }
    for (const std::string& line : maps) {
        unsigned long start = 0, end = 0;
        unsigned long long offset = 0;
        char perms[8] = {};
        int path_at = 0;
        if (std::sscanf(line.c_str(), "%lx-%lx %7s %llx %*s %*s %n", &start, &end, perms, &offset, &path_at) < 4 ||
            path_at <= 0 || perms[3] != 's')
            continue;
        std::string path = line.substr(static_cast<size_t>(path_at));
        while (!path.empty() && (path.back() == '\n' || path.back() == ' ')) path.pop_back();
        const std::string there = moved_name(path, from, to);
        if (there.empty()) continue;
        const bool writable = perms[1] == 'w';
        const int fd = ::open(there.c_str(), writable ? O_RDWR : O_RDONLY);
        if (fd < 0) return false;
        void* p = ::mmap(reinterpret_cast<void*>(start), end - start,
                         (perms[0] == 'r' ? PROT_READ : 0) | (writable ? PROT_WRITE : 0), MAP_SHARED | MAP_FIXED, fd,
                         static_cast<off_t>(offset));
        ::close(fd);
        if (p == MAP_FAILED) return false;
    }
    return true;
}

// The run of a write whose children find the disk full (every_full_disk).
struct FullDiskRun {
    std::string folder;     // the company's folder
    std::string aside;      // where its books wait while a child runs
    std::string kept;       // the folders the children left, one each
    int told = -1;          // the test's end of the pipe of outcomes
    bool child = false;     // in a child that finds the disk full
    bool breaking = false;  // the child's first error breaks the write off
    long write = 0;         // in a child: the write from which its disk is full
    vt::Told* told_user = nullptr;  // what the writer (and each child) told the user
};
FullDiskRun full_run;

// What a child that found the disk full from a write on did.
struct FullDiskCut {
    long write = 0;
    bool breaking = false;
    int status = 0;  // its exit code, or 128 + its signal
};

// The children's exit codes: the disk was full and the write said it was
// done, or not; no write was refused (the write had ended before).
constexpr int kSaidDone = 2, kNotDone = 0, kPastTheEnd = 10;

// A folder's files, names and bytes, in name order.
std::string files_text(const std::string& folder) {
    std::string out;
    for (const std::string& n : vt::files_of(folder)) {
        std::ifstream in(folder + "/" + n, std::ios::binary);
        out += n + "\n" + std::to_string(std::filesystem::file_size(folder + "/" + n)) + "\n";
        out.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return out;
}

std::string kept_name(long write, bool breaking) {
    return full_run.kept + "/" + std::to_string(write) + (breaking ? "b" : "a");
}

// Before each write of the uncut run: for each of the two ways to meet an
// error, a child forked here on a copy of the books (the run's own books
// set aside meanwhile) from which the disk is full; its folder is kept for
// the checks, then the books are put back and the run makes the write.
bool full_disk_children(long write) {
    namespace fs = std::filesystem;
    for (bool breaking : {false, true}) {
        std::error_code ec;
        if (::rename(full_run.folder.c_str(), full_run.aside.c_str()) != 0) ::_exit(20);
        fs::create_directory(full_run.folder, ec);
        for (const std::string& n : vt::files_of(full_run.aside))
            if (!ec) fs::copy_file(fs::path(full_run.aside) / n, fs::path(full_run.folder) / n, ec);
        if (ec) ::_exit(21);
        const pid_t child = ::fork();
        if (child == 0) {
            ::alarm(60);
            if (!move_open_files(full_run.aside, full_run.folder)) ::_exit(22);
            full_run.child = true;
            full_run.breaking = breaking;
            full_run.write = write;
            // The child tells only what it says from here on.
            if (full_run.told_user) full_run.told_user->text.clear();
            return false;
        }
        FullDiskCut cut{write, breaking, testkit::wait_for(child)};
        if (::rename(full_run.folder.c_str(), kept_name(write, breaking).c_str()) != 0 ||
            ::rename(full_run.aside.c_str(), full_run.folder.c_str()) != 0)
            ::_exit(23);
        if (::write(full_run.told, &cut, sizeof cut) != static_cast<ssize_t>(sizeof cut)) ::_exit(24);
    }
    return true;
}

class VoucherTrials : public PostingFixture {
protected:
    testkit::TempDir company, before, aside, kept;

    void SetUp() override {
        PostingFixture::SetUp();
        const std::string built = vt::build_company();
        ASSERT_EQ(built, "");
        vt::copy_folder(dir.str(), company.str());
    }

    // Every cut of the kind from the first step or write on, until one
    // lies past the write's end; the faults found, "" when none. `count`
    // gets the number of cuts made. A full disk is cut both ways.
    std::string every_cut(const vt::Trial& t, vt::Cut how, int& count) {
        vt::Reference r{before.str(), "", ""};
        if (std::string why = vt::reference(t, company.str(), r); !why.empty()) return t.name() + ": " + why;
        if (vt::full_disk(how)) return every_full_disk(t, r, count);
        return every_stop(t, r, how, count);
    }

    // A disk that is full from each write on, for each write of the write
    // in turn, its errors answered (the writer goes on) or the first one
    // breaking the write off: the write run once uncut from the books
    // before it, and before each of its writes a child forked there for
    // each way, on a copy of the books as the run has left them so far
    // (the open files moved to the copy), which finds the disk full from
    // that write on. Each child's books are kept; each cut then starts from
    // its books, as a child run from the start to the full disk leaves
    // them.
    std::string every_full_disk(const vt::Trial& t, const vt::Reference& r, int& count) {
        vt::copy_folder(r.before_dir, vt::folder());
        for (const std::string& n : vt::files_of(kept.str())) std::filesystem::remove_all(kept.file(n));
        int told[2];
        if (::pipe(told) != 0) return t.name() + ": no pipe for the outcomes\n";
        full_run = {vt::folder(), aside.str() + "/books", kept.str(), told[1], false, false};
        const pid_t writer = ::fork();
        if (writer == 0) {
            testkit::run_child(
                [&] {
                    ::close(told[0]);
                    vt::Told user;
                    core::UiScope telling(user);
                    full_run.told_user = &user;
                    rt::ErrorHandlerScope handler([&user](rt::Error& e) -> Value {
                        user.text += e.text() + "\n";
                        if (full_run.breaking) throw e;
                        return Value(false);
                    });
                    writefault::arm(full_run.folder, 1, writefault::Mode::Call, full_disk_children);
                    bool done = false;
                    try {
                        done = vt::run_telling(t, user);
                    } catch (...) {
                    }
                    writefault::disarm();
                    if (full_run.child) {
                        std::ofstream(kept_name(full_run.write, full_run.breaking) + ".told", std::ios::binary)
                            << user.text;
                        ::_exit(!writefault::refused() ? kPastTheEnd : done ? kSaidDone : kNotDone);
                    }
                    return done ? 0 : 1;
                },
                600);
        }
        ::close(told[1]);
        std::vector<FullDiskCut> cuts;
        FullDiskCut cut;
        while (::read(told[0], &cut, sizeof cut) == static_cast<ssize_t>(sizeof cut)) cuts.push_back(cut);
        ::close(told[0]);
        const int ended = testkit::wait_for(writer);
        std::string found;
        if (ended != 0)
            found += t.name() + ": the uncut write with the children ended with " + std::to_string(ended) + "\n";
        // The children left the run's own books as an uncut run leaves them.
        else if (vt::books() != r.after)
            found += t.name() + ": the uncut write with the children left other books\n";
        // Cuts that leave the same files, byte for byte, and the same answer
        // of the write meet the same checks from there on (the opening, the
        // books and the write done again start from those files alone):
        // each such state is checked once, and a cut whose state failed is
        // checked and told on its own.
        std::map<std::string, bool> held;
        for (bool breaking : {false, true}) {
            const vt::Cut how = breaking ? vt::Cut::FullDiskBreak : vt::Cut::FullDisk;
            for (const FullDiskCut& c : cuts) {
                if (c.breaking != breaking) continue;
                if (c.status == kPastTheEnd) break;
                ++count;
                vt::Outcome o;
                o.reached = true;
                o.said_done = c.status == kSaidDone;
                o.told_known = true;
                {
                    std::ifstream in(kept_name(c.write, breaking) + ".told", std::ios::binary);
                    o.told.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
                }
                const std::string state = (o.said_done ? "done\n" : "not done\n") + o.told + "\n" +
                                          files_text(kept_name(c.write, breaking));
                if (auto seen = held.find(state); seen != held.end() && seen->second) continue;
                vt::copy_folder(kept_name(c.write, breaking), vt::folder());
                const std::string fault = vt::after_cut(t, r, how, c.write, o);
                found += fault;
                held.emplace(state, fault.empty());
            }
        }
        return found;
    }

    // A kill at every step of the writer, or at every write: the write run
    // once from the books before it, in a child stopped at each step or
    // before each write in turn; at each stop the books are kept as the
    // write has left them so far, which is what a kill there leaves (a
    // killed process's writes stay, its memory, open files and locks go).
    // Each cut then starts from its books.
    std::string every_stop(const vt::Trial& t, const vt::Reference& r, vt::Cut how, int& count) {
        vt::copy_folder(r.before_dir, vt::folder());
        int told[2];
        if (::pipe(told) != 0) return t.name() + ": no pipe for the steps\n";
        std::vector<std::pair<std::unique_ptr<testkit::TempDir>, std::string>> cuts;
        int ended = -1;
        {
            testkit::SteppedWriter w(
                [&] {
                    ::close(told[0]);
                    step_told = told[1];
                    rt::ErrorHandlerScope handler([](rt::Error&) -> Value { return Value(false); });
                    try {
                        if (how == vt::Cut::Step)
                            tables::accounts::watch_steps(tell_and_stop);
                        else
                            writefault::arm(vt::folder(), 1, writefault::Mode::Stop);
                        vt::run(t);
                    } catch (...) {
                    }
                    writefault::disarm();
                    return 0;
                },
                true);
            ::close(told[1]);
            while (w.stopped()) {
                char step[64];
                const ssize_t got = how == vt::Cut::Step ? ::read(told[0], step, sizeof step) : 0;
                cuts.emplace_back(std::make_unique<testkit::TempDir>(),
                                  got > 0 ? std::string(step, static_cast<size_t>(got)) : "");
                vt::copy_folder(vt::folder(), cuts.back().first->str());
                w.next();
            }
            ended = w.result();
        }
        ::close(told[0]);
        std::string found;
        if (ended != 0)
            found += t.name() + ": the write stopped at each cut ended with " + std::to_string(ended) + "\n";
        for (size_t i = 0; i < cuts.size(); ++i, ++count)
            found += vt::trial_from(t, r, how, cuts[i].first->str(), cuts[i].second, static_cast<long>(i) + 1);
        return found;
    }
};

// With VRQ_TRIAL_COUNTS set, a trial's cuts and whether any left a fault.
void print_counts(int cuts, const std::string& found) {
    if (!std::getenv("VRQ_TRIAL_COUNTS")) return;
    const ::testing::TestInfo* i = ::testing::UnitTest::GetInstance()->current_test_info();
    std::printf("trial counts %s.%s: %d cuts, %s\n", i ? i->test_suite_name() : "?", i ? i->name() : "?", cuts,
                found.empty() ? "no fault" : "faults found");
    std::fflush(stdout);
}

TEST_F(VoucherTrials, AKillAtEveryStepOfTheWriterLeavesWholeBooks) {
    // Each family new, changed and removed; a change goes from another
    // count of lines to this one.
    int cuts = 0;
    std::string found;
    for (vt::Family f : {vt::Family::Journal, vt::Family::Payment, vt::Family::Receipt})
        for (vt::Op op : {vt::Op::New, vt::Op::Change, vt::Op::Removal}) {
            const vt::Trial t{f, op, op == vt::Op::Change ? 5 : 3, 11};
            found += every_cut(t, vt::Cut::Step, cuts);
        }
    EXPECT_EQ(found, "");
    print_counts(cuts, found);
    // The writer names at least its journal, header, lines and balances.
    EXPECT_GT(cuts, 9 * 8);
}

TEST_F(VoucherTrials, AKillAtEveryWriteOfAChangeLeavesWholeBooks) {
    // Between the writer's steps too: inside a line, an index, a narration.
    int cuts = 0;
    const std::string found = every_cut({vt::Family::Payment, vt::Op::Change, 3, 23}, vt::Cut::KillWrite, cuts);
    EXPECT_EQ(found, "");
    print_counts(cuts, found);
    EXPECT_GT(cuts, 20);
}

TEST_F(VoucherTrials, ADiskFullAtEveryWriteOfASaveLeavesWholeBooks) {
    // The error of each write that fails is answered and the writer goes
    // on, or the first one breaks the write off: each trial's cuts are made
    // both ways from one uncut run. The receipt's removal is one whose
    // line narration and voucher narration share a row of two handles.
    int cuts = 0;
    std::string found;
    for (const vt::Trial& t :
         {vt::Trial{vt::Family::Receipt, vt::Op::New, 4, 31}, vt::Trial{vt::Family::Journal, vt::Op::Change, 2, 37},
          vt::Trial{vt::Family::Payment, vt::Op::Removal, 3, 41}, vt::Trial{vt::Family::Receipt, vt::Op::Removal, 2, 2}})
        found += every_cut(t, vt::Cut::FullDisk, cuts);
    EXPECT_EQ(found, "");
    print_counts(cuts, found);
    EXPECT_GT(cuts, 60);
}

}  // namespace trials_test
