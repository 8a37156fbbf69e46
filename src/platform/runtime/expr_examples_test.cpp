// Expression texts as the program stores and builds them: index keys and
// conditions, filters, grid conditions, print-format and label lines, code
// blocks kept in tables, report-designer and letter texts. Each compiles;
// each is evaluated against tables, variables and objects made here, with
// recording stand-ins for the program's own functions, so that the values
// and the arguments passed (left-out ones included) are checked.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/runtime/compiler.h"
#include "platform/runtime/date.h"
#include "platform/runtime/dynvars.h"
#include "platform/runtime/error.h"
#include "platform/runtime/expr_test_support.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/library.h"
#include "platform/runtime/object.h"

using namespace rt;
using rt::test::AreasScope;
using rt::test::MemAreas;
using rt::test::MemTable;

namespace {

// ---- Objects the texts message ----------------------------------------------------

// A data server: FIELDGET by name text or symbol, fields also read as members.
class XSERVER : public Object {
    RT_CLASS(XSERVER)
public:
    std::map<std::string, Value> fields;
    bool eof = false;
    int skips = 0;
    Value FIELDGET(Args a) {
        auto it = fields.find(a[0].as_symbol().name());
        if (it == fields.end()) throw Error::arg("FIELDGET", a, "no field " + a[0].as_symbol().name());
        return it->second;
    }
    Value SKIP(Args) {
        ++skips;
        eof = true;
        return Value();
    }
    Value NOIVARGET(Symbol name) override {
        auto it = fields.find(name.name());
        return it == fields.end() ? Object::NOIVARGET(name) : it->second;
    }
};

// The running report (oTBR): output methods record their lines; the files
// of a report definition are members reached through NOIVARGET.
class XREPORT : public Object {
    RT_CLASS(XREPORT)
public:
    Value PAGECOUNT = Value(3);
    std::map<std::string, Value> files;
    std::vector<std::string> out;
    Value QOUT(Args a) {
        out.push_back("QOUT:" + (a.empty() ? std::string() : a[0].to_text()));
        return Value();
    }
    Value QOUTROW(Args a) {
        out.push_back("QOUTROW:" + a[0].to_text());
        return Value();
    }
    Value QQOUTROW(Args a) {
        out.push_back("QQOUTROW:" + a[0].to_text());
        return Value();
    }
    Value NOIVARGET(Symbol name) override {
        auto it = files.find(name.name());
        return it == files.end() ? Object::NOIVARGET(name) : it->second;
    }
};

// A settings object (GLOBALCONST, CPCOMPANY).
class XCONST : public Object {
    RT_CLASS(XCONST)
public:
    Value CASH = Value("0001");
    Value ALIAS = Value("SUN");
};

}  // namespace

const Class& XSERVER::static_class() {
    static const Class& c = ClassDef<XSERVER>("XSERVER")
                                .creatable()
                                .access("EOF", std::function<Value(XSERVER&)>([](XSERVER& s) { return Value(s.eof); }))
                                .method("FIELDGET", &XSERVER::FIELDGET)
                                .method("SKIP", &XSERVER::SKIP)
                                .build();
    return c;
}

const Class& XREPORT::static_class() {
    static const Class& c = ClassDef<XREPORT>("XREPORT")
                                .creatable()
                                .ivar("PAGECOUNT", &XREPORT::PAGECOUNT)
                                .method("QOUT", &XREPORT::QOUT)
                                .method("QOUTROW", &XREPORT::QOUTROW)
                                .method("QQOUTROW", &XREPORT::QQOUTROW)
                                .build();
    return c;
}

const Class& XCONST::static_class() {
    static const Class& c =
        ClassDef<XCONST>("XCONST").creatable().ivar("CASH", &XCONST::CASH).ivar("ALIAS", &XCONST::ALIAS).build();
    return c;
}

namespace {

// ---- The program's functions, as recording stand-ins --------------------------------

struct Call {
    std::string name;
    std::vector<Value> args;
};

std::vector<Call>& calls() {
    static std::vector<Call> log;
    return log;
}

Value record(const char* name, Args a, Value result = Value()) {
    calls().push_back({name, std::vector<Value>(a.begin(), a.end())});
    return result;
}

void register_program_functions() {
    register_function("ROUT", [](Args a) { return record("ROUT", a); });
    register_function("RROUT", [](Args a) { return record("RROUT", a); });
    register_function("BAROUT", [](Args a) { return record("BAROUT", a); });
    register_function("CB_ENTRY", [](Args a) { return record("CB_ENTRY", a); });
    register_function("OPENBROWSER", [](Args a) { return record("OPENBROWSER", a); });
    register_function("RHHDR", [](Args a) { return record("RHHDR", a); });
    register_function("CMHEADER", [](Args a) { return record("CMHEADER", a); });
    register_function("PHHEADER", [](Args a) { return record("PHHEADER", a); });
    register_function("SIHEADER", [](Args a) { return record("SIHEADER", a); });
    register_function("CMSALEREG", [](Args a) { return record("CMSALEREG", a); });
    register_function("OPENGLQXBROWSER", [](Args a) { return record("OPENGLQXBROWSER", a); });
    register_function("PAGEWIDTH", [](Args a) { return record("PAGEWIDTH", a, Value(132)); });
    register_function("PAGECOUNT", [](Args a) { return record("PAGECOUNT", a, Value(3)); });
    register_function("GETDISCTYPE", [](Args a) { return record("GETDISCTYPE", a, Value("R")); });
    register_function("AMTW", [](Args a) { return record("AMTW", a, Value("one thousand")); });
    register_function("GETNARRATION", [](Args a) { return record("GETNARRATION", a, Value(" rent paid ")); });
    // FV(table, field): a field of a table object.
    register_function("FV", [](Args a) { return record("FV", a, send(a[0], "FIELDGET"_sym, {a[1]})); });
    // CV(object, name): a member read by name.
    register_function("CV", [](Args a) { return record("CV", a, access(a[0], a[1].as_symbol())); });
    // TRAN / TRANS: the program's wrappers of TRANSFORM.
    register_function("TRAN", [](Args a) { return record("TRAN", a, call_function("TRANSFORM"_sym, a)); });
    register_function("TRANS", [](Args a) { return record("TRANS", a, call_function("TRANSFORM"_sym, a)); });
    register_function("ONLYALPHA", [](Args a) {
        std::string s;
        for (char c : a[0].as_string())
            if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) s += c;
        return record("ONLYALPHA", a, Value(s));
    });
}

