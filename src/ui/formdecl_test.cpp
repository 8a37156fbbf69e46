// Grid columns and field bindings declared as data, over the real product
// table of a company folder: the columns a grid builds from column rows,
// the field specs bound controls take from the table's declaration, the
// record read into and written from them, and bindings or columns that
// name what the table does not have.
#include "ui/formdecl.h"

#include <core/names.cls.h>  // by the include path: beside this file, core/ is the window layer's
#include <gtest/gtest.h>

#include <type_traits>

#include "admin/names.cls.h"
#include "admin/users.names.h"
#include "platform/gui/grid.h"
#include "platform/gui/values.h"
#include "platform/runtime/date.h"
#include "tables/common/names.cls.h"
#include "tables/common/product.names.h"
#include "tables/testkit.h"
#include "ui/controls/names.cls.h"
#include "ui/framework/datawin.h"
#include "ui/grid/browser.h"
#include "ui/grid/names.cls.h"
#include "ui/testkit.h"
#include "ui/windecl.h"

namespace fsc = names::core::cls;
namespace grc = names::ui_grid::cls;
namespace uic = names::ui_controls::cls;

using namespace uitest;
using tablestest::Row;

namespace {
class FDPRODUCTWIN;
}  // namespace

// Its controls' constants, as the build writes a declared window's.
template <>
struct rt::ClassNames<FDPRODUCTWIN> {
    struct Msg;
    struct Fld;
    struct Ctl {
        static const rt::Symbol& ODCMPDCODE() { return "ODCMPDCODE"_sym; }
        static const rt::Symbol& ODCMPDNAME() { return "ODCMPDNAME"_sym; }
        static const rt::Symbol& ODCMPDOPQTY() { return "ODCMPDOPQTY"_sym; }
        static const rt::Symbol& ODCMPDDISDT() { return "ODCMPDDISDT"_sym; }
        static const rt::Symbol& ODCMPDPACKING() { return "ODCMPDPACKING"_sym; }
        static const rt::Symbol& ODCMPDCASELOT() { return "ODCMPDCASELOT"_sym; }
    };
    struct Ids;
    struct Tag;
    struct Var;
};

namespace {

// A product card: a grid and edits bound to the product's fields.
class FDPRODUCTWIN : public ui::TBDATAWINDOW {
    RT_CLASS(FDPRODUCTWIN)
public:
    rt::Value INIT(rt::Args a) override {
        begin(kWindow, a);
        ui::give_field_specs(*this, kFields);
        finish(kWindow, {a[0], a[1]});
        return rt::Value();
    }
    static constexpr ui::ControlDecl kControls[] = {
        {100, "ODCMPDCODE", &uic::TBSINGLELINEEDIT, gui::ControlKind::Edit, "", {40, 4, 60, 12}, 0, "Code"},
        {101, "ODCMPDNAME", &uic::TBSINGLELINEEDIT, gui::ControlKind::Edit, "", {40, 20, 120, 12}, 0, "Name"},
        {102, "ODCMPDOPQTY", &uic::TBSINGLELINEEDIT, gui::ControlKind::Edit, "", {40, 36, 40, 12}, 0, "Opening"},
        {103, "ODCMPDDISDT", &uic::TBSINGLELINEEDIT, gui::ControlKind::Edit, "", {40, 52, 50, 12}, 0, "Discontinued"},
        {104, "ODCMPDPACKING", &uic::TBSINGLELINEEDIT, gui::ControlKind::Edit, "", {40, 68, 40, 12}, 0, "Packing"},
        {105, "ODCMPDCASELOT", &uic::TBSINGLELINEEDIT, gui::ControlKind::Edit, "", {40, 84, 40, 12}, 0, "Cases"},
        {106, "ODCBROWSER", &grc::TBBROWSER, gui::ControlKind::Custom, "", {170, 4, 300, 120}, 0, "Browser"},
    };
    static constexpr ui::WindowDecl kWindow{"FdProductWin", {0, 0, 480, 130}, "Product", {"MS Shell Dlg", 8},
                                            kControls};
    static constexpr ui::FieldBinding kBindings[] = {
        {&Ctl::ODCMPDCODE, &names::PRODUCT::Fld::PDCODE},
        {&Ctl::ODCMPDNAME, &names::PRODUCT::Fld::PDNAME},
        {&Ctl::ODCMPDOPQTY, &names::PRODUCT::Fld::PDOPQTY},
        {&Ctl::ODCMPDDISDT, &names::PRODUCT::Fld::PDDISDT},
        {&Ctl::ODCMPDPACKING, &names::PRODUCT::Fld::PDPACKING, ui::kNoSpec},
        {&Ctl::ODCMPDCASELOT, &names::PRODUCT::Fld::PDCASELOT, ui::kOwnValue, &fsc::NUMERIC3},
    };
    static constexpr ui::FieldsDecl kFields{&names::tables_common::cls::PRODUCT, kBindings};
};
const rt::Class& FDPRODUCTWIN::static_class() {
    static const rt::Class& c =
        ui::window_class<FDPRODUCTWIN>("FDPRODUCTWIN", ui::TBDATAWINDOW::static_class(), FDPRODUCTWIN::kWindow)
            .build();
    return c;
}

class FormDecl : public UiFixture {
protected:
    testkit::TempDir dir;
    rt::Ref<DBFSERVER> products;
    rt::Ref<FDPRODUCTWIN> win;

