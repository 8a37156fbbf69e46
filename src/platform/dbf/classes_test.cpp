#include "platform/dbf/classes.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "platform/dbf/dbf.h"
#include "platform/dbf/openserver.h"
#include "platform/dbf/table.h"
#include "platform/dbf/test_support.h"
#include "platform/dbf/workarea.h"
#include "platform/runtime/block.h"
#include "platform/runtime/compiler.h"
#include "platform/runtime/date.h"
#include "platform/runtime/dynvars.h"
#include "platform/runtime/error.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/stored.h"
#include "platform/runtime/stored_testkit.h"
#include "platform/runtime/strfuncs.h"

using namespace rt;
using dbf::test::TempDir;

namespace {

struct Classes : ::testing::Test {
    SettingsScope keep;
    void SetUp() override { dbf::register_library(); }
    void TearDown() override { dbf::Areas::current().close_all(); }
};

Value sym(const char* s) { return Value(Symbol(s)); }
Value msg(const Value& o, const char* m, Args a = {}) { return send(o, Symbol(m), a); }
Value get(const Value& o, const char* m) { return access(o, Symbol(m)); }

std::string ledger(const TempDir& dir) {
    std::string p = dir.file("GRLEDGER.DBF");
    dbf::Table::create(p, {{"GLACISNO", 'C', 6, 0}, {"GLDATE", 'D', 8, 0}, {"GLAMOUNT", 'F', 12, 2}, {"GLNARR", 'C', 20, 0}});
    auto a = dbf::WorkArea::open(p, dbf::OpenOptions{false, false, true, "SETUP"});
    const char* accs[] = {"A01", "B02", "A01", "C03", "B02", "A01"};
    for (int i = 0; i < 6; ++i) {
        a->append();
        a->put(1, Value(accs[i]));
        a->put(2, Value::date(ymd_to_day(2024, 4, i + 1)));
        a->put(3, Value((i + 1) * 100.5));
        a->put(4, Value("entry " + std::to_string(i + 1)));
    }
    a->create_order("GL_AC", "", "GLACISNO+DTOS(GLDATE)", Value(), false);
    a->create_order("GL_DT", "", "DTOS(GLDATE)", Value(), false);
    a->close();
    return p;
}

// A client that counts the notifications it receives.
class TESTCLIENT : public Object {
    RT_CLASS(TESTCLIENT)
public:
    std::vector<int> seen;
    Value NOTIFY(Args a) {
        seen.push_back(static_cast<int>(a[0].number_value()));
        return Value();
    }
};

}  // namespace

const Class& TESTCLIENT::static_class() {
    static const Class& c = ClassDef<TESTCLIENT>("TESTCLIENT").creatable().method("NOTIFY", &TESTCLIENT::NOTIFY).build();
    return c;
}

namespace {

// A server of the ledger opened shared or for itself alone, with a client
// that counts what it is told.
struct Watched {
    Value server;
    Value client;
    DBSERVER& s() const { return static_cast<DBSERVER&>(*server.object_value()); }
    TESTCLIENT& c() const { return static_cast<TESTCLIENT&>(*client.object_value()); }
};
Watched watched(const std::string& path, bool shared) {
    TESTCLIENT::static_class();
    Watched w{Value(create("DBSERVER"_sym, {Value(path), shared})), Value(create("TESTCLIENT"_sym))};
    msg(w.server, "REGISTERCLIENT", {w.client});
    return w;
}

}  // namespace

TEST_F(Classes, ServerByClassNameReadsAndWritesFieldsAsMembers) {
    TempDir dir;
    std::string p = ledger(dir);
    Value gl = Value(create("DBSERVER"_sym, {Value(p)}));
    ASSERT_TRUE(get(gl, "USED").logical_value());
    EXPECT_EQ(std::string(get(gl, "ALIAS").string_value()), "GRLEDGER");
    EXPECT_EQ(get(gl, "INDEXORD").number_value(), 1);  // the first tag controls
    EXPECT_GT(get(gl, "WORKAREANO").number_value(), 0);
    EXPECT_EQ(get(gl, "RECCOUNT").number_value(), 6);
    // Members, FIELDGET by text, symbol and number.
    EXPECT_EQ(std::string(get(gl, "GLACISNO").string_value()), "A01   ");
    EXPECT_EQ(std::string(msg(gl, "FIELDGET", {"glnarr"}).string_value()), "entry 1             ");
    EXPECT_EQ(msg(gl, "FIELDGET", {sym("GLAMOUNT")}).number_value(), 100.5);
    EXPECT_EQ(msg(gl, "FIELDGET", {2}).date_value(), ymd_to_day(2024, 4, 1));
    EXPECT_EQ(msg(gl, "FIELDPOS", {"GLDATE"}).number_value(), 2);
    // Seeks in the controlling order and after SETORDER (any case).
    EXPECT_TRUE(msg(gl, "SEEK", {"B02"}).logical_value());
    EXPECT_EQ(get(gl, "RECNO").number_value(), 2);
    EXPECT_TRUE(msg(gl, "SEEK", {"A01", Value(), true}).logical_value());
    EXPECT_EQ(get(gl, "RECNO").number_value(), 6);
    EXPECT_EQ(std::string(get(gl, "ORDERKEYVAL").string_value()), "A01   20240406");
    EXPECT_TRUE(msg(gl, "SETORDER", {"gl_dt"}).logical_value());
    EXPECT_FALSE(msg(gl, "SETORDER", {"NOSUCH"}).logical_value());
    EXPECT_TRUE(msg(gl, "SEEK", {"20240404"}).logical_value());
    EXPECT_EQ(std::string(get(gl, "GLACISNO").string_value()), "C03   ");
    // Writes need the lock on a shared table.
    {
        int calls = 0;
        ErrorHandlerScope h([&](Error& e) {
            ++calls;
            EXPECT_EQ(e.gencode, EG_UNLOCKED);
            return Value(false);
        });
        msg(gl, "FIELDPUT", {"GLNARR", "no lock"});
        EXPECT_EQ(calls, 1);
    }
    ASSERT_TRUE(msg(gl, "RLOCK").logical_value());
    assign(gl, "GLNARR"_sym, Value("changed"));
    assign(gl, "GLAMOUNT"_sym, Value(1.234));
    ASSERT_TRUE(msg(gl, "COMMIT").logical_value());
    msg(gl, "UNLOCK");
    EXPECT_EQ(std::string(msg(gl, "FIELDGET", {"GLNARR"}).string_value()), "changed             ");
    EXPECT_EQ(get(gl, "GLAMOUNT").number_value(), 1.23);
    // APPEND adds a locked blank record; RECNO assign moves.
    ASSERT_TRUE(msg(gl, "APPEND").logical_value());
    EXPECT_EQ(get(gl, "RECNO").number_value(), 7);
    assign(gl, "GLACISNO"_sym, Value("Z99"));
    msg(gl, "COMMIT");
    msg(gl, "UNLOCK");
    assign(gl, "RECNO"_sym, Value(3));
    EXPECT_EQ(get(gl, "RECNO").number_value(), 3);
    // Bulk operations over the table.
    Value is_a01 = Value(compile("GLACISNO = 'A01'"));
    EXPECT_EQ(msg(gl, "COUNT", {is_a01}).number_value(), 3);
    EXPECT_TRUE(msg(gl, "LOCATE", {is_a01}).logical_value());
    EXPECT_TRUE(msg(gl, "CONTINUE").logical_value());
    EXPECT_TRUE(msg(gl, "CONTINUE").logical_value());
    EXPECT_FALSE(msg(gl, "CONTINUE").logical_value());
    EXPECT_DOUBLE_EQ(msg(gl, "SUM", {Value(compile("GLAMOUNT")), is_a01}).number_value(), 100.5 + 301.5 + 603.0);
    ASSERT_TRUE(msg(gl, "REPLACE", {Value(Array{Value("x"), sym("GLACISNO")}), Value(Array{sym("GLNARR"), sym("GLNARR")}), is_a01})
                    .logical_value());
    EXPECT_EQ(msg(gl, "COUNT", {Value(compile("GLNARR = 'A01'"))}).number_value(), 3);
    // A text filter is compiled; the server keeps it.
    ASSERT_TRUE(msg(gl, "SETFILTER", {Value(), "GLAMOUNT > 400"}).logical_value());
    EXPECT_EQ(std::string(get(gl, "FILTER").string_value()), "GLAMOUNT > 400");
    EXPECT_EQ(msg(gl, "COUNT").number_value(), 2);
    msg(gl, "CLEARFILTER");
    EXPECT_TRUE(get(gl, "FILTER").is_nil());
    EXPECT_EQ(msg(gl, "COUNT").number_value(), 7);
    // A field spec per column from the structure ("F" stays "F").
    Value spec = msg(gl, "FIELDSPEC", {"GLAMOUNT"});
    EXPECT_EQ(std::string(get(spec, "VALTYPE").string_value()), "F");
    EXPECT_EQ(get(spec, "LENGTH").number_value(), 12);
    EXPECT_EQ(std::string(get(spec, "PICTURE").string_value()), "#########.##");
    Value st = get(gl, "DBSTRUCT");
    EXPECT_EQ(std::string(st.array_value().at(3).array_value().at(2).string_value()), "F");
    // Scope bounds one at a time (prefixes of the key) and through ORDERSCOPE.
    ASSERT_TRUE(msg(gl, "SETORDER", {"GL_AC"}).logical_value());
    assign(gl, "ORDERTOPSCOPE"_sym, Value("B02"));
    assign(gl, "ORDERBOTTOMSCOPE"_sym, Value("B02"));
    EXPECT_EQ(std::string(get(gl, "ORDERTOPSCOPE").string_value()), "B02");
    msg(gl, "GOTOP");
    EXPECT_EQ(get(gl, "RECNO").number_value(), 2);
    EXPECT_EQ(msg(gl, "COUNT").number_value(), 2);
    assign(gl, "ORDERTOPSCOPE"_sym, Value());
    EXPECT_TRUE(get(gl, "ORDERTOPSCOPE").is_nil());
    EXPECT_EQ(msg(gl, "COUNT").number_value(), 5);  // A01 x3 and B02 x2
    EXPECT_EQ(std::string(msg(gl, "ORDERSCOPE", {1, Value()}).string_value()), "B02");
    EXPECT_TRUE(get(gl, "ORDERBOTTOMSCOPE").is_nil());
    EXPECT_EQ(msg(gl, "COUNT").number_value(), 7);
    // COPYDB of one RECORD, and of the REST from the current record.
    msg(gl, "SETORDER", {0});
    ASSERT_TRUE(msg(gl, "COPYDB", {dir.file("ONE.DBF"), Value(), Value(), Value(), Value(), 4}).logical_value());
    msg(gl, "GOTO", {5});
    ASSERT_TRUE(msg(gl, "COPYDB", {dir.file("REST.DBF"), Value(), Value(), Value(), Value(), Value(), true}).logical_value());
    {
        auto one = dbf::WorkArea::open(dir.file("ONE.DBF"), dbf::OpenOptions{false, true, true, "ONE"});
        ASSERT_EQ(one->lastrec(), 1u);
        EXPECT_EQ(std::string(one->get(1).string_value()), "C03   ");
        auto rest = dbf::WorkArea::open(dir.file("REST.DBF"), dbf::OpenOptions{false, true, true, "REST"});
        EXPECT_EQ(rest->lastrec(), 3u);
        EXPECT_EQ(std::string(rest->get(1).string_value()), "B02   ");
    }
    ASSERT_TRUE(msg(gl, "CLOSE").logical_value());
    EXPECT_FALSE(get(gl, "USED").logical_value());
    EXPECT_FALSE(msg(gl, "CLOSE").logical_value());  // a second close is harmless
}

