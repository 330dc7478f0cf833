/*
 * Turns the JSON text of a level into a LevelModel, stopping with a SourceError at the first
 * fault. JsonSource builds the tree, then a Reader walks it from the root through the desks and
 * cards down to the "special" objects, checking each value as it copies it. Unknown keys are
 * refused rather than skipped, so a misspelt member cannot silently leave a default in place. The
 * text of the place being read is passed down as `where` and put in front of the error message.
 */
#include "tools/assetc/LevelSource.h"

#include "tools/assetc/JsonSource.h"
#include "tools/assetc/SourceError.h"

#include <cjson/cJSON.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string_view>

namespace assetc {
namespace {

// The card keys stored as plain counters. A key that is neither here nor handled by name in card()
// is refused as unknown.
constexpr std::string_view kCounterKeys[] = {"l",  "sn", "b",  "s",   "g",  "fl", "st",
                                             "sf", "ti", "cl", "var", "tu", "h",  "w"};

// The top-level members that hold lists of whole numbers. Each name needs its field in listFor()
// as well.
constexpr std::string_view kIntLists[] = {"bottomCardRewardCoins",
                                          "continuousRewardScores",
                                          "bottomCardCost",
                                          "cancelCost",
                                          "boosterCost",
                                          "continuousRewardCoins",
                                          "bottomCardRewardScores",
                                          "wildCost",
                                          "boosterType",
                                          "starScores"};

// Walks one parsed tree. It holds only the file name for its errors; the model is built up in
// level() and handed back by value.
class Reader {
public:
    explicit Reader(const std::string& file) : file_(file) {}

    LevelModel level(const cJSON* root) {
        if (!cJSON_IsObject(root)) {
            fail("", "the top level is not an object");
        }
        LevelModel m;
        // This has to come before the loop: list() appends, so a member given twice would run its
        // two lists together into one.
        once(root, "");
        for (const cJSON* item = root->child; item; item = item->next) {
            const std::string_view key = item->string;
            if (key == "bottomNum") {
                m.bottomNum = whole(item, key);
            } else if (key == "cardSendInterval") {
                m.cardSendInterval = whole(item, key);
            } else if (key == "cardFlyInterval") {
                m.cardFlyInterval = whole(item, key);
            } else if (key == "sendCardPosY") {
                m.sendCardPosY = whole(item, key);
            } else if (key == "passRate") {
                // A fraction is allowed here, so only the type and the range are checked; whole()
                // would refuse 0.5.
                if (!cJSON_IsNumber(item) || !inRange(item->valuedouble)) {
                    fail("", "\"passRate\" should be a number in the 32-bit range");
                }
                m.passRate = item->valuedouble;
            } else if (std::find(std::begin(kIntLists), std::end(kIntLists), key) !=
                       std::end(kIntLists)) {
                list(item, key, listFor(m, key));
            } else if (key == "spare") {
                spare(item, m);
            } else if (key != "desk") {
                // "desk" is let through here and read after the loop.
                fail("", "unknown member \"" + std::string(key) + "\"");
            }
        }
        const cJSON* desk = cJSON_GetObjectItemCaseSensitive(root, "desk");
        if (!desk) {
            fail("", "no card list \"desk\"");
        }
        // The loop may already have appended spare desks, so the main desk goes in at the front.
        // It becomes desk 0 whichever of "desk" and "spare" comes first in the file.
        m.desks.insert(m.desks.begin(), cards(desk, "desk 0"));
        return m;
    }

private:
    // NaN fails both comparisons and so counts as out of range.
    static bool inRange(double v) {
        return v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max();
    }

    // Every member of an object once.
    void once(const cJSON* object, const std::string& where) const {
        // Compares each member with those before it, so the error comes at the second use of a
        // name. The time grows with the square of the member count.
        for (const cJSON* a = object->child; a; a = a->next) {
            for (const cJSON* b = object->child; b != a; b = b->next) {
                if (std::string_view(a->string) == b->string) {
                    fail(where, "\"" + std::string(a->string) + "\" again");
                }
            }
        }
    }

    // Faults of the top level pass an empty `where` and show the message alone, without a leading
    // colon.
    [[noreturn]] void fail(const std::string& where, const std::string& message) const {
        throw SourceError(file_, where.empty() ? message : where + ": " + message);
    }

    // The value is tested as a double before the cast, because casting a double outside the range
    // of int is undefined. A number written 3.0 passes as 3, while 3.5 is refused.
    int whole(const cJSON* item, std::string_view key, const std::string& where = "") const {
        if (!cJSON_IsNumber(item) || !inRange(item->valuedouble) ||
            std::trunc(item->valuedouble) != item->valuedouble) {
            fail(where,
                 "\"" + std::string(key) + "\" should be a whole number in the 32-bit range");
        }
        return static_cast<int>(item->valuedouble);
    }

    // Appends to `out` without clearing it, so the caller must pass a list that is still empty. A
    // bad element is reported under the name of its list, without its position.
    void list(const cJSON* item, std::string_view key, std::vector<int>& out,
              const std::string& where = "") const {
        if (!cJSON_IsArray(item)) {
            fail(where, "\"" + std::string(key) + "\" should be a list of whole numbers");
        }
        for (const cJSON* e = item->child; e; e = e->next) {
            out.push_back(whole(e, key, where));
        }
    }

