/*
 * Brings the converter program and the API to comparable results. The program is run on a file and
 * its error output stripped of what the API does not put in its messages, while a call's exception
 * is caught and handed back as a value. Messages can then be put in UTF-8 and trimmed, so that a
 * test compares plain strings.
 */
#include "soutienApi.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "appel.h"

std::vector<std::string> fichiersConvertis() {
  std::vector<std::string> fichiers;
  const std::string tests = VRK2TOV_DONNEES_TESTS;
  for (const std::string dossier :
       {tests + "/tolvan/conversion", tests + "/tolvan/verification", tests + "/tolvan/page",
        tests + "/tolvan/relecture/lectureXML", std::string(VRK2TOV_RACINE) + "/examples"}) {
    for (const std::string& f : fichiersDuRepertoire(dossier, ".vrk")) {
      fichiers.push_back(dossier + "/" + f);
    }
  }
  return fichiers;
}

Programme lancerVrk2tov(const std::string& fichier, const std::string& format) {
  Execution e = executer({VRK2TOV_PROGRAMME, "--format", format, fichier, "-"},
                         {"LOCPATH=" VRK2TOV_LOCPATH});
  // The program names its locale first ("local : ja_JP.UTF-8", an empty
  // line).
  std::string message = e.erreur;
  // 8 is the length of "local : ". Without an empty line after it, the whole message is dropped.
  if (message.compare(0, 8, "local : ") == 0) {
    const std::string::size_type fin = message.find("\n\n");
    message.erase(0, fin == std::string::npos ? message.size() : fin + 2);
  }
  // Then a file it cannot open or read is named with the system's reason
  // ("vrk2tov: FILE: reason"), which the API gives as fichier() and code().
  const std::string nomme = "vrk2tov: " + fichier + ": ";
  // Only this first line goes. If it has no line feed, npos + 1 wraps to 0 and nothing is erased.
  if (message.compare(0, nomme.size(), nomme) == 0) message.erase(0, message.find('\n') + 1);
  return {e.statut, e.sortie, message};
}

vrk2tov::Erreur erreurDe(const std::function<void()>& appel) {
  try {
    appel();
  } catch (const vrk2tov::Erreur& e) {
    return e;
  } catch (const std::exception& e) {
    ADD_FAILURE() << "another exception: " << e.what();
    // ADD_FAILURE does not stop the test, so the caller still needs a value.
    return vrk2tov::Erreur("", "", 0, 0);
  }
  ADD_FAILURE() << "nothing thrown";
  return vrk2tov::Erreur("", "", 0, 0);
}

std::string enUtf8(const std::string& message) {
  std::string m = vrk2tov::interne::utf8DesMessages(message);
  // "\n\nabc\n" gives "abc"; with line feeds alone, npos is cut to the size and all goes.
  m.erase(0, std::min(m.size(), m.find_first_not_of('\n')));
  while (!m.empty() && m.back() == '\n') m.pop_back();
  return m;
}
