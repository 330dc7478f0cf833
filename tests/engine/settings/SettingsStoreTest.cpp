/*
 * Exercises SettingsStore against real SQLite files in a temporary directory, and against its
 * in-memory form. Most tests write through the current store, close it and open the same path
 * again, so that what they read has been through the file. There is one current store at a time,
 * reached through static calls, which is why tests close or replace it explicitly. Warnings are
 * captured in logs_ and counted, since falling back to memory or setting a damaged file aside must
 * be reported once and normal use must be silent.
 */
#include "engine/settings/SettingsStore.h"
#include "engine/base/Log.h"
#include "engine/settings/SqliteDatabase.h"
#include "engine/settings/SqliteStatement.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Gives each test an empty directory and a log sink, and undoes both afterwards. The store and the
// sink are global, so anything left behind would leak into the next test.
class SettingsStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id and the test name together keep test processes that run side by side out
        // of each other's files.
        dir_ = fs::temp_directory_path() /
               ("morvane-settings-" + std::to_string(getpid()) + "-" + info->name());
        // A run that was killed may have left a directory under the same name, so it is emptied
        // first.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        Log::setSink([this](LogLevel level, const std::string& text) {
            // Lower levels are dropped, so the tests can count warnings without being upset by
            // informational lines.
            if (level >= LogLevel::Warning) {
                logs_.push_back(text);
            }
        });
    }
    void TearDown() override {
        // The store is closed before its files are deleted, and while the sink can still record
        // what closing logs. The sink holds a pointer to this fixture, so it has to be removed
        // before the fixture is destroyed.
        SettingsStore::close();
        Log::setSink(nullptr);
        fs::remove_all(dir_);
    }
    std::string file(const std::string& name = "settings.db") const { return dir_ / name; }
    static void writeBytes(const std::string& path, const std::string& bytes) {
        // The stream is a temporary, so it is flushed and closed at the end of the statement and
        // the bytes are in the file when the function returns. Existing content is replaced.
        std::ofstream(path, std::ios::binary) << bytes;
    }
    static std::string readBytes(const std::string& path) {
        // A file that can't be opened reads as an empty string, so a missing file shows up as a
        // mismatch in the caller's comparison.
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    fs::path dir_;
    std::vector<std::string> logs_;
};

// A value written one way and what every kind reads back; nullopt means "the caller's
// default", which each read checks with two different defaults.
struct CrossKindCase {
    // Shown in the failure trace. The write function must use the key "k", because that is the key
    // expectReads() looks at.
    const char* label;
    std::function<void(SettingsStore&)> write;
    std::optional<int> asInt;
    std::optional<double> asDouble;
    std::optional<bool> asBool;
    std::optional<std::string> asString;
};

