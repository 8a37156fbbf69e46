// The transaction-log browser: the log of one document type or one
// document, the verify command and the removal window.
#include "ui/core/trnlogbrowser.h"

#include "core/dbfserver.h"
#include "core/globalconst.h"
#include "core/globaltable.h"
#include "platform/dbf/workarea.h"
#include "core/testtables.h"
#include "core/trnlog.h"
#include "platform/gui/grid.h"
#include "platform/runtime/date.h"
#include "platform/runtime/functions.h"
#include "ui/grid/browser.h"
#include "ui/testkit.h"
#include "util/testkit.h"

using namespace uitest;
using rt::Value;

namespace {

class LogBrowser : public UiFixture {
protected:
    testkit::TempDir dir;
    rt::Ref<DBFSERVER> doc;
    rt::Ref<TRNLOG> log;

    void SetUp() override {
        testtables::register_test_tables();
        rt::settings().default_dir = dir.win();
        auto g = rt::ref_cast<GLOBALCONSTCLASS>(rt::create("GLOBALCONSTCLASS"_sym));
        g->CURRENTDATE = Value::date(rt::ymd_to_day(2015, 1, 31));
        g->CUSERCODE = Value("ADMIN");
        GOGLOBALCONST = Value(g);
        doc = open("TESTCUST");
        log = rt::ref_cast<TRNLOG>(open("TRNLOG"));
        // two states of V1, one of V2
        add_doc("V1", "first");
        logged("V1");
        change("second");
        logged("V1");
        add_doc("V2", "other");
        logged("V2");
        log->CLOSE();
    }
    void TearDown() override {
        if (doc) doc->CLOSE();
        UiFixture::TearDown();
    }
    static rt::Ref<DBFSERVER> open(const char* cls) {
        return rt::ref_cast<DBFSERVER>(
            rt::create(rt::Symbol(cls), {Value(), Value(), Value(), Value(), Value(), Value(), Value(), Value(2)}));
    }
    void add_doc(const char* code, const char* name) {
        ASSERT_TRUE(doc->APPEND(Value()));
        doc->put("CODE"_sym, Value(code));
        doc->put("CUNAME"_sym, Value(name));
        doc->COMMITANDUNLOCK();
    }
    void change(const char* name) {
        ASSERT_TRUE(doc->RECLOCK(Value()));
        doc->put("CUNAME"_sym, Value(name));
        doc->COMMITANDUNLOCK();
    }
    void logged(const char* key) {
        log->UPDATELOG({Value(doc), Value("TESTCUST"), Value(key), Value(1), Value(2), Value(3.5), Value("M")});
    }
    rt::Ref<ui::TRNLOGBROWSER> browse(const char* key = nullptr) {
        rt::Array p{Value("Customer Entry"), Value("TESTCUST"), Value(""), Value("o/m")};
        if (key) p.add(Value(key));
        auto b = make<ui::TRNLOGBROWSER>("TRNLOGBROWSER", {Value(), Value(), Value(), Value(p)});
        rt::send(Value(b), "SHOW"_sym);
        return b;
    }
    static std::vector<std::string> captions(ui::TRNLOGBROWSER& b) {
        std::vector<std::string> out;
        if (auto* g = b.grid())
            for (gui::BDATACOLUMN* c : g->open_columns()) out.push_back(c->caption);
        return out;
    }
    static std::vector<std::string> keys(ui::TRNLOGBROWSER& b) {
        std::vector<std::string> out;
        Value s = b.log();
        rt::send(s, "GOTOP"_sym);
        while (!rt::is_true(rt::access(s, "EOF"_sym))) {
            out.push_back(rt::alltrim(rt::string_or_empty(rt::send(s, "FIELDGET"_sym, {Value("TLSEQNO"_sym)}))));
            rt::send(s, "SKIP"_sym, {Value(1)});
        }
        return out;
    }
};

TEST_F(LogBrowser, ATypeShowsEveryDocumentWithItsImageColumns) {
    auto b = browse();
    EXPECT_EQ(rt::string_or_empty(rt::access(Value(b), "CAPTION"_sym)), "LOG INFORMATION OF CUSTOMER ENTRY");
    std::vector<std::string> c = captions(*b);
    ASSERT_GE(c.size(), 5u);
    EXPECT_EQ(c[0], "LOG NO");
    EXPECT_EQ(c[1], "LOG BY");
    EXPECT_EQ(c.back(), "FLAG");
    EXPECT_EQ(keys(*b), (std::vector<std::string>{"V1", "V1", "V2"}));
    // the logged image's fields are columns of their own
    rt::send(b->log(), "GOTOP"_sym);
    auto rows = b->grid()->shown_texts();
    ASSERT_FALSE(rows.empty());
    bool name_shown = false;
    for (const std::string& cell : rows[0]) name_shown = name_shown || rt::alltrim(cell) == "first";
    EXPECT_TRUE(name_shown);
}

TEST_F(LogBrowser, OneDocumentHasNoLogNumberColumnAndSelectingDoesNothing) {
    auto b = browse("V1");
    EXPECT_EQ(rt::string_or_empty(rt::access(Value(b), "CAPTION"_sym)), "LOG INFORMATION OF CUSTOMER ENTRY NO. V1");
    EXPECT_EQ(captions(*b).front(), "LOG BY");
    EXPECT_EQ(keys(*b), (std::vector<std::string>{"V1", "V1"}));
    EXPECT_TRUE(b->LSENDTRNLOGSELECT);
}

TEST_F(LogBrowser, VerifyingARowAndRemovingTheVerifiedOnes) {
    auto b = browse();
    Value s = b->log();
    rt::send(s, "GOTOP"_sym);  // V1's first state: no longer the latest, so not verified
    EXPECT_FALSE(rt::is_true(rt::send(s, "FIELDGET"_sym, {Value("TLVERIFIED"_sym)})));
    robot.on_modal(Match::any().caption("Verify Log"), [](Dialog& d) { d.key('Y', gui::test::kAlt); });
    rt::send(Value(b), "UPDATEVERIFIED"_sym);
    EXPECT_TRUE(rt::is_true(rt::send(s, "FIELDGET"_sym, {Value("TLVERIFIED"_sym)})));

    // every row is verified now; untick V2's latest to see it stay
    rt::send(s, "GOBOTTOM"_sym);
    ASSERT_TRUE(rt::is_true(rt::send(s, "RECLOCK"_sym, {Value()})));
    rt::send(s, "FIELDPUT"_sym, {Value("TLVERIFIED"_sym), Value(false)});
    rt::send(s, "COMMITANDUNLOCK"_sym);

    robot.on_modal(Match::any().caption("Remove Transaction Log"), [](Dialog& d) {
        d.click("LVARIFIED");
        d.click("PUSHOKBUTTON");
    });
    rt::send(Value(b), "TBREMOVE"_sym);
    EXPECT_EQ(keys(*b), (std::vector<std::string>{"V2"}));
}

TEST_F(LogBrowser, RemovingEverythingClosesTheBrowserAndEmptiesTheLog) {
    auto b = browse();
    robot.on_modal(Match::any().caption("Remove Transaction Log"), [](Dialog& d) {
        d.click("LALLRECALLSR");
        d.click("PUSHOKBUTTON");
    });
    rt::send(Value(b), "TBREMOVE"_sym);
    robot.run_until_idle();
    auto l = open("TRNLOG");
    l->go_top();
    EXPECT_TRUE(l->eof());
    l->CLOSE();
}

TEST_F(LogBrowser, AWrongParameterArrayGivesAnEmptyList) {
    auto b = make<ui::TRNLOGBROWSER>("TRNLOGBROWSER", {Value(), Value(), Value(), Value(rt::Array{Value("x")})});
    EXPECT_TRUE(rt::string_or_empty(b->CTRNID).empty());
}

}  // namespace

