#include "platform/store.h"

#include <gtest/gtest.h>

#include <grp.h>
#include <sys/stat.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <sstream>
#include <vector>

#include "game_fixture.h"
#include "platform/headless.h"
#include "platform/log.h"
#include "temp_folder.h"

using platform::Json;
using platform::Store;
namespace fs = std::filesystem;

namespace {

const std::string kMain = "nazwa_save";

std::string read_text(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void write_text(const fs::path& p, const std::string& text) {
    std::ofstream out(p, std::ios::binary);
    out << text;
}

// The names of what lies in `folder`.
std::set<std::string> entries_of(const fs::path& folder) {
    std::set<std::string> out;
    for (const auto& e : fs::directory_iterator(folder)) out.insert(e.path().filename().string());
    return out;
}

// Runs `body` in a child process; its result is the child's exit status
// (-1 when the child did not exit by itself).
int in_child(const std::function<int()>& body) {
    const pid_t pid = ::fork();
    if (pid == 0) ::_exit(body());
    int status = 0;
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

constexpr uid_t kNobody = 65534;

// Root reaches into every folder, so where the tests run as root the child
// drops to "nobody"; any other user is held back by permissions already.
bool drop_to_nobody() {
    return ::geteuid() != 0 || (::setgroups(0, nullptr) == 0 && ::setgid(kNobody) == 0 && ::setuid(kNobody) == 0);
}

// in_child, and what the child wrote to `out` (kept to a pipe's few kilobytes).
std::pair<int, std::string> in_child_told(const std::function<int(std::string& out)>& body) {
    int fds[2];
    if (::pipe(fds) != 0) return {-1, ""};
    const int status = in_child([&] {
        ::close(fds[0]);
        std::string out;
        const int rc = body(out);
        for (std::size_t done = 0; done < out.size();) {
            const ssize_t n = ::write(fds[1], out.data() + done, out.size() - done);
            if (n <= 0) break;
            done += static_cast<std::size_t>(n);
        }
        return rc;
    });
    ::close(fds[1]);
    std::string told;
    char buffer[4096];
    for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;) told.append(buffer, static_cast<std::size_t>(n));
    ::close(fds[0]);
    return {status, told};
}

// A child's statuses for a case that cannot be made for the user running the tests.
constexpr int kCannotDrop = 10, kOutOfReach = 11, kNotHeldBack = 12;

// Why the case could not be made ("" when it was).
std::string not_made(int status) {
    if (status == kCannotDrop) return "root's privileges cannot be dropped here";
    if (status == kOutOfReach) return "the temporary folder is out of an unprivileged user's reach";
    if (status == kNotHeldBack) return "file permissions do not hold this user back";
    return "";
}

// in_child_told in a child that permissions hold back (root drops to
// "nobody"), once the folders in `reach` are in its reach.
std::pair<int, std::string> unprivileged_child_told(const std::vector<fs::path>& reach,
                                                    const std::function<int(std::string& out)>& body) {
    return in_child_told([&](std::string& out) {
        if (!drop_to_nobody()) return kCannotDrop;
        for (const fs::path& p : reach) {
            if (::access(p.c_str(), R_OK | X_OK) != 0) return kOutOfReach;
        }
        return body(out);
    });
}

// A copy of the images, sounds and fonts that every user can read: the
// checkout may lie where "nobody" cannot enter (root's home, of mode 700).
struct ReadableAssets {
    TempFolder dir;
    fs::path images() const { return dir.path / "images"; }
    ReadableAssets() {
        const fs::path from = platform::find_assets_folder(nullptr);
        constexpr fs::perms file = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                   fs::perms::others_read;
        constexpr fs::perms folder = file | fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
        std::error_code ec;
        for (const char* part : {"images", "fx", "czcionka"}) {
            fs::copy(from / part, dir.path / part, fs::copy_options::recursive, ec);
        }
        for (fs::recursive_directory_iterator it(dir.path, ec), end; !ec && it != end; it.increment(ec)) {
            std::error_code e;
            fs::permissions(it->path(), it->is_directory(e) ? folder : file, e);
        }
        fs::permissions(dir.path, folder, ec);
    }
};

// Log lines from now on go to `out`, each as "<level>: <line>".
void log_into(std::string& out) {
    platform::set_log_sink([&out](const std::string& level, const std::string& m) { out += level + ": " + m + "\n"; });
}

// The game on `docs` with the assets above, its log lines going to `out`.
platform::HeadlessOptions logged_game_options(const fs::path& docs, const ReadableAssets& assets, std::string& out) {
    log_into(out);
    platform::HeadlessOptions o;
    o.documents = docs;
    o.assets = assets.dir.path;
    return o;
}

class StoreTest : public ::testing::Test {
protected:
    TempFolder dir;
    Store store{dir.path};
    fs::path file() const { return dir.path / (kMain + ".txt"); }
    Json file_json() const { return Json::parse(read_text(file())); }
    std::set<std::string> entries() const { return entries_of(dir.path); }
};


TEST_F(StoreTest, OperationsAsTheScreensRelyOnThem) {
    // Nothing held, no file.
    EXPECT_FALSE(store.load(kMain));
    EXPECT_FALSE(store.get(kMain, "s_sound_on"));
    EXPECT_FALSE(store.set(kMain, "s_sound_on", 1));
    EXPECT_FALSE(store.save(kMain));
    EXPECT_FALSE(fs::exists(file()));

    EXPECT_TRUE(store.create(kMain));
    EXPECT_FALSE(store.create(kMain));  // already held: nothing changes
    EXPECT_TRUE(store.set(kMain, "s_sound_on", 0));
    EXPECT_TRUE(store.save(kMain));
    EXPECT_EQ(file_json(), Json({{"s_sound_on", 0}}));
    EXPECT_EQ(entries(), std::set<std::string>{"nazwa_save.txt"}) << "no temporary file left";

    // A value set and not saved is lost at the next load.
    EXPECT_TRUE(store.set(kMain, "s_music_on", 0));
    EXPECT_TRUE(store.load(kMain));
    EXPECT_FALSE(store.get(kMain, "s_music_on"));
    EXPECT_EQ(store.get(kMain, "s_sound_on"), Json(0));

    // A file that went away leaves the held copy as it was.
    fs::remove(file());
    EXPECT_FALSE(store.load(kMain));
    EXPECT_EQ(store.get(kMain, "s_sound_on"), Json(0));
}

TEST_F(StoreTest, GetGivesZeroButNotFalseOrNull) {
    write_text(file(), R"({"zero":0,"one_f":1.0,"no":false,"nil":null,"yes":true,"list":[1],"obj":{"a":2}})");
    ASSERT_TRUE(store.load(kMain));
    EXPECT_EQ(store.get(kMain, "zero"), Json(0));
    EXPECT_EQ(store.get(kMain, "one_f"), Json(1));  // compared as numbers
    EXPECT_FALSE(store.get(kMain, "no"));
    EXPECT_FALSE(store.get(kMain, "nil"));
    EXPECT_FALSE(store.get(kMain, "missing"));
    EXPECT_EQ(store.get(kMain, "yes"), Json(true));
    EXPECT_EQ(store.get(kMain, "list"), Json::array({1}));
    EXPECT_EQ(store.get(kMain, "obj"), Json({{"a", 2}}));
    EXPECT_FALSE(store.get("nazwa_save_wc", "zero"));  // another cabinet holds nothing
}

TEST_F(StoreTest, WriteProtocol) {
    // First write: the file holds the keys of that write alone.
    store.write(kMain, {{"s_gra_rodzaj", 1}, {"s_sound_on", 0}});
    EXPECT_EQ(file_json(), Json({{"s_gra_rodzaj", 1}, {"s_sound_on", 0}}));

    // Another screen's values in the file survive a write that does not set them,
    // even when this store's held copy is older than the file.
    write_text(file(), R"({"s_gra_rodzaj":1,"s_sound_on":0,"gole1":3,"wc":[1,{"b":2}]})");
    store.write(kMain, {{"s_gra_rodzaj", 2}});
    store.write(kMain, {{"s_gra_rodzaj", 0}});
    EXPECT_EQ(file_json(),
              Json::parse(R"({"s_gra_rodzaj":0,"s_sound_on":0,"gole1":3,"wc":[1,{"b":2}]})"));

    // Read protocol on a fresh store (a new run) sees the same.
    Store next_run(dir.path);
    ASSERT_TRUE(next_run.read(kMain));
    EXPECT_EQ(next_run.get_int(kMain, "s_sound_on", 0, 1), 0);
    EXPECT_EQ(next_run.get_int(kMain, "gole1", 0, 99), 3);
}

TEST_F(StoreTest, NumbersReadBackAsTheSameValue) {
    const std::vector<double> reals = {0.1, 1.0 / 3, -2.5e-300, 1e300, 123456789.123456789, 418.00000000000006};
    platform::KeyValues kv;
    for (size_t i = 0; i < reals.size(); ++i) kv.emplace_back("r" + std::to_string(i), reals[i]);
    kv.emplace_back("big", 9007199254740993LL);
    store.write(kMain, kv);

    Store next_run(dir.path);
    ASSERT_TRUE(next_run.load(kMain));
    for (size_t i = 0; i < reals.size(); ++i)
        EXPECT_EQ(next_run.get_number(kMain, "r" + std::to_string(i)), reals[i]) << i;
    EXPECT_EQ(next_run.get_int(kMain, "big", 0, 1LL << 60), 9007199254740993LL);

    // No text would bring these back: refused rather than saved as null.
    EXPECT_FALSE(store.set(kMain, "nan", std::nan("")));
    EXPECT_FALSE(store.set(kMain, "inf", INFINITY));
}

// Fault mended: after a failed save the file is missing while a copy is held;
// later writes used to be dropped. They now go to the held copy and are saved
// again, so nothing is lost once the folder can be written.
TEST_F(StoreTest, FailedSaveIsRetriedByTheNextWrite) {
    const fs::path docs = dir.path / "docs";
    fs::create_directory(docs);
    Store s(docs);
    s.write(kMain, {{"a", 1}});
    ASSERT_TRUE(fs::exists(docs / "nazwa_save.txt"));

    // The folder goes, and a plain file takes its place: nothing can be written there.
    fs::remove_all(docs);
    write_text(docs, "not a folder");
    s.write(kMain, {{"b", 2}});
    EXPECT_FALSE(s.save(kMain));
    EXPECT_EQ(s.get(kMain, "b"), Json(2));  // kept in the held copy

    fs::remove(docs);
    fs::create_directory(docs);
    s.write(kMain, {{"c", 3}});
    EXPECT_EQ(Json::parse(read_text(docs / "nazwa_save.txt")), Json({{"a", 1}, {"b", 2}, {"c", 3}}));
}

TEST_F(StoreTest, SaveThatCannotWriteLeavesTheFileAsItWas) {
    // A name whose file fits the folder but whose temporary file's name is
    // too long to be made.
    const std::string longest(245, 'n');
    write_text(dir.path / (longest + ".txt"), R"({"a":1})");
    ASSERT_TRUE(store.load(longest));
    store.set(longest, "a", 2);
    EXPECT_FALSE(store.save(longest));
    EXPECT_EQ(read_text(dir.path / (longest + ".txt")), R"({"a":1})");
    EXPECT_EQ(entries(), std::set<std::string>{longest + ".txt"});

    // A documents folder whose parent is a plain file.
    write_text(dir.path / "plain", "x");
    Store blocked(dir.path / "plain" / "docs");
    EXPECT_TRUE(blocked.create(kMain));
    EXPECT_FALSE(blocked.save(kMain));
}

// Fault mended: a file that is not a JSON object reads as a failed load and is
// kept aside before the next save replaces it, as "<cabinet>.txt.bad" or,
// when an older one is there, the next free "<cabinet>.txt.bad-N".
TEST_F(StoreTest, DamagedFileIsKeptAsideAndTheNextWriteWorks) {
    const std::vector<std::string> damaged = {"not json", "[1,2,3]", R"({"s_sound_on":0,"gole)", "", "42",
                                              R"("text")", R"({"a":NaN})", R"({"a":1} trailing)",
                                              // nested far deeper than any save: would overflow the stack
                                              R"({"s_sound_on":)" + std::string(100000, '[') +
                                                  std::string(100000, ']') + "}"};
    for (const auto& text : damaged) {
        SCOPED_TRACE(text);
        TempFolder d;
        write_text(d.path / "nazwa_save.txt.bad", "an older bad file");
        write_text(d.path / "nazwa_save.txt", text);
        Store s(d.path);
        EXPECT_FALSE(s.load(kMain));
        EXPECT_EQ(read_text(d.path / "nazwa_save.txt"), text);  // a load moves nothing

        s.write(kMain, {{"s_music_on", 0}});
        EXPECT_EQ(read_text(d.path / "nazwa_save.txt.bad"), "an older bad file");
        EXPECT_EQ(read_text(d.path / "nazwa_save.txt.bad-2"), text);
        EXPECT_EQ(Json::parse(read_text(d.path / "nazwa_save.txt")), Json({{"s_music_on", 0}}));
        EXPECT_TRUE(s.load(kMain));
    }
}

// Fault mended: a file that is there but cannot be opened or read (a folder
// in its place, no read permission) was overwritten by the next write with
// only that write's keys. It is kept aside as a damaged file is; when it
// cannot be kept aside, the write fails and leaves it be.
TEST_F(StoreTest, FolderInTheFilesPlaceIsKeptAsideNeverOverwritten) {
    fs::create_directory(file());
    write_text(file() / "inside", "the player's");
    EXPECT_FALSE(store.load(kMain));
    store.write(kMain, {{"s_music_on", 0}});
    EXPECT_EQ(read_text(dir.path / "nazwa_save.txt.bad" / "inside"), "the player's");
    EXPECT_EQ(file_json(), Json({{"s_music_on", 0}}));
}

// Root reads every file, so the run that cannot read it is an unprivileged
// one: where the tests run as root, a child process drops to "nobody".
TEST_F(StoreTest, FileWithoutReadPermissionIsKeptAside) {
    write_text(file(), R"({"gole1":3})");
    fs::permissions(file(), fs::perms::none);
    fs::permissions(dir.path, fs::perms::all);  // the folder stays writable for that user
    const auto [status, told] = unprivileged_child_told({dir.path}, [&](std::string&) {
        if (::access(dir.path.c_str(), W_OK) != 0) return kOutOfReach;
        if (std::ifstream(file()).good()) return kNotHeldBack;
        Store next_run(dir.path);
        if (next_run.load(kMain)) return 1;
        next_run.write(kMain, {{"s_music_on", 1}});
        return 0;
    });
    if (!not_made(status).empty()) GTEST_SKIP() << not_made(status);
    ASSERT_EQ(status, 0) << "the unreadable file loaded";
    fs::permissions(dir.path / "nazwa_save.txt.bad", fs::perms::owner_read);
    EXPECT_EQ(read_text(dir.path / "nazwa_save.txt.bad"), R"({"gole1":3})");
    EXPECT_EQ(file_json(), Json({{"s_music_on", 1}}));
}

// Older kept-aside files under ".bad-2" to ".bad-<last>", their names added to `names`.
void older_kept_files(const fs::path& dir, int last, std::set<std::string>& names) {
    for (int n = 2; n <= last; ++n) {
        const std::string older = "nazwa_save.txt.bad-" + std::to_string(n);
        names.insert(older);
        write_text(dir / older, "older " + std::to_string(n));
    }
}

// A file that cannot be kept aside (every name it could take is in use, a
// non-empty folder among them) stops every save, by itself or through a
// write, and stays as it was: an unreadable folder in its place and a damaged
// regular file alike. What is wrong is said once, as left as it is (nothing
// promises it is kept aside), and the failed saves once.
TEST(StoreCannotKeepAside, TheSaveFailsAndTheFileStays) {
    for (const bool folder : {true, false}) {
        SCOPED_TRACE(folder ? "a folder in the file's place" : "a damaged file");
        TempFolder d;
        const fs::path f = d.path / "nazwa_save.txt";
        const std::string damaged = R"({"gole1":3,"gole2")";
        if (folder) {
            fs::create_directory(f);
            write_text(f / "inside", "the player's");
        } else {
            write_text(f, damaged);
        }
        std::set<std::string> names = {"nazwa_save.txt", "nazwa_save.txt.bad"};
        fs::create_directory(d.path / "nazwa_save.txt.bad");  // older ones, which nothing may replace
        write_text(d.path / "nazwa_save.txt.bad" / "older", "x");
        older_kept_files(d.path, 100, names);  // up to the last name the README gives
        std::string logged;
        log_into(logged);
        Store s(d.path);
        EXPECT_FALSE(s.load(kMain));
        EXPECT_TRUE(s.create(kMain));
        EXPECT_TRUE(s.set(kMain, "s_music_on", 0));
        EXPECT_FALSE(s.save(kMain));
        s.write(kMain, {{"s_music_on", 1}});
        s.write(kMain, {{"s_music_on", 0}});
        platform::set_log_sink({});
        EXPECT_EQ(folder ? read_text(f / "inside") : read_text(f), folder ? "the player's" : damaged);
        EXPECT_EQ(read_text(d.path / "nazwa_save.txt.bad" / "older"), "x");
        EXPECT_EQ(read_text(d.path / "nazwa_save.txt.bad-2"), "older 2");
        EXPECT_EQ(entries_of(d.path), names);
        const std::string fault = folder ? "is a folder, not a file" : "is not a JSON object";
        EXPECT_EQ(logged, "notice: the save file " + f.string() + " " + fault +
                              "; it cannot be kept aside (every name for it is taken), so it is left as it is "
                              "and saves of it fail\n"
                              "notice: cannot save " + f.string() +
                              " (it cannot be kept aside: every name for it is taken); the game's changes are not "
                              "being saved\n");
    }
}

// In a sticky folder (such as /tmp) another user's file cannot be moved by
// anyone but root or the folder's owner: a damaged one is then said as left
// as it is, and the save fails. Only root can give a file to another user.
TEST(StoreCannotKeepAside, AnotherUsersFileInAStickyFolder) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can make a file that is another user's";
    constexpr uid_t kRoot = 0, kAnother = kNobody - 1;
    const struct Case {
        const char* what;
        uid_t folder_owner, file_owner, runner;
        bool kept;
    } cases[] = {
        {"another user's file", kRoot, kAnother, kNobody, false},
        {"the user's own file", kRoot, kNobody, kNobody, true},
        {"another user's file in the user's own folder", kNobody, kAnother, kNobody, true},
        {"another user's file and folder, root running", kAnother, kAnother, kRoot, true},
    };
    const std::string damaged = R"({"gole1":3,"gole2")";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder d;
        const fs::path f = d.path / "nazwa_save.txt";
        write_text(f, damaged);
        ASSERT_EQ(::chmod(d.path.c_str(), 01777), 0);
        ASSERT_EQ(::chown(d.path.c_str(), c.folder_owner, c.folder_owner), 0);
        ASSERT_EQ(::chmod(f.c_str(), 0644), 0);
        ASSERT_EQ(::chown(f.c_str(), c.file_owner, c.file_owner), 0);
        const auto [status, told] = in_child_told([&](std::string& out) {
            if (c.runner != kRoot && !drop_to_nobody()) return kCannotDrop;
            if (::access(d.path.c_str(), W_OK | X_OK) != 0) return kOutOfReach;
            log_into(out);
            Store s(d.path);
            if (s.load(kMain)) return 1;
            s.write(kMain, {{"s_music_on", 0}});
            return 0;
        });
        if (!not_made(status).empty()) GTEST_SKIP() << not_made(status);
        ASSERT_EQ(status, 0) << told;
        if (c.kept) {
            EXPECT_EQ(told, "error: store: " + f.string() + " is not a JSON object; it will be kept aside\n"
                            "info: store: kept the unreadable " + f.string() + " as " + f.string() + ".bad\n");
            EXPECT_EQ(read_text(d.path / "nazwa_save.txt.bad"), damaged);
            EXPECT_EQ(Json::parse(read_text(f)), Json({{"s_music_on", 0}}));
        } else {
            EXPECT_EQ(told, "notice: the save file " + f.string() +
                                " is not a JSON object; it cannot be kept aside (it is another user's, in a folder "
                                "where only owners may move their files), so it is left as it is and saves of it "
                                "fail\n"
                                "notice: cannot save " + f.string() +
                                " (it cannot be kept aside: Operation not permitted); the game's changes are not "
                                "being saved\n");
            EXPECT_EQ(read_text(f), damaged);
            EXPECT_EQ(entries_of(d.path), std::set<std::string>{"nazwa_save.txt"});
        }
    }
}

