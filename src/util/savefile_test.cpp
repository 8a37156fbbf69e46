#include "util/savefile.h"

#include <cstring>
#include <random>

#include "platform/dbf/dbf.h"
#include "platform/runtime/block.h"
#include "platform/runtime/date.h"
#include "testkit.h"

using rt::Array;
using rt::Value;
using testkit::UtilTest;

namespace {

// ---- Byte layout helpers ------------------------------------------------------

std::string u16(size_t v) { return std::string{static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF)}; }
std::string u32(uint32_t v) {
    std::string s;
    for (int i = 0; i < 4; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
    return s;
}
std::string str(std::string_view s) { return u16(s.size()) + std::string(s); }
std::string rec(uint8_t kind, const std::string& name, const std::string& payload = {}) {
    return std::string(1, static_cast<char>(kind)) + str(name) + payload;
}
const std::string kEnd = "\x1A";

// How many objects of the classes below were made, and what their code ran.
int g_made = 0;
int g_code_ran = 0;

// A class whose instances the file can hold (entered for saved-value files).
// Besides its plain variables it has members a file must not reach: a
// method and an ASSIGN that runs code.
class TESTPARAMOBJ : public rt::Object {
    RT_CLASS(TESTPARAMOBJ)
public:
    TESTPARAMOBJ() { ++g_made; }
    Value CODE;
    Value ITEMS;
    Value RESET(rt::Args) {
        ++g_code_ran;
        return Value();
    }
};

const rt::Class& TESTPARAMOBJ::static_class() {
    static const rt::Class& c =
        rt::ClassDef<TESTPARAMOBJ>("TESTPARAMOBJ")
            .creatable()
            .ivar("CODE", &TESTPARAMOBJ::CODE)
            .ivar("ITEMS", &TESTPARAMOBJ::ITEMS)
            .slot("NOTE", Value("start"))
            .method("RESET", &TESTPARAMOBJ::RESET)
            .assign("TARGET", std::function<Value(TESTPARAMOBJ&, const Value&)>([](TESTPARAMOBJ&, const Value& v) {
                        ++g_code_ran;
                        return v;
                    }))
            .build();
    return c;
}

// Entered too, with a variable that steers output, which stored texts may
// not assign either.
class TESTOUTPUTOBJ : public rt::Object {
    RT_CLASS(TESTOUTPUTOBJ)
public:
    TESTOUTPUTOBJ() { ++g_made; }
    Value CODE;
    Value OUTPUTFILE;
};

const rt::Class& TESTOUTPUTOBJ::static_class() {
    static const rt::Class& c = rt::ClassDef<TESTOUTPUTOBJ>("TESTOUTPUTOBJ")
                                    .creatable()
                                    .ivar("CODE", &TESTOUTPUTOBJ::CODE)
                                    .ivar("OUTPUTFILE", &TESTOUTPUTOBJ::OUTPUTFILE)
                                    .outlet("OUTPUTFILE")
                                    .build();
    return c;
}

// Derived from the kept class but not entered itself.
class TESTPARAMOBJX : public TESTPARAMOBJ {
    RT_CLASS(TESTPARAMOBJX)
};

const rt::Class& TESTPARAMOBJX::static_class() {
    static const rt::Class& c =
        rt::ClassDef<TESTPARAMOBJX>("TESTPARAMOBJX", TESTPARAMOBJ::static_class()).creatable().build();
    return c;
}

// Stands for a window: creatable by name, and its construction alone acts.
class TESTWINDOW : public rt::Object {
    RT_CLASS(TESTWINDOW)
public:
    TESTWINDOW() {
        ++g_made;
        ++g_code_ran;
    }
    Value CAPTION;
};

const rt::Class& TESTWINDOW::static_class() {
    static const rt::Class& c =
        rt::ClassDef<TESTWINDOW>("TESTWINDOW").creatable().ivar("CAPTION", &TESTWINDOW::CAPTION).build();
    return c;
}

class SaveFileTest : public UtilTest {
protected:
    void SetUp() override {
        UtilTest::SetUp();
        dbf::register_library();
        util::keep_in_saved_files(TESTPARAMOBJ::static_class());
        util::keep_in_saved_files(TESTOUTPUTOBJ::static_class());
        TESTPARAMOBJX::static_class();
        TESTWINDOW::static_class();
    }
    testkit::TempDir tmp;
    std::string path = tmp.file("TEST.REP");

    // The values of the pairs read back.
    static std::vector<Value> values(const Array& pairs) {
        std::vector<Value> v;
        for (const Value& p : pairs) v.push_back(p.array_value().at(2));
        return v;
    }
};

TEST_F(SaveFileTest, WritesTheDocumentedLayout) {
    std::vector<Value> args{Value("ABC"), Value(5), Value(true)};
    args.resize(50);
    testkit::ErrorLog errors;
    EXPECT_TRUE(SAVEFILE(Value(path), rt::Args(args)));

    std::string expected = rec(0x07, "ZPARAM1", str("ABC")) + rec(0x01, "ZPARAM2", u32(5)) + rec(0x08, "ZPARAM3", "\x01");
    for (int i = 4; i <= 50; ++i) expected += rec(0x00, "ZPARAM" + std::to_string(i));
    expected += kEnd;
    EXPECT_EQ(testkit::read_file(path), expected);

    Array pairs = RESTOREFILE(Value(path));
    ASSERT_EQ(pairs.size(), 50u);
    EXPECT_EQ(pairs.at(1).array_value().at(1).symbol_value(), "ZPARAM1"_sym);
    EXPECT_EQ(pairs.at(50).array_value().at(1).symbol_value(), "ZPARAM50"_sym);
    std::vector<Value> v = values(pairs);
    EXPECT_EQ(v[0].string_value(), "ABC");
    EXPECT_EQ(v[1].long_value(), 5);
    EXPECT_TRUE(v[2].logical_value());
    for (size_t i = 3; i < 50; ++i) EXPECT_TRUE(v[i].is_nil());
    EXPECT_TRUE(errors.entries.empty());
}

TEST_F(SaveFileTest, ValuesOfEveryKindRoundTrip) {
    int marker = 0;
    const int32_t day = rt::ymd_to_day(2015, 3, 31);
    Value block(rt::make_block([](rt::Args) { return Value(1); }, "{|| 1}"));
    std::vector<Value> args{Value("text"),
                            Value(-123456),
                            Value::date(day),
                            Value::empty_date(),
                            Value::number(-1234.5678, 4, 12),
                            Value(false),
                            Value("pdcode"_sym),
                            Value::pointer(&marker),
                            block,
                            Value(),
                            Value(""),
                            Value(Array{Value(1), Value("x"), Value(Array{})})};
    SAVEFILE(Value(path), rt::Args(args));
    std::vector<Value> v = values(RESTOREFILE(Value(path)));
    ASSERT_EQ(v.size(), args.size());
    EXPECT_EQ(v[0].string_value(), "text");
    EXPECT_EQ(v[1].long_value(), -123456);
    EXPECT_EQ(v[2].date_value(), day);
    EXPECT_TRUE(v[3].is_date());
    EXPECT_EQ(v[3].date_value(), 0);
    ASSERT_TRUE(v[4].is_float());
    EXPECT_EQ(v[4].float_value(), -1234.5678);
    EXPECT_EQ(v[4].decimals(), 4);
    EXPECT_EQ(v[4].width(), 12);
    EXPECT_TRUE(v[5].is_logical());
    EXPECT_FALSE(v[5].logical_value());
    EXPECT_EQ(v[6].symbol_value(), "PDCODE"_sym);
    EXPECT_EQ(v[7].pointer_value(), &marker);
    EXPECT_TRUE(v[8].is_nil());  // a code block is not saved
    EXPECT_TRUE(v[9].is_nil());
    EXPECT_EQ(v[10].string_value(), "");
    ASSERT_TRUE(v[11].is_array());
    Array a = v[11].array_value();
    ASSERT_EQ(a.size(), 3u);
    EXPECT_EQ(a.at(2).string_value(), "x");
    EXPECT_TRUE(a.at(3).array_value().empty());

    // the float's twelve bytes: the double, the width and the decimals
    std::string bytes = testkit::read_file(path);
    std::string name5 = str("ZPARAM5");
    size_t at = bytes.find(name5);
    ASSERT_NE(at, std::string::npos);
    EXPECT_EQ(bytes[at - 1], '\x03');
    double d;
    std::memcpy(&d, bytes.data() + at + name5.size(), 8);
    EXPECT_EQ(d, -1234.5678);
    EXPECT_EQ(bytes.substr(at + name5.size() + 8, 4), u16(12) + u16(4));
}

TEST_F(SaveFileTest, SharedAndSelfContainingArraysKeepTheirIdentity) {
    Array inner{Value(1)};
    Array outer{inner, inner};
    Array self{Value(7)};
    self.add(self);
    SAVEFILE(Value(path), {outer, self});

    std::string inner_bytes = "\x05" + u16(1) + "\x01" + u32(1);
    std::string expected = rec(0x05, "ZPARAM1", u16(2) + inner_bytes + "\x85" + u16(2)) +
                           rec(0x05, "ZPARAM2", u16(2) + "\x01" + u32(7) + "\x85" + u16(3)) + kEnd;
    EXPECT_EQ(testkit::read_file(path), expected);

    std::vector<Value> v = values(RESTOREFILE(Value(path)));
    Array o = v[0].array_value();
    EXPECT_TRUE(o.at(1).array_value().same(o.at(2).array_value()));
    EXPECT_FALSE(o.at(1).array_value().same(inner));
    Array s = v[1].array_value();
    EXPECT_TRUE(s.at(2).array_value().same(s));
    s.at(2) = Value();  // break the cycles
    self.at(2) = Value();

    // a second save numbers its arrays from 1 again
    SAVEFILE(Value(path), {self, self});
    EXPECT_EQ(testkit::read_file(path),
              rec(0x05, "ZPARAM1", u16(2) + "\x01" + u32(7) + std::string(1, '\0')) + rec(0x85, "ZPARAM2", u16(1)) + kEnd);
}

TEST_F(SaveFileTest, ObjectsRoundTripWithSharedReferences) {
    rt::Ref<rt::Object> o = rt::create("TESTPARAMOBJ"_sym);
    rt::assign(*o, "CODE"_sym, Value("C001"));
    rt::assign(*o, "ITEMS"_sym, Value(Array{Value(1), Value(o)}));
    rt::assign(*o, "NOTE"_sym, Value());
    SAVEFILE(Value(path), {Value(o), Value(o)});

    std::string bytes = testkit::read_file(path);
    std::string body = str("TESTPARAMOBJ") + u16(3) + rec(0x07, "CODE", str("C001")) +
                       rec(0x05, "ITEMS", u16(2) + "\x01" + u32(1) + "\x86" + u16(1)) + rec(0x00, "NOTE");
    EXPECT_EQ(bytes, rec(0x06, "ZPARAM1", body) + rec(0x86, "ZPARAM2", u16(1)) + kEnd);

    std::vector<Value> v = values(RESTOREFILE(Value(path)));
    ASSERT_TRUE(v[0].is_object());
    rt::Object* r = v[0].object_value();
    EXPECT_EQ(r->class_name(), "TESTPARAMOBJ"_sym);
    EXPECT_EQ(v[1].object_value(), r);
    EXPECT_EQ(rt::access(*r, "CODE"_sym).string_value(), "C001");
    // a NIL record leaves the variable as construction set it
    EXPECT_EQ(rt::access(*r, "NOTE"_sym).string_value(), "start");
    Array items = rt::access(*r, "ITEMS"_sym).array_value();
    EXPECT_EQ(items.at(2).object_value(), r);
    items.at(2) = Value();  // break the cycles
    rt::assign(*o, "ITEMS"_sym, Value());
}

TEST_F(SaveFileTest, PointersComeBackOnlyInTheSameRun) {
    int marker = 0;
    SAVEFILE(Value(path), {Value::pointer(&marker), Value::pointer(nullptr)});
    std::string bytes = testkit::read_file(path);
    EXPECT_EQ(values(RESTOREFILE(Value(path)))[0].pointer_value(), &marker);

    // the same file as another run wrote it: another run identifier
    std::string name = str("ZPARAM1");
    size_t run_at = bytes.find(name) + name.size() + 4;
    bytes[run_at] = static_cast<char>(bytes[run_at] ^ 0x5A);
    testkit::write_file(path, bytes);
    Array pairs = RESTOREFILE(Value(path));
    ASSERT_EQ(pairs.size(), 2u);
    Value p = values(pairs)[0];
    EXPECT_TRUE(p.is_pointer());
    EXPECT_EQ(p.pointer_value(), nullptr);
}

TEST_F(SaveFileTest, LongTextsAndBufferFlushes) {
    testkit::ErrorLog errors;
    std::string longest(65527, 'a');
    SAVEFILE(Value(path), {Value(longest)});
    std::vector<Value> v = values(RESTOREFILE(Value(path)));
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].string_value(), longest);
    EXPECT_TRUE(errors.entries.empty());

    // records beyond one buffer: the file is what one write would give
    std::string a(40000, 'x'), b(30000, 'y'), c(1000, 'z');
    SAVEFILE(Value(path), {Value(a), Value(b), Value(c)});
    EXPECT_EQ(testkit::read_file(path),
              rec(0x07, "ZPARAM1", str(a)) + rec(0x07, "ZPARAM2", str(b)) + rec(0x07, "ZPARAM3", str(c)) + kEnd);
    v = values(RESTOREFILE(Value(path)));
    ASSERT_EQ(v.size(), 3u);
    EXPECT_EQ(v[1].string_value(), b);
    EXPECT_EQ(v[2].string_value(), c);

    // one byte more than a piece is written, but cannot be read back
    SAVEFILE(Value(path), {Value("first"), Value(std::string(65528, 'b'))});
    Array pairs = RESTOREFILE(Value(path));
    ASSERT_EQ(pairs.size(), 1u);
    EXPECT_EQ(errors.codes().back(), rt::EG_CORRUPTION);

    // a text that does not fit its length field stops the save
    EXPECT_THROW(SAVEFILE(Value(path), {Value(std::string(65536, 'c'))}), rt::Error);
}