    FormDecl() {
        tables::register_classes();
        tablestest::TESTMAINWINDOW::static_class();
        FDPRODUCTWIN::static_class();
    }
    void SetUp() override {
        rt::settings().default_dir = dir.win();
        GOINIFILE = rt::Value(rt::create("INIFILESPEC"_sym, {rt::Value(dir.win() + "MRWLAPP.INI")}));
        GOQXCONST = rt::Value(rt::create("QXCONSTCLASS"_sym));
        GOSYSCONST = rt::Value(rt::create("SYSCONSTCLASS"_sym, {rt::Value("KN")}));
        GOKNCONST = rt::Value(rt::create("KNCONSTCLASS"_sym));
        GOGLOBALCONST = rt::Value(rt::create("GLOBALCONSTCLASS"_sym));
        rt::assign(GOGLOBALCONST, "LSETRESOLUTION"_sym, rt::Value(false));
        rt::assign(GOGLOBALCONST, "STQTYWIDTH"_sym, rt::Value(5));
        GOMAINWINDOW = rt::Value(rt::create("TESTMAINWINDOW"_sym));
        products = tablestest::make_server("PRODUCT", rt::Value(2));
        // Codes shorter than the field, a name with inner blanks, a blank code.
        tablestest::add(*products, Row{{"PDCODE", rt::Value("P01")},
                                       {"PDNAME", rt::Value("ASPIRIN 75  MG")},
                                       {"PDPACKING", rt::Value("14 TAB")},
                                       {"PDOPQTY", rt::Value(12)},
                                       {"PDCASELOT", rt::Value(4)}});
        tablestest::add(*products, Row{{"PDCODE", rt::Value("")}, {"PDNAME", rt::Value("CROCIN")}});
        rt::send(*products, "SETORDER"_sym, {rt::Value(0)});
        products->go_top();
        win = make<FDPRODUCTWIN>("FDPRODUCTWIN");
    }
    void TearDown() override {
        if (win && win->alive()) rt::send(*win, "DESTROY"_sym);
        if (products) products->CLOSE();
        UiFixture::TearDown();
    }
    rt::Value ctl(const char* member) { return ui::control(*win, rt::Symbol(member)); }
    ui::TBBROWSER& grid() { return *dynamic_cast<ui::TBBROWSER*>(ctl("ODCBROWSER").object_value()); }
    // The type, length and decimals of a field spec object.
    static std::string shape(const rt::Value& spec) {
        if (!spec.is_object()) return "none";
        std::string t = rt::string_or_empty(rt::access(spec, "VALTYPE"_sym));
        return (t == "F" ? "N" : t) + " " + std::to_string(rt::access(spec, "LENGTH"_sym).as_long()) + " " +
               std::to_string(rt::access(spec, "DECIMALS"_sym).as_long());
    }
    // The same of a field of the open table.
    std::string stored_shape(const char* field) {
        dbf::FieldDef f = tablestest::declared("PRODUCT", field);
        return std::string(1, f.type == 'F' ? 'N' : f.type) + " " + std::to_string(f.len) + " " +
               std::to_string(f.dec);
    }
};

constexpr ui::ColumnDecl kProductColumns[] = {
    {"Code", &names::PRODUCT::Fld::PDCODE, 8},
    {nullptr, &names::PRODUCT::Fld::PDNAME, 30},
    {"Pack", &names::PRODUCT::Fld::PDPACKING, 10, 2},
    {"Name / Pack", ui::block("{|s| AllTrim(s:FIELDGET('PDNAME')) + '/' + AllTrim(s:FIELDGET('PDPACKING'))}"), 24},
};

// The fields of the rows in memory, and one that neither they nor the
// product table have.
const rt::Symbol& TAXTYPE() { return "TAXTYPE"_sym; }
const rt::Symbol& TAXAMT() { return "TAXAMT"_sym; }
const rt::Symbol& PDRATEX() { return "PDRATEX"_sym; }

// A column's field is a name's constant or a marked code block: a text
// in its place does not compile.
static_assert(!std::is_convertible_v<const char*, ui::ColumnField>);
static_assert(!std::is_convertible_v<std::nullptr_t, ui::ColumnField>);
// A binding's own field spec names its class by the constant, never by text.
static_assert(!std::is_convertible_v<const char*, core::SpecDecl>);
static_assert(!ui::FieldBinding{&FDPRODUCTWIN::Ctl::ODCMPDPACKING, &names::PRODUCT::Fld::PDPACKING}.own_spec);
static_assert(!std::is_constructible_v<ui::ColumnField, const char*>);
static_assert(ui::ColumnDecl{"Code", &names::PRODUCT::Fld::PDCODE, 8}.field.block_text() == nullptr);

}  // namespace