// Parties as a clerk keys them: codes shorter than the field, blank codes,
// a code with an inner blank.
std::string parties(const TempDir& dir, const char* name) {
    std::string p = dir.file(name);
    dbf::Table::create(p, {{"CODE", 'C', 6, 0}, {"NAME", 'C', 12, 0}, {"TOWN", 'C', 8, 0}, {"BAL", 'N', 8, 2}});
    auto a = dbf::WorkArea::open(p, dbf::OpenOptions{false, false, true, "SETUP"});
    struct Row {
        const char *code, *name, *town;
        double bal;
    };
    const Row rows[] = {{"A1", "Shah", "Pune", 10},  {"", "Blank", "Pune", 20},  {"A 1", "Inner", "Goa", 30},
                        {"B2", "Mehta", "Pune", 40}, {"A1", "Shah two", "Goa", 50}, {"", "Blank two", "Goa", 60}};
    for (const Row& r : rows) {
        a->append();
        a->put(1, Value(r.code));
        a->put(2, Value(r.name));
        a->put(3, Value(r.town));
        a->put(4, Value(r.bal));
    }
    a->close();
    return p;
}

// The trimmed names of a table's records, in record order.
std::vector<std::string> names_in(const std::string& path) {
    auto a = dbf::WorkArea::open(path, dbf::OpenOptions{false, true, false, "NAMES"});
    std::vector<std::string> out;
    for (uint32_t r = 1; r <= a->lastrec(); ++r) {
        a->go_to(r);
        out.push_back(rt::alltrim(std::string(a->get(2).string_value())));
    }
    a->close();
    return out;
}

TEST_F(Classes, BulkMethodsHonourForAndWhileGivenAsTextOrBlock) {
    struct Case {
        const char* what;
        Value for_cond, while_cond;
        std::vector<std::string> names;  // the records the pass takes
    };
    const std::vector<Case> cases = {
        {"for text, short code", Value("CODE = 'A1'"), Value(), {"Shah", "Shah two"}},
        {"for text, blank code", Value("Empty(CODE)"), Value(), {"Blank", "Blank two"}},
        {"for text, inner blank", Value("Trim(CODE) == 'A 1'"), Value(), {"Inner"}},
        {"while text", Value(), Value("TOWN = 'Pune'"), {"Shah", "Blank"}},
        {"for and while texts", Value(".not. Empty(CODE)"), Value("BAL < 45"), {"Shah", "Inner", "Mehta"}},
        {"for block", Value(compile("Empty(CODE)")), Value(), {"Blank", "Blank two"}},
        {"while block", Value(), Value(compile("TOWN = 'Pune'")), {"Shah", "Blank"}},
        {"blank texts", Value("  "), Value(""), {"Shah", "Blank", "Inner", "Mehta", "Shah two", "Blank two"}},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const std::string file = parties(dir, "PARTY.DBF");
        Value t = Value(create("DBSERVER"_sym, {Value(file)}));
        ASSERT_TRUE(get(t, "USED").logical_value());
        msg(t, "GOTOP");
        EXPECT_EQ(msg(t, "COUNT", {c.for_cond, c.while_cond}).as_int(), static_cast<int64_t>(c.names.size()));
        msg(t, "GOTOP");
        const std::string out = dir.file("OUT" + std::to_string(++n) + ".DBF");
        ASSERT_TRUE(msg(t, "COPYDB", {Value(out), Value(), c.for_cond, c.while_cond}).logical_value());
        EXPECT_EQ(names_in(out), c.names);
        // Appended from PARTY, the conditions read the source's records.
        const std::string into = parties(dir, "INTO.DBF");
        Value i = Value(create("DBSERVER"_sym, {Value(into), Value(false)}));
        msg(i, "ZAP");
        ASSERT_TRUE(msg(i, "APPENDDB", {Value(file), Value(), c.for_cond, c.while_cond}).logical_value());
        msg(i, "CLOSE");
        EXPECT_EQ(names_in(into), c.names);
        msg(t, "GOTOP");
        ASSERT_TRUE(msg(t, "REPLACE", {Value("x"), sym("NAME"), c.for_cond, c.while_cond}).logical_value());
        msg(t, "CLOSE");
        const std::vector<std::string> after = names_in(file);
        EXPECT_EQ(static_cast<size_t>(std::count(after.begin(), after.end(), "x")), c.names.size());
    }
}

