// The main window's command table: every row's command is answered; a row
// whose class the program lacks leaves the screen and CALLCLASS as they
// were and gives its result; a row whose class is present creates it with
// the row's arguments, keeps it as the form says and sends it the row's
// messages in order.
#include "app/commandtable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>

#include "app/mainwindow.h"
#include "app/mainwindow_testkit.h"
#include "app/start.h"
#include "app/tempclass.h"
#include "core/context.h"
#include "platform/gui/control.h"
#include "platform/gui/element.h"
#include "platform/gui/menu.h"
#include "platform/gui/model.h"
#include "platform/gui/robot.h"
#include "platform/gui/window.h"
#include "platform/os/testpaths/testpaths.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/dynvars.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "ui/boxes.h"
#include "util/context.h"
#include "util/testkit.h"

using rt::Value;

namespace {

// What a recording object was given, as the rows write it.
std::string written(const Value& v, const rt::Object& main) {
    if (v.is_nil()) return "NIL";
    if (v.is_logical()) return v.logical_value() ? "TRUE" : "FALSE";
    if (v.is_symbol()) return "#" + std::string(v.symbol_value().name());
    if (v.is_string()) return "\"" + rt::string_or_empty(v) + "\"";
    if (v.is_number()) return rt::string_or_empty(rt::call_function("LTRIM"_sym, {rt::call_function("STR"_sym, {v})}));
    if (v.is_object()) return v.object_value() == &main ? "SELF" : "OBJECT";
    if (v.is_array()) {
        std::string s = "{";
        const rt::Array& a = v.array_value();
        for (size_t i = 0; i < a.size(); ++i) s += (i ? ", " : "") + written(a.get(i + 1), main);
        return s + "}";
    }
    return "?";
}

std::string written(rt::Args a, const rt::Object& main) {
    std::string s;
    for (size_t i = 0; i < a.size(); ++i) s += (i ? ", " : "") + written(a[i], main);
    return s;
}

// The log every recording object writes to: one line for its creation, one
// for each message sent, access made or field assigned through it.
std::vector<std::string>& log() {
    static std::vector<std::string> lines;
    return lines;
}
rt::Object* g_main = nullptr;

class RECORDER : public rt::Object {
public:
    std::string path;
    std::string made_as;  // the class name it was created by
    Value NOMETHOD(rt::Symbol name, rt::Args a) override {
        log().push_back((path.empty() ? "" : path + ".") + std::string(name.name()) + "(" + written(a, *g_main) + ")");
        return Value("answered " + std::string(name.name()));
    }
    Value NOIVARGET(rt::Symbol name) override {
        rt::Ref<rt::Object> inner = rt::create("COMMANDTABLERECORDERPART"_sym);
        static_cast<RECORDER&>(*inner).path = (path.empty() ? "" : path + ".") + std::string(name.name());
        return Value(inner);
    }
    Value NOIVARPUT(rt::Symbol name, const Value& v) override {
        log().push_back((path.empty() ? "" : path + ".") + std::string(name.name()) + " := " + written(v, *g_main));
        return v;
    }
};

void record_as(const char* cls) {
    // The objects met along an assignment's path.
    static const bool parts = [] {
        rt::ClassDef<RECORDER>("COMMANDTABLERECORDERPART")
            .factory([](rt::Args) { return rt::Ref<rt::Object>(new RECORDER()); })
            .build();
        return true;
    }();
    (void)parts;  // One C++ class under many names: the creation is recorded by the factory.
    rt::ClassDef<RECORDER>(cls)
        .factory([cls = std::string(cls)](rt::Args a) {
            log().push_back("create " + written(a, *g_main));
            auto* r = new RECORDER();
            r->made_as = cls;
            return rt::Ref<rt::Object>(r);
        })
        .build();
}

// The log a row's command should leave, from the row.
std::vector<std::string> expected_log(const app::CommandRow& row, rt::Object& main) {
    std::vector<std::string> out;
    auto args = [&](const app::ArgSpec* a, size_t n) {
        std::vector<Value> v = app::arg_values(a, n, main);
        return written(rt::Args(v.data(), v.size()), main);
    };
    out.push_back("create " + args(row.args, row.nargs));
    if (row.form == app::Form::Return) return out;
    for (size_t i = 0; i < row.nmessages; ++i) {
        const app::MessageSpec& m = row.messages[i];
        if (m.npath == 0) {
            out.push_back(std::string(m.name) + "(" + args(m.args, m.nargs) + ")");
            continue;
        }
        std::string p;
        for (size_t k = 0; k < m.npath; ++k) p += (k ? "." : "") + std::string(m.path[k]);
        out.push_back(p + " := " + args(m.args, m.nargs));
    }
    return out;
}

MAINWINDOW& main_window() { return *dynamic_cast<MAINWINDOW*>(GOMAINWINDOW.object_value()); }

bool opens_a_class(const app::CommandRow& r) {
    return r.form == app::Form::Open || r.form == app::Form::Local || r.form == app::Form::Return;
}

class CommandTable : public appkit::MainWindowAlone {
protected:
    void SetUp() override {
        MainWindowAlone::SetUp();
        g_main = GOMAINWINDOW.object_value();
    }
    void TearDown() override {
        g_main = nullptr;
        MainWindowAlone::TearDown();
    }
};

TEST_F(CommandTable, EveryRowsCommandIsAnsweredByTheMainWindow) {
    ASSERT_GT(app::kCommandRowCount, 0u);
    std::string missing;
    for (const app::CommandRow* r : app::unanswered_commands(MAINWINDOW::static_class()))
        missing += " " + std::string(r->name);
    EXPECT_EQ(missing, "") << "rows whose command the main window does not answer";
}

TEST_F(CommandTable, EveryTempclassRowsOperationIsAnsweredByTheCommandClass) {
    std::string missing;
    size_t rows = 0;
    for (size_t i = 0; i < app::kCommandRowCount; ++i) rows += app::kCommandRows[i].form == app::Form::Tempclass;
    ASSERT_GT(rows, 0u);
    for (const app::CommandRow* r : app::unanswered_operations(TEMPCLASS::static_class()))
        missing += " " + std::string(r->name) + ":" + r->target;
    EXPECT_EQ(missing, "") << "tempclass rows whose operation the command class does not answer";
}

// The second edition's VAT forms are an operation of the command class: the
// main window's command reaches it and the chooser opens (the codes are not
// looked at again once the setting is off).
TEST_F(CommandTable, TheSecondEditionsVatFormsCommandOpensTheChooser) {
    dynamic_cast<gui::Element&>(main_window()).set_visible(true);
    rt::assign(GOSYSCONST, "UPDATETAX"_sym, Value(false));
    main_window().CALLCLASS = Value();
    EXPECT_TRUE(rt::is_true(rt::send(GOMAINWINDOW, "CDIRIVOZI"_sym)));
    ASSERT_TRUE(main_window().CALLCLASS.is_object());
    EXPECT_TRUE(rt::is_instance_of(*main_window().CALLCLASS.object_value(), "TEMPCLASS"_sym));
    gui::test::Dialog d = robot->find(gui::test::Match::cls("DIRIVOZI"));
    EXPECT_TRUE(d.is_open());
    d.close();
}

TEST_F(CommandTable, ARowWhoseClassIsAbsentLeavesTheScreenAndCallClassAsTheyWere) {
    const Value marker(rt::create("MENU"_sym));
    int checked = 0;
    for (size_t i = 0; i < app::kCommandRowCount; ++i) {
        const app::CommandRow& row = app::kCommandRows[i];
        if (!opens_a_class(row) || rt::is_class(rt::Symbol(row.target))) continue;
        ++checked;
        main_window().CALLCLASS = marker;
        const size_t windows = gui::model().top_windows().size();
        const Value r = rt::send(GOMAINWINDOW, rt::Symbol(row.name));
        EXPECT_EQ(main_window().CALLCLASS.object_value(), marker.object_value()) << row.name;
        EXPECT_EQ(gui::model().top_windows().size(), windows) << row.name;
        switch (row.result) {
            case app::Result::Self:
                EXPECT_EQ(r.is_object() ? r.object_value() : nullptr, &main_window()) << row.name;
                break;
            case app::Result::Nil:
                EXPECT_TRUE(r.is_nil()) << row.name;
                break;
            case app::Result::False:
                EXPECT_TRUE(r.is_logical() && !r.logical_value()) << row.name;
                break;
            default:
                EXPECT_TRUE(r.is_logical() && r.logical_value()) << row.name;
        }
    }
    EXPECT_GT(checked, 30);
    EXPECT_TRUE(robot->transcript().empty()) << robot->transcript().front();
}

// The list of the commands that open nothing because their class is not
// carried (docs/commands-not-carried.md, whose count the README gives) is
// the table's own: every such row is listed, once, and nothing else.
TEST_F(CommandTable, TheListOfCommandsNotCarriedIsTheTablesOwn) {
    std::set<std::string> absent;
    for (size_t i = 0; i < app::kCommandRowCount; ++i) {
        const app::CommandRow& row = app::kCommandRows[i];
        if (opens_a_class(row) && !rt::is_class(rt::Symbol(row.target))) absent.insert(row.name);
    }
    std::ifstream doc(os::test::source_dir() + "/docs/commands-not-carried.md");
    ASSERT_TRUE(doc) << "docs/commands-not-carried.md";
    std::multiset<std::string> listed;
    size_t counted = 0;
    for (std::string line; std::getline(doc, line);) {
        // A heading counts its commands ("## ...: 71 commands").
        if (line.rfind("## ", 0) == 0) {
            const size_t colon = line.rfind(": ");
            if (colon != std::string::npos) counted += std::strtoul(line.c_str() + colon + 2, nullptr, 10);
            continue;
        }
        for (size_t at = line.find('`'); at != std::string::npos; at = line.find('`', at)) {
            const size_t end = line.find('`', at + 1);
            if (end == std::string::npos) break;
            listed.insert(line.substr(at + 1, end - at - 1));
            at = end + 1;
        }
    }
    std::string missing, extra;
    for (const std::string& name : absent)
        if (!listed.count(name)) missing += " " + name;
    for (const std::string& name : listed)
        if (!absent.count(name) || listed.count(name) > 1) extra += " " + name;
    EXPECT_EQ(missing, "") << "commands whose class is not carried, missing from the list";
    EXPECT_EQ(extra, "") << "listed twice, or not a command whose class is absent";
    EXPECT_EQ(counted, absent.size()) << "the headings' counts";
    // README.md gives the count: "the N commands of the command table".
    std::ifstream readme(os::test::source_dir() + "/README.md");
    std::stringstream text;
    text << readme.rdbuf();
    std::string words = text.str();
    std::replace(words.begin(), words.end(), '\n', ' ');
    const size_t at = words.find(" commands of the command table");
    ASSERT_NE(at, std::string::npos) << "README.md names the count";
    const size_t from = words.rfind(' ', at - 1);
    EXPECT_EQ(words.substr(from + 1, at - from - 1), std::to_string(absent.size())) << "the count README.md gives";
}

// A class the program carries that lacks a message its row sends would end
// the command in a runtime error. The only such classes are the ones carried
// with their fields alone, which answer every message with nothing: their
// commands open nothing and say nothing, and leave CALLCLASS to the object.
TEST_F(CommandTable, ARowsMessagesAreAnsweredByItsClassOrTheClassHasNoneAtAll) {
    std::vector<std::string> unanswered;
    for (size_t i = 0; i < app::kCommandRowCount; ++i) {
        const app::CommandRow& row = app::kCommandRows[i];
        const rt::Class* c = opens_a_class(row) ? rt::find_class(rt::Symbol(row.target)) : nullptr;
        if (!c) continue;
        std::string missing;
        for (size_t m = 0; m < row.nmessages; ++m)
            if (row.messages[m].npath == 0 && !c->find_method(rt::Symbol(row.messages[m].name)))
                missing += std::string(" ") + row.messages[m].name;
        if (missing.empty()) continue;
        unanswered.push_back(row.name);
        EXPECT_TRUE(c->method_names().empty()) << row.name << ": " << row.target << " lacks" << missing;
        const size_t windows = gui::model().top_windows().size();
        main_window().CALLCLASS = Value();
        EXPECT_NO_THROW(rt::send(GOMAINWINDOW, rt::Symbol(row.name))) << row.name;
        EXPECT_EQ(gui::model().top_windows().size(), windows) << row.name;
        const Value kept = main_window().CALLCLASS;
        if (row.form == app::Form::Open) {
            EXPECT_TRUE(kept.is_object() && rt::is_instance_of(*kept.object_value(), rt::Symbol(row.target)))
                << row.name;
        }
    }
    // The generic-name lists of either edition, the sales invoices' export and
    // the old program's customers and suppliers import.
    std::sort(unanswered.begin(), unanswered.end());
    EXPECT_EQ(unanswered,
              (std::vector<std::string>{"CPDGENLIST", "IMPORTKNOSCU", "IMPORTKNOSSP", "PDGENLIST", "SALESINVEXPORT"}));
    EXPECT_TRUE(robot->transcript().empty()) << robot->transcript().front();
}

// The classes are recorded in a child process: a class registered here
// would stay registered for the binary's other tests.

[[noreturn]] void record_every_absent_class_and_run_its_rows() {
    std::vector<const app::CommandRow*> rows;
    for (size_t i = 0; i < app::kCommandRowCount; ++i) {
        const app::CommandRow& row = app::kCommandRows[i];
        // Guarded rows are tested with their settings below.
        if (!opens_a_class(row) || rt::is_class(rt::Symbol(row.target)) || row.guard_kind != app::Guard::None) continue;
        rows.push_back(&row);
    }
    for (const app::CommandRow* row : rows)
        if (!rt::is_class(rt::Symbol(row->target))) record_as(row->target);
    int faults = 0;
    auto fault = [&](const app::CommandRow& row, const std::string& what) {
        std::fprintf(stderr, "%s: %s\n", row.name, what.c_str());
        ++faults;
    };
    for (const app::CommandRow* row : rows) {
        log().clear();
        main_window().CALLCLASS = Value();
        const Value r = rt::send(GOMAINWINDOW, rt::Symbol(row->name));
        const std::vector<std::string> want = expected_log(*row, main_window());
        if (log() != want) {
            std::string got, wanted;
            for (auto& l : log()) got += l + "; ";
            for (auto& l : want) wanted += l + "; ";
            fault(*row, "got " + got + " wanted " + wanted);
        }
        const bool kept = main_window().CALLCLASS.is_object();
        if (kept != (row->form == app::Form::Open)) fault(*row, kept ? "kept in CALLCLASS" : "not kept");
        if (row->form == app::Form::Return && !r.is_object()) fault(*row, "the new object is not answered");
        if (row->result == app::Result::Self && !(r.is_object() && r.object_value() == &main_window()))
            fault(*row, "the main window is not answered");
        if (row->result == app::Result::Nil && !r.is_nil()) fault(*row, "NIL is not answered");
    }
    std::fprintf(stderr, "rows checked %zu faults %d\n", rows.size(), faults);
    std::exit(faults == 0 && rows.size() > 30 ? 0 : 1);
}

TEST_F(CommandTable, ARowWhoseClassIsPresentCreatesItWithItsArgumentsAndSendsItsMessagesInOrder) {
    EXPECT_EXIT(record_every_absent_class_and_run_its_rows(), ::testing::ExitedWithCode(0), "faults 0");
}

// A few rows against what they must send, written out here.

[[noreturn]] void run_the_written_out_rows() {
    for (const char* c :
         {"BK_PRINT",   "DLYREP",        "CRDRNOTEREG",    "BANKRE",      "TRANSFERFILESVRQ", "REPLSUM",
          "BREAKREPO",  "EXPSTOCKREPO",  "DRPARTYSALE",    "PDMNTHREPO",  "STATEMENT",        "BALQR",
          "DUEBILLS",   "GPWISESALEWIN", "STOCKREPOWIN",   "PDWISEHUBLD", "WHOLESALEBROWSER", "DISTRIBUTIONBROWSER",
          "VIHBROWSER", "AGEINGSTK",     "CHANGELOCALTAX", "IMPORTCSV",
          "PRODUCTHOBROWSER", "OMBRELIMPORTPURCHASEWIN", "IMPORTKNOS", "SHPOSTING"})
        record_as(c);
    // The full products' windows ask for a stockist code while none is set.
    rt::dyn::set_public("GCSTOCKIST"_sym, Value("0123"));
    struct Case {
        const char* command;
        std::vector<std::string> log;
    };
    const Case cases[] = {
        {"BK_PRINT_1S", {"create \"1C\", SELF"}},
        {"DLYREPRATEVARIATION",
         {"create SELF, FALSE, FALSE",
          "EXPOSE({#MDESUM, #MBLDIFRT, #MPINEWRT, #MPICALC, #MBHHOLD}, FALSE, NIL, TRUE, \"RATE VARIATION REPORT\")"}},
        {"PURETREG", {"create SELF, FALSE, FALSE", "EXPOSE(\"B\", TRUE)"}},
        {"BANKREPARNO", {"create SELF, FALSE, FALSE", "EXPOSE(\"Collection Register\")"}},
        {"TRANSFERPURCHFILES", {"create ", "SHOW(SELF, FALSE, TRUE)"}},
        {"PIREPLSUMVALUEWISE",
         {"create SELF, FALSE, FALSE", "EXPOSE(FALSE, \"Value wise Replacement Summary\", TRUE)"}},
        {"REPLSUM", {"create SELF, FALSE, FALSE", "EXPOSE(NIL, NIL, NIL)"}},
        {"BREAKREPO",
         {"create SELF, FALSE, FALSE", "EXPOSE(NIL, \"Date Wise Godown Breakage\", \"Date wise Godown Brk/Exp\")"}},
        // The title follows the expiry setting as it is when the command runs.
        {"USEEXPIRY", {}},
        {"DTWISEBREAKAGE", {"create SELF, FALSE, FALSE", "EXPOSE(\"B\", \"Self Breakage/Expiry\")"}},
        {"EXPSTOCKREPO_CODEWISE",
         {"create SELF, FALSE, FALSE",
          "EXPOSE(1, \"Batch Wise Exp./Brkg. Stock (Code Wise)\", "
          "\"Expiry/Breakage-Batch wise Stock (Code wise)\")"}},
        {"NOEXPIRY", {}},
        // The doctor reports open only while the invoice remark is in use.
        {"DRPARTYSALE", {}},
        {"REMARKWIDTH", {}},
        {"DRPARTYSALE", {"create SELF, FALSE, FALSE", "EXPOSE(\"Doctor-Party Wise Sales\", FALSE)"}},
        {"DRPARTYPRODUCTSALE", {"create SELF, FALSE, FALSE", "EXPOSE(\"Doctor-Party-Product Wise Sales\", TRUE)"}},
        // FLAGG is set first; the statements pass it and CFLAGG (both
        // made FALSE here before the first case).
        {"BALQR", {"create SELF, FALSE, FALSE", "EXPOSE()"}},
        {"STATEMENT_FUNDFLOW", {"create SELF, FALSE, FALSE", "EXPOSE(TRUE, 99, FALSE, \"Fund Flow\", \"Fund Flow\")"}},
        {"DUEBILLS", {"create SELF, FALSE, FALSE", "EXPOSE(FALSE, FALSE)"}},
        // The doctor's label, trimmed, as it is when the command runs.
        {"NODOCTORLABEL", {}},
        {"GPWISESALEWIN_COMPDOCTOR",
         {"create SELF, FALSE, FALSE",
          "EXPOSE(FALSE, \"D\", \"Company  Wise Sale\", \"Company  wise Sales Analysis\")"}},
        {"DOCTORLABEL", {}},
        {"GPWISESALEWIN_COMPDOCTOR",
         {"create SELF, FALSE, FALSE",
          "EXPOSE(FALSE, \"D\", \"Company Vaidya Wise Sale\", \"Company Vaidya wise Sales Analysis\")"}},
        {"EXPORTPRODUCTSTOCK",
         {"create SELF, FALSE, FALSE", "EXPOSE(FALSE, FALSE, \"Product Wise Stock\", TRUE, NIL)"}},
        {"NOTRANSFERNAME", {}},
        {"PDWISEHUBLD_TROUT", {"create SELF, FALSE, FALSE", "EXPOSE(\"O\", \"Product wise Transfer Out\")"}},
        {"TRANSFERNAME", {}},
        {"PDWISEHUBLD_TROUT", {"create SELF, FALSE, FALSE", "EXPOSE(\"O\", \"Product wise Transfer\")"}},
        // The invoice list follows MENUITEMS: "D" distribution, else wholesale.
        {"SYSCONSTINVBROWSER", {"create SELF", "SHOW()"}},
        {"DISTRIBUTIONMENU", {}},
        {"SYSCONSTINVBROWSER", {"create SELF", "SHOW()"}},
        {"VATLISTBROWSER", {"create SELF, NIL, NIL, \"V\"", "SHOW()"}},
        {"DLYREPAGEINGSTOCK", {"create SELF, FALSE, FALSE", "EXPOSE(FALSE)"}},
        {"CHANGEBHLT",
         {"create SELF, \"C\"", "MSTOCKFLAG := TRUE", "MOPTION := \"C\"",
          "HYPERLABEL.HELPCONTEXT := \"Change LT Current Stock\"", "SHOW(3)"}},
        {"PDMNTHREPO_GPCUSTMONTHWISE",
         {"create SELF, FALSE, FALSE",
          "EXPOSE(#NONE, #GPWISE, #CUSTOMER, FALSE, TRUE, \"Group-Customer/Month wise Sales Analysis \")"}},
        {"PDMNTHREPO_GPCUSTMONTHCOMP2YRS",
         {"create SELF, FALSE, FALSE",
          "EXPOSE(#NONE, #GPWISE, #CUSTOMER, TRUE, TRUE, \"Group-Customer/Month wise "
          "Sales Analysis (Compare 2 Yrs.)\")"}},
        {"DTWISEBREAKAGE", {"create SELF, FALSE, FALSE", "EXPOSE(\"B\", \"Self Breakage\")"}},
        {"PRODUCTNAMEHOBROWSER", {"create SELF, NIL, NIL, {TRUE, FALSE, NIL, \"PDNMMAS\"}", "SHOW()"}},
        {"OMBRELVERIFYPURCHASE", {"create SELF, NIL, NIL, \"P\"", "SHOW()"}},
        {"IMPORTKNOSSP", {"create SELF", "SHOW(SELF, FALSE)"}},
        {"SHPOST", {"create ", "START(SELF, NIL, NIL, NIL)"}},
        {"EXPSTOCKREPO_NAMEWISE",
         {"create SELF, FALSE, FALSE",
          "EXPOSE(2, \"Batch Wise /Brkg. Stock (Name wise)\", "
          "\"Expiry/Breakage-Batch wise Stock (Name wise)\")"}},
    };
    int faults = 0;
    rt::assign(GOGLOBALCONST, "FLAGG"_sym, Value(false));
    rt::assign(GOGLOBALCONST, "CFLAGG"_sym, Value(false));
    for (const Case& c : cases) {
        if (std::string(c.command) == "DOCTORLABEL" || std::string(c.command) == "NODOCTORLABEL") {
            rt::assign(GOSYSCONST, "DTPRMPT"_sym, Value(std::string(c.command) == "DOCTORLABEL" ? "  Vaidya " : ""));
            continue;
        }
        if (std::string(c.command) == "TRANSFERNAME" || std::string(c.command) == "NOTRANSFERNAME") {
            rt::assign(GOSYSCONST, "TOINVNAME"_sym, Value(std::string(c.command) == "TRANSFERNAME" ? "Transfer" : ""));
            continue;
        }
        if (std::string(c.command) == "DISTRIBUTIONMENU") {
            rt::assign(GOSYSCONST, "MENUITEMS"_sym, Value("D"));
            continue;
        }
        if (std::string(c.command) == "REMARKWIDTH") {
            rt::assign(GOSYSCONST, "INVREMWIDTH"_sym, Value(1));
            continue;
        }
        if (std::string(c.command) == "USEEXPIRY" || std::string(c.command) == "NOEXPIRY") {
            rt::assign(GOSYSCONST, "USEEXPIRY"_sym, Value(std::string(c.command) == "USEEXPIRY"));
            continue;
        }
        log().clear();
        main_window().CALLCLASS = Value();
        rt::send(GOMAINWINDOW, rt::Symbol(c.command));
        // Every command here but the day-book print and the local transfer
        // window keeps what it opened in CALLCLASS, through VIHLIST too.
        const bool keeps = std::string(c.command) != "BK_PRINT_1S" && std::string(c.command) != "TRANSFERPURCHFILES";
        if (!c.log.empty() && keeps != main_window().CALLCLASS.is_object()) {
            std::fprintf(stderr, "%s: %s\n", c.command, keeps ? "not kept in CALLCLASS" : "kept in CALLCLASS");
            ++faults;
        }
        if (log() != c.log) {
            std::string got;
            for (auto& l : log()) got += l + "; ";
            std::fprintf(stderr, "%s: %s\n", c.command, got.c_str());
            ++faults;
        }
    }
    // A command's own argument handed on.
    log().clear();
    rt::send(GOMAINWINDOW, "EXPORTPRODUCTSTOCK"_sym, {Value("P001")});
    if (log().size() != 2 || log()[1] != "EXPOSE(FALSE, FALSE, \"Product Wise Stock\", TRUE, \"P001\")") {
        std::fprintf(stderr, "EXPORTPRODUCTSTOCK(\"P001\"): %s\n", log().empty() ? "" : log().back().c_str());
        ++faults;
    }
    std::fprintf(stderr, "faults %d\n", faults);
    std::exit(faults == 0 ? 0 : 1);
}

TEST_F(CommandTable, RowsSendTheArgumentsTheirReportsExpect) {
    EXPECT_EXIT(run_the_written_out_rows(), ::testing::ExitedWithCode(0), "faults 0");
}

[[noreturn]] void run_the_reminder_command() {
    record_as("REMAINDERBROWSER");
    rt::assign(GOGLOBALCONST, "CURRENTDATE"_sym, Value::date(rt::ymd_to_day(2015, 3, 31)));
    const Value before = main_window().CALLCLASS;
    rt::send(GOMAINWINDOW, "TODAYREMAINDER"_sym);
    std::string got;
    for (auto& l : log()) got += l + "; ";
    const bool ok = got == "create SELF; SHOW(0); SETSCOPE(31, 3, 2015, FALSE); " &&
                    main_window().CALLCLASS.is_nil() == before.is_nil();
    std::fprintf(stderr, "%s %s\n", got.c_str(), ok ? "right" : "wrong");
    std::exit(ok ? 0 : 1);
}

TEST_F(CommandTable, TheReminderListOpensForTheWorkingDate) {
    EXPECT_EXIT(run_the_reminder_command(), ::testing::ExitedWithCode(0), "right");
}

}  // namespace