// With ".bad" and ".bad-2" to ".bad-99" taken, the last name is still free:
// the damaged file is kept there, and the save works.
TEST(StoreDamagedFiles, TheHundredthNameIsTheLastTaken) {
    TempFolder d;
    const fs::path f = d.path / "nazwa_save.txt";
    const std::string damaged = R"({"gole1":3,"gole2")";
    write_text(f, damaged);
    std::set<std::string> names = {"nazwa_save.txt", "nazwa_save.txt.bad", "nazwa_save.txt.bad-100"};
    write_text(d.path / "nazwa_save.txt.bad", "older 1");
    older_kept_files(d.path, 99, names);
    std::string logged;
    log_into(logged);
    Store s(d.path);
    EXPECT_FALSE(s.load(kMain));
    s.write(kMain, {{"s_music_on", 0}});
    platform::set_log_sink({});
    EXPECT_EQ(read_text(d.path / "nazwa_save.txt.bad-100"), damaged);
    EXPECT_EQ(read_text(d.path / "nazwa_save.txt.bad-99"), "older 99");
    EXPECT_EQ(Json::parse(read_text(f)), Json({{"s_music_on", 0}}));
    EXPECT_EQ(entries_of(d.path), names);
    EXPECT_EQ(logged, "error: store: " + f.string() + " is not a JSON object; it will be kept aside\n"
                          "info: store: kept the unreadable " + f.string() + " as " + f.string() + ".bad-100\n");
}

