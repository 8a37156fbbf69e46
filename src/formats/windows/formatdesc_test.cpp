// The format description form on the robot, opened by a list of the
// format table's master rows as the format list opens it: a new format
// numbered after the highest id of any type with its default lines asked
// for, the VAT summary that gets none, the checks of a blank type and
// description, the type kept on a change, removing and recalling, the last
// id a format table can hold, a number claimed by another station; the
// format lookup edit's append; and two stations adding formats at once.
#include "formats/windows/formatdesc.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <thread>

#include "formats/store/writer.h"
#include "formats/windows/register.h"
#include "platform/dbf/claim.h"
#include "platform/gui/control.h"
#include "platform/gui/robot.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/byref.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/strfuncs.h"
#include "settings/format.h"
#include "tables/testkit.h"
#include "ui/grid/browser.h"
#include "ui/window/table.h"

using gui::test::Dialog;
using gui::test::kAlt;
using rt::Value;
using namespace tablestest;

namespace formatdesc_test {

// The master rows of the format table in a list that opens the form.
class FMTDESCTESTLIST : public ui::TBTABLE {
    RT_CLASS(FMTDESCTESTLIST)
public:
    Value POSTINIT(rt::Args a) override {
        Value s = a[2].is_object() ? a[2] : Value(rt::create("FORMAT"_sym));
        rt::send(s, "SETORDER"_sym, {Value("FMT_MST")});
        rt::send(s, "GOTOP"_sym);
        auto col = [](const char* caption, rt::Symbol field, int width) {
            return Value(rt::Array{Value(caption), Value(field), Value(width)});
        };
        grid()->USEWITHFS({s, Value(), Value(), Value(),
                           Value(rt::Array{col("Id", "FMTID"_sym, 4), col("Type", "FMTSR"_sym, 4),
                                           col("Description", "FMTBLOCK"_sym, 40)})});
        TBWINDOWSYM = Value("FORMATDESC"_sym);
        rt::assign(Value(this), "CAPTION"_sym, Value("Formats"));
        return ui::TBTABLE::POSTINIT({a[0], a[1], a[2], a[3]});
    }
};

const rt::Class& FMTDESCTESTLIST::static_class() {
    static const rt::Class& c =
        rt::ClassDef<FMTDESCTESTLIST>("FMTDESCTESTLIST", ui::TBTABLE::static_class()).creatable().build();
    return c;
}

// The first edition's document types as the format store gives them; where
// the store's list is not part of the program yet, a few of them.
Value some_document_types(rt::Object&, rt::Args) {
    auto pair = [](const char* caption, const char* code) { return Value(rt::Array{Value(caption), Value(code)}); };
    return Value(rt::Array{pair("Sales Invoice", "SI"), pair("Issue Cheque", "CH"), pair("Vat Summary", "VS")});
}

std::vector<std::string> g_created;
Value noted_default_format(rt::Args a) {
    g_created.push_back(rt::alltrim(a[0].to_text()) + " " + rt::string_or_empty(a[1]) + " " +
                        rt::alltrim(rt::string_or_empty(a[2])));
    return Value(true);
}

class FormatDescription : public CheckedTablesFixture {
protected:
    std::unique_ptr<gui::test::Robot> robot;
    rt::Ref<FMTDESCTESTLIST> list;
    bool own_creator = false;