TEST_F(Classes, AForOrWhileTextThatDoesNotCompileOrCallsOutsideTheStoredSetTakesNoRecord) {
    TempDir dir;
    const std::string file = parties(dir, "PARTY.DBF");
    const std::string victim = dir.file("victim.txt");
    std::ofstream(victim) << "keep";
    std::vector<Error> errors;
    ErrorHandlerScope h([&](Error& e) {
        errors.push_back(e);
        return Value(false);
    });
    struct Case {
        Value for_cond, while_cond;
        bool refusal;  // else a syntax error
    };
    const Case cases[] = {
        {Value("FERASE('" + victim + "') == 0"), Value(), true},
        {Value(), Value("FERASE('" + victim + "') == 0 .or. .T."), true},
        {Value("CODE = "), Value(), false},
        {Value(), Value("TOWN = 'Pune' .and."), false},
    };
    Value t = Value(create("DBSERVER"_sym, {Value(file)}));
    Value into = Value(create("DBSERVER"_sym, {Value(parties(dir, "INTO.DBF")), Value(false)}));
    msg(into, "ZAP");
    for (const Case& c : cases) {
        errors.clear();
        const std::string out = dir.file("OUT.DBF");
        msg(t, "GOTOP");
        EXPECT_EQ(msg(t, "COUNT", {c.for_cond, c.while_cond}).as_int(), 0);
        EXPECT_FALSE(msg(t, "COPYDB", {Value(out), Value(), c.for_cond, c.while_cond}).logical_value());
        EXPECT_FALSE(msg(into, "APPENDDB", {Value(file), Value(), c.for_cond, c.while_cond}).logical_value());
        EXPECT_FALSE(msg(t, "REPLACE", {Value("x"), sym("NAME"), c.for_cond, c.while_cond}).logical_value());
        ASSERT_EQ(errors.size(), 4u);
        for (const Error& e : errors) {
            if (c.refusal) EXPECT_TRUE(is_stored_refusal(e)) << e.description;
            else EXPECT_EQ(e.gencode, EG_SYNTAX) << e.description;
        }
        EXPECT_FALSE(std::filesystem::exists(out));
        EXPECT_EQ(get(into, "RECCOUNT").as_int(), 0);
    }
    msg(t, "CLOSE");
    msg(into, "CLOSE");
    EXPECT_EQ(names_in(file), (std::vector<std::string>{"Shah", "Blank", "Inner", "Mehta", "Shah two", "Blank two"}));
    EXPECT_TRUE(std::filesystem::exists(victim));
}

TEST_F(Classes, DataFieldsGiveColumnsSecondNames) {
    TempDir dir;
    std::string p = ledger(dir);
    Value gl = Value(create("DBSERVER"_sym, {Value(p), false}));
    Value spec = Value(create("FIELDSPEC"_sym, {sym("AMOUNT"), "F", 12, 2}));
    Value df = Value(create("DATAFIELD"_sym, {sym("AMOUNT"), spec}));
    ASSERT_TRUE(msg(gl, "SETDATAFIELD", {3, df}).logical_value());
    msg(gl, "FIELDINFO", {5, 3, "AMOUNT"});
    msg(gl, "GOTOP");
    EXPECT_EQ(get(gl, "AMOUNT").number_value(), 100.5);
    EXPECT_EQ(msg(gl, "FIELDGET", {sym("GLAMOUNT")}).number_value(), 100.5);  // the stored name still works
    EXPECT_EQ(msg(gl, "FIELDSYM", {3}).symbol_value(), "AMOUNT"_sym);
    EXPECT_EQ(msg(gl, "FIELDSPEC", {"amount"}).object_value(), spec.object_value());
    EXPECT_EQ(std::string(msg(gl, "FIELDINFO", {2, sym("AMOUNT")}).string_value()), "F");
    // A text compiled while the server's area is current sees the alias too.
    msg(gl, "SELECT");
    EXPECT_EQ(eval(Value(compile("AMOUNT * 2"))).number_value(), 201);
    EXPECT_THROW(get(gl, "NOSUCHFIELD"), Error);
    // Its label renamed, the data field answers to the new name at once.
    assign(get(df, "HYPERLABEL"), "NAME"_sym, sym("TOTAL"));
    EXPECT_EQ(msg(gl, "FIELDGET", {sym("TOTAL")}).number_value(), 100.5);
    EXPECT_EQ(msg(gl, "FIELDGET", {Value("total ")}).number_value(), 100.5);
    EXPECT_EQ(msg(gl, "FIELDGET", {sym("GLAMOUNT")}).number_value(), 100.5);
    // Taken away, its name is gone; a data field set on another column
    // still answers to its own.
    Value df2 = Value(create("DATAFIELD"_sym, {sym("SECOND"), spec}));
    ASSERT_TRUE(msg(gl, "SETDATAFIELD", {2, df2}).logical_value());
    ASSERT_TRUE(msg(gl, "SETDATAFIELD", {3, Value()}).logical_value());
    EXPECT_TRUE(msg(gl, "FIELDGET", {sym("TOTAL")}).is_nil());
    EXPECT_EQ(msg(gl, "FIELDGET", {sym("SECOND")}).date_value(), ymd_to_day(2024, 4, 1));
    EXPECT_EQ(msg(gl, "FIELDGET", {sym("GLAMOUNT")}).number_value(), 100.5);
    ASSERT_TRUE(msg(gl, "SETDATAFIELD", {2, Value()}).logical_value());
    EXPECT_TRUE(msg(gl, "FIELDGET", {sym("SECOND")}).is_nil());
}

TEST_F(Classes, FailedOpenLeavesTheServerUnused) {
    TempDir dir;
    std::string p = ledger(dir);
    settings().lock_tries = 1;
    Value holder = Value(create("DBSERVER"_sym, {Value(p), false}));
    ASSERT_TRUE(get(holder, "USED").logical_value());
    std::vector<std::pair<int, int>> errors;
    ErrorHandlerScope h([&](Error& e) {
        errors.emplace_back(e.gencode, e.oscode);
        return Value(false);
    });
    Value other = Value(create("DBSERVER"_sym, {Value(p)}));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], std::make_pair(int(EG_OPEN), 32));  // sharing violation
    EXPECT_FALSE(get(other, "USED").logical_value());
    EXPECT_TRUE(dbf::neterr());
    EXPECT_TRUE(get(other, "EOF").logical_value());
    EXPECT_FALSE(msg(other, "GOTOP").logical_value());  // reported, answers FALSE
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[1].first, int(EG_NOTABLE));
    Value missing = Value(create("DBSERVER"_sym, {Value(dir.file("NOFILE.DBF"))}));
    EXPECT_FALSE(get(missing, "USED").logical_value());
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_EQ(errors[2], std::make_pair(int(EG_OPEN), 2));
}

