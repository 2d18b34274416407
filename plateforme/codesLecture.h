#ifndef VRK2TOV_CODESLECTURE_H
#define VRK2TOV_CODESLECTURE_H

// The codes the line, word and sentence readers answer.  They stay plain
// ints in the readers' signatures, which callers compare with 0, 1 and 2.
enum CodeLecture : int {
  // A line or a word ended by its delimiter.
  LECTURE_COMPLETE = 0,
  // The last line or word, ended by the end of input.
  LECTURE_DERNIERE = 1,
  // The end of input, nothing read.
  LECTURE_VIDE = 2,
};

#endif
