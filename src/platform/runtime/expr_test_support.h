// Test stand-ins shared by the compiler's tests and benchmark: tables held
// in memory and the work areas over them.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/runtime/compiler.h"
#include "platform/runtime/value.h"

namespace rt::test {

// A table of named fields with one current record.
class MemTable : public FieldSource {
public:
    MemTable() = default;
    explicit MemTable(std::vector<std::pair<std::string, Value>> fields) {
        for (auto& [name, v] : fields) add(name, v);
    }
    void add(const std::string& name, Value v) {
        names.push_back(Symbol(name));
        values.push_back(std::move(v));
    }
    Value& operator[](const std::string& name) {
        Symbol s(name);
        for (size_t i = 0; i < names.size(); ++i)
            if (names[i] == s) return values[i];
        add(name, Value());
        return values.back();
    }

    int field_index(Symbol name) override {
        ++lookups;
        for (size_t i = 0; i < names.size(); ++i)
            if (names[i] == name) return static_cast<int>(i) + 1;
        return 0;
    }
    Value get_field(int index) override { return values.at(static_cast<size_t>(index) - 1); }
    void put_field(int index, const Value& v) override { values.at(static_cast<size_t>(index) - 1) = v; }

    std::vector<Symbol> names;
    std::vector<Value> values;
    int lookups = 0;
};

// Work areas over tables opened under aliases; area numbers count from 1.
class MemAreas : public WorkAreas {
public:
    int open(const std::string& alias, MemTable* t) {
        areas.push_back({Symbol(alias), t});
        selected = static_cast<int>(areas.size());
        return selected;
    }
    FieldSource* current() override {
        return selected >= 1 && selected <= static_cast<int>(areas.size()) ? areas[static_cast<size_t>(selected) - 1].second
                                                                         : nullptr;
    }
    FieldSource* find(Symbol alias) override {
        for (auto& [a, t] : areas)
            if (a == alias) return t;
        return nullptr;
    }
    int select(Symbol alias) override {
        for (size_t i = 0; i < areas.size(); ++i) {
            if (areas[i].first == alias) {
                int prev = selected;
                selected = static_cast<int>(i) + 1;
                return prev;
            }
        }
        return -1;
    }
    void restore(int previous) override { selected = previous; }

    std::vector<std::pair<Symbol, MemTable*>> areas;
    int selected = 0;
};

// Installs work areas for the calling thread while it lives.
class AreasScope {
public:
    explicit AreasScope(WorkAreas* w) { set_thread_workareas(w); }
    ~AreasScope() { set_thread_workareas(nullptr); }
    AreasScope(const AreasScope&) = delete;
    AreasScope& operator=(const AreasScope&) = delete;
};

}  // namespace rt::test
