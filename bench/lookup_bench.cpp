// What a keystroke costs in the product lookups of a sale line, on the
// headless window model, in a small company (1,000 products, 10,000
// batches) and a large one (by default 100,000 products, 1,000,000
// batches): the cost must not grow with the tables, because every step is
// a seek in an index, never a walk over rows.
//   lookup_bench [products [batches]]
// Measured, each as the mean over many entries typed through the robot's
// keyboard path (key down, character, key up, then the window thread's
// queue run until idle):
// - a product name typed letter by letter into the product-name lookup
//   (the first letter pops up the list, each further letter is the list's
//   quick search), then the row found taken with Alt+S;
// - a product code typed into the product-code lookup and Tab (the code
//   sought when the edit is left, the packing read from the row);
// - a 13-digit lot bar code typed into the product-name lookup and Tab
//   (the lot sought in the batch table, its first batch with stock taken,
//   the product sought by code and shown by name).
// A plain program: the figures are printed.
#include <stdlib.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "core/context.h"
#include "core/dbfserver.h"
#include "core/globalconst.h"
#include "core/register.h"
#include "platform/dbf/workarea.h"
#include "platform/gui/model.h"
#include "platform/gui/robot.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "settings/inifile.h"
#include "tables/common/batch.names.h"
#include "tables/common/product.names.h"
#include "tables/register.h"
#include "ui/classdef.h"
#include "ui/controls/names.cls.h"
#include "ui/framework/datawin.h"
#include "ui/grid/browser.h"
#include "ui/lookups/lookupclasses.h"
#include "ui/lookups/names.cls.h"
#include "ui/register.h"
#include "ui/windecl.h"
#include "ui/window/table.h"
#include "util/context.h"

namespace lkc = names::ui_lookups::cls;
namespace uic = names::ui_controls::cls;

namespace {

using Clock = std::chrono::steady_clock;
using rt::Value;

double seconds_since(Clock::time_point t) { return std::chrono::duration<double>(Clock::now() - t).count(); }

constexpr double kFirstLot = 8900000000001.0;  // thirteen digits: EAN-13 labels
constexpr uint32_t kStockEvery = 3;            // one batch in three has no stock

std::string code_of(uint32_t p) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "P%07u", p);
    return buf;
}

// A name that spreads over the alphabet: three letters from the number,
// then the number itself.
std::string name_of(uint32_t p) {
    uint32_t h = p * 2654435761u;
    std::string n;
    for (int i = 0; i < 3; ++i) {
        n += static_cast<char>('A' + h % 26);
        h /= 26;
    }
    return n + " TABLETS " + std::to_string(p);
}

// The pick list: code, name and packing of the server it is given.
class BENCHPDLIST : public ui::TBTABLE {
    RT_CLASS(BENCHPDLIST)
public:
    rt::Value POSTINIT(rt::Args a) override {
        auto col = [](const char* caption, rt::Symbol field, int width) {
            return Value(rt::Array{Value(caption), Value(field), Value(width)});
        };
        grid()->USEWITHFS({a[2], Value(), Value(), Value(),
                           Value(rt::Array{col("Name", "PDNAME"_sym, 30), col("Code", "PDCODE"_sym, 12),
                                           col("Packing", "PDPACKING"_sym, 10)})});
        TBWINDOWSYM = Value("PRODUCTWINDOW"_sym);
        return ui::TBTABLE::POSTINIT({a[0], a[1], a[2], a[3]});
    }
};
const rt::Class& BENCHPDLIST::static_class() {
    static const rt::Class& c =
        rt::ClassDef<BENCHPDLIST>("BENCHPDLIST", ui::TBTABLE::static_class()).creatable().build();
    return c;
}

