// The Form 16A certificates' parameter window on the robot, as a clerk
// uses it: the schedule's lookup and the account list, OK refused until an
// account is ticked, the ticked account's certificate of the period printed
// to a file; and the certificate list's direct print of one certificate.
#include "accounts/windows/tds/form16aprint.h"

#include <memory>

#include "accounts/tds/tds_testkit.h"
#include "platform/gui/robot.h"
#include "platform/gui/window.h"
#include "reports/kit.h"

using namespace tdstest;
using gui::test::Dialog;

namespace form16aprint_test {

class Form16AWindow : public Form16AFixture {
protected:
    std::unique_ptr<gui::test::Robot> robot;
    rt::Ref<FORMTDS16A> face;

    void SetUp() override {
        Form16AFixture::SetUp();
        robot = std::make_unique<gui::test::Robot>();
    }
    void TearDown() override {
        face = nullptr;
        robot.reset();
        Form16AFixture::TearDown();
    }
    rt::Ref<FORMTDS16A> report() {
        auto r = rt::ref_cast<FORMTDS16A>(rt::create("FORMTDS16A"_sym, {GOMAINWINDOW, Value(false), Value(false)}));
        r->PAGEWIDTH = 79;
        r->PAGELENGTH = 200;
        return r;
    }
    // The window in its parameter mode, for the first quarter.
    Dialog expose() {
        face = rt::ref_cast<FORMTDS16A>(rt::create("FORMTDS16A"_sym, {Value(), Value(false), Value(false)}));
        face->DATEFROM = Value::date(tds_day(2008, 4, 1));
        face->DATEUPTO = Value::date(tds_day(2008, 6, 30));
        rt::send(*face, "EXPOSE"_sym, {Value(false), Value("")});
        return robot->driver(*dynamic_cast<gui::WINDOW*>(face->PARAMWINDOW().object_value()));
    }
    Value control(const char* field) { return rt::send(*face, "GETCONTROL"_sym, {Value(rt::Symbol(field))}); }
};

}  // namespace form16aprint_test

using namespace form16aprint_test;

TEST_F(Form16AWindow, TheTickedAccountsCertificateOfThePeriodPrintsOnceOneIsTicked) {
    Dialog d = expose();
    ASSERT_TRUE(control("MSCNAME").is_object());
    EXPECT_EQ(std::string(control("MSCNAME").object_value()->rt_class().name().name()), "ESCHEDULENAMESLE");
    ASSERT_TRUE(d.has("PBACLIST"));

    // OK with no account ticked: refused, the window stays, nothing printed.
    d.click("ZZONFILE");
    d.click("PUSHREPOKBUTTON");
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text, "Please Select Account From Account List");
    ui.shown.clear();
    EXPECT_TRUE(d.is_open());
    EXPECT_FALSE(std::ifstream(dir.file("F16A.TXT")).good());

    // RAM KUMAR AGENCIES ticked in the list.
    ui.on_select = [](const rt::Array&, const rt::Array& rows) {
        for (size_t i = 1; i <= rows.size(); ++i) {
            rt::Array row = rows.at(i).array_value();
            row.at(2) = Value(rt::rtrim(rt::string_or_empty(row.at(1))) == "RK01");
        }
        return true;
    };
    d.click("PBACLIST");
    ASSERT_EQ(ui.count("select"), 1);
    ui.shown.clear();
    d.click("ZZONFILE");
    robot->answer_save_file(dir.win() + "F16A.TXT");
    d.click("PUSHREPOKBUTTON");
    expect_report_written(dir.win() + "F16A.TXT");
    const auto lines = lines_of(read("F16A.TXT"));
    // One certificate: RK01's entries of the quarter (10 May's CH-12 among
    // them, 1 July's CH-14 not), none of SHAH MEDICALS.
    EXPECT_EQ(
        std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("FORM NO. 16A", 0) == 0; }),
        1)
        << joined(lines);
    EXPECT_TRUE(has(lines, "Certified that a sum of Rs.(in words) [ONE THOUSAND NINE HUNDRED NINETY ONE ONLY]"))
        << joined(lines);
    for (const std::string& l : lines) {
        EXPECT_EQ(l.find("SHAH MEDICALS"), std::string::npos) << l;
        EXPECT_EQ(l.find("CH-14"), std::string::npos) << l;
    }
}

