#pragma once
// The numbers of an edit field's text, as a user types a list of values:
// separated by blanks, commas or any one other separator character; a minus
// sign may stand apart from its number ("1 - 2" is 1 and -2), and a
// character that starts no number counts as a 0 and is passed over.

#include <string>

// Stores at most capacity values, in the order of the text, and returns how
// many it stored. Every step moves on by at least one character, so no text
// makes it loop, and nothing is written past the caller's room.
// Values are kept as read, in double precision, so that a typed value
// reaches the system as typed.
int ParseSignedNumberList(const char* text, double* values, int capacity);

// The first entry of a typed list that is no number: the entries stand
// between blanks, commas, semicolons and slashes, and a lone minus belongs to the
// number after it. Empty when every entry is a number, so that "0, abc, 95"
// can be refused by naming "abc" instead of being read as zeros.
std::string FirstNonNumber(const char* text);
