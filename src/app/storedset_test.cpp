// The restricted set of stored texts against the whole program: every
// function the program registers with the runtime, and every method of a
// class that stored texts reach, is judged allowed or refused; a new one
// fails here until it is judged in platform/runtime/stored_names.h. The
// judged names are the program's own, none left over.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "app/start.h"
#include "core/dbfserver.h"
#include "formats/store/loader.h"
#include "formats/store/testkit.h"
#include "platform/gui/robot.h"
#include "platform/os/test_cpu.h"
#include "platform/os/test_folder.h"
#include "platform/runtime/compiler.h"
#include "platform/runtime/dynvars.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/object.h"
#include "platform/runtime/stored.h"
#include "platform/runtime/stored_testkit.h"
#include "platform/runtime/strfuncs.h"
#include "util/ui.h"

namespace storedset_test {

std::string listed(const std::set<std::string>& names) {
    std::string out;
    for (const std::string& n : names) out += " " + n;
    return out;
}

TEST(StoredSet, EveryRegisteredFunctionIsAllowedOrRefused) {
    app::register_start();
    std::set<std::string> unjudged, registered;
    for (const rt::Function* f : rt::list_functions()) {
        registered.insert(f->name.name());
        if (rt::function_reach(f->name) == rt::Reach::Unjudged) unjudged.insert(f->name.name());
    }
    EXPECT_TRUE(unjudged.empty()) << "judge these functions for stored texts:" << listed(unjudged);
    // The dangerous ones are refused, the library that formats print with is allowed.
    for (const char* n : {"DOSEXEC", "MEMOWRIT", "FERASE", "FRENAME", "DIRREMOVE", "MAKEDIR", "MEMOREAD", "GETENV",
                          "SENDSMS", "INSERTINTOMRWLMAIL", "RUNDLLS", "NOTEPADDISPLAY", "CALCDISPLAY", "DBUSEAREA"})
        EXPECT_EQ(rt::function_reach(rt::Symbol(n)), rt::Reach::Refused) << n;
    for (const char* n : {"PADL", "ALLTRIM", "STR", "DTOC", "FIELDGET", "ROUT", "RROUT", "FV", "AMTW", "NEVALUATE"})
        EXPECT_EQ(rt::function_reach(rt::Symbol(n)), rt::Reach::Allowed) << n;
    std::set<std::string> stale;
    for (const auto* list : {&rt::allowed_functions(), &rt::refused_functions()})
        for (std::string_view n : *list)
            if (!registered.count(std::string(n))) stale.insert(std::string(n));
    EXPECT_TRUE(stale.empty()) << "judged but registered by no one:" << listed(stale);
}

TEST(StoredSet, EveryMethodOfAReachableClassIsAllowedOrRefused) {
    app::register_start();
    std::set<std::string> unjudged, reachable_methods;
    std::set<std::string> windows;
    for (const rt::Class* c : rt::list_classes()) {
        if (!rt::class_reachable(*c)) continue;
        if (c->is("WINDOW"_sym) || c->is("APP"_sym)) windows.insert(c->name().name());
        for (rt::Symbol m : c->method_names()) {
            reachable_methods.insert(m.name());
            if (rt::message_reach(m) == rt::Reach::Unjudged) unjudged.insert(c->name().name() + ":" + m.name());
        }
    }
    EXPECT_TRUE(unjudged.empty()) << "judge these methods for stored texts:" << listed(unjudged);
    // Windows and the application object are out of reach.
    EXPECT_TRUE(windows.empty()) << listed(windows);
    for (const char* n : {"MAINWINDOW", "APP", "TEMPCLASS", "WAITWINDOW", "MYCOMPILER"}) {
        const rt::Class* c = rt::find_class(rt::Symbol(n));
        ASSERT_NE(c, nullptr) << n;
        EXPECT_FALSE(rt::class_reachable(*c)) << n;
    }
    // Settings are read, not written.
    const rt::Class* settings = rt::find_class("GLOBALCONSTCLASS"_sym);
    ASSERT_NE(settings, nullptr);
    EXPECT_TRUE(rt::class_reachable(*settings));
    EXPECT_FALSE(rt::class_assignable(*settings));
    std::set<std::string> stale;
    for (const auto* list : {&rt::allowed_messages()})
        for (std::string_view n : *list)
            if (!reachable_methods.count(std::string(n))) stale.insert(std::string(n));
    EXPECT_TRUE(stale.empty()) << "allowed but no reachable class has them:" << listed(stale);
    for (std::string_view n : rt::reachable_classes())
        EXPECT_NE(rt::find_class(rt::Symbol(n)), nullptr) << n;
}

// A refused message keeps a stored text from what answers it only while
// some class of the program answers it by that name: a method, or a member
// read or assigned. One that no class has any more (its class renamed it or
// moved it away) refuses nothing, and what it refused may answer by its new
// name, unjudged or allowed by mistake.
TEST(StoredSet, EveryRefusedMessageIsAnsweredBySomeClass) {
    app::register_start();
    const std::vector<const rt::Class*> classes = rt::list_classes();
    std::set<std::string> stale;
    for (std::string_view n : rt::refused_messages()) {
        const rt::Symbol m{std::string(n)};
        const bool answered = std::any_of(classes.begin(), classes.end(), [&](const rt::Class* c) {
            return c->find_method(m) || c->find_getter(m) || c->find_setter(m);
        });
        if (!answered) stale.insert(std::string(n));
    }
    EXPECT_TRUE(stale.empty()) << "refused but no class answers them:" << listed(stale);
}

// No stored text names a file, folder, device or port: every member of a
// class stored texts may assign (the reports, the document and letter
// prints, the labels, the designers' runners) that says it is one refuses
// its assignment, by the kind it is declared with (an outlet) rather than
// by a list; and every outlet is a member its class takes an assignment of.
TEST(StoredSet, NoMemberAStoredTextAssignsNamesAFileADeviceOrAPort) {
    app::register_start();
    // Members whose name says where output goes: a file, a port (not a
    // report's), a printer or device, a spool handle, mail, the editing
    // preview, an outside data source.
    const std::regex outlet_name("FILE|(^|[^E])PORT|PRINTER|DEVICE|SPOOL|HANDLE|MAIL|EDITABLE|REDIRECT|EXTERNALDATA|"
                                 "FOLDER|PATH");
    // Named so, and none: the printer's kind and whether its control codes print.
    const std::set<std::string> not_outlets = {"PRINTERTYPE", "PRINTPRINTERCODES"};
    std::set<std::string> assignable, open, stale;
    size_t classes = 0;
    for (const rt::Class* c : rt::list_classes()) {
        for (rt::Symbol m : c->outlet_names())
            if (!c->find_setter(m)) stale.insert(c->name().name() + ":" + m.name());
        if (!rt::class_assignable(*c)) continue;
        ++classes;
        for (rt::Symbol m : c->assign_names()) {
            assignable.insert(m.name());
            if (std::regex_search(m.name(), outlet_name) && !not_outlets.count(m.name()) &&
                !rt::stored_assignment_refused(*c, m))
                open.insert(c->name().name() + ":" + m.name());
        }
    }
    EXPECT_GT(classes, 100u);
    EXPECT_TRUE(open.empty()) << "mark these members RT_OUTLET where they are declared:" << listed(open);
    EXPECT_TRUE(stale.empty()) << "outlets that are no member of their class:" << listed(stale);
    for (const char* n : {"PRINTERTYPE", "PRINTPRINTERCODES"}) EXPECT_TRUE(assignable.count(n)) << n;
    // What the program's runs assign: the letter file and its editing, the
    // print's output choice, file, device and port, the format files.
    const std::pair<const char*, const char*> outlets[] = {
        {"LMPRINT", "PRNFILE"},          {"LMPRINT", "LEDITABLE"},          {"LMPRINT", "OUTPUTFILE"},
        {"TBWINREPORT", "PRINTOPT"},     {"TBWINREPORT", "OPRINTINGDEVICE"}, {"TBWINREPORT", "PRINTERPORT"},
        {"TBWINREPORT", "OSCREEN"},      {"TBREPORT", "PTRHANDLE"},         {"TBWINFMTREPORTKN", "MFMTFILE"},
        {"CMVATSUMMARYSTD", "FMTFILENAME"}, {"TBREPORTREDIRECTION", "REDIRECTIONFILE"},
    };
    for (const auto& [cls, member] : outlets) {
        const rt::Class* c = rt::find_class(rt::Symbol(cls));
        ASSERT_NE(c, nullptr) << cls;
        EXPECT_TRUE(rt::stored_assignment_refused(*c, rt::Symbol(member))) << cls << ":" << member;
    }
    // A member that names nothing of the kind stays the text's to set.
    EXPECT_FALSE(rt::stored_assignment_refused(*rt::find_class("LMPRINT"_sym), "PAGELENGTH"_sym));
}

// The keys and FOR conditions the program declares for its own tables are
// keys an index may hold: computed from fields and functions alone, so
// that the program opens the index files it writes.
TEST(StoredSet, EveryKeyTheProgramDeclaresIsOneAnIndexMayHold) {
    app::register_start();
    std::set<std::string> refused;
    size_t keys = 0;
    for (const rt::Class* c : rt::list_classes()) {
        if (!c->is("DBFSERVER"_sym) || !c->creatable()) continue;
        auto s = rt::ref_cast<DBFSERVER>(c->create(
            {rt::Value(), rt::Value(), rt::Value(), rt::Value(), rt::Value(), rt::Value(), rt::Value(), rt::Value(false)}));
        for (const rt::Value& file : s->indexlist()) {
            if (!file.is_array() || file.array_value().size() < 3 || !file.array_value().get(3).is_array()) continue;
            for (const rt::Value& t : file.array_value().get(3).array_value()) {
                const rt::Array tag = t.array_value();
                for (size_t i : {size_t(4), size_t(5)}) {
                    if (tag.size() < i || !tag.get(i).is_string() || rt::alltrim(tag.get(i).string_value()).empty())
                        continue;
                    ++keys;
                    rt::CompileOptions o;
                    o.stored = rt::stored_origin("a declared key", rt::StoredUse::Key);
                    rt::Error e;
                    if (!rt::try_compile(tag.get(i).string_value(), o, &e))
                        refused.insert(c->name().name() + " " + std::string(tag.get(i).string_value()) + ": " +
                                       e.text());
                }
            }
        }
    }
    EXPECT_GT(keys, 100u);
    EXPECT_TRUE(refused.empty()) << "keys an index may not hold:" << listed(refused);
}

// Each message a stored text may send to some classes only names its
// class, which the program has (it or a class derived from it answers the
// message), and its reason.
TEST(StoredSet, EveryMessageAllowedOnSomeClassesNamesItsClassAndReason) {
    app::register_start();
    for (const rt::ClassAllowance& a : rt::class_allowances()) {
        SCOPED_TRACE(std::string(a.message));
        const rt::Class* c = rt::find_class(rt::Symbol(std::string(a.cls)));
        ASSERT_NE(c, nullptr) << a.cls;
        EXPECT_TRUE(rt::class_reachable(*c));
        const std::vector<const rt::Class*> all = rt::list_classes();
        EXPECT_TRUE(std::any_of(all.begin(), all.end(), [&](const rt::Class* k) {
            return k->is(c->name()) && k->find_method(rt::Symbol(std::string(a.message)));
        }));
        EXPECT_FALSE(a.reason.empty());
        EXPECT_EQ(rt::message_reach(rt::Symbol(std::string(a.message))), rt::Reach::Allowed);
        // A table is not such a class.
        EXPECT_FALSE(rt::message_allowed_on(rt::Symbol(std::string(a.message)), DBFSERVER::static_class()));
    }
    for (const char* n : {"FIELDPUT", "APPEND", "DELETE", "CREATEORDER"})
        EXPECT_FALSE(rt::message_allowed_on(rt::Symbol(n), DBFSERVER::static_class())) << n;
    for (const char* n : {"FIELDGET", "SEEK", "SKIP", "GOTOP"})
        EXPECT_TRUE(rt::message_allowed_on(rt::Symbol(n), DBFSERVER::static_class())) << n;
    for (const char* n : {"FIELDPUT", "DBAPPEND", "DBDELETE", "RLOCK", "DBRLOCK", "FLOCK"})
        EXPECT_EQ(rt::function_reach(rt::Symbol(n)), rt::Reach::Refused) << n;
}

// What a value holds, nested arrays by their identity and contents.
std::string shape_of(const rt::Value& v, int depth = 0) {
    if (!v.is_array()) return std::string(1, rt::kind_letter(v.kind())) + ":" + v.to_text();
    const rt::Array a = v.array_value();
    std::string out = "A" + std::to_string(reinterpret_cast<uintptr_t>(a.rep())) + "{";
    if (depth < 4)
        for (const rt::Value& e : a) out += shape_of(e, depth + 1) + ",";
    return out + "}";
}

// The boxes the walk's calls raise, answered No and shown nowhere.
class QuietUi : public util::Ui {
public:
    void error_box(const rt::Value&, const std::string&) override {}
    void info_box(const rt::Value&, const std::string&, const std::string&) override {}
    void warning_box(const rt::Value&, const std::string&, const std::string&) override {}
    bool yes_no_box(const rt::Value&, const std::string&, const std::string&, bool) override { return false; }
    bool ok_cancel_box(const rt::Value&, const std::string&, const std::string&, bool) override { return false; }
    bool retry_cancel_box(const rt::Value&, const std::string&, const std::string&) override { return false; }
    void log_error_box(const rt::Value&, const std::string&) override {}
};

// The files under a folder, each with its size and the time it was last
// written, and the folders there.
std::map<std::string, std::string> files_under(const std::string& folder) {
    std::map<std::string, std::string> out;
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        struct stat st {};
        if (::lstat(it->path().c_str(), &st) != 0) continue;
        out[it->path().lexically_relative(folder).string()] =
            S_ISDIR(st.st_mode) ? std::string("folder")
                                : std::to_string(st.st_size) + "@" + std::to_string(st.st_mtim.tv_sec) + "." +
                                      std::to_string(st.st_mtim.tv_nsec);
    }
    return out;
}

