// A document file replaced while others read it, the writer killed at each
// of its writes or the disk full at each: the file under the name is
// always the earlier one whole or the new one whole, as Python's csv
// module reads it, and a refused write says so.
#include "exchange/csv/document.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "exchange/csv/csv_testkit.h"
#include "platform/os/writefault/writefault.h"
#include "util/testkit.h"

namespace {

std::string document(const char* series, int lines) {
    csvexport::DocumentFile d("DOC");
    for (int i = 1; i <= lines; ++i)
        d.record("L").fixed(series).number(rt::Value(static_cast<int64_t>(i))).text("Shah Medical, Pune").end_record();
    return d.bytes();
}

std::string bytes_of(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return "(missing)";
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::vector<std::string> names_in(const std::string& folder) {
    std::vector<std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(folder)) out.push_back(e.path().filename());
    std::sort(out.begin(), out.end());
    return out;
}

TEST(CsvDocumentFile, AReplacedFileIsTheEarlierOneOrTheNewOneWholeWhateverHappens) {
    testkit::TempDir dir;
    const std::string path = dir.file("PA000001.CSV");
    const std::string earlier = document("A", 300), later = document("B", 400);
    ASSERT_EQ(csvexport::write_document(path, earlier), "");
    const csvtest::Records earlier_rows = csvtest::read_by_python(path);
    ASSERT_EQ(earlier_rows.size(), 300u);
    EXPECT_EQ(earlier_rows[0][0], "A");
    EXPECT_EQ(earlier_rows[0][2], "Shah Medical  Pune");

    // The writes of one replacement.
    writefault::arm(dir.str(), 0, writefault::Mode::Count);
    ASSERT_EQ(csvexport::write_document(path, later), "");
    const long writes = writefault::writes();
    writefault::disarm();
    ASSERT_GE(writes, 1);
    ASSERT_EQ(bytes_of(path), later);

    for (long nth = 1; nth <= writes; ++nth) {
        SCOPED_TRACE("write " + std::to_string(nth));
        ASSERT_EQ(csvexport::write_document(path, earlier), "");
        // Killed at the write: the earlier file stays whole.
        const pid_t pid = ::fork();
        if (pid == 0) {
            writefault::arm(dir.str(), nth, writefault::Mode::Kill);
            csvexport::write_document(path, later);
            ::_exit(0);
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        EXPECT_EQ(bytes_of(path), earlier);
        EXPECT_EQ(csvtest::read_by_python(path), earlier_rows);
        // The disk full from the write: said, the earlier file kept, nothing
        // left beside it.
        writefault::arm(dir.str(), nth, writefault::Mode::Full);
        const std::string said = csvexport::write_document(path, later);
        writefault::disarm();
        EXPECT_FALSE(said.empty());
        EXPECT_EQ(bytes_of(path), earlier);
        // Only the killed writer's own file beside it, under its name.
        for (const std::string& n : names_in(dir.str())) {
            if (n == "PA000001.CSV") continue;
            EXPECT_EQ(n, "PA000001.CSV.~" + std::to_string(pid));
            std::filesystem::remove(dir.file(n));
        }
    }

    // Another station reads the file all the while it is replaced again and
    // again: every read finds one of the two files whole.
    const std::string stop = dir.file("stop"), tally = dir.file("tally");
    const pid_t reader = ::fork();
    if (reader == 0) {
        long reads = 0, bad = 0;
        while (!std::filesystem::exists(stop)) {
            const std::string b = bytes_of(path);
            if (b != earlier && b != later) ++bad;
            ++reads;
        }
        std::ofstream(tally) << reads << " " << bad;
        ::_exit(0);
    }
    for (int i = 0; i < 200; ++i) ASSERT_EQ(csvexport::write_document(path, i % 2 ? earlier : later), "");
    std::ofstream(stop) << "x";
    int status = 0;
    ::waitpid(reader, &status, 0);
    long reads = 0, bad = -1;
    std::ifstream(tally) >> reads >> bad;
    EXPECT_GT(reads, 50);
    EXPECT_EQ(bad, 0) << "of " << reads << " reads";
    EXPECT_EQ(bytes_of(path), earlier);
}

}  // namespace
