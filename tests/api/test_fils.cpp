// Test the whole of vrk2tov.h on many threads at once: eight threads
// convert, write out, check, read back, transcribe, spell, sort and compare,
// each many times, and give what the same calls give one at a time (and
// the failures the same messages).  Run under ThreadSanitizer in CI.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "soutienApi.h"

namespace {

// One round of calls and all it gives, as one string.
std::string tour(const std::vector<std::string>& fichiers, const std::vector<std::string>& mots,
                 const vrk2tov::Regles& regles, const std::string& xml, int n) {
  std::string r;
  // A part of the files, different from one round to the next.
  for (std::size_t i = static_cast<std::size_t>(n) % 3; i < fichiers.size(); i += 3) {
    // Round n starts at file n % 3 and steps by 3: round 1 takes files 1, 4, 7 and so on. Rounds
    // 0, 1 and 2 together cover the whole list.
    const vrk2tov::Corpus c = vrk2tov::convertir(fichiers[i]);
    r += c.texte(vrk2tov::Format::xml);
    r += c.texte(vrk2tov::Format::jsonl);
    for (const vrk2tov::Evenement& e : vrk2tov::verifier(fichiers[i])) r += vrk2tov::to_string(e);
  }
  r += vrk2tov::lireXML(xml).texte();
  try {
    // The converted corpus is dropped; only a throw adds to the result, with its message and line.
    vrk2tov::convertirTexte("<s>\n<phrase>\n" + std::string(1200, 'x') + "\n", "long");
  } catch (const vrk2tov::Erreur& e) {
    r += e.what() + std::to_string(e.ligne());
  }
  for (const char* k : {"テレビ", "コーヒー", "マッチ", "チョコレート"}) {
    for (const std::string& s : regles.transcrire(k)) r += s + " ";
    for (const std::string& s : vrk2tov::transcrire(k)) r += s + " ";
    r += vrk2tov::romaji(k);
  }
  std::vector<std::string> cles;
  // Key, NUL, then word: sorting follows the key, and words with equal keys fall back on their own
  // bytes, so the order is fixed. The cut below takes what follows the first NUL, which needs keys
  // without one.
  for (const std::string& m : mots) cles.push_back(vrk2tov::cleTri(m) + '\0' + m);
  std::sort(cles.begin(), cles.end());
  for (const std::string& c : cles) r += c.substr(c.find('\0') + 1) + " ";
  // Testing i + 1 keeps the second word in range and copes with an empty list. With 400 words this
  // compares 80 pairs: 0 and 1, 5 and 6, up to 395 and 396.
  for (std::size_t i = 0; i + 1 < mots.size(); i += 5) {
    r += std::to_string(vrk2tov::comparer(mots[i], mots[i + 1]));
    r += std::to_string(vrk2tov::similarite(mots[i], mots[i + 1]));
  }
  return r;
}

TEST(Fils, EightThreadsGiveWhatOneThreadGives) {
  const std::vector<std::string> fichiers = fichiersConvertis();
  std::vector<std::string> mots;
  std::ifstream flux(std::string(VRK2TOV_DONNEES_TESTS) + "/data/mots_francais.txt");
  for (std::string mot; std::getline(flux, mot) && mots.size() < 400;) mots.push_back(mot);
  const vrk2tov::Regles regles(std::string(VRK2TOV_RACINE) + "/data/reglesTrans.txt");
  const std::string xml = std::string(VRK2TOV_RACINE) + "/examples/chat.xml";

  constexpr int nbFils = 8, nbTours = 3;
  std::vector<std::string> attendus;
  // The expected strings are made on this thread alone, before another one starts.
  for (int n = 0; n < nbTours; ++n) attendus.push_back(tour(fichiers, mots, regles, xml, n));

  // Sized before the threads start, so each thread appends only to its own element and no lock is
  // needed.
  std::vector<std::vector<std::string>> resultats(nbFils);
  std::vector<std::thread> fils;
  for (int f = 0; f < nbFils; ++f) {
    fils.emplace_back([&, f] {
      // The shift by f makes threads work on different rounds at the same moment: thread 4 runs
      // rounds 1, 2, 0. The check below applies the same shift.
      for (int n = 0; n < nbTours; ++n) resultats[f].push_back(tour(fichiers, mots, regles, xml, (n + f) % nbTours));
    });
  }
  // The results may be read only after the joins, and destroying a thread that is still joinable
  // would end the process.
  for (std::thread& t : fils) t.join();
  for (int f = 0; f < nbFils; ++f) {
    ASSERT_EQ(resultats[f].size(), static_cast<std::size_t>(nbTours));
    for (int n = 0; n < nbTours; ++n) {
      EXPECT_TRUE(resultats[f][n] == attendus[(n + f) % nbTours]) << "thread " << f << ", round " << n;
    }
  }
}

TEST(Fils, TheFirstWalkOverASharedCorpusFromManyThreadsAtOnce) {
  const std::string f = std::string(VRK2TOV_DONNEES_TESTS) + "/tolvan/verification/prose.vrk";
  // Taken from a separate corpus, so that nothing has walked the shared one before the threads do.
  const std::string attendu = vrk2tov::convertir(f).texte(vrk2tov::Format::jsonl);
  for (int essai = 0; essai < 5; ++essai) {
    // A new corpus for each try, since a corpus can be walked for the first time only once.
    const vrk2tov::Corpus partage = vrk2tov::convertir(f);
    std::vector<std::string> vus(8);
    std::vector<std::thread> fils;
    for (int t = 0; t < 8; ++t) {
      fils.emplace_back([&, t] {
        for (const vrk2tov::Phrase& p : partage) {
          for (const vrk2tov::Proposition& q : p.propositions) vus[t] += q.etq + q.texte;
        }
        vus[t] += partage.texte(vrk2tov::Format::jsonl);
      });
    }
    for (std::thread& t : fils) t.join();
    // Thread 0 is the reference. Each string holds labels and texts before the jsonl, hence the
    // search for attendu below instead of an equality.
    for (int t = 1; t < 8; ++t) EXPECT_TRUE(vus[t] == vus[0]) << "thread " << t;
    EXPECT_NE(vus[0].find(attendu), std::string::npos);
  }
}

TEST(Fils, WritingFromManyThreadsAtOnce) {
  const vrk2tov::Corpus c =
      vrk2tov::convertir(std::string(VRK2TOV_RACINE) + "/examples/chat.vrk");
  const std::string dossier = repertoireTemporaire();
  std::vector<std::thread> fils;
  for (int f = 0; f < 8; ++f) {
    fils.emplace_back([&, f] {
      // Threads f and f + 4 write the same file, as 1 and 5 do with sortie1.xml. They write the
      // same bytes, so whichever ends last, the file must hold the complete text.
      for (int n = 0; n < 10; ++n) c.ecrire(dossier + "/sortie" + std::to_string(f % 4) + ".xml");
    });
  }
  for (std::thread& t : fils) t.join();
  for (int f = 0; f < 4; ++f) {
    EXPECT_EQ(lireFichier(dossier + "/sortie" + std::to_string(f) + ".xml"), c.texte());
  }
}

}  // namespace
