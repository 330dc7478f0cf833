#include "cardgame/LevelData.h"

#include "engine/assets/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/effects/JsonDocument.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Random48.h"
#include "services/Settings.h"

#include <cjson/cJSON.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <utility>

std::vector<CardData> LevelData::cards;
std::vector<std::vector<CardData>> LevelData::extraTablesCards;
int LevelData::bottomNum = 0;
int LevelData::bottomCardRewardCoins = 10;
std::vector<int> LevelData::bottomCardRewardScores;
std::vector<int> LevelData::continuousRewardCoins;
std::vector<int> LevelData::continuousRewardScores;
std::vector<int> LevelData::bottomCardCost;
std::vector<int> LevelData::cancelCost;
std::vector<int> LevelData::boosterCost;
std::vector<int> LevelData::boosterType;
std::vector<int> LevelData::starScores;
int LevelData::wildCost = 0;
int LevelData::cardSendInterval = 0;
int LevelData::cardFlyInterval = 0;
int LevelData::sendCardPosY = 0;
int LevelData::passRate = 0;

namespace {

using engine::Log;

// Where a problem lies, put into words only when there is one to log.
struct Place {
    const std::string& file;
    const char* desk = nullptr; // "desk 0", "spare desk"
    int deskNumber = -1;        // for spare desks, from 1
    int card = -1;              // position in the desk's list
};

std::string describe(const Place& p) {
    std::string out = p.file;
    if (p.desk) {
        out += std::string(", ") + p.desk;
        if (p.deskNumber >= 0) {
            out += " " + std::to_string(p.deskNumber);
        }
    }
    if (p.card >= 0) {
        out += ", card #" + std::to_string(p.card);
    }
    return out;
}

void warn(const Place& where, const std::string& text) {
    Log::warning(describe(where) + ": " + text);
}

// A JSON number as a 32-bit integer: truncated toward zero, clamped to the 32-bit range.
int32_t toInt32(double value, const Place& where, const char* key) {
    constexpr double kMax = std::numeric_limits<int32_t>::max();
    constexpr double kMin = std::numeric_limits<int32_t>::min();
    if (value != value) {
        warn(where, std::string("\"") + key + "\" is not a number, read as 0");
        return 0;
    }
    if (value > kMax || value < kMin) {
        const int32_t clamped = value > kMax ? std::numeric_limits<int32_t>::max()
                                             : std::numeric_limits<int32_t>::min();
        warn(where,
             std::string("\"") + key + "\" is beyond 32 bits, read as " + std::to_string(clamped));
        return clamped;
    }
    return static_cast<int32_t>(value);
}

// The integer of a member that should be a number: 0 when it is absent or not a number.
int32_t intOf(const cJSON* item, const Place& where, const char* key) {
    if (!item) {
        return 0;
    }
    if (!cJSON_IsNumber(item)) {
        warn(where, std::string("\"") + key + "\" is not a number, read as 0");
        return 0;
    }
    return toInt32(item->valuedouble, where, key);
}

// The integers of a member that should be an array of numbers; other elements are skipped.
std::vector<int> listOf(const cJSON* item, const Place& where, const char* key) {
    std::vector<int> out;
    if (!item) {
        return out;
    }
    if (!cJSON_IsArray(item)) {
        warn(where, std::string("\"") + key + "\" is not a list, read as empty");
        return out;
    }
    for (const cJSON* e = item->child; e; e = e->next) {
        if (cJSON_IsNumber(e)) {
            out.push_back(toInt32(e->valuedouble, where, key));
        } else {
            warn(where, std::string("an element of \"") + key + "\" is not a number, skipped");
        }
    }
    return out;
}

const cJSON* member(const cJSON* object, const char* key) {
    return cJSON_GetObjectItemCaseSensitive(object, key);
}

// The members of a card object, found in one pass over its children.
enum CardKey {
    kId,
    kSpecial,
    kType,
    kX,
    kY,
    kRotation,
    kZOrder,
    kDealIndex,
    kWheat,
    kCloud,
    kBomb,
    kSandglass,
    kCoins,
    kFlowers,
    kStoneTicks,
    kSnowflake,
    kTimer,
    kLeaves,
    kRankStep,
    kTumbler,
    kCycle,
    kWoodpecker,
    kCovers,
    kCardKeyCount
};

constexpr const char* kCardKeys[kCardKeyCount] = {
    "id", "special", "t",  "x",  "y",  "r",  "z",   "i",  "l", "sn", "b", "s",
    "g",  "fl",      "st", "sf", "ti", "cl", "var", "tu", "h", "w",  "o"};

int cardKeyIndex(const char* name) {
    for (int k = 0; k < kCardKeyCount; ++k) {
        if (name[0] == kCardKeys[k][0] && std::strcmp(name, kCardKeys[k]) == 0) {
            return k;
        }
    }
    return -1;
}

// A suit card's rank as the file gives it: "num" −1 is the any-rank card (100); anything
// but 0..12 and 100 after that is undecided.
int32_t rankOf(const cJSON* num, const Place& where) {
    if (!num) {
        return CardData::kRankUndecided;
    }
    if (!cJSON_IsNumber(num)) {
        warn(where, "\"num\" is not a number, left undecided");
        return CardData::kRankUndecided;
    }
    int32_t rank = intOf(num, where, "num");
    if (rank == -1) {
        rank = CardData::kAnyRank;
    }
    if ((rank < 0 || rank > 12) && rank != CardData::kAnyRank) {
        warn(where, "rank " + std::to_string(rank) + " is not a rank, left undecided");
        rank = CardData::kRankUndecided;
    }
    return rank;
}

void addFaceCode(CardData& d, const cJSON* code, const Place& where, const char* key) {
    if (!code) {
        return;
    }
    const int32_t value = intOf(code, where, key);
    if (value < 0 || value > 51) {
        // Left out, so that the table draws a real face in its place.
        warn(where, std::string("\"") + key + "\" " + std::to_string(value) +
                        " is not a face code 0..51, dropped");
        return;
    }
    d.faceCodes.push_back(value);
}

CardData readCardAt(const cJSON* json, const Place& where) {
    const cJSON* slot[kCardKeyCount] = {};
    for (const cJSON* c = json ? json->child : nullptr; c; c = c->next) {
        if (c->string) {
            const int k = cardKeyIndex(c->string);
            if (k >= 0 && !slot[k]) {
                slot[k] = c;
            }
        }
    }
    const auto value = [&](CardKey k) { return intOf(slot[k], where, kCardKeys[k]); };
    const auto positive = [&](CardKey k) { return std::max(value(k), 0); };

    CardData d;
    d.id = value(kId);
    if (const cJSON* special = slot[kSpecial]; cJSON_IsObject(special)) {
        d.rank = rankOf(member(special, "num"), where);
        addFaceCode(d, member(special, "inversedUp"), where, "inversedUp");
        addFaceCode(d, member(special, "inversedDown"), where, "inversedDown");
    }
    // Reseeded per card from the calendar second, so every card of a file read within one
    // second that draws its suit draws the same one.
    engine::Random48::seed(static_cast<long>(engine::Clock::timeOfDay().seconds));
    int32_t type = -1;
    if (cJSON_IsNumber(slot[kType])) {
        type = value(kType);
    } else if (slot[kType]) {
        warn(where, "\"t\" is not a number, a random suit is drawn");
    }
    d.type = type >= 0 ? type : static_cast<int32_t>(engine::Random48::next() % 4);
    d.x = value(kX);
    d.y = value(kY);
    d.rotation = value(kRotation);
    d.zOrder = value(kZOrder);
    d.dealIndex = value(kDealIndex);
    d.wheat = value(kWheat);
    d.cloud = positive(kCloud);
    d.bomb = value(kBomb);
    d.sandglass = value(kSandglass);
    d.coins = value(kCoins);
    d.flowers = positive(kFlowers);
    d.stoneTicks = positive(kStoneTicks);
    d.snowflake = positive(kSnowflake);
    d.timer = positive(kTimer);
    d.leaves = positive(kLeaves);
    d.rankStep = positive(kRankStep);
    d.tumbler = positive(kTumbler);
    d.cycle = positive(kCycle);
    d.woodpecker = positive(kWoodpecker);
    d.covers = listOf(slot[kCovers], where, "o");
    return d;
}

// The cards of a desk by id, sorted, for lookups without a hash table.
class DeskIndex {
public:
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