const Call* last_call(const std::string& name) {
    for (auto it = calls().rbegin(); it != calls().rend(); ++it)
        if (it->name == name) return &*it;
    return nullptr;
}

Value lib(const char* name, Args a) { return call_function(Symbol(name), a); }

int32_t day(int y, int m, int d) { return ymd_to_day(y, m, d); }

// ---- The world the texts run in ------------------------------------------------------

class Examples : public ::testing::Test {
protected:
    void SetUp() override {
        register_library();
        register_program_functions();
        XSERVER::static_class();
        XREPORT::static_class();
        XCONST::static_class();
        calls().clear();

        // The current work area: one table with every field the keys and
        // filters name.
        items = MemTable({
            {"FMTID", Value(7)},
            {"FMTBLOCK", Value("ItemLines ")},
            {"FMTLINENO", Value(12)},
            {"BHPDCODE", Value("P0001     ")},
            {"BHNO", Value("B12  ")},
            {"BHEXPIRY", Value::date(day(2025, 3, 31))},
            {"STPDCODE", Value("P0001")},
            {"STBHNO", Value("B12 ")},
            {"STSR", Value("S")},
            {"STDATE", Value::date(day(2024, 4, 1))},
            {"SIDATE", Value::date(day(2024, 4, 2))},
            {"SISERIES", Value("SA ")},
            {"SINO", Value(42)},
            {"UNIT1", Value("box")},
            {"UNIT2", Value("strip")},
            {"CONVFACTOR", Value::number(12.5, 4, 9)},
            {"MDCUCODE", Value("C1")},
            {"MDCATCODE", Value("K")},
            {"MDGPCODE", Value("G")},
            {"MDPDCODE", Value("P1")},
            {"MDMINAMT", Value::number(1500.5, 2, 9)},
            {"PISPCD", Value("SP1")},
            {"PIINVNO", Value(" inv/12 ")},
            {"RDAY", Value(5)},
            {"RMONTH", Value(4)},
            {"RYEAR", Value(2024)},
            {"TIMEOFR", Value("10:30")},
            {"SPDATE", Value::date(day(2024, 5, 6))},
            {"SPINVNO", Value(15)},
            {"STCHSERIES", Value("CH")},
            {"STCHSEQNO", Value::number(12.7, 1)},
            {"STOSEQNO", Value(3)},
            {"MPMRCODE", Value("MR1")},
            {"MPPDCODE", Value("P1")},
            {"MPMONTH", Value::date(day(2024, 4, 30))},
            {"PDNAME", Value("aspirin")},
            {"PDCODE", Value("AB")},
            {"ACSCISNO", Value(12)},
            {"ACNAME", Value("cash")},
            {"VERPKFLAG", Value("KN")},
            {"COENDDT", Value::date(day(2025, 3, 31))},
            {"FDDUEQTY", Value(4)},
            {"STKCODE", Value("1234      ")},
            {"VHVTSERIES", Value("SA ")},
            {"VTSERIES", Value("SA ")},
            {"VTWBLOCK", Value("   ")},
            {"FLAG", Value(true)},
        });
        ledger = MemTable({
            {"GLDATE", Value::date(day(2024, 6, 15))},
            {"GLVTSERIES", Value("CB ")},
            {"GLVHNO", Value("CB00123")},
            {"GLISNO", Value("01")},
            {"GLACISNO", Value("0001")},
            {"GLAMOUNT", Value::number(-250.0, 2, 14)},
            {"GLLINK", Value::number(100.0, 2, 14)},
            {"GLLINKED", Value::number(150.0, 2, 14)},
            {"GLREFVNO", Value("R/ 45")},
        });
        areas.open("GRLEDGER", &ledger);
        areas.open("ITEMS", &items);

        // Table objects, settings objects and the running report.
        gl = server({{"GLDATE", Value::date(day(2024, 6, 15))},
                     {"GLACISNO", Value("0001")},
                     {"GLAMOUNT", Value(-250)},
                     {"GLVTSERIES", Value("CB ")},
                     {"GLVHNO", Value("123")},
                     {"GLREFVNO", Value("45")},
                     {"COSTARTDT", Value::date(day(2024, 4, 1))},
                     {"COENDDT", Value::date(day(2025, 3, 31))},
                     {"CFLAG", Value("N")},
                     {"STSR", Value("e")},
                     {"SUCODE", Value("SU7")},
                     {"PDNAME", Value("  Aspirin 75 ")},
                     {"PDCODE", Value("")},
                     {"PDCD", Value("P0001")},
                     {"EXPIRY", Value::date(day(2025, 3, 31))},
                     {"SHSSR", Value("S")},
                     {"SHINVNO", Value(123)},
                     {"SINETAMT", Value::number(1234.5, 2)},
                     {"LMNAME", Value("Sun Agencies")},
                     {"LMACTIVE", Value(true)},
                     {"LMNO", Value(42)}});
        report = make<XREPORT>();
        report->files["PRODUCT"] = Value(gl);
        globalconst = make<XCONST>();

        vars.declare("GL"_sym, Value(gl));
        for (const char* name : {"PD1MSTTBL", "STOCKTBL", "SHTBL", "SALEHTBL", "DATAFILE", "OLETMAST", "SERVERVAR"})
            vars.declare(Symbol(name), Value(gl));
        vars.declare("OTBR"_sym, Value(report));
        vars.declare("GLOBALCONST"_sym, Value(globalconst));
        vars.declare("CPCOMPANY"_sym, Value(globalconst));
        vars.declare("_LEFT"_sym, Value(1));
        normal = Array{Value(""), Value(""), Value("NORMAL"_sym)};
        vars.declare("_NORMAL"_sym, Value(normal));
        vars.declare("_HZBAR"_sym, Value("\xC4"));
        vars.declare("USEEXPIRY"_sym, Value(true));
        vars.declare("FINISHED"_sym, Value(false));
        vars.declare("TOTITEMS"_sym, Value(12));
        vars.declare("MTOTAMT"_sym, Value::number(1234.5, 2));
        vars.declare("MQTY"_sym, Value(10));
        vars.declare("MQTYFONT"_sym, Value(normal));
        vars.declare("MTXPRMPT"_sym, Value(" VAT "));
        vars.declare("MTXRATE"_sym, Value::number(12.5, 2));
        vars.declare("MTXAMT"_sym, Value(1000));
        vars.declare("MADTAXAMT"_sym, Value::number(-25.5, 2));
        vars.declare("MSHDCODE"_sym, Value("H1"));
        vars.declare("MDISCTPR"_sym, Value(5));
        vars.declare("_INVNO"_sym, Value("INV9"));
        vars.declare("TOTAL"_sym, Value(1000));
        vars.declare("CMNOWIDTH"_sym, Value(2));
        // names the layout lines assign, private to this test
        for (const char* name : {"LINES", "PKFOOTER", "PKDETAIL", "PKRTN", "PRINTED", "HEADLINES", "ITEMLINES",
                                 "FOOTLINES", "PRINTBLANK", "FIXEDLENGTH", "SORTEDITEMS", "MFONT31", "MPORTRAIT",
                                 "MLANDSCAPE", "X", "Y", "PDCODELEN", "PREFIX"})
            vars.declare(Symbol(name));
    }

