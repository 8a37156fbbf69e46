#include "trade/windows/docopener.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "core/context.h"
#include "core/dbfserver.h"
#include "core/order.h"
#include "platform/dbf/messages.h"
#include "platform/gui/element.h"
#include "platform/gui/messages.h"
#include "platform/gui/values.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/object.h"
#include "platform/runtime/strfuncs.h"
#include "settings/knconst.names.h"
#include "settings/qxconst.names.h"
#include "settings/sysconst.names.h"
#include "tables/common/party.names.h"
#include "tables/common/product.names.h"
#include "tables/qx-masters/product.names.h"
#include "tables/second-edition-sales/returns.names.h"
#include "tables/second-edition-sales/sihdr.names.h"
#include "trade/windows/names.absent.h"
#include "trade/windows/names.upper.h"
#include "trade/windows/names.var.h"
#include "ui/framework/form.names.h"
#include "ui/lookups/names.absent.h"
#include "ui/window/names.cls.h"
#include "ui/window/table.h"
#include "ui/window/table.names.h"
#include "util/context.h"
#include "util/ui.h"

using rt::Value;

// The document lists by their class constants: the ones this program does
// not carry (this folder's and the lookups' `absent:` entries) and the
// ones declared above this library.
namespace ta = names::trade_windows::absent;
namespace tu = names::trade_windows::upper;
namespace la = names::ui_lookups::absent;