// What differs between two listings: the names made, gone or written.
std::string files_changed(const std::map<std::string, std::string>& before,
                          const std::map<std::string, std::string>& after) {
    std::string out;
    for (const auto& [name, how] : after) {
        auto it = before.find(name);
        if (it == before.end()) out += " +" + name;
        else if (it->second != how) out += " ~" + name;
    }
    for (const auto& [name, how] : before)
        if (!after.count(name)) out += " -" + name;
    return out;
}

// Removes the files of the folder a listing did not have.
void remove_new_files(const std::string& folder, const std::map<std::string, std::string>& before) {
    for (const auto& [name, how] : files_under(folder))
        if (!before.count(name) && how != "folder") std::filesystem::remove(folder + "/" + name);
}

// The functions of the program that open a company table and make it when
// it is missing, each called as a format's line would call it: what the
// line gets in a folder without the tables, and the tables the program's
// own call makes there.
struct TableMaker {
    const char* call;
    const char* answer;
    std::vector<const char*> tables;
};
const TableMaker kTableMakers[] = {
    {"GenMenuId()", "8001", {"QUERYHDR"}},
    {"GetTaxArray()", "{0}", {"TAXTYPE"}},
    {"GetI('SC0', '')", "0", {"TAXTYPE"}},
    {"GetLastSiPiDtl('P1', 'PD1', NIL, NIL, #SALES)", "{0}", {"CUSTOMER", "SUPPLIER", "PRODUCT"}},
    {"GetLastSiPiDtl('P1', 'PD1', NIL, NIL, #PURCHASE)", "{0}", {"CUSTOMER", "SUPPLIER", "PRODUCT"}},
    {"CalcOpQty('PD1', '', CToD(''), 0, 0, .T.)", "T", {"BATCH", "C_STOCK"}},
    {"CalcKnQty('PD1', '', CToD(''), 0)", "T", {"STOCK"}},
    {"GetScAcCu(1, '', '', NIL, {}, {}, .F.)", "T", {"SCHEDULE", "CUSTOMER"}},
    {"GetScAcSup(1, '', '', NIL, {}, {}, .F.)", "T", {"SCHEDULE", "SUPPLIER"}},
    {"PopSchedule(1, {})", "T", {"SCHEDULE"}},
    {"ScheduleName(1)", "", {"SCHEDULE"}},
};

