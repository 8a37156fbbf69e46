#include <fcntl.h>
#include <linux/fs.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <map>
#include <thread>

#include "platform/os/file.h"
#include "platform/os/files.h"
#include "platform/os/test_folder.h"

using namespace os;

class OsFiles : public os::test::TempFolder {};

// The handles of this process still open on a removed file of that path.
static int deleted_handles(const std::string& path) {
    int n = 0;
    for (const auto& e : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code ec;
        n += std::filesystem::read_symlink(e.path(), ec).string() == path + " (deleted)";
    }
    return n;
}

TEST_F(OsFiles, CopyReplacesTheTargetAndKeepsTheTime) {
    std::string src = put("c/KN/Stock.DBF", "new contents");
    std::string dst = put("c/KN/BACKUP.DBF", "old contents that are longer");
    struct stat before;
    ASSERT_EQ(stat(src.c_str(), &before), 0);
    ASSERT_TRUE(copy_file("C:\\KN\\STOCK.DBF", "C:\\KN\\backup.dbf"));
    EXPECT_EQ(slurp(dst), "new contents");
    struct stat after;
    ASSERT_EQ(stat(dst.c_str(), &after), 0);
    EXPECT_EQ(after.st_mtime, before.st_mtime);

    ASSERT_TRUE(copy_file("C:\\KN\\STOCK.DBF", "C:\\KN\\Fresh.DBF"));
    EXPECT_EQ(slurp(c + "/KN/Fresh.DBF"), "new contents");

    // Onto itself (in another spelling): refused, and the file stays whole.
    EXPECT_EQ(copy_file("C:\\KN\\STOCK.DBF", "c:\\kn\\stock.dbf").code, kSharingViolation);
    EXPECT_EQ(slurp(src), "new contents");
    EXPECT_EQ(copy_file("C:\\KN\\NONE.DBF", "C:\\KN\\X.DBF").code, kFileNotFound);
    EXPECT_EQ(copy_file("C:\\KN\\STOCK.DBF", "C:\\NOFOLDER\\X.DBF").code, kPathNotFound);
}

TEST_F(OsFiles, RenameRefusesAnExistingTarget) {
    std::string a = put("c/A.TXT", "a"), b = put("c/b.txt", "b");
    Status s = rename_file("C:\\A.TXT", "C:\\B.TXT");  // exists as b.txt
    EXPECT_EQ(s.code, kAlreadyExists);
    EXPECT_EQ(slurp(a), "a");
    EXPECT_EQ(slurp(b), "b");

    ASSERT_TRUE(rename_file("C:\\a.txt", "C:\\Sub.Old"));
    EXPECT_FALSE(std::filesystem::exists(a));
    EXPECT_EQ(slurp(c + "/Sub.Old"), "a");

    // The same file in another case takes the new spelling.
    ASSERT_TRUE(rename_file("C:\\SUB.OLD", "C:\\SUB.OLD"));
    EXPECT_TRUE(std::filesystem::exists(c + "/SUB.OLD"));
    EXPECT_FALSE(std::filesystem::exists(c + "/Sub.Old"));

    EXPECT_EQ(rename_file("C:\\NONE.TXT", "C:\\X.TXT").code, kFileNotFound);
    std::filesystem::create_directories(c + "/Dir1");
    ASSERT_TRUE(rename_file("C:\\DIR1", "C:\\Dir2"));  // folders too
    EXPECT_TRUE(std::filesystem::is_directory(c + "/Dir2"));
}

