#include "services/UiNameTable.h"

#include "engine/base/Log.h"
#include "services/Localization.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

namespace {

using Entry = std::array<unsigned char, UiNameTable::kEntrySize>;

// Writes fixture names into a few entries of the built-in table, and puts the entries back
// afterwards so that the real names stay intact for the rest of the process.
class UiNameTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::setSink([this](engine::LogLevel level, const std::string& text) {
            if (level >= engine::LogLevel::Warning) {
                logs_.push_back(text);
            }
        });
    }
    void TearDown() override {
        for (const auto& [id, bytes] : saved_) {
            std::memcpy(UiNameTable::data[id], bytes.data(), bytes.size());
        }
        engine::Log::setSink(nullptr);
    }
    // Fills entry `id` with `bytes` (zero-padded) in the table's current state: scrambled
    // when `asStored`, plain otherwise.
    void put(int id, const std::string& bytes, bool asStored) {
        Entry& saved = saved_.emplace_back(id, Entry{}).second;
        for (std::size_t i = 0; i < UiNameTable::kEntrySize; ++i) {
            const std::size_t offset = static_cast<std::size_t>(id) * UiNameTable::kEntrySize + i;
            const auto plain = static_cast<unsigned char>(i < bytes.size() ? bytes[i] : 0);
            unsigned char& stored = UiNameTable::data[id][i];
            // Unscrambling turns the saved bytes plain too, so they go back in that form.
            saved[i] = asStored ? UiNameTable::scramble(stored, offset) : stored;
            stored = asStored ? UiNameTable::scramble(plain, offset) : plain;
        }
    }
    std::vector<std::string> logs_;
    std::vector<std::pair<int, Entry>> saved_;
};

TEST_F(UiNameTableTest, UnscrambledOnceAtLoadAndNotBefore) {
    if (UiNameTable::isUnscrambled()) {
        GTEST_SKIP() << "an earlier test of this process already loaded the texts";
    }
    put(7, "scenes/lobby_main.csb", true);
    put(3802, "Panel_last", true);
    EXPECT_EQ(UiNameTable::name(7), "");
    EXPECT_EQ(resourceName(3802), "");
    EXPECT_EQ(logs_.size(), 1u); // asking early is logged once

    loadStringTable(); // start-up; there is no text file here, the names come all the same
    EXPECT_TRUE(UiNameTable::isUnscrambled());
    EXPECT_EQ(UiNameTable::name(7), "scenes/lobby_main.csb");
    EXPECT_EQ(resourceName(3802), "Panel_last");
    // A second start-up, or another call, must not scramble them again.
    loadStringTable();
    EXPECT_EQ(UiNameTable::name(7), "scenes/lobby_main.csb");
    UiNameTable::unscrambleOnce();
    EXPECT_EQ(resourceName(3802), "Panel_last");
}

TEST_F(UiNameTableTest, NamesEndAtTheirNulOrTheEntry) {
    UiNameTable::unscrambleOnce();
    const std::string full(UiNameTable::kEntrySize, 'x');
    put(10, full + "spill", false);
    put(11, std::string("Button\0Text", 11), false);
    put(12, "", false);
    EXPECT_EQ(resourceName(10), full);
    EXPECT_EQ(resourceName(11), "Button");
    EXPECT_EQ(resourceName(12), "");
    EXPECT_TRUE(logs_.empty());

    EXPECT_EQ(resourceName(-1), "");
    EXPECT_EQ(resourceName(UiNameTable::kEntries), "");
    EXPECT_EQ(logs_.size(), 2u);
}

} // namespace
