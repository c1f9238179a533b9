// What most models are made of: a wrapper around one reply record, and a list of such wrappers keyed by some of the
// record's fields.
#pragma once

#include <algorithm>
#include <tuple>
#include <vector>

#include "base/shared.h"

namespace Orvane::Domain {

template <class T>
using SharedList = std::vector<Shared<T>>;

// Holds the record by value, so a copy of a model is a snapshot that later merges leave alone.
template <class ReplyRecord>
class Model {
public:
    using Record = ReplyRecord;

    explicit Model(Record response) : _response(std::move(response)) {}

    const Record& Response() const { return _response; }
    void UpdateResponse(Record response) { _response = std::move(response); }

protected:
    Record _response;
};

// Lookups give the first match, or none. `KeyFields` point to the members of T's record that identify an entry.
template <class T, auto... KeyFields>
class ModelList {
public:
    using Record = typename T::Record;

    // One entry per record, in order, equal keys included.
    explicit ModelList(const std::vector<Record>& responses = {}) {
        for (const Record& response : responses) Append(response);
    }

protected:
    template <class... Key>
    Shared<T> Find(const Key&... key) const {
        for (const auto& model : _models)
            if (HasKey(model->Response(), key...)) return model;
        return nullptr;
    }
    template <class Predicate>
    Shared<T> FirstWhere(Predicate matches) const {
        for (const auto& model : _models)
            if (matches(*model)) return model;
        return nullptr;
    }
    template <class Predicate>
    SharedList<T> Where(Predicate matches) const {
        SharedList<T> found;
        for (const auto& model : _models)
            if (matches(*model)) found.push_back(model);
        return found;
    }

    void Append(const Record& response) { _models.push_back(MakeShared<T>(response)); }
    // Gives the record to the entry with its key, so that whoever holds that entry sees it. False when there is none.
    bool Refresh(const Record& response) {
        const Shared<T> known = Find(response.*KeyFields...);
        if (known) known->UpdateResponse(response);
        return static_cast<bool>(known);
    }
    void RefreshAll(const std::vector<Record>& responses) {
        for (const Record& response : responses) Refresh(response);
    }
    void Merge(const Record& response) {
        if (!Refresh(response)) Append(response);
    }
    // Puts the model in the place of the entry with its key, whose holders keep the old one. Without such an entry it
    // is appended, and the result is false.
    bool Supersede(Shared<T> model) {
        const auto place = std::find(_models.begin(), _models.end(), Find(model->Response().*KeyFields...));
        const bool isKnown = place != _models.end();
        (isKnown ? *place : _models.emplace_back()) = std::move(model);
        return isKnown;
    }
    template <class... Key>
    void Remove(const Key&... key) {
        std::erase(_models, Find(key...));
    }
    void SortByKey() {
        std::stable_sort(_models.begin(), _models.end(), [](const Shared<T>& a, const Shared<T>& b) {
            return std::tie(a->Response().*KeyFields...) < std::tie(b->Response().*KeyFields...);
        });
    }

    SharedList<T> _models;

private:
    template <class... Key>
    static bool HasKey(const Record& response, const Key&... key) {
        return ((response.*KeyFields == key) && ...);
    }
};

// The same, kept in ascending order of the key.
template <class T, auto... KeyFields>
class SortedModelList : public ModelList<T, KeyFields...> {
public:
    explicit SortedModelList(const std::vector<typename T::Record>& responses = {})
        : ModelList<T, KeyFields...>(responses) {
        this->SortByKey();
    }

protected:
    void Merge(const typename T::Record& response) {
        if (this->Refresh(response)) return;
        this->Append(response);
        this->SortByKey();
    }
};

}  // namespace Orvane::Domain