TEST_F(FormDecl, ColumnRowsBuildTheGridOverTheTable) {
    ui::use_columns(ctl("ODCBROWSER"), rt::Value(products), kProductColumns);
    ui::TBBROWSER& g = grid();
    ASSERT_EQ(g.columns().size(), 4u);
    auto col = [&](size_t i) { return g.columns()[i].get(); };
    EXPECT_EQ(col(0)->caption, "Code");
    // No caption: the field spec's.
    EXPECT_EQ(col(1)->caption, "Character40");
    EXPECT_EQ(col(2)->alignment, 2);
    EXPECT_EQ(col(0)->alignment, 0);
    EXPECT_EQ(ui::TBSYMFIELDMODE(*col(0)), "FIELD"_sym);
    EXPECT_EQ(ui::TBSYMFIELDMODE(*col(3)), "EXPRESSION"_sym);
    // Widths are characters: 30 of the name against 8 of the code.
    EXPECT_EQ(col(1)->width * 8, col(0)->width * 30);
    // The short code keeps its field's length; the expression reads the row.
    products->go_top();
    EXPECT_EQ(rt::string_or_empty(ui::column_value(*col(0))), "P01         ");
    EXPECT_EQ(rt::string_or_empty(ui::column_value(*col(3))), "ASPIRIN 75  MG/14 TAB");
    products->skip(1);
    EXPECT_EQ(rt::string_or_empty(ui::column_value(*col(0))), std::string(12, ' '));
    EXPECT_EQ(rt::string_or_empty(ui::column_value(*col(3))), "CROCIN/");

    // A column naming no field of the table, or of rows in memory, is
    // refused with its name.
    rt::Array structure{rt::Value(rt::Array{rt::Value("TAXTYPE"), rt::Value("C"), rt::Value(5), rt::Value(0)}),
                        rt::Value(rt::Array{rt::Value("TAXAMT"), rt::Value("N"), rt::Value(13), rt::Value(2)})};
    rt::Array rows{rt::Value(rt::Array{rt::Value("V12  "), rt::Value(12.5)})};
    const rt::Value memory(rt::create("MRWLBARRAYSERVER"_sym, {rt::Value(structure), rt::Value(rows)}));
    constexpr ui::ColumnDecl kBad[] = {{"Code", &names::PRODUCT::Fld::PDCODE, 8}, {"Rate", &PDRATEX, 8}};
    constexpr ui::ColumnDecl kBadMemory[] = {{"Type", &TAXTYPE, 8}, {"Rate", &PDRATEX, 8}};
    for (auto [server, columns] : {std::pair{rt::Value(products), std::span<const ui::ColumnDecl>(kBad)},
                                   std::pair{memory, std::span<const ui::ColumnDecl>(kBadMemory)}}) {
        try {
            ui::use_columns(ctl("ODCBROWSER"), server, columns);
            ADD_FAILURE() << "a column over a missing field was taken";
        } catch (const rt::Error& e) {
            EXPECT_NE(e.description.find("PDRATEX"), std::string::npos) << e.description;
            EXPECT_NE(e.description.find(server.object_value()->class_name().name()), std::string::npos)
                << e.description;
        }
    }
    // Rows in memory with the fields named.
    constexpr ui::ColumnDecl kMemory[] = {{"Type", &TAXTYPE, 8, 1}, {"Tax Amt", &TAXAMT, 10, 2}};
    ui::use_columns(ctl("ODCBROWSER"), memory, kMemory);
    ASSERT_EQ(g.columns().size(), 2u);
    EXPECT_EQ(rt::string_or_empty(ui::column_value(*g.columns()[0])), "V12  ");

    // Columns whose fields another class gives at run time, as symbols:
    // the same grid, and the same refusal of a field the rows lack.
    const ui::ColumnDecl kGiven[] = {{"Type", ui::field_of(TAXTYPE()), 8, 1},
                                     {"Tax Amt", ui::field_of(TAXAMT()), 10, 2}};
    ui::use_columns(ctl("ODCBROWSER"), memory, kGiven);
    ASSERT_EQ(g.columns().size(), 2u);
    EXPECT_EQ(g.columns()[1]->field, TAXAMT());
    EXPECT_EQ(ui::column_value(*g.columns()[1]).number_value(), 12.5);
    const ui::ColumnDecl kGivenBad[] = {{"Rate", ui::field_of(PDRATEX()), 8}};
    try {
        ui::use_columns(ctl("ODCBROWSER"), memory, kGivenBad);
        ADD_FAILURE() << "a column over a missing field was taken";
    } catch (const rt::Error& e) {
        EXPECT_NE(e.description.find("PDRATEX"), std::string::npos) << e.description;
    }
}

