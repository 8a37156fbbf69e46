// The file object over real files: chunked reads that leave the rest of the
// buffer alone, writes with and without line ends, positions, line counts
// and the error state of the last operation.
#include "exchange/xml/fileobject.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "exchange/register.h"
#include "platform/runtime/byref.h"
#include "util/testkit.h"

namespace {

using rt::Value;
using xmlset::FILEOBJECT;

// The classes are registered before each test because object() creates FILEOBJECT by name. One
// folder is reached in two ways: dir.win() for the object's path and dir.file() for the C++
// streams.
class FileObject : public ::testing::Test {
protected:
    testkit::TempDir dir;
    void SetUp() override { exchange_data::register_classes(); }
    rt::Ref<FILEOBJECT> object(const std::string& name) {
        return rt::ref_cast<FILEOBJECT>(rt::create("FILEOBJECT"_sym, {Value(dir.win() + name)}));
    }
};

TEST_F(FileObject, ReadsInChunksAndLeavesTheBufferPastAShortReadAsItWas) {
    std::string data;
    // 1500 bytes make one full chunk of 1024 and a short one of 476.
    for (int i = 0; i < 1500; ++i) data += static_cast<char>('a' + i % 26);
    std::ofstream(dir.file("IN.XML"), std::ios::binary) << data;
    auto f = object("IN.XML");
    EXPECT_TRUE(f->EXISTS());
    EXPECT_GE(f->OPEN({Value(int64_t{0})}).as_int(), 0);
    // READ(@buffer) by name, as compiled text calls it.
    std::vector<Value> slots{Value(std::string(1024, '#'))};
    {
        // Slot 0 is passed by reference, so what READ stores into its argument comes back in
        // slots[0].
        rt::ByRefCall call(slots, {0});
        EXPECT_EQ(rt::send(*f, "READ"_sym, call.args()).as_int(), 1024);
    }
    EXPECT_EQ(slots[0].as_string(), data.substr(0, 1024));
    // Filled with '#' again, so that the 548 bytes the short read must leave alone can be told
    // from data.
    slots[0] = Value(std::string(1024, '#'));
    {
        rt::ByRefCall call(slots, {0});
        EXPECT_EQ(rt::send(*f, "READ"_sym, call.args()).as_int(), 476);
    }
    const std::string second(slots[0].as_string());
    EXPECT_EQ(second.substr(0, 476), data.substr(1024));
    EXPECT_EQ(second.substr(476), std::string(1024 - 476, '#'));
    EXPECT_TRUE(f->EOF_());
    EXPECT_EQ(f->GOBOTTOM({}).as_int(), 1500);
    EXPECT_EQ(f->GOTOP({}).as_int(), 0);
    // Ten bytes before the end: 1500 - 10 = 1490. The READSTR that follows asks for 100, gets
    // those ten, and that is no error.
    EXPECT_EQ(f->SEEK({Value(int64_t{-10}), Value(int64_t{2})}).as_int(), 1490);
    EXPECT_EQ(f->READSTR({Value(int64_t{100})}).as_string(), data.substr(1490));
    EXPECT_FALSE(f->ERROR_());
    f->CLOSE({});
}

TEST_F(FileObject, WritesWithoutAndWithLineEndsAndCountsLines) {
    // Never opened, so LINECOUNT returns before it looks for the file.
    EXPECT_EQ(object("NEVER.TXT")->LINECOUNT(), 0);
    auto f = object("OUT.TXT");
    ASSERT_GE(f->OPEN({Value(int64_t{FILEOBJECT::kCreate})}).as_int(), 0);
    EXPECT_EQ(f->WRITE({Value("<a>")}).as_int(), 3);
    EXPECT_EQ(f->WRITE({Value("bcdef"), Value(int64_t{2})}).as_int(), 2);
    // Three characters and CR LF.
    EXPECT_EQ(f->WRITELINE({Value("one")}).as_int(), 5);
    EXPECT_EQ(f->PUTS({Value("two")}).as_int(), 5);
    EXPECT_EQ(f->WRITETEXT({Value("three")}).as_int(), 5);
    // The five writes add up: 3 + 2 + 5 + 5 + 5 = 20.
    EXPECT_EQ(f->TELL({}).as_int(), 20);
    f->CLOSE({});
    EXPECT_EQ(testkit::read_file(dir.file("OUT.TXT")), "<a>bcone\r\ntwo\r\nthree");

    auto g = object("OUT.TXT");
    g->OPEN({Value(int64_t{0})});
    // "three" has no line end and still counts as a line.
    EXPECT_EQ(g->LINECOUNT(), 3);
    EXPECT_TRUE(g->EOF_());
    // LINECOUNT has read to the end, so the position must go back before the first line can be
    // read.
    g->GOTOP({});
    EXPECT_EQ(g->GETS({}).as_string(), "<a>bcone");
    g->CLOSE({});
}

TEST_F(FileObject, ErrorStateDescribesTheLastOperationOnly) {
    auto f = object("MISSING.XML");
    EXPECT_FALSE(f->ERROR_());
    EXPECT_TRUE(f->FILEHANDLE().is_nil());
    EXPECT_EQ(f->OPEN({Value(int64_t{0})}).as_int(), -1);
    EXPECT_EQ(f->FILEHANDLE().as_int(), -1);
    EXPECT_TRUE(f->ERROR_());
    // The code itself comes from the runtime, so the test asks just for one other than 0.
    EXPECT_NE(f->ERRORCODE(), 0);
    EXPECT_FALSE(f->ERRSTRING().empty());
    // A read on the invalid handle fails and says so too.
    std::string buf(10, ' ');
    // fd() hands the stored -1 to the runtime, whose refusal must replace the state that the
    // failed OPEN left.
    EXPECT_LE(f->read(buf, 10), 0);
    EXPECT_TRUE(f->ERROR_());
    // The file made: the next operation succeeds and clears the state.
    EXPECT_GE(f->OPEN({Value(int64_t{FILEOBJECT::kCreate})}).as_int(), 0);
    EXPECT_FALSE(f->ERROR_());
    EXPECT_EQ(f->ERRORCODE(), 0);
    f->CLOSE({});
    EXPECT_EQ(FILEOBJECT::error_text(256), "Disk Full");
    EXPECT_EQ(FILEOBJECT::error_text(257), "EOF was already reached when a read was tried");
}

}  // namespace
