/*
 * Shows the list of companies and lets the user open, add, edit or remove one. While the list is
 * up the default directory is the program folder, where the company table lies: POSTINIT remembers
 * the earlier directory, SETCOMPANY switches and attaches the table, and TBEXIT switches back.
 * Selecting checks the data's edition and the passwords, fills the current company object, closes
 * the list and then makes the company current. The rest keeps the window in its corner and serves
 * F10, which deletes a company's indexes, and F12, which changes the program folder.
 */
#include "admin/windows/companybrowser.h"

#include <algorithm>
#include <mutex>

#include "admin/company.h"
#include "admin/company.names.h"
#include "admin/curpcompany.h"
#include "admin/logtables.h"
#include "admin/names.cls.h"
#include "admin/pcompany.h"
#include "admin/tickets.h"
#include "admin/urfile.h"
#include "admin/urmenu.h"
#include "admin/users.h"
#include "admin/windows/companybrowser.names.h"
#include "admin/windows/companylookups.h"
#include "admin/windows/companywindow.h"
#include "admin/windows/copyuser.h"
#include "admin/windows/loginwindow.h"
#include "admin/windows/names.cls.h"
#include "admin/windows/names.fn.h"
#include "admin/windows/names.msg.h"
#include "admin/windows/passwords.h"
#include "admin/windows/rights.h"
#include "admin/windows/sessions.h"
#include "admin/windows/userlist.h"
#include "admin/windows/usermaster.h"
#include "core/appfolder.h"
#include "core/appinfo.h"
#include "core/companyfile.h"
#include "core/context.h"
#include "core/curcompany.names.h"
#include "core/dbfserver.h"
#include "core/dbfserver.names.h"
#include "core/filesystem.h"
#include "core/globalconst.names.h"
#include "core/globaltable.h"
#include "core/names.cls.h"
#include "core/names.msg.h"
#include "core/names.upper.h"
#include "core/opentable.h"
#include "core/serverhelp.h"
#include "platform/dbf/classes.names.h"
#include "platform/dbf/messages.h"
#include "platform/gui/backend.h"
#include "platform/gui/event.h"
#include "platform/gui/messages.h"
#include "platform/gui/model.h"
#include "platform/gui/names.cls.h"
#include "platform/gui/values.h"
#include "platform/gui/winconst.h"
#include "platform/os/files.h"
#include "platform/os/pathjoin.h"
#include "platform/runtime/block.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "settings/sysconst.names.h"
#include "ui/dialogs/names.cls.h"
#include "ui/framework/names.cls.h"
#include "ui/grid/browser.h"
#include "ui/grid/names.cls.h"
#include "ui/window/table.names.h"
#include "util/context.h"
#include "util/helpers.h"
#include "util/ui.h"

using rt::Value;

namespace COMPANYBROWSER_decl {

// An entry holds the heading, a pointer to the function that gives the field's symbol, and the
// width. Pointers let the table be a compile-time constant, since the symbols themselves are
// obtained at run time.
constexpr ui::ColumnDecl kColumns[] = {
    {"Company", &names::COMPANY::Fld::CONAME, 50},
    {"Alias", &names::COMPANY::Fld::COISNO, 6},
    {"Data Dir", &names::COMPANY::Fld::CODIR, 15},
    {"Books From", &names::COMPANY::Fld::COSTARTDT, 11},
    {"Books UpTo", &names::COMPANY::Fld::COENDDT, 11},
    {"Address for Report", &names::COMPANY::Fld::COADDRESS, 50},
    {"Address..", &names::COMPANY::Fld::COADDRESS1, 80},
    {"..Address", &names::COMPANY::Fld::COADDRESS2, 80},
    {"Station", &names::COMPANY::Fld::COSTATION, 20},
    {"Phone", &names::COMPANY::Fld::COPHONE1, 20},
    {"Phone..", &names::COMPANY::Fld::COPHONE2, 20},
    {"Res.Phone", &names::COMPANY::Fld::CORESPHONE, 20},
    {"State", &names::COMPANY::Fld::COSTATE, 20},
    {"Country", &names::COMPANY::Fld::COCOUNTRY, 20},
    {"Pin Code", &names::COMPANY::Fld::COPIN, 10},
    {"Telex", &names::COMPANY::Fld::COTELEX, 20},
    {"Fax", &names::COMPANY::Fld::COFAX, 20},
    {"Sign.Auth.", &names::COMPANY::Fld::COSIGNAUTH, 20},
    {"TIN", &names::COMPANY::Fld::CORSTNO, 20},
    {"TIN Date", &names::COMPANY::Fld::CORSTDATE, 11},
    {"C.S.T.No.", &names::COMPANY::Fld::COCSTNO, 20},
    {"C.S.T.Date", &names::COMPANY::Fld::COCSTDATE, 11},
    {"Lic.No", &names::COMPANY::Fld::COLICNO, 20},
    {"Lic.Date", &names::COMPANY::Fld::COLICDATE, 11},
    {"PAN No.", &names::COMPANY::Fld::COPANNO, 10},
    {"TDS A/C NO", &names::COMPANY::Fld::COTDSACNO, 10},
    {"Service Tax No", &names::COMPANY::Fld::COSTREGNO, 30},
    {"Food Lic. ", &names::COMPANY::Fld::COFOODLIC, 50},
    {"CinNo", &names::COMPANY::Fld::COCIN, 50},
};

}  // namespace COMPANYBROWSER_decl

