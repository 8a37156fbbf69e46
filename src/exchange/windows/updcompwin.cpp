/*
 * Lets the user compare suppliers' offers for chosen products, fetched from an online service or
 * read from the offers kept earlier. The choice narrows in steps: the groups ticked in PBGROUPLIST
 * (MACRNGARR) limit the products PBSELECT offers, and the products ticked there (GPDRNGARRAY) are
 * what PBSEND and BYPRODUCT ask about. PBSEND gets back a reference id, under which BYREFID can
 * fetch the answers later. Both fetches empty and refill OPRICEARRSERVER, the row server POSTINIT
 * puts behind the grid, and cache the offers they download. POSTINIT also opens four tables that
 * stay open until DESTROY.
 */
#include "exchange/windows/updcompwin.h"

#include <algorithm>

#include "core/context.h"
#include "core/dbfserver.h"
#include "core/globalconst.names.h"
#include "exchange/online/compare.h"
#include "exchange/online/orders.h"
#include "exchange/online/pricelist.h"
#include "exchange/windows/names.cls.h"
#include "exchange/windows/onlineservers.names.h"
#include "exchange/windows/updcompwin.names.h"
#include "platform/gui/arrayserver.h"
#include "platform/gui/event.h"
#include "platform/gui/listbox.h"
#include "platform/gui/messages.h"
#include "platform/gui/values.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/strfuncs.h"
#include "tables/common/category.names.h"
#include "tables/common/group.names.h"
#include "tables/common/medicine.h"
#include "tables/common/medicine.names.h"
#include "tables/common/names.cls.h"
#include "tables/common/product.names.h"
#include "tables/kit/byname.h"
#include "tables/kit/closedatend.h"
#include "tables/kit/held.h"
#include "ui/controls/names.cls.h"
#include "ui/fonts.h"
#include "ui/grid/browser.names.h"
#include "ui/grid/names.cls.h"
#include "ui/picklists/grouplist.h"
#include "ui/windecl.h"
#include "util/context.h"
#include "util/ui.h"

namespace grc = names::ui_grid::cls;
namespace uic = names::ui_controls::cls;

using rt::Value;

namespace UPDCOMPWIN_decl {

using gui::ControlKind;
// A drop-down list takes no typed text, so a reference can only be picked from the entries
// FILLREFID puts in.
constexpr uint32_t kCombo = gui::CBS_DROPDOWNLIST | gui::WS_VSCROLL;

// The second item of each row is the name ui::control finds the control by, so it must stay equal
// to the names in UPDCOMPWIN::Ctl. INIT picks the font by the control kind, so a new button, text
// or group box gets its font without further code.
constexpr ui::ControlDecl kControls[] = {
    {100,
     "OCCPBGROUPLIST",
     &uic::TBPUSHBUTTON,
     ControlKind::PushButton,
     "Group List",
     {8, 14, 64, 19},
     0,
     "Group List"},
    {101,
     "OCCPBSELECT",
     &uic::TBPUSHBUTTON,
     ControlKind::PushButton,
     "Select Products",
     {78, 14, 64, 19},
     0,
     "Select Products"},
    {102,
     "OCCPBSEND",
     &uic::TBPUSHBUTTON,
     ControlKind::PushButton,
     "Send Request",
     {148, 14, 60, 19},
     0,
     "Send Request"},
    {103,
     "ODCMREFID",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {316, 11, 180, 17},
     gui::WS_BORDER,
     "Reference ID"},
    {104, "ODCMREFLIST", &uic::TBCOMBOBOX, ControlKind::ComboBox, "", {116, 52, 256, 56}, kCombo, "Reference IDs"},
    {105, "OCCPBGETDATA", &uic::TBPUSHBUTTON, ControlKind::PushButton, "GetData", {408, 51, 76, 15}, 0, "GetData"},
    {106,
     "ODCPRODUCTLISTBROWSER",
     &grc::TBBROWSER,
     ControlKind::Custom,
     "",
     {4, 77, 494, 174},
     gui::WS_BORDER,
     "Offers"},
    {107, "OCCPBEXIT", &uic::TBPUSHBUTTON, ControlKind::PushButton, "E&xit", {400, 254, 53, 15}, 0, "Exit"},
    {108, "ODCGROUPBOX1", &uic::TBGROUPBOX, ControlKind::GroupBox, "Request For Compare Suppliers", {4, 3, 496, 33}},
    {109, "ODCFIXEDTEXT1", &uic::TBFIXEDTEXT, ControlKind::Text, "Your Reference ID is", {208, 14, 108, 13}},
    {110, "ODCGROUPBOX2", &uic::TBGROUPBOX, ControlKind::GroupBox, "Response For Compare Suppliers", {4, 40, 496, 211}},
    {111, "ODCFIXEDTEXT2", &uic::TBFIXEDTEXT, ControlKind::Text, "Select Reference ID", {8, 51, 108, 11}},
};
// INIT hands this declaration to both begin and finish, and static_class builds the class from it,
// so the three have to keep using the same one.
constexpr ui::WindowDecl kWindow{"UpdCompWin", {0, 0, 504, 270}, "Compare Supplier", {"MS Shell Dlg", 8}, kControls};

}  // namespace UPDCOMPWIN_decl

