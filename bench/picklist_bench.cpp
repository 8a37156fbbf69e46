// What a keystroke costs in the product field over product rows held in
// memory (EPRODUCTNAMEBARRAYSLE with its product array and pick list), on
// the headless window model, in a small company (1,000 products, 10,000
// batches) and a large one (by default 100,000 products, 1,000,000
// batches). Each load copies at most the rows the list shows from a seek in
// the name order, and a scanned lot is a seek in the lot order, so the cost
// must not grow with the tables.
//   picklist_bench [products [batches]]
// Measured, each as the mean over many entries typed through the robot's
// keyboard path:
// - a product name typed letter by letter (the first letter pops up the
//   list, each further letter is its quick search, which reloads the rows),
//   then the row found taken with Alt+S;
// - a 12-digit lot bar code typed and Tab (the lot sought in the batch
//   table, its first batch with stock taken, the product's rows loaded and
//   its name shown).
// Also the product rows read from the table per load.
// A plain program: the figures are printed.
#include <stdlib.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>

#include "core/context.h"
#include "core/dbfserver.h"
#include "core/globalconst.h"
#include "core/register.h"
#include "platform/dbf/workarea.h"
#include "platform/gui/robot.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/settings.h"
#include "settings/inifile.h"
#include "tables/register.h"
#include "ui/classdef.h"
#include "ui/controls/names.cls.h"
#include "ui/framework/datawin.h"
#include "ui/lookups/arraytable.h"
#include "ui/picklists/names.cls.h"
#include "ui/picklists/productlookup.h"
#include "ui/picklists/register.h"
#include "ui/register.h"
#include "ui/windecl.h"
#include "util/context.h"

namespace plc = names::ui_picklists::cls;
namespace uic = names::ui_controls::cls;

namespace {

using Clock = std::chrono::steady_clock;
using rt::Value;

double seconds_since(Clock::time_point t) { return std::chrono::duration<double>(Clock::now() - t).count(); }

constexpr double kFirstLot = 890000000001.0;  // twelve digits
constexpr uint32_t kStockEvery = 3;           // one batch in three has no stock

std::string code_of(uint32_t p) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "P%07u", p);
    return buf;
}

std::string name_of(uint32_t p) {
    uint32_t h = p * 2654435761u;
    std::string n;
    for (int i = 0; i < 3; ++i) {
        n += static_cast<char>('A' + h % 26);
        h /= 26;
    }
    return n + " TABLETS " + std::to_string(p);
}

// The sale line: the product field over the product rows, and a quantity.
class PICKSALEWIN : public ui::TBDATAWINDOW {
    RT_CLASS(PICKSALEWIN)
public:
    Value tables[4];
    Value rows;
    rt::Value INIT(rt::Args a) override {
        begin(kWindow, a);
        const char* classes[4] = {"PRODUCT", "BATCH", "GROUP", "GENMAST"};
        for (int i = 0; i < 4; ++i) tables[i] = Value(rt::create(rt::Symbol(classes[i])));
        rt::send(tables[0], "SETORDER"_sym, {Value(2)});
        rows = Value(rt::create("PD_GPGENBARRAY"_sym));
        Value edit = ui::control(*this, "ODCNAME"_sym);
        rt::assign(edit, "PRODTBL1"_sym, tables[0]);
        rt::assign(edit, "BATCHTBL"_sym, tables[1]);
        rt::assign(edit, "GROUPTBL"_sym, tables[2]);
        rt::assign(edit, "GENMSTTBL"_sym, tables[3]);
        rt::assign(edit, "OPDARRSERVER"_sym, rows);
        rt::send(edit, "CREATETABLE"_sym, {Value(), rows});
        finish(kWindow, {a[0], a[1]});
        return Value();
    }
    rt::Value EDITFOCUSCHANGE(gui::EVENT* e) override {
        auto* f = dynamic_cast<gui::EDITFOCUSCHANGEEVENT*>(e);
        if (f && f->gotfocus) return Value();
        ui::TBDATAWINDOW::EDITFOCUSCHANGE(e);
        return LASTCONTROLVALIDATION({f ? f->control : Value(), Value(false), Value(this)});
    }
    static constexpr ui::ControlDecl kControls[] = {
        {100, "ODCNAME", &plc::EPRODUCTNAMEBARRAYSLE, gui::ControlKind::Edit, "", {40, 4, 140, 12}, 0, "Product"},
        {101, "ODCQTY", &uic::TBSINGLELINEEDIT, gui::ControlKind::Edit, "", {40, 20, 40, 12}, 0, "Qty"},
    };
    static constexpr ui::WindowDecl kWindow{
        "PickSaleWin", {0, 0, 220, 50}, "Sale Line", {"MS Shell Dlg", 8}, kControls};
};
const rt::Class& PICKSALEWIN::static_class() {
    static const rt::Class& c =
        ui::window_class<PICKSALEWIN>("PICKSALEWIN", ui::TBDATAWINDOW::static_class(), kWindow).build();
    return c;
}

