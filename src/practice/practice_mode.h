#pragma once
// Receptive practice: words spelled at the learner's speed, typed back and scored.
//
// Called with the sign screen open and the words in the table (word_list.h); reads the
// log for what earlier runs left, then asks word after word until Esc at a prompt,
// shows the summary until a key and returns with the screen open. Keys typed while a
// word is spelled wait for the prompt.
//
// At the question, letters (shown in capitals, up to 20) make the answer; Backspace
// takes one back; Enter answers, or on an empty answer spells the word again without
// counting a miss; + and - change the speed by 10 % at once (as they do under "It was:").
// Right: "Right!" for a moment and the next word. Wrong the first time: "Look again."
// and the word again. Wrong again: "It was: WORD" until a key. Three words right the
// first time in a row make the speed 10 % faster; a word missed twice 10 % slower.
// Every answered word is logged.
namespace practice {

void runPractice();

}  // namespace practice
