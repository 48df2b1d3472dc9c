#include "platform/store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string_view>
#include <system_error>

#include "platform/log.h"

namespace fs = std::filesystem;

namespace platform {
namespace {

bool refuse(const std::string& cabinet, const char* op) {
    if (Store::valid_name(cabinet)) return false;
    log_error(std::string("store: ") + op + ": refused cabinet name \"" + cabinet + "\"");
    return true;
}

fs::path with_suffix(const fs::path& p, const char* suffix) {
    fs::path r = p;
    r += suffix;
    return r;
}

// A temporary file is named "<cabinet>.txt" + kTemporary + six letters or digits.
constexpr std::string_view kTemporary = ".tmp-";
constexpr std::size_t kTemporaryLetters = 6;

// Writes `text` to a new file of its own beside `file`: a unique name,
// created exclusively, so two instances of the game on one folder never
// write into each other's temporary file. The text is on the disk before
// the path of the file is returned (empty on failure, with the reason in
// `error`, and nothing left behind).
fs::path write_temporary(const fs::path& file, const std::string& text, int& error) {
    std::string name = file.string() + std::string(kTemporary) + std::string(kTemporaryLetters, 'X');
    const int fd = ::mkstemp(name.data());
    if (fd < 0) {
        error = errno;
        return {};
    }
    error = 0;
    for (std::size_t done = 0; !error && done < text.size();) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) error = errno;
        if (n == 0) error = EIO;
        if (n > 0) done += static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0 && !error) error = errno;
    if (::close(fd) != 0 && !error) error = errno;
    if (error) {
        ::unlink(name.c_str());
        return {};
    }
    return name;
}

// The n-th name a damaged `file` may be kept under, from 1.
fs::path kept_aside_name(const fs::path& file, int n) {
    return with_suffix(file, n == 1 ? ".bad" : (".bad-" + std::to_string(n)).c_str());
}

// Moves `file` to the first free name of "<file>.bad", "<file>.bad-2", ...;
// one kept earlier is never replaced. The name it took, or empty with the
// reason in `why`.
fs::path keep_aside(const fs::path& file, std::string& why) {
    for (int n = 1; n <= Store::kKeptAsideNames; ++n) {
        const fs::path bad = kept_aside_name(file, n);
        if (::renameat2(AT_FDCWD, file.c_str(), AT_FDCWD, bad.c_str(), RENAME_NOREPLACE) == 0) return bad;
        int e = errno;
        if (e == EINVAL) {  // a file system that cannot refuse to replace: look first
            struct stat st {};
            if (::lstat(bad.c_str(), &st) == 0) continue;
            if (::rename(file.c_str(), bad.c_str()) == 0) return bad;
            e = errno;
        }
        if (e != EEXIST) {
            why = std::strerror(e);
            return {};
        }
    }
    why = "every name for it is taken";
    return {};
}

// Why keep_aside would fail on `file` in `folder` (a folder that takes
// files), as far as can be told before trying; "" when it would not. In a
// sticky folder only root, the folder's owner and the file's may move it.
std::string cannot_keep_aside(const fs::path& folder, const fs::path& file) {
    struct stat in {}, st {};
    if (::stat(folder.c_str(), &in) == 0 && (in.st_mode & S_ISVTX) && ::lstat(file.c_str(), &st) == 0) {
        const uid_t me = ::geteuid();
        if (me != 0 && me != in.st_uid && me != st.st_uid) {
            return "it is another user's, in a folder where only owners may move their files";
        }
    }
    for (int n = 1; n <= Store::kKeptAsideNames; ++n) {
        struct stat taken {};
        if (::lstat(kept_aside_name(file, n).c_str(), &taken) != 0 && errno == ENOENT) return {};
    }
    return "every name for it is taken";
}

bool is_temporary_name(const std::string& name) {
    const std::string mark = ".txt" + std::string(kTemporary);
    const std::size_t at = name.rfind(mark);
    if (at == std::string::npos || !Store::valid_name(name.substr(0, at))) return false;
    const std::string letters = name.substr(at + mark.size());
    return letters.size() == kTemporaryLetters &&
           std::all_of(letters.begin(), letters.end(), [](unsigned char c) { return std::isalnum(c); });
}