    Ref<XSERVER> server(std::vector<std::pair<std::string, Value>> fields) {
        Ref<XSERVER> s = make<XSERVER>();
        for (auto& [k, v] : fields) s->fields[k] = v;
        return s;
    }

    Value run(const std::string& text, Args args = {}) {
        Error e;
        Ref<Block> b = try_compile(text, {}, &e);
        if (!b) {
            ADD_FAILURE() << "does not compile: " << text << ": " << e.text();
            return Value();
        }
        return b->eval(args);
    }

    MemTable items, ledger;
    MemAreas areas;
    AreasScope area_scope{&areas};
    dyn::PrivateFrame vars;
    Ref<XSERVER> gl;
    Ref<XREPORT> report;
    Ref<XCONST> globalconst;
    Array normal;
};

// ---- Index keys and conditions --------------------------------------------------------

TEST_F(Examples, IndexKeysAndConditions) {
    struct Case {
        int n;
        std::string text;
        std::string key;
    };
    const std::string width = "10";
    const std::vector<Case> keys = {
        {1, "PadL(FMTID,3,'0')+Upper(FMTBLOCK)+PadL(FMTLINENO,3,'0')", "007ITEMLINES 012"},
        {2, "PadL(FMTID,3,'0')", "007"},
        {3, "BHPDCODE+PADL(ALLTRIM(BHNO)," + width + ")", "P0001            B12"},
        {4, "BHPDCODE+DTOS(BHEXPIRY)+PADL(ALLTRIM(BHNO),10)", "P0001     20250331       B12"},
        {5, "STPDCODE+STBHNO+STSR+DTOS(STDATE)", "P0001B12 S20240401"},
        {6, "DTOS(SIDATE)+SISERIES+STR(SINO,6)", "20240402SA     42"},
        {7, "Upper(UNIT1)+Upper(UNIT2)+str(CONVFACTOR,9,4)", "BOXSTRIP  12.5000"},
        {8, "MDCUCODE+MDCATCODE+MDGPCODE+MDPDCODE+Str(MDMINAMT,9,2)", "C1KGP1  1500.50"},
        {9, "PISPCD+PADL(UPPER(ALLTRIM(PIINVNO)),20,'0')", "SP100000000000000INV/12"},
        {10, "PadL(RDAY,2,'0')+PadL(RMONTH,2,'0')+PadL(RYEAR,4,'0')+TIMEOFR", "0504202410:30"},
        {11, "BHNO+PADR(ALLTRIM(BHPDCODE),12)", "B12  P0001       "},
        {12, "DTOS(SPDATE)+Str(SPINVNO)", "20240506        15"},
        {13, "STCHSERIES+Str(Integer(STCHSEQNO),6)+Str(STOSEQNO,6)", "CH    12     3"},
        {14, "MPMRCODE+MPPdCODE+PADL(MONTH(MpMONTH),2,\"0\")", "MR1P104"},
        {15, "UPPER(PDNAME)", "ASPIRIN"},
        {16, "PADL(ACSCISNO,3,\"0\")+UPPER(ACNAME)", "012CASH"},
    };
    for (const Case& c : keys) {
        // as the table engine compiles keys: bound to the table's fields
        Ref<Block> key = compile_for(c.text, items);
        EXPECT_EQ(std::string(key->eval({}).as_string()), c.key) << "#" << c.n << " " << c.text;
        // and as a filter or a user's order sees them: the current work area
        EXPECT_EQ(std::string(run(c.text).as_string()), c.key) << "#" << c.n << " " << c.text;
    }

    struct Cond {
        int n;
        const char* text;
        bool before;
        const char* field;
        Value changed;
        bool after;
    };
    const Cond conds[] = {
        {1, "FMTLINENO<>-1", true, "FMTLINENO", Value(-1), false},
        {2, "FMTLINENO=-1", false, "FMTLINENO", Value(-1), true},
        {15, "Left(PDCODE,2)!= CHR(128)+CHR(128)", true, "PDCODE", Value("\x80\x80X"), false},
    };
    for (const Cond& c : conds) {
        MemTable t = items;
        Ref<Block> cond = compile_for(c.text, t);
        EXPECT_EQ(cond->eval({}).logical_value(), c.before) << "#" << c.n << " " << c.text;
        t[c.field] = c.changed;
        EXPECT_EQ(cond->eval({}).logical_value(), c.after) << "#" << c.n << " " << c.text;
    }
}

