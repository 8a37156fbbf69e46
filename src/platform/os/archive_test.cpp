// Zip archives checked with software we did not write: Info-ZIP's unzip
// reads what write_zip writes, and extract_zip reads what Info-ZIP's zip
// wrote. Failures are made for real: files and folders the process may not
// touch (as an unprivileged user when the tests run as root) and a small
// file system that fills up.
#include "platform/os/archive.h"

#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <random>
#include <sstream>

#include "platform/os/files.h"
#include "platform/os/test_folder.h"

using namespace os;

namespace {

// Output and exit code of a shell command.
struct Shell {
    int code = -1;
    std::string out;
};
Shell shell(const std::string& cmd) {
    Shell r;
    FILE* p = popen((cmd + " 2>&1").c_str(), "r");
    if (!p) return r;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) r.out.append(buf, n);
    int st = pclose(p);
    r.code = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return r;
}

std::string noise(size_t n, unsigned seed) {
    std::mt19937 rng(seed);
    std::string s(n, '\0');
    for (char& c : s) c = static_cast<char>(rng());
    return s;
}

// A file of DBF-like text: compresses well.
std::string records(size_t n) {
    std::string s;
    for (size_t i = 0; s.size() < n; ++i) s += " 1234  C0010   PARACETAMOL 500 TAB    " + std::to_string(i) + "\r\n";
    s.resize(n);
    return s;
}

// Runs f with the rights of an ordinary user: in a child process as
// "nobody" when the tests run as root (who may read and write everything),
// else here. f's result is the exit code.
int as_unprivileged(const std::function<int()>& f) {
    if (geteuid() != 0) return f();
    passwd* pw = getpwnam("nobody");
    if (!pw) return 253;
    uid_t uid = pw->pw_uid;
    gid_t gid = pw->pw_gid;
    pid_t pid = fork();
    if (pid == 0) {
        if (setgroups(0, nullptr) != 0 || setgid(gid) != 0 || setuid(uid) != 0) _exit(254);
        _exit(f());
    }
    int st = 0;
    waitpid(pid, &st, 0);
    return WIFEXITED(st) ? WEXITSTATUS(st) : 255;
}

// A member's compressed size, as Info-ZIP's zipinfo gives it.
long packed_size(const std::string& archive, const std::string& member) {
    const Shell v = shell("unzip -Zl " + archive + " " + member);
    std::istringstream in(v.out);
    std::string perm, version, os, size, text, compressed;
    in >> perm >> version >> os >> size >> text >> compressed;
    return std::stol(compressed);
}

struct Zip : os::test::TempFolder {
    void SetUp() override {
        TempFolder::SetUp();
        chmod(root.c_str(), 0755);  // an unprivileged user may reach the drive
        put("c/KN/ABC/S1234044.DBF", records(200000));
        put("c/KN/ABC/P1234044.DBF", noise(70000, 1));
        put("c/KN/ABC/C1234044.DBF", "");
        std::filesystem::create_directories(c + "/VRQDATA");
    }
    // Files in a folder, the temporary ones included.
    std::vector<std::string> listing(const std::string& dir) {
        std::vector<std::string> names;
        for (auto& e : std::filesystem::directory_iterator(dir)) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    const std::vector<ZipSource> month{
        {"C:\\KN\\ABC\\S1234044.DBF", ""}, {"C:\\KN\\ABC\\P1234044.DBF", ""}, {"C:\\KN\\ABC\\C1234044.DBF", ""}};
};

}  // namespace

TEST_F(Zip, InfoZipReadsWhatIsWritten) {
    ArchiveResult r = write_zip("C:\\VRQDATA\\1234044S.zip", month);
    ASSERT_TRUE(r) << r.message;
    std::string zip = c + "/VRQDATA/1234044S.zip";
    Shell t = shell("unzip -t " + zip);
    EXPECT_EQ(t.code, 0) << t.out;
    EXPECT_NE(t.out.find("No errors detected"), std::string::npos) << t.out;
    Shell l = shell("unzip -Z1 " + zip);
    EXPECT_EQ(l.out, "S1234044.DBF\nP1234044.DBF\nC1234044.DBF\n");
    for (const char* n : {"S1234044.DBF", "P1234044.DBF", "C1234044.DBF"})
        EXPECT_EQ(shell(std::string("unzip -p ") + zip + " " + n).out, slurp(c + "/KN/ABC/" + n)) << n;
    EXPECT_LT(std::filesystem::file_size(zip), 100000u);  // the records were compressed
    EXPECT_EQ(listing(c + "/VRQDATA"), std::vector<std::string>{"1234044S.zip"});

    std::vector<ZipEntry> entries;
    ASSERT_TRUE(test_zip("C:\\VRQDATA\\1234044S.ZIP", &entries));
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].size, 200000u);
    EXPECT_EQ(entries[0].mtime, static_cast<int64_t>(file_info("C:\\KN\\ABC\\S1234044.DBF").value.mtime));
}

