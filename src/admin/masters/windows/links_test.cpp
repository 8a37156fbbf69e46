// The customer links' windows: the mapping list over an import job's rows
// (a row assigned through the form, by code and by name, a row left
// unassigned, two rows on one customer), its leaving writing the customers
// (read back by dbfread) and letting the job run, or refused while another
// station enters documents; the link list with every customer, and Remove
// taking only the service code away; the suppliers' twins, whose mapping
// list is left only with every row assigned, and whose leaving killed while
// it writes is undone whole.
#include "admin/masters/windows/links.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "admin/masters/testkit.h"
#include "admin/masters/windows/register.h"
#include "admin/register.h"
#include "core/testkit.h"
#include "core/undolog.h"
#include "platform/gui/robot.h"
#include "tables/testkit.h"
#include "ui/formdecl.h"
#include "ui/grid/browser.h"

namespace {

using namespace tablestest;

// The import job: it hands its rows over and notes when it may go on (RUN
// for the customers, IMPORTSTART for the suppliers).
class TESTLINKIMPORT : public rt::Object {
    // static_class, which builds the description the runtime creates this class from, is defined
    // further down, after the first group of tests.
    RT_CLASS(TESTLINKIMPORT)
public:
    // Public and registered by name, so the windows can reach them through the job object while
    // the tests fill and read them directly. Edited rows come back in these same arrays.
    rt::Array MCUARRAY, MSUARRAY;
    // Two counters, so a test can also prove that the wrong message was not sent: after a customer
    // list is left, runs is 1 and starts is still 0.
    int runs = 0, starts = 0;
    rt::Value RUN(rt::Args) {
        ++runs;
        return rt::Value();
    }
    rt::Value IMPORTSTART(rt::Args) {
        ++starts;
        return rt::Value();
    }
};

// The order is service code, branch code, branch name, and row_text reads it back by position. Two
// empty strings at the end stand for a row not yet assigned.
Value lt_row(const char* service, const char* branch, const char* name) {
    return Value(rt::Array{Value(service), Value(branch), Value(name)});
}

// The windows of both parties over a company's masters, and an import job.
class LinkWindows : public TablesFixture {
protected:
    gui::test::Robot robot;
    rt::Ref<TESTLINKIMPORT> job;