// ---- Filters, conditions and locate texts -------------------------------------------------

TEST_F(Examples, FiltersAndConditions) {
    const std::string date = "31/03/2025";
    const std::string series = "SA ";
    const std::string link = "SA /CB ";
    struct Case {
        int n;
        std::string text;
        bool on_ledger;  // evaluated with the ledger's work area current
        bool expected;
    };
    const std::vector<Case> cases = {
        {17, "VERPKFLAG='KN'", false, true},
        {18, "COENDDT == CToD('" + date + "')", false, true},
        {20, "FDDUEQTY>0", false, true},
        {21, "STKCODE <>'9999      '", false, true},
        {22, "VHVTSERIES=='" + series + "'", false, true},
        {23, "VTSERIES!='CB '", false, true},
        {24, "Empty(VTWBLOCK)", false, true},
        {25, "ACSCISNO==" + std::string("12"), false, true},
        {26, "glvtseries $ '" + link + "'", true, true},
        {27, "_FIELD->Glamount<0  .and. abs(_FIELD->GLAMOUNT)" + std::string(">=") + "100", true, true},
        {28, "Upper(AllTrim(GetNarration('GRLEDGER',_FIELD->GLVTSERIES,_FIELD->GLVHNO,_FIELD->GLISNO)))" +
                 std::string("=") + "'RENT PAID'",
         true, true},
        {29, "Abs(_FIELD->GLAMOUNT+_FIELD->GLLINK+_FIELD->GLLINKED)>=0.01", true, false},
        {34, "(PDNAME=='aspirin') .AND. ( .NOT. (PDNAME=='x')) .AND. ('KN'$ VERPKFLAG) .AND. "
             "(COENDDT>=CToD('01/04/2024')) .AND. (FLAG == .T. )",
         false, true},
    };
    for (const Case& c : cases) {
        if (c.on_ledger) areas.select("GRLEDGER"_sym);
        EXPECT_EQ(run(c.text).logical_value(), c.expected) << "#" << c.n << " " << c.text;
        if (c.on_ledger) areas.select("ITEMS"_sym);
    }
    // a bare field name belongs to the current work area only
    try {
        run(cases[8].text);
        ADD_FAILURE() << "#26 with another work area current";
    } catch (const Error& e) {
        EXPECT_EQ(e.gencode, EG_NOVAR);
        EXPECT_EQ(e.position, 1);
    }
    const Call* narration = last_call("GETNARRATION");
    ASSERT_TRUE(narration);
    ASSERT_EQ(narration->args.size(), 4u);
    EXPECT_EQ(std::string(narration->args[0].as_string()), "GRLEDGER");
    EXPECT_EQ(std::string(narration->args[1].as_string()), "CB ");
    EXPECT_EQ(std::string(narration->args[2].as_string()), "CB00123");
    EXPECT_EQ(std::string(narration->args[3].as_string()), "01");

    // #19: a filter over a server object, as the grid evaluates it
    std::string d = "15/06/2024";
    EXPECT_TRUE(run("{|Server| Server:fieldget('COSTARTDT')<=CToD('" + d + "') .and. Server:fieldget('COENDDT')>=CToD('" +
                    d + "')}",
                    {Value(gl)})
                    .logical_value());
    // #30, #31: a selection put in front of the ledger condition
    std::string selection = "GRLEDGER:Fieldget('glvtseries')=='" + std::string("CB ") + "' .and. ";
    Ref<Block> b30 = compile("{|GRLEDGER,mDATEUPTO| " + selection +
                             " !grledger:eof .and.  Grledger:FIELDGET('gldate')<=mDateUpTo}");
    EXPECT_EQ(b30->param_count(), 2);
    EXPECT_TRUE(b30->eval({Value(gl), Value::date(day(2024, 6, 30))}).logical_value());
    EXPECT_FALSE(b30->eval({Value(gl), Value::date(day(2024, 6, 1))}).logical_value());
    gl->eof = true;
    EXPECT_FALSE(b30->eval({Value(gl), Value::date(day(2024, 6, 30))}).logical_value());
    gl->eof = false;
    // #32
    EXPECT_FALSE(run("{|oDB|" + std::string("Empty(oDb:FIELDGET(#") + "PDNAME" + ")) .and. " +
                     "Empty(oDb:FIELDGET(#PDCODE))" + "}",
                     {Value(gl)})
                     .logical_value());
    EXPECT_TRUE(run("{|oDB|Empty(oDb:FIELDGET(#PDCODE))}", {Value(gl)}).logical_value());
    // #33: a locate condition wrapped with its parameter, and a field reader
    EXPECT_TRUE(run("{|S|" + std::string("FDDUEQTY>0") + "}", {Value()}).logical_value());
    EXPECT_EQ(std::string(run("{|s,x|x:FIELDGET('" + std::string("SUCODE") + "')}", {Value(), Value(gl)}).as_string()),
              "SU7");
}