const std::vector<CrossKindCase>& crossKindCases() {
    // The rows pin down the conversions. 2147483648.5 is past the int range and clamps to INT_MAX,
    // while -2.75 is cut to -2. 0.5 reads as int 0 yet as true, so the bool comes from the stored
    // value and not from its int form. Text counts as a number when all of it parses apart from
    // padding: " -3.5 " does, "12abc" does not. "TRUE" and "false" have a meaning for bool reads
    // but not for numeric ones.
    static const std::vector<CrossKindCase> cases = {
        {"int", [](SettingsStore& s) { s.setIntegerForKey("k", 42); }, 42, 42.0, true, "42"},
        {"zero int", [](SettingsStore& s) { s.setIntegerForKey("k", 0); }, 0, 0.0, false, "0"},
        {"negative int", [](SettingsStore& s) { s.setIntegerForKey("k", INT_MIN); }, INT_MIN,
         double(INT_MIN), true, "-2147483648"},
        {"double", [](SettingsStore& s) { s.setDoubleForKey("k", 2.75); }, 2, 2.75, true, "2.75"},
        {"negative double truncates toward zero",
         [](SettingsStore& s) { s.setDoubleForKey("k", -2.75); }, -2, -2.75, true, "-2.75"},
        {"huge double clamps", [](SettingsStore& s) { s.setDoubleForKey("k", 1e300); }, INT_MAX,
         1e300, true, "1e+300"},
        {"huge negative double clamps", [](SettingsStore& s) { s.setDoubleForKey("k", -1e300); },
         INT_MIN, -1e300, true, "-1e+300"},
        {"double just past int range",
         [](SettingsStore& s) { s.setDoubleForKey("k", 2147483648.5); }, INT_MAX, 2147483648.5,
         true, "2147483648.5"},
        {"zero double", [](SettingsStore& s) { s.setDoubleForKey("k", 0.0); }, 0, 0.0, false, "0"},
        {"float", [](SettingsStore& s) { s.setFloatForKey("k", 0.5f); }, 0, 0.5, true, "0.5"},
        {"true", [](SettingsStore& s) { s.setBoolForKey("k", true); }, 1, 1.0, true, "1"},
        {"false", [](SettingsStore& s) { s.setBoolForKey("k", false); }, 0, 0.0, false, "0"},
        {"numeric text", [](SettingsStore& s) { s.setStringForKey("k", "17"); }, 17, 17.0, true,
         "17"},
        {"padded real text", [](SettingsStore& s) { s.setStringForKey("k", " -3.5 "); }, -3, -3.5,
         true, " -3.5 "},
        {"exponent text", [](SettingsStore& s) { s.setStringForKey("k", "1e3"); }, 1000, 1000.0,
         true, "1e3"},
        {"leading zeros stay text", [](SettingsStore& s) { s.setStringForKey("k", "007"); }, 7, 7.0,
         true, "007"},
        {"text past int range", [](SettingsStore& s) { s.setStringForKey("k", "99999999999"); },
         INT_MAX, 99999999999.0, true, "99999999999"},
        {"zero text", [](SettingsStore& s) { s.setStringForKey("k", "0"); }, 0, 0.0, false, "0"},
        {"word true", [](SettingsStore& s) { s.setStringForKey("k", "TRUE"); }, std::nullopt,
         std::nullopt, true, "TRUE"},
        {"word false", [](SettingsStore& s) { s.setStringForKey("k", "false"); }, std::nullopt,
         std::nullopt, false, "false"},
        {"plain text", [](SettingsStore& s) { s.setStringForKey("k", "abc"); }, std::nullopt,
         std::nullopt, std::nullopt, "abc"},
        {"number then junk", [](SettingsStore& s) { s.setStringForKey("k", "12abc"); },
         std::nullopt, std::nullopt, std::nullopt, "12abc"},
        {"nan text", [](SettingsStore& s) { s.setStringForKey("k", "nan"); }, std::nullopt,
         std::nullopt, std::nullopt, "nan"},
        {"empty text", [](SettingsStore& s) { s.setStringForKey("k", ""); }, std::nullopt,
         std::nullopt, std::nullopt, ""},
        {"missing", [](SettingsStore&) {}, std::nullopt, std::nullopt, std::nullopt, std::nullopt},
        {"deleted", [](SettingsStore& s) { s.setIntegerForKey("k", 5), s.deleteValueForKey("k"); },
         std::nullopt, std::nullopt, std::nullopt, std::nullopt},
        {"last write's kind wins",
         [](SettingsStore& s) { s.setStringForKey("k", "x"), s.setDoubleForKey("k", 1.5); }, 1, 1.5,
         true, "1.5"},
    };
    return cases;
}

// Reads "k" as every kind and compares with the row. Where the default is expected, it reads twice
// with different defaults, since a fixed wrong result could happen to equal one of them.
void expectReads(const SettingsStore& s, const CrossKindCase& c) {
    SCOPED_TRACE(c.label);
    if (c.asInt) {
        // No row expects -7, so a read that wrongly fell back to the default can't pass.
        EXPECT_EQ(s.getIntegerForKey("k", -7), *c.asInt);
    } else {
        EXPECT_EQ(s.getIntegerForKey("k", -7), -7);
        EXPECT_EQ(s.getIntegerForKey("k", 9), 9);
    }
    if (c.asDouble) {
        EXPECT_DOUBLE_EQ(s.getDoubleForKey("k", -0.25), *c.asDouble);
    } else {
        EXPECT_EQ(s.getDoubleForKey("k", -0.25), -0.25);
        EXPECT_EQ(s.getDoubleForKey("k", 8.5), 8.5);
    }
    if (c.asBool) {
        // A bool has two values, so a single read could match by way of its default. The answer
        // has to be the same under both.
        EXPECT_EQ(s.getBoolForKey("k", true), *c.asBool);
        EXPECT_EQ(s.getBoolForKey("k", false), *c.asBool);
    } else {
        EXPECT_TRUE(s.getBoolForKey("k", true));
        EXPECT_FALSE(s.getBoolForKey("k", false));
    }
    if (c.asString) {
        EXPECT_EQ(s.getStringForKey("k", "dflt"), *c.asString);
    } else {
        EXPECT_EQ(s.getStringForKey("k", "dflt"), "dflt");
    }
    // Whatever is stored can be read as a string, even empty text, so a row without a string is
    // one where the key does not exist.
    EXPECT_EQ(s.hasKey("k"), c.asString.has_value());
}

