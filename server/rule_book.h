// The rules by path. A rule is a function `Reply Rule(Context&, const Request&)`; its request type names the path.
#pragma once

#include <functional>

#include "api/records/serializer.h"
#include "server/context.h"

namespace Orvane::Server {

enum class Access {
    Account,  // User 0 gets the authentication error.
    Anyone,
};

class RuleBook {
public:
    struct Rule {
        std::function<Json(Context&, const Json&)> run;
        Access access;
    };

    template <class Request>
    void Add(typename Request::Reply (*rule)(Context&, const Request&), Access access = Access::Account) {
        const auto run = [rule](Context& context, const Json& request) {
            return ToJsonValue(rule(context, FromJsonValue<Request>(request)));
        };
        Insert(Request::Path, {run, access});
    }

    // Refuses a path without a rule.
    const Rule& Find(std::string_view path) const;

private:
    // Throws when the path has a rule already.
    void Insert(std::string_view path, Rule rule);

    std::map<std::string_view, Rule> _rules;
};

// The rules of every group in server/rules.
RuleBook AllRules();

}  // namespace Orvane::Server
