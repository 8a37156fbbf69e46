#include "core/filesystem.h"

#include "core/context.h"

using rt::Value;

Value TBFILESYSTEM::INIT(rt::Args a) {
    const Value& x = a[0];
    const Value& arg = a[1];
    Value list;
    if (x.is_array()) {
        list = x;
    } else if (x.is_symbol() || x.is_string()) {
        rt::Symbol method = x.is_symbol() ? x.symbol_value() : rt::Symbol(x.string_value());
        list = rt::send(*this, method, {arg});
    } else {
        list = FILELIST(arg, Value());
    }
    rt::Array rows;
    if (list.is_array())
        for (const Value& e : list.array_value()) {
            if (e.is_array()) rows.add(Value(e.array_value().clone()));
            else rows.add(Value(rt::Array{e, Value("")}));
        }
    AFILELIST = Value(rows);
    LREPFLAG = Value(false);
    OSCROLLBARPROCESS = Value();
    return Value(this);
}

const rt::Class& TBFILESYSTEM::static_class() {
    using T = TBFILESYSTEM;
    static const rt::Class& c = rt::ClassDef<T>("TBFILESYSTEM")
                                    .creatable()
                                    .ivar("AFILELIST", &T::AFILELIST)
                                    .ivar("LREPFLAG", &T::LREPFLAG)
                                    .ivar("OSCROLLBARPROCESS", &T::OSCROLLBARPROCESS)
                                    .method("INIT", &T::INIT)
                                    .method("FILELIST", &T::FILELIST)
                                    .method("FILELISTOFKESTRUNE", &T::FILELISTOFKESTRUNE)
                                    .method("FILELISTOFBRASK", &T::FILELISTOFBRASK)
                                    .method("FILELISTOFACCOUNT", &T::FILELISTOFACCOUNT)
                                    .method("FILELISTOFWINSYSTEM", &T::FILELISTOFWINSYSTEM)
                                    .method("FILELISTOFUTILITY", &T::FILELISTOFUTILITY)
                                    .method("FILELISTOFPA", &T::FILELISTOFPA)
                                    .build();
    return c;
}