TEST_F(FormDecl, BoundControlsTakeTheirSpecsFromTheTableDeclaration) {
    // Type, length and decimals as the table creates its fields, a spec
    // with arguments read from the settings (PDOPQTY) included.
    EXPECT_EQ(shape(rt::access(ctl("ODCMPDCODE"), "FIELDSPEC"_sym)), stored_shape("PDCODE"));
    EXPECT_EQ(shape(rt::access(ctl("ODCMPDNAME"), "FIELDSPEC"_sym)), stored_shape("PDNAME"));
    EXPECT_EQ(shape(rt::access(ctl("ODCMPDOPQTY"), "FIELDSPEC"_sym)), stored_shape("PDOPQTY"));
    EXPECT_EQ(shape(rt::access(ctl("ODCMPDDISDT"), "FIELDSPEC"_sym)), stored_shape("PDDISDT"));
    EXPECT_EQ(stored_shape("PDCODE"), "C 12 0");
    // kNoSpec: none given; an own field spec where the control differs on purpose.
    EXPECT_EQ(shape(rt::access(ctl("ODCMPDPACKING"), "FIELDSPEC"_sym)), "none");
    EXPECT_EQ(shape(rt::access(ctl("ODCMPDCASELOT"), "FIELDSPEC"_sym)), "N 3 0");

    // A class without fields of its own answers its base class's (USER over USERSERVER).
    static constexpr ui::FieldBinding kUser{&FDPRODUCTWIN::Ctl::ODCMPDNAME, &names::USERSERVER::Fld::URNAME};
    EXPECT_EQ(ui::declared_spec({&names::admin::cls::USER, {&kUser, 1}}, kUser), "CHARACTER25");
    EXPECT_EQ(ui::declared_spec(FDPRODUCTWIN::kFields, FDPRODUCTWIN::kBindings[2]), "QTYWIDTHFS(3,1)");
}

