// The master deletion windows: the kinds each edition offers, the list of
// the chosen kind kept only after OK, "Delete" refused without a list and
// asking for a backup first, the routine of the list's own kind run over
// its ticked rows, and Escape.
#include "admin/masters/windows/deletemaster.h"

#include <gtest/gtest.h>

#include "accounts/register.h"
#include "admin/masters/windows/register.h"
#include "admin/register.h"
#include "platform/gui/listbox.h"
#include "platform/gui/robot.h"
#include "platform/gui/winconst.h"
#include "tables/testkit.h"
#include "ui/formdecl.h"

namespace {

using namespace tablestest;

// Sets up three customers of which C3 is also named in a CMHDR row, so that a deletion has both a
// free and a used code to deal with. "C 2" has a space inside the code, which trimming at the ends
// must leave alone.
class DeleteMasters : public TablesFixture {
protected:
    // The edition holds for the whole fixture. The first edition's window is tested under it as
    // well, because the behaviour of the window depends on the class that is created.
    const char* edition() const override { return "QX"; }
    void SetUp() override {
        TablesFixture::SetUp();
        admin::register_classes();
        accounts::register_classes();
        masters_windows::register_classes();
        auto t = open("CUSTOMER", Value(2));
        for (const auto& [code, name] : {std::pair{"C1", "SHAH & SONS"}, {"C 2", "MEHTA MEDICALS"}, {"C3", "ASHA"}})
            add(*t, {{"CUCODE", Value(code)}, {"CUNAME", Value(name)}});
        t->CLOSE();
        auto c = open("CMHDR", Value(2));
        add(*c, {{"CMSTOCKIST", Value("C3")}});
        c->CLOSE();
    }
    rt::Ref<DELETEMASTERWIN> window(const char* cls) {
        auto w = rt::ref_cast<DELETEMASTERWIN>(rt::create(rt::Symbol(cls), {Value()}));
        EXPECT_TRUE(w);
        return w;
    }
    // Gives each item as "text=value", so one comparison covers captions, codes and order. If the
    // control is not a list box the result is empty and the comparison fails.
    static std::vector<std::string> kinds(DELETEMASTERWIN& w) {
        std::vector<std::string> out;
        auto* box = dynamic_cast<gui::LISTBOX*>(ui::control(w, "ODCMTYPE"_sym).object_value());
        if (box)
            for (const auto& item : box->items()) out.push_back(item.text + "=" + rt::string_or_empty(item.value));
        return out;
    }
    // Sets the value directly instead of clicking, which is enough because PBMASTERLIST reads the
    // control's VALUE when it runs.
    static void choose(DELETEMASTERWIN& w, const char* kind) {
        rt::assign(ui::control(w, "ODCMTYPE"_sym), "VALUE"_sym, Value(kind));
    }
    std::vector<std::string> live_customers() { return column("CUSTOMER", "CUCODE"); }
};

TEST_F(DeleteMasters, EachEditionOffersItsKindsAccountFirst) {
    auto c = window("CDELETEMASTERWIN");
    EXPECT_EQ(kinds(*c), (std::vector<std::string>{"Account=A", "Customer=C", "Doctor=D", "Group=G", "Patient=T",
                                                   "Product=P", "Supplier=S"}));
    EXPECT_EQ(rt::string_or_empty(rt::access(ui::control(*c, "ODCMTYPE"_sym), "VALUE"_sym)), "A");
    c->PBEXIT();
    auto k = window("DELETEMASTERWIN");
    EXPECT_EQ(kinds(*k).size(), 6u) << "no principals without several of them";
    k->PBEXIT();
    // The flag has to be set before the next window is created, since POSTINIT reads it while
    // filling the drop-down.
    set_sys("MULTIPCOMP"_sym, Value(true));
    auto m = window("DELETEMASTERWIN");
    EXPECT_EQ(kinds(*m), (std::vector<std::string>{"Account=A", "Customer=C", "Group=G", "Master Group=M",
                                                   "Principle=R", "Product=P", "Supplier=S"}));
    m->PBEXIT();
}

TEST_F(DeleteMasters, DeleteNeedsAListAndABackupWarningThenRunsTheListsOwnKind) {
    auto w = window("CDELETEMASTERWIN");
    w->PBDELETE();
    ASSERT_FALSE(ui.shown.empty());
    EXPECT_EQ(ui.shown.back().caption, "Error");
    EXPECT_EQ(ui.shown.back().text, "Please Select in The List");

    // The picker: rows by name, C1 and C3 ticked; cancelled the first time.
    std::vector<std::string> listed;
    bool ok = false;
    // Plays the user in every picker that opens, including the one the deletion shows later. It
    // captures by reference, so changing ok below turns the same handler from Cancel into OK.
    ui.on_select = [&](const rt::Array& choices, const rt::Array& rows) {
        listed.clear();
        for (size_t i = 1; i <= choices.size(); ++i) {
            const rt::Value c = choices.get(i);
            listed.push_back(c.is_array() ? rt::alltrim(rt::string_or_empty(c.array_value().get(1)))
                                          : rt::alltrim(rt::string_or_empty(c)));
            // In a row, element 1 is the code and element 2 the tick.
            const std::string code = rt::alltrim(rt::string_or_empty(rows.get(i).array_value().get(1)));
            if (code == "C1" || code == "C3") rows.get(i).array_value().at(2) = Value(true);
        }
        return ok;
    };
    choose(*w, "C");
    w->PBMASTERLIST();
    EXPECT_EQ(listed, (std::vector<std::string>{"ASHA", "MEHTA MEDICALS", "SHAH & SONS"}));
    EXPECT_EQ(w->MACRNGARR.array_value().size(), 0u) << "Cancel keeps no list";
    ok = true;
    w->PBMASTERLIST();
    // All three rows are kept, not just the two ticked ones.
    ASSERT_EQ(w->MACRNGARR.array_value().size(), 3u);

    // The warning answered No: nothing runs.
    ui.yes_no_answers = {false};
    w->PBDELETE();
    EXPECT_EQ(ui.shown.back().caption, "Alret Message");
    EXPECT_EQ(ui.shown.back().text,
              "You Have Run Delete Master Option\r\nPlease Take Proper BackUp\r\nbefore using this "
              "option\r\nAre You Sure To Continue");
    EXPECT_EQ(live_customers().size(), 3u);

    // Yes, with the kind changed meanwhile: the customers' routine runs all
    // the same and deletes the free one of the two ticked.
    choose(*w, "G");
    ui.yes_no_answers = {true};
    w->PBDELETE();
    // The deletion opened a picker of its own, which offers C1 alone. The code is padded to seven
    // characters before the dash: "C1" and five spaces.
    EXPECT_EQ(listed, (std::vector<std::string>{"C1     -SHAH & SONS"}));
    EXPECT_EQ(ui.shown.back().text, "Completed");
    // "C 2" stays because it was not ticked, and C3 stays although it was, because CMHDR refers to
    // it.
    EXPECT_EQ(live_customers(), (std::vector<std::string>{"C 2", "C3"}));
    EXPECT_EQ(w->MACRNGARR.array_value().size(), 3u) << "the list stays as it was";
    w->PBEXIT();
}

TEST_F(DeleteMasters, EscapeAloneClosesTheWindow) {
    gui::test::Robot robot;
    auto w = window("CDELETEMASTERWIN");
    rt::send(*w, "SHOW"_sym);
    gui::test::Dialog d = robot.driver(*w);
    // Shift with Escape goes first: the window must survive it for the plain Escape to prove
    // anything.
    d.key(gui::VK_ESCAPE, gui::test::kShift);
    EXPECT_TRUE(w->alive());
    d.key(gui::VK_ESCAPE);
    EXPECT_FALSE(w->alive());
}

}  // namespace
