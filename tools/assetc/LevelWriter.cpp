/*
 * Turns a level model into JSON text built up in one string. LevelWriter::write puts out the
 * settings first, then the desks; desk lays out one list of cards and card one card, all appending
 * to the same Text. Nothing goes back over text already written, so the order of the calls is the
 * order in the file and each step must place its own commas.
 */
#include "tools/assetc/LevelWriter.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace assetc {
namespace {

// Appends to one text, so that writing every level of the game stays quick.
class Text {
public:
    Text& operator<<(const char* s) {
        out_ += s;
        return *this;
    }
    Text& operator<<(const std::string& s) {
        out_ += s;
        return *this;
    }
    // The 16 bytes hold any 32-bit int, the longest being -2147483648 with 11 characters.
    Text& operator<<(int v) {
        char buffer[16];
        const auto end = std::to_chars(buffer, buffer + sizeof buffer, v).ptr;
        out_.append(buffer, end);
        return *this;
    }
    // Two values 3 and 7 give [3, 7], an empty list gives [].
    Text& operator<<(const std::vector<int>& values) {
        out_ += '[';
        for (std::size_t i = 0; i < values.size(); ++i) {
            if (i) {
                out_ += ", ";
            }
            *this << values[i];
        }
        out_ += ']';
        return *this;
    }
    // Moves the text out, so it has to be the last call on this object.
    std::string take() { return std::move(out_); }

private:
    std::string out_;
};

// A whole value is written without a fraction, 1.0 as 1. Others get 17 significant digits, enough
// to read back the same double, so 0.5 stays 0.5 but 0.3 becomes 0.29999999999999999.
std::string number(double v) {
    if (std::trunc(v) == v) {
        return std::to_string(static_cast<long long>(v));
    }
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.17g", v);
    return buffer;
}

void card(Text& out, const LevelModel::Card& c) {
    out << "{\"id\": " << c.id;
    // Tests whether a type is present, not its value, so a type of 0 is still written.
    if (c.type) {
        out << ", \"t\": " << *c.type;
    }
    if (c.num || c.inversedUp || c.inversedDown) {
        // Stays empty until the first member is out, so no comma leads when num is absent.
        const char* comma = "";
        out << ", \"special\": {";
        for (const auto& [key, value] : {std::pair{"num", c.num},
                                         {"inversedUp", c.inversedUp},
                                         {"inversedDown", c.inversedDown}}) {
            if (value) {
                out << comma << "\"" << key << "\": " << *value;
                comma = ", ";
            }
        }
        out << "}";
    }
    out << ", \"x\": " << c.x << ", \"y\": " << c.y;
    if (c.rotation != 0) {
        out << ", \"r\": " << c.rotation;
    }
    out << ", \"z\": " << c.z << ", \"i\": " << c.dealIndex;
    for (const auto& [key, value] : c.counters) {
        out << ", \"" << key << "\": " << value;
    }
    out << ", \"o\": " << c.covers << "}";
}

// The opening bracket follows text already on the line, so indent applies only to the cards, two
// spaces deeper, and to the closing bracket.
void desk(Text& out, const LevelModel::Desk& cards, const char* indent) {
    out << "[\n";
    for (std::size_t i = 0; i < cards.size(); ++i) {
        out << indent << "  ";
        card(out, cards[i]);
        out << (i + 1 < cards.size() ? ",\n" : "\n");
    }
    out << indent << "]";
}

} // namespace

std::string LevelWriter::write(const LevelModel& m) {
    Text out;
    out << "{\n";
    out << "  \"bottomNum\": " << m.bottomNum << ",\n";
    out << "  \"bottomCardRewardCoins\": " << m.bottomCardRewardCoins << ",\n";
    out << "  \"continuousRewardScores\": " << m.continuousRewardScores << ",\n";
    out << "  \"bottomCardCost\": " << m.bottomCardCost << ",\n";
    out << "  \"cardSendInterval\": " << m.cardSendInterval << ",\n";
    out << "  \"cardFlyInterval\": " << m.cardFlyInterval << ",\n";
    out << "  \"cancelCost\": " << m.cancelCost << ",\n";
    out << "  \"boosterCost\": " << m.boosterCost << ",\n";
    out << "  \"continuousRewardCoins\": " << m.continuousRewardCoins << ",\n";
    out << "  \"passRate\": " << number(m.passRate) << ",\n";
    out << "  \"sendCardPosY\": " << m.sendCardPosY << ",\n";
    out << "  \"bottomCardRewardScores\": " << m.bottomCardRewardScores << ",\n";
    out << "  \"wildCost\": " << m.wildCost << ",\n";
    out << "  \"boosterType\": " << m.boosterType << ",\n";
    out << "  \"starScores\": " << m.starScores << ",\n";
    // Desk 0 is the main one and is written last; the rest go under "spare", which is left out
    // when there are none.
    if (m.desks.size() > 1) {
        out << "  \"spare\": {\"desks\": [\n";
        for (std::size_t d = 1; d < m.desks.size(); ++d) {
            out << "    {\"desk\": ";
            desk(out, m.desks[d], "    ");
            out << (d + 1 < m.desks.size() ? "},\n" : "}\n");
        }
        out << "  ]},\n";
    }
    out << "  \"desk\": ";
    if (m.desks.empty()) {
        out << "[]";
    } else {
        desk(out, m.desks[0], "  ");
    }
    out << "\n}\n";
    return out.take();
}

} // namespace assetc