// Python's zipfile reads every member back with its checksum, its bytes and
// its time; the records compress no worse than Info-ZIP's zip at its
// default level; an empty folder and an empty file go in as they are.
TEST_F(Zip, PythonReadsEveryMemberAndTheArchiveIsNoLargerThanInfoZips) {
    put("c/KN/ABC/SUB/NOTES.TXT", "a note\r\n");
    std::filesystem::create_directories(c + "/KN/ABC/EMPTY");
    ASSERT_TRUE(write_zip("C:\\VRQDATA\\ABC.zip", {{"C:\\KN\\ABC", "ABC"}}));
    const std::string zip = c + "/VRQDATA/ABC.zip";
    Shell py = shell("python3 -c \"import sys, zipfile, calendar\n"
                     "z = zipfile.ZipFile(sys.argv[1])\n"
                     "assert z.testzip() is None\n"
                     "for i in z.infolist(): print(i.filename, i.file_size, i.compress_type, len(z.read(i)))\n"
                     "\" " + zip);
    ASSERT_EQ(py.code, 0) << py.out;
    EXPECT_EQ(py.out,
              "ABC/ 0 0 0\nABC/C1234044.DBF 0 8 0\nABC/EMPTY/ 0 0 0\nABC/P1234044.DBF 70000 8 70000\n"
              "ABC/S1234044.DBF 200000 8 200000\nABC/SUB/ 0 0 0\nABC/SUB/NOTES.TXT 8 8 8\n");
    for (const char* n : {"S1234044.DBF", "P1234044.DBF", "SUB/NOTES.TXT"})
        EXPECT_EQ(shell("unzip -p " + zip + " ABC/" + n).out, slurp(c + "/KN/ABC/" + n)) << n;
    std::vector<ZipEntry> entries;
    ASSERT_TRUE(test_zip("C:\\VRQDATA\\ABC.zip", &entries));
    ASSERT_EQ(entries.size(), 7u);
    EXPECT_EQ(entries[4].mtime, static_cast<int64_t>(file_info("C:\\KN\\ABC\\S1234044.DBF").value.mtime));
    EXPECT_TRUE(entries[2].is_dir);

    // The compressed size of the records against zip -6's.
    ASSERT_EQ(shell("cd " + c + "/KN/ABC && zip -q -6 " + c + "/info.zip S1234044.DBF").code, 0);
    EXPECT_LE(packed_size(zip, "ABC/S1234044.DBF"), packed_size(c + "/info.zip", "S1234044.DBF"));
}

// A file too large to be held whole goes through the stream, and the
// archive reads back as any other.
TEST_F(Zip, FileTooLargeToHoldWholeIsStreamed) {
    const std::string big = records((33u << 20) + 7);
    put("c/KN/BIG.DBF", big);
    ASSERT_TRUE(write_zip("C:\\big.zip", {{"C:\\KN\\BIG.DBF", ""}, month[1]}));
    const Shell t = shell("unzip -tq " + c + "/big.zip");
    EXPECT_EQ(t.code, 0) << t.out;
    std::vector<ZipEntry> entries;
    ASSERT_TRUE(test_zip("C:\\big.zip", &entries));
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].size, big.size());
    EXPECT_EQ(shell("unzip -p " + c + "/big.zip P1234044.DBF").out, slurp(c + "/KN/ABC/P1234044.DBF"));
}

// Files of several pieces (deflated on several threads) read back whole by
// Info-ZIP, Python and the archive's own check, as do the small ones beside
// them; the records no larger than zip -6 makes them.
TEST_F(Zip, FilesOfManyChunksReadBackWhole) {
    const std::string big = records((5u << 20) + 999), rough = noise((2u << 20) + 1, 3);
    put("c/KN/T0106231.TXT", big);
    put("c/KN/N0106231.TXT", rough);
    ASSERT_TRUE(write_zip("C:\\R.zip", {{"C:\\KN\\T0106231.TXT", ""}, {"C:\\KN\\N0106231.TXT", ""}, month[1]}));
    const std::string zip = c + "/R.zip";
    const Shell t = shell("unzip -t " + zip);
    EXPECT_EQ(t.code, 0) << t.out;
    for (const char* n : {"T0106231.TXT", "N0106231.TXT"})
        EXPECT_EQ(shell(std::string("unzip -p ") + zip + " " + n).out, slurp(c + "/KN/" + n)) << n;
    EXPECT_EQ(shell("unzip -p " + zip + " P1234044.DBF").out, slurp(c + "/KN/ABC/P1234044.DBF"));
    const Shell py = shell("python3 -c \"import sys, zipfile\nassert zipfile.ZipFile(sys.argv[1]).testzip() is None\" " +
                           zip);
    EXPECT_EQ(py.code, 0) << py.out;
    EXPECT_TRUE(test_zip("C:\\R.zip"));
    ASSERT_EQ(shell("cd " + c + "/KN && zip -q -6 " + c + "/info.zip T0106231.TXT").code, 0);
    EXPECT_LE(packed_size(zip, "T0106231.TXT"), packed_size(c + "/info.zip", "T0106231.TXT"));
}