    explicit DeskIndex(const std::vector<CardData>& desk) {
        ids_.reserve(desk.size());
        for (std::size_t i = 0; i < desk.size(); ++i) {
            ids_.emplace_back(desk[i].id, i);
        }
        std::sort(ids_.begin(), ids_.end());
    }
    // The position of the card with this id in the desk, or kNone.
    std::size_t find(int32_t id) const {
        const auto it =
            std::lower_bound(ids_.begin(), ids_.end(), std::make_pair(id, std::size_t{0}));
        return it != ids_.end() && it->first == id ? it->second : kNone;
    }

private:
    std::vector<std::pair<int32_t, std::size_t>> ids_;
};

// Edges between the cards of a desk, held flat: the edges of card i go to
// to[first[i]] .. to[first[i + 1] - 1].
struct Edges {
    std::vector<std::size_t> first;
    std::vector<std::size_t> to;
    std::size_t count(std::size_t i) const { return first[i + 1] - first[i]; }
};

// Which cards are left after taking away, again and again, the cards with no edge of
// `counted` left; taking a card away takes one edge of `counted` from each card it has an
// edge of `taken` to. (Kahn's walk: what is left lies in or beyond a loop.)
std::vector<bool> leftAfterTrim(const Edges& counted, const Edges& taken) {
    const std::size_t n = counted.first.size() - 1;
    std::vector<std::size_t> count(n);
    std::vector<std::size_t> free;
    free.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        count[i] = counted.count(i);
        if (count[i] == 0) {
            free.push_back(i);
        }
    }
    std::vector<bool> left(n, true);
    while (!free.empty()) {
        const std::size_t card = free.back();
        free.pop_back();
        left[card] = false;
        for (std::size_t k = taken.first[card]; k < taken.first[card + 1]; ++k) {
            if (--count[taken.to[k]] == 0) {
                free.push_back(taken.to[k]);
            }
        }
    }
    return left;
}

