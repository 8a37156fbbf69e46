/*
 * Turns a day-book code into a running report. BK_PRINT has book_info copy the book's BKTYPE row
 * into a Book, closes the table, then picks one of four ways by type, stored block and linked
 * report: the report for types other than "M", the book's own block, the column report, or the
 * linked column report. bk_print_command sits in front and either opens the list of books or
 * passes the code on with the main window as owner.
 */
#include "app/daybook.h"

#include "accounts/bank/pdcprint.names.h"
#include "accounts/daybooks/multicolumn.names.h"
#include "accounts/daybooks/names.cls.h"
#include "accounts/salesposting.names.h"
#include "accounts/windows/daybooks/names.cls.h"
#include "app/names.msg.h"
#include "core/context.h"
#include "platform/dbf/messages.h"
#include "platform/gui/messages.h"
#include "platform/runtime/block.h"
#include "platform/runtime/compiler.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/object.h"
#include "platform/runtime/stored.h"
#include "platform/runtime/strfuncs.h"
#include "tables/accounts/books.names.h"
#include "tables/accounts/names.cls.h"
#include "ui/dialogs/names.cls.h"
#include "util/context.h"

using rt::Value;

namespace app {
namespace {

// Filled by book_info only when it returns true; otherwise the members stay NIL.
struct Book {
    Value name, type, account_or_series, debit, credit, page_skip, block;
};

// The definition of a day book by its code (order "BK_SR").
bool book_info(const Value& table, const Value& code, Book& b) {
    if (!rt::is_true(rt::send(table, dbf::msg::USED()))) return false;
    // The table's current order is kept here and put back below whether or not the code is found.
    Value order = rt::send(table, dbf::msg::INDEXORD());
    rt::send(table, dbf::msg::SETORDER(), {names::BKTYPE::Tag::BK_SR()});
    // A seek can stop on a key that merely begins with the code, so the field is compared with the
    // code padded to two characters: "M" becomes "M " and does not pass for "M1".
    bool found = rt::is_true(rt::send(table, dbf::msg::SEEK(), {code})) &&
                 rt::string_or_empty(rt::send(table, dbf::msg::FIELDGET(), {Value(::names::BKTYPE::Fld::BKISNO())})) ==
                     rt::padr(rt::string_or_empty(code), 2);
    if (found) {
        auto f = [&table](rt::Symbol n) { return rt::send(table, dbf::msg::FIELDGET(), {Value(n)}); };
        b.name = f(::names::BKTYPE::Fld::BKNAME());
        b.type = f(::names::BKTYPE::Fld::BKTYPE());
        std::string type = rt::string_or_empty(b.type);
        // Types "A" and "C" are tied to an account; the others, such as "M", carry a voucher
        // series in the same slot.
        b.account_or_series =
            type == "A" || type == "C" ? f(::names::BKTYPE::Fld::BKACISNO()) : f(::names::BKTYPE::Fld::BKVTSERIES());
        b.debit = f(::names::BKTYPE::Fld::BKDRAMT());
        b.credit = f(::names::BKTYPE::Fld::BKCRAMT());
        // Type "C" skips pages whatever its row says.
        b.page_skip = type == "C" ? Value(true) : f(::names::BKTYPE::Fld::BKPAGESKIP());
        b.block = f(::names::BKTYPE::Fld::BKWBLOCK());
    }
    rt::send(table, dbf::msg::SETORDER(), {order});
    return found;
}

}  // namespace

bool BK_PRINT(const Value& code, const Value& owner, const Value& linked, const Value& run_block) {
    Value table(rt::create(names::tables_accounts::cls::BKTYPE()));
    if (rt::alltrim(rt::string_or_empty(code)).empty()) {
        rt::try_send(table, dbf::msg::CLOSE());
        return false;
    }
    Book b;
    // A table that is not in use also ends here, with the same box as an unknown code.
    if (!book_info(table, code, b)) {
        rt::Ref<rt::Object> box = rt::create(
            names::ui_dialogs::cls::TBINFOBOX(),
            {GOMAINWINDOW, Value("Information"),
             Value("Please Create User Defined Report from Day Book with Code as : " + rt::string_or_empty(code))});
        rt::send(*box, gui::msg::SHOW());
        rt::try_send(table, dbf::msg::CLOSE());
        return false;
    }
    rt::try_send(table, dbf::msg::CLOSE());
    const Value values[] = {code, b.name, b.type, b.account_or_series, b.debit, b.credit, b.page_skip, Value(true)};
    if (rt::string_or_empty(b.type) != "M") {
        rt::Ref<rt::Object> report =
            rt::create(names::accounts_windows_daybooks::cls::BK_PRINTACJ(), {owner, Value(false), Value(false)});
        rt::send(*report, gui::msg::EXPOSE(), rt::Args(values, 8));
        return true;
    }
    const std::string block = rt::alltrim(rt::string_or_empty(b.block));
    // A missing run_block counts as TRUE. Passing FALSE sends a book that has a block on to the
    // column reports below.
    if (!block.empty() && (run_block.is_nil() || rt::is_true(run_block))) {
        // The book's block is a stored text (the restricted set), run for
        // the register report it names: its window opens.
        rt::CompileOptions options;
        // The origin names the book in the errors of a refused text, as "day book M1" for code M1.
        options.stored = rt::stored_origin("day book " + rt::alltrim(rt::string_or_empty(code)));
        Value compiled(rt::compile(block, options));
        // Must live across the eval: it lets the register entry named by the block show its
        // window, which a stored text is otherwise refused.
        rt::StoredWindowScope opens(options.stored.get());
        // The block's parameters go by position: name, code, series, page skip, NIL, owner.
        rt::eval(compiled, {b.name, code, b.account_or_series, b.page_skip, Value(), owner});
        return true;
    }
    if (!linked.is_object()) {
        rt::Ref<rt::Object> report =
            rt::create(names::accounts_windows_daybooks::cls::BK_PRINTCOL(), {owner, Value(false), Value(false)});
        rt::send(*report, gui::msg::EXPOSE(), rt::Args(values, 8));
        return true;
    }
    rt::Ref<rt::Object> report = rt::create(names::accounts_daybooks::cls::BK_PRINTCOLLINK());
    const Value update[] = {code,        b.name,       b.type, b.account_or_series, b.debit, b.credit,
                            b.page_skip, Value(false), linked};
    // The variables go in before the linked object receives the report; columns are defined next
    // and START comes last.
    rt::send(*report, names::BK_PRINTCOLLINK::Msg::UPDATEVARS(), rt::Args(update, 9));
    rt::send(linked, names::app::msg::UPDATEBKPRINT(), {Value(report)});
    rt::send(*report, names::PDCREPORT::Msg::DEFINECOLUMNS());
    rt::send(*report, names::SHPOSTING::Msg::START());
    return true;
}

bool bk_print_command(const Value& show_list, const Value& code) {
    // A missing show_list opens the list too, and the code is then ignored.
    if (show_list.is_nil() || rt::is_true(show_list)) {
        Value options(rt::Array{Value(true), Value(false), Value(), names::BKTYPE::Tag::BK_NM()});
        rt::Ref<rt::Object> list = rt::create(names::accounts_windows_daybooks::cls::DAYBOOKBROWSER(),
                                              {GOMAINWINDOW, Value(), Value(), options});
        rt::send(*list, gui::msg::SHOW());
        return true;
    }
    // The result is not passed on: the command returns TRUE for an empty or unknown code as well.
    BK_PRINT(code, GOMAINWINDOW);
    return true;
}

}  // namespace app