    void SetUp() override {
        CheckedTablesFixture::SetUp();
        formats_windows::register_classes();
        FMTDESCTESTLIST::static_class();
        if (!FORMAT::static_class().find_method("GETFMTSR"_sym))
            const_cast<rt::Class&>(FORMAT::static_class()).add_method("GETFMTSR"_sym, &some_document_types);
        own_creator = !rt::is_function("CREATEDEFAULTFMT"_sym);
        if (own_creator) rt::register_function("CREATEDEFAULTFMT", &noted_default_format);
        g_created.clear();
        robot = std::make_unique<gui::test::Robot>();
        set_global("LSETRESOLUTION"_sym, Value(false));
        set_global("MACHINEID"_sym, Value(rt::padr("PC1", 15)));
        set_global("STARTFY"_sym, date(2014, 4, 1));
        set_global("ENDFY"_sym, date(2015, 3, 31));
        // A data lock date: the form, which has no date, is not barred.
        set_global("LOCKDATE"_sym, date(2014, 9, 30));
        set_global("CUSERCODE"_sym, Value("U01  "));
        check("FORMAT");
    }
    void TearDown() override {
        if (list && list->alive()) {
            if (auto* f = dynamic_cast<gui::WINDOW*>(list->TBWINDOW.object_value())) rt::send(*f, "HIDE"_sym);
            list->TBEXIT({});
        }
        list = {};
        robot.reset();
        CheckedTablesFixture::TearDown();
    }
    void open_list() {
        list = rt::ref_cast<FMTDESCTESTLIST>(rt::create("FMTDESCTESTLIST"_sym));
        rt::send(*list, "SHOW"_sym);
    }
    FORMATDESC& form() {
        auto* f = dynamic_cast<FORMATDESC*>(list->TBWINDOW.object_value());
        if (!f) throw std::runtime_error("the list has no description form");
        return *f;
    }
    // The master rows as "id type description kind active", in record order.
    std::vector<std::string> masters() {
        auto t = open("FORMAT", Value(true));
        std::vector<std::string> out;
        t->lib_setorder(Value(0));
        for (t->go_top(); !t->eof(); t->skip(1)) {
            if (t->get("FMTLINENO"_sym).as_long() != -1) continue;
            out.push_back(shown(t->get("FMTID"_sym)) + " " + shown(t->get("FMTSR"_sym)) + " " +
                          shown(t->get("FMTBLOCK"_sym)) + " " + shown(t->get("FMTLINEINO"_sym)) + " " +
                          shown(t->get("FMTACTIVE"_sym)));
        }
        t->CLOSE();
        return out;
    }
    void seed_master(int id, const char* type, const char* description, bool active) {
        auto t = open("FORMAT", Value(true));
        add(*t, {{"FMTSR", Value(type)}, {"FMTID", Value(id)}, {"FMTBLOCK", Value(description)},
                 {"FMTLINENO", Value(-1)}, {"FMTLINE", Value("")}, {"FMTACTIVE", Value(active)}});
        t->CLOSE();
    }
    // Puts the list on the master row of the id.
    void on_format(int id) {
        rt::send(list->server(), "SEEK"_sym, {Value(rt::padl(std::to_string(id), 3, '0'))});
    }
    size_t shown_count(const std::string& text) {
        size_t n = 0;
        for (const auto& s : ui.shown) n += s.text == text;
        return n;
    }
};

TEST_F(FormatDescription, ANewFormatIsNumberedAfterTheHighestIdAndGetsItsDefaultLines) {
    seed_master(7, "CH", "CHEQUE SBI", true);
    open_list();
    rt::send(*list, "TBADD"_sym);
    FORMATDESC& f = form();
    ASSERT_TRUE(f.visible());
    EXPECT_EQ(f.caption(), "Format Discription Window");
    Dialog d = robot->driver(f);
    EXPECT_EQ(d.focus_name(), "MFMTSR");
    EXPECT_TRUE(d.control("MFMTSR").enabled());
    EXPECT_EQ(rt::alltrim(d.text("MFMTTYPE")), "Plain");
    for (const char* label : {"SC_SERIES", "SC_TYPE", "SC_DESC"}) EXPECT_TRUE(d.has(label)) << label;
    d.select("MFMTSR", "Sales Invoice");
    d.select("MFMTTYPE", "Pre-Printed");
    d.type("MFMTDESC", "sale bill a4");
    // The default lines of a first-edition sales invoice: the invoice type
    // and then the wholesale invoice's format are asked, the first choices
    // taken.
    if (!own_creator)
        for (int box = 0; box < 2; ++box)
            robot->on_modal(gui::test::Match::cls("INPUTBOXCOMBO"), [](Dialog& b) { b.click("PBOK"); });
    d.key('O', kAlt);
    // Typed in small letters, kept in capitals; the next id of any type.
    EXPECT_EQ(masters(), (std::vector<std::string>{"7 CH CHEQUE SBI 0 T", "8 SI SALE BILL A4 1 T"}));
    if (own_creator) {
        EXPECT_EQ(g_created, std::vector<std::string>{"8 SI SALE BILL A4"});
    } else {
        auto formats = rt::ref_cast<FORMAT>(rt::create("FORMAT"_sym));
        EXPECT_TRUE(formats->ISFORMATEXIST(Value(8)));
        formats->CLOSE();
    }
    EXPECT_EQ(shown_count("Completed"), 1u);
    // The form goes on to the next new format.
    EXPECT_TRUE(f.LAPPENDMODE);
    EXPECT_EQ(rt::alltrim(d.text("MFMTDESC")), "");

    // A VAT summary: its master row only, and the way to its lines.
    g_created.clear();
    d.select("MFMTSR", "Vat Summary");
    d.type("MFMTDESC", "VAT SUMMARY");
    d.key('O', kAlt);
    EXPECT_EQ(masters().back(), "9 VS VAT SUMMARY 0 T");
    EXPECT_TRUE(g_created.empty());
    ASSERT_GE(ui.shown.size(), 3u);
    const auto& vat = ui.shown[ui.shown.size() - 2];
    EXPECT_EQ(vat.caption, "Default Format");
    EXPECT_EQ(vat.text, "Unable to Create Default Format\r\nUse 'Print VAT Summary' Report to Create Format");
    EXPECT_EQ(ui.shown.back().caption, "Information");
    EXPECT_EQ(ui.shown.back().text, "Completed");
    d.click("TBCANCEL");
    EXPECT_EQ(masters().size(), 3u);
}

TEST_F(FormatDescription, ABlankTypeOrDescriptionIsRefused) {
    open_list();
    rt::send(*list, "TBADD"_sym);
    Dialog d = robot->driver(form());
    d.type("MFMTDESC", "SALE BILL");
    d.key('O', kAlt);
    EXPECT_EQ(ui.shown.back().text, "Blank Format Series");
    EXPECT_EQ(d.focus_name(), "MFMTSR");
    d.select("MFMTSR", "Issue Cheque");
    d.set("MFMTDESC", "");
    d.key(gui::VK_DELETE);
    d.key('O', kAlt);
    EXPECT_EQ(ui.shown.back().text, "Blank Format Description");
    EXPECT_EQ(d.focus_name(), "MFMTDESC");
    EXPECT_TRUE(masters().empty());
    d.type("MFMTDESC", "CHEQUE HDFC");
    d.key('O', kAlt);
    EXPECT_EQ(masters(), std::vector<std::string>{"1 CH CHEQUE HDFC 0 T"});
    d.click("TBCANCEL");
}

TEST_F(FormatDescription, AChangeKeepsTheTypeAndRecallsARemovedFormat) {
    seed_master(3, "SI", "SALE BILL", false);
    open_list();
    on_format(3);
    rt::send(*list, "TBMODIFY"_sym);
    FORMATDESC& f = form();
    Dialog d = robot->driver(f);
    EXPECT_EQ(rt::alltrim(d.text("MFMTSR")), "Sales Invoice");
    EXPECT_FALSE(d.control("MFMTSR").enabled());
    EXPECT_EQ(d.focus_name(), "MFMTDESC");
    d.set("MFMTDESC", "SALE BILL DOT MATRIX");
    d.select("MFMTTYPE", "Pre-Printed");
    d.key('O', kAlt);
    EXPECT_EQ(masters(), std::vector<std::string>{"3 SI SALE BILL DOT MATRIX 1 T"});
    // No lines are made for a format changed.
    EXPECT_TRUE(g_created.empty());
    EXPECT_EQ(shown_count("Completed"), 0u);
}

TEST_F(FormatDescription, RemoveDeactivatesAndARemovedFormatMayBeRecalled) {
    seed_master(1, "SI", "SALE BILL", true);
    open_list();
    // An active format is removed without a question.
    on_format(1);
    rt::send(*list, "TBREMOVE"_sym);
    robot->driver(form()).key('D', kAlt);
    EXPECT_EQ(masters(), std::vector<std::string>{"1 SI SALE BILL 0 F"});
    EXPECT_EQ(ui.count("yesno"), 0u);
    // Removed again: asked whether to recall; No leaves it removed.
    for (bool recall : {false, true}) {
        ui.yes_no_answers = {recall};
        on_format(1);
        rt::send(*list, "TBREMOVE"_sym);
        robot->driver(form()).key('D', kAlt);
        EXPECT_EQ(ui.shown.back().caption, "Delete Format");
        EXPECT_EQ(ui.shown.back().text, "Format allready Deleted\r\nDo you want to Recall It");
        EXPECT_EQ(masters(), std::vector<std::string>{recall ? "1 SI SALE BILL 0 T" : "1 SI SALE BILL 0 F"});
    }
}

TEST_F(FormatDescription, NoFormatIsAddedPastTheLastIdTheTableHolds) {
    seed_master(999, "SI", "SALE BILL", true);
    open_list();
    rt::send(*list, "TBADD"_sym);
    Dialog d = robot->driver(form());
    d.select("MFMTSR", "Issue Cheque");
    d.type("MFMTDESC", "CHEQUE SBI");
    d.key('O', kAlt);
    EXPECT_EQ(ui.shown.back().text, "No Format ID left: the format table holds ids up to 999");
    EXPECT_EQ(masters(), std::vector<std::string>{"999 SI SALE BILL 0 T"});
    EXPECT_TRUE(g_created.empty());
    d.click("TBCANCEL");
}

TEST_F(FormatDescription, TheLookupEditAddsAFormatFileOnce) {
    seed_master(4, "SI", "SALE BILL", true);
    {
        auto t = open("FORMAT", Value(true));
        t->lib_setorder(Value(0));
        t->go_top();
        edit(*t, {{"FMTLINE", Value("InvPln.Prn")}});
        t->CLOSE();
    }
    // A window holding the edit, with the edit's list over the table.
    open_list();
    Value edit_ctl(rt::create("EFORMATDESCSLE"_sym, {Value(list.get()), Value(900), Value(), Value()}));
    auto* e = dynamic_cast<EFORMATDESCSLE*>(edit_ctl.object_value());
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->TBTABLESYM.symbol_value(), "FORMATDESCBROWSER"_sym);
    EXPECT_EQ(rt::string_or_empty(e->TBINDEXORD), "FMT_NM");
    EXPECT_EQ(rt::string_or_empty(e->TBINDEXORDFORRETURNVAL), "FMT_MST");
    rt::send(edit_ctl, "CREATETABLE"_sym, {Value(list.get())});
    struct Case {
        const char* type;
        const char* description;
        const char* file;
        bool adds;
    } cases[] = {{"SI", "SALE BILL COPY", " invpln.prn", false},
                 {"PK", "PACKING SLIP", "INVPLN.PRN", true},
                 {"PK", "PACKING SLIP 2", "invpln.prn", false}};
    int next = 5;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.description);
        std::vector<Value> args{Value(c.type), Value(c.description), Value(c.file), Value(1), Value(-1)};
        rt::ByRefCall call(args, {4});
        EXPECT_TRUE(rt::is_true(rt::send(edit_ctl, "APPENDRECORD"_sym, call.args())));
        if (c.adds) {
            EXPECT_EQ(args[4].as_long(), next);
            EXPECT_EQ(rt::string_or_empty(rt::access(edit_ctl, "VALUE"_sym)), rt::padr(c.description, 40));
            ++next;
        } else {
            EXPECT_EQ(args[4].as_long(), -1);
        }
    }
    EXPECT_EQ(masters(), (std::vector<std::string>{"4 SI SALE BILL 0 T", "5 PK PACKING SLIP 1 T"}));
    EXPECT_TRUE(ui.shown.empty());
}