// Cover lists that only name other cards of the desk, each once, and no loop of cards
// lying on each other: otherwise a card would stay covered for ever.
void cleanCovers(std::vector<CardData>& desk, const Place& where) {
    const DeskIndex index(desk);
    const std::size_t n = desk.size();
    Edges lyingOnIt; // card i -> the cards lying on it (its cover list)
    lyingOnIt.first.assign(n + 1, 0);
    std::vector<std::size_t> liesOnCount(n, 0);
    for (std::size_t i = 0; i < n; ++i) {
        CardData& d = desk[i];
        std::size_t kept = 0;
        for (std::size_t k = 0; k < d.covers.size(); ++k) {
            const int32_t id = d.covers[k];
            const std::size_t top = index.find(id);
            const auto keptEnd = d.covers.begin() + static_cast<std::ptrdiff_t>(kept);
            const char* fault = nullptr;
            if (id == d.id) {
                fault = "names the card itself";
            } else if (top == DeskIndex::kNone) {
                fault = "names no card of the desk";
            } else if (std::find(d.covers.begin(), keptEnd, id) != keptEnd) {
                fault = "is listed twice";
            }
            if (fault) {
                warn(where, "card " + std::to_string(d.id) + ": cover id " + std::to_string(id) +
                                " " + fault + ", dropped");
                continue;
            }
            d.covers[kept++] = id;
            lyingOnIt.to.push_back(top);
            ++liesOnCount[top];
        }
        d.covers.resize(kept);
        lyingOnIt.first[i + 1] = lyingOnIt.to.size();
    }

    Edges liesOn; // card i -> the cards it lies on
    liesOn.first.assign(n + 1, 0);
    for (std::size_t i = 0; i < n; ++i) {
        liesOn.first[i + 1] = liesOn.first[i] + liesOnCount[i];
    }
    liesOn.to.resize(lyingOnIt.to.size());
    std::vector<std::size_t> fill(liesOn.first.begin(), liesOn.first.end() - 1);
    for (std::size_t below = 0; below < n; ++below) {
        for (std::size_t k = lyingOnIt.first[below]; k < lyingOnIt.first[below + 1]; ++k) {
            liesOn.to[fill[lyingOnIt.to[k]]++] = below;
        }
    }

    // A card lies in a loop when it stays both after taking away, again and again, the cards
    // nothing lies on and the cards that lie on nothing. Cards merely under or on a loop keep
    // their covers.
    const std::vector<bool> underOrIn = leftAfterTrim(lyingOnIt, liesOn);
    if (std::none_of(underOrIn.begin(), underOrIn.end(), [](bool b) { return b; })) {
        return;
    }
    const std::vector<bool> onOrIn = leftAfterTrim(liesOn, lyingOnIt);
    std::vector<bool> inLoop(n);
    std::string stuck;
    for (std::size_t i = 0; i < n; ++i) {
        inLoop[i] = underOrIn[i] && onOrIn[i];
        if (inLoop[i]) {
            stuck += (stuck.empty() ? "" : " ") + std::to_string(desk[i].id);
        }
    }
    for (std::size_t i = 0; i < n; ++i) {
        if (inLoop[i]) {
            std::erase_if(desk[i].covers, [&](int32_t id) { return inLoop[index.find(id)]; });
        }
    }
    warn(where, "cards " + stuck + " cover each other in a loop; their covers among them dropped");
}

