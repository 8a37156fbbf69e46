// The links of the suppliers and customers to the ordering service's codes
// on the Qt backend: each party's mapping list over an import job's rows,
// its entry form opened on a row, the party's link list and the form opened
// from it, drawn whole at 1024 x 768 and at 1280 x 1024, and on a real X
// server: every text in its room, no control over another, the window on
// the screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "admin/masters/windows/register.h"
#include "admin/register.h"
#include "core/dbfserver.h"
#include "core/register.h"
#include "platform/gui/qt/layoutprobe.h"
#include "platform/gui/qt/screens_testkit.h"
#include "tables/register.h"
#include "ui/framework/form.h"
#include "ui/grid/browser.h"
#include "ui/qtcompany_testkit.h"
#include "ui/register.h"
#include "ui/window/table.h"

void qtcompany::register_classes() {
    ui::register_classes();
    core::register_classes();
    tables::register_classes();
    admin::register_classes();
    masters_windows::register_classes();
}

namespace links_qt_test {

using rt::Value;

const char* const kScreenEnv = "VRQ_LINKS_SCREEN";

using screenkit::expect_drawn_whole;

// The import job that opens a mapping list: its rows, and the messages it
// goes on by.
class QTLINKJOB : public rt::Object {
    RT_CLASS(QTLINKJOB)
public:
    rt::Array MCUARRAY, MSUARRAY;
    rt::Value RUN(rt::Args) { return Value(); }
    rt::Value IMPORTSTART(rt::Args) { return Value(); }
};

Value row_of(const char* service, const char* branch, const char* name) {
    return Value(rt::Array{Value(service), Value(branch), Value(name)});
}

// One party's windows: the classes and what the form and the lists show.
struct Party {
    const char* mapping;
    const char* links;
    const char* form_title;
    const char* links_title;
    const char* service_code;  // the form's control of the service's code
    const char* branch_code;   // and of the branch code
};

const rt::Class& links_qt_test::QTLINKJOB::static_class() {
    using J = QTLINKJOB;
    static const rt::Class& c = rt::ClassDef<J>("QTLINKJOB")
                                    .creatable()
                                    .ivar("MCUARRAY", &J::MCUARRAY)
                                    .ivar("MSUARRAY", &J::MSUARRAY)
                                    .method("RUN", &J::RUN)
                                    .method("IMPORTSTART", &J::IMPORTSTART)
                                    .build();
    return c;
}

using namespace qtcompany;

VRQ_AT_TWO_SCREEN_SIZES(LinkWindowsOnQt, kScreenEnv, "LinkWindowsOnQt.DrawnWithTheirRows")

TEST(LinkWindowsOnQt, DrawnWithTheirRows) {
    if (!std::getenv(kScreenEnv)) GTEST_SKIP() << "run by AtTwoScreenSizes on each screen size";
    qtcompany::Company company;
    QTLINKJOB::static_class();
    {
        auto s = table("SUPPLIER"_sym);
        row(*s, {{"SUCODE", Value("S1")}, {"SUNAME", Value("MEHTA AGENCIES")}, {"ESUP", Value("SOMB-12345678901234")}});
        row(*s, {{"SUCODE", Value("S 7")}, {"SUNAME", Value("PATEL DISTRIBUTORS AND PHARMACEUTICAL AGENC")}});
        s->CLOSE();
        auto c = table("CUSTOMER"_sym);
        row(*c, {{"CUCODE", Value("C1")}, {"CUNAME", Value("SHREE MEDICALS")}, {"ECUST", Value("OMB-0001")}});
        row(*c, {{"CUCODE", Value("C 2")}, {"CUNAME", Value("NEW LIFE CHEMISTS")}});
        c->CLOSE();
    }
    auto job = rt::ref_cast<QTLINKJOB>(rt::create("QTLINKJOB"_sym));
    job->MSUARRAY = rt::Array{row_of("SOMB-12345678901234", "S1", "MEHTA AGENCIES"), row_of("SOMB-2", "", "")};
    job->MCUARRAY = rt::Array{row_of("OMB-0001", "C1", "SHREE MEDICALS"), row_of("OMB-0002", "", "")};
    const Party parties[] = {
        {"CHANGESUCODEBROWSER", "SULINKBROWSER", "Change Supplier Code", "Supplier Link List", "MSUCD", "MNEWSUCD"},
        {"CHANGECUCODEBROWSER", "CULINKBROWSER", "Change Customert Code", "Customer Link List", "MCUCD", "MNEWCUCD"},
    };
    for (const Party& p : parties) {
        SCOPED_TRACE(p.mapping);
        for (const char* cls : {p.mapping, p.links}) {
            SCOPED_TRACE(cls);
            const bool mapping = std::string(cls) == p.mapping;
            auto list = rt::ref_cast<ui::TBTABLE>(
                rt::create(rt::Symbol(cls), {Value(company.shell), Value(), Value(), mapping ? Value(job) : Value()}));
            ASSERT_TRUE(list);
            rt::send(*list, "SHOW"_sym);
            pump();
            {
                const qtgui::DrawnWindow d = qtgui::drawn_window(*list);
                expect_drawn_whole(d);
                if (!mapping) {
                    EXPECT_EQ(d.title, p.links_title);
                }
                ASSERT_NE(list->grid(), nullptr);
                EXPECT_FALSE(list->grid()->shown_texts().empty());
            }
            rt::send(list->server(), "GOTOP"_sym);
            rt::send(*list, "TBMODIFY"_sym);
            auto* form = dynamic_cast<ui::TBFORM*>(list->TBWINDOW.object_value());
            ASSERT_NE(form, nullptr);
            pump();
            {
                const qtgui::DrawnWindow d = qtgui::drawn_window(*form);
                expect_drawn_whole(d, {"TBCANCEL"});
                EXPECT_EQ(d.title, p.form_title);
                int shown = 0;
                for (const qtgui::DrawnControl& c : d.controls)
                    if (c.visible && (c.key == p.service_code || c.key == p.branch_code)) ++shown;
                EXPECT_EQ(shown, 2) << "the service's code and the branch code are shown";
            }
            rt::send(*form, "TBCANCEL"_sym);
            pump();
            // Left without writing: the mapping list's leaving is not this
            // test's business.
            rt::send(*list, "DESTROY"_sym);
            pump();
        }
    }
    EXPECT_TRUE(company.quiet.boxes.empty()) << company.quiet.boxes.front();
}

}  // namespace links_qt_test
