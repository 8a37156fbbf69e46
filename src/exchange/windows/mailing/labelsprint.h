// The parameter windows of the mailing prints (exchange/mailing/labels.h).
//
// CSQRYPRINT: EXPOSE(candidate rows: element 1 the party code, element 2
// ticked) opens the label and list window with the envelope settings of
// the last print; labels or the list, the copies, the layout box and the
// sizes the layout leaves to the user, each enabled only where it applies.
// OK refuses settings that cannot print, fills MAILLABELREPORT's request
// and runs it. The label selection window makes it.
//
// CSPRINT: the address book list's print. Its two buttons pick the
// categories, then the parties of the chosen categories; OK prints the
// parties chosen (MAILLISTREPORT). The address book window makes it.
#pragma once

#include "exchange/mailing/labels.h"
#include "exchange/windows/mailing/labelsprint.names.h"

class CSQRYPRINT : public MAILLABELREPORT {
    RT_CLASS(CSQRYPRINT)
    RT_METHOD(EXPOSE, DRAWWINDOW, POSTINIT, FILLLABELLIST, BUTTONCLICK, EDITFOCUSCHANGE, ENABLEDISABLECTRLS)
    RT_METHOD(UPDATEPARAM)
public:
    rt::Value EXPOSE(rt::Args a);
    rt::Value DRAWWINDOW(rt::Args a) override;
    rt::Value POSTINIT(rt::Args a);
    rt::Value FILLLABELLIST(rt::Args a);
    rt::Value BUTTONCLICK(rt::Args a);
    rt::Value EDITFOCUSCHANGE(rt::Args a);
    rt::Value ENABLEDISABLECTRLS(rt::Args a);
    rt::Value UPDATEPARAM(rt::Args a);

    std::vector<core::ParamRow> request_rows() override;
    void take_request(const reports::Request& q) override;
};

class CSPRINT : public MAILLISTREPORT {
    RT_CLASS(CSPRINT)
    RT_IVAR(CATARRAY, CATRNGARRAY, CSARRAY)
    RT_METHOD(EXPOSE, DRAWWINDOW, POSTINIT, PBCATEGORYLIST, PBCSLIST, UPDATEPARAM)
public:
    rt::Array CATARRAY, CATRNGARRAY, CSARRAY;

    rt::Value EXPOSE(rt::Args a);
    rt::Value DRAWWINDOW(rt::Args a) override;
    rt::Value POSTINIT(rt::Args a);
    rt::Value PBCATEGORYLIST(rt::Args a);
    rt::Value PBCSLIST(rt::Args a);
    rt::Value UPDATEPARAM(rt::Args a);

    std::vector<core::ParamRow> request_rows() override;
    void take_request(const reports::Request&) override;

    // The category and party lists of the pickers, built as the pickers
    // build them (every row chosen).
    void build_categories(rt::Array& display, rt::Array& choice);
    void build_parties(rt::Array& display, rt::Array& choice);
};