// A file opened by its path through the typed call: shared or held alone,
// read only and with the driver as named; the run's settings for what is
// left out; a file that cannot be opened leaves the server unused, its
// failure reported as INIT's is.
TEST_F(Classes, ServerOpenedByPathTakesItsOptionsByName) {
    TempDir dir;
    const std::string p = ledger(dir);
    {
        Ref<DBSERVER> alone = dbf::open_server(p, {.shared = false, .readonly = true, .driver = " dbfcdx "});
        ASSERT_TRUE(alone && alone->used());
        EXPECT_FALSE(alone->area()->shared());
        EXPECT_TRUE(alone->area()->readonly());
        EXPECT_EQ(alone->driver_, "DBFCDX");
        EXPECT_EQ(get(Value(alone), "RECCOUNT").as_int(), 6);
        msg(Value(alone), "CLOSE");
    }
    settings().exclusive = true;
    settings().driver = "DBFCDX";
    {
        Ref<DBSERVER> plain = dbf::open_server(p);
        ASSERT_TRUE(plain && plain->used());
        EXPECT_FALSE(plain->area()->shared());
        EXPECT_FALSE(plain->area()->readonly());
        msg(Value(plain), "CLOSE");
    }
    settings().exclusive = false;
    {
        Ref<DBSERVER> shared = dbf::open_server(p, {.readonly = true});
        ASSERT_TRUE(shared && shared->used());
        EXPECT_TRUE(shared->area()->shared());
        msg(Value(shared), "CLOSE");
    }
    std::vector<int> errors;
    ErrorHandlerScope h([&](Error& e) {
        errors.push_back(e.oscode);
        return Value(false);
    });
    Ref<DBSERVER> missing = dbf::open_server(dir.file("NOFILE.DBF"), {.shared = true, .readonly = true});
    ASSERT_TRUE(missing);
    EXPECT_FALSE(missing->used());
    EXPECT_EQ(errors, std::vector<int>{2});
}

