/*
 * Runs the runtime's file, folder and search functions on real files and compares both their
 * answers and the bytes left on disk. Most calls go through call with the registered name; the
 * others use the C++ functions such as file_write, which work on the same integer handles. The
 * fixture registers the library and sets a default folder before each test, so a bare name lands
 * in C:\KN. A failed file call answers a failure value and leaves a code for FERROR or file_error,
 * so the tests read that code straight after the call that failed.
 */
#include "platform/os/config.h"
#include "platform/os/test_folder.h"
#include "platform/runtime/date.h"
#include "platform/runtime/error.h"
#include "platform/runtime/files.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/lib_test_calls.h"
#include "platform/runtime/settings.h"

using namespace rt;
using namespace rt::libtest;

namespace {

// Copies the text into its own string, so the result outlives the temporary Value that call
// returns.
std::string text_value(const Value& v) { return std::string(v.string_value()); }

class FileFunctions : public os::test::TempFolder {
protected:
    // The base SetUp runs first because the folder made below is placed under c.
    void SetUp() override {
        TempFolder::SetUp();
        register_library();
        // The closing backslash matters: a later test expects SETDEFAULT to hand back exactly this
        // text as the previous value.
        settings().default_dir = "C:\\KN\\";
        // The folder has to exist beforehand, since FCREATE does not make missing folders; it
        // fails with code 3 instead.
        std::filesystem::create_directories(c + "/KN");
    }
    // As a member it is constructed before SetUp changes default_dir and destroyed after the test
    // body, so the scope spans every settings change a test makes.
    SettingsScope keep_settings;
};

}  // namespace

// Follows one file through its life. The three writes add 11, 2 and 3 bytes, so the file is 16
// bytes long and the later positions count from that.
TEST_F(FileFunctions, HandlesCreateWriteSeekReadClose) {
    Value h = call("FCREATE", {"Test.TXT"});
    ASSERT_TRUE(h.is_long());
    ASSERT_GE(h.long_value(), 0);
    EXPECT_TRUE(std::filesystem::exists(c + "/KN/Test.TXT"));  // in the default folder, spelled as asked
    EXPECT_EQ(call("FWRITE", {h, "hello world"}).long_value(), 11);
    // The third argument limits the bytes taken: only "ab" of "abc" is written, and the answer is
    // that count.
    EXPECT_EQ(call("FWRITE", {h, "abc", 2}).long_value(), 2);
    // The line end is part of the count: one byte of text plus CR and LF gives 3.
    EXPECT_EQ(call("FWRITELINE", {h, "!"}).long_value(), 3);
    EXPECT_EQ(call("FSEEK", {h, 0}).long_value(), 0);
    EXPECT_EQ(text_value(call("FREADSTR", {h, 5})), "hello");
    EXPECT_EQ(call("FTELL", {h}).long_value(), 5);
    // Origin 2 counts from the end: 16 - 4 = 12, the position of the "b". Without an origin, as
    // above, the offset counts from the start.
    EXPECT_EQ(call("FSEEK", {h, -4, 2}).long_value(), 12);
    // The line end is consumed but not returned, which leaves the position at 16 and makes FEOF
    // true next.
    EXPECT_EQ(text_value(call("FREADLINE", {h})), "b!");
    EXPECT_TRUE(call("FEOF", {h}).logical_value());
    EXPECT_EQ(text_value(call("FREADSTR", {h, 10})), "");
    EXPECT_TRUE(call("FFLUSH", {h}).logical_value());
    EXPECT_TRUE(call("FCLOSE", {h}).logical_value());
    EXPECT_EQ(call("FERROR").long_value(), 0);
    EXPECT_EQ(slurp(c + "/KN/Test.TXT"), "hello worldab!\r\n");

    // A closed handle: results of failure and the invalid-handle code.
    EXPECT_FALSE(call("FCLOSE", {h}).logical_value());
    EXPECT_EQ(call("FERROR").long_value(), 6);
    // Each function has its own failure value: FSEEK answers -1 because 0 is a valid position,
    // while FWRITE answers 0 bytes.
    EXPECT_EQ(call("FSEEK", {h, 0}).long_value(), -1);
    EXPECT_EQ(call("FWRITE", {h, "x"}).long_value(), 0);

    // Opening: another spelling finds the file; modes share as asked.
    Value r = call("FOPEN", {"TEST.TXT", FO_READ | FO_DENYWRITE});
    ASSERT_GE(r.long_value(), 0);
    // The limit of 5 cuts the line short, as the whole line is "hello worldab!".
    EXPECT_EQ(text_value(call("FREADLINE", {r, 5})), "hello");
    // The handle r is still open and denies writing, so a second open that asks for write access
    // is refused with the sharing code 32, even within one process.
    EXPECT_EQ(call("FOPEN", {"test.txt", FO_READWRITE}).long_value(), -1);
    EXPECT_EQ(call("FERROR").long_value(), 32);
    EXPECT_EQ(text_value(call("DOSERRSTRING", {32})), os::error_text(32));
    // Released here, or the opening for writing further down would meet the same refusal.
    call("FCLOSE", {r});
    EXPECT_EQ(call("FOPEN", {"none.txt"}).long_value(), -1);
    EXPECT_EQ(call("FERROR").long_value(), 2);
    // A missing folder gives code 3, a missing file in an existing folder code 2.
    EXPECT_EQ(call("FCREATE", {"C:\\NOFOLDER\\X.TXT"}).long_value(), -1);
    EXPECT_EQ(call("FERROR").long_value(), 3);

    // The create flag of FOPEN empties the file.
    Value w = call("FOPEN", {"Test.TXT", FO_CREATE | FO_WRITE});
    ASSERT_GE(w.long_value(), 0);
    call("FCLOSE", {w});
    EXPECT_EQ(slurp(c + "/KN/Test.TXT"), "");
}