    // The order matters: the base fixture comes first, then the classes are registered, since
    // rt::create finds them by name. The job has to exist before a derived SetUp fills its arrays.
    void SetUp() override {
        TablesFixture::SetUp();
        admin::register_classes();
        masters_windows::register_classes();
        TESTLINKIMPORT::static_class();
        job = rt::ref_cast<TESTLINKIMPORT>(rt::create("TESTLINKIMPORT"_sym));
    }
    // The class is given twice, as a name for the runtime to create and as a type for the cast,
    // and the two must agree. The job goes in as the fourth argument.
    template <class List>
    rt::Ref<List> mapping(const char* cls) {
        auto l = rt::ref_cast<List>(rt::create(rt::Symbol(cls), {Value(), Value(), Value(), Value(job)}));
        EXPECT_TRUE(l);
        return l;
    }
    // Callers leave out the prefix: "MNEWCUCD" looks up the control ODCMNEWCUCD.
    static Value control(rt::Object& w, const char* name) {
        return ui::control(w, rt::Symbol(std::string("ODC") + name));
    }
    // Trimmed on both sides, so a field holding nothing but blanks compares equal to "".
    static std::string text(rt::Object& w, const char* name) {
        return rt::alltrim(rt::string_or_text(rt::access(control(w, name), "VALUE"_sym)));
    }
    // Walks the list's own server from top to end, so the result follows the order of the list and
    // not that of the records. It leaves the server at the end of file, so a caller that acts on a
    // row afterwards has to position it again, as modify does.
    static std::vector<std::string> column(ui::TBTABLE& l, const char* field) {
        std::vector<std::string> out;
        const Value s = l.server();
        for (rt::send(s, "GOTOP"_sym); !rt::is_true(rt::access(s, "EOF"_sym)); rt::send(s, "SKIP"_sym, {Value(1)}))
            out.push_back(rt::rtrim(rt::string_or_text(rt::send(s, "FIELDGET"_sym, {Value(field)}))));
        return out;
    }
    // Modify on the row: the entry form open on it.
    Value modify(ui::TBTABLE& l, int recno) {
        // The number is a record number, not a place in the list. In the customers' link list
        // modify(*l, 2) opens C 2, which is shown first there.
        rt::send(l.server(), "GOTO"_sym, {Value(recno)});
        rt::send(l, "TBMODIFY"_sym);
        return l.TBWINDOW;
    }
    // Rows and their fields count from 1. Trailing blanks go, so an unassigned row reads
    // "OMB-2||".
    static std::string row_text(const rt::Array& rows, int i) {
        const rt::Array& r = rows.get(i).array_value();
        return rt::rtrim(rt::string_or_text(r.get(1))) + "|" + rt::rtrim(rt::string_or_text(r.get(2))) + "|" +
               rt::rtrim(rt::string_or_text(r.get(3)));
    }
};

// Three customers, added as records 1 to 3: C1 without a service code, C 2 linked before to
// OLD-77, C10 without one. The tests address them by these record numbers.
class CustomerLinks : public LinkWindows {
protected:
    void SetUp() override {
        LinkWindows::SetUp();
        auto c = open("CUSTOMER", Value(2));
        add(*c, {{"CUCODE", Value("C1")}, {"CUNAME", Value("SHREE MEDICALS")}});
        add(*c, {{"CUCODE", Value("C 2")}, {"CUNAME", Value("NEW LIFE CHEMISTS")}, {"ECUST", Value("OLD-77")}});
        add(*c, {{"CUCODE", Value("C10")}, {"CUNAME", Value("CITY PHARMA")}});
        c->CLOSE();
        // The last row arrives already assigned to C1, so leaving the list writes something even
        // if no form was opened.
        job->MCUARRAY = rt::Array{lt_row("OMB-1", "", ""), lt_row("OMB-2", "", ""), lt_row("OMB-3", "", ""),
                                  lt_row("OMB-4", "C1", "SHREE MEDICALS")};
    }
    // Reads the table file itself instead of asking the windows, so it shows what has reached the
    // disk. A read that fails gives an empty list, which no comparison with named rows accepts.
    std::vector<std::string> customers() {
        return testkit::rows_by_dbfread(dir.file("CUSTOMER.DBF"), "CUCODE,ECUST").value_or(std::vector<std::string>{});
    }
    // Hides the base's template of the same name, hence the qualified call. The same holds for
    // row_text below.
    rt::Ref<CHANGECUCODEBROWSER> mapping() { return LinkWindows::mapping<CHANGECUCODEBROWSER>("CHANGECUCODEBROWSER"); }
    std::string row_text(int i) { return LinkWindows::row_text(job->MCUARRAY, i); }
};

TEST_F(CustomerLinks, TheMappingListShowsTheJobsRowsAndOnlyModifies) {
    auto l = mapping();
    // The list runs over the job's rows, so four rows show although the master has three
    // customers.
    EXPECT_EQ(column(*l, "ECUST"), (std::vector<std::string>{"OMB-1", "OMB-2", "OMB-3", "OMB-4"}));
    EXPECT_EQ(column(*l, "CUCODE"), (std::vector<std::string>{"", "", "", "C1"}));
    rt::send(*l, "SHOW"_sym);
    // A slot above 0 means the toolbar has the button, and 0 means it does not.
    EXPECT_GT(l->toolbar_slot("TBMODIFY"_sym), 0);
    EXPECT_EQ(l->toolbar_slot("TBADD"_sym), 0);
    EXPECT_EQ(l->toolbar_slot("TBREMOVE"_sym), 0);
    EXPECT_TRUE(l->DBLIBSTYLE);
    rt::send(*l, "DESTROY"_sym);
}

TEST_F(CustomerLinks, RowsAssignedByCodeAndByNameAreWrittenOnLeavingAndTheJobRuns) {
    auto l = mapping();
    rt::send(*l, "SHOW"_sym);
    // Taken before the edits, so the check after the first OK can show that the file is unchanged.
    const std::vector<std::string> before = customers();

    // By code: the name follows.
    Value f = modify(*l, 1);
    ASSERT_TRUE(f.is_object());
    auto& form = *dynamic_cast<ui::TBFORM*>(f.object_value());
    // MCUCD shows the service's code the row came with, while MNEWCUCD is the branch code to be
    // filled in.
    EXPECT_EQ(text(form, "MCUCD"), "OMB-1");
    EXPECT_EQ(text(form, "MNEWCUCD"), "");
    // Validation answers with the message to show, and an empty string means the record may be
    // accepted, as after the typing below.
    EXPECT_EQ(rt::string_or_text(rt::send(form, "TBVALIDATERECORD"_sym)), "Empty Customer Code");
    gui::test::Dialog d = robot.driver(form);
    // The tab takes the focus out of the field. The name is expected in the other field right
    // after it, with no further step.
    d.type("MNEWCUCD", "C 2\t");
    EXPECT_EQ(text(form, "MNEWCUNAME"), "NEW LIFE CHEMISTS");
    EXPECT_EQ(rt::string_or_text(rt::send(form, "TBVALIDATERECORD"_sym)), "");
    rt::send(form, "TBOK"_sym);
    // OK on the form already puts the choice into the job's array, while the customer table waits
    // until the list is left.
    EXPECT_EQ(row_text(1), "OMB-1|C 2|NEW LIFE CHEMISTS");
    EXPECT_EQ(customers(), before) << "nothing reaches the customers before the list is left";

    // By name: the code follows; the same customer as a later row.
    f = modify(*l, 3);
    ASSERT_TRUE(f.is_object());
    gui::test::Dialog d3 = robot.driver(*dynamic_cast<ui::TBFORM*>(f.object_value()));
    d3.type("MNEWCUNAME", "SHREE MEDICALS\t");
    EXPECT_EQ(text(*f.object_value(), "MNEWCUCD"), "C1");
    rt::send(f, "TBOK"_sym);
    EXPECT_EQ(row_text(3), "OMB-3|C1|SHREE MEDICALS");

    // Rows 3 and 4 both name C1 by now, with OMB-3 and OMB-4, and OMB-4 is what stays. Row 1
    // replaces OLD-77 on C 2 with OMB-1, and row 2 names no customer and so changes none.
    EXPECT_TRUE(rt::is_true(rt::send(*l, "TBEXIT"_sym)));
    // The reference still holds the object after the window has ended, so it can be asked whether
    // it is alive.
    EXPECT_FALSE(l->alive());
    EXPECT_EQ(job->runs, 1);
    EXPECT_EQ(job->starts, 0);
    EXPECT_EQ(job->MCUARRAY.size(), 4u);
    EXPECT_EQ(row_text(2), "OMB-2||") << "the row left unassigned goes back as it was";
    // C1 takes the later of its two rows; C 2 a new code; C10 untouched.
    EXPECT_EQ(customers(), (std::vector<std::string>{"C1|OMB-4", "C 2|OMB-1", "C10|"}));
}

TEST_F(CustomerLinks, LeavingIsRefusedWhileAnotherStationEntersDocuments) {
    auto l = mapping();
    rt::send(*l, "SHOW"_sym);
    const std::vector<std::string> before = customers();
    {
        // The other station counts as entering until this object goes out of scope at the closing
        // brace, and leaving succeeds after that.
        testkit::StationEnteringDocuments entering;
        // Without this a refusal below would prove nothing, as the other station might never have
        // got hold of its state.
        ASSERT_TRUE(entering.took());
        EXPECT_FALSE(rt::is_true(rt::send(*l, "TBEXIT"_sym)));
        ASSERT_FALSE(ui.shown.empty());
        EXPECT_NE(ui.shown.back().text.find("Customer Links"), std::string::npos) << ui.shown.back().text;
        // A refused exit keeps the window open with its rows, so the same list can be left later
        // without entering them again.
        EXPECT_TRUE(l->alive());
        EXPECT_EQ(job->runs, 0) << "the import waits for the links";
        EXPECT_EQ(customers(), before);
    }
    EXPECT_TRUE(rt::is_true(rt::send(*l, "TBEXIT"_sym)));
    EXPECT_EQ(job->runs, 1);
    // Three rows are still unassigned and the exit goes through all the same, unlike on the
    // supplier side. Just OMB-4 is written, to C1, and C 2 keeps OLD-77.
    EXPECT_EQ(customers(), (std::vector<std::string>{"C1|OMB-4", "C 2|OLD-77", "C10|"}));
}

TEST_F(CustomerLinks, TheLinkListShowsEveryCustomerAndRemoveTakesOnlyTheCode) {
    // Created without a job: this list runs over the customer table, not over import rows.
    auto l = rt::ref_cast<CULINKBROWSER>(rt::create("CULINKBROWSER"_sym, {Value()}));
    ASSERT_TRUE(l);
    rt::send(*l, "SHOW"_sym);
    EXPECT_EQ(rt::string_or_text(rt::access(Value(l), "CAPTION"_sym)), "Customer Link List");
    // In code order, a code with an inner blank first.
    EXPECT_EQ(column(*l, "CUCODE"), (std::vector<std::string>{"C 2", "C1", "C10"}));
    // The codes stand in the same order as the customers above: a blank sorts before the digit 1,
    // so C 2 with OLD-77 leads although it is record 2.
    EXPECT_EQ(column(*l, "ECUST"), (std::vector<std::string>{"OLD-77", "", ""}));
    EXPECT_EQ(l->toolbar_slot("TBADD"_sym), 0);
    EXPECT_GT(l->toolbar_slot("TBREMOVE"_sym), 0);

    Value f = modify(*l, 2);
    ASSERT_TRUE(f.is_object());
    EXPECT_EQ(text(*f.object_value(), "MCUCD"), "OLD-77");
    EXPECT_EQ(text(*f.object_value(), "MNEWCUCD"), "C 2");
    EXPECT_EQ(text(*f.object_value(), "MNEWCUNAME"), "NEW LIFE CHEMISTS");
    // Cancelled, so the form leaves no change behind for the Remove checks that follow.
    rt::send(f, "TBCANCEL"_sym);

    // Reading the columns moved the server, so the row is set explicitly before Remove acts on it.
    rt::send(l->server(), "GOTO"_sym, {Value(2)});
    // The answer has to be queued before the message is sent, since the question is asked inside
    // that call. The first pass answers no and must leave the table as it was.
    ui.yes_no_answers = {false};
    rt::send(*l, "TBREMOVE"_sym);
    ASSERT_FALSE(ui.shown.empty());
    EXPECT_EQ(ui.shown.back().text, "Remove the Ombrel code OLD-77 from NEW LIFE CHEMISTS?");
    EXPECT_EQ(customers(), (std::vector<std::string>{"C1|", "C 2|OLD-77", "C10|"}));
    ui.yes_no_answers = {true};
    rt::send(*l, "TBREMOVE"_sym);
    EXPECT_EQ(customers(), (std::vector<std::string>{"C1|", "C 2|", "C10|"})) << "the customer itself stays";
    rt::send(*l, "DESTROY"_sym);
}


// The suppliers' twins over a supplier master with short codes, a code with
// an inner blank and a supplier linked before.
class SupplierLinks : public LinkWindows {
protected:
    // Records 1 to 3 are S1 without a service code, S 7 with OLD-SUP and S10 with SOMB-9. S10 has
    // no row in the job, so it shows whether suppliers outside the import are left alone.
    void SetUp() override {
        LinkWindows::SetUp();
        auto t = open("SUPPLIER", Value(2));
        add(*t, {{"SUCODE", Value("S1")}, {"SUNAME", Value("MEHTA AGENCIES")}});
        add(*t, {{"SUCODE", Value("S 7")}, {"SUNAME", Value("PATEL DISTRIBUTORS")}, {"ESUP", Value("OLD-SUP")}});
        add(*t, {{"SUCODE", Value("S10")}, {"SUNAME", Value("SHAH PHARMA")}, {"ESUP", Value("SOMB-9")}});
        t->CLOSE();
        // Two rows are open and the third is already on S1, so the list cannot be left until both
        // open ones are filled.
        job->MSUARRAY = rt::Array{lt_row("SOMB-1", "", ""), lt_row("SOMB-2", "", ""),
                                  lt_row("SOMB-3", "S1", "MEHTA AGENCIES")};
    }
    std::vector<std::string> suppliers() {
        return testkit::rows_by_dbfread(dir.file("SUPPLIER.DBF"), "SUCODE,ESUP").value_or(std::vector<std::string>{});
    }
    rt::Ref<CHANGESUCODEBROWSER> mapping() { return LinkWindows::mapping<CHANGESUCODEBROWSER>("CHANGESUCODEBROWSER"); }
    std::string row_text(int i) { return LinkWindows::row_text(job->MSUARRAY, i); }
    // Both rows left unassigned given a supplier: S 7 by its code, S1 by
    // its name (after the row already on it).
    void assign_all(CHANGESUCODEBROWSER& l) {
        // The ASSERT macros return from this helper alone, which is why it has to be void. The
        // calling test goes on after such a failure.
        Value f = modify(l, 1);
        ASSERT_TRUE(f.is_object());
        auto& form = *dynamic_cast<ui::TBFORM*>(f.object_value());
        robot.driver(form).type("MNEWSUCD", "S 7\t");
        EXPECT_EQ(text(form, "MNEWSUNAME"), "PATEL DISTRIBUTORS");
        rt::send(form, "TBOK"_sym);
        // With SOMB-2 on S1 as well as SOMB-3, the supplier has two rows, and the later, SOMB-3,
        // is what the table must hold in the end.
        f = modify(l, 2);
        ASSERT_TRUE(f.is_object());
        robot.driver(*dynamic_cast<ui::TBFORM*>(f.object_value())).type("MNEWSUNAME", "MEHTA AGENCIES\t");
        EXPECT_EQ(text(*f.object_value(), "MNEWSUCD"), "S1");
        rt::send(f, "TBOK"_sym);
    }
};

TEST_F(SupplierLinks, TheMappingListIsLeftOnlyWithEveryRowAssigned) {
    auto l = mapping();
    rt::send(*l, "SHOW"_sym);
    EXPECT_EQ(column(*l, "ESUP"), (std::vector<std::string>{"SOMB-1", "SOMB-2", "SOMB-3"}));
    EXPECT_EQ(column(*l, "SUCODE"), (std::vector<std::string>{"", "", "S1"}));
    EXPECT_GT(l->toolbar_slot("TBMODIFY"_sym), 0);
    EXPECT_EQ(l->toolbar_slot("TBADD"_sym), 0);
    EXPECT_EQ(l->toolbar_slot("TBREMOVE"_sym), 0);
    const std::vector<std::string> before = suppliers();

    Value f = modify(*l, 1);
    ASSERT_TRUE(f.is_object());
    auto& form = *dynamic_cast<ui::TBFORM*>(f.object_value());
    EXPECT_EQ(rt::string_or_text(rt::access(f, "CAPTION"_sym)), "Change Supplier Code");
    EXPECT_EQ(text(form, "MSUCD"), "SOMB-1");
    EXPECT_EQ(text(form, "MNEWSUCD"), "");
    // The same rule as for customers: a message while the branch code is empty.
    EXPECT_EQ(rt::string_or_text(rt::send(form, "TBVALIDATERECORD"_sym)), "Empty Supplier Code");
    robot.driver(form).type("MNEWSUCD", "S 7\t");
    EXPECT_EQ(text(form, "MNEWSUNAME"), "PATEL DISTRIBUTORS");
    rt::send(form, "TBOK"_sym);

    // One row still without a supplier: said, nothing written, the job waits,
    // the rows as edited handed back.
    EXPECT_FALSE(rt::is_true(rt::send(*l, "TBEXIT"_sym)));
    // This refusal comes from the rows themselves, with no other station involved.
    EXPECT_TRUE(ui.showed("error", "Specify Branch Supplier Code for All Suppliers"));
    EXPECT_TRUE(l->alive());
    EXPECT_EQ(job->starts, 0);
    // The edit made before the refused exit is kept in the job's array, and the open row beside it
    // is still empty.
    EXPECT_EQ(row_text(1), "SOMB-1|S 7|PATEL DISTRIBUTORS");
    EXPECT_EQ(row_text(2), "SOMB-2||");
    EXPECT_EQ(suppliers(), before);

    f = modify(*l, 2);
    ASSERT_TRUE(f.is_object());
    robot.driver(*dynamic_cast<ui::TBFORM*>(f.object_value())).type("MNEWSUNAME", "MEHTA AGENCIES\t");
    EXPECT_EQ(text(*f.object_value(), "MNEWSUCD"), "S1");
    rt::send(f, "TBOK"_sym);
    // Row 2 was the last open one, so the same list may now be left.
    EXPECT_TRUE(rt::is_true(rt::send(*l, "TBEXIT"_sym)));
    EXPECT_FALSE(l->alive());
    EXPECT_EQ(job->starts, 1);
    EXPECT_EQ(job->runs, 0);
    EXPECT_EQ(row_text(2), "SOMB-2|S1|MEHTA AGENCIES");
    // S1 takes the later of its two rows, S 7 a new code, S10 as it was.
    EXPECT_EQ(suppliers(), (std::vector<std::string>{"S1|SOMB-3", "S 7|SOMB-1", "S10|SOMB-9"}));
}

TEST_F(SupplierLinks, LeavingIsRefusedWhileAnotherStationEntersDocuments) {
    auto l = mapping();
    rt::send(*l, "SHOW"_sym);
    // Every row is assigned first. Otherwise the exit would be refused for the open rows, and the
    // test would not reach the check for the other station.
    assign_all(*l);
    const std::vector<std::string> before = suppliers();
    {
        testkit::StationEnteringDocuments entering;
        ASSERT_TRUE(entering.took());
        EXPECT_FALSE(rt::is_true(rt::send(*l, "TBEXIT"_sym)));
        ASSERT_FALSE(ui.shown.empty());
        EXPECT_NE(ui.shown.back().text.find("Supplier Links"), std::string::npos) << ui.shown.back().text;
        EXPECT_TRUE(l->alive());
        EXPECT_EQ(job->starts, 0) << "the import waits for the links";
        EXPECT_EQ(suppliers(), before);
    }
    EXPECT_TRUE(rt::is_true(rt::send(*l, "TBEXIT"_sym)));
    EXPECT_EQ(job->starts, 1);
    EXPECT_EQ(suppliers(), (std::vector<std::string>{"S1|SOMB-3", "S 7|SOMB-1", "S10|SOMB-9"}));
}

TEST_F(SupplierLinks, LeavingKilledWhileItWritesIsUndoneWhole) {
    // Read in the parent before the fork, as the state that the undo has to bring back.
    const std::vector<std::string> before = suppliers();
    masterstest::KILLINGMAINWINDOW::static_class();
    // Set before the fork, so the child inherits it. The text is the progress message at which the
    // child is to be killed, after writing has begun.
    masterstest::KILLINGMAINWINDOW::kill_at = "Supplier links written: 2";
    // The child gets its own copy of the memory but works on the same files, so what it wrote
    // before its end is there for the parent to read.
    const pid_t child = ::fork();
    if (child == 0) {
        // Assigned in the child alone, so the parent's main window stays as it was.
        GOMAINWINDOW = Value(rt::create("KILLINGMAINWINDOW"_sym));
        auto l = mapping();
        rt::send(*l, "SHOW"_sym);
        assign_all(*l);
        // The child should die inside this call. If it does not, it ends with _exit, which skips
        // the test framework's cleanup, and the parent's check for SIGKILL then fails.
        rt::send(*l, "TBEXIT"_sym);
        ::_exit(0);
    }
    int st = 0;
    ::waitpid(child, &st, 0);
    // The setting is static and would outlive this test. It is cleared before the ASSERT below,
    // which may return early.
    masterstest::KILLINGMAINWINDOW::kill_at.clear();
    ASSERT_TRUE(WIFSIGNALED(st) && WTERMSIG(st) == SIGKILL) << "the leaving was not stopped where it writes";
    // Proves that there was something to undo: with an untouched file the comparison after the
    // recovery would pass without any recovery.
    EXPECT_NE(suppliers(), before) << "the kill came after a write";
    // Run in the parent, which took no part in the writing, so the undo has to work from what the
    // child left on disk. The result 1 stands for the one operation cut short.
    EXPECT_EQ(core::UndoLog::recover_cut_short(), 1);
    EXPECT_EQ(suppliers(), before);
}

TEST_F(SupplierLinks, TheLinkListShowsEverySupplierAndRemoveTakesOnlyTheCode) {
    auto l = rt::ref_cast<SULINKBROWSER>(rt::create("SULINKBROWSER"_sym, {Value()}));
    ASSERT_TRUE(l);
    rt::send(*l, "SHOW"_sym);
    EXPECT_EQ(rt::string_or_text(rt::access(Value(l), "CAPTION"_sym)), "Supplier Link List");
    EXPECT_TRUE(l->DBLIBSTYLE);
    // Sorted by code like the customers, so record 2, S 7, comes first.
    EXPECT_EQ(column(*l, "SUCODE"), (std::vector<std::string>{"S 7", "S1", "S10"}));
    EXPECT_EQ(column(*l, "ESUP"), (std::vector<std::string>{"OLD-SUP", "", "SOMB-9"}));
    EXPECT_EQ(l->toolbar_slot("TBADD"_sym), 0);
    EXPECT_GT(l->toolbar_slot("TBMODIFY"_sym), 0);
    EXPECT_GT(l->toolbar_slot("TBREMOVE"_sym), 0);

    Value f = modify(*l, 2);
    ASSERT_TRUE(f.is_object());
    // The link list opens its rows in the ordinary supplier form. There MSUCD shows the code now
    // stored and MNEWSUCD the supplier that has it.
    EXPECT_EQ(f.object_value()->class_name(), "CHANGESUCODEWINDOW"_sym);
    EXPECT_EQ(text(*f.object_value(), "MSUCD"), "OLD-SUP");
    EXPECT_EQ(text(*f.object_value(), "MNEWSUCD"), "S 7");
    EXPECT_EQ(text(*f.object_value(), "MNEWSUNAME"), "PATEL DISTRIBUTORS");
    rt::send(f, "TBCANCEL"_sym);

    // Record 3 is S10, which carries SOMB-9, so the question below must name that code and SHAH
    // PHARMA.
    rt::send(l->server(), "GOTO"_sym, {Value(3)});
    ui.yes_no_answers = {false};
    rt::send(*l, "TBREMOVE"_sym);
    ASSERT_FALSE(ui.shown.empty());
    EXPECT_EQ(ui.shown.back().caption, "Supplier Link List");
    EXPECT_EQ(ui.shown.back().text, "Remove the Ombrel code SOMB-9 from SHAH PHARMA?");
    EXPECT_EQ(suppliers(), (std::vector<std::string>{"S1|", "S 7|OLD-SUP", "S10|SOMB-9"}));
    ui.yes_no_answers = {true};
    rt::send(*l, "TBREMOVE"_sym);
    EXPECT_EQ(suppliers(), (std::vector<std::string>{"S1|", "S 7|OLD-SUP", "S10|"})) << "the supplier itself stays";
    rt::send(*l, "DESTROY"_sym);
}

}  // namespace