// The sale line: product by code, product by name, packing, quantity.
class BENCHSALEWIN : public ui::TBDATAWINDOW {
    RT_CLASS(BENCHSALEWIN)
public:
    rt::Value INIT(rt::Args a) override {
        begin(kWindow, a);
        for (rt::Symbol m : {"ODCCODE"_sym, "ODCNAME"_sym}) {
            Value edit = ui::control(*this, m);
            rt::assign(edit, "TBTABLESYM"_sym, Value("BENCHPDLIST"_sym));
            rt::send(edit, "CREATETABLE"_sym, {Value(), Value(rt::create("PRODUCT"_sym))});
        }
        // The batch table, with the fields the name edit reads the lots by, as an entry form hands them.
        static constexpr ui::EPRODUCTNAMESLE::LotFields kLots{
            &names::PRODUCT::Fld::PDNAME, &names::BATCH::Fld::BHPDCODE, &names::BATCH::Fld::BHNO,
            &names::BATCH::Fld::LOTNO,    &names::BATCH::Fld::BHCURQTY, &names::BATCH::Fld::BHCURQTY2};
        auto* name = ui::as<ui::EPRODUCTNAMESLE>(ui::control(*this, "ODCNAME"_sym));
        name->BATCHTBL = Value(rt::create("BATCH"_sym));
        name->lots = &kLots;
        finish(kWindow, {a[0], a[1]});
        return Value();
    }
    rt::Value EDITFOCUSCHANGE(gui::EVENT* e) override {
        auto* f = dynamic_cast<gui::EDITFOCUSCHANGEEVENT*>(e);
        if (f && f->gotfocus) return Value();
        ui::TBDATAWINDOW::EDITFOCUSCHANGE(e);
        return LASTCONTROLVALIDATION({f ? f->control : Value(), Value(false), Value(this)});
    }
    rt::Value product_found(rt::Args a) {
        Value s = rt::access(a[1], "TBSERVER"_sym);
        rt::assign(ui::control(*this, "ODCPACK"_sym), "VALUE"_sym,
                   rt::send(s, "FIELDGET"_sym, {Value("PDPACKING"_sym)}));
        return Value(true);
    }
    static constexpr ui::ControlDecl kControls[] = {
        {100, "ODCCODE", &lkc::EPRODUCTCODESLE, gui::ControlKind::Edit, "", {40, 4, 60, 12}, 0, "Code"},
        {101, "ODCNAME", &lkc::EPRODUCTNAMESLE, gui::ControlKind::Edit, "", {40, 20, 120, 12}, 0, "Product"},
        {102, "ODCPACK", &uic::TBSINGLELINEEDIT, gui::ControlKind::Edit, "", {40, 36, 40, 12}, 0, "Packing"},
        {103, "ODCQTY", &uic::TBSINGLELINEEDIT, gui::ControlKind::Edit, "", {40, 52, 40, 12}, 0, "Qty"},
    };
    static constexpr ui::WindowDecl kWindow{
        "BenchSaleWin", {0, 0, 220, 80}, "Sale Line", {"MS Shell Dlg", 8}, kControls};
};
const rt::Class& BENCHSALEWIN::static_class() {
    using W = BENCHSALEWIN;
    static const rt::Class& c = ui::window_class<W>("BENCHSALEWIN", ui::TBDATAWINDOW::static_class(), kWindow)
                                    .method("TbSLEValid_CODE", &W::product_found)
                                    .method("TbSLEValid_NAME", &W::product_found)
                                    .build();
    return c;
}

