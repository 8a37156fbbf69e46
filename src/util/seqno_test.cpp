#include "util/seqno.h"

#include "platform/runtime/block.h"
#include "platform/runtime/date.h"
#include "platform/runtime/dynvars.h"
#include "platform/runtime/ops.h"
#include "testkit.h"

using rt::Array;
using rt::Value;
using testkit::UtilTest;

namespace {

// A data server over a list of keys, with the operations the routines use.
class TESTSERVER : public rt::Object {
    RT_CLASS(TESTSERVER)
public:
    std::vector<Value> keys;
    int32_t recno = 1;
    int32_t order = 1;
    std::string filter;
    int suspended = 0;
    Array children;

    Value SUSPENDNOTIFICATION(rt::Args) { ++suspended; return Value(); }
    Value RESETNOTIFICATION(rt::Args) { --suspended; return Value(); }
    Value SETFILTER(rt::Args a) { filter = a[0].as_string(); return Value(true); }
    Value CLEARFILTER(rt::Args) { filter.clear(); return Value(true); }
    Value SETORDER(rt::Args a) { order = a[0].as_long(); return Value(true); }
    Value GOBOTTOM(rt::Args) { recno = keys.empty() ? 1 : static_cast<int32_t>(keys.size()); return Value(true); }
    Value SEEK(rt::Args a) {
        for (size_t i = 0; i < keys.size(); ++i)
            if (rt::exact_equal(keys[i], a[0])) {
                recno = static_cast<int32_t>(i + 1);
                return Value(true);
            }
        recno = static_cast<int32_t>(keys.size() + 1);
        return Value(false);
    }
    // The key of the current record, 0 at the end.
    Value KEY() { return recno >= 1 && recno <= static_cast<int32_t>(keys.size()) ? keys[recno - 1] : Value(0); }
};

const rt::Class& TESTSERVER::static_class() {
    static const rt::Class& c =
        rt::ClassDef<TESTSERVER>("TESTSERVER")
            .creatable()
            .method("SUSPENDNOTIFICATION", &TESTSERVER::SUSPENDNOTIFICATION)
            .method("RESETNOTIFICATION", &TESTSERVER::RESETNOTIFICATION)
            .method("SETFILTER", &TESTSERVER::SETFILTER)
            .method("CLEARFILTER", &TESTSERVER::CLEARFILTER)
            .method("SETORDER", &TESTSERVER::SETORDER)
            .method("GOBOTTOM", &TESTSERVER::GOBOTTOM)
            .method("SEEK", &TESTSERVER::SEEK)
            .access("KEY", &TESTSERVER::KEY)
            .access("FILTER", std::function<Value(TESTSERVER&)>([](TESTSERVER& s) { return Value(s.filter); }))
            .access("FILTERUSUAL", std::function<Value(TESTSERVER&)>([](TESTSERVER& s) { return Value(s.filter); }))
            .access("INDEXORD", std::function<Value(TESTSERVER&)>([](TESTSERVER& s) { return Value(s.order); }))
            .access("RECNO", std::function<Value(TESTSERVER&)>([](TESTSERVER& s) { return Value(s.recno); }))
            .assign("RECNO", std::function<Value(TESTSERVER&, const Value&)>([](TESTSERVER& s, const Value& v) {
                        s.recno = v.as_long();
                        return v;
                    }))
            .access("RELATIONCHILDREN", std::function<Value(TESTSERVER&)>([](TESTSERVER& s) { return Value(s.children); }))
            .build();
    return c;
}

// An entry form and one of its controls.
class TESTFORM : public rt::Object {
    RT_CLASS(TESTFORM)
};
const rt::Class& TESTFORM::static_class() {
    static const rt::Class& c = rt::ClassDef<TESTFORM>("TESTFORM")
                                    .creatable()
                                    .slot("ISAPPENDMODE", Value(false))
                                    .slot("APPENDRECORD", Value(false))
                                    .build();
    return c;
}
class TESTCONTROL : public rt::Object {
    RT_CLASS(TESTCONTROL)
};
const rt::Class& TESTCONTROL::static_class() {
    static const rt::Class& c =
        rt::ClassDef<TESTCONTROL>("TESTCONTROL")
            .creatable()
            .slot("OWNER")
            .slot("CAPTION", Value("Party Code"))
            .slot("HYPERLABEL")
            .build();
    return c;
}
// The name label of a control.
class TESTLABEL : public rt::Object {
    RT_CLASS(TESTLABEL)
};
const rt::Class& TESTLABEL::static_class() {
    static const rt::Class& c = rt::ClassDef<TESTLABEL>("TESTLABEL").creatable().slot("CAPTION").build();
    return c;
}

class SeqNoTest : public UtilTest {
protected:
    void SetUp() override {
        UtilTest::SetUp();
        TESTSERVER::static_class();
        TESTFORM::static_class();
        TESTCONTROL::static_class();
        server_ref = rt::ref_cast<TESTSERVER>(rt::create("TESTSERVER"_sym));
        server = Value(server_ref);
        form = Value(rt::create("TESTFORM"_sym));
        control = Value(rt::create("TESTCONTROL"_sym));
        testkit::set(control, "OWNER"_sym, form);
    }
    TESTSERVER& s() { return *server_ref; }
    void expect_left_as(int32_t recno, int32_t order, const std::string& filter) {
        EXPECT_EQ(s().recno, recno);
        EXPECT_EQ(s().order, order);
        EXPECT_EQ(s().filter, filter);
        EXPECT_EQ(s().suspended, 0);
    }