// One desk: the cards with an id, each id once, with cleaned cover lists.
std::vector<CardData> readDesk(const cJSON* array, Place where) {
    std::vector<CardData> desk;
    if (!cJSON_IsArray(array)) {
        warn(where, "\"desk\" is not a list, read as empty");
        return desk;
    }
    desk.reserve(static_cast<std::size_t>(cJSON_GetArraySize(array)));
    int position = 0;
    for (const cJSON* card = array->child; card; card = card->next, ++position) {
        Place at = where;
        at.card = position;
        if (!cJSON_IsObject(card) || !cJSON_IsNumber(member(card, "id"))) {
            warn(at, "no \"id\", card skipped");
            continue;
        }
        CardData d = readCardAt(card, at);
        const bool again = std::any_of(desk.begin(), desk.end(),
                                       [&](const CardData& other) { return other.id == d.id; });
        if (again) {
            warn(at, "id " + std::to_string(d.id) + " again, card skipped");
            continue;
        }
        desk.push_back(std::move(d));
    }
    cleanCovers(desk, where);
    return desk;
}

// Everything readLevel fills, read aside first and put in place at once.
struct Tables {
    std::vector<CardData> cards;
    std::vector<std::vector<CardData>> extraTablesCards;
    int bottomNum = 0;
    int bottomCardRewardCoins = 10;
    std::vector<int> bottomCardRewardScores;
    std::vector<int> continuousRewardCoins;
    std::vector<int> continuousRewardScores;
    std::vector<int> bottomCardCost;
    std::vector<int> cancelCost;
    std::vector<int> boosterCost;
    std::vector<int> boosterType;
    std::vector<int> starScores;
    int wildCost = 0;
    int cardSendInterval = 0;
    int cardFlyInterval = 0;
    int sendCardPosY = 0;
    int passRate = 0;
};

// The price at n: `fallback` for an empty list, the last entry beyond its end.
int priceAt(const std::vector<int>& prices, int n, int fallback) {
    if (prices.empty()) {
        return fallback;
    }
    if (n < 0) {
        n = 0;
    }
    return prices[std::min(static_cast<std::size_t>(n), prices.size() - 1)];
}

std::vector<CardData>& deskOf(int desk) {
    if (desk >= 1 && desk <= static_cast<int>(LevelData::extraTablesCards.size())) {
        return LevelData::extraTablesCards[static_cast<std::size_t>(desk - 1)];
    }
    return LevelData::cards;
}

} // namespace

int LevelData::level() {
    return std::clamp(getIntSetting("card_level", 1), kFirstLevel, kLastLevel);
}

void LevelData::setLevel(int n) {
    setIntSetting("card_level", n);
}

CardData LevelData::readCard(const cJSON* card) {
    static const std::string kName = "level card";
    return readCardAt(card, Place{kName});
}

