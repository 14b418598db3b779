/*
 * Keeps this library's lines in a per-user, tab-separated text registry. Registering and
 * unregistering are the same rewrite: the file is read whole, the library's own records are
 * dropped, the new ones or none are appended, and the result replaces the file. Records are UTF-8
 * in memory and Windows-1252 on disk.
 */
#include "answer_writer/Registration.h"

#include "answer_writer/Identity.h"
#include "answer_writer/Windows1252.h"
#include "platform/ComponentAbi.h"

#include <cstdlib>
#include <dlfcn.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace respolt {
namespace {

// The registry file under the user's data folder, as the runtime finds it.
fs::path registryPath() {
    fs::path dataFolder;
    // An empty XDG_DATA_HOME counts as unset. With HOME missing too, the empty path makes
    // replaceOwnRecords fail before it reads or writes anything.
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && *dataHome) {
        dataFolder = dataHome;
    } else if (const char* home = std::getenv("HOME"); home && *home) {
        dataFolder = fs::path(home) / ".local" / "share";
    } else {
        return {};
    }
    return dataFolder / COMPONENT_REGISTRY_FOLDER / COMPONENT_REGISTRY_FILE;
}

// The absolute path of this very library, whatever path it was loaded by.
std::string ownLibraryPath() {
    Dl_info info{};
    // dladdr maps the address of a function in this library back to the file that was loaded, so
    // no path has to be configured.
    if (!dladdr(reinterpret_cast<void*>(&registerServer), &info) || !info.dli_fname) {
        return {};
    }
    std::error_code ignored;
    const fs::path canonical = fs::canonical(info.dli_fname, ignored);
    // When the path cannot be resolved, the name the loader knows is recorded as it is.
    return canonical.empty() ? std::string(info.dli_fname) : canonical.string();
}

// A missing file yields no bytes and so no records, which is how a first registration starts.
std::vector<std::string> readRecords(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::string> records;
    std::string line;
    for (const char c : bytes) {
        // CR and LF each end a line, so CR LF leaves an empty second line that is skipped, as
        // blank lines are.
        if (c == '\r' || c == '\n') {
            if (!line.empty()) {
                records.push_back(windows1252ToUtf8(line));
            }
            line.clear();
        } else {
            line += c;
        }
    }
    if (!line.empty()) {
        records.push_back(windows1252ToUtf8(line));
    }
    return records;
}

// Empty fields are kept: "a", tab, tab, "b" gives three fields. An empty record still gives one,
// so the first field always exists.
std::vector<std::string> fields(const std::string& record) {
    std::vector<std::string> result(1);
    for (const char c : record) {
        if (c == '\t') {
            result.emplace_back();
        } else {
            result.back() += c;
        }
    }
    return result;
}

// A record that names one of this library's identifiers, or a class that claims its
// programmatic identifier.
bool isOwnRecord(const std::string& record) {
    const std::vector<std::string> f = fields(record);
    if (f.size() < 2) {
        return false;
    }
    const std::string& id = f[1];
    const bool ownId = id == kClassId || id == kTypeLibraryId || id == kInterfaceId;
    // Field 3 is the programmatic identifier in the layout ownRecords writes. A class record under
    // another identifier is dropped too if it claims this name.
    const bool ownProgId = f[0] == "class" && f.size() > 3 && f[3] == kProgrammaticId;
    return ownId || ownProgId;
}

// isOwnRecord reads fields 0, 1 and 3 by position, so a change to this field order must be made
// there as well.
std::vector<std::string> ownRecords(const std::string& library) {
    const std::string tab = "\t";
    return {
        "class" + tab + kClassId + tab + kClassName + tab + kProgrammaticId + tab + kFileVersion +
            tab + library,
        "typelib" + tab + kTypeLibraryId + tab + kTypeLibraryVersion + tab + kTypeLibraryName +
            tab + kTypeLibraryDescription + tab + library,
        "interface" + tab + kInterfaceId + tab + kInterfaceName + tab + kTypeLibraryId,
    };
}

// Writes beside the registry and renames over it, so a failure leaves the old file intact.
bool writeRecords(const fs::path& path, const std::vector<std::string>& records) {
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    if (error) {
        return false;
    }
    // The process id keeps two processes from writing the same temporary file, and staying in the
    // same folder keeps the rename within one file system.
    const fs::path temporary = path.string() + "." + std::to_string(getpid()) + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        for (const std::string& record : records) {
            out << utf8ToWindows1252(record) << "\r\n";
        }
        // Closing flushes the buffer, so a full disk may show only now; the stream is checked
        // afterwards, before the old registry is replaced.
        out.close();
        if (!out) {
            fs::remove(temporary, error);
            return false;
        }
    }
    fs::rename(temporary, path, error);
    if (error) {
        fs::remove(temporary, error);
        return false;
    }
    return true;
}

// Rewrites the registry without this library's records, then with the given ones.
int replaceOwnRecords(const std::vector<std::string>& added) {
    const fs::path path = registryPath();
    if (path.empty()) {
        return COMPONENT_E_FAIL;
    }
    std::vector<std::string> records;
    for (const std::string& record : readRecords(path)) {
        if (!isOwnRecord(record)) {
            records.push_back(record);
        }
    }
    // Foreign records keep their order and the library's own move to the end, so registering twice
    // leaves one set.
    records.insert(records.end(), added.begin(), added.end());
    return writeRecords(path, records) ? COMPONENT_OK : COMPONENT_E_FAIL;
}

} // namespace

int registerServer() {
    const std::string library = ownLibraryPath();
    if (library.empty()) {
        return COMPONENT_E_FAIL;
    }
    return replaceOwnRecords(ownRecords(library));
}

// With nothing to add, the rewrite only removes; the file is written even when it held no own
// record.
int unregisterServer() {
    return replaceOwnRecords({});
}

} // namespace respolt
