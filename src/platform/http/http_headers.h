// The header lines of a request, in the order in which they were added. Setting one that is there already changes
// its value in place, so a re-send that counts itself keeps every line where it was.
#pragma once

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace Orvane::Platform {

class HttpHeaders {
public:
    using Line = std::pair<std::string, std::string>;
    using value_type = Line;
    using const_iterator = std::vector<Line>::const_iterator;
    using iterator = const_iterator;

    HttpHeaders() = default;
    HttpHeaders(std::initializer_list<Line> lines) {
        for (const auto& [name, value] : lines) (*this)[name] = value;
    }
    template <class Iterator>
    HttpHeaders(Iterator first, Iterator last) {
        for (; first != last; ++first) _lines.emplace_back(first->first, first->second);
    }

    // The value of that name, added at the end when the name is new.
    std::string& operator[](const std::string& name) {
        if (Line* line = Find(name)) return line->second;
        return _lines.emplace_back(name, std::string()).second;
    }
    // Throws when there is no such line.
    const std::string& at(const std::string& name) const {
        if (const Line* line = Find(name)) return line->second;
        throw std::out_of_range("no header " + name);
    }
    bool contains(const std::string& name) const { return Find(name) != nullptr; }
    // Adds the line unless the name is there already.
    void try_emplace(const std::string& name, std::string value) {
        if (!contains(name)) _lines.emplace_back(name, std::move(value));
    }

    const_iterator begin() const { return _lines.begin(); }
    const_iterator end() const { return _lines.end(); }
    size_t size() const { return _lines.size(); }
    bool empty() const { return _lines.empty(); }
    // The same lines in the same order.
    bool operator==(const HttpHeaders&) const = default;

private:
    const Line* Find(const std::string& name) const {
        for (const Line& line : _lines)
            if (line.first == name) return &line;
        return nullptr;
    }
    Line* Find(const std::string& name) { return const_cast<Line*>(std::as_const(*this).Find(name)); }

    std::vector<Line> _lines;
};

}  // namespace Orvane::Platform