// The span points at static data, so a caller may keep it for as long as the program runs.
std::span<const ui::ColumnDecl> admin::company_columns() { return COMPANYBROWSER_decl::kColumns; }

namespace {

// The result need not be an object; callers test it before they use it.
Value app_object() { return core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::APPID()); }

// Runs the file-maintenance runner over the company table alone.
void maintain_company_table(const char* op) {
    // The runner takes a list of rows, here a single one. SETCOMPANY passes "D" when the table
    // file is absent, "I" when the index file is absent and "V" when the structure has changed.
    rt::Array rows{Value(rt::Array{Value("COMPANY"), Value("")})};
    rt::Ref<rt::Object> runner = rt::create(names::core::cls::TBFILESYSTEM(), {Value(rows)});
    rt::send(*runner, gui::msg::SHOW(), {Value(op), Value(true), Value(false)});
}

bool company_file_exists(const core::CompanyFile& file) {
    return os::exists(os::slash_ended(admin::program_folder()) + file.name());
}

// Why a company whose data folder is given cannot be opened under the
// package the program was started for: "" when it can (its data are of
// that edition, or cannot be told).
std::string package_mismatch(const Value& dir) {
    const std::string package =
        rt::string_or_empty(core::setting(GOSYSCONST, names::SYSCONSTCLASS::Msg::PACKAGE(), Value("")));
    // With any other package setting there is nothing to compare, and the company is let through.
    if (package != "KN" && package != "QX") return {};
    std::string folder = rt::alltrim(rt::string_or_empty(dir));
    // A data folder of "." is treated like an empty one before the program's path is added.
    if (folder == ".") folder.clear();
    Value app = app_object();
    const std::string full = app.is_object() ? core::add_exec_path(app, folder) : folder;
    const std::string held = admin::data_edition(full);
    // An empty edition means the data could not be told apart; that does not block the company,
    // and neither does a match.
    if (held.empty() || held == package) return {};
    return "The data in " + full + " are " + admin::edition_name(held) + " data; the program was started for " +
           admin::edition_name(package) + ".\r\nNothing of the company was opened. Start the program again and " +
           "choose " + admin::edition_name(held) + " under \"Select Package\" to open this company.";
}

}  // namespace

Value COMPANYBROWSER::PREINIT(rt::Args a) {
    ui::TBTABLE::PREINIT(a);
    Value app = app_object();
    // Fetched before the list is used and kept until TBSELECT_ hands it to SETASCURRENT; without
    // an application object it stays empty.
    SYSCONSTFUNCTION = app.is_object() ? core::company_change_block(app) : Value();
    return Value();
}