namespace updcompwin_cpp {

namespace online = exchange_online;

std::string setting_text(const rt::Symbol& name) { return rt::string_or_empty(core::setting(GOGLOBALCONST, name)); }

// The ticked products' UPCs as stored.
std::vector<std::string> ticked_upcs(const Value& products) {
    // Relies on the row layout PBSELECT builds: {code, ticked, name, packing, UPC name, UPC},
    // counted from 1, hence 2 for the tick and 6 for the UPC. Anything that is not an array counts
    // as nothing ticked, so callers need no check of their own.
    std::vector<std::string> out;
    if (!products.is_array()) return out;
    for (const Value& r : products.array_value())
        if (r.is_array() && rt::is_true(r.array_value().get(2)))
            out.push_back(rt::string_or_empty(r.array_value().get(6)));
    return out;
}

// PRICESERVER1:UPDATEDATA of one offer (a next-fetch value only when asked).
void show_offer(const Value& server, const online::CachedOffer& c, bool with_next_fetch) {
    // UPDATEDATA takes its values by position, so their order here must not change. Name, code and
    // credit days come from the store's supplier record, the rest from the offer itself. Credit
    // days are cut to a whole number: 30.7 is shown as 30. Without with_next_fetch the last value
    // is nil, but it still holds its place.
    const online::SupplierOffer& o = c.offer;
    const Value v[] = {Value(true),
                       Value(o.supplier_id),
                       Value(c.supplier.name),
                       Value(o.upc),
                       Value(o.product_code),
                       Value(o.product_name),
                       Value(o.pack),
                       Value(o.scheme_remarks),
                       Value(o.price),
                       Value(o.scheme_quantity),
                       Value(o.free_quantity),
                       Value(o.min_quantity),
                       Value(o.scheme_percentage),
                       Value(o.stock_availability),
                       Value(o.mrp),
                       Value(o.stock_quantity),
                       online::date_of_offer(o.scheme_start),
                       online::date_of_offer(o.scheme_end),
                       online::date_of_offer(o.stock_updated),
                       Value(static_cast<double>(static_cast<long>(c.supplier.credit_days))),
                       Value(c.supplier.code),
                       with_next_fetch ? Value(o.next_fetch) : Value()};
    rt::send(server, names::exchange_windows::PRICESERVER1::Msg::UPDATEDATA(), rt::Args(v, std::size(v)));
}

// The notes of a download in one box: the first of them, then how many
// more there were (an answer of many bad lines is one box, not a screen
// of thousands of lines).
constexpr size_t kNotesShown = 20;

// Lines are parted by CR LF, with none before the first. With 23 notes, the first 20 are shown,
// followed by "... and 3 more lines like these"; with exactly 20 there is no such closing line. An
// empty list gives an empty text, and the callers open no box for it.
std::string joined(const std::vector<std::string>& lines) {
    std::string t;
    for (size_t i = 0; i < lines.size() && i < kNotesShown; ++i) t += (t.empty() ? "" : "\r\n") + lines[i];
    if (lines.size() > kNotesShown)
        t += "\r\n... and " + std::to_string(lines.size() - kNotesShown) + " more lines like these";
    return t;
}

}  // namespace updcompwin_cpp