TEST_F(FormDecl, ANewRecordTheRecordReadAndTheControlsWrittenBack) {
    rt::Value s(products);
    rt::assign(ctl("ODCMPDCASELOT"), "VALUE"_sym, rt::Value(99));
    // A new record: blanks of the field's length, an empty date, 0.
    ui::blank_fields(*win, FDPRODUCTWIN::kFields);
    EXPECT_EQ(rt::string_or_empty(rt::access(ctl("ODCMPDCODE"), "VALUE"_sym)), std::string(12, ' '));
    EXPECT_EQ(rt::string_or_empty(rt::access(ctl("ODCMPDPACKING"), "VALUE"_sym)), std::string(10, ' '));
    EXPECT_EQ(rt::access(ctl("ODCMPDOPQTY"), "VALUE"_sym).number_value(), 0);
    EXPECT_EQ(rt::access(ctl("ODCMPDDISDT"), "VALUE"_sym).date_value(), 0);
    EXPECT_EQ(rt::access(ctl("ODCMPDCASELOT"), "VALUE"_sym).number_value(), 99);

    products->go_top();
    ui::read_fields(*win, FDPRODUCTWIN::kFields, s);
    EXPECT_EQ(rt::string_or_empty(rt::access(ctl("ODCMPDCODE"), "VALUE"_sym)), "P01         ");
    EXPECT_EQ(rt::string_or_empty(rt::access(ctl("ODCMPDNAME"), "VALUE"_sym)), rt::padr("ASPIRIN 75  MG", 40));
    EXPECT_EQ(rt::access(ctl("ODCMPDOPQTY"), "VALUE"_sym).number_value(), 12);
    EXPECT_EQ(rt::string_or_empty(rt::access(ctl("ODCMPDPACKING"), "VALUE"_sym)), "14 TAB    ");
    // kOwnValue: the window's own; left as it was.
    EXPECT_EQ(rt::access(ctl("ODCMPDCASELOT"), "VALUE"_sym).number_value(), 99);

    // Changed values go back into the locked row; the own value does not.
    rt::assign(ctl("ODCMPDCODE"), "VALUE"_sym, rt::Value("P 02"));
    rt::assign(ctl("ODCMPDOPQTY"), "VALUE"_sym, rt::Value(7));
    rt::assign(ctl("ODCMPDDISDT"), "VALUE"_sym, rt::Value::date(rt::ymd_to_day(2025, 3, 31)));
    ASSERT_TRUE(products->RECLOCK(rt::Value()));
    ui::write_fields(*win, FDPRODUCTWIN::kFields, s);
    products->COMMITANDUNLOCK();
    EXPECT_EQ(tablestest::text(*products, "PDCODE"), "P 02        ");
    EXPECT_EQ(tablestest::number(*products, "PDOPQTY"), 7);
    EXPECT_EQ(tablestest::number(*products, "PDCASELOT"), 4);
    EXPECT_EQ(products->get("PDDISDT"_sym).date_value(), rt::ymd_to_day(2025, 3, 31));
    EXPECT_EQ(tablestest::text(*products, "PDNAME"), rt::padr("ASPIRIN 75  MG", 40));

    // A control the table has no field for: its own field spec, its value the
    // window's (not blanked, read or written).
    static constexpr ui::FieldBinding kUnbound[] = {
        {&FDPRODUCTWIN::Ctl::ODCMPDPACKING, nullptr, ui::kOwnValue, &fsc::NUMERIC5_2}};
    constexpr ui::FieldsDecl kOwn{&names::tables_common::cls::PRODUCT, kUnbound};
    ui::give_field_specs(*win, kOwn);
    EXPECT_EQ(shape(rt::access(ctl("ODCMPDPACKING"), "FIELDSPEC"_sym)), "N 5 2");
    rt::assign(ctl("ODCMPDPACKING"), "VALUE"_sym, rt::Value(2.5));
    ui::blank_fields(*win, kOwn);
    ui::read_fields(*win, kOwn, s);
    ASSERT_TRUE(products->RECLOCK(rt::Value()));
    ui::write_fields(*win, kOwn, s);
    products->COMMITANDUNLOCK();
    EXPECT_EQ(rt::access(ctl("ODCMPDPACKING"), "VALUE"_sym).number_value(), 2.5);
    EXPECT_EQ(tablestest::text(*products, "PDPACKING"), "14 TAB    ");
}