// A handle from file_create can be closed through FCLOSE, so both ways of calling use one set of
// handles.
TEST_F(FileFunctions, CppCallersShareTheHandles) {
    int h = file_create("C:\\KN\\Buf.TXT");
    ASSERT_GE(h, 0);
    file_write(h, "0123456789");
    file_seek(h, 0);
    std::string buf = "abcdefghijkl";
    // The read overwrites the front of the buffer in place and does not resize it; the answer
    // tells how many bytes are new.
    EXPECT_EQ(file_read(h, buf, 4), 4);
    EXPECT_EQ(buf, "0123efghijkl");  // bytes after those read keep their content
    file_seek(h, 8);
    // The file holds 10 bytes, so from position 8 only 2 of the 4 asked for remain. The "23" after
    // them is left from the first read, so a caller must go by the count.
    EXPECT_EQ(file_read(h, buf, 4), 2);
    EXPECT_EQ(buf, "8923efghijkl");
    EXPECT_TRUE(call("FCLOSE", {h}).logical_value());
}

TEST_F(FileFunctions, GatheredWritesReachTheFileBeforeAnyOtherCallAndAtTheClose) {
    const std::string path = c + "/KN/Gather.TXT";
    int h = file_create("C:\\KN\\Gather.TXT");
    ASSERT_GE(h, 0);
    // Gathering is switched on for each handle separately; the handle opened at the end of this
    // test goes without it.
    ASSERT_TRUE(file_gather_writes(h));
    // Small writes are gathered: each answers its length, the file waits.
    std::string expected;
    // Ten cells of 7 bytes and ninety of 8 make 790 bytes, few enough to stay in memory.
    for (int i = 0; i < 100; ++i) {
        const std::string cell = "cell " + std::to_string(i) + ";";
        EXPECT_EQ(file_write(h, cell), static_cast<int64_t>(cell.size()));
        expected += cell;
    }
    EXPECT_EQ(file_error(), 0);
    EXPECT_EQ(std::filesystem::file_size(path), 0u);
    // A seek or a read sees them written, in order.
    EXPECT_EQ(file_seek(h, 0, 1), static_cast<int64_t>(expected.size()));
    EXPECT_EQ(slurp(path), expected);
    EXPECT_EQ(file_seek(h, 0), 0);
    EXPECT_EQ(file_read_str(h, 7), "cell 0;");
    // The read left the position at 7; without this move to the end the rows would overwrite the
    // cells.
    file_seek(h, 0, 2);
    // Many writes go in large pieces while the file is open; the close
    // writes the rest.
    const std::string row(100, 'x');
    // The rows bring the expected total to 790 + 200000 = 200790 bytes.
    for (int i = 0; i < 2000; ++i) {
        file_write(h, row);
        expected += row;
    }
    // The two bounds together show that pieces were written along the way and that a remainder
    // still waits for the close.
    EXPECT_GT(std::filesystem::file_size(path), 64u * 1024);
    EXPECT_LT(std::filesystem::file_size(path), expected.size());
    EXPECT_TRUE(file_close(h));
    EXPECT_EQ(slurp(path), expected);
    // A handle that does not gather writes each write at once.
    h = file_create("C:\\KN\\Plain.TXT");
    file_write(h, "at once");
    EXPECT_EQ(slurp(c + "/KN/Plain.TXT"), "at once");
    // With nothing waiting there is nothing to fail, so the answer is true even on a handle that
    // does not gather.
    EXPECT_TRUE(file_write_gathered(h));
    file_close(h);
    EXPECT_FALSE(file_gather_writes(h));
    EXPECT_EQ(file_error(), 6);
}