// ---- Grid colour conditions and array orders ------------------------------------------------

TEST_F(Examples, GridConditions) {
    // the grid evaluates them as a block of one parameter named Server
    auto grid = [&](const std::string& text) { return run("{|Server| " + text + "}", {Value(gl)}); };
    EXPECT_TRUE(grid("Server:FIELDGET('CFLAG') == 'N'").logical_value());                   // #35
    EXPECT_TRUE(grid("Server:FIELDGET('STSR') $ 'E\\e\\R\\c\\s\\a\\k\\o\\m\\i'").logical_value());  // #36
    gl->fields["STSR"] = Value("r");
    EXPECT_FALSE(grid("Server:FIELDGET('STSR') $ 'E\\e\\R\\c\\s\\a\\k\\o\\m\\i'").logical_value());
    EXPECT_EQ(std::string(grid("Server:FIELDGET('SUCODE')").as_string()), "SU7");  // #37
}

// ---- Print-format lines ---------------------------------------------------------------------------

TEST_F(Examples, PrintFormatLines) {
    // #38, #39: the layout line assigns the block line counts by name
    run("{||lines:=10,PKFooter:=5,PkDetail:=1,PkRtn:=3,Printed:=.t.}");
    EXPECT_EQ(dyn::get("LINES"_sym).long_value(), 10);
    EXPECT_EQ(dyn::get("PKRTN"_sym).long_value(), 3);
    EXPECT_TRUE(dyn::get("PRINTED"_sym).logical_value());
    run("{|| HeadLines:=13, ItemLines:=1, FootLines:=09, PrintBlank:=.T., FixedLength:=.T.,SortedItems:=.F.}");
    EXPECT_EQ(dyn::get("HEADLINES"_sym).long_value(), 13);
    EXPECT_EQ(dyn::get("FOOTLINES"_sym).long_value(), 9);
    EXPECT_FALSE(dyn::get("SORTEDITEMS"_sym).logical_value());

    // Continued lines reach the compiler joined (";" + CR LF removed) and
    // inside the block of their line group.
    // #40
    run("{||ROut(FV(PD1MSTTBL,\"PDCD\")      ,10,_LEFT,_NORMAL)}");
    const Call* c = last_call("ROUT");
    ASSERT_TRUE(c);
    ASSERT_EQ(c->args.size(), 4u);
    EXPECT_EQ(std::string(c->args[0].as_string()), "P0001");
    EXPECT_EQ(c->args[1].long_value(), 10);
    EXPECT_EQ(c->args[2].long_value(), 1);
    EXPECT_TRUE(c->args[3].array_value().same(normal));
    // #41
    run("{||RROut(iif(USEEXPIRY,Right(DToC(FV(STOCKTBL,\"EXPIRY\")),7),\"       \"),7,_LEFT,_NORMAL)}");
    c = last_call("RROUT");
    ASSERT_TRUE(c);
    EXPECT_EQ(std::string(c->args[0].as_string()), "03/2025");
    // #42: two physical lines of one call
    run("{||ROut(iif(Finished,\" Items : \"+Tran(TotItems,\"999\")+\" Total : \"+Trans(mTotAmt,\"99999.99\"),"
        "\"Continued on \"+Str(oTBR:PageCount+1,3)),50,_LEFT,_NORMAL)}");
    c = last_call("ROUT");
    EXPECT_EQ(std::string(c->args[0].as_string()), "Continued on   4");
    EXPECT_EQ(c->args[1].long_value(), 50);
    vars.declare("FINISHED"_sym, Value(true));
    run("{||ROut(iif(Finished,\" Items : \"+Tran(TotItems,\"999\")+\" Total : \"+Trans(mTotAmt,\"99999.99\"),"
        "\"Continued on \"+Str(oTBR:PageCount+1,3)),50,_LEFT,_NORMAL)}");
    c = last_call("ROUT");
    EXPECT_EQ(std::string(c->args[0].as_string()), " Items :  12 Total :  1234.50");
    // #43
    run("{||BarOut(_HZBAR,PageWidth()-2)}");
    c = last_call("BAROUT");
    EXPECT_EQ(std::string(c->args[0].as_string()), "\xC4");
    EXPECT_EQ(c->args[1].long_value(), 130);
    EXPECT_TRUE(last_call("PAGEWIDTH")->args.empty());
    // #44
    run("{||ROut(mqty,iif(mqtyfont==_NORMAL,9,9*1.7),_LEFT,mqtyfont)}");
    c = last_call("ROUT");
    EXPECT_EQ(c->args[1].long_value(), 9);
    vars.declare("MQTYFONT"_sym, Value(Array{Value(""), Value(""), Value("NORMAL"_sym)}));
    run("{||ROut(mqty,iif(mqtyfont==_NORMAL,9,9*1.7),_LEFT,mqtyfont)}");
    c = last_call("ROUT");
    EXPECT_DOUBLE_EQ(c->args[1].number_value(), 15.3);  // another array with the same content is another font
    EXPECT_EQ(c->args[1].decimals(), 1);
    // #45
    EXPECT_EQ(
        std::string(run("AllTrim(mtxprmpt)+\" @\"+AllTrim(Tran(mtxrate,iif(mtxrate%1>=0.01,\"99.99\",\"99999\")))+"
                        "\"% On Rs. \"+AllTrim(Tran(mtxamt,\"9999999.99\"))")
                        .as_string()),
        "VAT @12.50% On Rs. 1000.00");
    // #46
    EXPECT_EQ(std::string(run("IIF(madtaxamt!=0,iif(madtaxamt>0,\" Add Tax Amount\",\"Less Tax Amount\")+"
                              "tran(abs(madtaxamt),\"99999999999.99\"),\"\")")
                              .as_string()),
              "Less Tax Amount" +
                  std::string(lib("TRANSFORM", {Value::number(25.5, 2), Value("99999999999.99")}).as_string()));
    // #47: the end of a block spread over lines
    run("{||RROut(iif(!empty(mShdCode) .and. PageWidth()>80,\"(\"+mShdCode+\")\",\"\"))}");
    c = last_call("RROUT");
    ASSERT_EQ(c->args.size(), 1u);
    EXPECT_EQ(std::string(c->args[0].as_string()), "(H1)");
    // #48
    EXPECT_EQ(std::string(run("Tran(mdisctpr,\"99.99\"+iif(GetDiscType(STOCKTBL) $ \"RW\",\" \",\"%\"))").as_string()),
              std::string(lib("TRANSFORM", {Value(5), Value("99.99 ")}).as_string()));
    EXPECT_EQ(last_call("GETDISCTYPE")->args[0].object_value(), gl.get());
    // #49
    EXPECT_EQ(std::string(run("FV(SHTBL,\"SHSSR\")+Padl(FV(SHTBL,\"SHINVNO\"),6,\"0\")").as_string()), "S000123");
    // #50
    EXPECT_EQ(std::string(run("CV(CPCompany,#ALIAS)").as_string()), "SUN");
    EXPECT_EQ(last_call("CV")->args[1].symbol_value(), "ALIAS"_sym);
    // #51, #52: lines of one block
    run("{|| oTBR:QoutRow(CV(CPCompany,#ALIAS)+'/'+_INVNO+Space(2)),"
        "oTBR:QQoutRow(Tran(FV(SALEHTBL,#sinetamt),'99999999.99'))}");
    ASSERT_EQ(report->out.size(), 2u);
    EXPECT_EQ(report->out[0], "QOUTROW:SUN/INV9  ");
    EXPECT_EQ(
        report->out[1],
        "QQOUTROW:" + std::string(lib("TRANSFORM", {Value::number(1234.5, 2), Value("99999999.99")}).as_string()));
    EXPECT_EQ(last_call("FV")->args[1].symbol_value(), "SINETAMT"_sym);
    // #53
    EXPECT_EQ(
        std::string(run("{|x| x:=\"[RUPEES \"+Upper(amtw(Tran(total,\"999999999.99\")))+\" ONLY]\"}").as_string()),
        "[RUPEES ONE THOUSAND ONLY]");
    EXPECT_EQ(std::string(last_call("AMTW")->args[0].as_string()),
              std::string(lib("TRANSFORM", {Value(1000), Value("999999999.99")}).as_string()));
    // #54
    EXPECT_EQ(std::string(run("\"Continued From \"+Str(PageCount()-1,2)").as_string()), "Continued From  2");
    // #55: a comment line of a format is not compiled by its reader; as
    // text it is no expression
    EXPECT_FALSE(try_compile("* SI_SaleAmt(Taxtype);SI_ProdDiscAmt(Taxtype);SI_CrNoteAmt(Taxtype);SI_InvDiscAmt(Taxtype)"));
}