namespace {

class NumberTableViewer : public UiFixture {
protected:
    testkit::TempDir dir;
    std::shared_ptr<dbf::WorkArea> other;  // another station with the table open

    void SetUp() override {
        rt::settings().default_dir = dir.win();
        auto g = rt::ref_cast<GLOBALCONSTCLASS>(rt::create("GLOBALCONSTCLASS"_sym));
        g->MACHINEID = Value(rt::padr("PC1", 15));
        GOGLOBALCONST = Value(g);
        ASSERT_TRUE(GLOBALOPEN());
        GLOBALCLOSE();
        auto a = dbf::WorkArea::open(dir.file("GLOBAL.DBF"), dbf::OpenOptions{false, false, true, "PUTROWS"});
        auto row = [&](const char* trnid, const char* no) {
            a->append();
            a->put(1, Value(trnid));
            a->put(2, Value(rt::padr("PC2", 13) + "\x81\x82"));
            a->put(3, Value("SI"));
            a->put(4, Value(rt::padl(no, 40, '0')));
        };
        row("P", "7");
        row("A", "8");
        a->close();
        other = dbf::WorkArea::open(dir.file("GLOBAL.DBF"), dbf::OpenOptions{true, true, false, "OTHERST"});
    }
    void TearDown() override {
        if (other) other->close();
        UiFixture::TearDown();
    }
    std::vector<std::string> states(ui::VIEWGLOBAL& v) {
        std::vector<std::string> out;
        for (const auto& r : v.grid()->shown_texts()) out.push_back(rt::alltrim(r.at(0)));
        return out;
    }
};

TEST_F(NumberTableViewer, ShowsStatesAndMarksARowCanceled) {
    auto v = make<ui::VIEWGLOBAL>("VIEWGLOBAL", {Value(), Value(), Value(), Value()});
    rt::send(Value(v), "SHOW"_sym);
    rt::send(v->server(), "GOTOP"_sym);
    EXPECT_EQ(rt::string_or_empty(rt::access(Value(v), "CAPTION"_sym)), "View Global Table (Machine Id : PC1)");
    EXPECT_EQ(states(*v), (std::vector<std::string>{"Pending", "Appending"}));
    EXPECT_TRUE(v->toolbar_active("MARKCANCEL"_sym));

    rt::send(v->server(), "GOTOP"_sym);
    robot.on_modal(Match::any().caption("View Global"), [](Dialog& d) { d.key('N', gui::test::kAlt); });
    v->MARKCANCEL();
    EXPECT_EQ(states(*v), (std::vector<std::string>{"Pending", "Appending"}));
    robot.on_modal(Match::any().caption("View Global"), [](Dialog& d) { d.key('Y', gui::test::kAlt); });
    v->MARKCANCEL();
    // another station sees it at its next refresh; this one at once
    EXPECT_EQ(states(*v), (std::vector<std::string>{"Canceled", "Appending"}));
    other->go_top();
    EXPECT_EQ(std::string(other->get(1).string_value()), "C");
    rt::send(Value(v), "TBEXIT"_sym);
}

}  // namespace