// What a walk of the functions found: the calls made, and the functions
// (with their number of arguments) whose writes of the arrays they were
// handed outlived the run, and that made or wrote files.
struct Walked {
    size_t calls = 0;
    std::set<std::string> arrays, files;
};

// Every function a stored text may call, the program's own among them,
// called from a stored text in a run on arrays the program hands it, in
// each place of its arguments. The functions are those the table holds,
// so that a new one is walked too. After each call the files under
// `folder` are looked at, and what the call made there is taken away
// again, so that each function meets the folder as it was.
Walked walk_functions(const std::string& folder) {
    // Texts, numbers, rows of a table, none.
    auto handed = [](int kind) {
        switch (kind % 4) {
            case 0: return rt::Array{rt::Value("KEY"), rt::Value("B")};
            case 1: return rt::Array{rt::Value(1), rt::Value(2), rt::Value(3)};
            case 2:
                return rt::Array{rt::Value(rt::Array{rt::Value("A"), rt::Value(1), rt::Value(2)}),
                                 rt::Value(rt::Array{rt::Value("B"), rt::Value(3), rt::Value(4)})};
            default: return rt::Array();
        }
    };
    rt::CompileOptions o;
    o.stored = rt::stored_origin("a walk of the functions");
    Walked w;
    for (const rt::Function* f : rt::list_functions()) {
        if (rt::function_reach(f->name) != rt::Reach::Allowed) continue;
        const int least = std::max(1, f->min_args);
        const int most = std::min(f->max_args < 0 ? least + 5 : f->max_args, 6);
        for (int n = least; n <= std::max(least, most); ++n) {
            std::string params;
            for (int i = 1; i <= n; ++i) params += (i > 1 ? "," : "") + std::string("p") + std::to_string(i);
            rt::Ref<rt::Block> block;
            try {
                block = rt::compile("{|" + params + "| " + f->name.name() + "(" + params + ")}", o);
            } catch (const rt::Error&) {
                continue;
            }
            // Arrays in every place (each kind), then one array among texts or numbers.
            std::vector<std::vector<rt::Value>> calls;
            for (int kind = 0; kind < 4; ++kind) {
                std::vector<rt::Value> args;
                for (int i = 0; i < n; ++i) args.emplace_back(handed(kind));
                calls.push_back(std::move(args));
            }
            for (int at = 0; at < n; ++at)
                for (const rt::Value& other : {rt::Value("KEY"), rt::Value(1)}) {
                    std::vector<rt::Value> args(static_cast<size_t>(n), other);
                    args[static_cast<size_t>(at)] = rt::Value(handed(at + 2));
                    calls.push_back(std::move(args));
                }
            const std::string name = f->name.name() + "/" + std::to_string(n);
            for (std::vector<rt::Value>& args : calls) {
                std::vector<std::string> before;
                for (const rt::Value& a : args) before.push_back(shape_of(a));
                const auto files = files_under(folder);
                try {
                    rt::StoredRunScope run;
                    block->eval(rt::Args(args.data(), args.size()));
                } catch (...) {
                    // Refused, wrong arguments, a box the robot closes: the arrays count all the same.
                }
                ++w.calls;
                for (size_t i = 0; i < args.size(); ++i)
                    if (shape_of(args[i]) != before[i]) w.arrays.insert(name);
                const std::string changed = files_changed(files, files_under(folder));
                if (!changed.empty()) w.files.insert(name + ":" + changed);
                remove_new_files(folder, files);
            }
        }
    }
    return w;
}

