// The change of product codes by a supplier's links on the Qt backend, at 1024 x 768 and at 1280 x 1024, offscreen and
// on a real X server: the supplier asked for in its combo box drawn whole, the chosen supplier's own products given its
// codes under the progress window, the other supplier's left alone, and Exit changing nothing.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "admin/corruption/windows/codebylink.h"
#include "core/order.h"
#include "platform/gui/messages.h"
#include "platform/gui/qt/layoutprobe.h"
#include "platform/gui/qt/qtbackend.h"
#include "platform/gui/qt/screens_testkit.h"
#include "platform/runtime/strfuncs.h"
#include "tables/common/category.names.h"
#include "tables/common/product.names.h"
#include "ui/qtcompany_testkit.h"
#include "ui/windecl.h"

namespace codebylink_qt_test {

using rt::Value;

const char* const kScreenEnv = "VRQ_CODEBYLINK_SCREEN";

// The command class as the program's main window reaches it; the test sends
// the command to it directly, so it stands for the main window as well.
class CODELINKCOMMANDS : public rt::Object {
    RT_CLASS(CODELINKCOMMANDS)
};

const rt::Class& CODELINKCOMMANDS::static_class() {
    static const rt::Class& c = rt::ClassDef<CODELINKCOMMANDS>("CODELINKCOMMANDS").creatable().build();
    return c;
}

std::vector<std::string> column(rt::Symbol cls, const core::Order& order, const char* field) {
    std::vector<std::string> out;
    auto t = qtcompany::table(cls);
    t->SETORDER(order, Value());
    for (t->go_top(); !t->eof(); t->skip(1)) out.push_back(rt::alltrim(rt::string_or_text(t->get(rt::Symbol(field)))));
    t->CLOSE();
    return out;
}

// Runs the command with `answer` working the supplier box once it is up;
// whether the box came up drawn whole.
bool run_command(const std::function<void(gui::WINDOW&)>& answer) {
    bool asked = false;
    qtgui::after(0, [&] {
        gui::WINDOW* box = screenkit::window_of_class("INPUTBOXCOMBO"_sym);
        if (!box) return;
        asked = true;
        const qtgui::DrawnWindow d = qtgui::drawn_window(*box);
        screenkit::expect_drawn_whole(d);
        EXPECT_EQ(d.title, "Change Product Code");
        answer(*box);
    });
    qtgui::after(10000, [] {
        if (gui::WINDOW* box = screenkit::window_of_class("INPUTBOXCOMBO"_sym)) rt::send(*box, "DESTROY"_sym);
    });
    const rt::Class& cls = CODELINKCOMMANDS::static_class();
    corruption_windows::add_code_by_link_command(cls, cls);
    rt::Ref<rt::Object> commands = rt::create("CODELINKCOMMANDS"_sym);
    EXPECT_TRUE(rt::is_true(rt::send(*commands, "CHANGEPRODUCTCODEBYLINK"_sym)));
    qtcompany::pump();
    return asked;
}

using namespace qtcompany;

VRQ_AT_TWO_SCREEN_SIZES(CodeByLinkOnQt, kScreenEnv, "CodeByLinkOnQt.TheSuppliersCodesBecomeTheOwn")

TEST(CodeByLinkOnQt, TheSuppliersCodesBecomeTheOwn) {
    if (!std::getenv(kScreenEnv)) GTEST_SKIP() << "run by AtTwoScreenSizes on each screen size";
    Company company;
    {
        auto s = table("SUPPLIER"_sym);
        row(*s, {{"SUCODE", Value("S1")}, {"SUNAME", Value("MEDI DISTRIBUTORS")}});
        row(*s, {{"SUCODE", Value("S2")}, {"SUNAME", Value("CITY PHARMA")}});
        s->CLOSE();
        auto p = table("PRODUCT"_sym);
        for (const char* code : {"OWN1", "OWN2", "OWN3"}) row(*p, {{"PDCODE", Value(code)}, {"PDNAME", Value(code)}});
        p->CLOSE();
        auto l = table("PDLINK"_sym);
        row(*l, {{"PDLSUPCODE", Value("S1")}, {"PDLSPDCODE", Value("MD-20")}, {"PDLMPDCODE", Value("OWN2")}});
        row(*l, {{"PDLSUPCODE", Value("S1")}, {"PDLSPDCODE", Value("MD-10")}, {"PDLMPDCODE", Value("OWN1")}});
        row(*l, {{"PDLSUPCODE", Value("S2")}, {"PDLSPDCODE", Value("CP-9")}, {"PDLMPDCODE", Value("OWN3")}});
        l->CLOSE();
        for (rt::Symbol cls : {"BATCH"_sym, "C_STOCK"_sym}) table(cls)->CLOSE();
    }
    // Exit: nothing asked further, nothing changed.
    EXPECT_TRUE(run_command([](gui::WINDOW& box) { rt::send(box, "PBEXIT"_sym); }));
    EXPECT_TRUE(company.quiet.boxes.empty());
    EXPECT_EQ(column("PRODUCT"_sym, names::PRODUCT::Tag::PD_CD(), "PDCODE"),
              (std::vector<std::string>{"OWN1", "OWN2", "OWN3"}));

    EXPECT_TRUE(run_command([](gui::WINDOW& box) {
        rt::assign(ui::control(box, "ODCCONTROL"_sym), gui::msg::VALUE(), Value("S1"));
        rt::send(box, "PBOK"_sym);
    }));
    EXPECT_EQ(company.quiet.boxes, (std::vector<std::string>{"Product codes changed: 2"}));
    EXPECT_EQ(column("PRODUCT"_sym, names::PRODUCT::Tag::PD_CD(), "PDCODE"),
              (std::vector<std::string>{"MD-10", "MD-20", "OWN3"}));
    EXPECT_EQ(column("PDLINK"_sym, names::PDLINK::Tag::PDL_SP(), "PDLMPDCODE"),
              (std::vector<std::string>{"MD-10", "MD-20", "OWN3"}));
}

}  // namespace codebylink_qt_test