// A company folder with the product, batch, group, generic and category
// tables: the empty tables as the program creates them, the rows written
// straight into the files, the index tags built once.
void make_company(const std::string& folder, uint32_t products, uint32_t batches) {
    std::filesystem::create_directories(folder);
    rt::settings().default_dir = folder + "/";
    for (const char* cls : {"PRODUCT", "BATCH", "GROUP", "GENMAST", "CATMST", "C_PDDTL"}) {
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
    double name_key_us = 0, lot_entry_us = 0, rows_per_load = 0;
    uint32_t keys = 0, misses = 0;
};

Figures measure(gui::test::Robot& robot, const std::string& folder, uint32_t products, uint32_t batches, int entries) {
    rt::settings().default_dir = folder + "/";
    Figures f;
    rt::Ref<rt::Object> w = rt::create("PICKSALEWIN"_sym);
    auto* win = dynamic_cast<PICKSALEWIN*>(w.get());
    rt::send(*win, "SHOW"_sym);
    robot.run_until_idle();
    gui::test::Dialog d = robot.driver(*win);
    auto* name = ui::as<ui::EPRODUCTNAMEBARRAYSLE>(ui::control(*win, "ODCNAME"_sym));
    std::mt19937 rng(11);

    double secs = 0;
    uint64_t read = 0, loads = 0;
    for (int i = 0; i < entries; ++i) {
        std::string typed = name_of(rng() % products).substr(0, 6);
        d.set("NAME", "");
        auto t = Clock::now();
        for (char c : typed) {
            auto* list = ui::as<ui::TBTABLEBARRAY>(name->OTABLE);
            if (list && list->visible())
                robot.driver(*list).type(std::string(1, c));
            else
                d.type(std::string(1, c));
            robot.run_until_idle();
            read += static_cast<uint64_t>(name->rows_read());
            ++loads;
            ++f.keys;
        }
        secs += seconds_since(t);
        auto* list = ui::as<ui::TBTABLEBARRAY>(name->OTABLE);
        if (list && list->visible()) robot.driver(*list).key('S', gui::test::kAlt);
        robot.run_until_idle();
    }
    f.name_key_us = secs / f.keys * 1e6;
    f.rows_per_load = static_cast<double>(read) / static_cast<double>(loads);

    secs = 0;
    rt::assign(GOSYSCONST, "FIRSTLOTNO"_sym, Value::number(kFirstLot, 0));
    for (int i = 0; i < entries; ++i) {
        char lot[32];
        std::snprintf(lot, sizeof lot, "%.0f", kFirstLot + rng() % (batches / 2));
        rt::assign(Value(name), "VALUE"_sym, Value(lot));
        d.focus("NAME");
        auto t = Clock::now();
        d.type("\t");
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
    ui::register_picklist_classes();
    PICKSALEWIN::static_class();
    rt::SettingsScope settings_scope;
    gui::test::Robot robot;

    std::string tmpl = (std::filesystem::temp_directory_path() / "picklistbench-XXXXXX").string();
    if (!::mkdtemp(tmpl.data())) return 1;
    GOQXCONST = Value(rt::create("QXCONSTCLASS"_sym));
    GOSYSCONST = Value(rt::create("SYSCONSTCLASS"_sym, {Value("QX")}));
    GOKNCONST = Value(rt::create("KNCONSTCLASS"_sym));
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
        measure(robot, folder, c.products, c.batches, 20);
        fig[i] = measure(robot, folder, c.products, c.batches, 200);
        std::printf("  name typed into the product field   %8.1f us a key (%u keys, %.1f product rows read a load)\n",
                    fig[i].name_key_us, fig[i].keys, fig[i].rows_per_load);
        std::printf("  lot bar code scanned + Tab          %8.1f us an entry\n", fig[i].lot_entry_us);
        if (fig[i].misses) std::printf("  %u lots not recognised!\n", fig[i].misses);
    }
    std::printf("large / small: name key %.2f, lot entry %.2f (tables %.0f times larger)\n",
                fig[1].name_key_us / fig[0].name_key_us, fig[1].lot_entry_us / fig[0].lot_entry_us,
                static_cast<double>(batches) / 10000.0);
    std::error_code ec;
    std::filesystem::remove_all(tmpl, ec);
    return fig[0].misses + fig[1].misses ? 2 : 0;
}