// When the run ends the arrays are as they were, whatever the function
// wrote of them meanwhile, and no file under the folder was made or
// written: in a folder without the company's tables (a function that opens
// one makes it there when the program calls it), and in one where the
// program's own calls made them.
class StoredWalk : public os::test::TempFolder {};

TEST_F(StoredWalk, EveryFunctionAStoredTextCallsLeavesTheArraysItIsHandedAndTheFolderAsTheyWere) {
    ASSERT_EQ(chdir(c.c_str()), 0);
    app::register_start();
    gui::test::Robot robot;
    QuietUi quiet;
    util::UiScope ui(quiet);
    rt::StoredBoundsScope bounds({.memory = size_t(64) << 20, .time = std::chrono::milliseconds(5000)});
    const Walked bare = walk_functions(root);
    EXPECT_GT(bare.calls, 2000u);
    EXPECT_TRUE(bare.arrays.empty()) << "functions whose writes outlive the run:" << listed(bare.arrays);
    EXPECT_TRUE(bare.files.empty()) << "functions that made or wrote files:" << listed(bare.files);

    for (const TableMaker& m : kTableMakers) rt::eval(rt::compile(std::string("{|| ") + m.call + "}"));
    const auto made = files_under(c);
    for (const TableMaker& m : kTableMakers)
        for (const char* t : m.tables) ASSERT_TRUE(made.count(std::string(t) + ".DBF")) << t;
    const Walked there = walk_functions(root);
    EXPECT_TRUE(there.arrays.empty()) << "functions whose writes outlive the run:" << listed(there.arrays);
    EXPECT_TRUE(there.files.empty()) << "functions that made or wrote files:" << listed(there.files);
}