// A stream made while its file was written is taken for that file, a file
// too large to be held whole among them (its stream in a working file beside
// it), written checked as unchecked; a file changed since (the same size,
// other bytes) is read again.
TEST_F(Zip, StreamMadeAheadIsTakenOnlyForTheFileItWasMadeOf) {
    std::filesystem::create_directories(c + "/OUT");
    auto written = [&](const std::string& rel, const std::string& bytes, bool beside) {
        std::optional<DeflateAhead> made;
        if (beside)
            made.emplace(c + "/OUT");
        else
            made.emplace();
        DeflateAhead& ahead = *made;
        for (size_t at = 0; at < bytes.size(); at += 100000)
            ahead.add(bytes.data() + at, std::min<size_t>(100000, bytes.size() - at));
        put(rel, bytes);
        Deflated d;
        EXPECT_TRUE(ahead.finish("C:\\" + rel.substr(2), d));
        return d;
    };
    const std::string big = records((33u << 20) + 5), mid = records((3u << 20) + 11);
    const std::vector<Deflated> ahead{written("c/OUT/T.TXT", big, true), written("c/OUT/M.TXT", mid, false)};
    ASSERT_TRUE(ahead[0].file && !ahead[1].file);
    const std::vector<ZipSource> files{{"C:\\OUT\\T.TXT", ""}, {"C:\\OUT\\M.TXT", ""}};
    ASSERT_TRUE(write_zip("C:\\A.zip", files, ahead));
    const std::string zip = c + "/A.zip";
    EXPECT_EQ(shell("unzip -tq " + zip).code, 0);
    EXPECT_EQ(packed_size(zip, "T.TXT"), static_cast<long>(ahead[0].stream_bytes()));
    EXPECT_EQ(packed_size(zip, "M.TXT"), static_cast<long>(ahead[1].stream.size()));
    EXPECT_EQ(shell("unzip -p " + zip + " T.TXT").out, big);
    EXPECT_EQ(shell("unzip -p " + zip + " M.TXT").out, mid);
    // Read back as it is written (the large member a piece at a time): the
    // same archive.
    ASSERT_TRUE(write_checked_zip("C:\\C.zip", files, ahead));
    EXPECT_EQ(shell("cmp " + zip + " " + c + "/C.zip").code, 0);

    std::string other = mid;
    other[other.size() / 2] = '#';
    put("c/OUT/M.TXT", other);
    ASSERT_TRUE(write_zip("C:\\B.zip", {files[1]}, ahead));
    EXPECT_EQ(shell("unzip -p " + c + "/B.zip M.TXT").out, other);
    EXPECT_TRUE(test_zip("C:\\B.zip"));

    // Read back before it takes its name: the same archive, nothing left
    // beside it.
    ASSERT_TRUE(write_checked_zip("C:\\C.zip", files, ahead));
    EXPECT_EQ(shell("unzip -tq " + c + "/C.zip").code, 0);
    EXPECT_EQ(shell("unzip -p " + c + "/C.zip M.TXT").out, other);
    EXPECT_EQ(listing(c), (std::vector<std::string>{"A.zip", "B.zip", "C.zip", "KN", "OUT", "VRQDATA"}));
}

TEST_F(Zip, FolderGoesInWithItsRelativePaths) {
    put("c/OBRIX/R0130044/R0130044/C0104141.TXT", "customers");
    put("c/OBRIX/R0130044/R0130044/P0104141.TXT", "products");
    std::filesystem::create_directories(c + "/OBRIX/R0130044/EMPTY");
    ASSERT_TRUE(write_zip("C:\\OBRIX\\R0130044.zip", {{"C:\\OBRIX\\R0130044", ""}}));
    EXPECT_EQ(shell("unzip -Z1 " + c + "/OBRIX/R0130044.zip").out,
              "R0130044/\nR0130044/EMPTY/\nR0130044/R0130044/\nR0130044/R0130044/C0104141.TXT\n"
              "R0130044/R0130044/P0104141.TXT\n");
    ASSERT_TRUE(
        write_zip("C:\\OBRIX\\top.zip", {{"C:\\OBRIX\\R0130044\\R0130044", "."}, {month[0].path, "in\\S.DBF"}}));
    EXPECT_EQ(shell("unzip -Z1 " + c + "/OBRIX/top.zip").out, "C0104141.TXT\nP0104141.TXT\nin/S.DBF\n");
    EXPECT_EQ(shell("unzip -t " + c + "/OBRIX/top.zip").code, 0);
}

TEST_F(Zip, ReadsWhatInfoZipWrote) {
    put("c/src/STOCK.DBF", records(50000));
    put("c/src/sub/NOTES.TXT", "notes\r\n");
    ASSERT_EQ(shell("cd " + c + "/src && zip -q -r " + c + "/MastData.Zip STOCK.DBF sub").code, 0);
    std::vector<ZipEntry> entries;
    ASSERT_TRUE(list_zip("C:\\MastData.Zip", entries));
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].name, "STOCK.DBF");
    EXPECT_TRUE(entries[1].is_dir);
    EXPECT_EQ(entries[1].name, "sub");
    ASSERT_TRUE(test_zip("C:\\MastData.Zip"));

    ExtractResult x = extract_zip("C:\\MastData.Zip", "C:\\KN\\NEW");
    ASSERT_TRUE(x) << x.message;
    EXPECT_EQ(x.written, (std::vector<std::string>{"C:\\KN\\NEW\\STOCK.DBF", "C:\\KN\\NEW\\sub\\NOTES.TXT"}));
    EXPECT_EQ(slurp(c + "/KN/NEW/STOCK.DBF"), slurp(c + "/src/STOCK.DBF"));
    EXPECT_EQ(slurp(c + "/KN/NEW/sub/NOTES.TXT"), "notes\r\n");
    EXPECT_EQ(file_info("C:\\KN\\NEW\\STOCK.DBF").value.mtime, file_info("C:\\src\\STOCK.DBF").value.mtime);
}