// Code that knows it holds a server calls the messages' typed members: on a
// server that is not open each answers FALSE and its failure reaches the
// handler once, named after its message, as the message's would.
TEST_F(Classes, TypedCallsOnAServerNotOpenAnswerFalseAndReportUnderTheirMessage) {
    TempDir dir;
    std::vector<Error> errors;
    ErrorHandlerScope h([&](Error& e) {
        errors.push_back(e);
        return Value(false);
    });
    Value held = Value(create("DBSERVER"_sym, {Value(dir.file("NOFILE.DBF"))}));
    auto& s = static_cast<DBSERVER&>(*held.object_value());
    ASSERT_FALSE(s.used());
    struct Case {
        const char* message;
        bool (*call)(DBSERVER&);
    };
    const Case cases[] = {
        {"GOTOP", [](DBSERVER& d) { return d.go_top(); }},
        {"GOBOTTOM", [](DBSERVER& d) { return d.go_bottom(); }},
        {"SEEK", [](DBSERVER& d) { return d.seek(Value("A01"), false); }},
        {"COMMIT", [](DBSERVER& d) { return d.commit(); }},
        {"RECALL", [](DBSERVER& d) { return d.recall(); }},
        {"DELETE", [](DBSERVER& d) { return d.delete_record(); }},
        {"ZAP", [](DBSERVER& d) { return d.zap(); }},
        {"RLOCK", [](DBSERVER& d) { return d.rlock(); }},
        {"UNLOCK", [](DBSERVER& d) { return d.unlock(2); }},
        {"ORDERTOPSCOPE", [](DBSERVER& d) { return d.set_top_scope(Value("A01")); }},
        {"ORDERBOTTOMSCOPE", [](DBSERVER& d) { return d.set_bottom_scope(Value()); }},
        {"DELETEORDER", [](DBSERVER& d) { return d.delete_order(Value("GL_AC")); }},
        {"CLEARRELATION", [](DBSERVER& d) { return d.clear_relation(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        errors.clear();
        EXPECT_FALSE(c.call(s));
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0].gencode, int(EG_NOTABLE));
        EXPECT_EQ(errors[0].operation, std::string("DBSERVER:") + c.message);
    }
    errors.clear();
    EXPECT_EQ(s.indexord(), 0);
    EXPECT_TRUE(s.filter().is_nil());
    EXPECT_EQ(s.reccount(), 0);
    EXPECT_FALSE(s.deleted());
    EXPECT_EQ(s.fcount(), 0);
    EXPECT_EQ(s.field_name(Value(1)), "");
    EXPECT_TRUE(s.field_spec(Value("GLDATE")).is_nil());
    EXPECT_EQ(s.dbstruct().size(), 0u);
    EXPECT_TRUE(s.order_key_value().is_nil());
    EXPECT_FALSE(rt::is_true(s.CLOSE()));  // it was not open
    EXPECT_TRUE(errors.empty());
}

// The typed members of the field layout, the locks, the scopes and the
// orders answer as their messages do on the same server, and tell its
// clients what the messages tell them.
TEST_F(Classes, LibraryMessagesAsTypedMembersAnswerAsTheirMessages) {
    TempDir dir;
    const Watched w = watched(ledger(dir), true);
    const Value& gl = w.server;
    DBSERVER& s = w.s();
    TESTCLIENT* c = &w.c();
    ASSERT_TRUE(s.used() && s.area()->shared());

    EXPECT_EQ(s.fcount(), 4);
    EXPECT_EQ(get(gl, "FCOUNT").as_int(), s.fcount());
    for (const Value& f : {Value(2), Value("glnarr"), sym("GLAMOUNT"), Value(9)})
        EXPECT_EQ(s.field_name(f), rt::string_or_empty(msg(gl, "FIELDNAME", {f})));
    EXPECT_EQ(s.field_name(Value(2)), "GLDATE");
    const Value spec = s.field_spec(Value("GLAMOUNT"));
    ASSERT_TRUE(spec.is_object());
    EXPECT_EQ(spec.object_value(), msg(gl, "FIELDSPEC", {"GLAMOUNT"}).object_value());
    EXPECT_EQ(static_cast<FIELDSPEC*>(spec.object_value())->decimals(), 2);
    const rt::Array layout = s.dbstruct();
    ASSERT_EQ(layout.size(), 4u);
    EXPECT_EQ(rt::string_or_empty(layout.get(1).array_value().get(1)), "GLACISNO");
    EXPECT_EQ(get(gl, "DBSTRUCT").array_value().size(), layout.size());

    // The key of the controlling order, and its rows bounded by the scopes.
    ASSERT_TRUE(s.go_top());
    EXPECT_EQ(rt::string_or_empty(s.order_key_value()), "A01   20240401");
    EXPECT_EQ(rt::string_or_empty(get(gl, "ORDERKEYVAL")), "A01   20240401");
    auto rows = [&] {
        long n = 0;
        for (s.go_top(); !s.rows_eof(); s.rows_skip(1, nullptr)) ++n;
        return n;
    };
    EXPECT_TRUE(s.set_top_scope(Value("B02")));
    EXPECT_TRUE(s.set_bottom_scope(Value("B02")));
    EXPECT_EQ(rt::string_or_empty(get(gl, "ORDERTOPSCOPE")), "B02");
    EXPECT_EQ(rt::string_or_empty(get(gl, "ORDERBOTTOMSCOPE")), "B02");
    EXPECT_EQ(rows(), 2);
    EXPECT_TRUE(s.set_top_scope(Value()));
    EXPECT_TRUE(s.set_bottom_scope(Value()));
    EXPECT_TRUE(get(gl, "ORDERTOPSCOPE").is_nil());
    EXPECT_EQ(rows(), 6);

    // RLOCK() takes the current row in place of the others held, RLOCK(n)
    // adds a row; UNLOCK(n) lets one go, UNLOCK() all.
    auto held = [&] {
        std::vector<uint32_t> r = s.area()->locked_records();
        std::sort(r.begin(), r.end());
        return r;
    };
    s.rows_goto(3, nullptr);
    EXPECT_TRUE(s.rlock());
    EXPECT_TRUE(s.rlock(5));
    EXPECT_EQ(held(), (std::vector<uint32_t>{3, 5}));
    s.rows_goto(1, nullptr);
    EXPECT_TRUE(s.rlock());
    EXPECT_EQ(held(), (std::vector<uint32_t>{1}));
    EXPECT_TRUE(msg(gl, "RLOCK", {4}).logical_value());
    EXPECT_TRUE(s.unlock(1));
    EXPECT_EQ(held(), (std::vector<uint32_t>{4}));
    EXPECT_TRUE(s.rlock(6));
    EXPECT_TRUE(s.unlock());
    EXPECT_TRUE(held().empty());

    // The deletion mark of the current row, under its lock.
    s.rows_goto(2, nullptr);
    ASSERT_TRUE(s.rlock());
    c->seen.clear();
    EXPECT_TRUE(s.delete_record());
    EXPECT_TRUE(s.deleted());
    EXPECT_EQ(c->seen, (std::vector<int>{kNotifyDelete}));
    EXPECT_TRUE(s.unlock());

    // An order taken out of the index: once, then there is none.
    EXPECT_TRUE(s.delete_order(Value("GL_DT")));
    EXPECT_FALSE(s.delete_order(Value("GL_DT")));
    EXPECT_FALSE(msg(gl, "SETORDER", {"GL_DT"}).logical_value());
    c->seen.clear();
    EXPECT_TRUE(s.clear_relation());
    EXPECT_EQ(c->seen, (std::vector<int>{kNotifyRelationChange}));
    EXPECT_TRUE(rt::is_true(s.CLOSE()));
    EXPECT_FALSE(s.used());
    EXPECT_EQ(c->seen, (std::vector<int>{kNotifyRelationChange, kNotifyClose}));
}

TEST_F(Classes, ZapAsATypedMemberEmptiesTheTableAndItsIndex) {
    TempDir dir;
    const std::string p = ledger(dir);
    const Watched w = watched(p, false);
    DBSERVER& s = w.s();
    TESTCLIENT* c = &w.c();
    EXPECT_TRUE(s.zap());
    EXPECT_EQ(s.reccount(), 0);
    EXPECT_EQ(c->seen, (std::vector<int>{kNotifyFileChange}));
    EXPECT_FALSE(s.seek(Value("A01"), false));
    s.CLOSE();
    auto a = dbf::WorkArea::open(p, dbf::OpenOptions{false, true, true, "CHECK"});
    EXPECT_EQ(a->lastrec(), 0u);
    a->close();
}

TEST_F(Classes, RowCountAndDeletionMarkAsTypedMembersAnswerAsTheirMessages) {
    TempDir dir;
    std::string p = ledger(dir);
    TESTCLIENT::static_class();
    Value gl = Value(create("DBSERVER"_sym, {Value(p), false}));
    auto& s = static_cast<DBSERVER&>(*gl.object_value());
    Value client = Value(create("TESTCLIENT"_sym));
    msg(gl, "REGISTERCLIENT", {client});
    auto* c = static_cast<TESTCLIENT*>(client.object_value());
    EXPECT_EQ(s.reccount(), 6);
    EXPECT_EQ(get(gl, "RECCOUNT").as_int(), s.reccount());
    EXPECT_EQ(get(gl, "LASTREC").as_int(), s.reccount());
    msg(gl, "GOTO", {3});
    ASSERT_TRUE(msg(gl, "DELETE").logical_value());
    EXPECT_TRUE(s.deleted());
    EXPECT_TRUE(get(gl, "DELETED").logical_value());
    c->seen.clear();
    EXPECT_TRUE(s.recall());
    EXPECT_FALSE(s.deleted());
    EXPECT_FALSE(msg(gl, "DELETED").logical_value());
    EXPECT_EQ(c->seen, (std::vector<int>{kNotifyRecordChange}));
    EXPECT_EQ(get(gl, "RECNO").as_int(), 3);
    EXPECT_EQ(s.reccount(), 6);  // a recall adds no row
}

namespace {
// A derived server that opens its own file and keeps its errors to itself.
class MYSERVER : public DBSERVER {
    RT_CLASS(MYSERVER)
public:
    std::vector<std::string> errors;
    std::string folder;
    Value INIT(Args a) {
        folder = std::string(a[0].string_value());
        return DBSERVER::INIT({Value(folder + "/GRLEDGER.DBF"), a[1]});
    }
    Value on_error(Error& e) override {
        errors.push_back(e.text());
        return Value(false);
    }
};
}  // namespace

const Class& MYSERVER::static_class() {
    static const Class& c =
        ClassDef<MYSERVER>("MYSERVER", DBSERVER::static_class()).creatable().method("INIT", &MYSERVER::INIT).build();
    return c;
}

TEST_F(Classes, DerivedServersOverrideOpeningAndErrors) {
    TempDir dir;
    ledger(dir);
    MYSERVER::static_class();
    Value s = Value(create("MYSERVER"_sym, {Value(dir.path()), true}));
    ASSERT_TRUE(get(s, "USED").logical_value());
    EXPECT_TRUE(is_instance_of(*s.object_value(), "DBSERVER"_sym));
    EXPECT_TRUE(is_instance_of(*s.object_value(), "DATASERVER"_sym));
    EXPECT_EQ(std::string(get(s, "GLACISNO").string_value()), "A01   ");
    EXPECT_FALSE(msg(s, "PACK").logical_value());  // shared: refused, reported to the server
    auto* my = static_cast<MYSERVER*>(s.object_value());
    ASSERT_EQ(my->errors.size(), 1u);
    EXPECT_NE(my->errors[0].find("Exclusive"), std::string::npos);
}

TEST_F(Classes, NotificationsNestAndRelationsFollow) {
    TempDir dir;
    std::string p = ledger(dir);
    TESTCLIENT::static_class();
    Value gl = Value(create("DBSERVER"_sym, {Value(p)}));
    Value client = Value(create("TESTCLIENT"_sym));
    msg(gl, "REGISTERCLIENT", {client});
    auto* c = static_cast<TESTCLIENT*>(client.object_value());
    msg(gl, "SKIP");
    EXPECT_EQ(c->seen.size(), 1u);
    msg(gl, "SUSPENDNOTIFICATION");
    msg(gl, "SUSPENDNOTIFICATION");
    msg(gl, "SKIP");
    msg(gl, "GOTOP");
    msg(gl, "RESETNOTIFICATION");
    EXPECT_EQ(c->seen.size(), 1u);
    msg(gl, "RESETNOTIFICATION");
    ASSERT_EQ(c->seen.size(), 2u);
    EXPECT_EQ(c->seen.back(), kNotifyFileChange);  // one repaint after the last reset
    msg(gl, "UNREGISTERCLIENT", {client});
    msg(gl, "SKIP");
    EXPECT_EQ(c->seen.size(), 2u);

    // A selective relation shows only the child's rows of the parent's key.
    std::string q = dir.file("ACCOUNTS.DBF");
    dbf::Table::create(q, {{"ACISNO", 'C', 6, 0}});
    Value acc = Value(create("DBSERVER"_sym, {Value(q), false}));
    for (const char* a : {"A01", "B02", "C03"}) {
        msg(acc, "APPEND");
        assign(acc, "ACISNO"_sym, Value(a));
    }
    msg(acc, "COMMIT");
    msg(gl, "SETORDER", {"GL_AC"});
    ASSERT_TRUE(msg(acc, "SETSELECTIVERELATION", {gl, sym("ACISNO")}).logical_value());
    EXPECT_EQ(get(acc, "RELATIONCHILDREN").array_value().size(), 1u);
    msg(acc, "GOTO", {2});
    int rows = 0;
    for (msg(gl, "GOTOP"); !get(gl, "EOF").logical_value(); msg(gl, "SKIP")) {
        EXPECT_EQ(std::string(get(gl, "GLACISNO").string_value()), "B02   ");
        ++rows;
    }
    EXPECT_EQ(rows, 2);
    msg(acc, "CLEARRELATION");
    EXPECT_EQ(get(acc, "RELATIONCHILDREN").array_value().size(), 0u);
}

TEST_F(Classes, FieldSpecsPicturesAndValidations) {
    Value c10 = Value(create("FIELDSPEC"_sym, {"Name", "C", 10, 0}));
    EXPECT_EQ(std::string(get(c10, "PICTURE").string_value()), "XXXXXXXXXX");
    EXPECT_EQ(get(c10, "NAME").symbol_value(), "NAME"_sym);
    EXPECT_EQ(std::string(get(get(c10, "HYPERLABEL"), "CAPTION").string_value()), "Name");
    Value n82 = Value(create("FIELDSPEC"_sym, {sym("QTY"), "N", 8, 2}));
    EXPECT_EQ(std::string(get(n82, "PICTURE").string_value()), "#####.##");
    Value d = Value(create("DATEFS"_sym, {sym("DT")}));
    EXPECT_EQ(std::string(get(d, "VALTYPE").string_value()), "D");
    EXPECT_EQ(get(d, "LENGTH").number_value(), 8);
    EXPECT_EQ(std::string(get(d, "PICTURE").string_value()), "@D");
    EXPECT_EQ(std::string(msg(d, "TRANSFORM", {Value::date(ymd_to_day(2014, 4, 5))}).string_value()), "05/04/2014");
    Value l = Value(create("LOGICFS"_sym, {sym("OK")}));
    EXPECT_EQ(std::string(get(l, "VALTYPE").string_value()), "L");
    EXPECT_EQ(std::string(get(l, "PICTURE").string_value()), "L");
    assign(n82, "PICTURE"_sym, Value("9999.99"));
    EXPECT_EQ(std::string(get(n82, "PICTURE").string_value()), "9999.99");

    // Specs of more kinds than a report uses at once, asked in two rounds
    // and after a change of length and decimals: each keeps its own default.
    struct Kind {
        const char* type;
        int length, decimals;
    };
    std::vector<Kind> kinds;
    for (int n = 1; n <= 12; ++n) kinds.push_back({"C", n, 0});
    for (int n = 4; n <= 12; ++n) kinds.push_back({"N", n, n % 3});
    kinds.push_back({"F", 6, 6});
    kinds.push_back({"D", 8, 0});
    kinds.push_back({"L", 1, 0});
    auto expected = [](const std::string& type, int length, int decimals) {
        if (type == "D") return std::string("@D");
        if (type == "L") return std::string("L");
        if (type == "C") return std::string(static_cast<size_t>(length), 'X');
        std::string p(static_cast<size_t>(length), '#');
        if (decimals > 0 && decimals < length) p[static_cast<size_t>(length - decimals - 1)] = '.';
        return p;
    };
    std::vector<Value> specs;
    for (const Kind& k : kinds)
        specs.push_back(Value(create("FIELDSPEC"_sym, {sym("F"), k.type, k.length, k.decimals})));
    for (int round = 0; round < 2; ++round)
        for (size_t i = 0; i < specs.size(); ++i)
            EXPECT_EQ(std::string(get(specs[i], "PICTURE").string_value()),
                      expected(kinds[i].type, kinds[i].length, kinds[i].decimals))
                << kinds[i].type << kinds[i].length << "," << kinds[i].decimals << " round " << round;
    msg(specs[2], "SETLENGTH", {7});
    EXPECT_EQ(std::string(get(specs[2], "PICTURE").string_value()), "XXXXXXX");
    EXPECT_EQ(std::string(get(specs[1], "PICTURE").string_value()), "XX");
    msg(specs[15], "SETDECIMALS", {0});
    EXPECT_EQ(std::string(get(specs[15], "PICTURE").string_value()), "#######");
    EXPECT_EQ(std::string(msg(specs[3], "TRANSFORM", {Value("ABCDEFG")}).string_value()), "ABCD");

    // Whether a spec's picture is X alone over its length, told without the
    // default made: the answer its picture's own text gives, for defaults of
    // every kind and for pictures set.
    auto all_x = [](const Value& spec) {
        const std::string p(get(spec, "PICTURE").string_value());
        return !p.empty() && static_cast<double>(p.size()) == get(spec, "LENGTH").number_value() &&
               p.find_first_not_of('X') == std::string::npos;
    };
    auto x_picture = [](const Value& spec) { return dynamic_cast<FIELDSPEC&>(*spec.object_value()).x_picture(); };
    for (size_t i = 0; i < specs.size(); ++i) EXPECT_EQ(x_picture(specs[i]), all_x(specs[i])) << i;
    EXPECT_TRUE(x_picture(specs[2]));  // C of 7 after SETLENGTH
    for (const char* set : {"XXXXXXX", "XXXX", "@!", "XXXXXXXX", "XXXXXXx"}) {
        assign(specs[2], "PICTURE"_sym, Value(set));
        EXPECT_EQ(x_picture(specs[2]), std::string(set) == "XXXXXXX") << set;
        EXPECT_EQ(x_picture(specs[2]), all_x(specs[2])) << set;
    }
    assign(specs[15], "PICTURE"_sym, Value("XXXXXXX"));  // X over a number's length
    EXPECT_TRUE(x_picture(specs[15]));

    // Range, type, width and a validation block.
    Value days = Value(create("FIELDSPEC"_sym, {sym("CRDAYS"), "N", 3, 0}));
    Value msgl = Value(create("HYPERLABEL"_sym, {sym("NUMERIC3"), "Numeric3", "Negative Credit Days Not Allowed"}));
    msg(days, "SETRANGE", {0, Value(), msgl});
    EXPECT_TRUE(msg(days, "PERFORMVALIDATIONS", {0}).logical_value());
    EXPECT_TRUE(msg(days, "VALIDATE", {999}).logical_value());
    EXPECT_FALSE(msg(days, "PERFORMVALIDATIONS", {-1}).logical_value());
    EXPECT_EQ(std::string(get(get(days, "STATUS"), "DESCRIPTION").string_value()), "Negative Credit Days Not Allowed");
    msg(days, "CLEARSTATUS");
    EXPECT_TRUE(get(days, "STATUS").is_nil());
    EXPECT_FALSE(msg(days, "PERFORMVALIDATIONS", {1000}).logical_value());  // wider than 3 positions
    EXPECT_FALSE(msg(days, "PERFORMVALIDATIONS", {"1"}).logical_value());   // not a number
    EXPECT_FALSE(msg(c10, "PERFORMVALIDATIONS", {"eleven chars"}).logical_value());
    msg(c10, "SETVALIDATION", {Value(make_block([](Args a) { return Value(a[0].string_value().find('!') == std::string::npos); }))});
    EXPECT_FALSE(msg(c10, "PERFORMVALIDATIONS", {"bang!"}).logical_value());
    EXPECT_TRUE(msg(c10, "GETVALIDATION").is_block());
    EXPECT_THROW(assign(c10, "HYPERLABEL"_sym, Value("not a label")), Error);
}

TEST_F(Classes, FileSpecsCreateTablesAndOrders) {
    TempDir dir;
    Value fs = Value(create("DBFILESPEC"_sym, {Value(dir.file("NEW.DBF"))}));
    EXPECT_EQ(std::string(get(fs, "FILENAME").string_value()), "NEW");
    EXPECT_EQ(std::string(get(fs, "EXTENSION").string_value()), ".DBF");
    EXPECT_FALSE(msg(fs, "FIND").logical_value());
    Array st{Value(Array{"CODE", "C", 5, 0}), Value(Array{"RATE", "F", 9, 3}), Value(Array{"NOTE", "M", 10, 0})};
    ASSERT_TRUE(msg(fs, "CREATE", {Value(), Value(st)}).logical_value());
    EXPECT_TRUE(msg(fs, "FIND").logical_value());
    Value got = get(fs, "DBSTRUCT");
    ASSERT_EQ(got.array_value().size(), 3u);
    EXPECT_EQ(std::string(got.array_value().at(2).array_value().at(2).string_value()), "F");
    // A copy with another file name (as the principal prefix is applied).
    Value copy = Value(clone(*fs.object_value()));
    assign(copy, "FILENAME"_sym, Value("2NEW"));
    EXPECT_EQ(std::string(get(copy, "FULLPATH").string_value()), dir.file("2NEW.DBF"));
    EXPECT_EQ(std::string(get(fs, "FULLPATH").string_value()), dir.file("NEW.DBF"));

    Value os = Value(create("ORDERSPEC"_sym, {fs}));
    assign(os, "ORDERNAME"_sym, Value("CODE"));
    assign(os, "EXPRESSION"_sym, Value("CODE"));
    ASSERT_TRUE(msg(os, "CREATE").logical_value());
    Value srv = Value(create("DBSERVER"_sym, {fs}));
    ASSERT_TRUE(get(srv, "USED").logical_value());
    EXPECT_EQ(std::string(msg(srv, "ORDERINFO", {5}).string_value()), "CODE");
    EXPECT_EQ(std::string(msg(srv, "INDEXKEY").string_value()), "CODE");
}

// A table cut short under its index: an ordered walk meets a row the file no
// longer holds. With the error let pass (the handler answers default), a loop
// that goes on without looking at the move's answer ends at that move, in
// either direction, instead of standing on the row before it for ever.
TEST_F(Classes, AWalkThatDoesNotLookAtAFailedMoveEndsThere) {
    struct Case {
        const char* what;
        const char* first;  // GOTOP or GOBOTTOM
        int step;
        std::vector<std::string> read;  // the rows the walk reads before it fails
    };
    const Case cases[] = {
        {"forward", "GOTOP", 1, {"entry 1", "entry 3"}},
        {"backward", "GOBOTTOM", -1, {"entry 4"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const std::string file = ledger(dir);
        // 60 bytes: the end mark, the sixth row and part of the fifth.
        std::filesystem::resize_file(file, std::filesystem::file_size(file) - 60);
        std::vector<Error> errors;
        ErrorHandlerScope h([&](Error& e) {
            errors.push_back(e);
            return Value(false);
        });
        Value gl = Value(create("DBSERVER"_sym, {Value(file)}));
        ASSERT_TRUE(msg(gl, "SETORDER", {"GL_AC"}).logical_value());
        errors.clear();
        std::vector<std::string> read;
        ::alarm(30);  // a walk that stays on one row never ends: the alarm ends the test
        for (msg(gl, c.first); !get(gl, c.step > 0 ? "EOF" : "BOF").logical_value(); msg(gl, "SKIP", {c.step})) {
            read.push_back(rt::alltrim(std::string(msg(gl, "FIELDGET", {sym("GLNARR")}).string_value())));
            ASSERT_LT(read.size(), 10u);
        }
        ::alarm(0);
        EXPECT_EQ(read, c.read);
        ASSERT_EQ(errors.size(), 1u) << "the failed move is told once";
        EXPECT_NE(errors[0].description.find("Run Indexing"), std::string::npos) << errors[0].description;
        // Outside the rows, at both ends: a walk of either kind ends here.
        EXPECT_TRUE(get(gl, "EOF").logical_value());
        EXPECT_TRUE(get(gl, "BOF").logical_value());
        // The server is still usable: a seek of a row the file holds finds it.
        EXPECT_TRUE(msg(gl, "SEEK", {Value("C03")}).logical_value());
        EXPECT_EQ(rt::alltrim(std::string(msg(gl, "FIELDGET", {sym("GLNARR")}).string_value())), "entry 4");
        msg(gl, "CLOSE");
    }
}

// Where a stored text leaves a table it was handed, and what it did to its
// notifications, hold for the text's run and go back when the run ends, on
// every road a text moves a table by; the program's own moves stay.
TEST_F(Classes, WhereAStoredTextLeftATableGoesBackWithItsRun) {
    TempDir dir;
    std::string p = ledger(dir);
    TESTCLIENT::static_class();
    Value gl = Value(create("DBSERVER"_sym, {Value(p)}));
    dyn::PrivateFrame frame;
    frame.declare(Symbol("OGL"), gl);
    CompileOptions o;
    o.stored = stored_origin("print format 7, block Lines");
    auto at = [&] {
        return std::to_string(get(gl, "RECNO").as_int()) + (get(gl, "EOF").logical_value() ? " eof" : "") +
               (get(gl, "BOF").logical_value() ? " bof" : "") + (get(gl, "FOUND").logical_value() ? " found" : "");
    };
    const char* moves[] = {"OGL:Skip(2)",          "GRLEDGER->(DBSKIP(2))",  "GRLEDGER->(DBGOTOP())",
                           "OGL:GoBottom()",       "OGL:Seek('C03')",        "GRLEDGER->(DBSEEK('ZZZ'))",
                           "GRLEDGER->(DBGOTO(99))", "OGL:Skip(-9)",         "GRLEDGER->(DBEVAL({|| .T.}))",
                           "OGL:SetOrder(0), OGL:GoTo(5)"};
    auto stand = [&](char start) {
        msg(gl, "SETORDER", {1});
        if (start == 'G') msg(gl, "GOTO", {3});
        else if (start == 'S') msg(gl, "SEEK", {Value("B02")});
        else msg(gl, "GOTO", {99});
    };
    for (char start : {'G', 'S', 'E'}) {
        stand(start);
        const std::string before = at();
        for (const char* text : moves) {
            SCOPED_TRACE(std::string(1, start) + ": " + text);
            compile(text)->eval({});
            const std::string moved = at();
            stand(start);
            compile(text, o)->eval({});
            EXPECT_EQ(at(), before) << "a text's run of its own";
            {
                StoredRunScope run;
                compile(text, o)->eval({});
                EXPECT_EQ(at(), moved) << "the run's later texts see where it went";
            }
            EXPECT_EQ(at(), before);
            EXPECT_EQ(get(gl, "INDEXORD").as_int(), 1);
        }
    }
    // The program's own moves in a run are its own.
    {
        StoredRunScope run;
        msg(gl, "GOTO", {2});
    }
    EXPECT_EQ(at(), "2");

    // Notifications a text suspends, or the program's suspension a text
    // resets, are as they were when its run ends.
    Value client = Value(create("TESTCLIENT"_sym));
    msg(gl, "REGISTERCLIENT", {client});
    auto* c = static_cast<TESTCLIENT*>(client.object_value());
    auto* server = static_cast<DATASERVER*>(gl.object_value());
    compile("OGL:SuspendNotification(), OGL:SuspendNotification(), OGL:Skip()", o)->eval({});
    EXPECT_EQ(server->suspended(), 0);
    ASSERT_EQ(c->seen, std::vector<int>{kNotifyFileChange}) << "told once of the file, as a last reset tells";
    msg(gl, "SKIP");
    EXPECT_EQ(c->seen.size(), 2u) << "the program's clients hear of its moves again";
    msg(gl, "SUSPENDNOTIFICATION");
    compile("OGL:ResetNotification(), OGL:ResetNotification(), OGL:Skip()", o)->eval({});
    EXPECT_EQ(server->suspended(), 1);
    const size_t heard = c->seen.size();
    msg(gl, "SKIP");
    EXPECT_EQ(c->seen.size(), heard) << "the program's suspension holds again";
    msg(gl, "RESETNOTIFICATION");
    // Nor does a text tell the clients that the table closed, which would
    // have them let go of it; other news still reaches them.
    c->seen.clear();
    try {
        compile("OGL:Notify(2)", o)->eval({});
        ADD_FAILURE() << "no refusal";
    } catch (const Error& e) {
        EXPECT_TRUE(is_stored_refusal(e)) << e.description;
        EXPECT_NE(e.description.find("print format 7, block Lines"), std::string::npos) << e.description;
    }
    compile("OGL:Notify(10)", o)->eval({});
    EXPECT_EQ(c->seen, std::vector<int>{kNotifyFileChange});
    msg(gl, "NOTIFY", {Value(static_cast<int64_t>(kNotifyClose))});
    EXPECT_EQ(c->seen.back(), kNotifyClose) << "the program's own close is told";
    msg(gl, "UNREGISTERCLIENT", {client});
}

// What a stored text sets of the settings of a table's field it was handed
// holds for its run and goes back when the run ends: the table's windows
// check and show the field as before. The program's own settings stay.
TEST_F(Classes, WhatAStoredTextSetsOfATablesFieldSpecGoesBackWithItsRun) {
    TempDir dir;
    std::string p = ledger(dir);
    Value gl = Value(create("DBSERVER"_sym, {Value(p)}));
    dyn::PrivateFrame frame;
    frame.declare(Symbol("OGL"), gl);
    CompileOptions o;
    o.stored = stored_origin("report definition PWN, note R");
    Value spec = msg(gl, "FIELDSPEC", {Value(1)});
    auto state = [&] {
        return std::to_string(get(spec, "LENGTH").as_int()) + " " + std::string(get(spec, "PICTURE").as_string()) + " " +
               (msg(spec, "PERFORMVALIDATIONS", {Value("A01")}).logical_value() ? "valid" : "refused");
    };
    const std::string before = state();
    ASSERT_EQ(before, "6 XXXXXX valid");
    const char* texts[] = {"OGL:FieldSpec(1):SetLength(1)", "OGL:FieldSpec('GLACISNO'):Picture := '!!'",
                           "OGL:FieldSpec(1):SetValidation({|| .F.})", "OGL:FieldSpec(1):SetRequired(.T.), OGL:FieldSpec(1):SetRange('X', 'Y')"};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        compile(text, o)->eval({});
        EXPECT_EQ(state(), before);
        {
            StoredRunScope run;
            compile(text, o)->eval({});
            EXPECT_NE(state(), before) << "the run's later texts see what it set";
        }
        EXPECT_EQ(state(), before);
    }
    msg(spec, "SETLENGTH", {Value(3)});
    {
        StoredRunScope run;
        compile("OGL:FieldSpec(1):SetLength(9)", o)->eval({});
    }
    EXPECT_EQ(get(spec, "LENGTH").as_int(), 3);
}

// An error a stored text's run meets on a table the program handed it is
// the run's: the table's status is the program's again when the run ends,
// also after an error of its own; the program's own error stays.
TEST_F(Classes, AHandedTablesStatusKeepsNoErrorOfAStoredTextsRun) {
    TempDir dir;
    std::string p = ledger(dir);
    Value gl = Value(create("DBSERVER"_sym, {Value(p)}));
    ASSERT_TRUE(get(gl, "STATUS").is_nil());
    dyn::PrivateFrame frame;
    frame.declare("T"_sym, gl);
    CompileOptions o;
    o.stored = stored_origin("print format 2, block Lines");
    {
        StoredRunScope run;
        try {
            compile("T:Locate({|| 1 / 0 = 1})", o)->eval({});
        } catch (const Error&) {
        }
        // The run's later texts see it.
        EXPECT_FALSE(get(gl, "STATUS").is_nil());
    }
    EXPECT_TRUE(get(gl, "STATUS").is_nil());
    try {
        compile("T:Locate({|| 1 / 0 = 1})")->eval({});
    } catch (const Error&) {
    }
    EXPECT_FALSE(get(gl, "STATUS").is_nil());
}

// A memo whose length the file gives, far past a stored text's budget, is
// refused by the run's budget before it is read: a child process with no
// more address space beyond what it holds than the budget and 96 MB reads
// a memo of 200 MB (a sparse file) through a stored text, from an FPT and
// from a dBase III DBT.
namespace {
[[noreturn]] void read_big_memo(const std::string& table) {
    constexpr size_t kBudget = size_t(32) << 20;
    StoredBoundsScope bounds({.memory = kBudget, .time = std::chrono::milliseconds(60000)});
    dyn::PrivateFrame frame;
    frame.declare(Symbol("OMEMO"), Value(create("DBSERVER"_sym, {Value(table)})));
    CompileOptions o;
    o.stored = stored_origin("print format 7, block Lines");
    const Ref<Block> text = compile("OMemo:GoTop(), Len(OMemo:FieldGet(2))", o);
    storedtest::limit_address_space(kBudget + (size_t(96) << 20));
    int code = 1;
    try {
        text->eval({});
    } catch (const Error& e) {
        std::fprintf(stderr, "%s\n", e.description.c_str());
        code = e.description == "The run of print format 7, block Lines was stopped: it needs more than 32 MB of memory" ? 0 : 2;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        code = 3;
    }
    std::_Exit(code);
}
}  // namespace

TEST_F(Classes, AMemoPastAStoredTextsBudgetIsRefusedBeforeItIsRead) {
    constexpr uint32_t kLength = 200'000'000;
    TempDir dir;
    // An FPT: the first memo's length made 200 MB, the file extended over it.
    const std::string fpt_table = dir.file("NOTES.DBF");
    dbf::Table::create(fpt_table, {{"CODE", 'C', 4, 0}, {"NOTE", 'M', 10, 0}});
    {
        auto a = dbf::WorkArea::open(fpt_table, dbf::OpenOptions{false, false, true, "SETUP"});
        a->append();
        a->put(1, Value("A01"));
        a->put(2, Value("short"));
        a->close();
    }
    const std::string fpt = dir.file("NOTES.FPT");
    std::string memo = dbf::test::read_file(fpt);
    ASSERT_GE(memo.size(), 520u);
    const unsigned char be[4] = {kLength >> 24 & 0xff, kLength >> 16 & 0xff, kLength >> 8 & 0xff, kLength & 0xff};
    std::memcpy(memo.data() + 512 + 4, be, 4);
    memo.resize(520);
    dbf::test::write_file(fpt, memo);
    std::filesystem::resize_file(fpt, 520 + uint64_t(kLength));
    // A DBT: a text of 200 MB with no end mark before the end of the file.
    const std::string dbt_table = dir.file("OLD.DBF");
    std::string hdr(32 + 2 * 32 + 1, '\0');
    hdr[0] = static_cast<char>(0x83);
    hdr[4] = 1;
    hdr[8] = static_cast<char>(hdr.size());
    hdr[10] = 1 + 4 + 10;
    std::memcpy(&hdr[32], "CODE", 4);
    hdr[32 + 11] = 'C';
    hdr[32 + 16] = 4;
    std::memcpy(&hdr[64], "NOTES", 5);
    hdr[64 + 11] = 'M';
    hdr[64 + 16] = 10;
    hdr.back() = 0x0D;
    dbf::test::write_file(dbt_table, hdr + " AAAA         1\x1A");
    std::string dbt(512, '\0');
    dbt[0] = 2;
    dbt += "x";
    dbf::test::write_file(dir.file("OLD.DBT"), dbt);
    std::filesystem::resize_file(dir.file("OLD.DBT"), 512 + uint64_t(kLength));
    for (const std::string& table : {fpt_table, dbt_table}) {
        SCOPED_TRACE(table);
        EXPECT_EXIT(read_big_memo(table), ::testing::ExitedWithCode(0), "");
    }
}