// The rename itself reaches the disk only with the folder.
void sync_folder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// What keeps `folder` from holding the saves ("" when nothing does). A load
// needs only to reach into it; a save needs to write there too.
std::string folder_fault(const fs::path& folder, bool saving) {
    auto with_reason = [](const char* what, int e) { return std::string(what) + " (" + std::strerror(e) + ")"; };
    struct stat st {};
    if (::stat(folder.c_str(), &st) != 0) return with_reason("cannot be reached", errno);
    if (!S_ISDIR(st.st_mode)) return "is a file, not a folder";
    if (::access(folder.c_str(), X_OK) != 0) return with_reason("cannot be read", errno);
    if (saving && ::access(folder.c_str(), W_OK) != 0) return with_reason("cannot be written", errno);
    return {};
}

// The whole of `file` into `text`; the reason when it cannot be read.
std::error_code read_file(const fs::path& file, std::string& text) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::error_code(errno, std::generic_category());
    char buffer[16384];
    int error = 0;
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) error = errno;
        if (n <= 0) break;
        text.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return std::error_code(error, std::generic_category());
}

// No save of ours nests anywhere near this deep. The JSON library copies and
// writes values by recursion, so a hand-made file nested thousands deep would
// overflow the stack at the next read or save; it reads as damaged instead.
constexpr int kMaxDepth = 64;

}  // namespace

Store::Store(fs::path folder) : folder_(std::move(folder)) {}

void Store::open_folder() {
    if (folder_.empty()) return;
    std::error_code ec, there;  // a folder named on the command line may not exist yet
    fs::create_directories(folder_, ec);
    if (ec && !fs::exists(folder_, there)) {
        say_folder_fault("cannot be made (" + ec.message() + ")");
        return;
    }
    folder_unusable(true);
}

bool Store::folder_unusable(bool saving) {
    const std::string fault = folder_fault(folder_, saving);
    if (fault.empty()) return false;
    say_folder_fault(fault);
    return true;
}

// Once until a save works again: every later load and save would only repeat it.
void Store::say_folder_fault(const std::string& fault) {
    if (no_saves_said_) return;
    no_saves_said_ = true;
    log_notice("the documents folder " + folder_.string() + " " + fault + "; playing without saving");
}

// Once for each spell of failed saves of a cabinet, unless the folder's line
// has said that nothing is saved.
void Store::say_save_failed(const std::string& cabinet, const std::string& reason) {
    if (no_saves_said_ || !failing_.insert(cabinet).second) return;
    log_notice("cannot save " + file_of(cabinet).string() + " (" + reason +
               "); the game's changes are not being saved");
}

// A file there that does not load: said once while it stays so. It is kept
// aside at the next save where it can be; else it is left be, and the line
// says so rather than promise what the save cannot do.
bool Store::damaged(const std::string& cabinet, const std::string& what) {
    if (!damaged_.insert(cabinet).second) return false;
    const fs::path file = file_of(cabinet);
    const std::string said = file.string() + " " + what;
    if (!folder_fault(folder_, true).empty()) {
        log_notice("the save file " + said + "; it is left as it is");
    } else if (const std::string why = cannot_keep_aside(folder_, file); !why.empty()) {
        log_notice("the save file " + said + "; it cannot be kept aside (" + why +
                   "), so it is left as it is and saves of it fail");
    } else {
        log_error("store: " + said + "; it will be kept aside");
    }
    return false;
}

bool Store::valid_name(const std::string& cabinet) {
    if (cabinet.empty()) return false;
    for (char c : cabinet) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                        c == '-';
        if (!ok) return false;
    }
    return true;
}

fs::path Store::file_of(const std::string& cabinet) const { return folder_ / (cabinet + ".txt"); }