// ---- Label and printer-command lines ---------------------------------------------------------------

TEST_F(Examples, LabelAndPrinterLines) {
    // #56
    run("{||oTbr:QOut(\"^XA\")}");
    run("oTbr:QOut(\"CODEPAGE 850\")");
    ASSERT_EQ(report->out.size(), 2u);
    EXPECT_EQ(report->out[0], "QOUT:^XA");
    EXPECT_EQ(report->out[1], "QOUT:CODEPAGE 850");
    // #57, #58
    run("{|| mFont31:=\"^BEB,57,N,Y^FR^FD\"}");
    EXPECT_EQ(std::string(dyn::get("MFONT31"_sym).as_string()), "^BEB,57,N,Y^FR^FD");
    run("{|| mPortrait:=CHR(27)+\"%0\",mLandScape:=CHR(27)+\"%1\"}");
    EXPECT_EQ(std::string(dyn::get("MLANDSCAPE"_sym).as_string()), "\x1b%1");
    // #59: parameters hide the table variables of the same names
    Ref<Block> b = compile("{|PRODTBL,BATCHTBL,mSUPCD,mPurchDate|x:= 707,y:= 125,AllTrim(PRODTBL:Fieldget(#PDNAME))}");
    EXPECT_EQ(b->param_count(), 4);
    EXPECT_EQ(std::string(b->eval({Value(gl), Value(), Value("S1"), Value::date(1)}).as_string()), "Aspirin 75");
    EXPECT_EQ(dyn::get("X"_sym).long_value(), 707);
    EXPECT_EQ(dyn::get("Y"_sym).long_value(), 125);
}