// A log row's id and key turned into the opener's arguments, for each
// edition; the openers of the document lists stand in as recorders (this
// library does not carry them).
namespace trnlogbrowser_test {

std::vector<std::string>& opened() {
    static std::vector<std::string> v;
    return v;
}
rt::Value record(const char* opener, rt::Args a) {
    std::string s = opener;
    for (const rt::Value& v : a) {
        s += "|";
        if (v.is_object()) s += "obj";
        else if (v.is_date()) s += "date";
        else s += rt::alltrim(rt::string_or_text(v));
    }
    opened().push_back(s);
    return rt::Value(true);
}

}  // namespace trnlogbrowser_test

TEST_F(LogBrowser, ALogRowOpensItsDocumentsListInEitherEdition) {
    using trnlogbrowser_test::opened;
    if (!rt::is_function("OPENKNBROWSER"_sym))
        rt::register_function("OPENKNBROWSER", [](rt::Args a) { return trnlogbrowser_test::record("KN", a); });
    if (!rt::is_function("OPENQXBROWSER"_sym))
        rt::register_function("OPENQXBROWSER", [](rt::Args a) { return trnlogbrowser_test::record("QX", a); });
    auto b = browse();
    struct Case {
        const char* method;
        const char* id;
        const char* key;
        const char* want;  // "" nothing opened
    } cases[] = {
        // The first edition: the browser's owner (none here), kind, number,
        // the browser as calling window, no search
        // column, exact, series.
        {"UTRNLOGSELECT", " sihdr ", " A000012 ", "KN||S|12|obj|||.T.|A"},
        {"UTRNLOGSELECT", "SI2HDR", "B000003", "KN||A|3|obj|||.T.|B"},
        {"UTRNLOGSELECT", "CRDRHDR", "oA000007", "KN||o|7|obj|||.T.|A"},
        {"UTRNLOGSELECT", "FRFMHDR", "FFA000003", "KN||FF|3|obj|||.T.|A"},
        {"UTRNLOGSELECT", "RCHDR", "000123", "KN||Rc|123|obj|||.T.|0"},
        {"UTRNLOGSELECT", "PRODUCT", "P 0001      ", "KN||PD|P 0001|obj|||.T.|P"},
        {"UTRNLOGSELECT", "CUSTOMER", "CU01", "KN||CU|CU01|obj|||.T.|C"},
        {"UTRNLOGSELECT", "VHEADER", "A000001", ""},
        // The second edition: kind, series, number, an empty coded number
        // and an empty date.
        {"CTRNLOGSELECT", "c_sihdr", "A000045", "QX||S|A|45||date"},
        {"CTRNLOGSELECT", "C_SRHDR", "RB000007", "QX||R|B|7||date"},
        {"CTRNLOGSELECT", "C_RCHDR", "000123", "QX||Rc||123||date"},
        {"CTRNLOGSELECT", "C_FHHDR", "F000002", "QX||FH|F|2||date"},
        {"CTRNLOGSELECT", "C_INVHDR", "A000001", ""},
    };
    for (const Case& c : cases) {
        opened().clear();
        EXPECT_TRUE(rt::is_true(rt::send(Value(b), rt::Symbol(c.method), {Value(c.id), Value(c.key)})));
        EXPECT_EQ(opened(), (*c.want ? std::vector<std::string>{c.want} : std::vector<std::string>{}))
            << c.method << " " << c.id;
    }
}