namespace {

void names_of(const std::vector<gui::MenuItem>& items, std::vector<rt::Symbol>& out) {
    for (const gui::MenuItem& i : items) {
        if (!i.name.is_null()) out.push_back(i.name);
        names_of(i.items, out);
    }
}

// Every item of the menus the main window shows sends a name the main
// window answers (the dispatch tries the window, then a class of the name).
TEST_F(CommandTable, EveryItemOfTheMainWindowsMenusIsAnswered) {
    int menus = 0;
    std::string missing;
    for (const char* cls : {"MAINMENU", "QZMAINMENU", "VRQEMPTYMENUSEP", "VRQEMPTYMENUBRASKSEP", "VRQRETAILMENU",
                            "SALEMAINMENUSEP", "PURCHASEMAINMENUSEP", "MRPPTRMAINMENUSEP", "MRPPTRBRASKMAINMENUSEP"}) {
        rt::Ref<rt::Object> menu = rt::try_create(rt::Symbol(cls));
        if (!menu) continue;
        ++menus;
        std::vector<rt::Symbol> names;
        names_of(static_cast<gui::MENU&>(*menu).items(), names);
        EXPECT_FALSE(names.empty()) << cls;
        // An item is answered by a main-window method or opens the class of
        // its name; the "&No" of the Exit pop-up is meant to do nothing but
        // close the menu.
        for (rt::Symbol n : names)
            if (!rt::is_method(main_window(), n) && !rt::is_class(n) && n != "EXIT_NO"_sym)
                missing += " " + std::string(cls) + ":" + std::string(n.name());
    }
    EXPECT_GE(menus, 7);
    EXPECT_EQ(missing, "") << "menu items whose name the main window does not answer";
}

}  // namespace