// Names the window or the table does not have: a field of another
// table, a control of another window, a class never declared.
namespace {
const rt::Symbol& PDNAMEX() { return "PDNAMEX"_sym; }
const rt::Symbol& ODCMPDNOSUCH() { return "ODCMPDNOSUCH"_sym; }
const rt::Symbol& NOSUCHTABLE() { return "NOSUCHTABLE"_sym; }
}  // namespace

TEST_F(FormDecl, ABindingToWhatIsNotThereFailsNamingIt) {
    struct Case {
        ui::FieldBinding binding;
        rt::NameConstant table;
        std::vector<std::string> named;
    };
    using W = FDPRODUCTWIN::Ctl;
    constexpr auto kProduct = &names::tables_common::cls::PRODUCT;
    const Case cases[] = {
        {{&W::ODCMPDNAME, &PDNAMEX}, kProduct, {"PRODUCT", "PDNAMEX", "ODCMPDNAME"}},
        // A field the table's class does not declare, though another table does.
        {{&W::ODCMPDNAME, &names::USERSERVER::Fld::URNAME}, kProduct, {"PRODUCT", "URNAME", "ODCMPDNAME"}},
        {{&ODCMPDNOSUCH, &names::PRODUCT::Fld::PDNAME}, kProduct, {"FDPRODUCTWIN", "ODCMPDNOSUCH", "PDNAME"}},
        {{&W::ODCMPDNAME, &names::PRODUCT::Fld::PDNAME}, &NOSUCHTABLE, {"NOSUCHTABLE", "ODCMPDNAME"}},
        {{&W::ODCMPDNAME, nullptr}, kProduct, {"ODCMPDNAME"}},  // neither a field nor an own field spec
        {{&ODCMPDNOSUCH, nullptr, ui::kOwnValue, &fsc::NUMERIC3},
         kProduct,
         {"FDPRODUCTWIN", "ODCMPDNOSUCH", "own spec"}},
    };
    for (const Case& c : cases) {
        const ui::FieldsDecl d{c.table, {&c.binding, 1}};
        try {
            ui::give_field_specs(*win, d);
            ADD_FAILURE() << c.binding.member().name() << " " << (c.binding.field ? c.binding.field().name() : "-")
                          << " was taken";
        } catch (const rt::Error& e) {
            EXPECT_EQ(e.gencode, rt::EG_ARG);
            for (const std::string& n : c.named) EXPECT_NE(e.description.find(n), std::string::npos) << e.description;
        }
    }
}