bool LevelData::readLevel(int n) {
    const std::string file = fileName(n);
    const std::string name = "level file " + file;
    const Place where{name};
    std::string bytes = engine::FileUtils::getInstance()->getStringFromFile(file);
    if (bytes.empty()) {
        Log::error(name + " is missing or empty: level " + std::to_string(n) + " not read");
        return false;
    }
    scramble(reinterpret_cast<unsigned char*>(bytes.data()), bytes.size());
    engine::JsonDocument document;
    if (!document.parse(bytes)) {
        Log::error(name + " is not a level (" + document.error() + "): level " + std::to_string(n) +
                   " not read");
        return false;
    }
    const cJSON* root = document.root();
    const cJSON* mainDesk = member(root, "desk");
    if (!cJSON_IsObject(root) || !cJSON_IsArray(mainDesk)) {
        Log::error(name + " has no \"desk\": level " + std::to_string(n) + " not read");
        return false;
    }

    Tables t;
    t.bottomNum = intOf(member(root, "bottomNum"), where, "bottomNum");
    const std::vector<int> rewardCoins =
        listOf(member(root, "bottomCardRewardCoins"), where, "bottomCardRewardCoins");
    if (!rewardCoins.empty()) {
        t.bottomCardRewardCoins = rewardCoins.front();
    }
    t.continuousRewardScores =
        listOf(member(root, "continuousRewardScores"), where, "continuousRewardScores");
    t.bottomCardCost = listOf(member(root, "bottomCardCost"), where, "bottomCardCost");
    t.cardSendInterval = intOf(member(root, "cardSendInterval"), where, "cardSendInterval");
    t.cardFlyInterval = intOf(member(root, "cardFlyInterval"), where, "cardFlyInterval");
    t.cancelCost = listOf(member(root, "cancelCost"), where, "cancelCost");
    t.boosterCost = listOf(member(root, "boosterCost"), where, "boosterCost");
    t.continuousRewardCoins =
        listOf(member(root, "continuousRewardCoins"), where, "continuousRewardCoins");
    t.passRate = intOf(member(root, "passRate"), where, "passRate");
    t.sendCardPosY = intOf(member(root, "sendCardPosY"), where, "sendCardPosY");
    t.bottomCardRewardScores =
        listOf(member(root, "bottomCardRewardScores"), where, "bottomCardRewardScores");
    const std::vector<int> wild = listOf(member(root, "wildCost"), where, "wildCost");
    t.wildCost = wild.empty() ? 0 : wild.front();
    t.boosterType = listOf(member(root, "boosterType"), where, "boosterType");
    t.starScores = listOf(member(root, "starScores"), where, "starScores");

    if (const cJSON* spare = member(root, "spare")) {
        const cJSON* desks = member(spare, "desks");
        if (!cJSON_IsArray(desks)) {
            warn(where, "\"spare\" has no list \"desks\", no extra desk read");
        } else {
            int k = 0;
            for (const cJSON* e = desks->child; e; e = e->next) {
                ++k;
                const Place at{name, "spare desk", k};
                std::vector<CardData> desk = readDesk(member(e, "desk"), at);
                if (desk.empty()) {
                    // A desk without cards could never be cleared.
                    warn(at, "no card, desk left out");
                    continue;
                }
                t.extraTablesCards.push_back(std::move(desk));
            }
        }
    }
    t.cards = readDesk(mainDesk, Place{name, "desk 0"});
    if (t.cards.empty()) {
        Log::error(name + " has no card in \"desk\": level " + std::to_string(n) + " not read");
        return false;
    }

    cards = std::move(t.cards);
    extraTablesCards = std::move(t.extraTablesCards);
    bottomNum = t.bottomNum;
    bottomCardRewardCoins = t.bottomCardRewardCoins;
    bottomCardRewardScores = std::move(t.bottomCardRewardScores);
    continuousRewardCoins = std::move(t.continuousRewardCoins);
    continuousRewardScores = std::move(t.continuousRewardScores);
    bottomCardCost = std::move(t.bottomCardCost);
    cancelCost = std::move(t.cancelCost);
    boosterCost = std::move(t.boosterCost);
    boosterType = std::move(t.boosterType);
    starScores = std::move(t.starScores);
    wildCost = t.wildCost;
    cardSendInterval = t.cardSendInterval;
    cardFlyInterval = t.cardFlyInterval;
    sendCardPosY = t.sendCardPosY;
    passRate = t.passRate;
    return true;
}

int LevelData::deskCount() {
    return 1 + static_cast<int>(extraTablesCards.size());
}

int LevelData::deskCardCount(int desk) {
    return static_cast<int>(deskOf(desk).size());
}

CardData* LevelData::deskCard(int desk, int i) {
    std::vector<CardData>& cardsOfDesk = deskOf(desk);
    if (i < 0 || i >= static_cast<int>(cardsOfDesk.size())) {
        return nullptr;
    }
    return &cardsOfDesk[static_cast<std::size_t>(i)];
}

int LevelData::undoCost(int n) {
    return priceAt(cancelCost, n, 100);
}

int LevelData::extraCardsCost(int n) {
    return priceAt(bottomCardCost, n, 1000);
}