TEST_F(SaveFileTest, AtMostFiftyRecords) {
    std::vector<Value> args(60, Value(1));
    SAVEFILE(Value(path), rt::Args(args));
    EXPECT_EQ(RESTOREFILE(Value(path)).size(), 50u);
}

TEST_F(SaveFileTest, DamagedFilesGiveTheRecordsBeforeTheDamage) {
    const std::string good = rec(0x07, "ZPARAM1", str("ABC")) + rec(0x01, "ZPARAM2", u32(9));
    struct Case {
        const char* what;
        std::string bytes;
        size_t pairs;
        std::vector<int> codes;
    };
    const Case cases[] = {
        {"empty file", "", 0, {rt::EG_READ, rt::EG_CORRUPTION}},
        {"no end byte", good, 2, {rt::EG_READ, rt::EG_CORRUPTION}},
        {"cut inside a record", good + rec(0x07, "ZPARAM3", str("LONG TEXT")).substr(0, 14), 2,
         {rt::EG_READ, rt::EG_CORRUPTION}},
        {"unknown kind", good + rec(0x04, "ZPARAM3") + kEnd, 2, {rt::EG_CORRUPTION}},
        {"unknown kind inside an array", good + rec(0x05, "ZPARAM3", u16(2) + "\x01" + u32(1) + "\x77") + kEnd, 2,
         {rt::EG_CORRUPTION}},
        {"reference to no array", good + rec(0x85, "ZPARAM3", u16(1)) + kEnd, 2, {rt::EG_CORRUPTION}},
        {"reference to no object", good + rec(0x86, "ZPARAM3", u16(0)) + kEnd, 2, {rt::EG_CORRUPTION}},
        {"unknown class", good + rec(0x06, "ZPARAM3", str("NOSUCHCLASS") + u16(0)) + kEnd, 2, {rt::EG_CORRUPTION}},
        {"unknown variable", good + rec(0x06, "ZPARAM3", str("TESTPARAMOBJ") + u16(1) + rec(0x01, "NOSUCH", u32(1))) + kEnd,
         2, {rt::EG_CORRUPTION}},
        {"another format", "ZPARAM1 = 5\r\n", 0, {}},
        {"only the end byte", kEnd, 0, {}},
    };
    for (const Case& c : cases) {
        testkit::write_file(path, c.bytes);
        testkit::ErrorLog errors;
        Array pairs = RESTOREFILE(Value(path));
        EXPECT_EQ(pairs.size(), c.pairs) << c.what;
        EXPECT_EQ(errors.codes(), c.codes) << c.what;
        for (const auto& e : errors.entries) {
            EXPECT_EQ(e.operation, "_MRESTORE");
            EXPECT_EQ(e.filename, path);
            EXPECT_EQ(e.severity, rt::ES_ERROR);
            EXPECT_TRUE(e.canretry);
            EXPECT_EQ(e.candefault, e.gencode != rt::EG_CORRUPTION) << c.what;
            EXPECT_EQ(e.filehandle >= 0, e.gencode == rt::EG_READ) << c.what;
        }
        if (c.pairs > 0) {
            EXPECT_EQ(values(pairs)[0].string_value(), "ABC");
        }
    }

    // nesting far deeper than any saved value: refused, not a crash
    std::string deep = rec(0x05, "ZPARAM1", "");
    for (int i = 0; i < 100000; ++i) deep += u16(1) + "\x05";
    deep += u16(0) + kEnd;
    testkit::write_file(path, deep);
    testkit::ErrorLog errors;
    EXPECT_EQ(RESTOREFILE(Value(path)).size(), 0u);
    EXPECT_EQ(errors.codes(), std::vector<int>{rt::EG_CORRUPTION});
}