Value COMPANYBROWSER::POSTINIT(rt::Args a) {
    TBWINDOWSYM = Value(names::admin_windows::cls::COMPANYWINDOW());
    // The list takes the menu of its owner: a fresh exit-only menu is put
    // there while the list is built, then the owner's own menu goes back.
    // While the list is the active window the main window shows that
    // menu, not the one of the company open behind it, whose commands
    // would work on the program folder.
    Value owner = a[0];
    // One flag decides both the swap and the restoring below, so an owner that cannot take a menu
    // is left alone both times.
    const bool owner_menu = owner.is_object() && rt::is_assign(*owner.object_value(), gui::msg::MENU());
    Value previous = owner_menu ? rt::access(owner, gui::msg::MENU()) : Value();
    if (owner_menu) rt::assign(owner, gui::msg::MENU(), Value(rt::create(names::ui_framework::cls::EMPTYENTRYMENU())));
    set_list_caption("Company List");
    // This must come before SETCOMPANY, which overwrites the default directory with the program
    // folder. TBEXIT restores from PDEFAULTDIR, and in the other order the earlier directory would
    // be lost.
    PDEFAULTDIR = Value(rt::settings().default_dir);
    SETCOMPANY(Value());
    Value options(rt::Array{Value(true), Value(true), Value()});
    Value r = ui::TBTABLE::POSTINIT({a[0], a[1], a[2], options, Value(300), Value(250), Value(), Value(), Value(),
                                     Value(true), Value(true), Value(true)});
    if (owner_menu) {
        set_menu(Value());
        rt::assign(owner, gui::msg::MENU(), previous);
    }
    return r;
}

Value COMPANYBROWSER::MENUCOMMAND(gui::EVENT* e) {
    // The exit menu's Yes leaves the list as its Exit does: the folder
    // that was current comes back, and at start-up, with no company open,
    // the program ends.
    auto* m = dynamic_cast<gui::MENUCOMMANDEVENT*>(e);
    // Just this command is caught; the others go to the base. The reference keeps the list alive
    // while TBEXIT closes it, and the false marks an exit without a selection.
    if (m && m->namesym == gui::msg::DESTROY()) {
        rt::Ref<COMPANYBROWSER> keep(this);
        return TBEXIT({Value(false)});
    }
    return ui::TBTABLE::MENUCOMMAND(e);
}

// Makes sure the company table and its index exist and have the present structure, then opens the
// table and binds it to the grid. It leaves the default directory on the program folder, which
// TBEXIT later relies on.
bool COMPANYBROWSER::SETCOMPANY(const Value& given) {
    rt::settings().default_dir = os::slash_ended(admin::program_folder());
    // The table comes before its index: on an empty program folder "D" runs first, and the index
    // check then looks at what that left behind.
    if (!company_file_exists(core::CompanyFile::dbf(::names::admin::cls::COMPANY()))) maintain_company_table("D");
    if (!company_file_exists(core::CompanyFile::cdx(::names::admin::cls::COMPANY()))) maintain_company_table("I");
    auto open = [this] { return Value(core::create_table(names::core::upper::COMPANY(), {.readonly = READONLY})); };
    // A server passed in is used as it is; otherwise one is opened, read-only when READONLY is
    // set.
    Value s = given.is_object() ? given : open();
    if (rt::is_true(rt::send(s, dbf::msg::USED())) &&
        rt::is_true(rt::send(s, names::DBFSERVER::Msg::ISSTRUCTURECHANGED(),
                             {rt::send(s, names::DBFSERVER::Msg::GETDBSTRUCT())}))) {
        // The table is closed before the runner changes its structure, and opened again
        // afterwards. A server passed in is then closed and replaced by the new one, so a caller
        // must not go on using it. The index is checked once more, as it may be absent after the
        // change.
        rt::send(s, dbf::msg::CLOSE());
        maintain_company_table("V");
        if (!company_file_exists(core::CompanyFile::cdx(::names::admin::cls::COMPANY()))) maintain_company_table("I");
        s = open();
    }
    if (rt::is_true(rt::send(s, dbf::msg::USED()))) {
        // The indexes are rebuilt before the order is chosen, so the list appears in CO_NM order.
        // A table that failed to open skips both steps.
        rt::send(s, names::DBSERVER::Msg::REINDEX());
        rt::send(s, dbf::msg::SETORDER(), {names::COMPANY::Tag::CO_NM()});
    }
    // Before the grid exists there is nothing to bind, and the call still answers true.
    if (ui::TBBROWSER* g = grid()) {
        ui::use_columns(Value(g), s, admin::company_columns());
        // The companies whose books hold the working date stand out.
        Value current(rt::make_block(
            [](rt::Args b) {
                // Both ends count: books from 1 April 2025 to 31 March 2026 are marked on 31 March
                // 2026 but not on the day after. A row with either date missing is not marked.
                int32_t today = util::current_date();
                Value from = rt::send(b[0], dbf::msg::FIELDGET(), {Value(::names::COMPANY::Fld::COSTARTDT())});
                Value to = rt::send(b[0], dbf::msg::FIELDGET(), {Value(::names::COMPANY::Fld::COENDDT())});
                return Value(from.is_date() && to.is_date() && from.date_value() <= today && to.date_value() >= today);
            },
            {}, 1));
        Value brush(rt::create(names::ui_grid::cls::BBRUSH(), {gui::make_color(gui::rgb(163, 201, 209))}));
        // SETCOMPANY can run more than once on the same grid; the test keeps a second colour
        // condition from being added.
        if (g->color_conditions->items.empty())
            g->color_conditions->items.add(
                Value(rt::create(names::platform_gui::cls::BCOLORCONDITION(), {current, s, Value(), brush})));
        rt::send(s, dbf::msg::GOTOP());
    }
    return true;
}