namespace {

// The reports of this program that the report menu opens: each is kept in
// CALLCLASS and shows its parameters in a window on the main window.
TEST_F(CommandTable, TheProgramsOwnReportsOpenTheirParameterWindowOnTheMainWindow) {
    struct Case {
        const char* command;
        const char* cls;
        const char* caption;
        int option;  // CUAGREP's OPT; 0 for the others
    };
    for (const Case& c :
         {Case{"RMDMOS", "RMDMOS", "Report Parameter", 0}, Case{"CUAGREP", "CUAGREP", "Party-Bill Wise Ageing", 1},
          Case{"CUAGFOLLOWUP", "CUAGREP", "Outstanding Follow Up Statement", 2},
          Case{"SALESTKST", "SALESTKST", "Report Parameter", 0},
          Case{"PRODSALE_CATPDCUSTBILLWISE", "PRODSALE", "Category-Product-Customer Bill Wise Sales", 0},
          Case{"PRODSALE_GPWISE", "PRODSALE", "Group Wise Sales", 0},
          Case{"CUAGBILLREP", "CUAGREP", "Report Parameter", 3}}) {
        ASSERT_TRUE(rt::is_class(rt::Symbol(c.cls))) << c.cls;
        main_window().CALLCLASS = Value();
        rt::send(GOMAINWINDOW, rt::Symbol(c.command));
        ASSERT_TRUE(main_window().CALLCLASS.is_object()) << c.command;
        rt::Object& report = *main_window().CALLCLASS.object_value();
        EXPECT_TRUE(rt::is_instance_of(report, rt::Symbol(c.cls))) << c.command;
        if (c.option) {
            EXPECT_EQ(rt::access(report, "OPT"_sym).long_value(), c.option) << c.command;
        }
        if (std::string(c.cls) == "PRODSALE") {
            // The analysis asked for stays with the report.
            const bool group = std::string(c.command) == "PRODSALE_GPWISE";
            EXPECT_EQ(rt::access(report, "SYMOPT"_sym).symbol_value(), group ? "GP"_sym : "PD"_sym);
            EXPECT_EQ(rt::access(report, "SYMLISTOPT"_sym).symbol_value(), group ? "NONE"_sym : "CUST"_sym);
            EXPECT_EQ(rt::is_true(rt::access(report, "BILLWISE"_sym)), !group);
            EXPECT_EQ(rt::is_true(rt::access(report, "CATWISE"_sym)), !group);
            EXPECT_EQ(rt::string_or_empty(rt::access(report, "CCAPTION"_sym)), c.caption);
        }
        gui::test::Dialog params = robot->find(gui::test::Match::any().caption(c.caption));
        ASSERT_TRUE(params.is_open()) << c.command;
        // On the main window, not a dialog of its own.
        EXPECT_EQ(params.window().owner().object_value(), &main_window()) << c.command;
        params.close();
    }
    EXPECT_TRUE(robot->transcript().empty());
}

}  // namespace