// ---- Code blocks stored in tables and settings ---------------------------------------------------

TEST_F(Examples, StoredCodeBlocks) {
    // #60: the ledger work area by alias, the cash account from a settings object
    run("{||cb_entry(GRLEDGER->GLDATE,iif((GRLEDGER->GLACISNO==GLOBALCONST:CASH .and. GRLEDGER->GLAMOUNT<0) .or. "
        "(GRLEDGER->GLACISNO#GLOBALCONST:CASH .and. GRLEDGER->GLAMOUNT>0),'L','R'))}");
    const Call* c = last_call("CB_ENTRY");
    ASSERT_TRUE(c);
    EXPECT_EQ(c->args[0].date_value(), day(2024, 6, 15));
    EXPECT_EQ(std::string(c->args[1].as_string()), "L");
    ledger["GLACISNO"] = Value("0002");
    run("{||cb_entry(GRLEDGER->GLDATE,iif((GRLEDGER->GLACISNO==GLOBALCONST:CASH .and. GRLEDGER->GLAMOUNT<0) .or. "
        "(GRLEDGER->GLACISNO#GLOBALCONST:CASH .and. GRLEDGER->GLAMOUNT>0),'L','R'))}");
    EXPECT_EQ(std::string(last_call("CB_ENTRY")->args[1].as_string()), "R");
    // #61: the same through a parameter GL
    Ref<Block> b61 = compile("{|GL|cb_entry(GL:GlDate,iif((GL:GLACISNO==GlobalConst:CASH .and. GL:GLAMOUNT<0) .or. "
                             "(GL:GLACISNO#GlobalConst:CASH .and. GL:GLAMOUNT>0),'L','R'))}");
    b61->eval({Value(gl)});
    EXPECT_EQ(std::string(last_call("CB_ENTRY")->args[1].as_string()), "L");
    // #62
    Ref<Block> b62 = compile("{|p1,p2,p3,p4,Gl|OpenBrowser('CashBookBrowser',p1,p2,p3,p4,{GL:FIELDGET('GlDate'), "
                             "GL:FIELDGET('GLACISNO'), GL:FIELDGET('GLAMOUNT')} ) }");
    EXPECT_EQ(b62->param_count(), 5);
    b62->eval({Value(1), Value(2), Value(), Value(4), Value(gl)});
    c = last_call("OPENBROWSER");
    ASSERT_EQ(c->args.size(), 6u);
    EXPECT_EQ(std::string(c->args[0].as_string()), "CashBookBrowser");
    EXPECT_TRUE(c->args[3].is_nil());
    Array row = c->args[5].array_value();
    ASSERT_EQ(row.size(), 3u);
    EXPECT_EQ(row.at(3).long_value(), -250);
    // #63
    run("{||rhhdr(Val(GRLEDGER->GLREFVNO),4,40,22,78,{.t.,Left(GRLEDGER->glvhno,1)+'-'+Right(GRLEDGER->glvhno,5)},{.f.,.t.})}");
    c = last_call("RHHDR");
    ASSERT_EQ(c->args.size(), 7u);
    EXPECT_EQ(c->args[0].number_value(), lib("VAL", {Value("R/ 45")}).number_value());
    EXPECT_EQ(std::string(c->args[5].array_value().at(2).as_string()), "C-00123");
    EXPECT_TRUE(c->args[6].array_value().at(2).logical_value());
    // #64: an element and an argument left out
    run("{||cmheader(VAL(SUBSTR(GRLEDGER->GLREFVNO,4,CMNOWIDTH)),4,40,22,78,{.t.,},{.f.,.t.},'C',,'" + std::string("X") +
        "')}");
    c = last_call("CMHEADER");
    ASSERT_EQ(c->args.size(), 10u);
    EXPECT_EQ(c->args[0].long_value(), 45);
    EXPECT_EQ(c->args[5].array_value().size(), 2u);
    EXPECT_TRUE(c->args[5].array_value().at(2).is_nil());
    EXPECT_TRUE(c->args[8].is_nil());
    EXPECT_EQ(std::string(c->args[9].as_string()), "X");
    // #65: the first argument left out
    run("{||PhHeader(,2,35,23,79,{.f.,.f.},{.t.},Right(GRLEDGER->GLVHNO,5))}");
    c = last_call("PHHEADER");
    ASSERT_EQ(c->args.size(), 8u);
    EXPECT_TRUE(c->args[0].is_nil());
    EXPECT_EQ(c->args[6].array_value().size(), 1u);
    EXPECT_EQ(std::string(c->args[7].as_string()), "00123");
    // #66: GL here is a variable holding the ledger object
    run("{||siheader(RIGHT(GL:FIELDGET('GLVTSERIES'),1)+PadL(GL:FieldGet('GLVHNO'),6,'0'),4,40,22,78,{.t.,},,{.f.,.t.},'O')}");
    c = last_call("SIHEADER");
    ASSERT_EQ(c->args.size(), 9u);
    EXPECT_EQ(std::string(c->args[0].as_string()), " 000123");
    EXPECT_TRUE(c->args[6].is_nil());
    EXPECT_EQ(std::string(c->args[8].as_string()), "O");
    // #67: a receipt key
    EXPECT_EQ(run("Val(GL:FIELDGET('GLREFVNO'))").number_value(), 45);
    // #68, #69: parameters passed through by position
    compile("{|a,b,c,d,e,owner|CMSALEREG(a,b,c,d,e,owner)}")->eval({Value(1), Value(), Value(3)});
    c = last_call("CMSALEREG");
    ASSERT_EQ(c->args.size(), 6u);
    EXPECT_EQ(c->args[2].long_value(), 3);
    EXPECT_TRUE(c->args[5].is_nil());
    compile("{|p1,p2,p3,p4,GRLEDGER| OpenGLQXBrowser(p1,p2,p3,p4,GRLEDGER)}")
        ->eval({Value(), Value(), Value(), Value(), Value(gl)});
    EXPECT_EQ(last_call("OPENGLQXBROWSER")->args[4].object_value(), gl.get());
    // #70: the product-code rule sets two variables its caller reads
    compile("{|mPdName,mPdType| PDCODELEN:=6,PREFIX:=Left(mPdType,1)+Left(OnlyAlpha(mPdName),2)}")
        ->eval({Value("1-Crocin"), Value("Tablet")});
    EXPECT_EQ(dyn::get("PDCODELEN"_sym).long_value(), 6);
    EXPECT_EQ(std::string(dyn::get("PREFIX"_sym).as_string()), "TCr");
    // #71
    EXPECT_TRUE(run("{||.t.}").logical_value());
}