// The functions of the program that open a company table and make it when
// it is missing, called from a print format's line as a print runs it, in
// a folder without their tables: the line gets what the function answers
// for a missing table, no box is raised and the folder is as it was. The
// program's own call of the same function makes the tables as before.
class StoredTables : public storetest::StoreFixture {
protected:
    std::unique_ptr<gui::test::Robot> robot;
    void SetUp() override {
        StoreFixture::SetUp();
        app::register_start();
        robot = std::make_unique<gui::test::Robot>();
    }
    void TearDown() override {
        robot.reset();
        StoreFixture::TearDown();
    }
};

// What a line answered: a value as the table kit shows it, an array by its
// length.
std::string answered(const rt::Value& v) {
    return v.is_array() ? "{" + std::to_string(v.array_value().size()) + "}" : tablestest::shown(v);
}

TEST_F(StoredTables, AFunctionAPrintFormatCallsMakesNoTableTheProgramsOwnCallMakes) {
    int id = 10;
    for (const TableMaker& m : kTableMakers) {
        SCOPED_TRACE(m.call);
        ++id;
        add_rows({master("SI", id, "Imported Invoice"), line("SI", id, "Lines", 1, std::string("{|| ") + m.call + "}")});
        const auto before = files_under(dir.str());
        ui.shown.clear();
        const rt::Array blocks = formats::LOADONEFORMAT(Value("SI"), Value(id));
        ASSERT_EQ(blocks.size(), 1u);
        std::string said;
        {
            // As a document's print runs its format's lines.
            rt::StoredRunScope run;
            rt::dyn::PrivateFrame frame;
            for (const Value& b : blocks.get(1).array_value().get(2).array_value()) {
                try {
                    said = answered(rt::eval(b));
                } catch (const rt::Error& e) {
                    said = e.description;
                }
            }
        }
        EXPECT_EQ(said, m.answer);
        EXPECT_TRUE(ui.shown.empty()) << ui.shown[0].text;
        EXPECT_EQ(files_changed(before, files_under(dir.str())), "");
        // The program's own call makes them.
        rt::eval(rt::compile(std::string("{|| ") + m.call + "}"));
        const auto made = files_under(dir.str());
        for (const char* t : m.tables) EXPECT_TRUE(made.count(std::string(t) + ".DBF")) << t;
        remove_new_files(dir.str(), before);
        errors.clear();
        ui.shown.clear();
    }
}