namespace exchange_windows {

// The fonts are set between begin and finish because the controls are looked up by name, which
// needs begin to have run.
Value UPDCOMPWIN::INIT(rt::Args a) {
    begin(UPDCOMPWIN_decl::kWindow, a);
    const Value bold8 = ui::bold_font(8, "Microsoft Sans Serif");
    const Value bold11 = ui::bold_font(11, "Microsoft Sans Serif");
    gui::FontSpec plain;
    plain.face = "Microsoft Sans Serif";
    plain.point_size = 10;
    const Value ten = gui::make_font(plain);
    // Only buttons, texts and group boxes are handled here; the combo box and the grid keep the
    // font they were declared with, and the reference box gets its own below.
    for (const ui::ControlDecl& c : UPDCOMPWIN_decl::kControls) {
        const Value ctl = ui::control(*this, rt::Symbol(c.member));
        if (c.kind == gui::ControlKind::PushButton) rt::assign(ctl, gui::msg::FONT(), bold8);
        if (c.kind == gui::ControlKind::Text) rt::assign(ctl, gui::msg::FONT(), bold11);
        if (c.kind == gui::ControlKind::GroupBox) rt::assign(ctl, gui::msg::FONT(), ten);
    }
    const Value reference = ui::control(*this, names::exchange_windows::UPDCOMPWIN::Ctl::ODCMREFID());
    rt::assign(reference, gui::msg::FONT(), ten);
    // The user cannot type into the reference box, so its content comes from PBSEND alone.
    // PBGETDATA depends on that when it chooses between the two kinds of fetch.
    rt::send(reference, gui::msg::DISABLE());
    finish(UPDCOMPWIN_decl::kWindow, a);
    return Value();
}

// The selections are set to empty arrays and the row server is created before the grid is attached
// to it; the base's POSTINIT runs last, on a complete window.
Value UPDCOMPWIN::POSTINIT(rt::Args a) {
    // Each table opened and held here must also be in the list that DESTROY closes.
    GROUPTBL = tables::open_held(names::tables_common::cls::GROUP(), names::GROUP::Tag::GP_CD());
    PRODTBL = tables::open_held(names::tables_common::cls::PRODUCT(), names::PRODUCT::Tag::PD_GP());
    CATTBL = tables::open_held(names::tables_common::cls::CATMST(), names::CATMST::Tag::CT_CD());
    UPCTBL = tables::open_held(names::tables_common::cls::UPC(), names::UPC::Tag::UPC_SKU());
    MACARR = Value(rt::Array());
    MACRNGARR = Value(rt::Array());
    GPDRNGARRAY = Value(rt::Array());
    FILLREFID(
        {rt::access(ui::control(*this, names::exchange_windows::UPDCOMPWIN::Ctl::ODCMREFID()), gui::msg::VALUE())});
    // BYPRODUCT and BYREFID do nothing without this server, so it has to exist before the first
    // GetData.
    OPRICEARRSERVER = Value(rt::create(names::exchange_windows::cls::PRICESERVER1()));
    rt::send(ui::control(*this, names::exchange_windows::UPDCOMPWIN::Ctl::ODCPRODUCTLISTBROWSER()),
             names::ui::TBBROWSER::Msg::USEWITHFS(),
             {OPRICEARRSERVER, Value(), Value(), Value(), GETPRICEBROWSERCOL()});
    return ui::TBDATAWINDOW::POSTINIT(a);
}

// The caller's arguments are dropped; the base gets an empty list.
Value UPDCOMPWIN::SHOW(rt::Args) { return ui::TBDATAWINDOW::SHOW({}); }

Value UPDCOMPWIN::DESTROY(rt::Args a) {
    // The loop goes over pointers so that close_held works on the members themselves and not on
    // copies. The tables are closed before the base takes the window down.
    for (Value* t : {&GROUPTBL, &PRODTBL, &CATTBL, &UPCTBL}) tables::close_held(*t);
    return ui::TBDATAWINDOW::DESTROY(a);
}

// DESTROY comes last: no member is touched after it.
Value UPDCOMPWIN::PBEXIT() {
    DESTROY({});
    return Value(true);
}

// No argument, or nil, counts as true for show.
Value UPDCOMPWIN::PBGROUPLIST(rt::Args a) {
    const bool show = a.size() == 0 || a[0].is_nil() || rt::is_true(a[0]);
    rt::Array display, choice;
    // The old choice is dropped before anything can fail, so a cancelled list or a table that does
    // not open leaves no group ticked. The products ticked earlier stay in GPDRNGARRAY until
    // PBSELECT runs again.
    MACARR = Value(rt::Array());
    MACRNGARR = Value(rt::Array());
    rt::Ref<DBFSERVER> groups =
        tables::open_checked(names::tables_common::cls::GROUP(), names::GROUP::Tag::GP_CD(), true);
    if (!groups || !groups->used()) return Value(true);
    // From here on the table is closed on every way out. It is this method's own opening of the
    // group table, apart from the one held in GROUPTBL.
    tables::ClosedAtEnd closed{&groups};
    // GETMGLIST fills display and choice in place, so they are kept only when it reports success.
    if (ui::GETMGLIST({Value(groups), Value(display), Value(choice), Value("Group List"), Value(1), Value(show),
                       gui::make_point({155, 8}), Value(10), Value(40), Value(this)})) {
        MACARR = Value(display);
        MACRNGARR = Value(choice);
    }
    return Value(true);
}

Value UPDCOMPWIN::PBSELECT() {
    std::vector<std::string> groups;
    // A group row has its code first and its tick second. Rows that are not arrays are skipped.
    if (MACRNGARR.is_array())
        for (const Value& g : MACRNGARR.array_value())
            if (g.is_array() && rt::is_true(g.array_value().get(2)))
                groups.push_back(rt::string_or_empty(g.array_value().get(1)));
    rt::Array display, choice;
    // display and choice are built in step, so that entry n of one belongs to entry n of the
    // other. Each product starts unticked.
    for (const exchange_online::GroupProduct& p : exchange_online::products_of_groups(groups)) {
        display.add(Value(rt::Array{Value(p.name)}));
        choice.add(Value(
            rt::Array{Value(p.code), Value(false), Value(p.name), Value(p.packing), Value(p.upc_name), Value(p.upc)}));
    }
    util::ui().select_rows_at(Value(this), display, choice, "Product List", gui::make_point({0, 0}), 20, 20);
    // Since choice was built anew, products ticked in an earlier round are gone unless they are
    // ticked again.
    GPDRNGARRAY = Value(choice);
    return Value(true);
}

// Nothing ticked means no request: the reference stays empty, the box is cleared and the method
// ends without a message.
Value UPDCOMPWIN::PBSEND() {
    std::string list;
    // Each UPC is padded to 20 characters with the bar in front, so "8901" becomes a bar, the four
    // digits and 16 blanks, and two UPCs make 42 characters. BYPRODUCT puts the bar behind
    // instead; the two forms are not interchangeable.
    for (const std::string& u : updcompwin_cpp::ticked_upcs(GPDRNGARRAY)) list += "|" + rt::padr(u, 20);
    std::string reference;
    if (!list.empty()) {
        const exchange_online::OrderAnswer answer = exchange_online::COMPARESUPPLIERSREQUEST(
            exchange_online::service_of_installation(),
            updcompwin_cpp::setting_text(names::GLOBALCONSTCLASS::Msg::OBRIXCODE()),
            updcompwin_cpp::setting_text(names::GLOBALCONSTCLASS::Msg::OBRIXPASSWORD()), list);
        if (!answer.ok) {
            // The box is blanked on failure so that an older reference does not stand there as if
            // it belonged to this request.
            rt::assign(ui::control(*this, names::exchange_windows::UPDCOMPWIN::Ctl::ODCMREFID()), gui::msg::VALUE(),
                       Value(""));
            util::ui().warning_box(Value(this), "Reference ID",
                                   "No reference id was received:\r\n" + answer.error);
            return Value(true);
        }
        // The reference is the first line of the answer. A successful answer without lines leaves
        // it empty, which clears the box below and ends the method.
        if (!answer.lines.empty()) reference = answer.lines.front();
    }
    rt::assign(ui::control(*this, names::exchange_windows::UPDCOMPWIN::Ctl::ODCMREFID()), gui::msg::VALUE(),
               Value(reference));
    if (rt::alltrim(reference).empty()) return Value(true);
    // An empty result means the reference was stored, any other text is the reason it was not. The
    // id is shown in either case, before the warning, so the user can still note it down.
    const std::string kept = exchange_online::store_reference(reference);
    util::ui().info_box(GOMAINWINDOW, "Reference ID", "Your Ref Id Is:" + rt::alltrim(reference));
    if (!kept.empty())
        util::ui().warning_box(Value(this), "Reference ID", "The reference id could not be kept for later: " + kept);
    // The list is filled again so that the reference just stored can be picked at once.
    FILLREFID({Value(rt::alltrim(reference))});
    return Value(true);
}

// The argument is not read: the entries come from the stored references whoever calls.
Value UPDCOMPWIN::FILLREFID(rt::Args) {
    std::vector<std::pair<std::string, std::string>> entries = exchange_online::reference_entries();
    // With nothing stored, the list is left as it stands and not emptied.
    if (entries.empty()) return Value(true);
    // The list shows its entries sorted by their text.
    std::stable_sort(entries.begin(), entries.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    rt::Array items;
    // The first item is the text shown, the second the value that BYREFID reads back from the
    // list.
    for (const auto& [text, value] : entries) items.add(Value(rt::Array{Value(text), Value(value)}));
    rt::send(ui::control(*this, names::exchange_windows::UPDCOMPWIN::Ctl::ODCMREFLIST()), gui::msg::FILLUSING(),
             {Value(items)});
    return Value(true);
}

Value UPDCOMPWIN::GETPRICEBROWSERCOL() {
    using F = names::exchange_windows::PRICESERVER1::Fld;
    // The field is kept as a function because the names are symbols made at run time; that lets
    // the table below be constexpr, and the loop calls the function when it builds the row.
    struct Column {
        const char* caption;
        rt::NameConstant field;
        int width;
    };
    static constexpr Column kColumns[] = {{"SupplierID", &F::SUPPLIERID, 20},
                                          {"Supplier", &F::SUPPLIER, 20},
                                          {"CrDays", &F::CRDAYS, 8},
                                          {"Prd.Name", &F::SUPPLIERPRODUCTNAME, 20},
                                          {"SupplierProductPack", &F::SUPPLIERPRODUCTPACK, 15},
                                          {"MRP", &F::MRP, 10},
                                          {"Price", &F::PRICE, 10},
                                          {"Available", &F::STOCKAVAILABILITY, 15},
                                          {"Qty", &F::SCHEMEQUANTITY, 15},
                                          {"FreeQty", &F::FREEQUANTITY, 10},
                                          {"Scheme%", &F::SCHEMEPERCENTAGE, 10},
                                          {"Start Date", &F::SCHEMESTART, 10},
                                          {"Enddate", &F::SCHEMEEXPIRES, 10},
                                          {"LastUpdated", &F::STOCKLASTUPDATED, 10},
                                          {"UPC", &F::UPC, 20}};
    rt::Array out;
    for (const Column& c : kColumns) out.add(Value(rt::Array{Value(c.caption), Value(c.field()), Value(c.width)}));
    return Value(out);
}

// The base goes first and may end with the window closed, so alive() is asked only after it. Both
// gaining and losing focus are passed on, told apart by gotfocus.
Value UPDCOMPWIN::EDITFOCUSCHANGE(gui::EVENT* e) {
    Value r = ui::TBDATAWINDOW::EDITFOCUSCHANGE(e);
    if (e && alive())
        if (auto* f = dynamic_cast<gui::EDITFOCUSCHANGEEVENT*>(e))
            LASTCONTROLVALIDATION({f->control, Value(f->gotfocus), Value(this)});
    return r;
}

// A box that is empty or holds only blanks leads to the ticked products, any other content to a
// reference. After a successful send this therefore means BYREFID, until a send that fails or has
// nothing ticked clears the box.
Value UPDCOMPWIN::PBGETDATA() {
    const std::string box = rt::string_or_empty(
        rt::access(ui::control(*this, names::exchange_windows::UPDCOMPWIN::Ctl::ODCMREFID()), gui::msg::VALUE()));
    return rt::alltrim(box).empty() ? BYPRODUCT() : BYREFID();
}

Value UPDCOMPWIN::BYPRODUCT() {
    auto* rows = dynamic_cast<gui::BARRAYSERVER*>(OPRICEARRSERVER.object_value());
    if (!rows) return Value(true);
    // The old rows go first, so a failed download leaves an empty grid and not offers from an
    // earlier fetch.
    rows->use(rt::Array());
    const std::vector<std::string> upcs = updcompwin_cpp::ticked_upcs(GPDRNGARRAY);
    // Yes asks the service and caches what comes back; No shows only what earlier downloads have
    // left in the cache.
    if (util::ui().yes_no_box(Value(this), "Compare Supplier", "Download Current Data From Ombrel ?")) {
        std::string list;
        // The same 20-character fields as in PBSEND, but with the bar after each one.
        // asked_in_list gets this very text below, to hold the offers against what was asked.
        for (const std::string& u : upcs) list += rt::padr(u, 20) + "|";
        const exchange_online::OrderAnswer answer = exchange_online::COMPARESUPPLIERSSTR(
            exchange_online::service_of_installation(),
            updcompwin_cpp::setting_text(names::GLOBALCONSTCLASS::Msg::OBRIXCODE()),
            updcompwin_cpp::setting_text(names::GLOBALCONSTCLASS::Msg::OBRIXPASSWORD()), list);
        if (!answer.ok) {
            util::ui().warning_box(Value(this), "Compare Supplier",
                                   "The offers could not be downloaded:\r\n" + answer.error);
        } else {
            // Offers for the products asked, from the store's suppliers.
            const exchange_online::OfferRows read = exchange_online::read_offers(
                answer.lines, exchange_online::OfferCall::Now,
                {exchange_online::asked_in_list(list), exchange_online::supplier_with_id()});
            std::vector<exchange_online::CachedOffer> offers;
            for (const exchange_online::SupplierOffer& o : read.rows) {
                // The empty last item marks the offer as fetched without a reference; BYREFID puts
                // the reference there.
                exchange_online::CachedOffer c{o, exchange_online::supplier_of_id(o.supplier_id), ""};
                updcompwin_cpp::show_offer(OPRICEARRSERVER, c, false);
                // The offer is moved away here, so it has to be shown before this line.
                offers.push_back(std::move(c));
            }
            // Refused lines and offers that could not be cached are reported together in one box.
            // By then the offers are already in the grid, so a failure to cache does not hide
            // them.
            std::vector<std::string> notes;
            if (!read.refused.empty()) notes.push_back(read.refused);
            for (const std::string& f : exchange_online::cache_offers(offers)) notes.push_back(f);
            if (!notes.empty()) util::ui().warning_box(Value(this), "Compare Supplier", updcompwin_cpp::joined(notes));
        }
    } else {
        for (const std::string& u : upcs)
            for (const exchange_online::CachedOffer& c : exchange_online::cached_offers(u))
                updcompwin_cpp::show_offer(OPRICEARRSERVER, c, false);
    }
    // This runs on each path, the failed download included, so that the grid also shows an emptied
    // list.
    rows->go_top();
    rows->notify(10);
    rt::send(ui::control(*this, names::exchange_windows::UPDCOMPWIN::Ctl::ODCPRODUCTLISTBROWSER()),
             gui::msg::REFRESH());
    return Value(true);
}

// Works like the download in BYPRODUCT, but the products were settled when the request was sent,
// so the current ticks play no part.
Value UPDCOMPWIN::BYREFID() {
    auto* rows = dynamic_cast<gui::BARRAYSERVER*>(OPRICEARRSERVER.object_value());
    if (!rows) return Value(true);
    rows->use(rt::Array());
    // The reference is the value picked in the list. It is sent and cached as it stands and
    // trimmed only for the test and the message.
    const std::string reference = rt::string_or_empty(
        rt::access(ui::control(*this, names::exchange_windows::UPDCOMPWIN::Ctl::ODCMREFLIST()), gui::msg::VALUE()));
    // Without a choice no request is made, but the method still goes on to the refresh below,
    // since the rows have already been emptied.
    if (rt::alltrim(reference).empty()) {
        util::ui().info_box(Value(this), "Compare Supplier", "Select a Reference ID first: nothing was fetched");
    } else {
        const exchange_online::OrderAnswer answer = exchange_online::COMPARESUPPLIERSRESPONSESTR(
            exchange_online::service_of_installation(),
            updcompwin_cpp::setting_text(names::GLOBALCONSTCLASS::Msg::OBRIXCODE()),
            updcompwin_cpp::setting_text(names::GLOBALCONSTCLASS::Msg::OBRIXPASSWORD()), reference);
        if (!answer.ok) {
            util::ui().warning_box(
                Value(this), "Compare Supplier",
                "The answers to " + rt::alltrim(reference) + " could not be fetched:\r\n" + answer.error);
        } else {
            // The request's products are those of the product master that
            // carry a UPC: an offer for another was not asked for.
            const exchange_online::OfferRows read = exchange_online::read_offers(
                answer.lines, exchange_online::OfferCall::ByReference,
                {exchange_online::product_with_upc(), exchange_online::supplier_with_id()});
            std::vector<exchange_online::CachedOffer> offers;
            for (const exchange_online::SupplierOffer& o : read.rows) {
                exchange_online::CachedOffer c{o, exchange_online::supplier_of_id(o.supplier_id), reference};
                // Unlike in BYPRODUCT, the offer's next-fetch value is shown too.
                updcompwin_cpp::show_offer(OPRICEARRSERVER, c, true);
                offers.push_back(std::move(c));
            }
            std::vector<std::string> notes;
            if (!read.refused.empty()) notes.push_back(read.refused);
            for (const std::string& f : exchange_online::cache_offers(offers)) notes.push_back(f);
            if (!notes.empty()) util::ui().warning_box(Value(this), "Compare Supplier", updcompwin_cpp::joined(notes));
        }
    }
    // Reached after an error as well, for the same reason as in BYPRODUCT.
    rows->go_top();
    rows->notify(10);
    rt::send(ui::control(*this, names::exchange_windows::UPDCOMPWIN::Ctl::ODCPRODUCTLISTBROWSER()),
             gui::msg::REFRESH());
    return Value(true);
}

// The class is built on the first call and kept for the life of the program. The base's
// static_class is called as an argument, so the base class exists before this one is built on it.
const rt::Class& UPDCOMPWIN::static_class() {
    static const rt::Class& c =
        ui::window_class<UPDCOMPWIN>("UPDCOMPWIN", ui::TBDATAWINDOW::static_class(), UPDCOMPWIN_decl::kWindow)
            .declared()
            .build();
    return c;
}

}  // namespace exchange_windows
