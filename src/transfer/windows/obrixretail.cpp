#include "transfer/windows/obrixretail.h"

#include <cmath>
#include <cstdio>

#include "platform/ado/ado.h"
#include "platform/dbf/messages.h"
#include "platform/gui/messages.h"
#include "platform/gui/values.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/strfuncs.h"
#include "transfer/obrixsales.h"
#include "ui/windecl.h"
#include "util/context.h"
#include "util/ui.h"

namespace transfer {

namespace OBRIXLARKSPINDLE_decl {
using gui::ControlKind;
constexpr ui::ControlDecl kControls[] = {
    {100,
     "ODCODBCFRAME",
     "TBGROUPBOX",
     ControlKind::GroupBox,
     "Define Data Source",
     {4, 2, 250, 88},
     0,
     "Define Data Source"},
    {101, "ODCSC_SOURCE", "TBFIXEDTEXT", ControlKind::Text, "Data Sever Name", {10, 15, 72, 10}, 0, "Data Sever Name"},
    {102, "ODCODBCDATASOURCE", "TBSINGLELINEEDIT", ControlKind::Edit, "", {85, 14, 110, 12}, 0, "Data Sever Name"},
    {103, "ODCSC_DATANAME", "TBFIXEDTEXT", ControlKind::Text, "DataBase Name", {10, 29, 72, 10}, 0, "DataBase Name"},
    {104, "ODCODBCDATANAME", "TBSINGLELINEEDIT", ControlKind::Edit, "", {85, 28, 110, 12}, 0, "DataBase Name"},
    {105, "ODCSC_DATANAME1", "TBFIXEDTEXT", ControlKind::Text, "User Name", {10, 43, 72, 10}, 0, "User Name"},
    {106, "ODCMUSERNAME", "TBSINGLELINEEDIT", ControlKind::Edit, "", {85, 42, 110, 12}, 0, "User Name"},
    {107, "ODCSC_DATANAME2", "TBFIXEDTEXT", ControlKind::Text, "Passward", {10, 57, 72, 10}, 0, "Passward"},
    {108, "ODCMPASSWARD", "TBSINGLELINEEDIT", ControlKind::Edit, "", {85, 56, 110, 12}, gui::ES_PASSWORD, "Passward"},
    {109,
     "ODCSC_SOURCE1",
     "TBFIXEDTEXT",
     ControlKind::Text,
     "Export File Path",
     {10, 71, 72, 10},
     0,
     "Export File Path"},
    {110, "ODCMPATH", "TBFOLDERDIALOGSLE", ControlKind::Edit, "", {85, 70, 110, 12}, 0, "Export File Path"},
    {111, "OCCPBSAVE", "TBPUSHBUTTON", ControlKind::PushButton, "Save", {200, 70, 48, 12}, 0, "Save"},
    {112,
     "ODCMDATEFROMFX",
     "TBFIXEDTEXT",
     ControlKind::Text,
     "Export Date From:",
     {6, 97, 64, 10},
     0,
     "Export Date From:"},
    {113, "ODCMDATEFROM", "TBDATESLE", ControlKind::Edit, "", {72, 96, 55, 12}, 0, "Export Date From:"},
    {114,
     "ODCMDATEUPTOFX",
     "TBFIXEDTEXT",
     ControlKind::Text,
     "Export Date Upto:",
     {132, 97, 64, 10},
     0,
     "Export Date Upto:"},
    {115, "ODCMDATEUPTO", "TBDATESLE", ControlKind::Edit, "", {198, 96, 55, 12}, 0, "Export Date Upto:"},
    {116, "OCCPBEXPORT", "TBPUSHBUTTON", ControlKind::PushButton, "Export", {142, 118, 52, 14}, 0, "Export"},
    {117, "OCCPBEXIT", "TBPUSHBUTTON", ControlKind::PushButton, "E&xit", {200, 118, 52, 14}, 0, "E&xit"},
};
constexpr ui::WindowDecl kWindow{
    "ObrixLarkspindle", {0, 0, 258, 140}, "Export OBRIX Data From Larkspindle", {"MS Shell Dlg", 8}, kControls};
}  // namespace OBRIXLARKSPINDLE_decl

namespace {

using rt::Value;

// A number of the procedure with the decimals its column carries.
Num proc_num(const Value& v) { return v.is_number() ? Num{v.number_value(), v.decimals()} : Num{0, 0}; }

// The procedure's date parameter: yyyy.mm.dd.
std::string dotted(int32_t day) {
    rt::Ymd d = rt::day_to_ymd(day);
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d.%02d.%02d", d.year, d.month, d.day);
    return buf;
}

}  // namespace

Value OBRIXLARKSPINDLE::INIT(rt::Args a) {
    integrated_login = true;
    begin(OBRIXLARKSPINDLE_decl::kWindow, a);
    gui::FontSpec spec;
    spec.face = "Microsoft Sans Serif";
    spec.point_size = 8;
    spec.bold = true;
    Value bold = gui::make_font(spec);
    for (const char* m : {"ODCODBCFRAME", "ODCSC_SOURCE", "ODCSC_DATANAME", "ODCSC_DATANAME1", "ODCSC_DATANAME2",
                          "ODCSC_SOURCE1", "ODCMDATEFROMFX", "ODCMDATEUPTOFX"})
        rt::assign(ui::control(*this, rt::Symbol(m)), gui::msg::FONT(), bold);
    finish(OBRIXLARKSPINDLE_decl::kWindow, a);
    return Value();
}

Value OBRIXLARKSPINDLE::POSTINIT(rt::Args a) {
    restore_settings();
    if (a[1].is_array()) {
        rt::Array kind = a[1].array_value();
        STKCODE = rt::string_or_empty(kind.get(1));
        LRURAL = rt::is_true(kind.get(2));
    }
    MSTKCODE = STKCODE;
    return TBDATAWINDOW::POSTINIT(a);
}

Value OBRIXLARKSPINDLE::PBEXPORT() { return Value(LRURAL ? EXPORTSALESRURAL() : EXPORTSALES()); }

bool OBRIXLARKSPINDLE::EXPORTSALES() {
    Value from = rt::access(ui::control(*this, "ODCMDATEFROM"_sym), gui::msg::VALUE());
    Value upto = rt::access(ui::control(*this, "ODCMDATEUPTO"_sym), gui::msg::VALUE());
    if (!from.is_date() || from.date_value() == 0 || !upto.is_date() || upto.date_value() == 0) {
        util::error_box("Enter Export Date From and Export Date Upto");
        return false;
    }
    OPENCONNECTION();
    Value rs = execute("uspSalesAndStkStatementRptForOBRIX",
                       rt::Array{Value(dotted(from.date_value())), Value(dotted(upto.date_value()))}, 4, 12000);
    SalesFile file;
    file.stockist = STKCODE;
    file.from = from.date_value();
    file.upto = upto.date_value();
    long serial = 0;
    auto col = [&](const char* name) { return rt::send(rs, dbf::msg::FIELDGET(), {Value(name)}); };
    while (!rt::is_true(rt::access(rs, dbf::msg::EOF_()))) {
        Value conv = col("PRODPRODCONV1");
        std::string conv_text;
        if (conv.is_number()) {
            double c = conv.number_value();
            char buf[64];
            std::snprintf(buf, sizeof buf, "%.*f", c == std::floor(c) ? 0 : conv.decimals(), c);
            conv_text = buf;
        }
        const std::string packing = conv_text + " " + rt::string_or_empty(col("UNIT2"));
        const Value alias = col("PRODALIAS");
        file.t1.push_back(
            "T1|" + sales_serial(++serial) + "|" + sales_text(col("MARKETINGCO"), 10) + "|" +
            sales_text(col("MARKETINGCO"), 30) + "|" +
            sales_raw(alias.is_nil() ? std::string() : rt::alltrim(rt::string_or_text(alias)), 10) + "|" +
            sales_text(col("NAMETODISPLAY"), 40) + "|" + sales_text(Value(packing), 10) + "|" + sales_raw(" ", 16) +
            "|" + sales_number(proc_num(col("PRODSALERATE")), 12) + "|" +
            sales_number(proc_num(col("PRODTRADERATE")), 12) + "|" + sales_number(proc_num(col("PRODMRP")), 12) + "|" +
            sales_number(proc_num(col("OPSTOCK")), 9) + "|" + sales_number(proc_num(col("SALESQTY")), 9) + "|" +
            sales_number(proc_num(col("SALESFREEQTY")), 9) + "|" + sales_number(proc_num(col("SALESRETURNQTY")), 8) +
            "|" + sales_number(proc_num(col("SALESRETURNQTYEXP")), 8) + "|" + rt::padr("0", 8) + "|" +
            rt::padr("0", 12) + "|" + rt::padr("0", 8) + "|" + sales_number(proc_num(col("PURCHASEQTY")), 7) + "|" +
            sales_number(proc_num(col("PURCHASERETURNQTY")), 7) + "|" +
            sales_number(proc_num(col("PURCHASERETURNQTYEXP")), 7) + "|" +
            sales_number(proc_num(col("SHORTAGESTOCK")), 7) + "|" + sales_number(proc_num(col("CLOSINGSTOCK")), 7));
        rt::send(rs, "MOVENEXT"_sym);
    }
    CLOSECONNECTION();
    util::ui().status_text("Please Wait.....");
    return write_and_zip_sales_file(file, folder());
}

const rt::Class& OBRIXLARKSPINDLE::static_class() {
    using W = OBRIXLARKSPINDLE;
    static const rt::Class& c = []() -> const rt::Class& {
        auto def =
            ui::window_class<W>("OBRIXLARKSPINDLE", ui::TBDATAWINDOW::static_class(), OBRIXLARKSPINDLE_decl::kWindow);
        retail_members(def);
        return def.ivar("STKCODE", &W::STKCODE)
            .ivar("LRURAL", &W::LRURAL)
            .method("INIT", &W::INIT)
            .method("POSTINIT", &W::POSTINIT)
            .method("PBEXPORT", &W::PBEXPORT)
            .method("EXPORTSALES", &W::EXPORTSALES)
            .method("EXPORTSALESRURAL", &W::EXPORTSALESRURAL)
            .build();
    }();
    return c;
}

}  // namespace transfer
