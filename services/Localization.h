#pragma once

#include <string>

// The player's texts: the main table "wood/grant.csv" of 620 rows (text ids) by 30
// columns (languages), read once at start-up, and the player's language, the column index
// stored under "grant_index".

// Reads and parses the main table. A missing file leaves every text empty.
void loadStringTable();
// Text `id` in the player's language, or in `language`. A cell left empty in that language
// shows the first column's text; an id outside the table gives "".
std::string getStringById(int id);
std::string getStringById(int id, int language);

int languageIndex();
void setLanguageIndex(int language);