namespace docopener_cpp {

// How a list is put on its document once it is made.
enum class Place {
    Key,        // seek the key on the list's server
    KeyOrDate,  // the key, or with no series and a date the day's first
    ListSeek,   // the list's own SEEK with series + number
    ListSeek2,  // the list's own SEEK with series and number apart
    NumberKey,  // seek the number as a number on the server
    Scope,      // no seek: the list's own scope of date and number
};

struct Choice {
    rt::NameConstant list = nullptr;
    Place place = Place::Key;
    std::string key;
    core::Order date_order;
};

std::string constant(rt::Symbol name) { return rt::string_or_empty(core::setting(GOSYSCONST, name)); }

std::string number_text(const Value& number) {
    std::string t;
    if (number.is_number())
        t = std::to_string(std::llround(number.number_value()));
    else
        t = rt::alltrim(rt::string_or_empty(number));
    return rt::padl(t, 6, '0');
}

// The list and its positioning for a kind; no list for a kind outside them.
bool choose(const std::string& kind, const std::string& series, const std::string& number, bool by_date, Choice& c) {
    const std::string key = series + number;
    auto set = [&](rt::NameConstant list, Place place, std::string k) {
        c.list = list;
        c.place = place;
        c.key = std::move(k);
        return true;
    };
    if (kind == "S") {
        if (by_date) c.date_order = names::C_SIHDR::Tag::SH_DT();
        return set(&ta::QZSALESINVOICEBROWSER, Place::KeyOrDate, key);
    }
    if (kind == "I") {
        const rt::NameConstant list = series == constant(names::SYSCONSTCLASS::Msg::TROSR()) ? &ta::TRANSFEROUTBROWSER
                                      : series == constant(names::SYSCONSTCLASS::Msg::TROSREXP())
                                          ? &ta::TRANSFEROUTEXPIRYBROWSER
                                          : &ta::WHSALESINVOICEBROWSER;
        return set(list, Place::Key, key);
    }
    if (kind == "H") return set(&ta::PKHDRBROWSER, Place::Key, key);
    if (kind == "P") {
        const rt::NameConstant list = series == constant(names::SYSCONSTCLASS::Msg::TRISR()) ? &ta::CTRANSFERINBROWSER
                                      : series == constant(names::SYSCONSTCLASS::Msg::TRISREXP())
                                          ? &ta::TRANSFERINEXPIRYBROWSER
                                          : &ta::QZPURCHASEINVOICEBROWSER;
        return set(list, Place::Key, key);
    }
    if (kind == "K") return set(&ta::PURCHASECHALLANBROWSER, Place::Key, key);
    if (kind == "R") {
        if (by_date) c.date_order = names::C_SRHDR::Tag::SR_DT();
        return set(&tu::SALESRETURNBROWSER, Place::KeyOrDate, "R" + key);
    }
    if (kind == "o") return set(&ta::CRDRNOTEBROWSER, Place::ListSeek, key);
    if (kind == "N") return set(&ta::REPLNOTEBROWSER, Place::ListSeek, key);
    if (kind == "T") return set(&ta::PINVRETURNBROWSER, Place::ListSeek2, key);
    if (kind == "M") return set(&ta::PINVREPLNOTEBROWSER, Place::ListSeek, key);
    if (kind == "U") return set(&ta::CSTOCKADJBROWSER, Place::Key, "U" + key);
    if (kind == "C") {
        const bool counter = rt::is_true(core::setting(GOQXCONST, names::QXCONSTCLASS::Msg::USERCNTSALES()));
        return set(counter ? &ta::CASHSALEBROWSER : &ta::CASHSALEOBROWSER, Place::Scope, "");
    }
    if (kind == "Q") return set(&ta::CASHPURCHASEBROWSER, Place::Scope, "");
    if (kind == "D") return set(&ta::CHOLDRELEASEBROWSER, Place::Key, "D" + key);
    if (kind == "Rc") return set(&ta::CRCHDRBROWSER, Place::NumberKey, number);
    if (kind == "FH") return set(&ta::PURCHASEORDERBROWSER, Place::Key, key);
    if (kind.size() == 1 && (kind == "Y" || kind == "Z")) return set(&ta::PRODCONVBROWSER, Place::Key, number);
    return false;
}

// The day's first document under the date order; the list keeps its order.
void seek_date(DBFSERVER& server, const core::Order& order, const Value& date) {
    const Value saved(server.indexord());
    server.lib_setorder(order);
    server.seek(Value(rt::dtos(date.date_value())), true);
    server.lib_setorder(saved);
}

gui::Element* element(const Value& v) {
    return v.is_object() ? dynamic_cast<gui::Element*>(v.object_value()) : nullptr;
}

// The kind given is one of the letters of `set` (a kind of two letters: in
// it as it stands).
bool in(const std::string& kind, const char* set) {
    return !kind.empty() && std::string(set).find(kind) != std::string::npos;
}

// The first edition's list of a kind, tested in this order; none for a kind
// without one.
// `master_order` is set for the lists of the product and customer masters,
// which take their order as a fourth argument.
rt::NameConstant kn_list(const std::string& kind, core::Order& master_order) {
    master_order = {};
    if (in(kind, "Ccw")) return &ta::WHOLESALEBROWSER;
    if (in(kind, "Ssd")) return &ta::DISTRIBUTIONBROWSER;
    if (in(kind, "Aab") && !rt::alltrim(constant(names::SYSCONSTCLASS::Msg::PKINVNAME())).empty())
        return &ta::THIRDINVOICEBROWSER;
    if (in(kind, "Ouv")) return &ta::TRANSFEROUTBROWSER;
    if (in(kind, "Kkl")) return &ta::PKHDRBROWSER;
    if (in(kind, "Pet")) return &ta::PURCHASEBROWSER;
    if (in(kind, "Iij")) return &ta::TRANSFERINBROWSER;
    if (kind == "p") return &ta::CHLNHDRBROWSER;
    if (in(kind, "or")) return &ta::CRDRNOTEBROWSER;
    if (in(kind, "ET")) return &ta::RETURNTOSUPBROWSER;
    if (in(kind, "mM")) return &ta::REPLNOTEBROWSER;
    if (in(kind, "H")) return &ta::SHORTAGEBROWSER;
    if (in(kind, "U")) return &ta::SURPLUSBROWSER;
    if (in(kind, "B")) return &ta::BREAKAGEBROWSER;
    if (in(kind, "L")) return &ta::SAMPLEBROWSER;
    if (in(kind, "D")) return &ta::HOLDRELEASEBROWSER;
    if (kind == "FF") return &ta::SCHEMECIRCULARBROWSER;
    if (kind == "FO") return &ta::ORDERFORMBROWSER;
    if (kind == "OG") return &ta::SORDERFORMBROWSER;
    if (kind == "PD") {
        master_order = names::PRODUCT::Tag::PD_CD();
        return &tu::PRODUCTBROWSER;
    }
    if (kind == "CU") {
        master_order = names::CUSTOMER::Tag::CU_CD();
        return &la::CUSTOMERBROWSER;
    }
    if (kind == "TX") return &la::TAXTYPEBROWSER;
    if (kind == "Rc") return &ta::RCHDRBROWSER;
    return nullptr;
}

// A list placed by a window: at its origin, as wide as the wider of the
// two and half its height but at least 250 high.
void place_by(ui::TBTABLE& table, const Value& list, gui::Element& by) {
    const gui::Size own = table.size(), of = by.size();
    rt::assign(list, gui::msg::SIZE(), gui::make_dimension({std::max(of.width, own.width), std::max(of.height / 2, 250)}));
    rt::assign(list, gui::msg::ORIGIN(), gui::make_point(by.origin()));
}

}  // namespace docopener_cpp

