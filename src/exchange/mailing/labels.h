// Address labels, envelopes and mailing lists of the address book, printed
// through the report engine, so that every output of the engine (screen,
// printer, PDF, file) serves them.
//
// MAILLABELREPORT prints the parties ticked in the label selection window:
// as labels in one of twelve layouts (several across a line, each party as
// many times as asked) or as a list of six rows per party. MAILLISTREPORT
// is the address book list's print: the parties chosen, printed as the
// same six-row list. Both run from a plain request (take); their parameter
// windows are CSQRYPRINT's and CSPRINT's, in the exchange windows
// (exchange/windows/mailing/labelsprint.h).
//
// The composing of one label and the layouts are plain functions, so that
// what a label holds does not depend on the output device.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "exchange/mailing/labels.names.h"
#include "reports/kit.h"
#include "reports/tbwinreport.h"

class DBFSERVER;

namespace mailing {

// One label layout: the entry of the layout box and its sizes. Height 0
// and vertical space -1 stand for the envelope's own (top margin plus
// total lines, forward movement); labels across 0 for the user's own.
struct LabelLayout {
    const char* name;
    int across, width, height, horizontal, vertical;
};
// The twelve layouts, numbered from 1 in this order.
const std::vector<LabelLayout>& label_layouts();
// The entry of the layout box, padded with blanks to 31 characters.
std::string label_layout_name(int number);

// What a label is laid out with.
struct LabelSettings {
    int layout = 7;
    int copies = 1;
    int left_margin = 0, top_margin = 0, forward = 0, total_lines = 0;
    bool book_post = false;
    int across = 2, width = 40, height = 8, vertical = 1, horizontal = 0;
    bool envelope() const { return layout == 9 || layout == 10; }
    // The layout's sizes put into across, width, height, horizontal and
    // vertical (the user's own layout keeps what was entered).
    void apply_layout();
    int lines() const { return std::max(0, height + vertical); }
};

// The party's fields a label and a list entry print.
struct Party {
    std::string name, address[4], station, pin;
    std::string phone1, phone2, fax, pager, mobile, email, web, category;
};
// The party of the current record of an address book server (empty when
// the server is at its end).
Party party_of(DBFSERVER& book);

// The lines of one label, each of the label's width, as many as the label
// holds (lines past them are dropped, short labels are filled with blank
// lines): the envelope's top margin, "BOOK POST" and "To,", the name, the
// address lines that are not empty (ending with a comma), and the station
// followed by the pin code. Empty fields leave no gap.
std::vector<std::string> compose_label(const Party& p, const LabelSettings& s);

// The six rows of a list entry, name column and phone column.
struct ListEntry {
    std::string name[6], phone[6];
};
ListEntry list_entry(const Party& p);

// What the label and list print is asked.
struct LabelPrintRequest {
    std::string what = "L";  // "L" labels, "M" the mailing list
    int64_t copies = 1, layout = 7;
    int64_t left_margin = 0, top_margin = 0, forward = 0;  // the envelope's
    bool book_post = false;
    int64_t total_lines = 0;
    int64_t across = 2, width = 40, height = 8, vertical = 1;  // the user's own layout
    rt::Value candidates;                                      // rows of {party code, ticked}
};

// What the address book list's print is asked: rows of {party code,
// chosen}, printed in their order.
struct AddressListRequest {
    rt::Array parties;
};

}  // namespace mailing

class MAILLABELREPORT : public TBWINREPORT {
    RT_CLASS(MAILLABELREPORT)
    RT_IVAR(OPT, NOOFLBLS, LABTYPE, LMARGIN, TMARGIN, BMARGIN, PRINTBKPOST, TOTALLINES, NUMACROSS, WIDTH, HEIGHT)
    RT_IVAR(VERTSPACE, HORIZSPACE, SELECTARRAY, OPROF, ONAME, SNOCOL, NAMECOL, CATGCOL, PHONECOL)
    RT_METHOD(DEFINECOLUMNS, START, CSLABELPRINT, CSLISTPRINT, DESTROY)
public:
    std::string OPT = "L";
    int64_t NOOFLBLS = 1, LABTYPE = 7, LMARGIN = 0, TMARGIN = 0, BMARGIN = 0;
    bool PRINTBKPOST = false;
    int64_t TOTALLINES = 0, NUMACROSS = 2, WIDTH = 40, HEIGHT = 8, VERTSPACE = 1, HORIZSPACE = 0;
    rt::Value SELECTARRAY, OPROF, ONAME, SNOCOL, NAMECOL, CATGCOL, PHONECOL;

    // Takes the request; anything but "M" prints labels.
    void take(const mailing::LabelPrintRequest& q);

    rt::Value DEFINECOLUMNS(rt::Args a) override;
    rt::Value START(rt::Args a) override;
    rt::Value CSLABELPRINT(rt::Args a);
    rt::Value CSLISTPRINT(rt::Args a);
    rt::Value DESTROY(rt::Args a);

    const reports::ReportDecl* declared_report() const override;

    mailing::LabelSettings settings() const;
    // The envelope settings of the last print (the user's, or the
    // company's file where the program keeps no users' sets).
    void restore_envelope();
    // What is wrong with the entered label settings, "" when nothing.
    std::string settings_fault() const;

protected:
    static bool users_sets();
    void open_tables();
    void close_tables();
};

class MAILLISTREPORT : public TBWINREPORT {
    RT_CLASS(MAILLISTREPORT)
    RT_IVAR(ONAME, OPROF, CSRNGARRAY, SNOCOL, NAMECOL, CATGCOL, PHONECOL)
    RT_METHOD(DEFINECOLUMNS, START, DESTROY)
public:
    rt::Value ONAME, OPROF, SNOCOL, NAMECOL, CATGCOL, PHONECOL;
    rt::Array CSRNGARRAY;

    // Takes the request: the parties to print.
    void take(const mailing::AddressListRequest& q);

    rt::Value DEFINECOLUMNS(rt::Args a) override;
    rt::Value START(rt::Args a) override;
    rt::Value DESTROY(rt::Args a);

    const reports::ReportDecl* declared_report() const override;

protected:
    void open_tables();
    void close_tables();
};