TEST_F(Zip, ExtractReplacesOnlyWhatTheCallerAllows) {
    put("c/src/ABC1415/STOCK.DBF", "from the backup");
    put("c/src/ABC1415/OTHER.DBF", "other");
    ASSERT_EQ(shell("cd " + c + "/src && zip -q -r " + c + "/BK050914.Zip ABC1415").code, 0);
    put("c/ABC1415/stock.dbf", "current");  // the same file in another letter case

    // One table by name from any folder of the archive, into the company folder.
    ExtractOptions only_stock;
    only_stock.keep_folders = false;
    only_stock.only = {"STOCK.DBF"};
    ExtractResult x = extract_zip("C:\\BK050914.Zip", "C:\\ABC1415", only_stock);
    ASSERT_TRUE(x) << x.message;
    EXPECT_TRUE(x.written.empty());
    EXPECT_EQ(x.kept, std::vector<std::string>{"C:\\ABC1415\\stock.dbf"});
    EXPECT_EQ(slurp(c + "/ABC1415/stock.dbf"), "current");

    std::vector<std::string> asked;
    only_stock.may_replace = [&](const std::string& name) {
        asked.push_back(name);
        return true;
    };
    x = extract_zip("C:\\BK050914.Zip", "C:\\ABC1415", only_stock);
    ASSERT_TRUE(x) << x.message;
    EXPECT_EQ(asked, std::vector<std::string>{"C:\\ABC1415\\stock.dbf"});
    EXPECT_EQ(x.written, std::vector<std::string>{"C:\\ABC1415\\stock.dbf"});
    EXPECT_EQ(slurp(c + "/ABC1415/stock.dbf"), "from the backup");
    EXPECT_EQ(listing(c + "/ABC1415"), std::vector<std::string>{"stock.dbf"});
}

// An archive of many files is put in place in synced batches: every file
// under its own name whole, a second entry of a name met within a batch
// finds the first in place (and is kept without the caller's word), and an
// entry refused after hundreds of files leaves those files in place and
// listed, with no temporary left beside them.
TEST_F(Zip, ManyFilesAreWholeAndStayWhenALaterEntryIsRefused) {
    ASSERT_EQ(shell("cd " + root +
                    " && python3 -c \"import zipfile\n"
                    "z = zipfile.ZipFile('c/many.zip', 'w')\n"
                    "for i in range(700): z.writestr('F%04d.TXT' % i, '' if i % 3 == 0 else 'file %d' % i)\n"
                    "z.writestr('f0005.txt', 'second')\n"
                    "z.writestr('../escaped.txt', 'bad')\n"
                    "z.close()\"")
                  .code,
              0);
    ExtractResult x = extract_zip("C:\\many.zip", "C:\\OUT");
    EXPECT_EQ(x.status.code, kInvalidName) << x.message;
    std::vector<std::string> names, windows;
    for (int i = 0; i < 700; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "F%04d.TXT", i);
        names.push_back(name);
        windows.push_back(std::string("C:\\OUT\\") + name);
        EXPECT_EQ(slurp(c + "/OUT/" + name), i % 3 == 0 ? "" : "file " + std::to_string(i)) << name;
    }
    EXPECT_EQ(x.written, windows);
    EXPECT_EQ(x.kept, std::vector<std::string>{"C:\\OUT\\F0005.TXT"});
    EXPECT_EQ(listing(c + "/OUT"), names);
    EXPECT_FALSE(std::filesystem::exists(c + "/escaped.txt"));
}

TEST_F(Zip, HostileAndDamagedArchivesAreRefused) {
    // Entries that would land outside the folder, and a link.
    ASSERT_EQ(shell("cd " + root +
                    " && python3 -c \"import zipfile\n"
                    "z = zipfile.ZipFile('c/evil.zip', 'w')\n"
                    "z.writestr('ok.txt', 'fine')\n"
                    "z.writestr('../escaped.txt', 'bad')\n"
                    "z.close()\n"
                    "z = zipfile.ZipFile('c/link.zip', 'w')\n"
                    "i = zipfile.ZipInfo('link')\n"
                    "i.external_attr = 0o120777 << 16\n"
                    "z.writestr(i, '/etc/passwd')\n"
                    "z.close()\"")
                  .code,
              0);
    for (const char* a : {"C:\\evil.zip", "C:\\link.zip"}) {
        ExtractResult x = extract_zip(a, "C:\\OUT");
        EXPECT_EQ(x.status.code, kInvalidName) << a << ": " << x.message;
    }
    EXPECT_FALSE(std::filesystem::exists(c + "/escaped.txt"));
    EXPECT_FALSE(std::filesystem::exists(c + "/OUT/link"));

    // A byte changed in the compressed data: the checksum tells.
    ASSERT_TRUE(write_zip("C:\\good.zip", {month[0]}));
    std::string bytes = slurp(c + "/good.zip");
    bytes[bytes.size() / 2] = static_cast<char>(bytes[bytes.size() / 2] ^ 0x5A);
    std::ofstream(c + "/bad.zip", std::ios::binary) << bytes;
    EXPECT_NE(shell("unzip -tq " + c + "/bad.zip").code, 0);
    ArchiveResult t = test_zip("C:\\bad.zip");
    EXPECT_EQ(t.status.code, kFileCorrupt) << t.message;
    EXPECT_EQ(t.file, "C:\\bad.zip");
    ExtractResult x = extract_zip("C:\\bad.zip", "C:\\OUT2");
    EXPECT_FALSE(x);
    EXPECT_TRUE(listing(c + "/OUT2").empty());  // no half-written file under any name

    put("c/notzip.zip", "just text");
    EXPECT_EQ(test_zip("C:\\notzip.zip").status.code, kFileCorrupt);
    EXPECT_EQ(test_zip("C:\\missing.zip").status.code, kFileNotFound);
}