bool Store::load(const std::string& cabinet) {
    if (refuse(cabinet, "load") || folder_.empty()) return false;
    const fs::path file = file_of(cabinet);
    std::error_code ec;
    const fs::file_status st = fs::status(file, ec);
    if (st.type() == fs::file_type::not_found) {  // no file: nothing to keep
        damaged_.erase(cabinet);
        return false;
    }
    // The folder in the way is no fault of the file's: nothing to keep aside.
    if (ec && folder_unusable(false)) return false;
    // Something is there that cannot be read (a folder, no permission, an
    // I/O error): it is kept aside as a damaged file is, never overwritten.
    if (st.type() == fs::file_type::directory) return damaged(cabinet, "is a folder, not a file");
    if (!ec && st.type() != fs::file_type::regular) return damaged(cabinet, "is not a regular file");
    std::string text;
    if (!ec) ec = read_file(file, text);
    if (ec) return damaged(cabinet, "cannot be read (" + ec.message() + ")");
    bool too_deep = false;
    const Json::parser_callback_t depth_check = [&too_deep](int depth, Json::parse_event_t, Json&) {
        if (depth > kMaxDepth) too_deep = true;
        return !too_deep;
    };
    Json parsed = Json::parse(text, depth_check, /*allow_exceptions=*/false);
    // Kept aside before the next save, so the player's data is never lost silently.
    if (too_deep || parsed.is_discarded() || !parsed.is_object()) return damaged(cabinet, "is not a JSON object");
    held_[cabinet] = std::move(parsed);
    damaged_.erase(cabinet);
    return true;
}

bool Store::create(const std::string& cabinet) {
    if (refuse(cabinet, "create")) return false;
    if (held_.count(cabinet)) return false;
    held_[cabinet] = Json::object();
    return true;
}

std::optional<Json> Store::get(const std::string& cabinet, const std::string& key) const {
    if (refuse(cabinet, "get")) return std::nullopt;
    const auto it = held_.find(cabinet);
    if (it == held_.end()) return std::nullopt;
    const auto v = it->second.find(key);
    if (v == it->second.end() || v->is_null() || (v->is_boolean() && !v->get<bool>())) return std::nullopt;
    return *v;
}

bool Store::set(const std::string& cabinet, const std::string& key, Json value) {
    if (refuse(cabinet, "set")) return false;
    const auto it = held_.find(cabinet);
    if (it == held_.end()) return false;
    // JSON has no text for these: they would come back as null.
    if (value.is_number_float() && !std::isfinite(value.get<double>())) {
        log_error("store: set " + cabinet + "." + key + ": not a finite number");
        return false;
    }
    it->second[key] = std::move(value);
    return true;
}

void Store::remove_left_temporaries(std::chrono::seconds min_age) {
    if (folder_.empty()) return;
    std::error_code ec;
    const auto older_than = fs::file_time_type::clock::now() - min_age;
    for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path& p = it->path();
        std::error_code e;
        if (!is_temporary_name(p.filename().string()) || !fs::is_regular_file(fs::symlink_status(p, e))) continue;
        const auto changed = fs::last_write_time(p, e);
        if (!e && changed < older_than) fs::remove(p, e);
    }
}

bool Store::save(const std::string& cabinet) {
    if (refuse(cabinet, "save") || folder_.empty()) return false;
    const auto it = held_.find(cabinet);
    if (it == held_.end()) return false;

    const fs::path file = file_of(cabinet);
    const std::string text = it->second.dump(-1, ' ', false, Json::error_handler_t::replace);
    std::error_code ec;
    int error = 0;
    const fs::path tmp = write_temporary(file, text, error);
    if (tmp.empty()) {
        say_save_failed(cabinet, std::strerror(error));
        return false;
    }
    if (damaged_.count(cabinet) && fs::exists(fs::symlink_status(file, ec))) {
        std::string why;
        const fs::path bad = keep_aside(file, why);
        if (bad.empty()) {
            fs::remove(tmp, ec);
            say_save_failed(cabinet, "it cannot be kept aside: " + why);
            return false;
        }
        log_info("store: kept the unreadable " + file.string() + " as " + bad.string());
    }
    damaged_.erase(cabinet);
    if (::rename(tmp.c_str(), file.c_str()) != 0) {
        say_save_failed(cabinet, std::strerror(errno));
        fs::remove(tmp, ec);
        return false;
    }
    sync_folder(folder_);
    no_saves_said_ = false;
    failing_.erase(cabinet);
    if (saved_) saved_(cabinet);
    return true;
}