// A write cut short or refused (a full disk, a quota; here a file-size limit)
// fails the save, and the old file stays whole: no cut-off file is renamed
// into place, and no temporary file is left.
TEST_F(StoreTest, ShortOrFailedWriteFailsTheSaveAndKeepsTheOldFile) {
    const std::string old_text = R"({"gole1":3})";
    for (const rlim_t limit : {rlim_t(0), rlim_t(64)}) {
        SCOPED_TRACE(limit);
        write_text(file(), old_text);
        const int status = in_child([&] {
            std::signal(SIGXFSZ, SIG_IGN);  // a write past the limit then fails instead of killing
            const rlimit r{limit, limit};
            if (::setrlimit(RLIMIT_FSIZE, &r) != 0) return 10;
            Store s(dir.path);
            if (!s.load(kMain)) return 11;
            s.set(kMain, "s_long", std::string(1000, 'x'));
            return s.save(kMain) ? 1 : 0;
        });
        EXPECT_EQ(status, 0) << (status == 1 ? "the save said it worked" : "the child could not set up");
        EXPECT_EQ(read_text(file()), old_text);
        EXPECT_EQ(entries(), std::set<std::string>{"nazwa_save.txt"}) << "no temporary file left";
    }
}

// Fault mended: every save used the one temporary name "<cabinet>.txt.tmp",
// so two instances of the game on one folder truncated each other's
// temporary file and renamed an empty one into place. A save now writes a
// temporary file of its own and leaves any other alone.
TEST_F(StoreTest, SaveLeavesAnotherInstancesTemporaryFileAlone) {
    const std::string theirs = R"({"s_sound_on":0,"gole1":2})";
    write_text(dir.path / "nazwa_save.txt.tmp", theirs);  // the other window's, written and flushed
    for (int i = 0; i < 3; ++i) store.write(kMain, {{"s_music_on", i}});
    EXPECT_EQ(read_text(dir.path / "nazwa_save.txt.tmp"), theirs);
    EXPECT_EQ(file_json(), Json({{"s_music_on", 2}}));
    EXPECT_EQ(entries(), (std::set<std::string>{"nazwa_save.txt", "nazwa_save.txt.tmp"}));

    // Two stores on one folder, writing in turn: each file read is whole.
    Store other(dir.path);
    for (int i = 0; i < 20; ++i) {
        (i % 2 ? other : store).write(kMain, {{"n", i}});
        Store reader(dir.path);
        ASSERT_TRUE(reader.load(kMain)) << i;
        EXPECT_EQ(reader.get_int(kMain, "n", 0, 99), i);
    }
}