TEST_F(SaveFileTest, HandMadeObjectRecordsAreRefusedBeforeAnythingIsMade) {
    const std::string good = rec(0x07, "ZPARAM1", str("ABC")) + rec(0x01, "ZPARAM2", u32(9));
    auto obj = [](const std::string& cls, const std::vector<std::string>& records) {
        std::string body = str(cls) + u16(records.size());
        for (const std::string& r : records) body += r;
        return body;
    };
    const std::string code = rec(0x07, "CODE", str("C001"));
    struct Case {
        const char* what;
        std::string record;  // the third record
        int made;            // objects made while reading
    };
    const Case cases[] = {
        {"a window", rec(0x06, "ZPARAM3", obj("TESTWINDOW", {rec(0x07, "CAPTION", str("x"))})), 0},
        {"a table server on a path of the file's choosing",
         rec(0x06, "ZPARAM3", obj("DBSERVER", {rec(0x07, "FILENAME", str("/tmp/anywhere.dbf"))})), 0},
        {"a class derived from a kept one", rec(0x06, "ZPARAM3", obj("TESTPARAMOBJX", {code})), 0},
        {"a window inside an array", rec(0x05, "ZPARAM3", u16(2) + "" + u32(1) + "" + obj("TESTWINDOW", {})), 0},
        {"a window in a kept object's variable",
         rec(0x06, "ZPARAM3", obj("TESTPARAMOBJ", {code, rec(0x06, "ITEMS", obj("TESTWINDOW", {}))})), 1},
        {"a method", rec(0x06, "ZPARAM3", obj("TESTPARAMOBJ", {code, rec(0x08, "RESET", "\x01")})), 1},
        {"an ASSIGN", rec(0x06, "ZPARAM3", obj("TESTPARAMOBJ", {code, rec(0x07, "TARGET", str("x"))})), 1},
        {"an ASSIGN with no value", rec(0x06, "ZPARAM3", obj("TESTPARAMOBJ", {rec(0x00, "TARGET")})), 1},
        {"a variable refused to stored texts",
         rec(0x06, "ZPARAM3", obj("TESTOUTPUTOBJ", {code, rec(0x07, "OUTPUTFILE", str("/tmp/out.txt"))})), 1},
    };
    for (const Case& c : cases) {
        testkit::write_file(path, good + c.record + rec(0x07, "ZPARAM4", str("after")) + kEnd);
        testkit::ErrorLog errors;
        g_made = g_code_ran = 0;
        Array pairs = RESTOREFILE(Value(path));
        EXPECT_EQ(pairs.size(), 2u) << c.what;  // nothing of the refused record, nothing after it
        EXPECT_EQ(errors.codes(), std::vector<int>{rt::EG_CORRUPTION}) << c.what;
        EXPECT_EQ(g_made, c.made) << c.what;
        EXPECT_EQ(g_code_ran, 0) << c.what;
        if (pairs.size() == 2u) {
            EXPECT_EQ(values(pairs)[1].long_value(), 9) << c.what;
        }
    }

    // the kept class with its plain variables still comes back
    testkit::write_file(path, good + rec(0x06, "ZPARAM3", obj("TESTPARAMOBJ", {code, rec(0x00, "NOTE")})) + kEnd);
    testkit::ErrorLog errors;
    Array pairs = RESTOREFILE(Value(path));
    ASSERT_EQ(pairs.size(), 3u);
    EXPECT_TRUE(errors.entries.empty());
    EXPECT_EQ(rt::access(values(pairs)[2], "CODE"_sym).string_value(), "C001");
}