namespace {

// The supervisor password of the highlighted company, when it has one.
bool supervisor_given(COMPANYBROWSER& list) {
    // With no server, or past the last row, there is no company to protect and nothing is asked.
    Value s = list.server();
    if (!s.is_object() || rt::is_true(rt::send(s, dbf::msg::EOF_()))) return true;
    Value super_pw(ENCRYPT(rt::send(s, dbf::msg::FIELDGET(), {Value(::names::COMPANY::Fld::COSUPERPWD())})));
    if (rt::alltrim(rt::string_or_empty(super_pw)).empty()) return true;
    // The supervisor password fills both places of GETPWD, so the company's other password does
    // not open editing or removal, although TBSELECT_ accepts either. The stored field goes
    // through ENCRYPT first, and the answer is compared with that result.
    return GETPWD(super_pw, super_pw, Value(&list)) == rt::string_or_empty(super_pw);
}

}  // namespace

// Asks before the base opens the edit; a wrong answer returns false with the row untouched.
Value COMPANYBROWSER::TBMODIFY_(rt::Args a) {
    if (!supervisor_given(*this)) return Value(false);
    return ui::TBTABLE::TBMODIFY(a);
}

// The same question stands before removal, so a refused password never reaches the base's delete.
Value COMPANYBROWSER::TBREMOVE_(rt::Args a) {
    if (!supervisor_given(*this)) return Value(false);
    return ui::TBTABLE::TBREMOVE(a);
}

Value COMPANYBROWSER::SHOW(rt::Args a) {
    ui::TBTABLE::SHOW({a[0]});
    // Remembered for TBEXIT, which calls UPDURLOGOUT just for a list opened this way. An argument
    // that is not logical counts as false.
    LFROMCHANGECOMPANY = a[1].is_logical() && a[1].logical_value();
    Value s = server();
    bool empty = !s.is_object() || !rt::is_true(rt::send(s, dbf::msg::USED())) ||
                 rt::send(s, dbf::msg::RECCOUNT()).number_value() == 0;
    // With no company to list, the entry window is opened at once, unless one is already held in
    // TBWINDOW or its class is not registered. False then tells the caller that an entry was
    // started instead of a plain list.
    if (!TBWINDOW.is_object() && empty && rt::is_class(names::admin_windows::cls::COMPANYWINDOW())) {
        Value app = app_object();
        std::string codir = app.is_object() ? rt::alltrim(rt::string_or_empty(core::company_folder(app))) : "";
        // A company folder that does not pass the check is not offered as the new company's data
        // directory; the default is left blank.
        if (!CHECKDIR(Value(codir), Value(false))) codir.clear();
        DEFAULTDATADIR = Value(codir);
        TBADD({});
        return Value(false);
    }
    return Value(true);
}