// Values nested as deep as a tournament could ever want still load.
TEST_F(StoreTest, NestedValuesLoad) {
    std::string deep = "1";
    for (int i = 0; i < 30; ++i) deep = (i % 2 ? R"({"k":)" : "[") + deep + (i % 2 ? "}" : "]");
    write_text(file(), R"({"g":)" + deep + "}");
    ASSERT_TRUE(store.load(kMain));
    EXPECT_EQ(store.get(kMain, "g"), Json::parse(deep));
}

TEST_F(StoreTest, DamagedFileLeavesTheHeldCopyAlone) {
    store.write(kMain, {{"a", 1}, {"b", 2}});
    write_text(file(), "{garbage");
    EXPECT_FALSE(store.load(kMain));
    EXPECT_EQ(store.get(kMain, "a"), Json(1));
    // The write goes on from the held copy; the damaged text is kept.
    store.write(kMain, {{"b", 5}});
    EXPECT_EQ(file_json(), Json({{"a", 1}, {"b", 5}}));
    EXPECT_EQ(read_text(dir.path / "nazwa_save.txt.bad"), "{garbage");
}

// Fault mended: a value of the wrong type reads as missing, and a count or an
// index only within its range.
TEST_F(StoreTest, TypedReadsTreatWrongValuesAsMissing) {
    struct Case {
        const char* json;
        std::optional<double> number;
        std::optional<long long> in_1_16;
        std::optional<long long> whole;  // any long long
    };
    const auto none = std::nullopt;
    const std::vector<Case> cases = {
        {"3", 3, 3, 3},
        {"3.0", 3, 3, 3},
        {"16", 16, 16, 16},
        {"3.5", 3.5, none, none},
        {"0", 0, none, 0},
        {"17", 17, none, 17},
        {"-1", -1, none, -1},
        {"-9.2e18", -9.2e18, none, -9200000000000000000LL},
        {"9.3e18", 9.3e18, none, none},
        {"1e300", 1e300, none, none},
        {"18446744073709551615", 18446744073709551615.0, none, none},
        {R"("3")", none, none, none},
        {"true", none, none, none},
        {"false", none, none, none},
        {"null", none, none, none},
        {"[3]", none, none, none},
        {R"({"n":3})", none, none, none},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        write_text(file(), std::string(R"({"k":)") + c.json + "}");
        ASSERT_TRUE(store.load(kMain));
        EXPECT_EQ(store.get_number(kMain, "k"), c.number);
        EXPECT_EQ(store.get_int(kMain, "k", 1, 16), c.in_1_16);
        EXPECT_EQ(store.get_int(kMain, "k", LLONG_MIN, LLONG_MAX), c.whole);
    }
    EXPECT_FALSE(store.get_number(kMain, "missing"));
    EXPECT_FALSE(store.get_int(kMain, "missing", 0, 1));
}