namespace {

// Without their classes: the balance query and the ageing still set FLAGG,
// the bills-due command still answers the main window.
TEST_F(CommandTable, CommandsKeepTheirSettingsAndResultsWithoutTheirClasses) {
    ASSERT_FALSE(rt::is_class("BALQR"_sym));
    ASSERT_FALSE(rt::is_class("AGEINGBAL"_sym));
    for (const char* c : {"BALQR", "AGEINGBAL_MONTHLY"}) {
        rt::assign(GOGLOBALCONST, "FLAGG"_sym, Value(false));
        EXPECT_TRUE(rt::is_true(rt::send(GOMAINWINDOW, rt::Symbol(c)))) << c;
        EXPECT_TRUE(rt::is_true(rt::access(GOGLOBALCONST, "FLAGG"_sym))) << c;
    }
    const Value r = rt::send(GOMAINWINDOW, "DUEBILLS"_sym);
    EXPECT_EQ(r.is_object() ? r.object_value() : nullptr, &main_window());
    rt::assign(GOSYSCONST, "INVREMWIDTH"_sym, Value(0));
    EXPECT_TRUE(rt::send(GOMAINWINDOW, "DRPDSALE"_sym).is_logical());
    EXPECT_FALSE(rt::is_true(rt::send(GOMAINWINDOW, "DRPDSALE"_sym)));
}

}  // namespace