std::optional<double> Store::get_number(const std::string& cabinet, const std::string& key) const {
    const auto v = get(cabinet, key);
    if (!v || !v->is_number()) return std::nullopt;  // is_number excludes bool
    const double d = v->get<double>();
    if (!std::isfinite(d)) return std::nullopt;
    return d;
}

std::optional<long long> Store::get_int(const std::string& cabinet, const std::string& key, long long lo,
                                        long long hi) const {
    const auto v = get(cabinet, key);
    if (!v) return std::nullopt;
    long long n = 0;
    if (v->is_number_unsigned()) {
        const auto u = v->get<unsigned long long>();
        if (u > static_cast<unsigned long long>(std::numeric_limits<long long>::max())) return std::nullopt;
        n = static_cast<long long>(u);
    } else if (v->is_number_integer()) {
        n = v->get<long long>();
    } else if (v->is_number_float()) {
        const double d = v->get<double>();
        // 2^63 bounds the doubles that fit in a long long.
        constexpr double kLimit = 9223372036854775808.0;
        if (!std::isfinite(d) || std::floor(d) != d || d >= kLimit || d < -kLimit) return std::nullopt;
        n = static_cast<long long>(d);
    } else {
        return std::nullopt;
    }
    if (n < lo || n > hi) return std::nullopt;
    return n;
}

bool Store::get_switch(const std::string& cabinet, const std::string& key) const {
    const auto v = get_number(cabinet, key);
    return !v || *v == 1;
}

void Store::write(const std::string& cabinet, const KeyValues& values) {
    if (refuse(cabinet, "write")) return;
    const bool ready = load(cabinet) || create(cabinet) || held_.count(cabinet) != 0;
    if (!ready) return;
    for (const auto& [key, value] : values) set(cabinet, key, value);
    save(cabinet);
}

namespace {

// Where the per-user data folder is, as the XDG base directory convention
// has it: an empty or relative variable counts as not set (a relative one
// would be taken from the working folder, an empty HOME from the root).
// "" with the reason in `why` when neither gives one.
std::string user_data_folder(std::string& why) {
    auto absolute = [](const char* name, std::string& said) -> const char* {
        const char* v = std::getenv(name);
        if (v && *v == '/') return v;
        said = std::string(name) + (!v    ? " is not set"
                                    : !*v ? " is empty"
                                          : " is relative (\"" + std::string(v) + "\")");
        return nullptr;
    };
    std::string data_said, home_said;
    if (const char* data = absolute("XDG_DATA_HOME", data_said)) return data;
    if (const char* home = absolute("HOME", home_said)) {
        const std::string h = home;
        return h + (h.back() == '/' ? "" : "/") + ".local/share";
    }
    why = data_said + " and " + home_said;
    return {};
}

}  // namespace

// Laid out as SDL's pref path, so that saves are found where they always were.
fs::path default_documents_folder(const std::string& organisation, const std::string& application,
                                  std::string& why) {
    std::string path = user_data_folder(why);
    if (path.empty()) return {};
    if (path.back() != '/') path += '/';
    if (!organisation.empty()) path += organisation + "/";
    path += application + "/";
    // A folder at a time, each for this user alone, as SDL made them.
    for (std::size_t at = path.find('/', 1); at != std::string::npos; at = path.find('/', at + 1)) {
        const std::string part = path.substr(0, at);
        if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) {
            why = "cannot make " + part + " (" + std::strerror(errno) + ")";
            return {};
        }
    }
    return path;
}

}  // namespace platform
