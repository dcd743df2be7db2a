#pragma once
// Scaling an int by a ratio without overflow in between, as the program
// does to turn points into pixels (MulDiv(-8, pixels per inch, 72)).

// a * b / c computed in 64 bits and rounded half away from zero; -1 when c
// is 0 or the result does not fit an int.
int MulDiv(int a, int b, int c);