namespace {

// Sets the archive reader's bounds for one test, and back after it.
struct BoundsFor {
    ReadBounds before;
    explicit BoundsFor(const ReadBounds& b) : before(detail::set_read_bounds(b)) {}
    ~BoundsFor() { detail::set_read_bounds(before); }
};

// Makes archives of runs of zeros with python3's zipfile: `entries` of
// `megabytes` each; `lie` writes 1000 as every entry's size in both headers.
int zeros_zip(const std::string& path, int entries, int megabytes, bool lie = false) {
    return shell("python3 -c \"import sys, zipfile, struct\n"
                 "p, n, mb, lie = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), sys.argv[4] == '1'\n"
                 "z = zipfile.ZipFile(p, 'w', zipfile.ZIP_DEFLATED)\n"
                 "for i in range(n):\n"
                 "    with z.open('Z%d.DBF' % i, 'w') as f:\n"
                 "        for k in range(mb): f.write(bytes(1 << 20))\n"
                 "z.close()\n"
                 "if lie:\n"
                 "    b = bytearray(open(p, 'rb').read())\n"
                 "    at = 0\n"
                 "    while True:\n"
                 "        at = b.find(b'PK\\x03\\x04', at)\n"
                 "        if at < 0: break\n"
                 "        b[at + 22:at + 26] = struct.pack('<I', 1000); at += 4\n"
                 "    at = 0\n"
                 "    while True:\n"
                 "        at = b.find(b'PK\\x01\\x02', at)\n"
                 "        if at < 0: break\n"
                 "        b[at + 24:at + 28] = struct.pack('<I', 1000); at += 4\n"
                 "    open(p, 'wb').write(b)\n\" " +
                 path + " " + std::to_string(entries) + " " + std::to_string(megabytes) + " " + (lie ? "1" : "0"))
        .code;
}

}  // namespace

// An archive that unpacks far beyond what it holds (a run of zeros deflates
// a thousand times) is refused in words by every read of it, and its
// extraction leaves nothing of the entry it was writing: the bounds hold
// whether the headers tell the sizes or lie about them.
TEST_F(Zip, ArchiveThatUnpacksPastItsBoundsIsRefused) {
    // The program's bounds: 300 MB of zeros in 300 KB.
    ASSERT_EQ(zeros_zip(c + "/bomb.zip", 1, 300), 0);
    ASSERT_EQ(zeros_zip(c + "/liar.zip", 1, 300, true), 0);
    for (const char* a : {"C:\\bomb.zip", "C:\\liar.zip"}) {
        ExtractResult x = extract_zip(a, "C:\\OUT");
        EXPECT_EQ(x.status.code, kFileCorrupt) << a << ": " << x.message;
        EXPECT_NE(x.message.find("is refused"), std::string::npos) << x.message;
        EXPECT_NE(x.message.find("Z0.DBF"), std::string::npos) << x.message;
        EXPECT_TRUE(x.written.empty());
        EXPECT_TRUE(listing(c + "/OUT").empty()) << a;  // no part of the entry under any name
        EXPECT_EQ(test_zip(a).status.code, kFileCorrupt) << a;
    }
    std::vector<ZipEntry> entries;
    EXPECT_EQ(list_zip("C:\\bomb.zip", entries).status.code, kFileCorrupt);  // its header tells

    // Smaller bounds: an entry's size, the ratio over several entries each
    // within the entry's bound, the count of entries.
    BoundsFor small(ReadBounds{.entry_bytes = 8 << 20, .ratio = 50, .free_bytes = 16 << 20, .entries = 20});
    ASSERT_EQ(zeros_zip(c + "/big.zip", 1, 12, true), 0);
    ASSERT_EQ(zeros_zip(c + "/many.zip", 6, 6), 0);
    ASSERT_EQ(zeros_zip(c + "/count.zip", 21, 0), 0);
    ASSERT_EQ(zeros_zip(c + "/fits.zip", 20, 0), 0);
    struct Case {
        const char* archive;
        const char* words;
    };
    for (const Case& k : {Case{"C:\\big.zip", "unpacks to more than 8 MB"},
                          Case{"C:\\many.zip", "more than 50 times the archive's bytes"},
                          Case{"C:\\count.zip", "holds more than 20 entries"}}) {
        const std::string out = c + "/OUT_" + std::string(k.archive + 3);
        ExtractResult x = extract_zip(k.archive, "C:\\OUT_" + std::string(k.archive + 3));
        EXPECT_EQ(x.status.code, kFileCorrupt) << k.archive << ": " << x.message;
        EXPECT_NE(x.message.find(k.words), std::string::npos) << x.message;
        for (const std::string& n : listing(out)) EXPECT_EQ(n.rfind(".~", 0), std::string::npos) << n;
        EXPECT_EQ(test_zip(k.archive).status.code, kFileCorrupt) << k.archive;
    }
    ExtractResult x = extract_zip("C:\\fits.zip", "C:\\FITS");
    EXPECT_TRUE(x) << x.message;
    EXPECT_EQ(x.written.size(), 20u);
    // The month's archive is far within them.
    ASSERT_TRUE(write_zip("C:\\VRQDATA\\month.zip", month));
    EXPECT_TRUE(test_zip("C:\\VRQDATA\\month.zip"));
    EXPECT_TRUE(extract_zip("C:\\VRQDATA\\month.zip", "C:\\BACK"));
}

