// The address book's field definitions (NAMEEXT): the list NAMEEXTBROWSER
// ("Extra Fields List"), which adds a default row for every standard field
// of NAME that has none each time it opens, and its form NAMEEXTWINDOW
// ("Extra Fields Information"), where the user adds fields of his own
// (EXTRA001, EXTRA002, ...) and gives any field another caption, size or
// index tag. A default row is not removed; a field's type is fixed once
// defined.
#pragma once

#include <string>

#include "exchange/windows/mailing/fielddefs.names.h"
#include "exchange/windows/mailing/typeform.h"
#include "ui/framework/form.h"
#include "ui/window/table.h"

class NAMEEXTWINDOW : public mailing_windows::TypedFieldForm {
    RT_CLASS(NAMEEXTWINDOW)
    RT_IVAR(NENAME)
    RT_METHOD(ENABLEDISABLECTRL)
public:
    // The field name of the definition on screen.
    std::string NENAME;

    rt::Value INIT(rt::Args a) override;
    rt::Value TBINIT(rt::Args a) override;
    rt::Value TBREAD(rt::Args a) override;
    rt::Value TBUPDATE(rt::Args a) override;
    rt::Value TBDELETE(rt::Args a) override;
    rt::Value TBVALIDATERECORD(rt::Args a) override;
    // The width and decimals the picked type allows. TRUE.
    bool ENABLEDISABLECTRL() override;

protected:
    const rt::Symbol& type_member() const override;
};

class NAMEEXTBROWSER : public ui::TBTABLE {
    RT_CLASS(NAMEEXTBROWSER)
    RT_METHOD(POSTCHANGE)
public:
    rt::Value POSTINIT(rt::Args a) override;
    // Adds to the server a default row for every standard field of NAME
    // that has no row. TRUE.
    bool POSTCHANGE(const rt::Value& server);
};

namespace mailing_windows {

// The number the next user field takes: one more than the highest
// EXTRAnnn of the definitions (1 when there is none).
int next_extra_number(const rt::Value& server);

}  // namespace mailing_windows
