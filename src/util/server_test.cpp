// The routines that borrow a data server, on the platform's own DBSERVER
// over a real table with a compound index.
#include "platform/dbf/classes.h"
#include "platform/dbf/dbf.h"
#include "platform/dbf/table.h"
#include "platform/dbf/workarea.h"
#include "platform/runtime/block.h"
#include "platform/runtime/ops.h"
#include "testkit.h"
#include "util/seqno.h"

using rt::Value;
using testkit::UtilTest;

namespace {

class TESTCODEFORM : public rt::Object {
    RT_CLASS(TESTCODEFORM)
};
const rt::Class& TESTCODEFORM::static_class() {
    // One class plays both parts in the duplicate checks: the form, whose ISAPPENDMODE of false
    // means a record is being edited, and the control, which points to it through OWNER. The
    // CAPTION is the name expected in the duplicate box.
    static const rt::Class& c = rt::ClassDef<TESTCODEFORM>("TESTCODEFORM")
                                    .creatable()
                                    .slot("ISAPPENDMODE", Value(false))
                                    .slot("APPENDRECORD", Value(false))
                                    .slot("OWNER")
                                    .slot("CAPTION", Value("Party Code"))
                                    .build();
    return c;
}

class ServerTest : public UtilTest {
protected:
    // The dbf library must be registered before party() creates a DBSERVER by name; the
    // static_class() call builds TESTCODEFORM so that it can be created by name too.
    void SetUp() override {
        UtilTest::SetUp();
        dbf::register_library();
        TESTCODEFORM::static_class();
    }
    // EMPTY.DBF and the second test's table are never sent CLOSE, so their areas are closed here;
    // tmp is a member and removes its folder later, when the fixture is destroyed.
    void TearDown() override {
        dbf::Areas::current().close_all();
        UtilTest::TearDown();
    }

    // PARTY.DBF with the orders PT_CD (code) and PT_NO (number).
    Value party(int rows, const char* file = "PARTY.DBF") {
        std::string p = tmp.file(file);
        dbf::Table::create(p, {{"PTCODE", 'C', 6, 0}, {"PTNO", 'N', 6, 0}});
        auto a = dbf::WorkArea::open(p, dbf::OpenOptions{false, false, true, "SETUP"});
        // Three rows give B02/10, A01/20 and C03/30, so code order differs from record order. The
        // array limits rows to four.
        const char* codes[] = {"B02", "A01", "C03", "D04"};
        for (int i = 0; i < rows; ++i) {
            a->append();
            a->put(1, Value(codes[i]));
            a->put(2, Value((i + 1) * 10));
        }
        a->create_order("PT_CD", "", "PTCODE", Value(), false);
        // STR pads the number to six characters, so that the text keys sort as the numbers do, 9
        // before 10. As the second order created, it is the INDEXORD of 2 expected below.
        a->create_order("PT_NO", "", "STR(PTNO,6)", Value(), false);
        a->close();
        return Value(rt::create("DBSERVER"_sym, {Value(p)}));
    }
    static Value get(const Value& o, const char* name) { return rt::access(o, rt::Symbol(name)); }
    static Value msg(const Value& o, const char* name, rt::Args a = {}) { return rt::send(o, rt::Symbol(name), a); }
    // The cast is unchecked: s must hold a DATASERVER.
    static int suspended(const Value& s) { return static_cast<DATASERVER*>(s.object_value())->suspended(); }

    testkit::TempDir tmp;
};

TEST_F(ServerTest, SequenceNumbersFromTheLastRecord) {
    Value s = party(3);
    msg(s, "SETORDER", {Value("PT_CD")});
    msg(s, "GOTO", {Value(2)});
    // This filter hides the row with 30, yet the first two calls below must still find it as the
    // last number.
    msg(s, "SETFILTER", {Value("PTNO < 25")});

    // The block adds the 1 itself, while the text "PTNO" names only the field and relies on
    // GENSEQNO for the step; both turn 30 into 31.
    Value step(rt::make_block([](rt::Args a) { return rt::add(rt::access(a[0], "PTNO"_sym), Value(1)); }));
    EXPECT_EQ(GENSEQNO(s, step, Value("PT_NO"), Value("PTNO > 0")).as_number(), 31);
    EXPECT_EQ(GENSEQNO(s, Value("PTNO"), Value("PT_NO")).as_number(), 31);  // an expression on the table's fields
    EXPECT_EQ(GENSEQNO(s, Value("PTNO"), Value("PT_NO"), Value("PTNO < 25")).as_number(), 21);
    // left as found: order, record, filter, notifications
    EXPECT_EQ(get(s, "INDEXORD").as_number(), 1);
    EXPECT_EQ(get(s, "RECNO").as_number(), 2);
    EXPECT_EQ(get(s, "FILTER").string_value(), "PTNO < 25");
    EXPECT_EQ(suspended(s), 0);

    msg(s, "CLEARFILTER");
    GENSEQNO(s, step, Value("PT_NO"), Value("PTNO > 20"));
    EXPECT_TRUE(get(s, "FILTER").is_empty());
    msg(s, "CLOSE");

    Value empty = party(0, "EMPTY.DBF");
    EXPECT_EQ(GENSEQNO(empty, Value("PTNO"), Value("PT_NO")).as_number(), 1);
    EXPECT_EQ(GENSEQNO(empty, step).as_number(), 1);
}

TEST_F(ServerTest, DuplicateChecksAndLookups) {
    testkit::BoxLog boxes;
    Value s = party(3);
    Value form(rt::create("TESTCODEFORM"_sym));
    Value control(rt::create("TESTCODEFORM"_sym));
    rt::assign(control, "OWNER"_sym, form);
    msg(s, "SETORDER", {Value("PT_NO")});
    msg(s, "GOTO", {Value(1)});  // editing B02
    // The filter hides B02 (10), the record being edited, and lets A01 (20) and C03 (30) through.
    msg(s, "SETFILTER", {Value("PTNO > 15")});

    EXPECT_TRUE(UNIQUECHECKNEW(Value("B02"), control, s, Value("PT_CD"), Value(true)));
    EXPECT_FALSE(UNIQUECHECKNEW(Value("A01"), control, s, Value("PT_CD"), Value(true)));  // hidden by the filter, still a duplicate
    EXPECT_TRUE(UNIQUECHECKNEW(Value("Z99"), control, s, Value("PT_CD"), Value(true)));
    // Of the three checks only A01 may show a box: B02 is the current record's own code and Z99 is
    // in no row.
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].text, "Duplicate Party Code\r\nNot Allowed");
    EXPECT_EQ(get(s, "INDEXORD").as_number(), 2);
    EXPECT_EQ(get(s, "RECNO").as_number(), 1);
    EXPECT_EQ(get(s, "FILTER").string_value(), "PTNO > 15");
    EXPECT_EQ(suspended(s), 0);

    EXPECT_TRUE(CHECKCODE(s, Value("PT_CD"), Value("C03")));
    EXPECT_EQ(get(s, "RECNO").as_number(), 1);
    // The fourth argument keeps the server on the record found, here 3; without it the call above
    // went back to 1. A failed search does not move it either way.
    EXPECT_TRUE(CHECKCODE(s, Value("PT_CD"), Value("C03"), Value(true)));
    EXPECT_EQ(get(s, "RECNO").as_number(), 3);
    EXPECT_EQ(get(s, "INDEXORD").as_number(), 2);
    EXPECT_FALSE(CHECKCODE(s, Value("PT_CD"), Value("Q00"), Value(true)));
    EXPECT_EQ(get(s, "RECNO").as_number(), 3);
}

}  // namespace