// A file replaced in one step: the name holds the earlier file or the new
// one, never neither; a folder under the name is never replaced. Replaced
// aside, the earlier file's handle is let go on the closing thread.
TEST_F(OsFiles, ReplaceAndWholeWritesPutTheNewFileUnderTheNameInOneStep) {
    std::filesystem::create_directories(c + "/KN/Dir");
    for (const auto replace : {&replace_file, &replace_file_aside, &replace_file_aside_unsynced}) {
        const std::string orders = put("c/KN/Orders.CSV", std::string(1 << 20, 'e'));
        put("c/KN/new.tmp", "later");
        ASSERT_TRUE(replace("C:\\KN\\NEW.TMP", "C:\\KN\\ORDERS.CSV"));  // found in its own spelling
        EXPECT_EQ(slurp(orders), "later");
        EXPECT_FALSE(std::filesystem::exists(c + "/KN/new.tmp"));
        EXPECT_EQ(replace("C:\\KN\\NONE.TMP", "C:\\KN\\ORDERS.CSV").code, kFileNotFound);
        EXPECT_EQ(slurp(orders), "later");
        put("c/KN/x.tmp", "x");
        EXPECT_EQ(replace("C:\\KN\\X.TMP", "C:\\KN\\DIR").code, kAccessDenied);
        EXPECT_TRUE(std::filesystem::is_directory(c + "/KN/Dir"));
        EXPECT_EQ(slurp(c + "/KN/x.tmp"), "x");
        put("c/KN/y.tmp", "y");
        ASSERT_TRUE(replace("C:\\KN\\Y.TMP", "C:\\KN\\FRESH.CSV"));  // no earlier file
        EXPECT_EQ(slurp(c + "/KN/FRESH.CSV"), "y");
        std::filesystem::remove(c + "/KN/FRESH.CSV");
        bool gone = false;
        for (int i = 0; i < 500 && !(gone = deleted_handles(orders) == 0); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        EXPECT_TRUE(gone) << "the replaced file's handle stays open";
    }

    // A whole write keeps the earlier file's permissions and leaves nothing
    // beside it; one that cannot be made leaves the earlier file.
    ASSERT_EQ(::chmod((c + "/KN/Orders.CSV").c_str(), 0600), 0);
    ASSERT_TRUE(write_file_whole("C:\\KN\\orders.csv", "third"));
    EXPECT_EQ(slurp(c + "/KN/Orders.CSV"), "third");
    struct stat st;
    ASSERT_EQ(stat((c + "/KN/Orders.CSV").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(write_file_whole("C:\\KN\\DIR", "x").code, kAccessDenied);
    EXPECT_EQ(write_file_whole("C:\\KN\\NO\\J.TXT", "x").code, kPathNotFound);
    size_t entries = 0;
    for (const auto& e : std::filesystem::directory_iterator(c + "/KN")) entries += e.path().filename() != "";
    EXPECT_EQ(entries, 3u) << "Orders.CSV, Dir and x.tmp";
}

// Marks a file immutable (or not again): no name of it may be replaced,
// renamed or linked. FALSE without the right to.
static bool set_immutable(const std::string& path, bool on) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    int flags = 0;
    bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    ok = ok && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    ::close(fd);
    return ok;
}

// A set of files put in place together: every name takes its new file, an
// earlier index goes, and no second name is left; a rename that fails at
// the third name gives the two before it their earlier files back (and
// takes away the new one that had none), the new files not in place left
// to the caller.
TEST_F(OsFiles, ASetOfFilesTakesItsNamesAllOrNone) {
    auto entries = [&] {
        std::map<std::string, std::string> there;
        for (const auto& e : std::filesystem::directory_iterator(c + "/KN"))
            there[e.path().filename().string()] = slurp(e.path().string());
        return there;
    };
    put("c/KN/S.DBF", "last S");
    put("c/KN/S.CDX", "last S index");
    put("c/KN/C.DBF", "last C");
    put("c/KN/~S.DBF", "new S");
    put("c/KN/~P.DBF", "new P");
    put("c/KN/~C.DBF", "new C");
    const std::vector<Replacement> set{{"C:\\KN\\~S.DBF", "C:\\KN\\S.DBF"},
                                       {"", "C:\\KN\\S.CDX"},
                                       {"C:\\KN\\~P.DBF", "C:\\KN\\P.DBF"},
                                       {"C:\\KN\\~C.DBF", "C:\\KN\\C.DBF"}};
    size_t failed = 99;
    const bool may_refuse = set_immutable(c + "/KN/C.DBF", true);
    if (may_refuse) {
        const Status s = replace_files(set, &failed);
        set_immutable(c + "/KN/C.DBF", false);
        EXPECT_FALSE(s.ok());
        EXPECT_EQ(failed, 3u);
        EXPECT_EQ(entries(), (std::map<std::string, std::string>{
                                 {"S.DBF", "last S"}, {"S.CDX", "last S index"}, {"C.DBF", "last C"}, {"~C.DBF", "new C"}}));
        put("c/KN/~S.DBF", "new S");
        put("c/KN/~P.DBF", "new P");
    }
    ASSERT_TRUE(replace_files(set));
    EXPECT_EQ(entries(), (std::map<std::string, std::string>{{"S.DBF", "new S"}, {"P.DBF", "new P"}, {"C.DBF", "new C"}}));
    // A folder in the way, or a new file missing, is found before any name is touched.
    std::filesystem::create_directories(c + "/KN/D.DBF");
    put("c/KN/~S.DBF", "third S");
    EXPECT_EQ(replace_files({{"C:\\KN\\~S.DBF", "C:\\KN\\S.DBF"}, {"C:\\KN\\~P.DBF", "C:\\KN\\P.DBF"}}, &failed).code,
              kFileNotFound);
    EXPECT_EQ(failed, 1u);
    EXPECT_EQ(replace_files({{"C:\\KN\\~S.DBF", "C:\\KN\\S.DBF"}, {"C:\\KN\\~S.DBF", "C:\\KN\\D.DBF"}}, &failed).code,
              kAccessDenied);
    EXPECT_EQ(slurp(c + "/KN/S.DBF"), "new S");
    if (!may_refuse) GTEST_SKIP() << "no right to make a file immutable: a rename failing midway was not tried";
}

TEST_F(OsFiles, EraseAndFolders) {
    put("c/KN/x.tmp");
    EXPECT_TRUE(exists("C:\\KN\\X.TMP"));
    EXPECT_TRUE(is_file("C:\\KN\\X.TMP"));
    EXPECT_TRUE(is_dir("c:\\kn"));
    ASSERT_TRUE(erase_file("C:\\KN\\X.TMP"));
    EXPECT_FALSE(exists("C:\\KN\\X.TMP"));
    EXPECT_EQ(erase_file("C:\\KN\\X.TMP").code, kFileNotFound);
    EXPECT_EQ(erase_file("C:\\KN").code, kAccessDenied);

    ASSERT_TRUE(make_dir("C:\\KN\\MrwlTemp"));
    EXPECT_TRUE(std::filesystem::is_directory(c + "/KN/MrwlTemp"));
    EXPECT_EQ(make_dir("C:\\KN\\MRWLTEMP").code, kAlreadyExists);
    EXPECT_EQ(make_dir("C:\\NO\\SUB").code, kPathNotFound);
    put("c/KN/MrwlTemp/f");
    EXPECT_EQ(remove_dir("C:\\KN\\MRWLTEMP").code, kDirNotEmpty);
    std::filesystem::remove(c + "/KN/MrwlTemp/f");
    EXPECT_TRUE(remove_dir("C:\\KN\\MRWLTEMP"));
    EXPECT_FALSE(is_dir("C:\\KN\\MrwlTemp"));
}

// The looks at a name follow a link to what it names (a plain file, a
// folder, nothing), written as on disk or in another letter case; an erase
// takes the link itself; a name missing from a folder that exists is told
// from a name in a missing folder.
TEST_F(OsFiles, LooksFollowLinksAndTellAMissingNameFromAMissingFolder) {
    put("c/KN/Real.TXT", "real");
    std::filesystem::create_directories(c + "/KN/Sub");
    std::filesystem::create_symlink(c + "/KN/Real.TXT", c + "/KN/ToFile.TXT");
    std::filesystem::create_symlink(c + "/KN/Sub", c + "/KN/ToDir");
    std::filesystem::create_symlink(c + "/KN/Gone.TXT", c + "/KN/Dangling.TXT");
    for (const char* name : {"C:\\KN\\ToFile.TXT", "C:\\KN\\TOFILE.TXT"}) {
        EXPECT_TRUE(is_file(name)) << name;
        EXPECT_FALSE(is_dir(name)) << name;
        const Result<FileInfo> info = file_info(name);
        ASSERT_TRUE(info.ok()) << name;
        EXPECT_EQ(info.value.size, 4u) << name;
    }
    for (const char* name : {"C:\\KN\\ToDir", "C:\\KN\\todir"}) {
        EXPECT_TRUE(is_dir(name)) << name;
        EXPECT_FALSE(is_file(name)) << name;
    }
    EXPECT_FALSE(exists("C:\\KN\\Dangling.TXT"));
    EXPECT_FALSE(is_file("C:\\KN\\Dangling.TXT"));
    ASSERT_TRUE(erase_file("C:\\KN\\ToDir"));
    EXPECT_TRUE(std::filesystem::is_directory(c + "/KN/Sub"));
    EXPECT_FALSE(std::filesystem::is_symlink(c + "/KN/ToDir"));
    ASSERT_TRUE(erase_file_aside("C:\\KN\\ToFile.TXT"));
    EXPECT_TRUE(std::filesystem::is_regular_file(c + "/KN/Real.TXT"));

    EXPECT_EQ(file_info("C:\\KN\\None.TXT").status.code, kFileNotFound);
    EXPECT_EQ(file_info("C:\\NO\\None.TXT").status.code, kPathNotFound);
    EXPECT_EQ(erase_file_aside("C:\\KN\\None.TXT").code, kFileNotFound);
    EXPECT_EQ(erase_file("C:\\NO\\None.TXT").code, kPathNotFound);
    EXPECT_EQ(replace_file_aside("C:\\KN\\None.TXT", "C:\\KN\\Real.TXT").code, kFileNotFound);
    EXPECT_EQ(read_file("C:\\KN\\Real.TXT").value, "real");
    // A file made after a look found its name missing is found by the next.
    EXPECT_FALSE(is_file("C:\\KN\\Later.TXT"));
    put("c/KN/Later.TXT");
    EXPECT_TRUE(is_file("C:\\KN\\Later.TXT"));
    EXPECT_TRUE(is_file("C:\\KN\\LATER.TXT"));
}

// Erasing with the space given back on another thread answers as the plain
// erase does; the name is free at once, a file written under it right after
// keeps its bytes, its folder can go, and the removed file's handle is let
// go.
TEST_F(OsFiles, EraseAsideFreesTheNameAtOnceAndLetsTheHandleGo) {
    for (const auto erase : {&erase_file, &erase_file_aside}) {
        put("c/KN/Work/T.TXT", std::string(4 << 20, 'x'));
        ASSERT_TRUE(erase("C:\\KN\\WORK\\T.TXT"));
        EXPECT_FALSE(exists("C:\\KN\\WORK\\T.TXT"));
        EXPECT_EQ(erase("C:\\KN\\WORK\\T.TXT").code, kFileNotFound);
        EXPECT_EQ(erase("C:\\KN\\WORK").code, kAccessDenied);
        EXPECT_EQ(erase("C:\\NO\\T.TXT").code, kPathNotFound);
        const std::string again = put("c/KN/Work/T.TXT", "the next run");
        ASSERT_TRUE(erase("C:\\KN\\WORK\\T.TXT"));
        EXPECT_TRUE(remove_dir("C:\\KN\\WORK"));
        put("c/KN/Work/T.TXT", "a third run");
        // A link goes, the file it names stays.
        const std::string target = put("c/KN/Target.TXT", "kept");
        std::filesystem::create_symlink(target, c + "/KN/Link.TXT");
        ASSERT_TRUE(erase("C:\\KN\\LINK.TXT"));
        EXPECT_FALSE(std::filesystem::is_symlink(c + "/KN/Link.TXT"));
        EXPECT_EQ(slurp(target), "kept");
        bool gone = false;
        for (int i = 0; i < 500 && !(gone = deleted_handles(again) == 0); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        EXPECT_TRUE(gone) << "a removed file's handle stays open";
        EXPECT_EQ(slurp(again), "a third run");
        std::filesystem::remove_all(c + "/KN/Work");
    }
}

// A child forked after the parent's closing thread started has no such
// thread: its removed files are let go at once and it ends without waiting
// for the thread it does not have.
TEST_F(OsFiles, AChildForkedAfterAnEraseAsideLetsItsHandlesGoAndEnds) {
    put("c/KN/First.TXT", "parent");
    ASSERT_TRUE(erase_file_aside("C:\\KN\\FIRST.TXT"));
    const std::string child_file = put("c/KN/Child.TXT", std::string(1 << 20, 'c'));
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        const bool erased = static_cast<bool>(erase_file_aside("C:\\KN\\CHILD.TXT"));
        std::exit(!erased ? 2 : deleted_handles(child_file) != 0 ? 3 : 0);  // static destructors run
    }
    int status = 0;
    pid_t done = 0;
    for (int i = 0; i < 1000 && (done = waitpid(pid, &status, WNOHANG)) == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (done == 0) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
        FAIL() << "the child did not end";
    }
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_FALSE(exists("C:\\KN\\CHILD.TXT"));
}

TEST_F(OsFiles, ListByPatternWithAttributes) {
    put("c/KN/Stock.DBF", "12345");
    put("c/KN/ACMAST.dbf", "1");
    put("c/KN/stock.cdx");
    put("c/KN/.hidden.dbf");
    std::filesystem::create_directories(c + "/KN/DATA1");
    std::filesystem::create_directories(c + "/KN/Data2.OLD");

    auto dbf = list_dir("C:\\KN\\*.DBF");
    ASSERT_TRUE(dbf);
    ASSERT_EQ(dbf.value.size(), 2u);
    EXPECT_EQ(dbf.value[0].name, "ACMAST.dbf");
    EXPECT_EQ(dbf.value[1].name, "Stock.DBF");
    EXPECT_EQ(dbf.value[1].size, 5u);
    EXPECT_EQ(dbf.value[1].attributes(), "A");
    EXPECT_GT(dbf.value[1].mtime, 0);

    auto folders = list_dir("c:\\kn\\*.", true);
    ASSERT_TRUE(folders);
    ASSERT_EQ(folders.value.size(), 1u);
    EXPECT_EQ(folders.value[0].name, "DATA1");
    EXPECT_EQ(folders.value[0].attributes(), "D");

    auto all = list_dir("C:\\KN\\*.*", true, true);
    ASSERT_TRUE(all);
    EXPECT_EQ(all.value.size(), 6u);
    auto hidden = list_dir("C:\\KN\\.H*", false, true);
    ASSERT_EQ(hidden.value.size(), 1u);
    EXPECT_EQ(hidden.value[0].attributes(), "AH");

    EXPECT_EQ(list_dir("C:\\NOWHERE\\*.*").status.code, kPathNotFound);
    auto none = list_dir("C:\\KN\\*.XYZ");
    ASSERT_TRUE(none);
    EXPECT_TRUE(none.value.empty());
}

TEST_F(OsFiles, InfoSpaceAndWholeFiles) {
    put("c/KN/A.TXT", "abc");
    auto info = file_info("C:\\kn\\a.txt");
    ASSERT_TRUE(info);
    EXPECT_EQ(info.value.name, "A.TXT");
    EXPECT_EQ(info.value.size, 3u);
    EXPECT_FALSE(info.value.is_dir);
    EXPECT_EQ(file_info("C:\\KN\\B.TXT").status.code, kFileNotFound);
    EXPECT_EQ(file_info("C:\\NO\\B.TXT").status.code, kPathNotFound);

    auto free = disk_free("C");
    ASSERT_TRUE(free);
    EXPECT_GT(free.value, 0u);
    EXPECT_GE(disk_total("C:").value, free.value);
    EXPECT_TRUE(disk_free("C:\\KN\\NOT\\YET\\THERE"));  // the nearest existing folder counts
    EXPECT_EQ(disk_free("Q:").status.code, kInvalidDrive);

    ASSERT_TRUE(write_file("C:\\KN\\out.csv", std::string("a,b\r\n\x80\0z", 8)));
    auto back = read_file("C:\\KN\\OUT.CSV");
    ASSERT_TRUE(back);
    EXPECT_EQ(back.value, std::string("a,b\r\n\x80\0z", 8));
    EXPECT_EQ(read_file("C:\\KN").status.code, kAccessDenied);

    // A synced write replaces the file whole; one into a folder that does
    // not exist fails and leaves nothing.
    ASSERT_TRUE(write_file_synced("C:\\KN\\out.csv", "journal\n"));
    EXPECT_EQ(read_file("C:\\KN\\OUT.CSV").value, "journal\n");
    EXPECT_EQ(write_file_synced("C:\\KN\\NO\\J.TXT", "x").code, kPathNotFound);
    EXPECT_FALSE(exists("C:\\KN\\NO\\J.TXT"));
    sync_folder("C:\\KN\\NO");  // a missing folder is passed over
}

TEST_F(OsFiles, HandleReadWriteSeekLines) {
    File f;
    ASSERT_TRUE(f.create("C:\\Log.TXT"));
    EXPECT_EQ(f.write("first line\r\nsecond\nthird", 24), 24);
    EXPECT_EQ(f.tell(), 24);
    EXPECT_TRUE(f.eof());
    EXPECT_EQ(f.seek(6), 6);
    char buf[4];
    EXPECT_EQ(f.read(buf, 4), 4);
    EXPECT_EQ(std::string(buf, 4), "line");
    EXPECT_EQ(f.seek(-5, 2), 19);
    EXPECT_EQ(f.seek(1, 1), 20);
    f.seek(0);
    std::string line;
    ASSERT_TRUE(f.read_line(line));
    EXPECT_EQ(line, "first line");
    ASSERT_TRUE(f.read_line(line, 4));  // longer than the limit: in pieces
    EXPECT_EQ(line, "seco");
    ASSERT_TRUE(f.read_line(line, 4));
    EXPECT_EQ(line, "nd");
    ASSERT_TRUE(f.read_line(line));
    EXPECT_EQ(line, "third");
    EXPECT_FALSE(f.read_line(line));
    EXPECT_TRUE(f.eof());
    EXPECT_EQ(f.size(), 24);
    EXPECT_TRUE(f.flush());
    EXPECT_EQ(f.seek(-1), -1);
    EXPECT_EQ(f.last_error().code, kInvalidParameter);
    EXPECT_EQ(f.seek(0), 0);
    EXPECT_TRUE(f.last_error());  // a good call clears the error
    ASSERT_TRUE(f.close());
    EXPECT_EQ(f.read(buf, 1), -1);
    EXPECT_EQ(f.last_error().code, kInvalidHandle);

    // Append opens for writing at the end; create empties.
    ASSERT_TRUE(f.open("c:\\log.txt", Access::Append));
    EXPECT_EQ(f.tell(), 24);
    f.write("!", 1);
    EXPECT_EQ(f.read(buf, 1), -1);  // a write handle does not read
    EXPECT_EQ(f.last_error().code, kAccessDenied);
    f.close();
    EXPECT_EQ(slurp(c + "/Log.TXT"), "first line\r\nsecond\nthird!");
    ASSERT_TRUE(f.create("C:\\LOG.TXT"));
    EXPECT_EQ(f.size(), 0);
    f.close();

    EXPECT_EQ(f.open("C:\\NONE.TXT", Access::Read).code, kFileNotFound);
    EXPECT_EQ(f.open("C:\\NODIR\\NONE.TXT", Access::Read).code, kPathNotFound);
    EXPECT_EQ(f.create("C:\\NODIR\\NEW.TXT").code, kPathNotFound);
    EXPECT_EQ(f.open("C:\\", Access::Read).code, kAccessDenied);
    EXPECT_FALSE(f.is_open());
}

TEST_F(OsFiles, ReadOnlyAttribute) {
    File f;
    ASSERT_TRUE(f.create("C:\\RO.TXT", true));
    EXPECT_EQ(f.write("ok", 2), 2);  // the creator may still write
    f.close();
    if (geteuid() != 0) {
        EXPECT_EQ(f.open("C:\\RO.TXT", Access::Write).code, kAccessDenied);
    }
    EXPECT_TRUE(f.open("C:\\RO.TXT", Access::Read));
}

TEST_F(OsFiles, SharingModesAreEmulatedBetweenHandles) {
    put("c/DATA.DBF", "data");
    File first, second;
    ASSERT_TRUE(first.open("C:\\DATA.DBF", Access::Read, Share::DenyWrite));
    EXPECT_TRUE(second.open("C:\\DATA.DBF", Access::Read));
    second.close();
    EXPECT_EQ(second.open("C:\\DATA.DBF", Access::ReadWrite).code, kSharingViolation);
    // Creating would empty the file: refused too, and nothing is lost.
    EXPECT_EQ(second.create("C:\\DATA.DBF").code, kSharingViolation);
    EXPECT_EQ(slurp(c + "/DATA.DBF"), "data");
    first.close();
    ASSERT_TRUE(second.open("C:\\DATA.DBF", Access::ReadWrite));
    // A writer is open: denying write now fails, and an exclusive open too.
    EXPECT_EQ(first.open("C:\\DATA.DBF", Access::Read, Share::DenyWrite).code, kSharingViolation);
    EXPECT_EQ(first.open("C:\\DATA.DBF", Access::Read, Share::Exclusive).code, kSharingViolation);
    EXPECT_EQ(first.open("C:\\DATA.DBF", Access::Write, Share::DenyRead).code, kSharingViolation);
    second.close();
    first.close();
    ASSERT_TRUE(first.open("C:\\DATA.DBF", Access::ReadWrite, Share::Exclusive));
    EXPECT_EQ(second.open("C:\\DATA.DBF", Access::Read).code, kSharingViolation);
}