// The functions that cut a text into its pieces do so in one pass, however
// the text is made: a million separators in a row, blank pieces skipped, a
// separator that is itself a blank, the alternative separator, a variable
// note of many names, a format text's many occurrences, a description of
// many lines, a copy of many arrays. Each call answers within the run's
// time bound (cutting the rest of the text again for every piece, seeking
// each name among all before it, upper-casing the whole text again for each
// occurrence, breaking the text again for each of its lines and seeking
// each array among all copied before it took minutes, past any bound of the
// run).
TEST(StoredCosts, TheFunctionsThatCutATextDoSoInOnePass) {
    app::register_start();
    // Each call is weighed on the processor time of its thread, which a busy
    // machine or the checked build's sanitizers do not stretch the way they
    // stretch the clock; the run's own bound is the clock's, kept well above
    // it so that load alone never stops a call.
    constexpr std::chrono::milliseconds kBound{4000};
    rt::StoredBoundsScope bounds({.memory = size_t(160) << 20, .time = std::chrono::seconds(60)});
    rt::CompileOptions o;
    o.stored = rt::stored_origin("print format 5, block Lines");
    // A variable note of 200,000 names, each met once.
    std::string names;
    for (int i = 1; i <= 200000; ++i) names += (i > 1 ? ",n" : "n") + std::to_string(i);
    rt::dyn::PrivateFrame frame;
    frame.declare("CNAMES"_sym, Value(names));
    const std::pair<const char*, const char*> cases[] = {
        {"Len(StrArrayFromString(Replicate(',', 1000000), ','))", "1000000"},
        {"ATail(StrArrayFromString(Replicate(' ', 1000000) + 'x', ' '))", "x"},
        {"Len(StrArrayFromString(Replicate(Chr(13) + Chr(10), 500000) + 'x', Chr(13) + Chr(10)))", "500001"},
        {"Len(StrExtract(Replicate(',', 1000000) + 'x'))", "1000001"},
        {"ATail(StrExtract(Replicate('NIL,', 250000) + 'last,' + Space(1000000)))", "last"},
        {"Parsing(Replicate(';', 1000000) + 'x', ';')", "x"},
        {"Parsing(Replicate(' ;', 500000) + 'x', ';')", "x"},
        {"Parsing(Replicate(Chr(13) + Chr(10), 500000) + 'x', Chr(13) + Chr(10))", "x"},
        {"Parsing(Replicate(',', 1000000) + 'x', '|', ',')", "x"},
        {"Len(VarList(cNames))", "200000"},
        {"Len(VarList(Replicate(';' + Chr(13) + Chr(10), 500000) + 'nLast'))", "1"},
        {"VarList('a, b;' + Chr(13) + Chr(10) + 'A ,c')[3]", "C"},
        {"Len(StrFormatTran(Replicate('TaxRt,', 200000), 'taxrt', 'TXRSTRATE'))", "2000000"},
        {"PrintDesc(NIL, Replicate(Chr(13) + Chr(10), 500000), .F.)", ".T."},
        {"Len(AClone(Array(400000, 1)))", "400000"},
    };
    for (const auto& [text, want] : cases) {
        SCOPED_TRACE(text);
        const auto started = os::test::thread_cpu_time();
        std::string got;
        try {
            rt::StoredRunScope run;
            const Value v = rt::compile(text, o)->eval({});
            got = v.is_number() ? std::to_string(v.as_long()) : v.is_logical() ? (v.logical_value() ? ".T." : ".F.") : rt::string_or_empty(v);
        } catch (const rt::Error& e) {
            got = e.description;
        }
        EXPECT_EQ(got, want);
        EXPECT_LT(os::test::thread_cpu_time() - started, kBound);
    }
    // PARSING hands back the rest by reference.
    frame.declare("CREST"_sym, Value(std::string(1000000, ';') + "x;y;z"));
    rt::StoredRunScope run;
    EXPECT_EQ(rt::string_or_empty(rt::compile("Parsing(@cRest, ';') + Parsing(@cRest, ';') + cRest", o)->eval({})),
              "xyz");
}