TEST_F(SettingsStoreTest, ValuesReadAcrossKindsInMemoryAndAfterReopeningTheFile) {
    for (const CrossKindCase& c : crossKindCases()) {
        c.write(*SettingsStore::openInMemory());
        // Goes through getInstance() to show that openInMemory() has made its store the current
        // one.
        expectReads(*SettingsStore::getInstance(), c);

        // Removes the file of the previous row, whose "k" would otherwise still be there for the
        // "missing" row to find.
        fs::remove(file());
        SettingsStore* stored = SettingsStore::open(file());
        ASSERT_TRUE(stored->isFileBacked());
        c.write(*stored);
        SettingsStore::close();
        // A new store reads the file itself: the kinds must have survived in SQLite.
        expectReads(*SettingsStore::open(file()), c);
        SettingsStore::close();
    }
    // The streamed part is evaluated on failure alone, so front() is not called on an empty
    // vector.
    EXPECT_TRUE(logs_.empty()) << logs_.front();
}

TEST_F(SettingsStoreTest, ValuesSurviveClosingAndReopening) {
    SettingsStore* s = SettingsStore::open(file());
    EXPECT_EQ(s->getPath(), file());
    s->setIntegerForKey("coins", 1250);
    s->setBoolForKey("sound", false);
    s->setDoubleForKey("volume", 0.35);
    s->setStringForKey("player", "Ada");
    s->setIntegerForKey("gone", 3);
    s->deleteValueForKey("gone");
    s->setIntegerForKey("coins", 1300); // an overwrite, not a second row
    SettingsStore::close();

    s = SettingsStore::open(file());
    // Five keys were written and "gone" was deleted, which leaves four. The second write to
    // "coins" must not add one.
    EXPECT_EQ(s->size(), 4u);
    EXPECT_EQ(s->getIntegerForKey("coins"), 1300);
    EXPECT_FALSE(s->getBoolForKey("sound", true));
    EXPECT_DOUBLE_EQ(s->getDoubleForKey("volume"), 0.35);
    EXPECT_EQ(s->getStringForKey("player"), "Ada");
    EXPECT_FALSE(s->hasKey("gone"));

    // Reopening while another store is current hands the file over cleanly.
    s->setIntegerForKey("coins", 1400);
    // The store that wrote 1400 is still open here, so open() itself has to replace it without
    // losing that write.
    EXPECT_EQ(SettingsStore::open(file())->getIntegerForKey("coins"), 1400);
    EXPECT_TRUE(logs_.empty());
}

// Looks at the table directly, past the store's own reading code, to fix both the moment of
// writing and the SQLite type of each value.
TEST_F(SettingsStoreTest, EveryChangeIsCommittedAtOnceWithItsOwnKind) {
    SettingsStore* s = SettingsStore::open(file());
    s->setIntegerForKey("level", 12);
    s->setBoolForKey("music", true);
    s->setDoubleForKey("speed", 1.5);
    s->setStringForKey("deck", "classic");
    s->setStringForKey("gone", "soon");
    s->deleteValueForKey("gone");

    // A second connection sees every change while the store is still open.
    SqliteDatabase db;
    ASSERT_TRUE(db.open(file()));
    // Declared after the connection, so it is destroyed before it. A SQLite statement should be
    // finalized before its connection is closed.
    SqliteStatement rows;
    // typeof() shows how SQLite holds the value: a bool is kept as integer 1, and 1.5 as a real.
    // The ordering by key makes the list comparable as a whole.
    ASSERT_TRUE(rows.prepare(db.handle(), "SELECT key, typeof(value), value FROM settings "
                                          "ORDER BY key"));
    std::vector<std::string> seen;
    while (rows.step()) {
        seen.push_back(rows.columnText(0) + ":" + rows.columnText(1) + ":" + rows.columnText(2));
    }
    // step() returning false ends the loop. This confirms that it ended because the rows ran out.
    EXPECT_TRUE(rows.done());
    EXPECT_EQ(seen, (std::vector<std::string>{"deck:text:classic", "level:integer:12",
                                              "music:integer:1", "speed:real:1.5"}));
}