// Linux's /dev/full accepts an open and refuses each write for lack of space, so a failure can be
// produced after file_write has already answered success.
TEST_F(FileFunctions, AGatheredWriteThatFellShortFailsTheFlushOrTheClose) {
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    enum class By { Flush, Close, WriteOut };
    for (By by : {By::Flush, By::Close, By::WriteOut}) {
        SCOPED_TRACE(static_cast<int>(by));
        const int h = file_open("/dev/full", FO_WRITE);
        ASSERT_GE(h, 0);
        ASSERT_TRUE(file_gather_writes(h));
        // The answer is the length taken into memory, 24, before the device has been asked.
        EXPECT_EQ(file_write(h, "the device takes nothing"), 24);
        if (by == By::Flush) {
            EXPECT_FALSE(file_flush(h));
            EXPECT_NE(file_error(), 0);
            // Told once: the next flush finds nothing wrong.
            EXPECT_TRUE(file_flush(h));
            // The failed flush has reported the loss and nothing waits any more, so the close
            // succeeds.
            EXPECT_TRUE(file_close(h));
        } else if (by == By::WriteOut) {
            // A piece that fell short before is told too, once.
            file_seek(h, 0, 1);
            // The seek before this tried the write; its failure stays with the handle until a call
            // that reports on gathered writes asks for it.
            EXPECT_FALSE(file_write_gathered(h));
            EXPECT_NE(file_error(), 0);
            EXPECT_TRUE(file_write_gathered(h));
            EXPECT_TRUE(file_close(h));
            EXPECT_FALSE(file_write_gathered(h));
            EXPECT_EQ(file_error(), 6);
        } else {
            // Nothing was flushed before, so the close is the last call that can report the loss.
            EXPECT_FALSE(file_close(h));
            EXPECT_NE(file_error(), 0);
        }
    }
}