namespace {

// The VAT registers of both editions: the day books defined by a code
// block, by name, with the register-creation window as the list's add.
TEST_F(CommandTable, TheVatRegisterListsTheDayBooksOfACodeBlockByName) {
    Value t(rt::create("BKTYPE"_sym, {Value(), Value(), Value(), Value(), Value(), Value(), Value(), Value(2)}));
    struct Book {
        const char* code;
        const char* name;
        const char* block;
    };
    for (const Book& b : {Book{"V2", "VAT SALES", "{|n,c| .T. }"}, Book{"S1", "SALES BOOK", ""},
                          Book{"V1", "VAT PURCHASE", "{|n,c| .T. }"}, Book{"J1", "JOURNAL", " "}}) {
        ASSERT_TRUE(rt::is_true(rt::send(t, "APPEND"_sym)));
        rt::send(t, "FIELDPUT"_sym, {Value("BKISNO"), Value(b.code)});
        rt::send(t, "FIELDPUT"_sym, {Value("BKNAME"), Value(b.name)});
        rt::send(t, "FIELDPUT"_sym, {Value("BKTYPE"), Value("M")});
        rt::send(t, "FIELDPUT"_sym, {Value("BKWBLOCK"), Value(b.block)});
        rt::send(t, "COMMITANDUNLOCK"_sym);
    }
    rt::send(t, "CLOSE"_sym);
    std::vector<Value> lists;
    for (const char* c : {"BK_PRINTVATREGISTER", "CBK_PRINTVATREGISTER"}) {
        const Value r = rt::send(GOMAINWINDOW, rt::Symbol(c));
        EXPECT_TRUE(r.is_nil()) << c;
        const Value list = main_window().CALLCLASS;
        ASSERT_TRUE(list.is_object()) << c;
        EXPECT_TRUE(rt::is_instance_of(*list.object_value(), "DAYBOOKBROWSER"_sym)) << c;
        EXPECT_EQ(rt::access(list, "SYMADDWINDOW"_sym).symbol_value(),
                  std::string(c) == "BK_PRINTVATREGISTER" ? "CMCREATEREGWINDOW"_sym : "QXCREATEREGWINDOW"_sym);
        const Value server = rt::access(rt::access(list, "ODCBROWSER"_sym), "SERVER"_sym);
        std::string names;
        rt::send(server, "GOTOP"_sym);
        while (!rt::is_true(rt::send(server, "EOF"_sym))) {
            names += rt::alltrim(rt::string_or_empty(rt::send(server, "FIELDGET"_sym, {Value("BKNAME")}))) + "|";
            rt::send(server, "SKIP"_sym);
        }
        EXPECT_EQ(names, "VAT PURCHASE|VAT SALES|") << c;
        lists.push_back(list);
    }
    // Each command opened a list of its own; the first stays open.
    EXPECT_NE(lists[0].object_value(), lists[1].object_value());
    EXPECT_TRUE(static_cast<gui::WINDOW&>(*lists[0].object_value()).alive());
    for (const Value& l : lists) rt::send(l, "TBEXIT"_sym);
}

}  // namespace

