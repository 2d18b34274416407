#ifndef VRK2TOV_SORTIEDETOURNEE_H
#define VRK2TOV_SORTIEDETOURNEE_H

// Turns the standard output stream aside for a while, for the library
// functions that report their progress there (the transducer's
// construction, a katakana without a path) when they are called by code
// whose standard output is its result: while an object lives, what the
// process writes on file descriptor 1 goes to an anonymous temporary file,
// and the caller may ask how much was written.  The descriptor is the
// process's own, so nothing else should write on the standard output
// meanwhile (another thread would lose its output); the object is meant for
// a short piece of set-up, made once.
//
// Where the stream cannot be turned aside (no temporary file can be made),
// the output goes where it always goes and octetsEcrits answers -1.

class SortieDetournee {
 public:
  SortieDetournee();
  // Writes out what was buffered and gives the descriptor back.
  ~SortieDetournee();
  SortieDetournee(const SortieDetournee&) = delete;
  SortieDetournee& operator=(const SortieDetournee&) = delete;

  // The bytes written on the standard output since the construction, what
  // the stream still buffers included; -1 when it was not turned aside.
  long octetsEcrits();

 private:
  int sauvegarde_ = -1;
  int provisoire_ = -1;
};

#endif