    rt::Ref<TESTSERVER> server_ref;
    Value server, form, control;
};

TEST_F(SeqNoTest, NextSequenceNumberLeavesTheServerAsFound) {
    s().keys = {Value(3), Value(9), Value(4)};
    s().recno = 2;
    s().order = 2;
    s().filter = "PARTY='A'";
    Value step(rt::make_block([](rt::Args a) { return rt::add(rt::access(a[0], "KEY"_sym), Value(1)); }));
    EXPECT_EQ(GENSEQNO(server, step, Value(1), Value("X>0")).as_long(), 5);
    expect_left_as(2, 2, "PARTY='A'");

    s().filter.clear();
    EXPECT_EQ(GENSEQNO(server, step).as_long(), 5);
    expect_left_as(2, 2, "");

    // an expression text: its value and 1
    rt::dyn::set_public("LASTBILLNO"_sym, Value(41));
    EXPECT_EQ(GENSEQNO(server, Value("LASTBILLNO")).as_long(), 42);
    EXPECT_EQ(GENSEQNO(server, Value("LASTBILLNO - 100")).as_long(), 1);
    expect_left_as(2, 2, "");

    // an empty table (or a blank last key) gives 1
    s().keys.clear();
    s().recno = 1;
    EXPECT_EQ(GENSEQNO(server, step).as_long(), 1);
    // no rule: NIL, and the server is not touched
    s().order = 7;
    EXPECT_TRUE(GENSEQNO(server, Value("")).is_nil());
    EXPECT_EQ(s().order, 7);

    // a failing rule still leaves the server as it was
    Value bad(rt::make_block([](rt::Args) -> Value { throw rt::Error::make(rt::EG_ARG, "X", ""); }));
    EXPECT_THROW(GENSEQNO(server, bad, Value(1), Value("F")), rt::Error);
    expect_left_as(1, 7, "");
}

TEST_F(SeqNoTest, KeyCountersInBase127) {
    const std::string lo(1, '\x80');
    auto key = [](std::initializer_list<int> codes) {
        std::string k;
        for (int c : codes) k += static_cast<char>(c);
        return k;
    };
    EXPECT_EQ(NEXTISNO(Value("  ")), key({128, 128}));
    EXPECT_EQ(NEXTISNO(Value(key({128, 128}))), key({128, 129}));
    EXPECT_EQ(NEXTISNO(Value(key({128, 254}))), key({129, 128}));
    EXPECT_EQ(NEXTISNO(Value(key({200, 253}))), key({200, 254}));
    EXPECT_EQ(NEXTISNO(Value(key({254, 254}))), key({128, 128}));
    EXPECT_EQ(NEXTISNO(Value(key({65, 130}))), key({128, 131}));  // plain characters become zero digits
    // counting 127 * 127 steps visits every key once, in ascending byte order
    std::string k = key({128, 128});
    for (int i = 1; i < 127 * 127; ++i) {
        std::string next = NEXTISNO(Value(k));
        ASSERT_GT(next, k);
        k = next;
    }
    EXPECT_EQ(k, key({254, 254}));
}

TEST_F(SeqNoTest, UniqueCheckOfCodeFields) {
    testkit::BoxLog boxes;
    s().keys = {Value("A01"), Value("B02"), Value("C03")};
    s().recno = 2;
    s().filter = "ACTIVE";

    // editing record 2 with its own code: the hit is the record itself
    EXPECT_TRUE(UNIQUECHECKNEW(Value("B02"), control, server, Value(3), Value(true)));
    expect_left_as(2, 1, "ACTIVE");
    // a code of another record
    EXPECT_FALSE(UNIQUECHECKNEW(Value("C03"), control, server, Value(3), Value(true)));
    expect_left_as(2, 1, "ACTIVE");
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].text, "Duplicate Party Code\r\nNot Allowed");
    EXPECT_EQ(boxes.boxes[0].owner.object_value(), form.object_value());
    // a new code
    EXPECT_TRUE(UNIQUECHECKNEW(Value("D04"), control, server, {}, Value(true)));
    // appending a new record: any hit is a duplicate
    testkit::set(form, "ISAPPENDMODE"_sym, Value(true));
    testkit::set(form, "APPENDRECORD"_sym, Value(true));
    EXPECT_FALSE(UNIQUECHECKNEW(Value("B02"), control, server, {}, Value(false)));
    EXPECT_EQ(boxes.boxes.size(), 1u);  // no message asked for

    // empty values: refused, with the message only when asked
    s().order = 5;
    EXPECT_FALSE(UNIQUECHECKNEW(Value("   "), control, server, Value(1), Value(false)));
    EXPECT_EQ(boxes.boxes.size(), 1u);
    EXPECT_FALSE(UNIQUECHECKNEW(Value(""), control, server, Value(1), Value(true)));
    ASSERT_EQ(boxes.boxes.size(), 2u);
    EXPECT_EQ(boxes.boxes[1].text, "Empty Party Code\r\n Not Allowed");
    EXPECT_EQ(s().order, 5);  // the server was not touched
    // An edit without a caption of its own is named by its label.
    TESTLABEL::static_class();
    Value label(rt::create("TESTLABEL"_sym));
    testkit::set(label, "CAPTION"_sym, Value("Party:"));
    testkit::set(control, "CAPTION"_sym, Value(""));
    testkit::set(control, "HYPERLABEL"_sym, label);
    EXPECT_FALSE(UNIQUECHECKNEW(Value(""), control, server, Value(1), Value(true)));
    ASSERT_EQ(boxes.boxes.size(), 3u);
    EXPECT_EQ(boxes.boxes[2].text, "Empty Party:\r\n Not Allowed");
}

