#include "trade/register.h"

#include <mutex>

#include "platform/runtime/functions.h"
#include "tables/common/batch.h"
#include "tables/kn-masters/batchrates.h"
#include "tables/register.h"
#include "tables/tablekit.h"
#include "trade/cdnotes.h"
#include "trade/codesuggest.h"
#include "trade/createtaxtype.h"
#include "trade/discounts.h"
#include "trade/lastpurchase.h"
#include "trade/margin.h"
#include "trade/mrpamounts.h"
#include "trade/netrates.h"
#include "trade/purchase.h"
#include "trade/sales.h"
#include "trade/standardtaxes.h"
#include "trade/taxcodechange.h"
#include "trade/taxcodes.h"
#include "trade/taxline.h"
#include "trade/taxsysitem.h"
#include "trade/taxsystem.h"
#include "trade/taxtypeupdate.h"
#include "trade/vatarrays.h"
#include "trade/vatforms.h"
#include "trade/vatinvoices.h"
#include "trade/vatwork.h"
#include "trade/windows/register.h"
#include "ui/register.h"

namespace trade {

namespace {

using rt::Args;
using rt::Value;

// Called by name, a routine's by-reference results cannot reach the caller:
// there its answer is all the caller sees.
void register_functions() {
    auto reg = [](const char* name, rt::NativeFn fn) { rt::register_function(name, fn); };
    reg("GETDISCTYPE", [](Args a) { return Value(GETDISCTYPE(a[0])); });
    reg("GETSCHDISC", [](Args a) { return Value(GETSCHDISC(a[0])); });
    reg("GETSDISCTYPE", [](Args a) { return Value(GETSDISCTYPE(a[0])); });
    reg("GETLOTDISC", [](Args a) { return Value(GETLOTDISC(a[0])); });
    reg("CGETDISCTYPE", [](Args a) { return Value(CGETDISCTYPE(a[0])); });
    reg("CGETSCHDISC", [](Args a) { return Value(CGETSCHDISC(a[0])); });
    reg("CGETSDISCTYPE", [](Args a) { return Value(CGETSDISCTYPE(a[0])); });
    reg("CGETLOTDISC", [](Args a) { return Value(CGETLOTDISC(a[0])); });
    reg("DECCDQTY", [](Args a) { return Value(::DECCDQTY(a[0], a[1])); });
    reg("GETABTRT", [](Args a) {
        GETABTRT(a[0], a[1]);
        return Value(true);
    });
    reg("GETABTTAXABLE", [](Args a) { return Value(GETABTTAXABLE(a)); });
    reg("GETMRPTAXABLE", [](Args a) { return Value(GETMRPTAXABLE(a)); });
    reg("GETPROMOAMT", [](Args a) { return Value(GETPROMOAMT(a)); });
    reg("GETRABTTAXABLE", [](Args a) { return Value(GETRABTTAXABLE(a)); });
    reg("GETRMRPTAXABLE", [](Args a) { return Value(GETRMRPTAXABLE(a)); });
    reg("GETCDOPT", [](Args a) { return Value(GETCDOPT(a[0])); });
    reg("CALCCDAMT", [](Args a) { return Value(CALCCDAMT(a)); });
    reg("CALCBHMARGIN", [](Args a) { return Value(CALCBHMARGIN(a)); });
    reg("LASTPIDETAIL", [](Args a) { return LASTPIDETAIL(a[0], a[1], a[2]); });
    reg("CDIRIVOZI", [](Args) { return Value(CDIRIVOZI()); });
    reg("DIRIVOZIFORYOM", [](Args) { return Value(DIRIVOZIFORYOM()); });
    reg("NEWTAXCODE", [](Args a) { return Value(NEWTAXCODE(a[0])); });
    reg("UPDATETAXPOSTCHANGE", [](Args) { return Value(UPDATETAXPOSTCHANGE()); });
    reg("CALC_PNETRATE", [](Args a) { return Value(CALC_PNETRATE(a)); });
    reg("CALC_SNETRATE", [](Args a) { return Value(CALC_SNETRATE(a)); });
    reg("CALCPURCHRATE", [](Args a) {
        return Value(CALCPURCHRATE(a[0], tables::num(a[1]), tables::num(a[2]), tables::num(a[3]), a[4], a[5]));
    });
    reg("CALCSALERATE", [](Args a) { return Value(CALCSALERATE(a)); });
    reg("ISNEAREXPBH", [](Args a) { return Value(ISNEAREXPBH(a[0], a[1], a[2])); });
    reg("FILLFORMTYPEARRAY", [](Args a) { return Value(FILLFORMTYPEARRAY(rt::is_true(a[0]))); });
    reg("FILLTAXRATEWITHINSTATE", [](Args) { return Value(FILLTAXRATEWITHINSTATE()); });
    reg("FILLTAXRATE", [](Args a) { return Value(FILLTAXRATE(a[0])); });
    reg("GETTAXRATE", [](Args a) {
        return Value(GETTAXRATE(tables::num(a[0]), rt::is_true(a[1]), a[2].is_nil() || rt::is_true(a[2])));
    });
    reg("GETTAXTYPE", [](Args a) { return Value(GETTAXTYPE(a[0])); });
    reg("GETTAXCODE", [](Args a) { return Value(GETTAXCODE(a[0], rt::is_true(a[1]), a[2], a[3], a[4], a[5])); });
    reg("CGETTAXTYPE", [](Args a) { return Value(CGETTAXTYPE(a[0], rt::is_true(a[1]))); });
    reg("CGETTAXRATE", [](Args a) { return Value(CGETTAXRATE(tables::num(a[0]), rt::is_true(a[1]))); });
    reg("CGETTAXCODE", [](Args a) { return Value(CGETTAXCODE(a[0], a[1], a[2])); });
    reg("GENTAXCODE", [](Args) { return Value(GENTAXCODE()); });
    reg("CHECKTAXMAST", [](Args) { return Value(CHECKTAXMAST()); });
    reg("CREATTXTYPES", [](Args a) { return CREATTXTYPES(a[0]); });
    reg("UPDDBLINV", [](Args a) { return Value(UPDDBLINV(a[0], a[1])); });
    reg("GETREDUCEMRP", [](Args a) { return Value(GETREDUCEMRP(tables::num(a[0]))); });
    reg("PCALCAMT", [](Args a) { return Value(PCALCAMT(a)); });
    reg("GETRPROMOAMT", [](Args a) { return Value(GETRPROMOAMT(a)); });
    reg("GETPMRPTAXABLE", [](Args a) { return Value(::GETPMRPTAXABLE(a)); });
    reg("OGETPMRPTAXABLE", [](Args a) { return Value(::OGETPMRPTAXABLE(a)); });
    reg("CALCNETDISCRT", [](Args a) { return Value(::CALCNETDISCRT(a)); });
    reg("CALCCDAMTQX", [](Args a) { return Value(::CALCCDAMTQX(a).value); });
    reg("UPDVIHTBL", [](Args a) { return Value(UPDVIHTBL(a)); });
    reg("UPDALLVIHTBL", [](Args) { return Value(UPDALLVIHTBL()); });
    reg("OPENVATHDRFILE", [](Args a) { return OPENVATHDRFILE(a[0], a[1]); });
    reg("CREATEVATHDRFILE", [](Args a) { return Value(CREATEVATHDRFILE(a[0], a[1])); });
    reg("GETGLDETAIL", [](Args a) { return Value(GETGLDETAIL(a[0], a[1], a[2], a[3], a[4])); });
    reg("CGETTXRATE", [](Args a) { return Value(CGETTXRATE(a[0])); });
    reg("UPDVATDATAFROMSI", [](Args a) { return Value(UPDVATDATAFROMSI(a)); });
    reg("UPDVATDATAFROMSR", [](Args a) { return Value(UPDVATDATAFROMSR(a)); });
    reg("UPDVATDATAFROMPI", [](Args a) { return Value(UPDVATDATAFROMPI(a)); });
    reg("UPDVATDATAFROMPRWR", [](Args a) { return Value(UPDVATDATAFROMPRWR(a)); });
}

}  // namespace

void register_classes() {
    static std::once_flag once;
    std::call_once(once, [] {
        ui::register_classes();
        tables::register_classes();
        register_functions();
        tables::set_purchase_line(&PCALCAMT);
        CDAMTINFO::static_class();
        KNTAXSYSITEM::static_class();
        KNTAXSYSTEM::static_class();
        SITAXSYSITEM::static_class();
        SITAXSYSTEM::static_class();
        PITAXSYSITEM::static_class();
        PITAXSYSTEM::static_class();
        TAXSYSITEM::static_class();
        TAXSYSTEM::static_class();
        CREATETAXTYPE::static_class();
        VATHDRARRAY::static_class();
        VATDTLARRAY::static_class();
        register_window_classes();
    });
}

}  // namespace trade