TEST_F(StoreTest, NamesThatCouldLeaveTheFolderAreRefused) {
    std::vector<std::string> logged;
    platform::set_log_sink([&](const std::string&, const std::string& m) { logged.push_back(m); });
    const fs::path docs = dir.path / "docs";
    fs::create_directory(docs);
    write_text(dir.path / "x.txt", R"({"a":1})");  // what "../x" would reach
    Store s(docs);
    for (const std::string name : {"../x", "a/b", "", ".", "..", "x.txt", "a b", "/tmp/x"}) {
        SCOPED_TRACE(name);
        logged.clear();
        EXPECT_FALSE(Store::valid_name(name));
        EXPECT_FALSE(s.load(name));
        EXPECT_FALSE(s.create(name));
        EXPECT_FALSE(s.set(name, "a", 2));
        EXPECT_FALSE(s.get(name, "a"));
        EXPECT_FALSE(s.save(name));
        s.write(name, {{"a", 2}});
        EXPECT_FALSE(logged.empty());
    }
    platform::set_log_sink({});
    EXPECT_TRUE(fs::is_empty(docs));
    EXPECT_EQ(read_text(dir.path / "x.txt"), R"({"a":1})");
    for (const std::string name : {"nazwa_save", "nazwa_save_wc", "A-9_z"}) EXPECT_TRUE(Store::valid_name(name));
}

