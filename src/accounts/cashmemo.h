// Posting of the first edition's cash memos (the wholesale invoices of
// CMHDR) date by date: one voucher per date and invoice series, numbered by
// the date, holding every memo of that series on that date. Cash, sales,
// tax and the other fixed accounts get one line each; every memo left
// unpaid gets a customer line of its own with the bill number and due date.
// Each memo's stored net is checked against its lines first; in the re-post
// mode the user chooses once per date how differing memos are corrected.
// The run keeps the pending-posting register POSTDUE and the last posted
// date ("WMPOSTDT.REP"), leaves out memos still at the cash counter
// (CASHDTL) and brings the sales history up after a normal run.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/runtime/value.h"

class DBFSERVER;
struct SaleDocumentTotals;

namespace rt {
class Class;
}

namespace accounts {

// One answer the re-post mode offers for a memo whose net differs.
struct NetChoice {
    std::string code, text;
};
// Asks which correction to make: the caption, the choices and the preset
// code; answers the chosen code (the preset when the user left the box).
using NetQuestion =
    std::function<std::string(const std::string& caption, const std::vector<NetChoice>& choices, const std::string&)>;

// The question asked instead of the combo input box while it lives.
class NetQuestionScope {
public:
    explicit NetQuestionScope(NetQuestion q);
    ~NetQuestionScope();
    NetQuestionScope(const NetQuestionScope&) = delete;
    NetQuestionScope& operator=(const NetQuestionScope&) = delete;

private:
    NetQuestion previous_;
};

// The net amount check of one memo, with the answer of the last date asked
// kept for the whole run.
class NetCheck {
public:
    // The memo (a CMHDR row, current) against the totals of its tax items:
    // answers the memo's round-off; in the re-post mode a differing memo is
    // corrected under its record lock ("N" net only, "O" the difference to
    // the other adjustment, "C" net and, when paid in full, cash received).
    double check(DBFSERVER& memo, const SaleDocumentTotals& totals, bool repost, bool single_date);

private:
    int32_t asked_day_ = -1;
    std::string answer_;
};

// AADDAT(array, value, position): the value put in at the position (or
// appended); the array itself, changed in place.
rt::Array AADDAT(rt::Array a, const rt::Value& value, const rt::Value& position = {});

// The dates the range window proposes: the day after the last posted date
// ("WMPOSTDT.REP", else the working date), not before the day after the
// lock date, up to the working date. Answers the remembered date.
int32_t cash_memo_proposed_range(rt::Value& first, rt::Value& last);
// TEMPCLASS:CMPOST(first date, last date, show progress, re-post, series).
bool cash_memo_post(rt::Args a);
// TEMPCLASS:CMPOSTWSALE and TEMPCLASS:WHREPOST: bill by bill (the re-posting
// window of kind "C") when WPOSTMETHOD is "B", else by date.
void cash_memo_post_by_method(bool repost);

// The commands of the posting by date on the command class and the main
// window (which forwards them to a new command object).
void add_cash_memo_commands(const rt::Class& command_class, const rt::Class& main_window);

}  // namespace accounts