// A function that builds its answer in C++ before the runtime's value is
// made of it weighs the whole answer against the run's budget first: past
// it the run stops at its budget, in a child with no more address space
// beyond what it holds than the budget and 96 MB (the answer built first
// ran out of the address space before it was weighed).
TEST(StoredCosts, WhatAFunctionBuildsIsWeighedBeforeItIsBuilt) {
    app::register_start();
    const char* const texts[] = {
        "Len(ArrangeString(Replicate('x', 20000000), 1))",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        const auto child = [text] {
            constexpr size_t kBudget = size_t(32) << 20;
            rt::StoredBoundsScope bounds({.memory = kBudget, .time = std::chrono::milliseconds(60000)});
            rt::CompileOptions o;
            o.stored = rt::stored_origin("print format 6, block Lines");
            const rt::Ref<rt::Block> block = rt::compile(text, o);
            storedtest::limit_address_space(kBudget + (size_t(96) << 20));
            int code = 1;
            try {
                rt::StoredRunScope run;
                block->eval({});
            } catch (const rt::Error& e) {
                std::fprintf(stderr, "%s\n", e.description.c_str());
                code = e.description == "The run of print format 6, block Lines was stopped: it needs more than 32 MB of memory" ? 0 : 2;
            }
            std::_Exit(code);
        };
        EXPECT_EXIT(child(), ::testing::ExitedWithCode(0), "");
    }
}