Value COMPANYBROWSER::TBSELECT_(rt::Args) {
    // TBEXIT below closes the list, yet its owner and SYSCONSTFUNCTION are read afterwards; this
    // reference keeps the object until the method returns.
    rt::Ref<COMPANYBROWSER> keep(this);
    Value s = server();
    // Gives an empty string when no row is highlighted, so the code test below covers an empty
    // list as well as a blank code.
    auto field = [&s](rt::Symbol name) {
        return s.is_object() && !rt::is_true(rt::send(s, dbf::msg::EOF_()))
                   ? rt::send(s, dbf::msg::FIELDGET(), {Value(name)})
                   : Value("");
    };
    Value code = field(names::COMPANY::Fld::COISNO());
    if (rt::alltrim(rt::string_or_empty(code)).empty()) {
        util::error_box("No Company Selected", Value(this));
        return Value(false);
    }
    // The edition is checked before any password is asked and before the current company is
    // touched, so a refusal leaves things as they were.
    const std::string mismatch = package_mismatch(field(names::COMPANY::Fld::CODIR()));
    if (!mismatch.empty()) {
        util::error_box(mismatch, Value(this));
        return Value(false);
    }
    Value super_pw(ENCRYPT(field(names::COMPANY::Fld::COSUPERPWD())));
    Value data_pw(ENCRYPT(field(names::COMPANY::Fld::COPASSWORD())));
    // Nothing is asked when the company has neither password.
    const bool none =
        rt::alltrim(rt::string_or_empty(super_pw)).empty() && rt::alltrim(rt::string_or_empty(data_pw)).empty();
    // Without passwords the answer is eight blanks, and that is what ENTEREDPWD then holds.
    std::string answer = none ? std::string(8, ' ') : GETPWD(super_pw, data_pw, Value(this));
    // Either password is enough. The comparison is exact, padding included, because neither side
    // is trimmed.
    if (!none && answer != rt::string_or_empty(super_pw) && answer != rt::string_or_empty(data_pw)) return Value(false);
    Value company = GOCURCOMPANY;
    if (!company.is_object()) return Value(false);
    // The company is filled while the table is still open and before TBEXIT, which reads ISNO from
    // this same object: an empty number there would be taken as no company open and would send
    // TBQUIT.
    rt::send(company, names::CURCOMPANYCLASS::Msg::UPDATE(), {code, s});
    rt::assign(company, names::CURCOMPANYCLASS::Msg::ENTEREDPWD(), Value(answer));
    TBEXIT({Value(true)});
    Value owner = this->owner();
    return rt::send(company, names::CURCOMPANYCLASS::Msg::SETASCURRENT(), {owner, SYSCONSTFUNCTION, Value(true)});
}

Value COMPANYBROWSER::TBEXIT(rt::Args a) {
    rt::Ref<COMPANYBROWSER> keep(this);
    const bool selected = a[0].is_logical() && a[0].logical_value();
    // The owner is fetched before the window closes, since the messages below go to it.
    Value owner = this->owner();
    bool closed = rt::is_true(ui::TBTABLE::TBEXIT({}));
    // The earlier directory comes back just when the list did close and the default is still the
    // program folder; a directory set by someone else in the meantime is kept. Both sides get a
    // trailing slash so that the spelling does not matter.
    if (closed && os::slash_ended(rt::settings().default_dir) == os::slash_ended(admin::program_folder()))
        rt::settings().default_dir = rt::string_or_empty(PDEFAULTDIR);
    Value company = GOCURCOMPANY;
    std::string code = company.is_object()
                           ? rt::alltrim(rt::string_or_empty(rt::access(company, names::CURCOMPANYCLASS::Msg::ISNO())))
                           : "";
    // There are three outcomes: with no company open the owner is told to quit; with one open and
    // nothing selected it is told the change was cancelled; after a selection from the
    // change-company command the user code is passed to UPDURLOGOUT, if that function exists.
    if (code.empty()) {
        rt::try_send(owner, names::core::msg::TBQUIT());
    } else if (!selected) {
        rt::try_send(owner, names::admin_windows::msg::CHANGECOMPANYCANCLED());
    } else if (LFROMCHANGECOMPANY && rt::is_function(names::admin_windows::fn::UPDURLOGOUT())) {
        rt::call_function(names::admin_windows::fn::UPDURLOGOUT(),
                          {core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::CUSERCODE())});
    }
    return Value(true);
}

