// The accounts side's list of stored print formats, FORMATDESCBROWSERAC:
// every master row of the company's format table, from which a format's
// description is edited (FORMATDESCAC), its blocks opened in the block
// editor (FORMATEDITORAC, "&Edit"), its default lines written, the format
// copied, exported to the exchange table or a text file, and a format
// imported (IMPORTFORMATAC). The list keeps its two entry forms once made
// and switches between them (CHANGEWINDOW).
//
// Beside it: the accounts description form FORMATDESCAC, the lookup edit
// EFORMATDESCACSLE whose pick list it is, and the import window
// IMPORTFORMATAC whose "Import As" row is that lookup edit.
#pragma once

#include <string>

#include "formats/names.fn.h"
#include "formats/windows/accformatlist.names.h"
#include "formats/windows/formatdesc.h"
#include "formats/windows/formatexchange.h"
#include "ui/window/table.h"

class FORMATDESCBROWSERAC : public ui::TBTABLE {
    RT_CLASS(FORMATDESCBROWSERAC)
    RT_IVAR(FORMATDESCWINDOW, FORMATEDITWINDOW, MCAPTION, MPATH, OPARAMWINDOW, MFILENAME)
    RT_METHOD(POSTINIT, SHOW, ADDTOOLBAR, CHANGEWINDOW, EDITFORMAT, DEFAULTFMT, COPYFORMAT, TBEXIT, GETFMTBLOCKSAC)
public:
    rt::Value FORMATDESCWINDOW{};
    rt::Value FORMATEDITWINDOW{};
    std::string MCAPTION{};
    std::string MPATH{};
    rt::Value OPARAMWINDOW{};
    std::string MFILENAME{};

    rt::Value POSTINIT(rt::Args a) override;
    rt::Value SHOW(rt::Args a) override;
    rt::Value ADDTOOLBAR(rt::Args a) override;
    // CHANGEWINDOW(#FORMATEDIT): the block editor becomes the entry form;
    // any other symbol: the description form.
    rt::Value CHANGEWINDOW(rt::Args a);
    rt::Value EDITFORMAT(rt::Args a);
    bool DEFAULTFMT();
    bool COPYFORMAT();
    rt::Value EXPORTSTART(rt::Args a);
    // GETBLOCKID(document type, block): the stored blocks of a block, here
    // the block itself.
    rt::Array GETBLOCKID(rt::Args a);
    // GETONEBLOCK(table, document type, format number, block, @text, @count).
    rt::Value GETONEBLOCK(rt::Args a);
    rt::Value IMPORTFORMAT(rt::Args a);
    rt::Value TBEXIT(rt::Args a) override;
    rt::Array GETFMTBLOCKSAC(rt::Args a);
};

// The accounts description form: the format description form under the
// accounts list.
class FORMATDESCAC : public FORMATDESC {
    RT_CLASS(FORMATDESCAC)

protected:
    const ui::WindowDecl& layout() const override { return formats_windows::accounts_description_layout(); }
    rt::Symbol default_format_function() const override { return names::formats::fn::CREATEDEFAULTFMTAC(); }
};

// The lookup edit of format descriptions over the accounts format list.
class EFORMATDESCACSLE : public EFORMATDESCSLE {
    RT_CLASS(EFORMATDESCACSLE)
    RT_METHOD(PREINIT)
public:
    rt::Value PREINIT(rt::Args a) override;
};

// The accounts format import window: the format import whose "Import As"
// row picks the format from the accounts format list.
class IMPORTFORMATAC : public IMPORTFORMAT {
    RT_CLASS(IMPORTFORMATAC)
    RT_METHOD(INIT)
public:
    rt::Value INIT(rt::Args a);
};

namespace formats_windows {

// GETFMTBLOCKSAC(document type, variant): the blocks the accounts text
// export writes, {caption, block name} rows, the first line's block first:
// the document type's blocks of the running edition, or the first line's
// block alone for a type the edition does not know.
rt::Array accounts_format_blocks(const rt::Value& doc_type, const rt::Value& variant);

// Enters the format exchange's commands into the accounts list's class and
// GETFMTBLOCKSAC among the functions callable by name.
void register_accounts_format_list();

}  // namespace formats_windows