// Another station holds the company's claim on format numbers and keeps
// it: the form says so when the user stops waiting, adds nothing and keeps
// what was typed; OK again, once the claim is free, adds the format.
TEST_F(FormatDescription, ANumberClaimedByAnotherStationIsWaitedFor) {
    seed_master(2, "SI", "SALE BILL", true);
    open_list();
    rt::send(*list, "TBADD"_sym);
    FORMATDESC& f = form();
    Dialog d = robot->driver(f);
    d.select("MFMTSR", "Issue Cheque");
    d.type("MFMTDESC", "CHEQUE SBI");
    {
        int hold[2], release[2];
        ASSERT_EQ(::pipe(hold), 0);
        ASSERT_EQ(::pipe(release), 0);
        const std::string claim_file = dir.file("FORMAT.LCK");
        pid_t other = testkit::spawn([&] {
            dbf::FileClaim claim;
            if (!claim.take(claim_file, 1)) return 1;
            char c = 'h';
            if (::write(hold[1], &c, 1) != 1) return 2;
            return ::read(release[0], &c, 1) == 1 ? 0 : 3;
        });
        char c;
        ASSERT_EQ(::read(hold[0], &c, 1), 1);
        ui.yes_no_answers = {false};
        d.key('O', kAlt);
        EXPECT_EQ(ui.shown[ui.shown.size() - 2].text, "Keep Trying to lock record ?");
        EXPECT_EQ(ui.shown.back().text,
                  "Could not lock Format Table to generate new Format ID\r\nPlease retry the operation");
        ASSERT_EQ(::write(release[1], "r", 1), 1);
        EXPECT_EQ(testkit::wait_for(other), 0);
        for (int fd : {hold[0], hold[1], release[0], release[1]}) ::close(fd);
    }
    EXPECT_EQ(masters(), std::vector<std::string>{"2 SI SALE BILL 0 T"});
    // Nothing is left of the row the form had appended, and no lock.
    {
        auto t = open("FORMAT", Value(true));
        EXPECT_EQ(t->get("FMTID"_sym).as_long(), 2);
        t->lib_setorder(Value(0));
        t->go_to(2);
        EXPECT_TRUE(t->eof() || rt::is_true(rt::send(*t, "DELETED"_sym)));
        t->CLOSE();
    }
    EXPECT_TRUE(g_created.empty());
    EXPECT_TRUE(f.visible());
    EXPECT_EQ(rt::alltrim(d.text("MFMTDESC")), "CHEQUE SBI");
    d.key('O', kAlt);
    EXPECT_EQ(masters(), (std::vector<std::string>{"2 SI SALE BILL 0 T", "3 CH CHEQUE SBI 0 T"}));
    EXPECT_EQ(ui.shown.back().text, "Completed");
    d.click("TBCANCEL");
}