TEST_F(SettingsStoreTest, KeysAndValuesWithQuotesAndSqlAreStoredLiterally) {
    // The length of 10 is given for the key with the zero byte because a plain literal would stop
    // after "nul". The empty key and a non-ASCII key are valid too.
    const std::vector<std::string> keys = {
        "it's",  "say \"hi\"", "'; DROP TABLE settings; --",   "a' OR '1'='1",
        "?1",    "%_*",        std::string("nul\0inside", 10), "",
        "ключ ✓"};
    SettingsStore* s = SettingsStore::open(file());
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // Each key's value is the text of the next key, and the last one wraps round to the first,
        // so the awkward strings are tested as values as well as keys.
        s->setStringForKey(keys[i], keys[(i + 1) % keys.size()] + "');--");
    }
    SettingsStore::close();

    s = SettingsStore::open(file());
    ASSERT_EQ(s->size(), keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i) {
        EXPECT_EQ(s->getStringForKey(keys[i]), keys[(i + 1) % keys.size()] + "');--") << i;
    }
    // The key with the embedded zero byte must not have been stored in its shortened form.
    EXPECT_FALSE(s->hasKey("nul"));
}

// One way to spoil the settings file; make() leaves the result at the given path.
struct UnreadableCase {
    const char* label;
    std::function<void(const std::string& path)> make;
};

TEST_F(SettingsStoreTest, AnUnreadableFileIsKeptAsideAndAFreshStoreRuns) {
    // Covers bytes that are no database, valid databases without the expected table or columns,
    // and a damaged one. An ASSERT inside these lambdas leaves the lambda and not the test, so the
    // checks below still run.
    const std::vector<UnreadableCase> cases = {
        {"junk bytes",
         [](const std::string& p) { writeBytes(p, std::string(3000, '\x5a') + "not sqlite"); }},
        {"a database of something else",
         [](const std::string& p) {
             SqliteDatabase db;
             ASSERT_TRUE(db.open(p));
             ASSERT_TRUE(db.exec("CREATE TABLE scores(player, points)"));
         }},
        {"our table with other columns",
         [](const std::string& p) {
             SqliteDatabase db;
             ASSERT_TRUE(db.open(p));
             ASSERT_TRUE(db.exec("CREATE TABLE settings(name TEXT, data BLOB)"));
         }},
        {"pages cut off",
         [](const std::string& p) {
             {
                 // The inner block closes the connection before the file is cut. Each of the 2000
                 // rows holds 80 hex digits, over 160,000 bytes in all, so half the file still
                 // ends well inside the data. The columns are the right ones, which leaves the
                 // damage as the sole reason to reject it.
                 SqliteDatabase db;
                 ASSERT_TRUE(db.open(p));
                 ASSERT_TRUE(db.exec("CREATE TABLE settings(key TEXT PRIMARY KEY, value);"
                                     "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 "
                                     "FROM n WHERE i < 2000) INSERT INTO settings SELECT "
                                     "'key' || i, hex(randomblob(40)) FROM n;"));
             }
             fs::resize_file(p, fs::file_size(p) / 2);
         }},
    };
    for (const UnreadableCase& c : cases) {
        SCOPED_TRACE(c.label);
        // Also removes the copy kept by the previous case, so that every case can expect the
        // suffix 1.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        logs_.clear();
        c.make(file());
        // Written after make() has closed its database. It must be moved along with the main file,
        // or the fresh store would start beside a log that is not its own.
        writeBytes(file() + "-wal", "stale companion");
        // Taken before the store opens the file, to prove that the copy kept aside is byte for
        // byte what was there.
        const std::string original = readBytes(file());

        SettingsStore* s = SettingsStore::open(file());
        EXPECT_TRUE(s->isFileBacked());
        EXPECT_EQ(s->size(), 0u);
        ASSERT_EQ(logs_.size(), 1u);
        EXPECT_NE(logs_[0].find(file()), std::string::npos) << logs_[0];
        EXPECT_NE(logs_[0].find(file() + ".corrupt-1"), std::string::npos) << logs_[0];
        EXPECT_EQ(readBytes(file() + ".corrupt-1"), original);
        EXPECT_EQ(readBytes(file() + ".corrupt-1-wal"), "stale companion");

        // The fresh store at the original path is a real one.
        s->setIntegerForKey("coins", 5);
        SettingsStore::close();
        EXPECT_EQ(SettingsStore::open(file())->getIntegerForKey("coins"), 5);
        SettingsStore::close();
    }
}

