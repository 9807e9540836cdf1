#pragma once
// Which word comes next.
//
// A word due for another look comes first. A word missed comes back three words later,
// one right only at the second look five words later; once read right it comes back
// once more eight words later and then leaves the queue. The words that the log shows
// missed (or right only at the second look) the last time they were asked open the run
// and come every third word, the latest first.
//
// Otherwise the word is drawn at random among those whose length suits the speed (the
// built-in list and the dictionary: from 3 + the whole letters per second down to three
// less, so short words first and longer ones as the speed rises; a list of the user's
// own: every length), leaving out the words of the last eight turns while others
// remain. A word missed before weighs more, one only ever read right less.
#include <cstdint>

#include "practice/practice_state.h"

namespace practice {

struct LengthRange {
    int shortest, longest;
};
LengthRange lengthsFor(double speed);

// Seeds the generator from the time of day and queues the words the log shows missed.
// Call once the table and the log are read.
void startChoosing();
// The number of the next word in the table; counts the turn. The table is not empty.
int nextWord();
// Keeps the answer in the word's record and in the queue of words to look at again.
void noteAnswer(int word, Result result);

}  // namespace practice