// Looks for the company whose data folder matches and selects it as if the user had done so,
// passwords included. The result is false on every path, so it does not tell whether a company was
// opened.
bool COMPANYBROWSER::SELECTBYDIR(const Value& folder) {
    rt::Ref<COMPANYBROWSER> keep(this);
    Value s = server();
    Value saved = s.is_object() ? rt::access(s, dbf::msg::FILTER()) : Value();
    bool chosen = false;
    // Case and surrounding blanks are ignored: "data01 " finds a row holding "DATA01".
    std::string wanted = rt::upper(rt::alltrim(rt::string_or_empty(folder)));
    if (s.is_object() && rt::is_true(rt::send(s, dbf::msg::USED()))) {
        // The filter is lifted for the search, so a company it hides can still be found; the saved
        // one is put back below if nothing was chosen.
        rt::send(s, dbf::msg::CLEARFILTER());
        if (!wanted.empty()) {
            rt::send(s, dbf::msg::GOTOP());
            bool found = false;
            while (!rt::is_true(rt::send(s, dbf::msg::EOF_()))) {
                if (rt::upper(rt::alltrim(rt::string_or_empty(
                        rt::send(s, dbf::msg::FIELDGET(), {Value(::names::COMPANY::Fld::CODIR())})))) == wanted) {
                    found = true;
                    break;
                }
                rt::send(s, dbf::msg::SKIP(), {Value(1)});
            }
            if (found) {
                // The list is hidden before the selection, so it is out of sight while passwords
                // are asked. If the selection fails, the block below shows it again.
                HIDE({});
                chosen = rt::is_true(TBSELECT_({}));
            }
        }
    }
    // A selection can close the list and still answer false, so the window must be alive before it
    // is shown again.
    if (!chosen && alive()) {
        if (s.is_object() && !rt::alltrim(rt::string_or_empty(saved)).empty())
            rt::send(s, dbf::msg::SETFILTER(), {Value(), saved});
        SHOW({});
    }
    return false;
}

int32_t COMPANYBROWSER::TOTALCOMPANY() {
    Value s = server();
    if (!s.is_object() || !rt::is_true(rt::send(s, dbf::msg::USED()))) return 0;
    // The row is noted before counting and returned to afterwards, so the highlighted company does
    // not change.
    Value rec = rt::send(s, dbf::msg::RECNO());
    Value n = rt::send(s, names::DBFSERVER::Msg::COUNT());
    rt::send(s, dbf::msg::GOTO(), {rec});
    return n.is_number() ? static_cast<int32_t>(n.number_value()) : 0;
}

Value COMPANYBROWSER::ADDTOOLBAR(rt::Args a) {
    // The narrower setting has to be in place before the base builds the toolbar; it applies to
    // screens up to 800 wide.
    if (gui::model().backend().screen_size().width <= 800) TBTBWIDTH = 37;
    return ui::TBTABLE::ADDTOOLBAR(a);
}

namespace {

// Where the list stands: the top left corner of the main window's canvas,
// in the list's own coordinates (origin at the bottom left, y up).
gui::Point canvas_origin(const gui::WINDOW& w) {
    gui::Point p{0, 0};
    gui::WINDOW* o = w.owner_window();
    if (const gui::Element* parent = w.parent()) {
        // With y counted upwards, touching the top means client height less window height: 600
        // less 400 gives 200. A window taller than the canvas would go negative and is held at 0.
        p.y = std::max(0, parent->client_size().height - w.size().height);
    } else if (o && o->alive()) {
        // A window outside the frame counts from the owner's outer corner.
        gui::Rect f = o->frame_insets();
        // The frame is taken off on this path: an owner 768 high with a top inset of 30 and a list
        // 400 high gives 768 - 30 - 400 = 338.
        p.x += f.x;
        p.y = std::max(0, o->size().height - f.y - w.size().height);
    }
    return p;
}

}  // namespace

