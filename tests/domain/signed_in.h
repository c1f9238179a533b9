// A client that has signed in with a small account of its own, over small tables of its own.
#pragma once

#include "api/records/serializer.h"
#include "domain/global_data.h"
#include "tests/support/connected/connected_sandbox.h"

namespace Orvane::Domain {

class SignedIn : public testing::Test {
protected:
    // The clock stands at noon on Friday, 2 June 2017.
    SignedIn();

    // Replaces a table. Cells are parted by blanks, and "_" is an empty one.
    static void SetTable(const std::string& name, std::initializer_list<std::string_view> rows);
    static int64_t Time(std::string_view text);
    static void SetClock(std::string_view text);
    // The next request to the path gets this as its "ret".
    void AnswerNext(const std::string& path, std::string_view ret, std::string_view common = "{}");
    Json LastRequest();

    template <class Record>
    static Record Read(std::string_view json) {
        return WebAPI::FromJson<Record>(json);
    }
    // What the getter gives for each entry.
    template <class List, class Getter>
    static auto Each(const List& list, Getter getter) {
        std::vector<std::decay_t<std::invoke_result_t<Getter, typename List::value_type>>> values;
        for (const auto& entry : list) values.push_back(std::invoke(getter, entry));
        return values;
    }

    Testing::ConnectedSandbox _client;
    Shared<GlobalData> _store = GlobalData::CreateInstance();
};

}  // namespace Orvane::Domain