// Fault mended: a save killed midway left its temporary file for good, and
// they piled up. At start-up the game removes its own temporary files left
// by an earlier run, and nothing else: no cabinet, no .bad, no file of
// another name, and no temporary file young enough that another running
// instance may still be writing it.
TEST(StoreLeftTemporaries, GoAtStartUpAndNothingElseDoes) {
    TempFolder docs;
    const auto now = fs::file_time_type::clock::now();
    const struct {
        const char* name;
        int age_s;
        bool removed;
    } files[] = {
        {"nazwa_save.txt.tmp-a1B2c3", 120, true},
        {"nazwa_save_wc.txt.tmp-ZZZZZZ", 3600, true},
        {"nazwa_save.txt.tmp-young1", 50, false},  // may be another instance's save under way
        {"nazwa_save.txt", 120, false},
        {"nazwa_save.txt.bad", 120, false},
        {"nazwa_save.txt.tmp", 120, false},  // names the game does not make
        {"nazwa_save.txt.tmp-a1B2c", 120, false},
        {"nazwa_save.txt.tmp-a1B2c3.txt", 120, false},
        {"notes.tmp-a1B2c3", 120, false},
        {"my save.txt.tmp-a1B2c3", 120, false},
    };
    for (const auto& f : files) {
        write_text(docs.path / f.name, R"({"s_sound_on":0})");
        fs::last_write_time(docs.path / f.name, now - std::chrono::seconds(f.age_s));
    }
    const fs::path folder = docs.path / "nazwa_save.txt.tmp-folder";
    fs::create_directory(folder);
    fs::last_write_time(folder, now - std::chrono::hours(1));

    platform::HeadlessOptions o;
    o.documents = docs.path;
    platform::Headless start(o);
    for (const auto& f : files) EXPECT_EQ(fs::exists(docs.path / f.name), !f.removed) << f.name;
    EXPECT_TRUE(fs::is_directory(folder));
}

// Fault mended: a documents folder out of reach was taken for an unreadable
// save file ("it will be kept as .bad", though nothing was), and every save
// said it could not write. The game says once what is wrong with the folder
// and that it plays without saving, then plays on from the menus into a
// match and out, and leaves every file as it found it. A save file there that
// cannot be read is said once too, as left as it is: nothing can be kept aside.
TEST(StoreFolderOutOfReach, SaidOnceAndTheGamePlaysOnWithoutSaving) {
    const std::string settings = R"({"s_sound_on":0,"s_music_on":0})";
    const std::string damaged = R"({"s_sound_on":0,"s_mu)";
    constexpr fs::perms read_only = fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                    fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec;
    constexpr fs::perms exec = fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
    enum class Place { folder, file, under_file };  // where the folder's path leads
    enum class Saved { settings, damaged, unreadable, folder };  // what lies at the save file's path
    struct Case {
        const char* what;
        Place place;
        fs::perms perms;  // of the folder, when it is one
        Saved saved;
        const char* fault;
        const char* file_fault;  // the save file's, when one is said
        bool settings_read;
    } cases[] = {
        {"cannot be read", Place::folder, fs::perms::none, Saved::settings, "cannot be read (Permission denied)",
         nullptr, false},
        {"read-only", Place::folder, read_only, Saved::settings, "cannot be written (Permission denied)", nullptr,
         true},
        {"a file", Place::file, {}, Saved::settings, "is a file, not a folder", nullptr, false},
        {"under a file", Place::under_file, {}, Saved::settings, "cannot be made (Not a directory)", nullptr, false},
        {"read-only, the save file damaged", Place::folder, read_only, Saved::damaged,
         "cannot be written (Permission denied)", "is not a JSON object", false},
        {"read-only, the save file unreadable", Place::folder, read_only, Saved::unreadable,
         "cannot be written (Permission denied)", "cannot be read (Permission denied)", false},
        {"read-only, a folder in the save file's place", Place::folder, read_only, Saved::folder,
         "cannot be written (Permission denied)", "is a folder, not a file", false},
    };
    const ReadableAssets assets;
    std::string skipped;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder dir;
        fs::permissions(dir.path, fs::perms::all);  // in reach of the unprivileged child
        fs::path docs = dir.path / "docs";
        fs::path kept = docs / "nazwa_save.txt";  // the one file there, which must stay as it is
        if (c.place == Place::file) {
            kept = docs;
        } else if (c.place == Place::under_file) {
            kept = dir.path / "plain";
            docs = kept / "docs";
        } else {
            fs::create_directory(docs);
        }
        const fs::path save_file = docs / "nazwa_save.txt";
        std::string kept_text = c.place == Place::folder ? settings : "the player's";
        if (c.saved == Saved::damaged) kept_text = damaged;
        if (c.saved == Saved::folder) {
            fs::create_directory(kept);
            kept /= "inside";
        }
        write_text(kept, kept_text);
        fs::permissions(kept, c.saved == Saved::unreadable ? fs::perms::none : read_only & ~exec);
        if (c.place == Place::folder) fs::permissions(docs, c.perms);

        const auto [status, told] = unprivileged_child_told({dir.path, assets.images()}, [&](std::string& out) {
            const bool read_only_made = c.perms != read_only || ::access(docs.c_str(), W_OK) != 0;
            const bool unreadable_made = c.saved != Saved::unreadable || ::access(kept.c_str(), R_OK) != 0;
            const bool shut_made = c.place != Place::folder || c.perms != fs::perms::none ||
                                   ::access(docs.c_str(), X_OK) != 0;
            if (!read_only_made || !unreadable_made || !shut_made) return kNotHeldBack;
            Game g(logged_game_options(docs, assets, out));
            platform::Headless& h = g.h;
            g.start_menu();
            out += std::string("settings ") + (h.button("sound_off") ? "read" : "fresh") + "\n";
            for (int i = 0; i < 3; ++i) {  // a save each
                if (!h.press("sound_on")) h.press("sound_off");
            }
            for (const char* b : {"hvh", "bra", "nex", "jap", "nex"}) {
                h.press(b);
                g.settle();
            }
            out += "on " + h.scene() + "\n";
            for (const char* b : {"buttonLG_wcisniety", "buttonPG_wcisniety", "buttonLN_wcisniety"}) {
                h.press(b);
                h.advance(500);
            }
            h.key("back");  // the match saves itself as it is left
            g.settle();
            out += "on " + h.scene() + "\n";
            h.suspend();
            h.exit();
            return 0;
        });
        if (!not_made(status).empty()) {
            skipped += std::string(skipped.empty() ? "" : "; ") + c.what + ": " + not_made(status);
        } else {
            ASSERT_EQ(status, 0) << told;
            const std::string file_line =
                c.file_fault ? "notice: the save file " + save_file.string() + " " + c.file_fault +
                                   "; it is left as it is\n"
                             : "";
            EXPECT_EQ(told, "notice: the documents folder " + docs.string() + " " + c.fault +
                                "; playing without saving\n" + file_line +
                                "settings " + (c.settings_read ? "read" : "fresh") + "\n"
                                "on scenes.game\n"
                                "on scenes.pause\n");
        }
        fs::permissions(dir.path, fs::perms::owner_all);
        if (fs::is_directory(docs)) {
            fs::permissions(docs, fs::perms::owner_all);
            EXPECT_EQ(entries_of(docs), std::set<std::string>{"nazwa_save.txt"});
        }
        fs::permissions(kept, fs::perms::owner_read);
        EXPECT_EQ(read_text(kept), kept_text);
    }
    if (!skipped.empty()) GTEST_SKIP() << skipped;
}