// An archive cut short anywhere, between two entries too, reads as no
// archive at all: its first entries are never taken for the whole of it.
TEST_F(Zip, ArchiveCutShortAnywhereIsRefused) {
    put("c/small/A.DBF", "stock rows");
    put("c/small/B.DBF", "party rows");
    put("c/small/C.TXT", "notes");
    ASSERT_TRUE(write_zip("C:\\small.zip", {{"C:\\small", "."}}));
    const std::string bytes = slurp(c + "/small.zip");
    std::vector<ZipEntry> entries;
    ASSERT_TRUE(test_zip("C:\\small.zip", &entries));
    ASSERT_EQ(entries.size(), 3u);
    int refused = 0;
    for (size_t cut = 1; cut < bytes.size(); ++cut) {
        std::ofstream(c + "/cut.zip", std::ios::binary | std::ios::trunc) << bytes.substr(0, cut);
        const ArchiveResult t = test_zip("C:\\cut.zip");
        refused += t.status.code == kFileCorrupt;
        EXPECT_EQ(t.status.code, kFileCorrupt) << "cut at " << cut << " of " << bytes.size();
    }
    EXPECT_EQ(refused, static_cast<int>(bytes.size()) - 1);
    std::ofstream(c + "/cut.zip", std::ios::binary | std::ios::trunc) << bytes.substr(0, bytes.size() / 2);
    ExtractResult x = extract_zip("C:\\cut.zip", "C:\\OUT");
    EXPECT_EQ(x.status.code, kFileCorrupt) << x.message;
    EXPECT_TRUE(x.written.empty());
    // A comment after the end record is the archive's own.
    std::string commented = bytes;
    commented[commented.size() - 2] = 5;
    commented += "hello";
    std::ofstream(c + "/commented.zip", std::ios::binary) << commented;
    EXPECT_TRUE(test_zip("C:\\commented.zip"));
}