// Stands outside the unnamed namespace, whose members can still be named from the scope around it.
const rt::Class& TESTLINKIMPORT::static_class() {
    using T = TESTLINKIMPORT;
    // Built at the first call and returned by later ones. SetUp makes that call before rt::create
    // asks for the class by name. The strings are the names the job is reached by at run time, so
    // they have to match what the windows ask for.
    static const rt::Class& c =
        rt::ClassDef<T>("TESTLINKIMPORT")
            .creatable()
            .ivar("MCUARRAY", &T::MCUARRAY)
            .ivar("MSUARRAY", &T::MSUARRAY)
            .method("RUN", &T::RUN)
            .method("IMPORTSTART", &T::IMPORTSTART)
            .build();
    return c;
}

namespace {

// The second edition's copy: the same list under its own names, its form
// from "CChangeSuCodeWindow"; left with every row assigned it writes the
// service codes and the import resumes.
TEST_F(SupplierLinks, TheSecondEditionsCopyBehavesTheSame) {
    // Calls the base template directly, because the fixture's own mapping() is bound to
    // CHANGESUCODEBROWSER.
    auto l = LinkWindows::mapping<CCHANGESUCODEBROWSER>("CCHANGESUCODEBROWSER");
    rt::send(*l, "SHOW"_sym);
    EXPECT_TRUE(rt::is_instance_of(*l->server().object_value(), "CEXSUPLIST"_sym));
    EXPECT_EQ(column(*l, "ESUP"), (std::vector<std::string>{"SOMB-1", "SOMB-2", "SOMB-3"}));
    // Rows 1 and 2 are still open here, so the exit is refused, and the loop below goes on with
    // the same list.
    EXPECT_FALSE(rt::is_true(rt::send(*l, "TBEXIT"_sym)));
    EXPECT_TRUE(ui.showed("error", "Specify Branch Supplier Code for All Suppliers"));
    for (int r : {1, 2}) {
        Value f = modify(*l, r);
        ASSERT_TRUE(f.is_object());
        EXPECT_TRUE(rt::is_instance_of(*f.object_value(), "CCHANGESUCODEWINDOW"_sym));
        EXPECT_EQ(rt::string_or_text(rt::access(f, "CAPTION"_sym)), "Change Supplier Code");
        // Row 2 goes to S10 here and not to S1 as in assign_all, so no supplier has two rows in
        // this test.
        robot.driver(*dynamic_cast<ui::TBFORM*>(f.object_value())).type("MNEWSUCD", r == 1 ? "S 7\t" : "S10\t");
        rt::send(f, "TBOK"_sym);
    }
    EXPECT_TRUE(rt::is_true(rt::send(*l, "TBEXIT"_sym)));
    EXPECT_EQ(job->starts, 1);
    // S1 has SOMB-3 from the row that came assigned, S 7 changes from OLD-SUP to SOMB-1, and S10
    // from SOMB-9 to SOMB-2.
    EXPECT_EQ(suppliers(), (std::vector<std::string>{"S1|SOMB-3", "S 7|SOMB-1", "S10|SOMB-2"}));
}

}  // namespace