// Presses the sound toggle `times` times, then tells what the file holds of it.
void toggle_sound(Game& g, std::string& out, int times) {
    for (int i = 0; i < times; ++i) {
        if (!g.h.press("sound_on")) g.h.press("sound_off");
    }
    const Json saved = g.save();
    out += "file " + (saved.is_object() ? saved.value("s_sound_on", Json()).dump() : "none") + "\n";
}

// A save that fails while the game runs (a full disk, here a file-size limit;
// a folder that stops taking files) is said once for each spell of failures,
// with its reason, and said again when saves worked in between.
TEST(StoreSaveFails, SaidOncePerSpellWithItsReason) {
    struct Case {
        const char* what;
        const char* reason;
        // Makes saves in `docs` fail or work again; false when that cannot be made.
        bool (*make)(const fs::path& docs, bool failing);
    } cases[] = {
        {"a full disk", "File too large",
         [](const fs::path&, bool failing) {
             rlimit r{};
             if (::getrlimit(RLIMIT_FSIZE, &r) != 0) return false;
             r.rlim_cur = failing ? 0 : r.rlim_max;
             return ::setrlimit(RLIMIT_FSIZE, &r) == 0;
         }},
        {"a folder that stops taking files", "Permission denied",
         [](const fs::path& docs, bool failing) {
             return ::chmod(docs.c_str(), failing ? 0555 : 0755) == 0 && (::access(docs.c_str(), W_OK) != 0) == failing;
         }},
    };
    const ReadableAssets assets;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder dir;
        fs::permissions(dir.path, fs::perms::all);  // in reach of the unprivileged child
        const fs::path docs = dir.path / "docs";
        const auto [status, told] = unprivileged_child_told({dir.path, assets.images()}, [&](std::string& out) {
            std::signal(SIGXFSZ, SIG_IGN);  // a write past the limit then fails instead of killing
            fs::create_directory(docs);     // the child's own, so that it can take its rights away
            Game g(logged_game_options(docs, assets, out));
            g.start_menu();
            toggle_sound(g, out, 1);
            for (const bool failing : {true, false, true}) {
                if (!c.make(docs, failing)) return kNotHeldBack;
                out += failing ? "-- failing\n" : "-- working\n";
                toggle_sound(g, out, failing ? 2 : 1);
            }
            c.make(docs, false);
            return 0;
        });
        std::error_code ec;
        fs::permissions(docs, fs::perms::owner_all, ec);
        if (!not_made(status).empty()) GTEST_SKIP() << not_made(status);
        ASSERT_EQ(status, 0) << told;
        const std::string said = "notice: cannot save " + (docs / "nazwa_save.txt").string() + " (" + c.reason +
                                 "); the game's changes are not being saved\n";
        EXPECT_EQ(told, "file 0\n"
                        "-- failing\n" + said + "file 0\n"
                        "-- working\n"
                        "file 1\n"
                        "-- failing\n" + said + "file 1\n");
    }
}

// A folder that takes no files at start-up is said by the folder's line, and
// the saves then fail quietly; once it takes them and a save works, saves
// that fail again are a new spell, said with their reason.
TEST(StoreSaveFails, AfterTheFoldersLineASaveThatWorksEndsItsSilence) {
    const ReadableAssets assets;
    TempFolder dir;
    fs::permissions(dir.path, fs::perms::all);  // in reach of the unprivileged child
    const fs::path docs = dir.path / "docs";
    const auto [status, told] = unprivileged_child_told({dir.path, assets.images()}, [&](std::string& out) {
        fs::create_directory(docs);  // the child's own, so that it can take its rights away
        auto writable = [&](bool yes) {
            return ::chmod(docs.c_str(), yes ? 0755 : 0555) == 0 && (::access(docs.c_str(), W_OK) == 0) == yes;
        };
        if (!writable(false)) return kNotHeldBack;
        Game g(logged_game_options(docs, assets, out));
        g.start_menu();
        toggle_sound(g, out, 2);
        for (const bool failing : {false, true}) {
            if (!writable(!failing)) return kNotHeldBack;
            out += failing ? "-- failing\n" : "-- working\n";
            toggle_sound(g, out, failing ? 2 : 1);
        }
        writable(true);
        return 0;
    });
    std::error_code ec;
    fs::permissions(docs, fs::perms::owner_all, ec);
    if (!not_made(status).empty()) GTEST_SKIP() << not_made(status);
    ASSERT_EQ(status, 0) << told;
    EXPECT_EQ(told, "notice: the documents folder " + docs.string() +
                        " cannot be written (Permission denied); playing without saving\n"
                        "file none\n"
                        "-- working\n"
                        "file 0\n"
                        "-- failing\n"
                        "notice: cannot save " + (docs / "nazwa_save.txt").string() +
                        " (Permission denied); the game's changes are not being saved\n"
                        "file 0\n");
}

