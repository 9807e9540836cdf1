#pragma once
// Textfile mode: the text file named in the settings spelled sign by sign.
//
// Called and returning on the text screen. The file is found whatever the case of its
// name on disk and read as text: carriage returns are dropped, a Ctrl-Z ends it, and
// its first 7500 characters go into the text buffer, which the next run replaces
// whole. A file that cannot be had (missing, a directory or anything not a regular
// file, unreadable) gives a four-line message and waits for a key; graphics is not
// entered then. Otherwise the sign screen is opened, every character shown for
// displayMs (a space half as long again) under the prompt line, until the text ends or
// a 0 byte comes; a key waiting after a sign stops it and is taken. Graphics is closed
// before returning.
namespace signs {

void runTextFile();

// Fills the text buffer from the file; false when the file cannot be had.
bool loadText(const char* fileName);

}  // namespace signs
