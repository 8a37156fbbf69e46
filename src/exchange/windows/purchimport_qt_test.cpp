// The purchase import's windows on the Qt backend, at 1024 x 768 and at
// 1280 x 1024, offscreen and on a real X server: the parameter windows of
// both importers and the online service's documents drawn whole, and both
// copies of the product mapping list with their form open beside them, each
// drawn whole on the screen; the form's OK writes the row and Exit of the
// list calls the importer's writer once.
#include <gtest/gtest.h>

#include "exchange/windows/purchimport.h"
#include "platform/gui/control.h"
#include "platform/gui/messages.h"
#include "platform/gui/model.h"
#include "platform/gui/qt/layoutprobe.h"
#include "platform/gui/qt/qtbackend.h"
#include "platform/gui/qt/screens_testkit.h"
#include "platform/gui/window.h"
#include "platform/runtime/strfuncs.h"
#include "ui/qtcompany_testkit.h"
#include "ui/windecl.h"

namespace purchimport_qt_test {

using rt::Value;

const char* const kScreenEnv = "VRQ_PURCHIMPORT_SCREEN";

// An importer with mapping rows, as the list's opener.
class TESTPDOPENER : public rt::Object {
    RT_CLASS(TESTPDOPENER)
public:
    rt::Array MPDARRAY;
    int writes = 0;
    rt::Value UPDATEPURINV(rt::Args) {
        ++writes;
        return rt::Value(true);
    }
};

const rt::Class& purchimport_qt_test::TESTPDOPENER::static_class() {
    using O = purchimport_qt_test::TESTPDOPENER;
    static const rt::Class& c = rt::ClassDef<O>("TESTPDOPENER")
                                    .creatable()
                                    .ivar("MPDARRAY", &O::MPDARRAY)
                                    .method("UPDATEPURINV", &O::UPDATEPURINV)
                                    .build();
    return c;
}

using namespace qtcompany;

VRQ_AT_TWO_SCREEN_SIZES(PurchaseImportOnQt, kScreenEnv, "PurchaseImportOnQt.WindowsDrawnWholeAndTheMappingWorks")

TEST(PurchaseImportOnQt, WindowsDrawnWholeAndTheMappingWorks) {
    if (!std::getenv(kScreenEnv)) GTEST_SKIP() << "run by AtTwoScreenSizes on each screen size";
    qtcompany::Company company;
    {
        auto s = table("SUPPLIER"_sym);
        row(*s, {{"SUCODE", Value("S1")}, {"SUNAME", Value("MEDI DISTRIBUTORS")}, {"ESUP", Value("OMB-1")}});
        s->CLOSE();
        auto p = table("PRODUCT"_sym);
        row(*p, {{"PDCODE", Value("OWN10")}, {"PDNAME", Value("DOLO 650")}});
        p->CLOSE();
    }
    for (const char* cls : {"CIMPORTPURCHASE", "PIIMPORT"}) {
        SCOPED_TRACE(cls);
        rt::Ref<rt::Object> imp = rt::create(rt::Symbol(cls));
        rt::send(*imp, "SHOW"_sym, {Value(company.shell)});
        pump();
        const Value pw = rt::access(Value(imp), "OPARAMWINDOW"_sym);
        auto* w = dynamic_cast<gui::WINDOW*>(pw.object_value());
        ASSERT_TRUE(w);
        const qtgui::DrawnWindow d = qtgui::drawn_window(*w);
        screenkit::expect_drawn_whole(d);
        EXPECT_EQ(d.title, "Import Purchase Inv.");
        rt::send(pw, "PUSHEXITBUTTON"_sym);
        pump();
        EXPECT_FALSE(w->alive());
    }

    {
        // The online service's documents, one waiting.
        auto l = table("INV_DTL"_sym);
        row(*l, {{"TRANSR", Value("SI")}, {"TRANNO", Value("101")}, {"TRANDT", day(2026, 12, 20)},
                 {"SUPCODE", Value("OMB-1")}, {"SUPNAME", Value("MEDI DISTRIBUTORS")}, {"SUPPDCODE", Value("P10")},
                 {"QTY", Value(5)}, {"NETAMT", Value(90)}});
        l->CLOSE();
        rt::Ref<gui::WINDOW> w = rt::ref_cast<gui::WINDOW>(rt::create(
            "OMBRELIMPORTPURCHASEWIN"_sym, {Value(company.shell), Value(), Value(), Value("P")}));
        ASSERT_TRUE(w);
        rt::send(*w, "SHOW"_sym);
        pump();
        const qtgui::DrawnWindow d = qtgui::drawn_window(*w);
        screenkit::expect_drawn_whole(d);
        EXPECT_EQ(d.title, "Ombrel Purchase Import");
        EXPECT_EQ(rt::access(*w, "AOMBRELARRAY"_sym).array_value().size(), 1u);
        rt::send(*w, "PBEXIT"_sym);
        pump();
        EXPECT_FALSE(w->alive());
    }

    TESTPDOPENER::static_class();
    // Both copies of the mapping list: the document imports' and the online
    // service's, whose form also records the link.
    for (const auto& [cls, caption] : {std::pair{"CHANGEPDCODEBROWSER", "Change Product Code"},
                                       {"MAPPDCODEBROWSER", "Map Product Code"}}) {
        SCOPED_TRACE(cls);
        auto opener = rt::ref_cast<TESTPDOPENER>(rt::create("TESTPDOPENER"_sym));
        opener->MPDARRAY = rt::Array{
            Value(rt::Array{Value("P10"), Value("DOLO"), Value("15'S"), Value(""), Value(""), Value(""), Value("OMB-1")})};
        auto l = rt::ref_cast<ui::TBTABLE>(
            rt::create(rt::Symbol(cls), {Value(company.shell), Value(), Value(), Value(opener)}));
        ASSERT_TRUE(l);
        rt::send(*l, "SHOW"_sym);
        pump();
        screenkit::expect_drawn_whole(qtgui::drawn_window(*l));
        rt::send(l->server(), "GOTO"_sym, {Value(1)});
        rt::send(*l, "TBMODIFY"_sym);
        pump();
        auto* f = dynamic_cast<ui::TBFORM*>(l->TBWINDOW.object_value());
        ASSERT_TRUE(f);
        const qtgui::DrawnWindow fd = qtgui::drawn_window(*f);
        screenkit::expect_drawn_whole(fd);
        EXPECT_EQ(fd.title, caption);
        screenkit::expect_drawn_whole(qtgui::drawn_window(*l));  // the list beside its form
        rt::assign(ui::control(*f, "ODCMNEWPDCD"_sym), gui::msg::VALUE(), Value("OWN10"));
        rt::send(*f, "TBSLEVALID_MNEWPDCD"_sym);
        EXPECT_EQ(rt::alltrim(rt::string_or_text(rt::access(ui::control(*f, "ODCMNEWPDNAME"_sym), gui::msg::VALUE()))),
                  "DOLO 650");
        rt::send(*f, "TBOK"_sym);
        pump();
        EXPECT_EQ(rt::rtrim(rt::string_or_text(opener->MPDARRAY.get(1).array_value().get(4))), "OWN10");
        EXPECT_TRUE(rt::is_true(rt::send(*l, "TBEXIT"_sym)));
        EXPECT_EQ(opener->writes, 1);
        pump();
    }
}

}  // namespace purchimport_qt_test
