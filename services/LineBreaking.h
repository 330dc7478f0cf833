#pragma once

#include <string>

// Pure helpers for laying out translated texts: which languages separate words with spaces,
// whether a text needs more than the Latin font, and balanced line breaking.

// False for the languages written without spaces between words (4, 5, 7, 8, 9, 11, 15, 16,
// 18 and 28); true for every other index.
bool languageUsesSpaces(int language);

// True when every byte is printable ASCII (32 to 126); true for "".
bool isBasicLatin(const std::string& text);

// Breaks `text` into `lines` balanced lines (fewer when there is not enough to fill them).
// With spaces the units are words: a word begins at every non-space character that follows
// a space and keeps its trailing spaces. Without spaces the units are code points, and text
// that is not valid UTF-8 gives "". With u units, the first u % lines lines take one unit
// more than the others; a LF ends every line but the last. `lines` below 1 counts as 1.
std::string breakLines(const std::string& text, int lines, bool usesSpaces);