    // Expects a key found in kIntLists. The last return takes whatever the branches above did not
    // match, so a name added to kIntLists without a branch here would fill starScores.
    static std::vector<int>& listFor(LevelModel& m, std::string_view key) {
        if (key == "bottomCardRewardCoins") {
            return m.bottomCardRewardCoins;
        }
        if (key == "continuousRewardScores") {
            return m.continuousRewardScores;
        }
        if (key == "bottomCardCost") {
            return m.bottomCardCost;
        }
        if (key == "cancelCost") {
            return m.cancelCost;
        }
        if (key == "boosterCost") {
            return m.boosterCost;
        }
        if (key == "continuousRewardCoins") {
            return m.continuousRewardCoins;
        }
        if (key == "bottomCardRewardScores") {
            return m.bottomCardRewardScores;
        }
        if (key == "wildCost") {
            return m.wildCost;
        }
        if (key == "boosterType") {
            return m.boosterType;
        }
        return m.starScores;
    }

    void spare(const cJSON* item, LevelModel& m) {
        if (!cJSON_IsObject(item)) {
            fail("", "\"spare\" should be an object with a list \"desks\"");
        }
        // Unknown names are refused before the lookup, so a misspelt "desks" is reported by its
        // own name and not as a missing list.
        for (const cJSON* e = item->child; e; e = e->next) {
            if (std::string_view(e->string) != "desks") {
                fail("spare", "unknown member \"" + std::string(e->string) + "\"");
            }
        }
        const cJSON* desks = cJSON_GetObjectItemCaseSensitive(item, "desks");
        // Catches a missing "desks" too, as cJSON_IsArray answers false for null.
        if (!cJSON_IsArray(desks)) {
            fail("spare", "no list \"desks\"");
        }
        int k = 0;
        for (const cJSON* d = desks->child; d; d = d->next) {
            // Counts from 1, which is also the desk's index in the model once the main desk has
            // been put in front.
            const std::string where = "spare desk " + std::to_string(++k);
            // Accepts an object with exactly one member, named "desk". The order of the tests
            // matters: the child must be known to exist before its next pointer and name are read.
            if (!cJSON_IsObject(d) || !d->child || d->child->next ||
                std::string_view(d->child->string) != "desk") {
                fail(where, "a spare desk should be {\"desk\": [cards]}");
            }
            m.desks.push_back(cards(d->child, where));
        }
    }

    LevelModel::Desk cards(const cJSON* list, const std::string& where) const {
        if (!cJSON_IsArray(list)) {
            fail(where, "\"desk\" should be a list of cards");
        }
        LevelModel::Desk desk;
        int position = 0;
        // Cards are numbered from 0 in messages, by their place in the list and not by their id.
        for (const cJSON* c = list->child; c; c = c->next, ++position) {
            desk.push_back(card(c, where + ", card #" + std::to_string(position)));
        }
        return desk;
    }

    LevelModel::Card card(const cJSON* json, const std::string& at) const {
        if (!cJSON_IsObject(json)) {
            fail(at, "a card should be an object");
        }
        LevelModel::Card c;
        // The id is fetched ahead of the other keys, wherever it stands in the object, so that the
        // messages after this one can name the card by it.
        const cJSON* id = cJSON_GetObjectItemCaseSensitive(json, "id");
        if (!id) {
            fail(at, "no \"id\"");
        }
        c.id = whole(id, "id", at);
        const std::string where = at + " (id " + std::to_string(c.id) + ")";
        once(json, where);
        for (const cJSON* item = json->child; item; item = item->next) {
            const std::string_view key = item->string;
            // Already read above, but it must be matched here or it would be refused as an unknown
            // key.
            if (key == "id") {
                continue;
            } else if (key == "t") {
                c.type = whole(item, key, where);
            } else if (key == "x") {
                c.x = whole(item, key, where);
            } else if (key == "y") {
                c.y = whole(item, key, where);
            } else if (key == "r") {
                c.rotation = whole(item, key, where);
            } else if (key == "z") {
                c.z = whole(item, key, where);
            } else if (key == "i") {
                c.dealIndex = whole(item, key, where);
            } else if (key == "o") {
                list(item, key, c.covers, where);
            } else if (key == "special") {
                special(item, c, where);
            } else if (std::find(std::begin(kCounterKeys), std::end(kCounterKeys), key) !=
                       std::end(kCounterKeys)) {
                // The key is copied into a string of its own, since the view points into the JSON
                // tree, which is gone once parse() returns.
                c.counters.emplace_back(std::string(key), whole(item, key, where));
            } else {
                fail(where, "unknown card key \"" + std::string(key) + "\"");
            }
        }
        return c;
    }

    // A key left out keeps its optional empty, which is different from 0: in "num" 0 is a rank.
    void special(const cJSON* item, LevelModel::Card& c, const std::string& where) const {
        if (!cJSON_IsObject(item)) {
            fail(where, "\"special\" should be an object");
        }
        once(item, where);
        for (const cJSON* e = item->child; e; e = e->next) {
            const std::string_view key = e->string;
            if (key == "num") {
                c.num = whole(e, key, where);
            } else if (key == "inversedUp") {
                c.inversedUp = whole(e, key, where);
            } else if (key == "inversedDown") {
                c.inversedDown = whole(e, key, where);
            } else {
                fail(where, "unknown key \"" + std::string(key) + "\" in \"special\"");
            }
        }
    }

    // A reference, so the string must outlive the Reader. parse() uses the Reader as a temporary
    // while the caller's string is still alive.
    const std::string& file_;
};

} // namespace

LevelModel LevelSource::parse(const std::string& text, const std::string& file) {
    // Owns the tree and must stay alive until level() returns, as the Reader works on pointers and
    // views into it.
    const JsonSource::Document doc = JsonSource::parse(text, file);
    return Reader(file).level(doc.get());
}

} // namespace assetc
