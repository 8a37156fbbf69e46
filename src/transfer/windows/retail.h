// The frame the retail-database windows share: the "Define Data Source"
// group (server, database, login, password, export folder) with Save, the
// settings file "VRQRETAIL.DBF" that all of them read and write, the ADO
// connection opened for an export and closed at its end, and Exit. The
// exports themselves are transfer/retailfiles.h: a window fills a run's
// entries from its fields and hands it its connection.
//
// Typed values never become part of SQL text: the connection string
// quotes each value, and the statements take their dates as parameters.
#pragma once

#include <string>

#include "platform/runtime/strfuncs.h"
#include "transfer/retailfiles.h"
#include "ui/framework/datawin.h"

namespace transfer {

class RetailWindow : public ui::TBDATAWINDOW {
public:
    rt::Value OCONN;
    std::string MSTKCODE;
    // The OBRIX window's connection: the library's own open time limit,
    // and the system's account when no login name is typed.
    bool integrated_login = false;

    rt::Value POSTINIT(rt::Args a) override;
    // Shows the window centred on its owner.
    rt::Value SHOW(rt::Args a) override;
    bool PBSAVE();
    rt::Value PBEXIT();
    void OPENCONNECTION();
    void CLOSECONNECTION();

    // Puts the saved settings (or their defaults) into the edits.
    void restore_settings();
    // The text of an edit of the window.
    std::string edit_text(const char* member);
    // The export folder as typed.
    std::string folder() { return rt::alltrim(edit_text("ODCMPATH")); }
    // Fills the two dates with the default period: the 26th of the month
    // before the working date's month to the 25th of its month.
    void default_period();
    // The connection as a run uses it: OPENCONNECTION, CLOSECONNECTION and
    // statements run on OCONN.
    RetailConnection connection();
    // The VRQ file viewer on the export folder, showing the file of the
    // letter under the caption.
    void view_file(const char* letter, const char* caption);
    // The transfer window on the export folder: the sales files, the
    // purchase files, or neither (the MRP/PTR file).
    void transfer_files(bool sales, bool purchases);
};

// The registration helper of the retail windows' classes.
template <class T>
void retail_members(rt::ClassDef<T>& def) {
    def.ivar("OCONN", static_cast<rt::Value T::*>(&T::OCONN))
        .ivar("MSTKCODE", static_cast<std::string T::*>(&T::MSTKCODE))
        .method("POSTINIT", static_cast<rt::Value (T::*)(rt::Args)>(&T::POSTINIT))
        .method("PBSAVE", static_cast<bool (T::*)()>(&T::PBSAVE))
        .method("PBEXIT", static_cast<rt::Value (T::*)()>(&T::PBEXIT))
        .method("OPENCONNECTION", static_cast<void (T::*)()>(&T::OPENCONNECTION))
        .method("CLOSECONNECTION", static_cast<void (T::*)()>(&T::CLOSECONNECTION));
}

}  // namespace transfer
