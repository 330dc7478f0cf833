#pragma once

#include "tools/assetc/RgbaImage.h"

#include <optional>
#include <string>

namespace assetc {

// What a sheet frame shows. A plain placeholder (`box`) is its colour with a frame line and
// a cross; the others are simple pictures drawn with cairo in the frame's colour:
//
//   card-front           a card's blank face: rounded, with a thin edge
//   card-back            a card's back: a lattice inside a light border
//   card-suit:SUIT       a blank face with one large suit sign (SUIT: heart, diamond, club,
//                        spade)
//   suit:SUIT            a suit sign filling the frame
//   rank:RANK            a rank (A, 2 to 10, J, Q, K) in bold letters filling the frame
//   panel                a popup panel: rounded, a lighter edge and a soft top light
//   button               a rounded button, lighter at the top
//   button-close         a round button with a white cross
//   coin                 a coin with a rim
class SheetDrawing {
public:
    enum class Kind { Box, CardFront, CardBack, CardSuit, Suit, Rank, Panel, Button, Close, Coin };
    enum class Suit { Heart, Diamond, Club, Spade };

    Kind kind = Kind::Box;
    Suit suit = Suit::Heart;
    std::string rank; // for Kind::Rank

    // The drawing a source word names; nothing for an unknown word.
    static std::optional<SheetDrawing> parse(const std::string& word);
    // The words parse takes, for messages.
    static const char* kinds();

    // Draws the picture, `width` × `height`, at (x, y) on `page` (a Box is not drawn here).
    void draw(RgbaImage& page, int x, int y, int width, int height, RgbaImage::Color color) const;
};

} // namespace assetc
