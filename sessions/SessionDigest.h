#pragma once

// The SHA-256 digest of a session file's bytes, which ties the session's sidecars (its place and
// its attempt identity) to the very bytes they were saved with.

#include <QString>

#include <optional>

namespace talvoro {

// The digest in lower-case hexadecimal; none when the session is no plain file that can be read.
[[nodiscard]] std::optional<QString> sessionDigest(const QString& sessionPath);

} // namespace talvoro
