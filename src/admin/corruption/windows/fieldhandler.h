// The field-level corruption handlers of both editions (CORRUPTIONHANDLER,
// CCORRUPTIONHANDLER): the user marks tables of the company's table list,
// every field of their records is judged (corruption/fieldcheck.h) and the
// listing is shown in a read-only results window (WINPREVIEWWINDOW,
// CWINPREVIEWWINDOW) with a "&Close" button. Nothing is written.
#pragma once

#include "admin/corruption/windows/fieldhandler.names.h"
#include "admin/corruption/windows/names.cls.h"
#include "ui/framework/dialogwin.h"

// The results window: a fixed-pitch list of the findings.
class WINPREVIEWWINDOW : public ui::TBDIALOGWINDOW {
    RT_CLASS(WINPREVIEWWINDOW)
    RT_METHOD(INIT)
public:
    rt::Value INIT(rt::Args a) override;
    // Adds the lines to the list.
    void fill(const std::vector<std::string>& lines);
};

class CWINPREVIEWWINDOW : public WINPREVIEWWINDOW {
    RT_CLASS(CWINPREVIEWWINDOW)
    RT_METHOD(INIT)
public:
    rt::Value INIT(rt::Args a) override;
};

// The first edition's handler; the second edition's differs only in its
// results window.
class CORRUPTIONHANDLER : public rt::Object {
    RT_CLASS(CORRUPTIONHANDLER)
    RT_IVAR(OWINPREVIEWWINDOW, FILEARRAY, FILERNGARRAY, CORRUPTEDFILEARR, TABLELIST)
    RT_METHOD(SHOW, RUN)
public:
    rt::Value OWINPREVIEWWINDOW;
    rt::Value FILEARRAY;
    rt::Value FILERNGARRAY;
    rt::Value CORRUPTEDFILEARR;
    rt::Value TABLELIST;

    // The pick list, then RUN on OK; TRUE.
    bool SHOW();
    // Scans the marked tables and shows the results window.
    void RUN();

protected:
    virtual rt::Symbol preview_class() const { return names::admin_corruption_windows::cls::WINPREVIEWWINDOW(); }
};

class CCORRUPTIONHANDLER : public CORRUPTIONHANDLER {
    RT_CLASS(CCORRUPTIONHANDLER)

protected:
    rt::Symbol preview_class() const override { return names::admin_corruption_windows::cls::CWINPREVIEWWINDOW(); }
};