TEST_F(FileFunctions, WholeFilesCopiesAndRenames) {
    // The length of 9 is given because the text contains a zero byte; a plain C string would end
    // before it, at 7 bytes.
    std::string bytes("a,b\r\n\x80\xfe\0z", 9);
    EXPECT_TRUE(call("MEMOWRIT", {"Export.CSV", bytes}).logical_value());
    EXPECT_EQ(slurp(c + "/KN/Export.CSV"), bytes);
    EXPECT_EQ(text_value(call("MEMOREAD", {"EXPORT.csv"})), bytes);
    // A missing file reads as empty text, just as an empty file would; only the error code tells
    // them apart.
    EXPECT_EQ(text_value(call("MEMOREAD", {"none.csv"})), "");
    EXPECT_EQ(call("FERROR").long_value(), 2);

    put("c/KN/Old.DBF", "old");
    EXPECT_TRUE(call("FCOPY", {"EXPORT.CSV", "old.dbf"}).logical_value());  // replaces
    // The replaced file keeps its spelling on disk, Old.DBF, although the copy named it old.dbf.
    EXPECT_EQ(slurp(c + "/KN/Old.DBF"), bytes);

    // Unlike FCOPY, FRENAME does not replace an existing target; it fails with 183 and leaves the
    // source in place.
    EXPECT_FALSE(call("FRENAME", {"export.csv", "OLD.DBF"}).logical_value());  // target exists
    EXPECT_EQ(call("FERROR").long_value(), 183);
    EXPECT_EQ(slurp(c + "/KN/Export.CSV"), bytes);
    EXPECT_TRUE(call("FRENAME", {"export.csv", "C:\\KN\\Moved.CSV"}).logical_value());
    EXPECT_TRUE(std::filesystem::exists(c + "/KN/Moved.CSV"));

    EXPECT_TRUE(call("FERASE", {"MOVED.CSV"}).logical_value());
    EXPECT_FALSE(call("FERASE", {"MOVED.CSV"}).logical_value());
    EXPECT_EQ(call("FERROR").long_value(), 2);
}

TEST_F(FileFunctions, FileLooksInTheDefaultFolderThenThePath) {
    put("c/KN/Data/C_Stock.Dbf");
    put("c/KN/Company.DBF");
    // The file exists, but in the subfolder Data, and the search does not go down into subfolders.
    EXPECT_FALSE(call("FILE", {"C_STOCK.DBF"}).logical_value());
    EXPECT_TRUE(call("FILE", {"COMPANY.DBF"}).logical_value());

    EXPECT_EQ(text_value(call("SETDEFAULT", {"C:\\KN\\DATA"})), "C:\\KN\\");  // the previous value
    EXPECT_EQ(text_value(call("GETDEFAULT")), "C:\\KN\\DATA\\");              // with a backslash
    EXPECT_TRUE(call("FILE", {"C_STOCK.DBF"}).logical_value());
    EXPECT_TRUE(call("FILE", {"c_*.dbf"}).logical_value());
    EXPECT_FALSE(call("FILE", {"COMPANY.DBF"}).logical_value());
    // The second entry has a blank before it and is still searched, while GETPATH gives the text
    // back unchanged.
    call("SETPATH", {"C:\\TEMP; C:\\KN"});
    EXPECT_EQ(text_value(call("GETPATH")), "C:\\TEMP; C:\\KN");
    EXPECT_TRUE(call("FILE", {"COMPANY.DBF"}).logical_value());
    EXPECT_FALSE(call("FILE", {"C:\\KN\\DATA"}).logical_value());  // a folder is not a file
    EXPECT_TRUE(call("FILE", {"C:\\KN\\DATA\\C_STOCK.DBF"}).logical_value());

    // An open without a folder finds the file along the path too.
    Value h = call("FOPEN", {"company.dbf"});
    EXPECT_GE(h.long_value(), 0);
    call("FCLOSE", {h});
}

TEST_F(FileFunctions, DirectoryRows) {
    put("c/KN/Stock.DBF", "12345");
    put("c/KN/Notes.txt");
    std::filesystem::create_directories(c + "/KN/DATA1");
    // Both the rows and the columns of a row count from 1.
    Array rows = call("DIRECTORY", {"*.DBF"}).array_value();
    ASSERT_EQ(rows.size(), 1u);
    Array row = rows.at(1).array_value();
    ASSERT_EQ(row.size(), 5u);
    EXPECT_EQ(text_value(row.at(1)), "Stock.DBF");
    EXPECT_EQ(row.at(2).number_value(), 5);
    int32_t day = row.at(3).date_value();
    EXPECT_TRUE(day == today() || day == today() - 1);  // written just now (midnight may pass)
    EXPECT_EQ(row.at(4).string_value().size(), 8u);  // hh:mm:ss
    EXPECT_EQ(text_value(row.at(5)), "A");

    // The pattern "*." matches names without an extension, and "D" adds folders, so DATA1 is the
    // one match.
    Array folders = call("DIRECTORY", {"C:\\KN\\*.", "D"}).array_value();
    ASSERT_EQ(folders.size(), 1u);
    EXPECT_EQ(text_value(folders.at(1).array_value().at(1)), "DATA1");
    EXPECT_EQ(text_value(folders.at(1).array_value().at(5)), "D");
    EXPECT_EQ(call("DIRECTORY").array_value().size(), 2u);  // "*.*" in the default folder, files only
    EXPECT_EQ(call("DIRECTORY", {"C:\\NONE\\*.*"}).array_value().size(), 0u);
}

