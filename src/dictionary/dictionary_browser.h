#pragma once
// The Dictionary choice: the grid of the dictionary's words on the text screen and,
// for a chosen word, its sign page.
//
// runDictionary makes sure the table holds the dictionary named by dictionaryName
// (reading it again when it failed before or the name changed) and runs the browser;
// it returns at once after the reload's message when there is no dictionary file.
// browseDictionary shows the words five columns of fifteen, from column 2, 18, 34, 50,
// 66 and rows 4 to 18, with the highlighted word's synonyms on row 20; Enter or a
// word's first letter opens its sign page and the grid comes back on that word; F1
// puts the bar back on the first word; Esc returns. Only the first 75 words fit: a
// larger dictionary says so on row 19. An empty dictionary shows a short message and
// returns on any key.
namespace dictionary {

void runDictionary();
void browseDictionary();

// The grid's note for the chooser: from column 2 of row 20 to the end of the row, the
// synonyms of table entry index after "Synonyms: " in the bar's colours, or a blank
// row when it has none or the index lies outside the table.
void showSynonyms(int index);

}  // namespace dictionary
