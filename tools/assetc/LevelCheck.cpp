#include "tools/assetc/LevelCheck.h"

#include "tools/assetc/LevelGeometry.h"
#include "tools/assetc/LevelScore.h"
#include "tools/assetc/SourceError.h"

#include <algorithm>
#include <map>

namespace assetc {
namespace {

// The card kinds the table knows (its factory): the suits, then the special kinds.
constexpr int kTypes[] = {0,  1,  2,  3,  5,  6,  7,  8,  9,  10, 11, 21,
                          22, 23, 24, 25, 26, 29, 30, 31, 32, 33, 34};

class Checker {
public:
    Checker(const LevelModel& level, const std::string& file) : level_(level), file_(file) {}

    void run() {
        if (level_.desks.empty() || level_.desks[0].empty()) {
            fail("desk 0 has no card");
        }
        for (std::size_t d = 0; d < level_.desks.size(); ++d) {
            desk(level_.desks[d], d == 0 ? "desk 0" : "spare desk " + std::to_string(d));
        }
        tables();
    }

private:
    [[noreturn]] void fail(const std::string& message) const { throw SourceError(file_, message); }

    void desk(const LevelModel::Desk& cards, const std::string& name) const {
        if (cards.empty()) {
            fail(name + " has no card");
        }
        std::map<int, const LevelModel::Card*> byId;
        for (const auto& c : cards) {
            if (!byId.emplace(c.id, &c).second) {
                fail(name + ": card id " + std::to_string(c.id) + " again");
            }
        }
        for (const auto& c : cards) {
            card(c, name, byId);
        }
        // Every overlap between different layers is a listed cover.
        for (const auto& below : cards) {
            for (const auto& above : cards) {
                if (above.z > below.z && LevelGeometry::overlaps(above, below) &&
                    std::find(below.covers.begin(), below.covers.end(), above.id) ==
                        below.covers.end()) {
                    fail(name + ", card id " + std::to_string(below.id) + ": card id " +
                         std::to_string(above.id) + " lies on it but is not in its \"o\"");
                }
            }
        }
    }

    // The messages are put together only for a fault.
    void card(const LevelModel::Card& c, const std::string& desk,
              const std::map<int, const LevelModel::Card*>& byId) const {
        const auto at = [&] { return desk + ", card id " + std::to_string(c.id); };
        if (c.type &&
            std::find(std::begin(kTypes), std::end(kTypes), *c.type) == std::end(kTypes)) {
            fail(at() + ": \"t\" " + std::to_string(*c.type) + " is not a card kind");
        }
        if (c.num && !(*c.num >= -1 && *c.num <= 12) && *c.num != 100) {
            fail(at() + ": \"num\" " + std::to_string(*c.num) + " should be -1, 0..12 or 100");
        }
        for (const auto& code : {c.inversedUp, c.inversedDown}) {
            if (code && (*code < 0 || *code > 51)) {
                fail(at() + ": a two-face code should be 0..51, not " + std::to_string(*code));
            }
        }
        if (c.z < 0 || c.z > 49) {
            fail(at() + ": \"z\" should be 0..49 (the stock and moving cards lie above)");
        }
        if (c.dealIndex < 0 || c.dealIndex > 20) {
            fail(at() + ": \"i\" should be 0..20");
        }
        if (c.rotation < -90 || c.rotation > 90) {
            fail(at() + ": \"r\" should be -90..90");
        }
        if (!LevelGeometry::onScreen(c)) {
            const auto b = LevelGeometry::bounds(c);
            fail(at() + ": at (" + std::to_string(c.x) + ", " + std::to_string(c.y) +
                 ") it reaches past the table (x " + std::to_string(int(b.left)) + ".." +
                 std::to_string(int(b.right)) + ", y " + std::to_string(int(b.bottom)) + ".." +
                 std::to_string(int(b.top)) + " of " + std::to_string(LevelGeometry::kLeft) + ".." +
                 std::to_string(LevelGeometry::kRight) + ", " +
                 std::to_string(LevelGeometry::kBottom) + ".." +
                 std::to_string(LevelGeometry::kTop) + ")");
        }
        std::vector<int> seen;
        for (int id : c.covers) {
            const auto cover = [&] { return at() + ": cover id " + std::to_string(id); };
            if (id == c.id) {
                fail(cover() + " is the card itself");
            }
            if (std::find(seen.begin(), seen.end(), id) != seen.end()) {
                fail(cover() + " is listed twice");
            }
            seen.push_back(id);
            const auto it = byId.find(id);
            if (it == byId.end()) {
                fail(cover() + " names no card of its desk");
            }
            if (it->second->z <= c.z) {
                fail(cover() + " does not lie above it (its z is not higher)");
            }
            if (!LevelGeometry::overlaps(*it->second, c)) {
                fail(cover() + " does not overlap it");
            }
        }
    }

    void positive(const std::vector<int>& list, const char* key) const {
        for (int v : list) {
            if (v <= 0) {
                fail(std::string("\"") + key + "\" should hold positive values");
            }
        }
    }

    void tables() const {
        if (level_.bottomNum < 1 || level_.bottomNum > 60) {
            fail("\"bottomNum\" should be 1..60");
        }
        if (level_.continuousRewardScores.empty()) {
            fail("\"continuousRewardScores\" should not be empty");
        }
        positive(level_.continuousRewardScores, "continuousRewardScores");
        positive(level_.cancelCost, "cancelCost");
        positive(level_.bottomCardCost, "bottomCardCost");
        positive(level_.boosterCost, "boosterCost");
        positive(level_.wildCost, "wildCost");
        for (const auto* list : {&level_.continuousRewardCoins, &level_.bottomCardRewardCoins,
                                 &level_.bottomCardRewardScores}) {
            if (std::any_of(list->begin(), list->end(), [](int v) { return v < 0; })) {
                fail("reward lists should not hold negative values");
            }
        }
        if (!level_.boosterCost.empty() && level_.boosterCost.size() < 4) {
            fail("\"boosterCost\" should hold the four start-booster prices, or none");
        }
        if (level_.wildCost.empty()) {
            fail("\"wildCost\" should hold the wild-card price");
        }
        const auto& s = level_.starScores;
        if (s.size() != 3 || s[0] <= 0 || s[0] >= s[1] || s[1] >= s[2]) {
            fail("\"starScores\" should be three ascending positive scores");
        }
        if (s[0] > LevelScore::least(level_)) {
            fail("\"starScores\": the first star (" + std::to_string(s[0]) +
                 ") should come with any win (" + std::to_string(LevelScore::least(level_)) + ")");
        }
        if (s[2] > LevelScore::best(level_)) {
            fail("\"starScores\": the third star (" + std::to_string(s[2]) +
                 ") is more than the level can score (" + std::to_string(LevelScore::best(level_)) +
                 ")");
        }
    }

    const LevelModel& level_;
    const std::string& file_;
};

} // namespace

void LevelCheck::check(const LevelModel& level, const std::string& file) {
    Checker(level, file).run();
}

} // namespace assetc