namespace {

// In this edition the Haryana accounts forms run this edition's commands
// for the forms it carries; VATFORM48 tries its accounts form, which is
// missing.
TEST_F(CommandTable, TheStateVatFormsFollowTheEdition) {
    struct Case {
        const char* command;
        const char* opened;  // nullptr: nothing
    };
    for (const Case& c : {Case{"VATFORMHARLP3AC", "VATFORMLP3"}, Case{"VATFORMHARLP5AC", "VATFORMHARLP5"},
                          Case{"VATFORMHARLS7AC", "VATFORMHARLS7"}, Case{"VATFORM48", nullptr},
                          Case{"VATFORM50", nullptr}, Case{"VATFORMHARLS9AC", nullptr}}) {
        main_window().CALLCLASS = Value();
        const Value r = rt::send(GOMAINWINDOW, rt::Symbol(c.command));
        if (!c.opened) {
            EXPECT_TRUE(main_window().CALLCLASS.is_nil()) << c.command;
            EXPECT_TRUE(rt::is_true(r)) << c.command;
            continue;
        }
        ASSERT_TRUE(main_window().CALLCLASS.is_object()) << c.command;
        EXPECT_TRUE(rt::is_instance_of(*main_window().CALLCLASS.object_value(), rt::Symbol(c.opened))) << c.command;
        gui::test::Dialog params = robot->find(gui::test::Match::cls("PARAMETERDATAWINDOW"));
        ASSERT_TRUE(params.is_open()) << c.command;
        params.close();
    }
}

[[noreturn]] void run_the_accounts_editions_vat_forms() {
    for (const char* c : {"VATFORMHARST38AC", "VATFORMHARST38", "VATFORM48", "VATFORM48AC", "VATFORMHARLP5AC"})
        record_as(c);
    int faults = 0;
    // The version text of the accounts edition begins with "C" (blanks
    // before it do not count).
    for (const char* version : {"VRQ 2.1", "   C 7.0"}) {
        rt::assign(core::setting(GOGLOBALCONST, "APPID"_sym), "CVERSION"_sym, Value(version));
        const bool c = version[3] == 'C';
        for (const char* command : {"VATFORMHARST38", "VATFORM48"}) {
            log().clear();
            rt::send(GOMAINWINDOW, rt::Symbol(command));
            // The class created is told by the log of the recorder made.
            const std::string want = std::string(command) == "VATFORM48" ? (c ? "VATFORM48" : "VATFORM48AC")
                                                                         : (c ? "VATFORMHARST38AC" : "VATFORMHARST38");
            const std::string got = main_window().CALLCLASS.is_object()
                                        ? static_cast<RECORDER&>(*main_window().CALLCLASS.object_value()).made_as
                                        : "";
            if (got != want || log().size() != 2 || log()[1] != "EXPOSE(SELF)") {
                std::fprintf(stderr, "%s under %s: %s\n", command, version, got.c_str());
                ++faults;
            }
        }
    }
    std::fprintf(stderr, "faults %d\n", faults);
    std::exit(faults == 0 ? 0 : 1);
}

TEST_F(CommandTable, TheAccountsEditionOpensItsOwnVatForms) {
    ASSERT_TRUE(core::setting(GOGLOBALCONST, "APPID"_sym).is_object());
    EXPECT_EXIT(run_the_accounts_editions_vat_forms(), ::testing::ExitedWithCode(0), "faults 0");
}

}  // namespace

