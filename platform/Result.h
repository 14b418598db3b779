#pragma once

// The one way a fallible function of the program says how it went. It returns a Result: either
// success (with its value, when it has one) or a Failure that names what went wrong as a kind
// from the failing subsystem's own list, plus what the student needs to be told (the file or
// name it concerned, the system's reason). Core functions never show a message: the flow turns
// a Failure into Spanish through the subsystem's catalogue of texts and shows it.
//
// A Result must be looked at: ignoring one does not compile under the project's warnings.

#include <QString>

#include <optional>
#include <utility>

namespace talvoro {

template <typename Kind> struct Failure {
    Kind kind{};
    // The file, folder or name the failure concerns, as the message names it; may be empty.
    QString subject{};
    // The system's reason in Spanish (for instance describeFileError), or empty.
    QString reason{};
};

template <typename T, typename Kind> class [[nodiscard]] Result {
public:
    Result(T value) : m_value(std::move(value)) {}
    Result(Failure<Kind> failure) : m_failure(std::move(failure)) {}

    bool ok() const { return m_value.has_value(); }
    explicit operator bool() const { return ok(); }

    // The value of a success; calling these on a failure is a programming error.
    const T& value() const& { return *m_value; }
    T& value() & { return *m_value; }
    T&& value() && { return std::move(*m_value); }
    // The value of a success, or the fallback for a failure.
    T value_or(T fallback) const& { return m_value.value_or(std::move(fallback)); }

    // The failure; meaningful only when !ok().
    const Failure<Kind>& failure() const { return m_failure; }

private:
    std::optional<T> m_value;
    Failure<Kind> m_failure;
};

// A Result without a value: a default-constructed one is a success.
template <typename Kind> class [[nodiscard]] Result<void, Kind> {
public:
    Result() = default;
    Result(Failure<Kind> failure) : m_failure(std::move(failure)), m_ok(false) {}

    bool ok() const { return m_ok; }
    explicit operator bool() const { return ok(); }

    const Failure<Kind>& failure() const { return m_failure; }

private:
    Failure<Kind> m_failure;
    bool m_ok = true;
};

// Shorthand for functions that return nothing on success.
template <typename Kind> using Outcome = Result<void, Kind>;

} // namespace talvoro