Value COMPANYBROWSER::SHOWINCENTER_(rt::Args) {
    // Sizing and placing can bring a MOVE back to this window. The flag stops that from starting
    // another placement inside this one, and a closed window is not placed at all.
    if (placing_ || !alive()) return Value(true);
    placing_ = true;
    // Half the screen less 80: 432 on a screen 1024 wide and 560 on one 1280 wide. The height is
    // not changed.
    const int width = gui::model().backend().screen_size().width / 2 - 80;
    set_size({width, size().height});
    set_origin(canvas_origin(*this));
    // Narrower than its layout, the list's form takes the window's width,
    // or what its controls reach across if they reach further: nothing of
    // it lies out of sight past the window's right edge.
    gui::FormFrame* frame = form_frame();
    if (gui::FormSurface* s = surface(); frame && s) {
        int reach = frame->client_size().width;
        for (gui::Element* k : s->children()) reach = std::max(reach, k->rect().right());
        const gui::Rect r = s->rect();
        // The surface is narrowed and never widened. With a frame 400 wide, a control ending at
        // 450 and a surface of 600, it becomes 450; had the control ended at 650, the surface
        // would stay at 600.
        if (reach < r.width) s->set_rect({r.x, r.y, reach, r.height});
    }
    placing_ = false;
    return Value(true);
}

Value COMPANYBROWSER::MOVE(gui::EVENT* e) {
    Value r = ui::TBTABLE::MOVE(e);
    const gui::Point at = origin(), home = canvas_origin(*this);
    // A list that was moved away goes back to its corner. The comparison ends the cycle, because a
    // move that lands on the corner asks for nothing more.
    if (!placing_ && alive() && (at.x != home.x || at.y != home.y)) SHOWINCENTER_({});
    return r;
}

namespace {

// The code of the highlighted company; empty when no row is highlighted.
std::string highlighted_code(COMPANYBROWSER& list) {
    // Past the last row there is no field worth reading, so that case answers like a missing or
    // closed table.
    Value s = list.server();
    if (!s.is_object() || !rt::is_true(rt::send(s, dbf::msg::USED())) || rt::is_true(rt::send(s, dbf::msg::EOF_())))
        return "";
    return rt::alltrim(
        rt::string_or_empty(rt::send(s, dbf::msg::FIELDGET(), {Value(::names::COMPANY::Fld::COISNO())})));
}

// The number table of the company whose indexes go is the one the
// maintenance runner holds while it works, so that it refuses while another
// station works in that company; the company open before (if any) gets its
// own number table back afterwards.
class CompanyNumberTable {
public:
    explicit CompanyNumberTable(const std::string& folder) : default_dir_(rt::settings().default_dir) {
        // The path of the open number table is noted before the default directory changes. It
        // stays empty when no table is open, and the destructor then reopens nothing.
        if (auto* g = dynamic_cast<DBFSERVER*>(GOGLOBALTABLE.object_value()); g && g->used()) open_in_ = g->DBFPATH();
        rt::settings().default_dir = os::slash_ended(folder);
    }
    // The order matters: the table in use is closed first, the earlier one is opened with its own
    // folder as the default directory, and the directory found at construction is restored last.
    ~CompanyNumberTable() {
        GLOBALCLOSE();
        if (!open_in_.empty()) {
            rt::settings().default_dir = open_in_;
            GLOBALOPEN();
        }
        rt::settings().default_dir = default_dir_;
    }
    // Copying is barred because a second destructor would close and reopen the tables again.
    CompanyNumberTable(const CompanyNumberTable&) = delete;
    CompanyNumberTable& operator=(const CompanyNumberTable&) = delete;

private:
    std::string default_dir_, open_in_;
};

}  // namespace

Value COMPANYBROWSER::DELETEINDEXFILES(const Value& company) {
    rt::Ref<COMPANYBROWSER> keep(this);
    if (highlighted_code(*this).empty()) {
        util::error_box("No Company Selected", Value(this));
        return Value(false);
    }
    const std::string dir = rt::alltrim(rt::string_or_empty(rt::access(company, names::CURCOMPANYCLASS::Msg::DIR())));
    Value app = app_object();
    const std::string folder = app.is_object() ? core::add_exec_path(app, dir) : dir;
    // Made before the runner starts and destroyed after SHOW has returned, so the switch of folder
    // covers the whole run, whatever its result.
    CompanyNumberTable held(folder);
    // A company that was never opened has no number table: nobody works in it.
    const bool check_others = os::is_file(os::join_path(folder, "GLOBAL.DBF"));
    rt::Ref<rt::Object> runner = rt::create(names::core::cls::TBFILESYSTEM());
    return rt::send(*runner, gui::msg::SHOW(), {Value("P"), Value(), Value(), Value(), Value(check_others), company});
}

