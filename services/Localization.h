#pragma once

#include "engine/base/Geometry.h"
#include "services/LineBreaking.h"

#include <string>

namespace engine::ui {
class Text;
}

// The player's texts: the main table "wood/grant.csv" of 620 rows (text ids) by 30
// columns (languages), read once at start-up, the player's language (the column index
// stored under "grant_index"), and the family of functions that put a text into a label
// with the language's font, scaled into the box its editor file gives it.

// Reads and parses the main table, then unscrambles the UI-name table (once per process).
// A missing file leaves every text empty.
void loadStringTable();
// Text `id` in the player's language, or in `language`. A cell left empty in that language
// (or missing from a short row) shows the first column's text; an id outside the table
// gives "".
std::string getStringById(int id);
std::string getStringById(int id, int language);

// The player's language, 0 to 29. A stored value outside that range reads as 0 (and is
// logged); `setLanguageIndex` refuses one.
int languageIndex();
void setLanguageIndex(int language);

// `languageUsesSpaces` and `breakLines` for the player's language.
bool languageUsesSpaces();
std::string breakLines(const std::string& text, int lines);

// Sets the label's font for its current text: "ghost/lowall_west.ttf" for printable ASCII
// in any language, otherwise the player's language's own font ("ghost/low<N>.ttf" for the
// languages that have one).
void applyLanguageFont(engine::ui::Text* label);

// Puts a text into a label: the string (text `id` of the main table, or `text` as given,
// broken into `lines` lines when asked), the language's font, and the scale that fits the
// box in the label's editor data, a custom property "width*height". Without such a box the
// label keeps its scale. Language 29 may grow up to 1.3 and is measured against 1.3 times
// the box height; the others stop at 1.05.
void setLocalizedText(engine::ui::Text* label, int id);
void setLocalizedText(engine::ui::Text* label, int id, int lines);
void setLocalizedText(engine::ui::Text* label, const std::string& text);
void setLocalizedText(engine::ui::Text* label, const std::string& text, int lines);
// As with an id, then fitted into `box` with `fitTextToBox`.
void setLocalizedText(engine::ui::Text* label, int id, const engine::Size& box);
// Applies the language's font and scales the label so that its text fits `box`, up to 1.3
// in language 29 and 1.05 in the others.
void fitTextToBox(engine::ui::Text* label, const engine::Size& box);
