#pragma once

#include <cstddef>
#include <string>
#include <vector>

// The countdown formats and the splitting of saved texts.

// Hours, minutes and seconds of the time of day, two digits each and joined by ":", with
// the whole days and "d " in front from one day on: 59 gives "00:00:59", 90061 gives
// "1d 01:01:01". A negative count shows as "00:00:00".
std::string formatDuration(int seconds);

// The same fields of `seconds` modulo one day, without the hours under an hour: 59 gives
// "00:59", 3600 gives "01:00:00", 90000 gives "01:00:00" (the whole day is dropped). A
// negative count shows as "00:00".
std::string formatClock(int seconds);

// Cuts `text` at every character found in `delimiters` into the pieces between them, in
// order; the rest after the last delimiter is the last piece. Empty pieces are kept unless
// `skipEmpty`: "1*2**3" at "*" gives "1", "2", "", "3", or "1", "2", "3" when skipping, and
// "" gives one empty piece, or none when skipping. Without delimiters the text is the only
// piece.
std::vector<std::string> splitString(const std::string& text, const std::string& delimiters,
                                     bool skipEmpty);

// Field `index` of a saved record, as split by splitString(record, "*", false): its decimal
// value, or `defaultValue` when the record is too short for it or the field is empty, as
// in a record written by an older version with fewer fields. A field that is not a whole
// decimal number within int range also gives `defaultValue`, with a log line.
int recordField(const std::vector<std::string>& pieces, std::size_t index, int defaultValue);

// The values of a saved record in decimal, joined by "*" with no trailing separator:
// {10, -1, 0} gives "10*-1*0".
std::string joinRecord(const std::vector<int>& values);
