#pragma once
// Cabinets of key/value pairs, each kept as one JSON object in
// "<cabinet>.txt" in the documents folder. One held copy per cabinet for
// the whole run. Saves are atomic: a temporary file of the save's own (a
// unique name in the same folder), flushed to the disk, renamed over the old
// one. A file that is not a JSON object (or is nested deeper than any save
// could be), or that is there but cannot be read, reads as a failed load and
// is kept aside under a name of its own before the next save replaces it; if
// it cannot be kept aside, that save fails and leaves it be. Where the folder
// takes no files, it is said once and left as it is.
#include <chrono>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace platform {

using Json = nlohmann::json;
using KeyValues = std::vector<std::pair<std::string, Json>>;

class Store {
public:
    explicit Store(std::filesystem::path folder);
    const std::filesystem::path& folder() const { return folder_; }
    // At start-up: makes the documents folder if it is missing. A folder that
    // cannot be made, read or written is said in one line, at this or the
    // first load it fails; the loads and saves after it then fail quietly and
    // leave every file as it is, until a save works again.
    void open_folder();

    // The operations as the screens rely on them.
    bool load(const std::string& cabinet);    // true: held copy replaced by the file
    bool create(const std::string& cabinet);  // true: an empty copy made (none was held)
    // Nothing when no copy is held, the key is missing, or its value is false/null.
    std::optional<Json> get(const std::string& cabinet, const std::string& key) const;
    // False when no copy is held, or for NaN/infinity (JSON cannot write them back).
    bool set(const std::string& cabinet, const std::string& key, Json value);
    // False when no copy is held or the file cannot be written; the file then stays as it was.
    // The first failed save of a spell is said, with its reason; one that works ends the spell.
    // An empty documents folder means saving is off: load and save give false.
    bool save(const std::string& cabinet);

    // Typed reads: a value of the wrong type (text, array, bool, non-finite) reads as missing.
    std::optional<double> get_number(const std::string& cabinet, const std::string& key) const;
    // A whole number within [lo, hi], else missing.
    std::optional<long long> get_int(const std::string& cabinet, const std::string& key, long long lo,
                                     long long hi) const;

    // An on/off setting: on when the key reads as missing or holds exactly 1,
    // off for any other number (0, 7, 0.5).
    bool get_switch(const std::string& cabinet, const std::string& key) const;

    // Write protocol: load, create if that failed, set every key, save.
    // A copy held while the file is missing (a save failed earlier) takes the
    // keys and is saved again. Results are not reported.
    void write(const std::string& cabinet, const KeyValues& values);
    // Read protocol, step 1: true when the cabinet loaded and its keys may be read.
    bool read(const std::string& cabinet) { return load(cabinet); }

    // Removes the temporary files that saves of an earlier run left behind
    // (killed mid-save), at start-up: files of this store's own name pattern
    // only, and only those unchanged for `min_age`, which no save still
    // running in another instance could be writing.
    void remove_left_temporaries(std::chrono::seconds min_age = std::chrono::minutes(1));

    // A damaged file is kept aside under the first free name of "<file>.bad",
    // "<file>.bad-2", ... "<file>.bad-<kKeptAsideNames>"; none is ever replaced.
    static constexpr int kKeptAsideNames = 100;

    // Cabinet names are plain words: letters, digits, '_' and '-'.
    static bool valid_name(const std::string& cabinet);
    std::filesystem::path file_of(const std::string& cabinet) const;

    // Called after every save that reached the disk, with the cabinet's name:
    // what a kill at that instant would leave behind is on disk right then.
    void on_saved(std::function<void(const std::string&)> fn) { saved_ = std::move(fn); }

private:
    bool folder_unusable(bool saving);
    void say_folder_fault(const std::string& fault);
    void say_save_failed(const std::string& cabinet, const std::string& reason);
    bool damaged(const std::string& cabinet, const std::string& what);

    std::filesystem::path folder_;
    bool no_saves_said_ = false;     // the folder's line said nothing is saved, and no save has worked since
    std::set<std::string> failing_;  // cabinets whose failed saves were said, and none has worked since
    std::map<std::string, Json> held_;
    std::set<std::string> damaged_;  // cabinets whose file does not load and is not yet kept aside (said)
    std::function<void(const std::string&)> saved_;
};

// The per-user folder for this game, "<data>/<organisation>/<application>/"
// where <data> is $XDG_DATA_HOME or else ~/.local/share, made where it is
// missing; "" when there is none or it cannot be made, with the reason in `why`.
std::filesystem::path default_documents_folder(const std::string& organisation, const std::string& application,
                                               std::string& why);

}  // namespace platform