// Two stations add formats at the same time: this test binary, through the
// description form, and a second copy of it started as another process,
// through the format lookup edit. Each new format gets its lines from the
// format writer; every format has an id of its own and keeps its lines.
constexpr const char* kStationEnv = "FORMATDESC_OTHER_STATION";
constexpr const char* kFilesEnv = "FORMATDESC_OTHER_FILES";
constexpr int kFormatsEach = 80;

// The lines of a new format: two that name it.
rt::Array lines_naming(const std::string& name) {
    rt::Array lines;
    for (const char* part : {"head", "foot"})
        lines.add(Value(
            rt::Array{Value(static_cast<int32_t>(lines.size() + 1)), Value("{|| ROut('" + name + " " + part + "')}")}));
    return rt::Array{Value(rt::Array{Value("HeadLines"), Value(lines)})};
}

Value written_default_format(rt::Args a) {
    return Value(formats::UPDATEFORMAT(a[1], a[0], Value(lines_naming(rt::alltrim(rt::string_or_empty(a[2]))))));
}

class TwoStations : public FormatDescription {
protected:
    void SetUp() override {
        FormatDescription::SetUp();
        if (const rt::Function* creator = rt::find_function("CREATEDEFAULTFMT"_sym)) earlier_creator = *creator;
        rt::register_function("CREATEDEFAULTFMT", &written_default_format);
        // Waits for the other station really wait, and the station keeps trying.
        ui.on_sleep = [] { std::this_thread::sleep_for(std::chrono::milliseconds(20)); };
        for (int i = 0; i < 50; ++i) ui.yes_no_answers.push_back(true);
    }
    void TearDown() override {
        FormatDescription::TearDown();
        // The creator found before comes back: a later test prints with it.
        if (earlier_creator)
            rt::register_function("CREATEDEFAULTFMT", earlier_creator->fn, earlier_creator->min_args,
                                  earlier_creator->max_args);
    }
    // Waits up to 30 s for a file the other station makes.
    static bool wait_for_file(const std::string& path) {
        for (int i = 0; i < 3000; ++i) {
            if (std::filesystem::exists(path)) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }
    std::optional<rt::Function> earlier_creator;
    static std::string self_path() {
        std::error_code ec;
        return std::filesystem::read_symlink("/proc/self/exe", ec).string();
    }
};

// The other station: runs only when this binary was started again by the
// test below, in that test's company folder.
TEST_F(TwoStations, OtherStationAddsFormatsThroughTheLookupEdit) {
    const char* folder = std::getenv(kStationEnv);
    if (!folder) GTEST_SKIP() << "runs only as the second station of EveryFormatOfTwoStationsKeepsItsIdAndLines";
    rt::settings().default_dir = folder;
    const std::string base = std::getenv(kFilesEnv);
    open_list();
    Value edit_ctl(rt::create("EFORMATDESCSLE"_sym, {Value(list.get()), Value(900), Value(), Value()}));
    rt::send(edit_ctl, "CREATETABLE"_sym, {Value(list.get())});
    std::ofstream(base + ".ready").put('r');
    for (int i = 0; i < 500 && !std::filesystem::exists(base + ".go"); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // Its first format after the first station's (EveryFormatOfTwoStationsKeepsItsIdAndLines).
    EXPECT_TRUE(wait_for_file(base + ".first1"));
    for (int i = 1; i <= kFormatsEach; ++i) {
        const std::string name = "PC2 FORMAT " + std::to_string(i);
        std::vector<Value> args{Value("PK"), Value(name), Value("PC2F" + std::to_string(i)), Value(0), Value(-1)};
        rt::ByRefCall call(args, {4});
        ASSERT_TRUE(rt::is_true(rt::send(edit_ctl, "APPENDRECORD"_sym, call.args())));
        ASSERT_GT(args[4].as_long(), 0) << name;
        ASSERT_TRUE(formats::UPDATEFORMAT(Value("PK"), args[4], Value(lines_naming(name)))) << name;
        if (i == 1) std::ofstream(base + ".first2").put('2');
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(TwoStations, EveryFormatOfTwoStationsKeepsItsIdAndLines) {
    const std::string base = dir.file("station");
    const std::string exe = self_path();
    ASSERT_FALSE(exe.empty());
    pid_t pid = ::fork();
    if (pid == 0) {
        ::setenv(kStationEnv, dir.win().c_str(), 1);
        ::setenv(kFilesEnv, base.c_str(), 1);
        ::execl(exe.c_str(), exe.c_str(), "--gtest_filter=TwoStations.OtherStationAddsFormatsThroughTheLookupEdit",
                nullptr);
        ::_exit(127);
    }
    ASSERT_GT(pid, 0);
    open_list();
    rt::send(*list, "TBADD"_sym);
    Dialog d = robot->driver(form());
    bool ready = false;
    for (int i = 0; i < 3000 && !(ready = std::filesystem::exists(base + ".ready")); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ofstream(base + ".go").put('g');
    // The stations take turns at their first format (this one's, the
    // other's), then go on at once: each adds its formats while the other's
    // are under way, however few the processors.
    for (int i = 1; i <= kFormatsEach; ++i) {
        d.select("MFMTSR", i % 2 ? "Sales Invoice" : "Issue Cheque");
        d.type("MFMTDESC", "PC1 FORMAT " + std::to_string(i));
        d.key('O', kAlt);
        ASSERT_EQ(ui.shown.back().text, "Completed") << i;
        if (i == 1) {
            std::ofstream(base + ".first1").put('1');
            EXPECT_TRUE(wait_for_file(base + ".first2")) << "the second station did not add its first format";
        }
    }
    d.click("TBCANCEL");
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(ready) << "the second station did not start";
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the second station failed";

    auto t = open("FORMAT", Value(true));
    t->lib_setorder(Value(0));
    std::map<int, std::string> names;
    std::map<int, std::vector<std::string>> lines;
    std::vector<std::string> stations;
    for (t->go_top(); !t->eof(); t->skip(1)) {
        const int id = static_cast<int>(t->get("FMTID"_sym).as_long());
        if (t->get("FMTLINENO"_sym).as_long() == -1) {
            const std::string name = rt::rtrim(rt::string_or_empty(t->get("FMTBLOCK"_sym)));
            EXPECT_TRUE(names.emplace(id, name).second) << "id " << id << " of " << name << " and " << names[id];
            stations.push_back(name.substr(0, 3));
        } else {
            lines[id].push_back(rt::rtrim(rt::string_or_empty(t->get("FMTLINE"_sym))));
        }
    }
    t->CLOSE();
    EXPECT_EQ(names.size(), 2u * kFormatsEach);
    EXPECT_EQ(lines.size(), names.size());
    for (const auto& [id, name] : names)
        EXPECT_EQ(lines[id],
                  (std::vector<std::string>{"{|| ROut('" + name + " head')}", "{|| ROut('" + name + " foot')}"}))
            << "format " << id;
    int switches = 0;
    for (size_t i = 1; i < stations.size(); ++i) switches += stations[i] != stations[i - 1];
    RecordProperty("station_switches", switches);
    // The first station's first format, the other's, then at least one
    // more change of station.
    EXPECT_GT(switches, 1) << "the two stations did not add formats at the same time";
    EXPECT_TRUE(errors.empty());
}

}  // namespace formatdesc_test
