#pragma once

#include "cardgame/CardData.h"

#include <cstddef>
#include <string>
#include <vector>

struct cJSON;

// The current level and the tables of the level being played, read from its level file.
class LevelData {
public:
    static constexpr int kFirstLevel = 1;
    static constexpr int kLastLevel = 4600;

    // The level files are scrambled with this key: byte i of a file is XORed with
    // kFileKey[i % kFileKeyLength]. The asset tool writes them with the same key.
    static constexpr char kFileKey[] = "m4rv7nekq2ladx9ptw3hzs";
    static constexpr std::size_t kFileKeyLength = sizeof(kFileKey) - 1;
    static_assert(kFileKeyLength == 22);

    // Scrambles or unscrambles in place (the same operation both ways).
    static void scramble(unsigned char* bytes, std::size_t size) {
        for (std::size_t i = 0, k = 0; i < size; ++i) {
            bytes[i] ^= static_cast<unsigned char>(kFileKey[k]);
            k = k + 1 == kFileKeyLength ? 0 : k + 1;
        }
    }

    // "card_level", clamped to 1..4600 on every read (nothing is written back).
    static int level();
    // Stores n as it is; the level-complete popup writes level + 1.
    static void setLevel(int n);

    // The shipped file of level n: "journalist/voronoi" + n + ".data".
    static std::string fileName(int n) {
        return "journalist/voronoi" + std::to_string(n) + ".data";
    }
    // Reads level n into the tables. On failure (a missing or unreadable file, or one
    // without a card in its desk) nothing changes, one line is logged and false is
    // returned: the caller must not start the level.
    static bool readLevel(int n);
    // One card object of a level file. The 48-bit generator is reseeded from the calendar
    // second before a missing or negative "t" draws its suit.
    static CardData readCard(const cJSON* card);

    static int deskCount();
    // Desk 0 is `cards`, desks 1..n the extra desks; any other index means desk 0.
    static int deskCardCount(int desk);
    // Card i of a desk, or nullptr when i is out of range. Changes made through it last
    // until the next read (a restart deals the changed records).
    static CardData* deskCard(int desk, int i);
    // Prices of the n-th undo and the n-th purchase of five more cards (n from 0): 100 and
    // 1000 when the level has no list, the last price beyond its end.
    static int undoCost(int n);
    static int extraCardsCost(int n);

    // The tables of the level last read.
    static std::vector<CardData> cards;
    static std::vector<std::vector<CardData>> extraTablesCards;
    static int bottomNum;
    static int bottomCardRewardCoins;
    static std::vector<int> bottomCardRewardScores;
    static std::vector<int> continuousRewardCoins;
    static std::vector<int> continuousRewardScores;
    static std::vector<int> bottomCardCost;
    static std::vector<int> cancelCost;
    static std::vector<int> boosterCost;
    static std::vector<int> boosterType;
    static std::vector<int> starScores;
    static int wildCost;
    static int cardSendInterval;
    static int cardFlyInterval;
    static int sendCardPosY;
    static int passRate;
};
