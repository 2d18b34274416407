#ifndef VRK2TOV_TESTS_SOUTIENAPI_H
#define VRK2TOV_TESTS_SOUTIENAPI_H

// What the API's tests share: the files the converter's tests convert, the
// program run on a file, and what a call throws.

#include <functional>
#include <string>
#include <vector>

#include "soutien.h"
#include "vrk2tov/vrk2tov.h"

// Every annotated file of the tests and the examples that the program
// converts.
std::vector<std::string> fichiersConvertis();

// What vrk2tov --format F file - writes and its status, and its message on
// the standard error stream without the locale line.
struct Programme {
  int statut;
  std::string sortie;
  std::string message;
};
Programme lancerVrk2tov(const std::string& fichier, const std::string& format = "tov");

// The Erreur the call throws; fails the test (and answers an empty one) if
// it throws nothing or something else.
vrk2tov::Erreur erreurDe(const std::function<void()>& appel);

// The message of a program as the API gives it: UTF-8, without the line
// feeds around it.
std::string enUtf8(const std::string& message);

#endif
