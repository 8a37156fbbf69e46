#include "transfer/windows/transfermenu.h"

#include <span>

#include "platform/gui/resource.h"
#include "platform/gui/values.h"
#include "platform/runtime/convert.h"
#include "util/context.h"

namespace transfer {

namespace transfermenu_decl {

// An item; id 0 is a separator line.
struct Item {
    int id;
    const char* caption;
    const char* command;
    const char* description = "";
};

struct Popup {
    const char* caption;
    std::span<const Item> items;
};

struct MenuDecl {
    const char* cls;
    const char* resource;
    std::span<const Popup> popups;
    bool second_menu;  // window-list popup and principal item
};

constexpr Item kVrqU[] = {
    {31001, "Transfer &Sales Data", "SETMENUFORSALESSEP"},
    {31002, "Transfer &Purchase Data", "SETMENUFORPURCHASESEP"},
    {31003, "Transfer &MRP/PTR Data", "SETMENUFORMRPPTRSEP"},
    {31004, "E&xit", "DESTROY"},
};
constexpr Item kObrixU[] = {
    {31011, "Export Data For OBRIX", "OBRIXEXPORTSALESSEP"},
    {31012, "Export Data For OBRIX Rural", "OBRIXEXPORTRURALSEP"},
    {31013, "Veiw Data For OBRIX Rural", "VIEWOBRIXRURALFILESSEP"},
    {31014, "E&xit", "DESTROY"},
};
constexpr Item kHestrel[] = {
    {31021, "Transfer Data For Hestrel", "SETMENUFORHESTRELSALE"},
    {31022, "E&xit", "DESTROY"},
};
constexpr Popup kFirstU[] = {
    {"VRQ Data Transfer", kVrqU}, {"OBRIX Data Transfer", kObrixU}, {"Hestrel Data Transfer", kHestrel}};

constexpr Item kVrqC[] = {
    {31031, "Transfer &Sales Data", "SETMENUFORSALESBRASKSEP"},
    {31032, "Transfer &MRP/PTR Data", "SETMENUFORMRPPTRBRASKSEP"},
    {31033, "E&xit", "DESTROY"},
};
constexpr Item kObrixC[] = {
    {31041, "Export Data For OBRIX", "OBRIXEXPORTSALESBRASKSEP"},
    {31042, "Export Data For OBRIX Rural", "OBRIXEXPORTRURALBRASKSEP"},
    {31043, "Veiw Data For OBRIX", "VIEWOBRIXRURALFILESSEP"},
    {31044, "E&xit", "DESTROY"},
};
constexpr Popup kFirstC[] = {{"VRQ Data Transfer(Brask)", kVrqC}, {"OBRIX Data Transfer(Brask)", kObrixC}};

constexpr Item kVrqR[] = {
    {31051, "Sales Data Transfer", "SETMENUFORRETAIL"},
    {31052, "Purchase Data Transfer", "SETMENUFORRETAILPURCHASE"},
    {31053, "MRP/PTR Data Transfer", "SETMENUFORRETAILMRPPTR"},
    {31054, "E&xit", "DESTROY"},
};
constexpr Item kObrixR[] = {
    {31061, "OBRIX Data Transfer (Rural)", "SETMENUFORRETAILOBRIXRURAL"},
    {31062, "OBRIX Data Transfer", "SETMENUFORRETAILOBRIX"},
    {31063, "Veiw Data For OBRIX", "VIEWOBRIXRURALFILESSEP"},
    {31064, "E&xit", "DESTROY"},
};
constexpr Popup kFirstR[] = {{"VRQ Data Transfer", kVrqR}, {"OBRIX Data Transfer", kObrixR}};

// The four popups every second menu ends with.
constexpr Item kEmail[] = {{31600, "Send E-Mail", "EMAILWIN"}};
constexpr Item kSystem[] = {
    {kChangePrincipalId, "Change &Principal", "PCOMPANYBROWSER"},
    {kChangeCompanyId, "&Change Company", "CHANGECOMPANY"},
};
constexpr Item kSystemNoPrincipal[] = {{kChangeCompanyId, "&Change Company", "CHANGECOMPANY"}};
constexpr Item kWindowDescribed[] = {
    {31610, "&Cascade", "WINDOWCASCADE", "Arranges Window in a Cascading Display"},
    {31611, "&Tile Horizontally", "WINDOWTILEHORIZONTAL", "Arranges Window in a Horizontally Tiled Display"},
    {31612, "Tile  &Vertically", "WINDOWTILEVERTICAL", "Arranges Window in a Vertically Tiled Display"},
    {0, "", ""},
    {31613, "Close  &All", "CLOSEALLWINDOW", "Closes All Open Windows"},
};
constexpr Item kWindowPlain[] = {
    {31610, "&Cascade", "WINDOWCASCADE"},
    {31611, "&Tile Horizontally", "WINDOWTILEHORIZONTAL"},
    {31612, "Tile  &Vertically", "WINDOWTILEVERTICAL"},
    {0, "", ""},
    {31613, "Close  &All", "CLOSEALLWINDOW"},
};
constexpr Item kExit[] = {{31620, "&Yes", "ENDWINDOW"}, {31621, "&No", "EXIT_NO"}};

constexpr Item kSales[] = {
    {31101, "&Export Data To VRQ Files", "VRQEXPORTSALESFILESSEP"},
    {0, "", ""},
    {31102, "&View Transaction File", "VIEWSALESTRANSFILESEP"},
    {31103, "View &Product File", "VIEWSALESPRODFILESEP"},
    {31104, "View &Customer File", "VIEWSALESCUSTFILESEP"},
    {0, "", ""},
    {31105, "&Transfer Files To VRQ", "TRANSFERSALESFILESSEP"},
};
constexpr Item kPurchase[] = {
    {31201, "&Export Data To VRQ Files", "VRQEXPORTPURCHFILESSEP"},
    {0, "", ""},
    {31202, "View Transaction file", "VIEWPURCHTRANSFILESEP"},
    {31203, "View Master File", "VIEWPURCHMASTERFILESEP"},
    {0, "", ""},
    {31204, "&Transfer Purchase Files To VRQ", "TRANSFERPURCHFILESSEP"},
};
constexpr Item kMrpPtr[] = {
    {31301, "Export MRP/PTR Data to VRQ Files", "VRQEXPORTMRPPTRSEP"},
    {0, "", ""},
    {31302, "View MRP/PTR Data File", "VIEWMRPPTRFILESEP"},
    {0, "", ""},
    {31303, "Transfer MRP/PTR Files To VRQ", "TRANSFERMRPPTRFILESSEP"},
};
constexpr Item kMrpPtrBrask[] = {
    {31401, "Export MRP/PTR Data to VRQ Files Brask", "VRQEXPORTMRPPTRBRASKSEP"},
    {0, "", ""},
    {31402, "View MRP/PTR Data File", "VIEWMRPPTRBRASKFILESEP"},
    {0, "", ""},
    {31403, "Transfer MRP/PTR Files To VRQ", "TRANSFERMRPPTRBRASKFILESSEP"},
};

constexpr Popup kSaleMenu[] = {
    {"&Sales", kSales}, {"&E-Mail", kEmail}, {"S&ystem  ", kSystem}, {"&Window", kWindowDescribed}, {"Ex&it", kExit}};
constexpr Popup kPurchaseMenu[] = {{"&Purchase", kPurchase},
                                   {"&E-Mail", kEmail},
                                   {"S&ystem  ", kSystem},
                                   {"&Window", kWindowDescribed},
                                   {"Ex&it", kExit}};
constexpr Popup kMrpPtrMenu[] = {
    {"MRP/PTR", kMrpPtr}, {"&E-Mail", kEmail}, {"S&ystem  ", kSystem}, {"&Window", kWindowPlain}, {"Ex&it", kExit}};
constexpr Popup kMrpPtrBraskMenu[] = {{"MRP/PTR", kMrpPtrBrask},
                                      {"&E-Mail", kEmail},
                                      {"S&ystem  ", kSystemNoPrincipal},
                                      {"&Window", kWindowPlain},
                                      {"Ex&it", kExit}};

constexpr MenuDecl kMenus[] = {
    {"VRQEMPTYMENUSEP", "VrqEmptyMenuSep", kFirstU, false},
    {"VRQEMPTYMENUBRASKSEP", "VrqEmptyMenuBraskSep", kFirstC, false},
    {"VRQRETAILMENU", "VrqRetailMenu", kFirstR, false},
    {"SALEMAINMENUSEP", "SaleMainMenuSep", kSaleMenu, true},
    {"PURCHASEMAINMENUSEP", "PurchaseMainMenuSep", kPurchaseMenu, true},
    {"MRPPTRMAINMENUSEP", "MrpPtrMainMenuSep", kMrpPtrMenu, true},
    {"MRPPTRBRASKMAINMENUSEP", "MrpPtrBraskMainMenuSep", kMrpPtrBraskMenu, true},
};

const MenuDecl* decl_of(const rt::Class* c) {
    for (; c; c = c->base())
        for (const MenuDecl& m : kMenus)
            if (rt::Symbol(m.cls) == c->name()) return &m;
    return nullptr;
}

void add_resource(const MenuDecl& m) {
    if (gui::resources().menu(m.resource)) return;
    gui::MenuTemplate t(m.resource);
    for (const Popup& p : m.popups) {
        t.popup(p.caption);
        for (const Item& it : p.items) {
            if (it.id == 0)
                t.separator();
            else
                t.item(it.id, it.caption, it.command, it.description);
        }
        t.end();
    }
    gui::resources().add(std::move(t));
}

// The second menus whose "S&ystem  " popup carries the principal item.
bool has_principal_item(const MenuDecl& m) {
    for (const Popup& p : m.popups)
        if (p.items.data() == kSystem) return true;
    return false;
}

}  // namespace transfermenu_decl

rt::Value TransferMenu::INIT(rt::Args) {
    using namespace transfermenu_decl;
    const MenuDecl* d = decl_of(&rt_class());
    if (!d) return rt::Value();
    gui::MENU::INIT({rt::Value(d->resource)});
    for (const Popup& p : d->popups)
        for (const Item& it : p.items)
            if (it.id)
                REGISTERITEM(
                    {rt::Value(it.id), gui::make_hyperlabel(rt::Symbol(it.command), it.caption, it.description)});
    // "&Window" lists the open child windows.
    if (d->second_menu) SETAUTOUPDATE({rt::Value(3)});
    return rt::Value();
}

rt::Value TransferMenu::SYSTEMCONTROL(rt::Args) {
    using namespace transfermenu_decl;
    const MenuDecl* d = decl_of(&rt_class());
    if (!d || !has_principal_item(*d)) return rt::Value();
    bool shown = rt::is_true(ISVISIBLE({rt::Value(kChangePrincipalId)}));
    if (util::multi_principal()) {
        if (!shown)
            INSERTITEM({rt::Value(kChangePrincipalId), rt::Value("Change &Principal"), rt::Value("PCOMPANYBROWSER"_sym),
                        rt::Value(kChangeCompanyId)});
    } else if (shown) {
        DELETEITEM({rt::Value(kChangePrincipalId)});
    }
    return rt::Value();
}

namespace {

// INIT(owner, package) of the installed second menus.
template <class T>
rt::Value init_with_package(T& m, rt::Args a) {
    m.MPACKAGE = rt::string_or_empty(a.size() > 1 ? a[1] : rt::Value());
    m.TransferMenu::INIT(a);
    m.SYSTEMCONTROL({});
    return rt::Value();
}

template <class T>
const rt::Class& define(const char* name, const rt::Class& base) {
    using namespace transfermenu_decl;
    for (const MenuDecl& m : kMenus)
        if (rt::Symbol(m.cls) == rt::Symbol(name)) add_resource(m);
    rt::ClassDef<T> def(name, base);
    def.creatable();
    def.method("SYSTEMCONTROL", &TransferMenu::SYSTEMCONTROL);
    if constexpr (requires(T t) { t.MPACKAGE; }) def.ivar("MPACKAGE", &T::MPACKAGE);
    return def.build();
}

}  // namespace

rt::Value VRQSALEMAINMENUSEP::INIT(rt::Args a) { return init_with_package(*this, a); }
rt::Value VRQPURCHASEMAINMENUSEP::INIT(rt::Args a) { return init_with_package(*this, a); }
rt::Value VRQMRPPTRMAINMENUSEP::INIT(rt::Args a) { return init_with_package(*this, a); }

// clang-format off
const rt::Class& VRQEMPTYMENUSEP::static_class() { static const rt::Class& c = define<VRQEMPTYMENUSEP>("VRQEMPTYMENUSEP", gui::MENU::static_class()); return c; }
const rt::Class& VRQEMPTYMENUBRASKSEP::static_class() { static const rt::Class& c = define<VRQEMPTYMENUBRASKSEP>("VRQEMPTYMENUBRASKSEP", gui::MENU::static_class()); return c; }
const rt::Class& VRQRETAILMENU::static_class() { static const rt::Class& c = define<VRQRETAILMENU>("VRQRETAILMENU", gui::MENU::static_class()); return c; }
const rt::Class& SALEMAINMENUSEP::static_class() { static const rt::Class& c = define<SALEMAINMENUSEP>("SALEMAINMENUSEP", gui::MENU::static_class()); return c; }
const rt::Class& PURCHASEMAINMENUSEP::static_class() { static const rt::Class& c = define<PURCHASEMAINMENUSEP>("PURCHASEMAINMENUSEP", gui::MENU::static_class()); return c; }
const rt::Class& MRPPTRMAINMENUSEP::static_class() { static const rt::Class& c = define<MRPPTRMAINMENUSEP>("MRPPTRMAINMENUSEP", gui::MENU::static_class()); return c; }
const rt::Class& MRPPTRBRASKMAINMENUSEP::static_class() { static const rt::Class& c = define<MRPPTRBRASKMAINMENUSEP>("MRPPTRBRASKMAINMENUSEP", gui::MENU::static_class()); return c; }
const rt::Class& VRQSALEMAINMENUSEP::static_class() { static const rt::Class& c = define<VRQSALEMAINMENUSEP>("VRQSALEMAINMENUSEP", SALEMAINMENUSEP::static_class()); return c; }
const rt::Class& VRQPURCHASEMAINMENUSEP::static_class() { static const rt::Class& c = define<VRQPURCHASEMAINMENUSEP>("VRQPURCHASEMAINMENUSEP", PURCHASEMAINMENUSEP::static_class()); return c; }
const rt::Class& VRQMRPPTRMAINMENUSEP::static_class() { static const rt::Class& c = define<VRQMRPPTRMAINMENUSEP>("VRQMRPPTRMAINMENUSEP", MRPPTRMAINMENUSEP::static_class()); return c; }
const rt::Class& VRQMRPPTRBRASKMAINMENUSEP::static_class() { static const rt::Class& c = define<VRQMRPPTRBRASKMAINMENUSEP>("VRQMRPPTRBRASKMAINMENUSEP", MRPPTRBRASKMAINMENUSEP::static_class()); return c; }
// clang-format on

void register_menu_classes() {
    VRQEMPTYMENUSEP::static_class();
    VRQEMPTYMENUBRASKSEP::static_class();
    VRQRETAILMENU::static_class();
    VRQSALEMAINMENUSEP::static_class();
    VRQPURCHASEMAINMENUSEP::static_class();
    VRQMRPPTRMAINMENUSEP::static_class();
    VRQMRPPTRBRASKMAINMENUSEP::static_class();
}

}  // namespace transfer