TEST_F(FileFunctions, FoldersAndTheProcess) {
    // The folder functions answer the error code itself, with 0 for success, so no FERROR call is
    // needed.
    EXPECT_EQ(call("DIRMAKE", {"C:\\KN\\MrwlTemp"}).long_value(), 0);
    EXPECT_EQ(call("DIRMAKE", {"C:\\KN\\MRWLTEMP"}).long_value(), 183);
    // Only the last folder of the path is made; C:\NO is missing, so the answer is 3.
    EXPECT_EQ(call("DIRMAKE", {"C:\\NO\\SUB"}).long_value(), 3);
    EXPECT_EQ(call("DirChange", {"c:\\kn\\mrwltemp"}).long_value(), 0);
    // The answer has no drive and no leading backslash, and shows the spelling on disk rather than
    // the one given to DirChange.
    EXPECT_EQ(text_value(call("CURDIR")), "KN\\MrwlTemp");
    EXPECT_EQ(text_value(call("CURDIR", {"C"})), "KN\\MrwlTemp");
    EXPECT_EQ(text_value(call("CURDRIVE")), "C");
    EXPECT_EQ(call("DIRCHANGE", {"C:\\NOWHERE"}).long_value(), 3);
    // Goes back to the root first, so that the folder removed next is not the current one.
    EXPECT_EQ(call("DIRCHANGE", {"\\"}).long_value(), 0);
    EXPECT_EQ(call("DIRREMOVE", {"C:\\KN\\MRWLTEMP"}).long_value(), 0);
    EXPECT_EQ(call("DIRREMOVE", {"C:\\KN\\MRWLTEMP"}).long_value(), 2);

    os::set_program_dir("C:\\KN");
    EXPECT_EQ(text_value(call("WORKDIR")), "C:\\KN\\");
    os::set_program_dir(c);
    // WORKDIR answers in drive form with a closing backslash, whichever form the program folder
    // was set in.
    EXPECT_EQ(text_value(call("WORKDIR")), "C:\\");

    EXPECT_GT(call("DISKFREE", {"C"}).number_value(), 0);
    EXPECT_GT(call("DISKSPACE", {3}).number_value(), 0);
    EXPECT_GT(call("DISKSPACE").number_value(), 0);
}

// Wrong kinds, missing arguments and values out of range raise an error, whereas a closed handle
// or a missing file is answered with a failure value and a code.
TEST_F(FileFunctions, WrongArgumentKindsAreArgumentErrors) {
    struct Case {
        const char* fn;
        std::vector<Value> args;
    } cases[] = {
        {"FOPEN", {1}},           {"FOPEN", {"a.txt", "x"}}, {"FCREATE", {}},
        {"FWRITE", {"h", "x"}},   {"FSEEK", {3, 0, 7}},      {"FREADSTR", {3, -1}},
        {"FILE", {Value()}},      {"DIRECTORY", {5}},        {"FRENAME", {"a", 1}},
        {"MEMOWRIT", {"a.txt"}},  {"CURDIR", {"?"}},         {"DISKFREE", {27}},
    };
    for (const Case& k : cases) {
        try {
            call(k.fn, Args(k.args));
            // Reached only when nothing was raised; it records the failure and lets the remaining
            // cases run.
            ADD_FAILURE() << k.fn << " did not raise";
        } catch (const Error& e) {
            EXPECT_EQ(e.gencode, EG_ARG) << k.fn;
            EXPECT_EQ(e.operation, k.fn);
        }
    }
}