// Any one byte of an archive changed: the read-back either refuses it or
// every member still reads as it was written (Python's zipfile, its own
// checksums and the bytes compared); a change in a member's compressed data
// or its checksum is always refused. An archive Info-ZIP wrote as a stream
// (sizes and checksums after the data) reads back.
TEST_F(Zip, ByteChangedAnywherePassesOnlyWhereNothingWasLost) {
    put("c/few/A.TXT", records(3000));
    put("c/few/B.TXT", "party rows");
    ASSERT_TRUE(write_zip("C:\\few.zip", {{"C:\\few", "."}}));
    const std::string bytes = slurp(c + "/few.zip");
    ASSERT_GT(bytes.size(), 30u);
    // The first entry's compressed data and the checksum before its sizes.
    const auto field = [&](size_t at, int n) {
        size_t v = 0;
        for (int i = n - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
        return v;
    };
    const size_t data_at = 30 + field(26, 2) + field(28, 2), data_end = data_at + field(18, 4);
    ASSERT_LT(data_end, bytes.size());
    std::filesystem::create_directories(c + "/flips");
    std::string accepted;
    for (size_t at = 0; at < bytes.size(); ++at) {
        std::string changed = bytes;
        changed[at] = static_cast<char>(changed[at] ^ 0x21);
        const std::string name = "flips/" + std::to_string(at) + ".zip";
        std::ofstream(c + "/" + name, std::ios::binary | std::ios::trunc) << changed;
        const ArchiveResult t = test_zip("C:\\" + name);
        if (t.ok()) {
            accepted += " " + c + "/" + name;
            EXPECT_FALSE((at >= data_at && at < data_end) || (at >= 14 && at < 18)) << "changed at " << at;
        } else {
            EXPECT_EQ(t.status.code, kFileCorrupt) << "changed at " << at << ": " << t.message;
        }
    }
    if (!accepted.empty()) {
        const Shell py = shell(
            "python3 -c \"import sys, zipfile\n"
            "want = [open(sys.argv[1], 'rb').read(), open(sys.argv[2], 'rb').read()]\n"
            "for a in sys.argv[3:]:\n"
            "  try:\n"
            "    z = zipfile.ZipFile(a)\n"
            "    if [z.read(n) for n in ('A.TXT', 'B.TXT')] != want: print('changed:', a)\n"
            "  except Exception as e: print(a, e)\n"
            "\" " +
            c + "/few/A.TXT " + c + "/few/B.TXT" + accepted);
        EXPECT_EQ(py.code, 0) << py.out;
        EXPECT_EQ(py.out, "");
    }

    ASSERT_EQ(shell("cd " + c +
                    "/few && python3 -c \"import sys, zipfile\n"
                    "z = zipfile.ZipFile(sys.stdout.buffer, 'w', zipfile.ZIP_DEFLATED)\n"
                    "with z.open('A.TXT', 'w') as f: f.write(open('A.TXT', 'rb').read())\n"
                    "z.close()\" | cat > " +
                    c + "/streamed.zip")
                  .code,
              0);
    std::string streamed = slurp(c + "/streamed.zip");
    ASSERT_EQ(streamed.compare(0, 4, "PK\x03\x04"), 0);
    ASSERT_EQ(streamed[6] & 0x08, 0x08);  // sizes and checksum after the data
    EXPECT_TRUE(test_zip("C:\\streamed.zip"));
    streamed[streamed.size() / 3] = static_cast<char>(streamed[streamed.size() / 3] ^ 0x21);
    std::ofstream(c + "/streamed.zip", std::ios::binary | std::ios::trunc) << streamed;
    EXPECT_EQ(test_zip("C:\\streamed.zip").status.code, kFileCorrupt);
}

TEST_F(Zip, BadInputLeavesNoArchiveAndKeepsTheOldOne) {
    ASSERT_TRUE(write_zip("C:\\VRQDATA\\1234044S.zip", month));
    std::string before = slurp(c + "/VRQDATA/1234044S.zip");

    std::vector<ZipSource> with_missing = month;
    with_missing.push_back({"C:\\KN\\ABC\\T1234044.DBF", ""});
    ArchiveResult r = write_zip("C:\\VRQDATA\\1234044S.zip", with_missing);
    EXPECT_EQ(r.status.code, kFileNotFound);
    EXPECT_EQ(r.message, "Cannot read C:\\KN\\ABC\\T1234044.DBF: File not found");
    EXPECT_EQ(slurp(c + "/VRQDATA/1234044S.zip"), before);
    EXPECT_EQ(listing(c + "/VRQDATA"), std::vector<std::string>{"1234044S.zip"});

    struct Case {
        std::vector<ZipSource> sources;
        int code;
    } cases[] = {
        {{month[0], {month[1].path, "s1234044.dbf"}}, kInvalidParameter},  // one name twice
        {{{month[0].path, "..\\S.DBF"}}, kInvalidName},
        {{{month[0].path, "C:\\S.DBF"}}, kInvalidName},
    };
    for (const Case& k : cases) EXPECT_EQ(write_zip("C:\\VRQDATA\\x.zip", k.sources).status.code, k.code);
    EXPECT_EQ(write_zip("C:\\NOFOLDER\\x.zip", month).status.code, kPathNotFound);
    EXPECT_EQ(listing(c + "/VRQDATA"), std::vector<std::string>{"1234044S.zip"});
}

TEST_F(Zip, UnreadableFileAndReadOnlyFolderAreReported) {
    put("c/KN/ABC/LOCKED.DBF", "secret");
    chmod((c + "/KN/ABC/LOCKED.DBF").c_str(), 0);
    std::filesystem::create_directories(c + "/RO");
    chmod((c + "/RO").c_str(), 0555);
    chmod((c + "/VRQDATA").c_str(), 0777);
    // Whatever the umask: an ordinary user may read the month's files.
    for (const char* dir : {"", "/KN", "/KN/ABC"}) chmod((c + dir).c_str(), 0755);
    for (const char* f : {"S1234044.DBF", "P1234044.DBF", "C1234044.DBF"}) chmod((c + "/KN/ABC/" + f).c_str(), 0644);

    std::vector<ZipSource> locked = month;
    locked.push_back({"C:\\KN\\ABC\\LOCKED.DBF", ""});
    EXPECT_EQ(as_unprivileged([&] {
                  ArchiveResult r = write_zip("C:\\VRQDATA\\1234044S.zip", locked);
                  return r.message == "Cannot read C:\\KN\\ABC\\LOCKED.DBF: Access denied" ? 0 : 100 + r.status.code;
              }),
              0);
    EXPECT_TRUE(listing(c + "/VRQDATA").empty());
    EXPECT_EQ(as_unprivileged([&] {
                  ArchiveResult r = write_zip("C:\\RO\\1234044S.zip", month);
                  return r.message == "Cannot write C:\\RO\\1234044S.zip: Access denied" ? 0 : 100 + r.status.code;
              }),
              0);
    EXPECT_TRUE(listing(c + "/RO").empty());
}

TEST_F(Zip, FullDiskLeavesNoArchive) {
    std::string small = c + "/SMALL";
    std::filesystem::create_directories(small);
    if (geteuid() != 0 || mount("tmpfs", small.c_str(), "tmpfs", 0, "size=256k") != 0)
        GTEST_SKIP() << "a full disk is made with a 256 KB tmpfs, which needs root";
    struct Unmount {
        std::string p;
        ~Unmount() { umount2(p.c_str(), MNT_DETACH); }
    } unmount{small};
    put("c/KN/ABC/BIG.DBF", noise(1 << 20, 7));  // does not compress
    ArchiveResult r = write_zip("C:\\SMALL\\1234044S.zip", {{"C:\\KN\\ABC\\BIG.DBF", ""}});
    EXPECT_EQ(r.status.code, kDiskFull) << r.message;
    EXPECT_EQ(r.message, "Cannot write C:\\SMALL\\1234044S.zip\r\nThe disk is full.");
    EXPECT_TRUE(listing(small).empty());
    // What fits is written.
    EXPECT_TRUE(write_zip("C:\\SMALL\\1234044S.zip", month));
    EXPECT_EQ(shell("unzip -tq " + small + "/1234044S.zip").code, 0);
}

namespace {

// A writer killed while it writes leaves its hidden temporary beside the
// archive; the next write of that archive removes it, and leaves the
// temporary of a writer that is still at work (it holds its lock) and
// those of other archives.
TEST_F(Zip, TemporaryOfAKilledWriterIsClearedByTheNextWrite) {
    put("c/KN/ABC/BIG.DBF", noise(48 << 20, 3));  // does not compress: the write takes a while
    const std::string out = c + "/VRQDATA";
    auto temporaries = [&] {
        std::vector<std::string> t;
        for (const std::string& n : listing(out))
            if (n.rfind(".~1234044S.zip.", 0) == 0) t.push_back(n);
        return t;
    };
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        write_zip("C:\\VRQDATA\\1234044S.zip", {{"C:\\KN\\ABC\\BIG.DBF", ""}});
        _exit(0);
    }
    // Killed once its temporary has some data in it.
    std::vector<std::string> left;
    for (int i = 0; i < 20000 && left.empty(); ++i) {
        for (const std::string& n : temporaries())
            if (std::filesystem::file_size(out + "/" + n) > 0) left.push_back(n);
        if (left.empty()) usleep(500);
    }
    kill(pid, SIGKILL);
    int st = 0;
    waitpid(pid, &st, 0);
    ASSERT_TRUE(WIFSIGNALED(st)) << "the writer ended before it was killed";
    ASSERT_EQ(temporaries(), left);

    // A writer at work: its temporary, locked.
    put("c/VRQDATA/.~1234044S.zip.Busy01", "half");
    const int busy = ::open((out + "/.~1234044S.zip.Busy01").c_str(), O_RDONLY);
    ASSERT_GE(busy, 0);
    ASSERT_EQ(flock(busy, LOCK_EX), 0);
    put("c/VRQDATA/.~1234044P.zip.Other1", "another archive's");

    ASSERT_TRUE(write_zip("C:\\VRQDATA\\1234044S.zip", month));
    EXPECT_EQ(listing(out), (std::vector<std::string>{".~1234044P.zip.Other1", ".~1234044S.zip.Busy01", "1234044S.zip"}));
    EXPECT_EQ(shell("unzip -tq " + out + "/1234044S.zip").code, 0);
    ::close(busy);
}

}  // namespace