// A function that cuts a text answers within the run's budget when what it
// makes fits it: it cuts where the text lies and makes only its answer and
// the rest it hands back, in a child with no more address space beyond what
// it holds than the budget and 96 MB (PARSING copied the text and its token
// in C++ before making them, twice the text unweighed, past that space;
// ADDDISPARRAY held every row's code apart to find one).
TEST(StoredCosts, AFunctionThatCutsATextMakesOnlyWhatItAnswers) {
    app::register_start();
    const std::pair<const char*, const char*> cases[] = {
        {"Len(Parsing(Replicate('x', 100000000), ';'))", "100000000"},
        // A summary of 100 products of long codes given one more line.
        {"Eval({|a| a := Array(100), AEval(a, {|x, i| a[i] := {Replicate('P', 2000000) + Str(i), 0, 0, 0, 0, 0, 0, "
         "{}, 'n'}}), AddDispArray(a, 'Q', .T., 1, 1, 5, 'SI', 'A', 1, Date(), 'n', 0, 0), Len(a)})",
         "101"},
    };
    for (const auto& [text, want] : cases) {
        SCOPED_TRACE(text);
        const auto child = [text = text, want = want] {
            constexpr size_t kBudget = size_t(256) << 20;
            rt::StoredBoundsScope bounds({.memory = kBudget, .time = std::chrono::milliseconds(60000)});
            rt::CompileOptions o;
            o.stored = rt::stored_origin("print format 7, block Lines");
            const rt::Ref<rt::Block> block = rt::compile(text, o);
            storedtest::limit_address_space(kBudget + (size_t(96) << 20));
            int code = 1;
            try {
                rt::StoredRunScope run;
                const Value v = block->eval({});
                code = v.is_number() && std::to_string(v.as_long()) == want ? 0 : 3;
            } catch (const rt::Error& e) {
                std::fprintf(stderr, "%s\n", e.description.c_str());
                code = 2;
            }
            std::_Exit(code);
        };
        EXPECT_EXIT(child(), ::testing::ExitedWithCode(0), "");
    }
}

}  // namespace storedset_test
