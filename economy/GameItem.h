#pragma once

// The kinds of item: every reward, pack, booster and perk is a kind with a count. -1 is no
// item. Timed kinds count their rewards in minutes.
enum GameItem : int {
    GameItemNone = -1,
    // In-level boosters.
    GameItemWildCard = 0,
    GameItemFiveMoreCards = 1,
    GameItemUndo = 2,
    // Start boosters.
    GameItemRemoveThree = 3,
    GameItemWildOnTable = 4,
    GameItemDiceCard = 5,
    GameItemColourWilds = 6,
    // Start boosters 3 to 6 unlimited for a time.
    GameItemUnlimitedRemoveThree = 7,
    GameItemUnlimitedWildOnTable = 8,
    GameItemUnlimitedDiceCard = 9,
    GameItemUnlimitedColourWilds = 10,
    GameItemCoins = 11,
    GameItemLivesRefill = 12,
    GameItemUnlimitedLives = 13,
    GameItemMonopolyDice = 14,
    GameItemCoinBonus = 15,
    GameItemRunnerTickets = 16,
    GameItemPairsTickets = 17,
    GameItemDashDice = 18,
    GameItemDashGoldStars = 19,
    GameItemJackpotDrops = 20,
    // 21 to 28: reward kinds known only by their icons.
    GameItemReward21 = 21,
    GameItemReward28 = 28,
    GameItemMergeChest = 29,
    // Percentage perks.
    GameItemPerkCoins = 30,
    GameItemPerkLives = 31,
    GameItemPerkLevelChest = 32,
    GameItemPerkStarChest = 33,
    GameItemPerkAll = 34,
    GameItemJigsawPiece = 35,
    GameItemJourneyDice = 36,
    GameItemJourneyPot = 37,
    GameItemJourneyBalloon = 38,
};

// The number of real kinds: 0 to 38.
constexpr int kGameItemKinds = 39;

constexpr bool isGameItem(int kind) {
    return kind >= 0 && kind < kGameItemKinds;
}