namespace {

// An unpacking killed while its files wait under their hidden temporary
// names leaves them in the folder; the next unpacking into that folder
// removes them, and leaves the temporaries of an unpacking or a writer
// still at work (each holds its lock) and hidden files of any other form.
TEST_F(Zip, TemporariesOfAKilledUnpackingAreClearedByTheNextUnpackingThere) {
    // Two hundred files that do not compress: the batch takes a while to write.
    ASSERT_EQ(shell("cd " + root +
                    " && python3 -c \"import zipfile, random\n"
                    "r = random.Random(7)\n"
                    "z = zipfile.ZipFile('c/big.zip', 'w', zipfile.ZIP_STORED)\n"
                    "for i in range(200): z.writestr('B%03d.DBF' % i, r.randbytes(256 * 1024))\n"
                    "z.close()\"")
                  .code,
              0);
    const std::string out = c + "/OUT";
    std::filesystem::create_directories(out);
    auto temporaries = [&] {
        std::vector<std::string> t;
        for (const std::string& n : listing(out))
            if (n.rfind(".~B", 0) == 0) t.push_back(n);
        return t;
    };
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        extract_zip("C:\\big.zip", "C:\\OUT");
        _exit(0);
    }
    // Killed once many files wait under their temporary names.
    std::vector<std::string> left;
    for (int i = 0; i < 40000 && left.size() < 20; ++i) {
        left = temporaries();
        if (left.size() < 20) usleep(250);
    }
    kill(pid, SIGKILL);
    int st = 0;
    waitpid(pid, &st, 0);
    ASSERT_TRUE(WIFSIGNALED(st)) << "the unpacking ended before it was killed";
    ASSERT_GE(temporaries().size(), 20u);
    for (const std::string& n : listing(out)) EXPECT_EQ(n.rfind(".~B", 0), 0u) << n << ": no file took its name";

    // An unpacking at work: its temporary, locked; a hidden file of the
    // clerk's, and a file of that form in another folder.
    put("c/OUT/.~S1234044.DBF.Busy01", "half");
    const int busy = ::open((out + "/.~S1234044.DBF.Busy01").c_str(), O_RDONLY);
    ASSERT_GE(busy, 0);
    ASSERT_EQ(flock(busy, LOCK_EX), 0);
    put("c/OUT/.~notes", "the clerk's");
    put("c/ELSE/.~B000.DBF.a1B2c3", "another folder's");
    ASSERT_TRUE(write_zip("C:\\small.zip", {month[2]}));
    ExtractResult x = extract_zip("C:\\small.zip", "C:\\OUT");
    ASSERT_TRUE(x) << x.message;
    EXPECT_EQ(listing(out), (std::vector<std::string>{".~S1234044.DBF.Busy01", ".~notes", "C1234044.DBF"}));
    EXPECT_TRUE(std::filesystem::exists(c + "/ELSE/.~B000.DBF.a1B2c3"));
    ::close(busy);
}

}  // namespace