TEST_F(Form16AWindow, OkWithoutATickedAccountIsRefused) {
    auto r = report();
    EXPECT_FALSE(rt::is_true(rt::send(*r, "UPDATEPARAM"_sym, {Value()})));
    r->ACFLGARRAY = rt::Array{Value(rt::Array{Value("RK01   "), Value(false), Value(0.0)})};
    EXPECT_FALSE(rt::is_true(rt::send(*r, "UPDATEPARAM"_sym, {Value()})));
    ASSERT_EQ(ui.shown.size(), 2u);
    for (const auto& b : ui.shown) EXPECT_EQ(b.text, "Please Select Account From Account List");
    ui.shown.clear();
}

TEST_F(Form16AWindow, TheAccountListIsBuiltAfreshAtEachPressAndCancelKeepsTheLastAccepted) {
    auto r = report();
    std::vector<std::string> offered;
    ui.on_select = [&](const rt::Array& choices, const rt::Array& rows) {
        offered.clear();
        for (const Value& c : choices) offered.push_back(rt::rtrim(rt::string_or_empty(c.array_value().get(1))));
        for (const Value& row : rows) EXPECT_FALSE(rt::is_true(row.array_value().get(2)));  // nothing ticked
        rt::Array first = rows.get(1).array_value();
        first.at(2) = Value(true);
        return true;
    };
    EXPECT_TRUE(rt::is_true(rt::send(*r, "PBACLIST"_sym, {Value()})));
    EXPECT_EQ(offered, (std::vector<std::string>{"RAM KUMAR AGENCIES,PUNE", "SHAH MEDICALS", ""}));
    ASSERT_EQ(r->ACFLGARRAY.size(), 3u);
    EXPECT_TRUE(rt::is_true(r->ACFLGARRAY.get(1).array_value().get(2)));
    // A second press shows a fresh list; Cancel keeps the first one's ticks.
    ui.on_select = [](const rt::Array&, const rt::Array& rows) {
        for (const Value& row : rows) EXPECT_FALSE(rt::is_true(row.array_value().get(2)));
        return false;
    };
    EXPECT_TRUE(rt::is_true(rt::send(*r, "PBACLIST"_sym, {Value()})));
    ASSERT_EQ(r->ACFLGARRAY.size(), 3u);
    EXPECT_TRUE(rt::is_true(r->ACFLGARRAY.get(1).array_value().get(2)));
    ui.shown.clear();
}

TEST_F(Form16AWindow, TheCertificateListsPrintOpensTheCertificateDirectly) {
    auto r = report();
    // As the list's print command calls it; the output goes to a file here.
    rt::send(*r, "SETPRINTINGDEVICE"_sym);
    r->PRINTOPT = 3;
    r->kit_output_file = "DIRECT.TXT";
    EXPECT_TRUE(rt::is_true(rt::send(*r, "EXPOSE"_sym, {Value(true), Value("RK01   "), Value(3)})));
    r->kit_output_file.clear();
    EXPECT_TRUE(r->LDIRECT);
    EXPECT_EQ(r->MSEQNO, 3);
    // The year is the report's range; the account's table is closed again.
    EXPECT_EQ(shown(r->DATEFROM), "20080401");
    EXPECT_EQ(shown(r->DATEUPTO), "20090331");
    EXPECT_TRUE(r->OACCOUNT.is_nil());
    ASSERT_EQ(r->ACARRAY.size(), 1u);
    EXPECT_EQ(rt::rtrim(rt::string_or_empty(r->ACARRAY.get(1).array_value().get(1))), "RAM KUMAR AGENCIES,PUNE");
    const auto lines = lines_of(read("DIRECT.TXT"));
    // Certificate 3 holds the entries of 20 April and 10 May.
    EXPECT_TRUE(has(lines, "Certified that a sum of Rs.(in words) [ONE THOUSAND SEVEN HUNDRED EIGHTY SEVEN ONLY]"))
        << joined(lines);
    EXPECT_TRUE(has(lines, rt::padr("AAACO9876Q", 44) + "\xB3" + rt::space(44) + "\xB3" +
                               rt::padr("20/04/2008 To 10/05/2008", 44) + "\xB3"))
        << joined(lines);
}
