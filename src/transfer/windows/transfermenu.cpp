/*
 * Builds the menus through which a user picks and runs a data transfer. Constant tables describe
 * each menu as a bar of pop-ups, and kMenus ties a bar to the class that shows it. define
 * registers that layout when a class is first asked for; TransferMenu::INIT later finds the
 * declaration again from the object's own class, loads it and registers the items. The installed
 * second menus also store a package letter and finish with SYSTEMCONTROL, which needs the items
 * already laid out. Some code tells pop-ups apart by the address of their table, so the tables
 * serve as identities too.
 */
#include "transfer/windows/transfermenu.h"

#include "platform/runtime/convert.h"
#include "transfer/windows/names.cls.h"
#include "transfer/windows/names.upper.h"
#include "ui/framework/menudecl.h"
#include "util/context.h"

namespace transfer {

namespace transfermenu_decl {

// Each menu is a bar of pop-ups without numbers (so not registered);
// their items send the command named.
constexpr ui::MenuRow kVrqU[] = {
    {.id = 31001, .caption = "Transfer &Sales Data", .name = "SETMENUFORSALESSEP"},
    {.id = 31002, .caption = "Transfer &Purchase Data", .name = "SETMENUFORPURCHASESEP"},
    {.id = 31003, .caption = "Transfer &MRP/PTR Data", .name = "SETMENUFORMRPPTRSEP"},
    {.id = 31004, .caption = "E&xit", .name = "DESTROY"},
};
// VIEWOBRIXRURALFILESSEP stands in three pop-ups under different ids: 31013 here, 31043 in kObrixC
// and 31063 in kObrixR.
constexpr ui::MenuRow kObrixU[] = {
    {.id = 31011, .caption = "Export Data For OBRIX", .name = "OBRIXEXPORTSALESSEP"},
    {.id = 31012, .caption = "Export Data For OBRIX Rural", .name = "OBRIXEXPORTRURALSEP"},
    {.id = 31013, .caption = "Veiw Data For OBRIX Rural", .name = "VIEWOBRIXRURALFILESSEP"},
    {.id = 31014, .caption = "E&xit", .name = "DESTROY"},
};
// The transfer command installs HESTRELSALEMAINMENU, which has no row in kMenus, and takes the
// stockist code without the check made for VRQ files.
constexpr ui::MenuRow kHestrel[] = {
    {.id = 31021, .caption = "Transfer Data For Hestrel", .name = "SETMENUFORHESTRELSALE"},
    {.id = 31022, .caption = "E&xit", .name = "DESTROY"},
};
// A bar refers to its pop-ups' arrays instead of holding their rows, so those arrays need static
// storage and must be declared ahead of it.
constexpr ui::MenuRow kFirstU[] = {{.caption = "VRQ Data Transfer", .popup = kVrqU},
                                   {.caption = "OBRIX Data Transfer", .popup = kObrixU},
                                   {.caption = "Hestrel Data Transfer", .popup = kHestrel}};

// There is no purchase row here. The sales command installs the same VRQSALEMAINMENUSEP as the one
// in kVrqU, with package "C" instead of "U"; the MRP/PTR command has a menu class of its own.
constexpr ui::MenuRow kVrqC[] = {
    {.id = 31031, .caption = "Transfer &Sales Data", .name = "SETMENUFORSALESBRASKSEP"},
    {.id = 31032, .caption = "Transfer &MRP/PTR Data", .name = "SETMENUFORMRPPTRBRASKSEP"},
    {.id = 31033, .caption = "E&xit", .name = "DESTROY"},
};
// The export rows open the same window as those of kObrixU: their handlers pass "C" as the
// package, and true or false for rural.
constexpr ui::MenuRow kObrixC[] = {
    {.id = 31041, .caption = "Export Data For OBRIX", .name = "OBRIXEXPORTSALESBRASKSEP"},
    {.id = 31042, .caption = "Export Data For OBRIX Rural", .name = "OBRIXEXPORTRURALBRASKSEP"},
    {.id = 31043, .caption = "Veiw Data For OBRIX", .name = "VIEWOBRIXRURALFILESSEP"},
    {.id = 31044, .caption = "E&xit", .name = "DESTROY"},
};
constexpr ui::MenuRow kFirstC[] = {{.caption = "VRQ Data Transfer(Brask)", .popup = kVrqC},
                                   {.caption = "OBRIX Data Transfer(Brask)", .popup = kObrixC}};

// Unlike the rows of kVrqU, these open a window once the stockist code is given and install no
// second menu.
constexpr ui::MenuRow kVrqR[] = {
    {.id = 31051, .caption = "Sales Data Transfer", .name = "SETMENUFORRETAIL"},
    {.id = 31052, .caption = "Purchase Data Transfer", .name = "SETMENUFORRETAILPURCHASE"},
    {.id = 31053, .caption = "MRP/PTR Data Transfer", .name = "SETMENUFORRETAILMRPPTR"},
    {.id = 31054, .caption = "E&xit", .name = "DESTROY"},
};
// Both transfer rows open OBRIXLARKSPINDLE; the rural command passes true along with the code, the
// other one false.
constexpr ui::MenuRow kObrixR[] = {
    {.id = 31061, .caption = "OBRIX Data Transfer (Rural)", .name = "SETMENUFORRETAILOBRIXRURAL"},
    {.id = 31062, .caption = "OBRIX Data Transfer", .name = "SETMENUFORRETAILOBRIX"},
    {.id = 31063, .caption = "Veiw Data For OBRIX", .name = "VIEWOBRIXRURALFILESSEP"},
    {.id = 31064, .caption = "E&xit", .name = "DESTROY"},
};
constexpr ui::MenuRow kFirstR[] = {{.caption = "VRQ Data Transfer", .popup = kVrqR},
                                   {.caption = "OBRIX Data Transfer", .popup = kObrixR}};

// The four popups every second menu ends with.
constexpr ui::MenuRow kEmail[] = {{.id = 31600, .caption = "Send E-Mail", .name = "EMAILWIN"}};
// has_principal_item recognises this array by its address, so a bar with the principal item must
// point to this very array, not to a copy with equal rows. The ids are named constants because
// SYSTEMCONTROL tests, inserts and deletes by them.
constexpr ui::MenuRow kSystem[] = {
    {.id = kChangePrincipalId, .caption = "Change &Principal", .name = "PCOMPANYBROWSER"},
    {.id = kChangeCompanyId, .caption = "&Change Company", .name = "CHANGECOMPANY"},
};
// Its address differs from kSystem, so SYSTEMCONTROL returns early for the bar that uses it and
// never inserts the principal item there.
constexpr ui::MenuRow kSystemNoPrincipal[] = {
    {.id = kChangeCompanyId, .caption = "&Change Company", .name = "CHANGECOMPANY"}};
// window_list_popup knows this array and kWindowPlain by address. A further variant has to be
// added to its test, or INIT would find no window list and skip SETAUTOUPDATE.
constexpr ui::MenuRow kWindowDescribed[] = {
    {.id = 31610,
     .caption = "&Cascade",
     .name = "WINDOWCASCADE",
     .description = "Arranges Window in a Cascading Display"},
    {.id = 31611,
     .caption = "&Tile Horizontally",
     .name = "WINDOWTILEHORIZONTAL",
     .description = "Arranges Window in a Horizontally Tiled Display"},
    {.id = 31612,
     .caption = "Tile  &Vertically",
     .name = "WINDOWTILEVERTICAL",
     .description = "Arranges Window in a Vertically Tiled Display"},
    ui::kMenuSeparator,
    {.id = 31613, .caption = "Close  &All", .name = "CLOSEALLWINDOW", .description = "Closes All Open Windows"},
};
// Ids and commands are those of kWindowDescribed, without the descriptions; a change to either
// belongs in both tables.
constexpr ui::MenuRow kWindowPlain[] = {
    {.id = 31610, .caption = "&Cascade", .name = "WINDOWCASCADE"},
    {.id = 31611, .caption = "&Tile Horizontally", .name = "WINDOWTILEHORIZONTAL"},
    {.id = 31612, .caption = "Tile  &Vertically", .name = "WINDOWTILEVERTICAL"},
    ui::kMenuSeparator,
    {.id = 31613, .caption = "Close  &All", .name = "CLOSEALLWINDOW"},
};
// The first-level menus send DESTROY straight from their exit row; here the pop-up itself offers
// the choice, and Yes sends ENDWINDOW.
constexpr ui::MenuRow kExit[] = {{.id = 31620, .caption = "&Yes", .name = "ENDWINDOW"},
                                 {.id = 31621, .caption = "&No", .name = "EXIT_NO"}};

// The handlers of these rows take the package from the menu's MPACKAGE, so one table serves both
// "U" and "C".
constexpr ui::MenuRow kSales[] = {
    {.id = 31101, .caption = "&Export Data To VRQ Files", .name = "VRQEXPORTSALESFILESSEP"},
    ui::kMenuSeparator,
    {.id = 31102, .caption = "&View Transaction File", .name = "VIEWSALESTRANSFILESEP"},
    {.id = 31103, .caption = "View &Product File", .name = "VIEWSALESPRODFILESEP"},
    {.id = 31104, .caption = "View &Customer File", .name = "VIEWSALESCUSTFILESEP"},
    ui::kMenuSeparator,
    {.id = 31105, .caption = "&Transfer Files To VRQ", .name = "TRANSFERSALESFILESSEP"},
};
// The export handler passes "U" outright, while the view and transfer handlers read MPACKAGE,
// which SETMENUFORPURCHASESEP also sets to "U".
constexpr ui::MenuRow kPurchase[] = {
    {.id = 31201, .caption = "&Export Data To VRQ Files", .name = "VRQEXPORTPURCHFILESSEP"},
    ui::kMenuSeparator,
    {.id = 31202, .caption = "View Transaction file", .name = "VIEWPURCHTRANSFILESEP"},
    {.id = 31203, .caption = "View Master File", .name = "VIEWPURCHMASTERFILESEP"},
    ui::kMenuSeparator,
    {.id = 31204, .caption = "&Transfer Purchase Files To VRQ", .name = "TRANSFERPURCHFILESSEP"},
};
constexpr ui::MenuRow kMrpPtr[] = {
    {.id = 31301, .caption = "Export MRP/PTR Data to VRQ Files", .name = "VRQEXPORTMRPPTRSEP"},
    ui::kMenuSeparator,
    {.id = 31302, .caption = "View MRP/PTR Data File", .name = "VIEWMRPPTRFILESEP"},
    ui::kMenuSeparator,
    {.id = 31303, .caption = "Transfer MRP/PTR Files To VRQ", .name = "TRANSFERMRPPTRFILESSEP"},
};
// The commands are separate from those of kMrpPtr because the installed Brask menu keeps no
// MPACKAGE: their handlers pass "C" as a constant, where asking the menu would give an empty
// package.
constexpr ui::MenuRow kMrpPtrBrask[] = {
    {.id = 31401, .caption = "Export MRP/PTR Data to VRQ Files Brask", .name = "VRQEXPORTMRPPTRBRASKSEP"},
    ui::kMenuSeparator,
    {.id = 31402, .caption = "View MRP/PTR Data File", .name = "VIEWMRPPTRBRASKFILESEP"},
    ui::kMenuSeparator,
    {.id = 31403, .caption = "Transfer MRP/PTR Files To VRQ", .name = "TRANSFERMRPPTRBRASKFILESSEP"},
};

// window_list_popup counts from 0, so here "&Window" is at 3, after Sales 0, E-Mail 1 and System
// 2. The place is searched for, so a pop-up put in front of it needs no change elsewhere.
constexpr ui::MenuRow kSaleMenu[] = {{.caption = "&Sales", .popup = kSales},
                                     {.caption = "&E-Mail", .popup = kEmail},
                                     {.caption = "S&ystem  ", .popup = kSystem},
                                     {.caption = "&Window", .popup = kWindowDescribed},
                                     {.caption = "Ex&it", .popup = kExit}};
constexpr ui::MenuRow kPurchaseMenu[] = {{.caption = "&Purchase", .popup = kPurchase},
                                         {.caption = "&E-Mail", .popup = kEmail},
                                         {.caption = "S&ystem  ", .popup = kSystem},
                                         {.caption = "&Window", .popup = kWindowDescribed},
                                         {.caption = "Ex&it", .popup = kExit}};
constexpr ui::MenuRow kMrpPtrMenu[] = {{.caption = "MRP/PTR", .popup = kMrpPtr},
                                       {.caption = "&E-Mail", .popup = kEmail},
                                       {.caption = "S&ystem  ", .popup = kSystem},
                                       {.caption = "&Window", .popup = kWindowPlain},
                                       {.caption = "Ex&it", .popup = kExit}};
constexpr ui::MenuRow kMrpPtrBraskMenu[] = {{.caption = "MRP/PTR", .popup = kMrpPtrBrask},
                                            {.caption = "&E-Mail", .popup = kEmail},
                                            {.caption = "S&ystem  ", .popup = kSystemNoPrincipal},
                                            {.caption = "&Window", .popup = kWindowPlain},
                                            {.caption = "Ex&it", .popup = kExit}};

// A row holds the class name, the resource name that INIT hands to gui::MENU::INIT, and the bar.
// The installed VRQ...MAINMENUSEP classes have no row; each is defined with a layout class from
// this table as its base.
constexpr ui::MenuDecl kMenus[] = {
    {names::transfer_windows::cls::VRQEMPTYMENUSEP, "VrqEmptyMenuSep", kFirstU},
    {names::transfer_windows::cls::VRQEMPTYMENUBRASKSEP, "VrqEmptyMenuBraskSep", kFirstC},
    {names::transfer_windows::cls::VRQRETAILMENU, "VrqRetailMenu", kFirstR},
    {names::transfer_windows::cls::SALEMAINMENUSEP, "SaleMainMenuSep", kSaleMenu},
    {names::transfer_windows::cls::PURCHASEMAINMENUSEP, "PurchaseMainMenuSep", kPurchaseMenu},
    {names::transfer_windows::cls::MRPPTRMAINMENUSEP, "MrpPtrMainMenuSep", kMrpPtrMenu},
    {names::transfer_windows::cls::MRPPTRBRASKMAINMENUSEP, "MrpPtrBraskMainMenuSep", kMrpPtrBraskMenu},
};

// The result can be null, for a class without a declaration, and both callers test for that first.
const ui::MenuDecl* decl_of(const rt::Class& c) { return ui::menu_decl_of(kMenus, c); }

// The second menus whose "S&ystem  " popup carries the principal item.
bool has_principal_item(const ui::MenuDecl& m) {
    for (const ui::MenuRow& p : m.rows)
        if (p.popup.data() == kSystem) return true;
    return false;
}

// The place on the bar of the "&Window" pop-up that lists the open child
// windows (the second menus); -1: none.
int window_list_popup(const ui::MenuDecl& m) {
    for (size_t i = 0; i < m.rows.size(); ++i)
        if (m.rows[i].popup.data() == kWindowDescribed || m.rows[i].popup.data() == kWindowPlain)
            return static_cast<int>(i);
    return -1;
}

}  // namespace transfermenu_decl

rt::Value TransferMenu::INIT(rt::Args) {
    using namespace transfermenu_decl;
    // The lookup goes by the object's runtime class, not the C++ type, which lets this one INIT
    // serve all the menus. Without a declaration nothing is loaded. The owner given at creation is
    // not used here.
    const ui::MenuDecl* d = decl_of(rt_class());
    if (!d) return rt::Value();
    gui::MENU::INIT({rt::Value(d->resource)});
    ui::register_menu_items(*this, *d);
    // The second menus pass 3 here; the first-level bars have no window pop-up, so they get -1 and
    // skip the call.
    if (const int at = window_list_popup(*d); at >= 0) SETAUTOUPDATE({rt::Value(at)});
    return rt::Value();
}

rt::Value TransferMenu::SYSTEMCONTROL(rt::Args) {
    using namespace transfermenu_decl;
    const ui::MenuDecl* d = decl_of(rt_class());
    if (!d || !has_principal_item(*d)) return rt::Value();
    // Only a mismatch between setting and menu causes a change: with several principals a missing
    // item is inserted, with one principal a shown item is deleted. Repeated calls therefore
    // neither double the item nor delete it twice.
    bool shown = rt::is_true(ISVISIBLE({rt::Value(kChangePrincipalId)}));
    if (util::multi_principal()) {
        if (!shown)
            INSERTITEM({rt::Value(kChangePrincipalId), rt::Value("Change &Principal"),
                        rt::Value(names::transfer_windows::upper::PCOMPANYBROWSER()), rt::Value(kChangeCompanyId)});
    } else if (shown) {
        // The insertion above repeats the caption and command from kSystem. Change them together,
        // or an item put back would differ from the one first laid out.
        DELETEITEM({rt::Value(kChangePrincipalId)});
    }
    return rt::Value();
}

namespace {

// INIT(owner, package) of the installed second menus.
template <class T>
rt::Value init_with_package(T& m, rt::Args a) {
    // Arguments {owner, "C"} give MPACKAGE "C"; with the owner alone it becomes an empty string,
    // so a[1] is never read past the end.
    m.MPACKAGE = rt::string_or_empty(a.size() > 1 ? a[1] : rt::Value());
    // The qualified call reaches the shared layout code; a plain m.INIT(a) would call the override
    // again and recurse without end.
    m.TransferMenu::INIT(a);
    // This has to follow INIT, since it asks the laid-out menu whether the principal item is
    // shown.
    m.SYSTEMCONTROL({});
    return rt::Value();
}

template <class T>
const rt::Class& define(const rt::Symbol& name, const rt::Class& base) {
    using namespace transfermenu_decl;
    // A class without a row of its own matches nothing here, so no layout is registered for the
    // installed classes.
    for (const ui::MenuDecl& m : kMenus)
        if (m.cls() == name) ui::register_menu_layout(m);
    rt::ClassDef<T> def(name.name(), base);
    def.creatable();
    def.declared();
    return def.build();
}

}  // namespace

rt::Value VRQSALEMAINMENUSEP::INIT(rt::Args a) { return init_with_package(*this, a); }
rt::Value VRQPURCHASEMAINMENUSEP::INIT(rt::Args a) { return init_with_package(*this, a); }
rt::Value VRQMRPPTRMAINMENUSEP::INIT(rt::Args a) { return init_with_package(*this, a); }

// clang-format off
const rt::Class& VRQEMPTYMENUSEP::static_class() { static const rt::Class& c = define<VRQEMPTYMENUSEP>(names::transfer_windows::cls::VRQEMPTYMENUSEP(), gui::MENU::static_class()); return c; }
// The function-local static makes define run once per class, on the first call, and later calls
// return the same class. The runtime base is gui::MENU because TransferMenu is a C++ base without
// a runtime class.
const rt::Class& VRQEMPTYMENUBRASKSEP::static_class() { static const rt::Class& c = define<VRQEMPTYMENUBRASKSEP>(names::transfer_windows::cls::VRQEMPTYMENUBRASKSEP(), gui::MENU::static_class()); return c; }
const rt::Class& VRQRETAILMENU::static_class() { static const rt::Class& c = define<VRQRETAILMENU>(names::transfer_windows::cls::VRQRETAILMENU(), gui::MENU::static_class()); return c; }
const rt::Class& SALEMAINMENUSEP::static_class() { static const rt::Class& c = define<SALEMAINMENUSEP>(names::transfer_windows::cls::SALEMAINMENUSEP(), gui::MENU::static_class()); return c; }
const rt::Class& PURCHASEMAINMENUSEP::static_class() { static const rt::Class& c = define<PURCHASEMAINMENUSEP>(names::transfer_windows::cls::PURCHASEMAINMENUSEP(), gui::MENU::static_class()); return c; }
const rt::Class& MRPPTRMAINMENUSEP::static_class() { static const rt::Class& c = define<MRPPTRMAINMENUSEP>(names::transfer_windows::cls::MRPPTRMAINMENUSEP(), gui::MENU::static_class()); return c; }
const rt::Class& MRPPTRBRASKMAINMENUSEP::static_class() { static const rt::Class& c = define<MRPPTRBRASKMAINMENUSEP>(names::transfer_windows::cls::MRPPTRBRASKMAINMENUSEP(), gui::MENU::static_class()); return c; }
// The base is an argument of define, so SALEMAINMENUSEP is defined and its layout registered
// before this class is built.
const rt::Class& VRQSALEMAINMENUSEP::static_class() { static const rt::Class& c = define<VRQSALEMAINMENUSEP>(names::transfer_windows::cls::VRQSALEMAINMENUSEP(), SALEMAINMENUSEP::static_class()); return c; }
const rt::Class& VRQPURCHASEMAINMENUSEP::static_class() { static const rt::Class& c = define<VRQPURCHASEMAINMENUSEP>(names::transfer_windows::cls::VRQPURCHASEMAINMENUSEP(), PURCHASEMAINMENUSEP::static_class()); return c; }
const rt::Class& VRQMRPPTRMAINMENUSEP::static_class() { static const rt::Class& c = define<VRQMRPPTRMAINMENUSEP>(names::transfer_windows::cls::VRQMRPPTRMAINMENUSEP(), MRPPTRMAINMENUSEP::static_class()); return c; }
// This class has no INIT override above, so creating it runs TransferMenu::INIT directly and a
// package argument would be ignored.
const rt::Class& VRQMRPPTRBRASKMAINMENUSEP::static_class() { static const rt::Class& c = define<VRQMRPPTRBRASKMAINMENUSEP>(names::transfer_windows::cls::VRQMRPPTRBRASKMAINMENUSEP(), MRPPTRBRASKMAINMENUSEP::static_class()); return c; }
// clang-format on

}  // namespace transfer