// ---- Report designer and letters ------------------------------------------------------------------

TEST_F(Examples, ReportDesignerAndLetters) {
    const std::string file = "PRODUCT", field = "PDNAME";
    EXPECT_EQ(std::string(run("{||oTBR:" + file + ":Fieldget('" + field + "')}").as_string()), "  Aspirin 75 ");  // #72
    EXPECT_TRUE(run("{||!oTbr:" + file + ":EOF}").logical_value());                                   // #73
    run("{||oTbr:" + file + ":Skip()}");
    EXPECT_EQ(gl->skips, 1);
    EXPECT_FALSE(run("{||!oTbr:" + file + ":EOF}").logical_value());
    // #74
    EXPECT_EQ(std::string(run("Padr(DATAFILE:FIELDGET('" + std::string("LMNAME") + "')," + "15" + ")").as_string()),
              "Sun Agencies   ");
    EXPECT_EQ(std::string(run("iif(DATAFILE:FIELDGET('" + std::string("LMACTIVE") + "'),'.T.','.F.')").as_string()),
              ".T.");
    // #75
    EXPECT_EQ(std::string(run("Alltrim(Trans(oLetMast:FIELDGET('LmNo'),'99999'))").as_string()), "42");
    run("{|| oTBR:Qout()}");
    ASSERT_FALSE(report->out.empty());
    EXPECT_EQ(report->out.back(), "QOUT:");
    // #76: a message template is expanded, not compiled; as text it is no expression
    EXPECT_FALSE(try_compile("To &_PARTYNAME, "));
}

}  // namespace