// Lets the user point the program at another folder that holds a company table, then lists the
// companies found there. It answers true on every path, whether or not anything changed.
bool COMPANYBROWSER::CHANGEEXECDIR() {
    rt::Ref<COMPANYBROWSER> keep(this);
    const std::string program = admin::program_folder();
    Value app = app_object();
    // Offered just when the directory remembered by POSTINIT was the program folder itself; a list
    // opened while another folder was current does not get the question.
    if (!app.is_object() || rt::string_or_empty(PDEFAULTDIR) != os::slash_ended(program)) return true;
    if (!rt::is_class(names::ui_dialogs::cls::INPUTBOX())) return true;
    rt::Ref<rt::Object> box = rt::create(names::ui_dialogs::cls::INPUTBOX(), {owner()});
    Value answer =
        rt::send(*box, gui::msg::SHOW(),
                 {Value(), Value("Change Application Directory to"), DBFSERVER::spec(names::core::cls::CHARACTER80()),
                  Value(rt::padr(program, 80)), Value(true)});
    const std::string folder = rt::alltrim(rt::string_or_empty(answer));
    // An empty answer, a folder without COMPANY.DBF, or a list closed while the box was open
    // leaves the program folder as it was.
    if (folder.empty() || !os::is_file(os::join_path(folder, "COMPANY.DBF")) || !alive()) return true;
    core::set_executable_dir(app, folder);
    // The old table is held until SETCOMPANY has bound the new one, and is closed only if the two
    // are different objects; otherwise the table just shown would be closed under the grid.
    Value before = server();
    SETCOMPANY(Value());
    Value now = server();
    if (before.is_object() && before.object_value() != now.object_value() &&
        rt::is_true(rt::send(before, dbf::msg::USED())))
        rt::send(before, dbf::msg::CLOSE());
    return true;
}

Value COMPANYBROWSER::KEYDOWN(gui::KEYEVENT* e) {
    rt::Ref<COMPANYBROWSER> keep(this);
    Value r = ui::TBTABLE::KEYDOWN(e);
    // The base handles the key first and may close the list, so nothing more is done with a window
    // that is gone.
    if (!e || !alive()) return r;
    gui::Model& m = gui::model();
    // F10 and F12 act here only when pressed alone; with Alt, Ctrl or Shift held the base's result
    // stands.
    if (m.key_down(gui::VK_MENU) || m.key_down(gui::VK_CONTROL) || m.key_down(gui::VK_SHIFT)) return r;
    if (e->KEYCODE() == gui::VK_F10) {
        const std::string code = highlighted_code(*this);
        if (code.empty()) {
            util::error_box("No Company Selected", Value(this));
            return Value(false);
        }
        // A company object of its own: the current company stays as it is.
        Value company(rt::create(names::core::cls::CURCOMPANYCLASS()));
        rt::send(company, names::CURCOMPANYCLASS::Msg::UPDATE(), {Value(code), server()});
        const std::string name =
            rt::alltrim(rt::string_or_empty(rt::access(company, names::CURCOMPANYCLASS::Msg::NAME())));
        const std::string dir =
            rt::alltrim(rt::string_or_empty(rt::access(company, names::CURCOMPANYCLASS::Msg::DIR())));
        // The question names the company and its folder, and without a yes nothing is deleted.
        if (util::ui().yes_no_box(Value(this), "", "Delete Indexes of " + name + " From " + dir)) {
            DELETEINDEXFILES(company);
            util::error_box("Run Indexing", Value(this));
            // The runner's progress window gave the keyboard to the main
            // window: the list takes it back.
            if (alive() && grid()) rt::send(Value(grid()), gui::msg::SETFOCUS());
        }
    } else if (e->KEYCODE() == gui::VK_F12) {
        CHANGEEXECDIR();
    }
    return r;
}

const rt::Class& COMPANYBROWSER::static_class() {
    using C = COMPANYBROWSER;
    // The class is built once, on the first call, after that of its base table window.
    static const rt::Class& c =
        rt::ClassDef<C>("COMPANYBROWSER", ui::TBTABLE::static_class()).creatable().declared().build();
    return c;
}