// A company folder with the product and batch tables: the empty tables as
// the program creates them, the rows written straight into the files, the
// index tags built once.
void make_company(const std::string& folder, uint32_t products, uint32_t batches) {
    std::filesystem::create_directories(folder);
    rt::settings().default_dir = folder + "/";
    for (const char* cls : {"PRODUCT", "BATCH"}) {
        auto t = rt::ref_cast<DBFSERVER>(
            rt::create(rt::Symbol(cls), {Value(), Value(), Value(), Value(), Value(), Value(), Value(), Value(2)}));
        t->CLOSE();
    }
    auto fill = [&](const char* file, auto&& write_rows) {
        dbf::OpenOptions o;
        o.shared = false;
        o.production_index = false;
        o.alias = "FILL";
        auto a = dbf::WorkArea::open(folder + "/" + file, o);
        write_rows(*a);
        a->commit();
        a->close();
    };
    fill("PRODUCT.DBF", [&](dbf::WorkArea& a) {
        const size_t f_code = a.field_pos("PDCODE"), f_name = a.field_pos("PDNAME"), f_pack = a.field_pos("PDPACKING");
        const Value pack("10 TAB");
        for (uint32_t p = 0; p < products; ++p) {
            a.append();
            a.put(f_code, Value(code_of(p)));
            a.put(f_name, Value(name_of(p)));
            a.put(f_pack, pack);
        }
    });
    fill("BATCH.DBF", [&](dbf::WorkArea& a) {
        const size_t f_code = a.field_pos("BHPDCODE"), f_no = a.field_pos("BHNO"), f_lot = a.field_pos("LOTNO"),
                     f_qty = a.field_pos("BHCURQTY");
        const uint32_t per = std::max<uint32_t>(1, batches / products);
        for (uint32_t b = 0; b < batches; ++b) {
            a.append();
            a.put(f_code, Value(code_of(b / per % products)));
            a.put(f_no, Value("B" + std::to_string(b % per + 1)));
            // Two batches share a lot: the first often has no stock left.
            a.put(f_lot, Value::number(kFirstLot + b / 2, 0));
            a.put(f_qty, Value(b % kStockEvery == 0 ? 0 : 25));
        }
    });
    for (const char* cls : {"PRODUCT", "BATCH"}) {
        std::filesystem::remove(folder + "/" + cls + ".CDX");
        auto t = rt::ref_cast<DBFSERVER>(
            rt::create(rt::Symbol(cls), {Value(), Value(), Value(), Value(), Value(), Value(), Value(), Value(false)}));
        t->CREATEALLINDEX({rt::Value(""), rt::Value(1), rt::Value(1), rt::Value()});
    }
}

struct Figures {
    double name_key_us = 0, code_entry_us = 0, lot_entry_us = 0;
    uint32_t keys = 0, misses = 0;
};

Figures measure(gui::test::Robot& robot, const std::string& folder, uint32_t products, uint32_t batches, int entries) {
    rt::settings().default_dir = folder + "/";
    Figures f;
    rt::Ref<rt::Object> w = rt::create("BENCHSALEWIN"_sym);
    auto* win = dynamic_cast<BENCHSALEWIN*>(w.get());
    rt::send(*win, "SHOW"_sym);
    robot.run_until_idle();
    gui::test::Dialog d = robot.driver(*win);
    auto* name = ui::as<ui::EPRODUCTNAMESLE>(ui::control(*win, "ODCNAME"_sym));
    std::mt19937 rng(11);

    // Names typed letter by letter: the list opens on the first, then
    // searches on each.
    double secs = 0;
    for (int i = 0; i < entries; ++i) {
        std::string typed = name_of(rng() % products).substr(0, 6);
        d.set("NAME", "");
        auto t = Clock::now();
        for (char c : typed) {
            d.type(std::string(1, c));
            robot.run_until_idle();
            ++f.keys;
        }
        secs += seconds_since(t);
        ui::TBTABLE* list = name->table();
        // The row found is taken (Alt+S), so the edit holds a product again.
        if (list && list->visible()) robot.driver(*list).key('S', gui::test::kAlt);
        robot.run_until_idle();
    }
    f.name_key_us = secs / f.keys * 1e6;

    // Codes into the code lookup, then Tab.
    secs = 0;
    for (int i = 0; i < entries; ++i) {
        std::string code = code_of(rng() % products);
        d.set("CODE", "");
        auto t = Clock::now();
        d.type(code + "\t");
        robot.run_until_idle();
        secs += seconds_since(t);
        if (d.focus_name() != "NAME") ++f.misses;
    }
    f.code_entry_us = secs / entries * 1e6;

    // Lot bar codes into the name lookup, then Tab.
    secs = 0;
    rt::assign(GOSYSCONST, "FIRSTLOTNO"_sym, Value::number(kFirstLot, 0));
    for (int i = 0; i < entries; ++i) {
        char lot[32];
        std::snprintf(lot, sizeof lot, "%.0f", kFirstLot + rng() % (batches / 2));
        d.set("NAME", "");
        auto t = Clock::now();
        d.type(std::string(lot) + "\t");
        robot.run_until_idle();
        secs += seconds_since(t);
        if (!name->LPDNAMEBYLOTNO) ++f.misses;
    }
    f.lot_entry_us = secs / entries * 1e6;
    rt::send(*win, "DESTROY"_sym);
    robot.run_until_idle();
    return f;
}

}  // namespace