TEST_F(SaveFileTest, MutatedFilesNeverBreakTheReader) {
    rt::Ref<rt::Object> o = rt::create("TESTPARAMOBJ"_sym);
    rt::assign(*o, "CODE"_sym, Value("C"));
    Array inner{Value(1.5), Value::date(rt::ymd_to_day(2014, 4, 1)), Value("S"_sym)};
    SAVEFILE(Value(path), {Value("text"), Value(Array{inner, inner, Value(o)}), Value(o), Value(true), Value(-3)});
    const std::string good = testkit::read_file(path);
    testkit::ErrorLog errors;
    std::mt19937 rng(12345);
    for (int round = 0; round < 3000; ++round) {
        std::string bytes = good;
        switch (rng() % 3) {
            case 0: bytes.resize(rng() % bytes.size()); break;
            case 1: bytes[rng() % bytes.size()] = static_cast<char>(rng()); break;
            default:
                for (int i = 0; i < 4; ++i) bytes[rng() % bytes.size()] = static_cast<char>(rng() % 0x90);
                break;
        }
        testkit::write_file(path, bytes);
        Array pairs = RESTOREFILE(Value(path));
        EXPECT_LE(pairs.size(), 50u);
    }
}

TEST_F(SaveFileTest, FilesThatCannotBeOpenedOrCreated) {
    testkit::ErrorLog errors;
    errors.retries = 1;  // retry once, then give up
    Array pairs = RESTOREFILE(Value(tmp.file("MISSING.REP")));
    EXPECT_TRUE(pairs.empty());
    ASSERT_EQ(errors.entries.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        const auto& e = errors.entries[static_cast<size_t>(i)];
        EXPECT_EQ(e.gencode, rt::EG_OPEN);
        EXPECT_EQ(e.subcode, 2005);
        EXPECT_EQ(e.operation, "_MRESTORE");
        EXPECT_NE(e.oscode, 0);
        EXPECT_EQ(e.tries, i + 1);
        EXPECT_TRUE(e.canretry && e.candefault);
    }

    errors.entries.clear();
    const std::string bad = tmp.file("NOFOLDER/X.REP");
    EXPECT_TRUE(SAVEFILE(Value(bad), {Value(1)}));
    ASSERT_EQ(errors.entries.size(), 1u);
    EXPECT_EQ(errors.entries[0].gencode, rt::EG_CREATE);
    EXPECT_EQ(errors.entries[0].subcode, 2006);
    EXPECT_EQ(errors.entries[0].operation, "_MSAVE");
    EXPECT_EQ(errors.entries[0].filename, bad);
    EXPECT_FALSE(std::filesystem::exists(bad));
}

}  // namespace