TEST_F(SeqNoTest, UniqueCheckRestoresRelatedChildren) {
    rt::Ref<TESTSERVER> child = rt::ref_cast<TESTSERVER>(rt::create("TESTSERVER"_sym));
    child->keys = {Value(1), Value(2)};
    child->recno = 2;
    s().children = Array{Value(child)};
    s().keys = {Value("A01")};
    s().recno = 1;
    EXPECT_TRUE(UNIQUECHECKNEW(Value("A01"), control, server));
    EXPECT_EQ(child->recno, 2);
    EXPECT_EQ(child->suspended, 0);
    s().children = Array{};
}

TEST_F(SeqNoTest, CheckCode) {
    s().keys = {Value("A01"), Value("B02")};
    s().recno = 1;
    s().order = 2;
    EXPECT_TRUE(CHECKCODE(server, Value(1), Value("B02")));
    EXPECT_EQ(s().recno, 1);
    EXPECT_EQ(s().order, 2);
    EXPECT_TRUE(CHECKCODE(server, Value(1), Value("B02"), Value(true)));
    EXPECT_EQ(s().recno, 2);  // stays on the hit
    EXPECT_FALSE(CHECKCODE(server, Value(1), Value("Z99"), Value(true)));
    EXPECT_EQ(s().recno, 2);
    EXPECT_EQ(s().order, 2);
}

TEST_F(SeqNoTest, FinancialYearDatesAndCancelledStatus) {
    testkit::BoxLog boxes;
    GOGLOBALCONST = testkit::make_settings();
    testkit::set(GOGLOBALCONST, "STARTFY"_sym, Value::date(rt::ymd_to_day(2014, 4, 1)));
    testkit::set(GOGLOBALCONST, "ENDFY"_sym, Value::date(rt::ymd_to_day(2015, 3, 31)));
    EXPECT_TRUE(VALIDDATE(Value::date(rt::ymd_to_day(2014, 4, 1))));
    EXPECT_TRUE(VALIDDATE(Value::date(rt::ymd_to_day(2015, 3, 31))));
    EXPECT_TRUE(boxes.boxes.empty());
    EXPECT_FALSE(VALIDDATE(Value::date(rt::ymd_to_day(2015, 4, 1))));
    EXPECT_FALSE(VALIDDATE(Value::empty_date()));
    ASSERT_EQ(boxes.boxes.size(), 2u);
    EXPECT_EQ(boxes.boxes[1].text, "Invalid Date. Date out of financial year.");

    boxes.boxes.clear();
    EXPECT_TRUE(CANCELED(Value("cancl ")));
    EXPECT_TRUE(boxes.boxes.empty());
    EXPECT_TRUE(CANCELED(Value("CANCL"), Value("Bill is Cancelled")));
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].text, "Bill is Cancelled");
    EXPECT_FALSE(CANCELED(Value("ACTIVE"), Value("never shown")));
    EXPECT_EQ(boxes.boxes.size(), 1u);
}

TEST_F(SeqNoTest, Ean13BarTexts) {
    // check digits of the standard, and the bar text's frame
    struct Case {
        const char* code;
        char check;
    };
    for (Case c : {Case{"400638133393", '1'}, Case{"590123412345", '7'}, Case{"890100000000", '2'},
                   Case{"000000000000", '0'}, Case{"9780201379624", '4'}}) {
        std::string bar = EAN13(Value(c.code));
        ASSERT_EQ(bar.size(), 15u) << c.code;
        EXPECT_EQ(bar[0], static_cast<char>(33 + (c.code[0] - '0'))) << c.code;
        EXPECT_EQ(bar[7], '|');
        EXPECT_EQ(bar[14], ']');
        EXPECT_EQ(bar[13], c.check) << c.code;
    }
    // first digit 4: pattern ABAABB on the left (set A 0 is "A", set B 0 "Q", 8 "Y", 1 "R")
    EXPECT_EQ(EAN13(Value(" 4006381333931 ")), "%AQGDYR|333931]");
    // fewer digits: the check digit over what is there, a shorter text
    EXPECT_EQ(EAN13(Value("12")).size(), 3u);
}

}  // namespace