int main(int argc, char** argv) {
    const uint32_t products = argc > 1 ? static_cast<uint32_t>(std::strtoul(argv[1], nullptr, 10)) : 100000u;
    const uint32_t batches = argc > 2 ? static_cast<uint32_t>(std::strtoul(argv[2], nullptr, 10)) : 1000000u;
    rt::register_library();
    core::register_classes();
    ui::register_classes();
    tables::register_classes();
    BENCHPDLIST::static_class();
    BENCHSALEWIN::static_class();
    rt::SettingsScope settings_scope;
    gui::test::Robot robot;

    std::string tmpl = (std::filesystem::temp_directory_path() / "lookupbench-XXXXXX").string();
    if (!::mkdtemp(tmpl.data())) return 1;
    GOSYSCONST = Value(rt::create("SYSCONSTCLASS"_sym, {Value("KN")}));
    rt::assign(GOSYSCONST, "PACKAGE"_sym, Value("KN"));
    GOKNCONST = Value(rt::create("KNCONSTCLASS"_sym));
    GOQXCONST = Value(rt::create("QXCONSTCLASS"_sym));
    auto global = rt::ref_cast<GLOBALCONSTCLASS>(rt::create("GLOBALCONSTCLASS"_sym));
    global->BHNOWIDTH = Value(10);
    GOGLOBALCONST = Value(global);
    rt::assign(GOGLOBALCONST, "LSETRESOLUTION"_sym, Value(false));
    GOINIFILE = Value(rt::create("INIFILESPEC"_sym, {Value(tmpl + "/MRWLAPP.INI")}));

    struct Company {
        const char* what;
        uint32_t products, batches;
    } companies[] = {{"small", 1000, 10000}, {"large", products, batches}};
    Figures fig[2];
    for (int i = 0; i < 2; ++i) {
        const Company& c = companies[i];
        std::string folder = tmpl + "/" + c.what;
        auto t = Clock::now();
        make_company(folder, c.products, c.batches);
        std::printf("%s company: %u products, %u batches (made in %.1f s)\n", c.what, c.products, c.batches,
                    seconds_since(t));
        // A first round warms the caches and the code paths; the second counts.
        measure(robot, folder, c.products, c.batches, 20);
        fig[i] = measure(robot, folder, c.products, c.batches, 200);
        std::printf("  name typed into the product lookup   %8.1f us a key (%u keys)\n", fig[i].name_key_us,
                    fig[i].keys);
        std::printf("  code typed into the code lookup + Tab %8.1f us an entry\n", fig[i].code_entry_us);
        std::printf("  lot bar code scanned + Tab            %8.1f us an entry\n", fig[i].lot_entry_us);
        if (fig[i].misses) std::printf("  %u entries not found!\n", fig[i].misses);
    }
    std::printf("large / small: name key %.2f, code entry %.2f, lot entry %.2f (tables %.0f times larger)\n",
                fig[1].name_key_us / fig[0].name_key_us, fig[1].code_entry_us / fig[0].code_entry_us,
                fig[1].lot_entry_us / fig[0].lot_entry_us, static_cast<double>(batches) / 10000.0);
    std::error_code ec;
    std::filesystem::remove_all(tmpl, ec);
    return fig[0].misses + fig[1].misses ? 2 : 0;
}