namespace trade_windows {

using namespace docopener_cpp;

int DECBY128(const std::string& text) {
    if (text.empty()) return 0;
    if (text.size() >= 3) return 16383;
    const std::string t = text.size() < 2 ? std::string(1, static_cast<char>(128)) + text : text;
    const int high = static_cast<unsigned char>(t[0]) - 128, low = static_cast<unsigned char>(t[1]) - 128;
    return high * 128 + low;
}

Value OPENQXBROWSER(rt::Args a) {
    const Value& owner = a[0];
    const std::string kind = rt::string_or_empty(a[1]);
    const std::string series = rt::string_or_empty(a[2]);
    const std::string number = number_text(a[3]);
    const Value& date = a[5];
    const bool by_date = series.empty() && date.is_date() && date.date_value() != 0;
    Choice c;
    if (!choose(kind, series, number, by_date, c)) {
        util::ui().info_box(GOMAINWINDOW, "Message", "You cannot Access this entry from here.");
        return Value(true);
    }
    const rt::Symbol& cls = c.list();
    if (!rt::is_class(cls)) {
        util::ui().info_box(GOMAINWINDOW, "Message", "The list of these documents is not available in this version");
        return Value(true);
    }
    Value list(rt::create(cls, {owner}));
    auto* table = dynamic_cast<ui::TBTABLE*>(list.object_value());
    const Value server_v = table ? table->server() : Value();
    DBFSERVER* server = server_v.is_object() ? dynamic_cast<DBFSERVER*>(server_v.object_value()) : nullptr;
    switch (c.place) {
        case Place::KeyOrDate:
            if (!c.date_order.natural() && server) {
                seek_date(*server, c.date_order, date);
                break;
            }
            [[fallthrough]];
        case Place::Key:
            if (server && !c.key.empty()) server->seek(Value(c.key), false);
            break;
        case Place::NumberKey:
            if (server) server->seek(Value(std::strtod(c.key.c_str(), nullptr)), false);
            break;
        case Place::ListSeek:
            rt::send(list, dbf::msg::SEEK(), {Value(c.key)});
            break;
        case Place::ListSeek2:
            rt::send(list, dbf::msg::SEEK(), {Value(series), Value(number)});
            break;
        case Place::Scope:
            break;
    }
    if (table) table->TBDIRECTADDFLAG = false;
    const Value& column = a[6];
    if (table && !column.is_nil()) {
        // A list whose lines show no product code is sought by the product's
        // name, the product master's column beside the lines' code.
        Value second_column, second_value;
        if (rt::upper(rt::alltrim(rt::string_or_name(column))) == "PDCD" && !a[10].is_nil()) {
            second_column = Value(names::C_PD1MST::Fld::PDNAME());
            second_value = a[10];
        }
        table->ODTLSEARCHCOLUMN =
            Value(rt::create(names::ui_window::cls::SEARCHCOLUMN(), {column, a[7], a[8], second_column, second_value}));
    }
    gui::Element* placing = table ? element(a[9]) : nullptr;
    if (placing) place_by(*table, list, *placing);
    rt::send(list, gui::msg::SHOW(), {Value(0)});
    // A list centres itself as it is shown; placed by a window it stays
    // where that window is.
    if (placing && placing->alive() && table->alive())
        rt::assign(list, gui::msg::ORIGIN(), gui::make_point(placing->origin()));
    if (c.place == Place::Scope && table) {
        const bool sale = kind == "C";
        const Value window = table->TBWINDOW.is_object() ? table->TBWINDOW : list;
        rt::assign(window, sale ? names::trade_windows::var::ODCMCSDATE() : names::trade_windows::var::ODCMCPDATE(),
                   date);
        rt::assign(window, sale ? names::trade_windows::var::ODCMCSNO() : names::trade_windows::var::ODCMCPNO(),
                   Value(DECBY128(rt::string_or_empty(a[4]))));
        rt::send(window, names::ui::TBFORM::Msg::SETSCOPE(), {Value(true)});
    }
    return Value(true);
}

Value OPENKNBROWSER(rt::Args a) {
    const Value& owner = a[0];
    const std::string kind = rt::string_or_empty(a[1]);
    const Value calling = a[3].is_object() ? a[3] : GOMAINWINDOW;
    const std::string series = rt::string_or_empty(a[7]);
    core::Order master_order;
    const rt::NameConstant name = kn_list(kind, master_order);
    if (!name) {
        util::ui().info_box(GOMAINWINDOW, "Message", "You cannot Access this entry from here.");
        return Value(true);
    }
    const rt::Symbol& cls = name();
    if (!rt::is_class(cls)) {
        util::ui().info_box(GOMAINWINDOW, "Message", "The list of these documents is not available in this version");
        return Value(true);
    }
    // A master's code is sought alone, as the log keeps it; a document by
    // its series and its number in six digits.
    const bool master = !master_order.natural() || kind == "TX";
    const std::string key = master ? rt::string_or_text(a[2]) : series + number_text(a[2]);
    Value list(!master_order.natural()
                   ? rt::create(cls, {owner, Value(), Value(),
                                      Value(rt::Array{Value(true), Value(false), Value(), master_order.value()})})
                   : rt::create(cls, {owner}));
    auto* table = dynamic_cast<ui::TBTABLE*>(list.object_value());
    rt::send(list, dbf::msg::SEEK(), {Value(key)});
    gui::Element* by = element(calling);
    if (table && !core::flag(GOKNCONST, names::KNCONSTCLASS::Msg::ZUDFLAG())) {
        const Value& column = a[4];
        if (!column.is_nil())
            table->ODTLSEARCHCOLUMN =
                Value(rt::create(names::ui_window::cls::SEARCHCOLUMN(), {column, a[5], a[6]}));
        if (by) place_by(*table, list, *by);
    }
    const bool from_main = calling.is_object() && GOMAINWINDOW.is_object() &&
                           calling.object_value() == GOMAINWINDOW.object_value();
    if (from_main) {
        rt::send(list, names::ui::TBTABLE::Msg::TBVIEW());
    } else {
        rt::send(list, gui::msg::SHOW(), {Value(0)});
        if (table && by && by->alive() && table->alive() && !core::flag(GOKNCONST, names::KNCONSTCLASS::Msg::ZUDFLAG()))
            rt::assign(list, gui::msg::ORIGIN(), gui::make_point(by->origin()));
    }
    return Value(true);
}

}  // namespace trade_windows
