/*
 * Keeps one rule for each path: inserting a second one throws, and looking up a path without a
 * rule throws a Refusal naming it.
 */
#include "server/rule_book.h"

#include "base/errors.h"

namespace Orvane::Server {

const RuleBook::Rule& RuleBook::Find(std::string_view path) const {
    const auto found = _rules.find(path);
    if (found == _rules.end()) throw Refusal(fmt::format("このサーバーは {} に対応していません", path));
    return found->second;
}

void RuleBook::Insert(std::string_view path, Rule rule) {
    if (!_rules.emplace(path, std::move(rule)).second) Throw("{} has two rules", path);
}

}  // namespace Orvane::Server
