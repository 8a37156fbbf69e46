// The voucher of one first-edition note: a credit or debit note to a
// customer (kind 1), a replacement note (kind 3) or a return to a supplier
// (kind 4). Its lines are the note's lines valued one by one, each posted to
// its own account or to an account of its tax type, with discount, tax,
// surcharge and round-off lines; the party line comes first. A return to a
// supplier is balanced against the note's stored net amount.
//
// Beside it the hand review of a voucher before it is written (the
// voucher-edit dialog of the user-interface layer, reached by class name).
#pragma once

#include <string>

#include "platform/runtime/value.h"

namespace accounts {

struct NoteDocument {
    rt::Value lines, headers, taxes, batches;  // CRDRDTL / CR2DTL (number order), CRDRHDR / CR2HDR, TAXTYPE, BATCH
    rt::Value purchase_type;                   // PMINFO handed to the line valuation
    int kind = 1;                              // 1 credit/debit note, 3 replacement note, 4 return to supplier
    std::string letter = "o", series;          // note letter, document series
    long number = 0;
    rt::Value date;
    rt::Value party;  // the party's account
    double net = 0;   // CHNETAMT as stored
    std::string type_name, ref_no;
    rt::Value ref_date;
};

struct NoteVoucher {
    rt::Array codes, amounts, narrations;
};

// The voucher series of a note: the principal code, the note letter and the
// document series (three characters).
std::string note_voucher_series(const std::string& letter, const std::string& series);

// Fills the voucher's lines (CRDRCODEARRAY). Answers the party line's
// amount: the computed net of a credit/debit or replacement note, the
// stored net negated for a return to a supplier. Without the build flag a
// return to a supplier, while vouchers may be edited by hand, is read from
// the ledger instead and the stored net is answered.
double note_voucher_lines(const NoteDocument& d, NoteVoucher& v, bool build);

struct NotePosting {
    double net = 0;        // what note_voucher_lines answered
    bool written = false;  // the voucher writer took the voucher
};

// Builds and writes the note's voucher (CRDRDPUT): a return to a supplier
// goes through the hand review first while vouchers may be edited by hand.
NotePosting post_note(const NoteDocument& d, NoteVoucher& v, bool show_stored);

// Fills the voucher's lines and tells whether the worked-out voucher of a
// return to a supplier differs from the stored one (FALSE for the other
// kinds). Writes nothing.
bool note_voucher_differs(const NoteDocument& d, NoteVoucher& v);

// The hand review of a voucher (the "Edit Purchase Voucher" dialog),
// starting from the amounts posted earlier with show_stored: on OK the
// arrays as the user left them, else the arrays as they came in.
bool review_voucher(const std::string& series, const rt::Value& number, const rt::Value& date, rt::Array& codes,
                    rt::Array& amounts, bool show_stored);

// The review dialog a voucher's review asks for: OK (TRUE) leaves the
// arrays as the user left them.
struct VoucherReview {
    std::string series;
    rt::Value number{}, date{};
    rt::Array& codes;
    rt::Array& amounts;
    bool show_stored = false;
};
using voucher_reviewer = bool (*)(const VoucherReview&);
// Installs the dialog (the accounts windows do; null: none, every review
// is left without OK); the one installed before.
voucher_reviewer set_voucher_reviewer(voucher_reviewer r);

}  // namespace accounts

// CRDRCODEARRAY(lines, headers, tax types, batches, purchase type, kind,
// letter, -, number, date, party account, net, purchase type name,
// reference, reference date, codes, amounts, narrations, build flag,
// series): the party amount; the arrays filled in place.
double CRDRCODEARRAY(rt::Args a);
// CRDRDPUT(the same first eighteen, compare only, show stored amounts,
// series): the computed net, or in compare mode whether the stored voucher
// differs.
rt::Value CRDRDPUT(rt::Args a);