TEST_F(SettingsStoreTest, EachSpoiledFileGetsTheNextFreeName) {
    // Takes the first name in advance, so the two spoiled files below must end up as 2 and 3
    // without replacing it.
    writeBytes(file() + ".corrupt-1", "an earlier rescue");
    for (const char* junk : {"first junk", "second junk"}) {
        // The first pass leaves a fresh store open at this path. It has to be closed before the
        // second pass overwrites its file with junk.
        SettingsStore::close();
        writeBytes(file(), std::string(2048, '#') + junk);
        // Clears companions of the earlier store so that the junk stands alone. Removing a file
        // that does not exist is not an error here.
        fs::remove(file() + "-wal");
        fs::remove(file() + "-shm");
        SettingsStore::open(file());
    }
    EXPECT_EQ(readBytes(file() + ".corrupt-1"), "an earlier rescue");
    EXPECT_EQ(readBytes(file() + ".corrupt-2"), std::string(2048, '#') + "first junk");
    EXPECT_EQ(readBytes(file() + ".corrupt-3"), std::string(2048, '#') + "second junk");
}

TEST_F(SettingsStoreTest, AFileThatCannotBeOpenedRunsInMemoryWithoutTouchingAnything) {
    // The first path lies in a directory that does not exist, and the second is itself a
    // directory. Neither may be created, renamed or replaced.
    for (const std::string& path : {file("no/such/dir/settings.db"), dir_.string()}) {
        logs_.clear();
        SettingsStore* s = SettingsStore::open(path);
        EXPECT_FALSE(s->isFileBacked());
        EXPECT_EQ(s->getPath(), "");
        ASSERT_EQ(logs_.size(), 1u);
        EXPECT_NE(logs_[0].find(path), std::string::npos) << logs_[0];
        s->setIntegerForKey("coins", 9); // still usable for this run
        EXPECT_EQ(s->getIntegerForKey("coins"), 9);
    }
    EXPECT_TRUE(fs::is_directory(dir_));
    // An empty directory shows that no parent folders, database or set-aside copy were made.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 0);
}

TEST_F(SettingsStoreTest, GetInstanceWithoutAStoreWarnsOnceAndRunsInMemory) {
    SettingsStore::close();
    EXPECT_FALSE(SettingsStore::hasInstance());
    SettingsStore* s = SettingsStore::getInstance();
    // The second call returns the same store instead of making another, and the count below shows
    // that it adds no second warning.
    EXPECT_EQ(SettingsStore::getInstance(), s);
    EXPECT_FALSE(s->isFileBacked());
    EXPECT_EQ(logs_.size(), 1u);
    // NaN is refused: the key is not created and a warning is logged, which brings the count to
    // two.
    s->setDoubleForKey("nan", std::nan(""));
    EXPECT_FALSE(s->hasKey("nan"));
    EXPECT_EQ(logs_.size(), 2u);
}

// Four threads write 100 keys each under names of their own, so a lost or garbled write shows in
// the final count of 400. The reads in between mix with the writes, and their results are not
// checked.
TEST_F(SettingsStoreTest, WritesFromSeveralThreadsAllLand) {
    SettingsStore* s = SettingsStore::open(file());
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        // t is captured by value because the loop changes it while the thread may still be
        // running.
        threads.emplace_back([s, t] {
            for (int i = 0; i < 100; ++i) {
                s->setIntegerForKey("t" + std::to_string(t) + "-" + std::to_string(i), i);
                s->getIntegerForKey("t0-0");
            }
        });
    }
    for (auto& thread : threads) {
        // All threads must have finished before close(), since they use the store through the
        // plain pointer s.
        thread.join();
    }
    SettingsStore::close();
    s = SettingsStore::open(file());
    EXPECT_EQ(s->size(), 400u);
    EXPECT_EQ(s->getIntegerForKey("t3-99"), 99);
}

} // namespace