namespace {

// The VAT-forms chooser's buttons run the main window's commands of their
// names, or open the class of that name on the chooser; a button with
// neither does nothing.
TEST_F(CommandTable, TheVatFormsChoosersButtonsRunTheirCommands) {
    // The chooser lies in the main window, shown as the user has it.
    dynamic_cast<gui::Element&>(main_window()).set_visible(true);
    Value chooser(rt::create("DIRIVOZI"_sym, {GOMAINWINDOW}));
    rt::send(chooser, "SHOW"_sym);
    gui::test::Dialog d = robot->find(gui::test::Match::cls("DIRIVOZI"));
    ASSERT_TRUE(d.is_open());
    // The accounts' Haryana forms open the same reports as the plain ones.
    for (const char* button : {"VATFORMHARLP3AC", "VATFORMLP3"}) {
        main_window().CALLCLASS = Value();
        d.click(button);
        ASSERT_TRUE(main_window().CALLCLASS.is_object()) << button;
        EXPECT_TRUE(rt::is_instance_of(*main_window().CALLCLASS.object_value(), "VATFORMLP3"_sym)) << button;
        gui::test::Dialog params = robot->find(gui::test::Match::cls("PARAMETERDATAWINDOW"));
        ASSERT_TRUE(params.is_open()) << button;
        params.close();
    }
    // No command and no class: nothing opens, nothing is asked.
    const size_t windows = gui::model().top_windows().size();
    main_window().CALLCLASS = Value();
    for (const char* button : {"EXPERTNFILESWINDOW", "SVHDRBROWSERCLP", "VATFORMMP10NEW2014", "VATFORM07"}) {
        d.click(button);
        EXPECT_EQ(gui::model().top_windows().size(), windows) << button;
        EXPECT_TRUE(main_window().CALLCLASS.is_nil()) << button;
    }
    // Bihar DXI, neither whose new form nor whose list is part of this
    // edition, asks nothing that would lead nowhere: it says so.
    robot->answer_box(gui::test::Match::any().caption("Generate New DXI").text(
                          "The Bihar DXI (a new DXI and the list of those made) is not part of this edition of the "
                          "program."),
                      gui::test::Box::Ok);
    d.click("VATFORMBIHARDXI");
    EXPECT_TRUE(robot->all_expectations_met());
    EXPECT_EQ(gui::model().top_windows().size(), windows);
    // "VAT Payment" has no command: its list opens on the chooser.
    rt::send(Value(rt::create("VATPAY"_sym, {Value(), Value(), Value(), Value(), Value(), Value(), Value(), Value(2)})),
             "CLOSE"_sym);
    d.click("VATPAYMENTBROWSER");
    gui::test::Dialog payments = robot->find(gui::test::Match::cls("VATPAYMENTBROWSER"));
    ASSERT_TRUE(payments.is_open());
    EXPECT_EQ(payments.window().owner().object_value(), chooser.object_value());
    EXPECT_EQ(payments.window().caption(), "VAT Payment Information");
    payments.close();
    EXPECT_TRUE(d.window().alive());
    d.click("ENDWINDOW");
    EXPECT_FALSE(d.window().alive());
    // That word is all that was shown.
    ASSERT_EQ(robot->transcript().size(), 1u);
    EXPECT_NE(robot->transcript()[0].find("\"Generate New DXI\""), std::string::npos) << robot->transcript()[0];
}

}  // namespace