// Each damaged save file found at a launch is kept aside by the first save
// from the screens under a name of its own: a later one never replaces it.
TEST(StoreDamagedFiles, EachIsKeptUnderANameOfItsOwn) {
    TempFolder docs;
    const std::vector<std::string> damaged = {R"({"s_sound_on":0,"gole)", "[1,2,3]", "not json"};
    for (const std::string& text : damaged) {
        write_text(docs.path / "nazwa_save.txt", text);
        platform::HeadlessOptions o;
        o.documents = docs.path;
        Game g(o);
        g.start_menu();
        ASSERT_TRUE(g.h.press("sound_on"));  // the damaged file read as no settings: sound on
        g.h.exit();
    }
    EXPECT_EQ(read_text(docs.path / "nazwa_save.txt.bad"), damaged[0]);
    EXPECT_EQ(read_text(docs.path / "nazwa_save.txt.bad-2"), damaged[1]);
    EXPECT_EQ(read_text(docs.path / "nazwa_save.txt.bad-3"), damaged[2]);
    EXPECT_EQ(Json::parse(read_text(docs.path / "nazwa_save.txt")).value("s_sound_on", -1), 0);
    EXPECT_EQ(entries_of(docs.path), (std::set<std::string>{"nazwa_save.txt", "nazwa_save.txt.bad",
                                                            "nazwa_save.txt.bad-2", "nazwa_save.txt.bad-3"}));
}

TEST(StoreNoFolder, AnEmptyFolderMeansSavingIsOff) {
    Store s{fs::path()};
    s.write(kMain, {{"a", 1}});
    EXPECT_FALSE(s.load(kMain));
    EXPECT_FALSE(s.save(kMain));
}

// The per-user folder as SDL laid it out, made where it is missing; where it
// cannot be made, none, with the reason.
TEST(StoreDefaultFolder, IsSdlsPerUserFolder) {
    TempFolder home;
    { std::ofstream(home.path / "file") << "x"; }
    const char* old = std::getenv("XDG_DATA_HOME");
    const std::string saved = old ? old : "";
    auto folder_under = [](const fs::path& data, std::string& why) {
        setenv("XDG_DATA_HOME", data.c_str(), 1);
        return platform::default_documents_folder("tf-test-org", "tf-test-app", why);
    };
    std::string why;
    const fs::path p = folder_under(home.path, why);
    EXPECT_EQ(p, home.path / "tf-test-org" / "tf-test-app" / "");
    EXPECT_TRUE(fs::is_directory(p));
    EXPECT_EQ(why, "");
    EXPECT_EQ(folder_under(home.path / "file", why), fs::path());
    EXPECT_NE(why, "");
    if (old) setenv("XDG_DATA_HOME", saved.c_str(), 1); else unsetenv("XDG_DATA_HOME");
}


// Sets an environment variable (unsets it for nullptr) until the end of the scope.
struct ScopedEnv {
    std::string name;
    std::optional<std::string> was;
    ScopedEnv(const char* n, const char* value) : name(n) {
        if (const char* old = std::getenv(n)) was = old;
        set(value);
    }
    ~ScopedEnv() { set(was ? was->c_str() : nullptr); }
    void set(const char* value) const {
        if (value) {
            ::setenv(name.c_str(), value, 1);
        } else {
            ::unsetenv(name.c_str());
        }
    }
};

// An empty or relative XDG_DATA_HOME or HOME counts as not set: a relative
// one would be taken from the working folder and an empty HOME from the root.
// Without either, there is no folder, with the reason, and nothing is made.
TEST(StoreDefaultFolder, EmptyOrRelativeVariablesCountAsNotSet) {
    TempFolder base, work;
    const std::string org = base.path.filename().string();  // unique: nothing else of this name anywhere
    const std::string data = (base.path / "data").string(), home = (base.path / "home").string();
    const std::string in_data = data + "/" + org + "/tf-test-app/";
    const std::string in_home = home + "/.local/share/" + org + "/tf-test-app/";
    using Var = std::optional<std::string>;  // nullopt: not set
    const struct Case {
        const char* what;
        Var xdg, home;
        std::string folder, why;
    } cases[] = {
        {"XDG_DATA_HOME", data, home, in_data, ""},
        {"XDG_DATA_HOME ending in /", data + "/", std::nullopt, in_data, ""},
        {"HOME", std::nullopt, home, in_home, ""},
        {"HOME ending in /", std::nullopt, home + "/", in_home, ""},
        {"empty XDG_DATA_HOME", "", home, in_home, ""},
        {"relative XDG_DATA_HOME", "data", home, in_home, ""},
        {"empty HOME", std::nullopt, "", "", "XDG_DATA_HOME is not set and HOME is empty"},
        {"relative HOME", "", "home", "", "XDG_DATA_HOME is empty and HOME is relative (\"home\")"},
        {"neither", "data", std::nullopt, "", "XDG_DATA_HOME is relative (\"data\") and HOME is not set"},
    };
    const fs::path was_in = fs::current_path();
    ASSERT_EQ(::chdir(work.path.c_str()), 0);
    const bool local_was = fs::exists("/.local");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ScopedEnv xdg("XDG_DATA_HOME", c.xdg ? c.xdg->c_str() : nullptr);
        const ScopedEnv h("HOME", c.home ? c.home->c_str() : nullptr);
        std::string why;
        const fs::path folder = platform::default_documents_folder(org, "tf-test-app", why);
        EXPECT_EQ(folder.string(), c.folder);
        EXPECT_EQ(why, c.why);
        if (!c.folder.empty()) {
            EXPECT_TRUE(fs::is_directory(folder));
            const std::string first_made = c.folder == in_data ? data : home + "/.local";
            struct stat st {};
            EXPECT_EQ(::stat(first_made.c_str(), &st), 0);
            EXPECT_EQ(st.st_mode & 0777, 0700u) << "for this user alone";
            fs::remove_all(c.folder == in_data ? data : home);
        }
        EXPECT_TRUE(fs::is_empty(work.path)) << "made in the working folder";
        // Where the root would have taken them: not there, and gone if they were.
        for (const fs::path& stray : {fs::path("/") / org, fs::path("/.local/share") / org}) {
            EXPECT_FALSE(fs::exists(stray)) << stray;
            std::error_code ec;
            fs::remove_all(stray, ec);
        }
        if (!local_was) {
            std::error_code ec;
            fs::remove("/.local/share", ec);
            fs::remove("/.local", ec);
        }
    }
    ASSERT_EQ(::chdir(was_in.c_str()), 0);
}

}  // namespace
